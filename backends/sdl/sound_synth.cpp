#include "backends/sdl/sound_synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr float TWO_PI = 6.28318530718f;

// White noise in [-1, 1] as a function of the sample index: the same clip every start, and
// no draw from the game's random source.
float Noise(std::uint32_t n) {
    n = n * 747796405u + 2891336453u;
    n = ((n >> ((n >> 28u) + 4u)) ^ n) * 277803737u;
    n = (n >> 22u) ^ n;
    return static_cast<float>(n) / 2147483647.5f - 1.0f;
}

// A clip being written: every part is added in at a start time, with its own envelope.
class Clip {
public:
    Clip(int rate, float seconds) : _rate(static_cast<float>(rate)), _samples(static_cast<std::size_t>(rate * seconds), 0.0f) {}

    // A tone gliding from `from` to `to` Hz over `seconds`, decaying with time constant `decay`,
    // with some of its third harmonic for a harder edge.
    void Tone(float start, float seconds, float from, float to, float decay, float gain, float third = 0) {
        double phase = 0;
        ForEach(start, seconds, [&](float t, float& out) {
            const float f = from + (to - from) * (t / seconds);
            phase += static_cast<double>(f) / _rate;
            const float p = TWO_PI * static_cast<float>(phase - std::floor(phase));
            const float wave = std::sin(p) + third * std::sin(3 * p) / 3;
            out += gain * Envelope(t, seconds, decay) * wave;
        });
    }

    // Noise smoothed by a one-pole low-pass (`smooth` in (0, 1]: lower is duller).
    void Burst(float start, float seconds, float decay, float gain, float smooth, std::uint32_t seed) {
        float low = 0;
        std::uint32_t i = seed * 7919u;
        ForEach(start, seconds, [&](float t, float& out) {
            low += smooth * (Noise(i++) - low);
            out += gain * Envelope(t, seconds, decay) * low;
        });
    }

    // Peaks at `peak`, so every cue is as loud as it was meant to be, whatever its parts add to.
    std::vector<float> Take(float peak) {
        float max = 0;
        for (float s : _samples) max = std::max(max, std::fabs(s));
        if (max > 0)
            for (float& s : _samples) s *= peak / max;
        return std::move(_samples);
    }

private:
    // A 2 ms rise (no click at the start), an exponential fall, and a 5 ms fade at the end.
    static float Envelope(float t, float seconds, float decay) {
        const float attack = std::min(1.0f, t / 0.002f);
        const float release = std::clamp((seconds - t) / 0.005f, 0.0f, 1.0f);
        return attack * release * std::exp(-t / decay);
    }

    template <class F>
    void ForEach(float start, float seconds, F&& f) {
        const auto first = static_cast<std::size_t>(start * _rate);
        const auto count = static_cast<std::size_t>(seconds * _rate);
        for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i)
            f(static_cast<float>(i) / _rate, _samples[first + i]);
    }

    float _rate;
    std::vector<float> _samples;
};

}  // namespace

std::vector<float> SoundSynth::Render(SoundCue cue, int sampleRate) {
    const int rate = std::max(sampleRate, 8000);
    switch (cue) {
        case SoundCue::Selection: {
            Clip c(rate, 0.02f);
            c.Tone(0, 0.02f, 2400, 2400, 0.005f, 1);
            return c.Take(0.30f);
        }
        case SoundCue::Soft: {
            Clip c(rate, 0.05f);
            c.Tone(0, 0.05f, 720, 680, 0.014f, 1);
            c.Tone(0, 0.03f, 1440, 1400, 0.008f, 0.3f);
            return c.Take(0.25f);
        }
        case SoundCue::Light: {
            Clip c(rate, 0.05f);
            c.Tone(0, 0.05f, 1100, 1000, 0.012f, 1);
            return c.Take(0.35f);
        }
        case SoundCue::Medium: {
            Clip c(rate, 0.1f);
            c.Tone(0, 0.1f, 420, 260, 0.03f, 1, 0.3f);
            return c.Take(0.5f);
        }
        case SoundCue::Rigid: {
            Clip c(rate, 0.07f);
            c.Tone(0, 0.07f, 620, 600, 0.02f, 1, 0.8f);
            c.Burst(0, 0.01f, 0.003f, 0.4f, 0.6f, 3);
            return c.Take(0.45f);
        }
        case SoundCue::Heavy: {
            Clip c(rate, 0.17f);
            c.Tone(0, 0.17f, 180, 70, 0.05f, 1, 0.2f);
            c.Burst(0, 0.025f, 0.008f, 0.5f, 0.15f, 5);
            return c.Take(0.7f);
        }
        case SoundCue::Success: {
            // Three rising notes of a major chord.
            Clip c(rate, 0.5f);
            c.Tone(0.00f, 0.30f, 660, 660, 0.10f, 1, 0.2f);
            c.Tone(0.09f, 0.30f, 880, 880, 0.10f, 1, 0.2f);
            c.Tone(0.18f, 0.32f, 1320, 1320, 0.14f, 1, 0.2f);
            return c.Take(0.5f);
        }
        case SoundCue::Warning: {
            Clip c(rate, 0.27f);
            c.Tone(0.00f, 0.10f, 520, 520, 0.08f, 1, 0.6f);
            c.Tone(0.16f, 0.10f, 520, 520, 0.08f, 1, 0.6f);
            return c.Take(0.5f);
        }
        case SoundCue::Failure: {
            // Two falling buzzes.
            Clip c(rate, 0.45f);
            c.Tone(0.00f, 0.18f, 440, 380, 0.12f, 1, 0.9f);
            c.Tone(0.18f, 0.27f, 330, 200, 0.15f, 1, 0.9f);
            return c.Take(0.5f);
        }
        case SoundCue::Click: {
            Clip c(rate, 0.03f);
            c.Burst(0, 0.008f, 0.002f, 0.8f, 0.9f, 11);
            c.Tone(0, 0.03f, 1800, 1500, 0.006f, 1);
            return c.Take(0.4f);
        }
        case SoundCue::MoneyLanded: {
            // A coin: two bright partials ringing out.
            Clip c(rate, 0.16f);
            c.Tone(0, 0.16f, 2093, 2093, 0.05f, 1);
            c.Tone(0, 0.16f, 2637, 2637, 0.04f, 0.7f);
            c.Tone(0, 0.05f, 4186, 4186, 0.01f, 0.3f);
            return c.Take(0.22f);
        }
        case SoundCue::Confetti: {
            // A pop, then sparkles scattered over half a second.
            Clip c(rate, 0.7f);
            c.Burst(0, 0.06f, 0.015f, 1, 0.35f, 17);
            c.Tone(0, 0.06f, 300, 120, 0.02f, 0.6f);
            for (std::uint32_t i = 0; i < 12; ++i) {
                const float at = 0.05f + 0.5f * (Noise(100 + i) * 0.5f + 0.5f);
                const float f = 2200 + 1800 * (Noise(200 + i) * 0.5f + 0.5f);
                c.Tone(at, 0.06f, f, f, 0.015f, 0.35f);
            }
            return c.Take(0.5f);
        }
        case SoundCue::Stamp: {
            // A thud with the slap of paper on top.
            Clip c(rate, 0.16f);
            c.Tone(0, 0.16f, 140, 60, 0.045f, 1, 0.3f);
            c.Burst(0, 0.05f, 0.012f, 0.8f, 0.3f, 23);
            return c.Take(0.8f);
        }
    }
    return {};
}

}  // namespace platform
