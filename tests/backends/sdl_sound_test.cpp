/*
 * Checks the sound path from single clips through the mixer to an open audio device. Clips are
 * rendered to samples and measured for length, loudness and peak. The mixer tests ask for cues and
 * then call Mix by hand, so time passes only as buffers are mixed and the outcome is exact. The
 * device test lets the driver's own thread do the mixing and therefore has to wait for it.
 */
#include <gtest/gtest.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "backends/sdl/sdl_audio_device.hpp"
#include "backends/sdl/sound_mixer.hpp"
#include "backends/sdl/sound_synth.hpp"
#include "core/sound/sound_manager.hpp"

using namespace platform;

namespace {

constexpr int RATE = 48000;

// Root mean square, a measure of loudness. The sum is kept in double so that tens of thousands of
// small squares add up without loss. An empty clip gives 0 and so fails the loudness checks.
float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST(SoundSynthTest, EveryImpactKindAndEveryCueHasAShortAudibleClip) {
    // Runs up to and including None, so it covers each kind only as long as None keeps the highest
    // value.
    for (int i = 0; i <= static_cast<int>(core::ImpactType::None); ++i) {
        const auto type = static_cast<core::ImpactType>(i);
        const auto cue = core::SoundManager::CueFor(type);
        if (type == core::ImpactType::None) {
            EXPECT_FALSE(cue);
            continue;
        }
        ASSERT_TRUE(cue) << "impact " << i;
        EXPECT_GT(Rms(SoundSynth::Render(*cue, RATE)), 0.02f) << SoundCueName(*cue);
    }
    for (int i = 0; i < SOUND_CUE_COUNT; ++i) {
        const auto cue = static_cast<SoundCue>(i);
        const std::vector<float> clip = SoundSynth::Render(cue, RATE);
        ASSERT_FALSE(clip.empty()) << SoundCueName(cue);
        EXPECT_LE(clip.size(), static_cast<std::size_t>(RATE)) << SoundCueName(cue) << " lasts under a second";
        EXPECT_GT(Rms(clip), 0.02f) << SoundCueName(cue);
        float peak = 0;
        for (float s : clip) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(peak, 1.0f) << SoundCueName(cue);
        EXPECT_LT(std::fabs(clip.front()), 0.05f) << SoundCueName(cue) << " starts without a click";
        EXPECT_EQ(SoundSynth::Render(cue, RATE), clip) << "the same every start";
    }
}

struct MixerTest : ::testing::Test {
    SoundMixer mixer{RATE};
    // Interleaved left and right samples for 256 frames, about 5.3 ms at 48000 per second.
    std::vector<float> out = std::vector<float>(2 * 256);
    float Mix() {
        mixer.Mix(out.data(), 256, 2);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        return peak;
    }
};

TEST_F(MixerTest, ARequestedCueSoundsOnBothChannelsUntilItsClipEnds) {
    EXPECT_EQ(Mix(), 0.0f) << "silence with nothing asked for";
    ASSERT_TRUE(mixer.Request(SoundCue::Click));
    EXPECT_GT(Mix(), 0.0f);
    EXPECT_EQ(mixer.voicesStarted(), 1);
    for (std::size_t i = 0; i < out.size(); i += 2) EXPECT_EQ(out[i], out[i + 1]);
    for (int i = 0; i < 20; ++i) Mix();  // the click is far shorter than 20 buffers
    EXPECT_EQ(Mix(), 0.0f);
}

TEST_F(MixerTest, OneCueAskedForEveryFrameIsOneSoundNotAPile) {
    // A bill counted each frame: the heavy thud is not restarted within its first moments.
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(mixer.Request(SoundCue::Heavy));
        // 128 frames are 2.7 ms, so the third request comes only 5.3 ms after the sound started.
        // Request still answers true: the cue is accepted and joins the voice already playing.
        mixer.Mix(out.data(), 128, 2);  // less than the retrigger time between them
    }
    EXPECT_EQ(mixer.voicesStarted(), 1);
    mixer.Request(SoundCue::MoneyLanded);
    Mix();
    EXPECT_EQ(mixer.voicesStarted(), 2) << "another cue sounds at once";
}

TEST_F(MixerTest, AFullRingDropsCuesAndManyVoicesStayWithinRange) {
    // Nothing is mixed while the queue fills, so no slot is freed. The voice count checked below
    // needs QUEUE_SIZE to be at least SOUND_CUE_COUNT, so that each cue is asked for once.
    for (std::uint32_t i = 0; i < SoundMixer::QUEUE_SIZE; ++i)
        ASSERT_TRUE(mixer.Request(static_cast<SoundCue>(i % SOUND_CUE_COUNT)));
    EXPECT_FALSE(mixer.Request(SoundCue::Click));
    EXPECT_EQ(mixer.requestsDropped(), 1);
    EXPECT_LE(Mix(), 1.0f) << "clamped however many sound at once";
    EXPECT_EQ(mixer.voicesStarted(), SOUND_CUE_COUNT) << "repeats of a cue just started join it";
    EXPECT_TRUE(mixer.Request(SoundCue::Click)) << "room again once mixed";
}

// A machine without sound hardware still runs SDL's "dummy" driver, which pulls samples on
// its own thread as a real one does.
TEST(SdlAudioDeviceTest, TheDummyDriverPlaysRequestedCues) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        // The driver variable has to be set before the device opens. The enclosing block closes
        // the device before the variable is removed again.
        SdlAudioDevice device;
        ASSERT_TRUE(device.ok()) << device.error();
        EXPECT_EQ(device.driver(), "dummy");
        SdlSounds sounds(*device.mixer());
        sounds.Play(SoundCue::Success);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // The voice starts on the audio thread at some later moment, so this polls for it; the
        // deadline keeps a silent driver from hanging the test.
        while (device.mixer()->voicesStarted() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(device.mixer()->voicesStarted(), 1);
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
