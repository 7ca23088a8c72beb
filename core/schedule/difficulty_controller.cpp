/*
 * Restores and advances the difficulty index. InitCurve puts it back to 0, so SetIndex has to come
 * after it. SetIndex raises no event; once SubscribeEvents has run, a Progression moves the index
 * and reports it through DifficultyIndexUpdated.
 */
#include "core/schedule/difficulty_controller.hpp"

#include <string>

#include "core/events/event_manager.hpp"
#include "platform/log/log.hpp"

namespace core {

void DifficultyController::InitCurve() {
    _difficultyCurve = DIFFICULTY_CURVE;
    _index = 0;
}

void DifficultyController::SetIndex(int index) {
    if (index < 0 || index > LAST_INDEX) {
        // With a last index of 3, a stored 7 becomes 3 and -2 becomes 0.
        int clamped = index < 0 ? 0 : LAST_INDEX;
        platform::Log::Warning("difficulty index " + std::to_string(index) + " is outside the curve; using " +
                               std::to_string(clamped));
        index = clamped;
    }
    _index = index;
}

void DifficultyController::SubscribeEvents() {
    _progression = EventManager::Instance().Progression.Add([this] { OnProgression(); });
}

void DifficultyController::OnProgression() {
    if (_index < LAST_INDEX) _index += 1;
    // Raised at the last step too, so the stored index is rewritten with the same value.
    EventManager::Instance().DifficultyIndexUpdated.Raise(_index);
}

}  // namespace core
