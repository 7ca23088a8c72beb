#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/edges/sounds.hpp"

namespace platform {

// Plays the synthesised cues over each other. The game thread asks for cues with Request; the
// audio thread calls Mix. They share only a fixed ring of requests with atomic ends, so neither
// ever waits for the other, and nothing is allocated after construction.
class SoundMixer {
public:
    static constexpr int MAX_VOICES = 16;
    static constexpr std::uint32_t QUEUE_SIZE = 64;  // a power of two
    // The same cue asked for again this soon joins the one already sounding (a machine
    // counting a bill a frame is one rattle, not sixty overlapping thuds).
    static constexpr float RETRIGGER_SECONDS = 0.035f;
    static constexpr float MASTER_GAIN = 0.8f;

    // Synthesises every cue at the output's rate.
    explicit SoundMixer(int sampleRate);
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // From one game thread: false when the ring is full (the cue is dropped).
    bool Request(SoundCue cue);
    // From the audio thread: fills `frames` frames of `channels` interleaved floats.
    void Mix(float* out, int frames, int channels);

    int sampleRate() const { return _sampleRate; }
    const std::vector<float>& clip(SoundCue cue) const { return _clips[static_cast<std::size_t>(cue)]; }
    // Counters for tests and diagnostics; safe to read from any thread.
    int voicesStarted() const { return _started.load(std::memory_order_relaxed); }
    int requestsDropped() const { return _dropped.load(std::memory_order_relaxed); }

private:
    struct Voice {
        const std::vector<float>* clip = nullptr;
        SoundCue cue = SoundCue::Click;
        std::size_t position = 0;
    };
    void Start(SoundCue cue);

    int _sampleRate;
    std::size_t _retriggerSamples;
    std::array<std::vector<float>, SOUND_CUE_COUNT> _clips;
    std::array<Voice, MAX_VOICES> _voices{};  // the audio thread's alone

    std::array<SoundCue, QUEUE_SIZE> _queue{};
    std::atomic<std::uint32_t> _head{0};  // written by the game thread
    std::atomic<std::uint32_t> _tail{0};  // written by the audio thread
    std::atomic<int> _started{0};
    std::atomic<int> _dropped{0};
};

}  // namespace platform
