/*
 * Turns running totals of the recording edges into entries stamped with a frame number. Each late
 * phase compares what was recorded with how much was already seen and logs only the difference;
 * Take hands over the entries without touching those positions, so nothing is reported twice.
 */
#include "app/feedback_log.hpp"

#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/edges/recording_sounds.hpp"

namespace app {

void FeedbackLog::Push(std::vector<Entry>& list, Entry entry) {
    // Dropping the oldest entry first keeps the list at MAX_ENTRIES or below.
    if (list.size() >= MAX_ENTRIES) list.erase(list.begin());
    list.push_back(std::move(entry));
}

void FeedbackLog::OnPhase(platform::FramePhase phase, platform::World& world) {
    if (phase != platform::FramePhase::Late) return;
    const std::uint64_t frame = world.time().frameCount;
    if (const platform::RecordingHaptics* haptics = platform::Edges::recordingHaptics()) {
        const auto& records = haptics->records();
        // Without going back to 0, new records would be missed until they outnumbered the old
        // ones.
        if (records.size() < _hapticsSeen) _hapticsSeen = 0;  // someone cleared them
        for (; _hapticsSeen < records.size(); ++_hapticsSeen) {
            const auto& r = records[_hapticsSeen];
            if (r.kind == platform::RecordingHaptics::Record::Kind::Constant)
                Push(_haptics, {"Constant", frame, r.intensity, r.seconds});
            else
                Push(_haptics, {std::string(platform::HapticPresetName(r.preset)), frame});
        }
    }
    if (const platform::RecordingSounds* sounds = platform::Edges::recordingSounds()) {
        for (int i = 0; i < platform::SOUND_CUE_COUNT; ++i) {
            const auto cue = static_cast<platform::SoundCue>(i);
            // A reference, so the loop's progress is kept for the next frame.
            int& seen = _soundsSeen[static_cast<std::size_t>(i)];
            if (sounds->count(cue) < seen) seen = 0;
            // Only counts are known: going from 2 to 5 adds three entries with this frame. Within
            // a frame, sounds stand in cue order, not playing order.
            for (; seen < sounds->count(cue); ++seen) Push(_sounds, {std::string(platform::SoundCueName(cue)), frame});
        }
    }
}

Json FeedbackLog::Take() {
    auto list = [](std::vector<Entry>& entries) {
        Json out = Json::array();
        for (const Entry& e : entries) {
            Json item{{"kind", e.kind}, {"frame", e.frame}};
            // Only constant vibrations carry strength and length; presets leave both at 0.
            if (e.kind == "Constant") {
                item["intensity"] = JsonFormat::Number(e.intensity);
                item["seconds"] = JsonFormat::Number(e.seconds);
            }
            out.push_back(std::move(item));
        }
        entries.clear();
        return out;
    };
    Json answer;
    answer["haptics"] = list(_haptics);
    answer["sounds"] = list(_sounds);
    return answer;
}

}  // namespace app
