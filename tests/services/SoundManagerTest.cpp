/*
 * Tests the sound manager mostly by listening: a test builds a scene, asks for sound, pulls
 * samples from the engine's mixer and measures their peak, next to the state of the audio sources.
 * Build has to come before sound is used, and each new scene brings a new manager, so the pointer
 * is set again each time. Mixed time passes only as samples are pulled, which makes track
 * positions exact. Level 0 is the home scene, where the hour and the window's focus decide what is
 * heard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "level/LevelManager.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"
#include "services/TimeOfDaySource.h"
#include "state/GameInfoManager.h"

namespace {

// A scene as the game has it: the record's manager, the level manager and the sound manager.
class SoundManagerTest : public ::testing::Test {
 protected:
  void Build(int level) {
    // Scene numbers run one ahead of levels: level 0 loads scene 1 and level 3 loads scene 4.
    world.Load(level + 1, [level](engine::Scene& scene) {
      scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
      scene.CreateObject("LevelManager")->AddComponent<LevelManager>()->level = level;
      content::AddSoundManager(scene);
    });
    world.Frames(1);
    sound = SoundManager::Instance;
    ASSERT_NE(sound, nullptr);
  }
  // Pulls seconds of sound from the engine's mixer, as the device would.
  std::vector<float> Pull(float seconds) {
    const int frames = static_cast<int>(seconds * engine::Mixer::SAMPLE_RATE);
    // Two floats a frame, one for each channel. Pulling also moves playing tracks on by the same
    // time, which the tests on positions count on.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    world.Engine().audio.mixer.Mix(out.data(), frames);
    return out;
  }
  // The loudest absolute sample of both channels. Silence gives exactly 0, so the tests can
  // compare with 0 without a tolerance.
  static float Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
  }

  TestWorld world;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EveryNameOfTheSoundTableHasAClip) {
  Build(3);
  for (std::string_view name : SoundConstant::SFX_NAMES) {
    SCOPED_TRACE(std::string(name));
    engine::AudioClipRef clip = sound->EffectClip(name);
    ASSERT_NE(clip, nullptr);
    // The bounds catch an empty clip as well as a long track put under an effect's name.
    EXPECT_GT(clip->Length(), 0.02f);
    EXPECT_LT(clip->Length(), 2.f);
  }
  // Holds pointers to the manager's members, hence the double dereference below.
  for (const engine::AudioClipRef* music :
       {&sound->backgroundMusic1, &sound->dayAmbience, &sound->nightAmbience}) {
    ASSERT_NE(*music, nullptr);
    EXPECT_GE((*music)->Length(), 4.f);
  }
}

TEST_F(SoundManagerTest, OnlyAnExactEffectNamePlays) {
  struct Case {
    std::string_view name;
    bool plays;
  };
  const Case cases[] = {
      {SoundConstant::SFX_ZOMBIE_ATTACK_1, true},
      {" zombie attack 4", true},
      {"zombie attack 1", false},  // without its leading space
      {"gunshot", true},
      {"Gunshot", false},
      {"gunshot ", false},
      {"excellent", true},
      {"background music 1", false},  // the music is not an effect
      {"", false},
  };
  Build(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    // Clears the one-shot of the case before, so the count below is 0 or 1 for this name alone.
    sound->sfxSource->Stop();
    sound->PlaySoundEffect(c.name);
    EXPECT_EQ(sound->sfxSource->OneShotCount(), c.plays ? 1 : 0);
    EXPECT_EQ(Peak(Pull(0.1f)) > 0.01f, c.plays);
  }
  // No name in the table may have started the music, not even that of the track itself.
  EXPECT_FALSE(sound->musicSource->IsPlaying());
}

TEST_F(SoundManagerTest, EffectVolumeZeroSilencesEffectsButNotTheMusic) {
  Build(3);
  sound->OnSliderSFXChange(0.f);
  // The slider's handler writes the volume to the record as well as to the source.
  EXPECT_FLOAT_EQ(GameInfoManager::Instance->sfxVolume, 0.f);
  sound->PlaySoundEffect(SoundConstant::SFX_EXPLOSION);
  sound->PlaySoundEffect(SoundConstant::SFX_GUNSHOT);
  // Two effects were asked for, and the mix must still be exactly silent.
  EXPECT_EQ(Peak(Pull(0.2f)), 0.f);

  sound->PlayMusic(SoundConstant::MUSIC_BACKGROUND_1);
  EXPECT_GT(Peak(Pull(2.f)), 0.05f);  // the track opens softly
  // Still the volume the record starts with: the effects slider has not touched the music.
  EXPECT_FLOAT_EQ(sound->musicSource->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, AMutedTrackKeepsItsPositionAndUnmutingContinuesIt) {
  Build(3);
  EXPECT_FALSE(sound->musicSource->IsPlaying());  // a level's track waits for its first wave
  sound->PlayMusic(SoundConstant::MUSIC_BACKGROUND_1);
  Pull(1.f);
  sound->MuteMusicSource();
  EXPECT_EQ(Peak(Pull(0.5f)), 0.f);
  EXPECT_TRUE(sound->musicSource->IsPlaying());
  // The muted track ran on unheard: 1 s before the mute and 0.5 s during it make 1.5 s.
  EXPECT_NEAR(sound->musicSource->Time(), 1.5f, 1e-3f);

  sound->UnMuteMusicSource();
  const std::vector<float> heard = Pull(0.01f);
  // The same track played through without a break, at the same volume.
  const int at = static_cast<int>(1.5f * engine::Mixer::SAMPLE_RATE);
  // Room for all frames from the start of the track to 100 past the point of unmuting, two samples
  // each.
  std::vector<float> through(static_cast<std::size_t>(at + 100) * 2, 0.f);
  // A new generator begins at the start of the clip, so it must render the whole 1.5 s to reach
  // the frames to compare. 0.5 is the music volume in force.
  sound->backgroundMusic1->NewGenerator()->Render(through.data(), at + 100, 0.5f);
  for (int i = 0; i < 100; ++i) {
    // Compares the first channel only, at even indexes. Frame 0 of what was heard must equal frame
    // at of the unbroken track.
    ASSERT_FLOAT_EQ(heard[static_cast<std::size_t>(2 * i)], through[static_cast<std::size_t>(2 * (at + i))])
        << "frame " << i;
  }
  // Playing the track again starts it over; another name leaves it alone.
  sound->PlayMusic("day ambience");
  EXPECT_EQ(sound->musicSource->Clip(), sound->backgroundMusic1);
  sound->PlayMusic(SoundConstant::MUSIC_BACKGROUND_1);
  EXPECT_EQ(sound->musicSource->TimeSamples(), 0);
}

TEST_F(SoundManagerTest, TheSlidersSetTheVolumesAndTheRecordThatASaveKeeps) {
  // Each call loads the scene afresh and points sound at the new manager. The sliders are attached
  // before the first frame, so the manager can set them from the record when it starts.
  auto build = [this] {
    world.Load(1, [this](engine::Scene& scene) {
      scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
      scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
      sound = content::AddSoundManager(scene);
      sound->sliderMusic = scene.CreateObject("SliderMusic")->AddComponent<engine::Slider>();
      sound->sliderSFX = scene.CreateObject("SliderSFX")->AddComponent<engine::Slider>();
    });
    world.Frames(1);
  };
  build();
  EXPECT_FLOAT_EQ(sound->sliderMusic->Value(), 0.5f);  // the record's first volumes
  EXPECT_FLOAT_EQ(sound->sliderSFX->Value(), 0.5f);
  sound->sliderMusic->SetValue(0.2f);  // as a drag would
  sound->sliderSFX->SetValue(0.7f);
  // Moving a slider must reach both the audio source and the record, with no save yet.
  EXPECT_FLOAT_EQ(sound->musicSource->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(sound->sfxSource->Volume(), 0.7f);
  EXPECT_FLOAT_EQ(GameInfoManager::Instance->musicVolume, 0.2f);
  EXPECT_FLOAT_EQ(GameInfoManager::Instance->sfxVolume, 0.7f);

  build();  // without a save the change is gone
  EXPECT_FLOAT_EQ(sound->sliderMusic->Value(), 0.5f);
  sound->sliderMusic->SetValue(0.2f);
  sound->sliderSFX->SetValue(0.7f);
  // Writes the record to the world's data, which outlasts the scene; the next build reads it from
  // there.
  GameInfoManager::Instance->SaveGame();

  build();  // the scene again, with the record read back
  EXPECT_FLOAT_EQ(sound->sliderMusic->Value(), 0.2f);
  EXPECT_FLOAT_EQ(sound->sliderSFX->Value(), 0.7f);
  EXPECT_FLOAT_EQ(sound->musicSource->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(sound->sfxSource->Volume(), 0.7f);
}

// Stands in for the home scene's time manager.
class FixedTimeOfDay final : public TimeOfDaySource {
 public:
  explicit FixedTimeOfDay(TIME_OF_DAY t) : timeOfDay(t) {}
  TIME_OF_DAY GetTimeOfDay() const override { return timeOfDay; }
  TIME_OF_DAY timeOfDay;
};

TEST_F(SoundManagerTest, HomePlaysTheNightAmbienceInTheEveningAndBeforeSix) {
  struct Case {
    int hour;
    int minute;
    bool night;
  };
  // The cases sit on the edges: 6:00 is already day, 17:59 still is, and 18:00 is night. Noon
  // changes nothing.
  const Case cases[] = {{5, 30, true},   {6, 0, false}, {11, 59, false}, {12, 0, false},
                        {17, 59, false}, {18, 0, true}, {23, 59, true}};
  engine::FixedClock clock;
  // The clock is set before any scene is built, because the ambience is chosen as the scene
  // starts.
  world.Platform().SetClock(&clock);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    clock.Set({2026, 3, 14, c.hour, c.minute});
    Build(0);
    EXPECT_TRUE(sound->musicSource->IsPlaying());
    EXPECT_TRUE(sound->musicSource->loop);
    EXPECT_EQ(sound->musicSource->Clip(), c.night ? sound->nightAmbience : sound->dayAmbience);
  }
  // The time manager's answer wins over the clock when the scene gives one.
  clock.Set({2026, 3, 14, 9, 0});
  // The clock's 9:00 would give the day ambience, so hearing the night one shows that this answer
  // was used.
  const FixedTimeOfDay evening(TIME_OF_DAY::EVENING);
  // Built by hand rather than with Build, since timeOfDay must be in place before the first frame.
  world.Load(1, [&](engine::Scene& scene) {
    scene.CreateObject("LevelManager")->AddComponent<LevelManager>()->level = 0;
    content::AddSoundManager(scene)->timeOfDay = &evening;
  });
  world.Frames(1);
  EXPECT_EQ(SoundManager::Instance->musicSource->Clip(), SoundManager::Instance->nightAmbience);
  // The clock is a local of this test while the world lives on until the fixture is destroyed, so
  // the platform must let go of it.
  world.Platform().SetClock(nullptr);
}

// At home nothing pauses on a lost focus, but the ambience holds still until the focus comes back.
TEST_F(SoundManagerTest, AtHomeALostFocusHoldsTheAmbienceUntilItComesBack) {
  Build(0);
  ASSERT_TRUE(sound->musicSource->IsPlaying());
  Pull(0.2f);
  world.Engine().SetApplicationFocus(false);
  // The manager takes up the change of focus during a frame.
  world.Frames(1);
  const float at = sound->musicSource->Time();
  EXPECT_EQ(Peak(Pull(0.5f)), 0.f);
  // Here the position stands still, whereas a muted track keeps moving while silent.
  EXPECT_FLOAT_EQ(sound->musicSource->Time(), at);
  world.Engine().SetApplicationFocus(true);
  world.Frames(1);
  EXPECT_GT(Peak(Pull(0.5f)), 0.f);
  EXPECT_GT(sound->musicSource->Time(), at);
}

}  // namespace
