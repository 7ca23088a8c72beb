#include "backends/sdl/sdl_audio_device.hpp"

#include <SDL.h>

namespace platform {

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _error = std::string("SDL could not start its audio: ") + SDL_GetError();
        return;
    }
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = PREFERRED_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = BUFFER_FRAMES;
    want.callback = [](void* self, Uint8* stream, int bytes) { Callback(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec have{};
    // Starts paused: the cues are made at the rate the device really runs at first.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        _error = std::string("no sound output: ") + SDL_GetError();
        return;
    }
    _channels = have.channels;
    _mixer = std::make_unique<SoundMixer>(have.freq);
    _device = device;
    if (const char* name = SDL_GetCurrentAudioDriver()) _driver = name;
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a callback under way, so the mixer is not freed under it.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float)) / device->_channels;
    device->_mixer->Mix(reinterpret_cast<float*>(stream), frames, device->_channels);
}

}  // namespace platform
