/*
 * Opens SDL's default audio device and puts an AudioStream between two threads. The engine's side
 * fills the stream as one of its systems, while SDL's audio thread empties it through Feed. Flags
 * note how far the start-up came, so the destructor undoes just that much.
 */
#include "backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"

namespace engine::sdl {

// A game frame at 30 per second takes 44100 / 30 = 1470 sound frames; with a callback's 512 that
// makes 1982, within the stream's 2048.
SdlAudio::SdlAudio(Engine& engine) : engine_(engine), stream_(LEAD_FRAMES) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine_.log.Warning(std::string("no sound: the audio system did not start (") + SDL_GetError() +
                        "); the game runs silent");
    return;
  }
  subsystemStarted_ = true;
  // No changes allowed: SDL converts to the device, and our mixer's float stereo at 44.1 kHz is what
  // the callback receives.
  SDL_AudioSpec wanted{};
  wanted.freq = Mixer::SAMPLE_RATE;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(Mixer::CHANNELS);
  wanted.samples = DEVICE_FRAMES;
  wanted.callback = &SdlAudio::Feed;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    engine_.log.Warning(std::string("no sound: no audio device could be opened (") + SDL_GetError() +
                        "); the game runs silent");
    return;
  }
  open_ = true;
  engine_.AddSystem(&stream_);
  // Filled before the device is unpaused (SDL opens it paused), so the first callback finds sound
  // waiting.
  stream_.Fill(engine_.audio.mixer);
  SDL_PauseAudioDevice(device_, 0);
  engine_.log.Info("sound: " + std::to_string(Mixer::SAMPLE_RATE) + " Hz stereo, " +
                   std::to_string(DEVICE_FRAMES) + " frames per callback");
}

SdlAudio::~SdlAudio() {
  if (open_) {
    SDL_CloseAudioDevice(device_);  // waits for a callback under way
    // The engine was given the stream's address, so it is taken out before the member is
    // destroyed.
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
