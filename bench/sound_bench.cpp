// Mixing one audio buffer while the claim's money flies in: a cue asked for every frame, a
// dozen sounding at once. The audio thread must never allocate, nor wait for the game.
#include <benchmark/benchmark.h>

#include <vector>

#include "backends/sdl/sdl_audio_device.hpp"
#include "backends/sdl/sound_mixer.hpp"
#include "bench/alloc_counter.hpp"

using namespace platform;

namespace {

constexpr int RATE = 48000;
constexpr int FRAMES = SdlAudioDevice::BUFFER_FRAMES;
constexpr SoundCue BUSY[] = {SoundCue::Soft, SoundCue::MoneyLanded, SoundCue::Click, SoundCue::Heavy,
                             SoundCue::Confetti, SoundCue::Success};

void BM_MixBusyBuffer(benchmark::State& state) {
    SoundMixer mixer(RATE);
    std::vector<float> out(2 * FRAMES);
    int next = 0;
    for (int warm = 0; warm < 8; ++warm) mixer.Mix(out.data(), FRAMES, 2);
    const std::uint64_t before = AllocationCount();
    std::uint64_t buffers = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) mixer.Request(BUSY[next++ % std::size(BUSY)]);
        mixer.Mix(out.data(), FRAMES, 2);
        benchmark::DoNotOptimize(out.data());
        ++buffers;
    }
    state.counters["allocations_per_buffer"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(buffers ? buffers : 1);
}
BENCHMARK(BM_MixBusyBuffer);

// What the game thread pays for a cue: one slot of the ring.
void BM_RequestCue(benchmark::State& state) {
    SoundMixer mixer(RATE);
    std::vector<float> out(2 * FRAMES);
    const std::uint64_t before = AllocationCount();
    std::uint64_t requests = 0;
    for (auto _ : state) {
        SdlSounds(mixer).Play(SoundCue::Click);
        if (++requests % 32 == 0) mixer.Mix(out.data(), FRAMES, 2);
    }
    state.counters["allocations_per_cue"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(requests ? requests : 1);
}
BENCHMARK(BM_RequestCue);

}  // namespace
