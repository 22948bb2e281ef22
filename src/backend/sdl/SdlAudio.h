#pragma once
// The desktop's sound output. SDL opens the device and asks for sound on its own thread; it
// gets what the engine's mixer made at the end of the game's frames, handed over through an
// AudioStream, so all mixing stays in the engine. Without a device the game runs silent.

#include "engine/audio/AudioStream.h"
#include "engine/platform/DesktopDevices.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

class SdlAudio : public SoundOutput {
 public:
  // Frames per device callback: about 12 ms.
  static constexpr int DEVICE_FRAMES = 512;
  // Frames mixed ahead: enough for a frame of 30 per second plus one callback.
  static constexpr int LEAD_FRAMES = 2048;

  // Opens the default device and feeds it from engine.audio from the next frame on. On failure
  // logs a warning and stays silent; the game runs on.
  explicit SdlAudio(Engine& engine);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool IsOpen() const override { return open_; }

 private:
  // SDL's device callback, on the audio thread: must touch nothing but the stream.
  static void Feed(void* self, unsigned char* stream, int bytes);

  Engine& engine_;
  AudioStream stream_;
  unsigned device_ = 0;  // SDL's audio device id; 0 while none is open
  bool subsystemStarted_ = false;
  bool open_ = false;
};

}  // namespace engine::sdl
