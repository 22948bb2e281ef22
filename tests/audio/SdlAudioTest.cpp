/*
 * Tests the SDL audio backend without real sound hardware, once with a driver that cannot open and
 * once with SDL's dummy driver. It compiles to nothing when the backend is not built.
 */
#if STICKSIEGE_HAS_SDL_BACKEND

#include <gtest/gtest.h>

#include <cstdlib>

#include "TestWorld.h"
#include "backend/sdl/SdlAudio.h"

namespace {

// Chooses SDL's audio driver for one test.
class AudioDriver {
 public:
  // SDL reads the variable when its audio starts, so this object must be created before SdlAudio.
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudioTest, WithoutADeviceTheGameSaysSoAndRunsSilent) {
  TestWorld world;
  engine::LogCapture log(world.Engine().log);
  AudioDriver driver("no-such-driver");
  engine::sdl::SdlAudio audio(world.Engine());
  EXPECT_FALSE(audio.IsOpen());
  ASSERT_EQ(log.Count(engine::LogLevel::WARNING), 1);
  EXPECT_NE(log.lines[0].text.find("the game runs silent"), std::string::npos);
  world.Load(1, [](engine::Scene&) {});
  world.Frames(3);
}

TEST(SdlAudioTest, ADeviceIsFedFromTheEnginesMixer) {
  TestWorld world;
  AudioDriver driver("dummy");
  // Only the growth from here on counts as fed to the device.
  const long long before = world.Engine().audio.mixer.FramesMixed();
  {
    engine::sdl::SdlAudio audio(world.Engine());
    ASSERT_TRUE(audio.IsOpen());
    world.Load(1, [](engine::Scene&) {});
    world.Frames(3);
    EXPECT_GE(world.Engine().audio.mixer.FramesMixed() - before, engine::sdl::SdlAudio::LEAD_FRAMES);
  }
  // The block has destroyed the audio object, and the engine must still run a frame without it.
  world.Frames(1);  // the stream has left the frame with the device
}

}  // namespace

#endif
