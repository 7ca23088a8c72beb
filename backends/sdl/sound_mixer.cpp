/*
 * Passes sound requests through a ring buffer to a fixed set of voices and sums those voices into
 * the output. Request only adds to the ring; Mix empties it, starts the voices and then advances
 * them, so voice state is touched on the mixing side alone.
 */
#include "backends/sdl/sound_mixer.hpp"

#include <algorithm>

#include "backends/sdl/sound_synth.hpp"

namespace platform {

// The retrigger window becomes a sample count once: at 48000 Hz it is 1680 samples.
SoundMixer::SoundMixer(int sampleRate)
    : _sampleRate(sampleRate), _retriggerSamples(static_cast<std::size_t>(RETRIGGER_SECONDS * static_cast<float>(sampleRate))) {
    for (int i = 0; i < SOUND_CUE_COUNT; ++i)
        _clips[static_cast<std::size_t>(i)] = SoundSynth::Render(static_cast<SoundCue>(i), sampleRate);
}

bool SoundMixer::Request(SoundCue cue) {
    const std::uint32_t head = _head.load(std::memory_order_relaxed);
    // Both counters run freely and wrap as unsigned numbers, so the difference is still the fill
    // level: head 2 with tail 4294967294 gives 4.
    if (head - _tail.load(std::memory_order_acquire) >= QUEUE_SIZE) {
        _dropped.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    _queue[head & (QUEUE_SIZE - 1)] = cue;
    // Release order publishes the slot written above; a mixer that sees the new head also sees its
    // cue.
    _head.store(head + 1, std::memory_order_release);
    return true;
}

void SoundMixer::Start(SoundCue cue) {
    const std::vector<float>& samples = clip(cue);
    if (samples.empty()) return;
    Voice* chosen = nullptr;
    for (Voice& v : _voices) {
        // A voice started earlier in the same batch is still at position 0, so duplicate requests
        // in one batch collapse into one.
        if (v.clip && v.cue == cue && v.position < _retriggerSamples) return;  // already sounding
        if (!v.clip) {
            if (!chosen || chosen->clip) chosen = &v;
        } else if (!chosen || (chosen->clip && v.position > chosen->position)) {
            chosen = &v;  // with every voice busy, the one furthest on makes way
        }
    }
    *chosen = Voice{&samples, cue, 0};
    _started.fetch_add(1, std::memory_order_relaxed);
}

void SoundMixer::Mix(float* out, int frames, int channels) {
    const std::uint32_t head = _head.load(std::memory_order_acquire);
    std::uint32_t tail = _tail.load(std::memory_order_relaxed);
    for (; tail != head; ++tail) Start(_queue[tail & (QUEUE_SIZE - 1)]);
    // Handed back only after the slots are read, so Request cannot overwrite a cue still waiting.
    _tail.store(tail, std::memory_order_release);

    const auto count = static_cast<std::size_t>(std::max(frames, 0));
    const auto width = static_cast<std::size_t>(std::max(channels, 1));
    std::fill(out, out + count * width, 0.0f);
    for (Voice& v : _voices) {
        if (!v.clip) continue;
        const std::vector<float>& samples = *v.clip;
        // A voice that reaches its end is freed below, so position stays under the clip size and
        // this subtraction cannot wrap.
        const std::size_t n = std::min(count, samples.size() - v.position);
        for (std::size_t i = 0; i < n; ++i) {
            const float s = samples[v.position + i] * MASTER_GAIN;
            for (std::size_t c = 0; c < width; ++c) out[i * width + c] += s;
        }
        v.position += n;
        if (v.position >= samples.size()) v.clip = nullptr;
    }
    for (std::size_t i = 0; i < count * width; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
