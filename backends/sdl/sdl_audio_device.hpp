#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "backends/sdl/sound_mixer.hpp"
#include "platform/edges/sounds.hpp"

namespace platform {

// SDL's audio output playing a SoundMixer. SDL pulls samples on its own thread; the game
// only queues cues. A machine without sound leaves it closed with the reason in error().
class SdlAudioDevice {
public:
    static constexpr int PREFERRED_RATE = 48000;
    static constexpr int BUFFER_FRAMES = 512;  // about 11 ms: a tap is heard with it

    SdlAudioDevice();
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool ok() const { return _device != 0; }
    const std::string& error() const { return _error; }
    // The driver SDL chose ("pulseaudio", "dummy"...), empty when closed.
    const std::string& driver() const { return _driver; }
    SoundMixer* mixer() { return _mixer.get(); }

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    bool _subsystem = false;
    std::uint32_t _device = 0;
    int _channels = 2;
    std::string _driver;
    std::string _error;
    std::unique_ptr<SoundMixer> _mixer;
};

// The desktop's sound edge: cues go to the audio device's mixer.
class SdlSounds final : public Sounds {
public:
    explicit SdlSounds(SoundMixer& mixer) : _mixer(mixer) {}

protected:
    void OnPlay(SoundCue cue) override { _mixer.Request(cue); }

private:
    SoundMixer& _mixer;
};

}  // namespace platform
