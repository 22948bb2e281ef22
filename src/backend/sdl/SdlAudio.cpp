#include "backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/Engine.h"

namespace engine::sdl {

SdlAudio::SdlAudio(Engine& engine) : engine_(engine), stream_(LEAD_FRAMES) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine_.log.Warning(std::string("no sound: the audio system did not start (") + SDL_GetError() +
                        "); the game runs silent");
    return;
  }
  subsystemStarted_ = true;
  // No changes allowed: SDL converts to the device, and our mixer's float stereo at 44.1 kHz is what
  // the hook receives.
  if (Mix_OpenAudioDevice(Mixer::SAMPLE_RATE, AUDIO_F32SYS, Mixer::CHANNELS, DEVICE_FRAMES, nullptr, 0) !=
      0) {
    engine_.log.Warning(std::string("no sound: no audio device could be opened (") + Mix_GetError() +
                        "); the game runs silent");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(0);  // SDL_mixer's own channels are not used
  engine_.AddSystem(&stream_);
  stream_.Fill(engine_.audio.mixer);
  Mix_HookMusic(&SdlAudio::Feed, this);
  engine_.log.Info("sound: " + std::to_string(Mixer::SAMPLE_RATE) + " Hz stereo, " +
                   std::to_string(DEVICE_FRAMES) + " frames per callback");
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    engine_.RemoveSystem(&stream_);
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Feed(void* self, unsigned char* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::CHANNELS);
  audio->stream_.Drain(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::sdl
