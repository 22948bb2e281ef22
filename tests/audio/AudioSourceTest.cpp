#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;

// A mono clip whose sample i is (i + 1) / 1000: what comes out tells where the clip is.
AudioClipRef Ramp(int frames) {
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) / 1000.f;
  return std::make_shared<const AudioClip>("ramp", 1, std::move(samples));
}

AudioClipRef Constant(int frames, float value) {
  return std::make_shared<const AudioClip>("constant", 1,
                                           std::vector<float>(static_cast<std::size_t>(frames), value));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load(1, [this](engine::Scene& scene) {
      engine::GameObject* speaker = scene.CreateObject("Speaker");
      music = speaker->AddComponent<engine::AudioSource>();
      effects = speaker->AddComponent<engine::AudioSource>();
    });
  }
  // Pulls frames from the engine's mixer, as the device would; returns the left channel.
  std::vector<float> Pull(int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    world.Engine().audio.mixer.Mix(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
      left[static_cast<std::size_t>(i)] = stereo[2 * static_cast<std::size_t>(i)];
      EXPECT_EQ(stereo[2 * static_cast<std::size_t>(i)],
                stereo[static_cast<std::size_t>(2 * i + 1)]);  // mono in the middle
    }
    return left;
  }
  static float Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
  }

  TestWorld world;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;
};

TEST_F(AudioSourceTest, MuteKeepsThePositionAndUnmuteGoesOnFromThere) {
  music->SetVolume(0.5f);
  music->Play(Ramp(10000), true);
  std::vector<float> heard = Pull(100);
  EXPECT_FLOAT_EQ(heard[0], 0.5f * 0.001f);
  EXPECT_FLOAT_EQ(heard[99], 0.5f * 0.100f);

  music->SetMute(true);
  EXPECT_EQ(Peak(Pull(400)), 0.f);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->TimeSamples(), 500);

  music->SetMute(false);
  heard = Pull(10);
  EXPECT_FLOAT_EQ(heard[0], 0.5f * 0.501f);  // sample 500: where the track had got to
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopGoesBackToTheStart) {
  music->Play(Ramp(10000), false);
  Pull(300);
  music->Pause();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(Peak(Pull(200)), 0.f);
  EXPECT_EQ(music->TimeSamples(), 300);
  music->UnPause();
  EXPECT_FLOAT_EQ(Pull(1)[0], 0.301f);
  music->Stop();
  EXPECT_EQ(music->TimeSamples(), 0);
  EXPECT_EQ(Peak(Pull(50)), 0.f);
}

TEST_F(AudioSourceTest, ALoopWrapsAndAClipThatDoesNotLoopEnds) {
  music->Play(Ramp(100), true);
  std::vector<float> heard = Pull(150);
  EXPECT_FLOAT_EQ(heard[100], 0.001f);
  EXPECT_FLOAT_EQ(heard[149], 0.050f);
  EXPECT_TRUE(music->IsPlaying());

  music->Play(Ramp(100), false);
  heard = Pull(150);
  EXPECT_FLOAT_EQ(heard[99], 0.100f);
  EXPECT_EQ(heard[100], 0.f);
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapUnderTheSourcesVolume) {
  effects->SetVolume(0.5f);
  effects->PlayOneShot(Constant(100, 0.2f));
  Pull(50);
  effects->PlayOneShot(Constant(100, 0.2f), 2.f);
  EXPECT_EQ(effects->OneShotCount(), 2);
  std::vector<float> heard = Pull(100);
  EXPECT_FLOAT_EQ(heard[0], 0.5f * (0.2f + 0.4f));  // both at once
  EXPECT_FLOAT_EQ(heard[60], 0.5f * 0.4f);          // the first has ended
  EXPECT_EQ(effects->OneShotCount(), 0);

  // Volume 0 silences every one-shot, also one already sounding; the music goes on.
  music->Play(Constant(1000, 0.1f), true);
  effects->PlayOneShot(Constant(500, 0.3f));
  effects->SetVolume(0.f);
  heard = Pull(100);
  EXPECT_FLOAT_EQ(heard[0], 0.1f);
  EXPECT_FLOAT_EQ(heard[99], 0.1f);
}

TEST_F(AudioSourceTest, AnInactiveSourceIsSilentAndTheLoudestSumIsClipped) {
  music->Play(Constant(1000, 0.9f), true);
  effects->PlayOneShot(Constant(1000, 0.9f));
  EXPECT_FLOAT_EQ(Pull(10)[0], engine::Mixer::CEILING);  // held under full scale
  music->gameObject->SetActive(false);
  EXPECT_EQ(Peak(Pull(10)), 0.f);
  EXPECT_EQ(world.Engine().audio.mixer.SourceCount(), 0);
}

TEST_F(AudioSourceTest, TheDeviceStreamIsMixedAheadAtTheEndOfEachFrame) {
  engine::AudioStream stream(1024);
  world.Engine().AddSystem(&stream);
  music->Play(Ramp(10000), true);
  world.Frames(1);
  std::vector<float> device(std::size_t{2} * 1024);
  stream.Drain(device.data(), 1024);
  EXPECT_FLOAT_EQ(device[0], 0.001f);
  EXPECT_FLOAT_EQ(device[std::size_t{2} * 500], 0.501f);
  EXPECT_EQ(stream.Underruns(), 0);
  // Asking for more than was mixed gives silence for the rest and counts it.
  world.Frames(1);
  std::vector<float> more(std::size_t{2} * 4096);
  stream.Drain(more.data(), 4096);
  EXPECT_GT(stream.Underruns(), 0);
  EXPECT_EQ(more.back(), 0.f);
  world.Engine().RemoveSystem(&stream);
}

TEST(AudioClipTest, ABadClipIsRefusedWithItsName) {
  try {
    AudioClip clip("odd", 2, std::vector<float>(3));
    FAIL() << "accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"odd\""), std::string::npos);
  }
  EXPECT_THROW(AudioClip("surround", 6, {}), std::invalid_argument);
  EXPECT_FLOAT_EQ(AudioClip("stereo", 2, std::vector<float>(88200)).Length(), 1.f);
}

TEST(AudioLibraryTest, ClipsAreFoundByTheirExactName) {
  engine::AudioLibrary library;
  library.Add(std::make_shared<const AudioClip>(" zombie attack 1", 1, std::vector<float>(10)));
  EXPECT_NE(library.Find(" zombie attack 1"), nullptr);
  EXPECT_EQ(library.Find("zombie attack 1"), nullptr);
  EXPECT_EQ(library.Find(" Zombie attack 1"), nullptr);
}

}  // namespace

// A clip made on first use is made when it is first mixed, once, and sounds as a clip made at once.
TEST_F(AudioSourceTest, AClipMadeOnFirstUseIsMadeWhenMixedOnce) {
  int makes = 0;
  const auto lazy = std::make_shared<const AudioClip>(AudioClip::OnFirstUse{}, "lazy", 1, [&makes] {
    ++makes;
    return std::vector<float>(64, 0.5f);
  });
  effects->PlayOneShot(lazy);
  music->Play(lazy, false);
  world.Frames(3);
  EXPECT_EQ(makes, 0);  // played, never mixed: nothing made
  EXPECT_FALSE(lazy->IsMade());
  const std::vector<float> out = Pull(32);
  EXPECT_EQ(makes, 1);
  EXPECT_FLOAT_EQ(out[0], engine::Mixer::CEILING);  // the one-shot and the source, each at 0.5, limited
  Pull(64);
  EXPECT_EQ(makes, 1);
  EXPECT_EQ(lazy->FrameCount(), 64);
}

// An empty clip made on first use drops out when it is mixed.
TEST_F(AudioSourceTest, AnEmptyClipMadeOnFirstUsePlaysNothing) {
  const auto empty = std::make_shared<const AudioClip>(AudioClip::OnFirstUse{}, "empty", 1,
                                                       [] { return std::vector<float>{}; });
  effects->PlayOneShot(empty);
  EXPECT_EQ(Peak(Pull(16)), 0.f);
  EXPECT_EQ(effects->OneShotCount(), 0);
}

namespace {

// A busy moment: a dozen loud effects at once never reach full scale, and once they are over the
// limiter lets go, so a quiet sound after them is played as it is.
TEST_F(AudioSourceTest, ManyLoudEffectsAtOnceStayUnderFullScaleAndTheLimiterLetsGoAfter) {
  for (int i = 0; i < 12; ++i) effects->PlayOneShot(Constant(2000, 0.8f));
  const std::vector<float> busy = Pull(2000);
  EXPECT_LE(Peak(busy), engine::Mixer::CEILING);
  EXPECT_GT(Peak(busy), 0.8f) << "loud, only not clipped";
  Pull(static_cast<int>(engine::Mixer::RELEASE_SECONDS * engine::Mixer::SAMPLE_RATE));
  effects->PlayOneShot(Constant(100, 0.25f));
  EXPECT_FLOAT_EQ(Pull(10)[0], 0.25f);
}

}  // namespace

namespace {

// A piece whose frame f sounds (f + 1) / 1000 on both sides: what comes out tells where the piece
// is; it counts how it was asked to move.
class CountingGenerator final : public engine::AudioGenerator {
 public:
  struct Log {
    int seeks = 0;
    int rewinds = 0;
    long long frames = 0;
  };
  explicit CountingGenerator(Log& log) : log_(log) {}
  void Render(float* out, int frames, float gain) override {
    for (int i = 0; i < frames; ++i) {
      const float v = static_cast<float>(at_ + i + 1) / 1000.f * gain;
      out[2 * i] += v;
      out[2 * i + 1] += v;
    }
    at_ += frames;
    log_.frames += frames;
  }
  void Seek(int frame) override {
    at_ = frame;
    ++log_.seeks;
  }
  void Rewind() override {
    at_ = 0;
    ++log_.rewinds;
  }

 private:
  Log& log_;
  int at_ = 0;
};

// A streamed clip is made only when it is first mixed, moves on while muted, comes round at its end
// without a new start, goes where SetTime sends it and never plays as a one-shot.
TEST_F(AudioSourceTest, AStreamedClipIsMadeAsItIsMixedAndFollowsTheSource) {
  CountingGenerator::Log log;
  const auto piece = std::make_shared<const AudioClip>(
      AudioClip::Streamed{}, "piece", 500, [&log] { return std::make_unique<CountingGenerator>(log); });
  EXPECT_EQ(piece->Channels(), 2);
  EXPECT_TRUE(piece->Samples().empty()) << "a streamed clip holds no samples";
  music->Play(piece, true);
  effects->PlayOneShot(piece);
  EXPECT_EQ(effects->OneShotCount(), 0);
  world.Frames(3);
  EXPECT_EQ(piece->GeneratorsMade(), 0) << "played but never mixed: nothing made";

  std::vector<float> heard = Pull(100);
  EXPECT_EQ(piece->GeneratorsMade(), 1);
  EXPECT_FLOAT_EQ(heard[0], 0.001f);
  EXPECT_FLOAT_EQ(heard[99], 0.100f);

  music->SetMute(true);
  EXPECT_EQ(Peak(Pull(300)), 0.f);
  EXPECT_EQ(log.frames, 400) << "a muted piece goes on";
  music->SetMute(false);
  heard = Pull(150);  // frames 400..499, then round to 0..49
  EXPECT_FLOAT_EQ(heard[0], 0.401f);
  EXPECT_FLOAT_EQ(heard[100], 0.001f);
  EXPECT_EQ(log.rewinds, 1);
  EXPECT_EQ(log.seeks, 0);

  music->SetTime(0.005f);  // frame 221 (rounded from 220.5)
  heard = Pull(1);
  EXPECT_EQ(log.seeks, 1);
  EXPECT_FLOAT_EQ(heard[0], static_cast<float>(music->TimeSamples()) / 1000.f);

  music->loop = false;
  music->Play();
  Pull(600);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(piece->GeneratorsMade(), 1) << "one source, one generator";
  EXPECT_THROW(AudioClip(AudioClip::Streamed{}, "nothing", 0,
                         [&log] { return std::make_unique<CountingGenerator>(log); }),
               std::invalid_argument);
}

}  // namespace

namespace {

// A clip sounds at most four times at once: a fifth copy takes the place of the oldest, and another
// clip still finds a free place.
TEST_F(AudioSourceTest, AClipSoundsAtMostFourTimesAtOnce) {
  const AudioClipRef shot = Constant(1000, 0.1f);
  for (int i = 0; i < 6; ++i) effects->PlayOneShot(shot);
  EXPECT_EQ(effects->OneShotCount(), engine::AudioSource::MAX_SAME_CLIP);
  EXPECT_FLOAT_EQ(Pull(10)[0], 0.4f);
  effects->PlayOneShot(Constant(1000, 0.05f));
  EXPECT_EQ(effects->OneShotCount(), engine::AudioSource::MAX_SAME_CLIP + 1);
  EXPECT_FLOAT_EQ(Pull(10)[0], 0.45f);
  // The copy that gives way is the oldest: three copies 20 frames in go on, the new one starts.
  effects->PlayOneShot(shot);
  EXPECT_EQ(effects->OneShotCount(), engine::AudioSource::MAX_SAME_CLIP + 1);
  const std::vector<float> tail = Pull(1000);
  EXPECT_FLOAT_EQ(tail[979], 0.45f);
  EXPECT_FLOAT_EQ(tail[985], 0.15f) << "the three older copies have ended";
  EXPECT_FLOAT_EQ(tail[999], 0.1f) << "the newest copy plays to its end";
}

}  // namespace
