/*
 * Moves thrown notes in straight lines by stepping one shared list of flights. Launch fixes a
 * note's start and end points and the frame it left in; each Step then places the notes, hands
 * those that have arrived to the money factory and shortens the list.
 */
#include "minigames/puzzle/letitrain/note_flights.hpp"

#include "minigames/counter/kit/money_factory.hpp"
#include "platform/object/transform.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"

namespace puzzle {

void NoteFlights::Launch(platform::GameObject& note, float distance, float duration) {
    // Whatever moved this note before it was given back has no say any more.
    platform::KillTweensOf(note);
    const platform::Vec3 from = note.transform().position();
    _flights.push_back({&note, from, from + note.transform().forward() * distance, duration, 0,
                        platform::Time::frameCount()});
}

void NoteFlights::Step(float deltaTime, std::uint64_t frame) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _flights.size(); ++i) {
        Flight f = _flights[i];
        platform::GameObject* note = f.note.Get();
        // A note given back or destroyed mid-flight stops being moved.
        if (!note || !note->activeSelf()) continue;
        bool arrived = false;
        if (f.launchFrame < frame) {
            f.elapsed += deltaTime;
            arrived = f.elapsed >= f.duration;
            // With a distance of 20 and a duration of 0.5, a note 0.25 s in gets sin(45 degrees),
            // about 0.71, and stands some 14 units along.
            const float t = arrived ? 1.0f : platform::Evaluate(EASE, f.elapsed / f.duration);
            note->transform().SetPosition(f.from + (f.to - f.from) * t);
        }
        // Survivors move down over dropped flights; kept never passes i, so no unread flight is
        // overwritten.
        if (arrived) counter::MoneyFactory::Instance().Destroy(note);
        else _flights[kept++] = f;
    }
    _flights.resize(kept);
}

}  // namespace puzzle
