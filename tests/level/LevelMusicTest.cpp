// The level's music: its landscape's track from the first wave, the boss track when the boss's wave
// comes, nothing made while no device listens, and a busy fight over the music that never reaches
// full scale.

#include <algorithm>
#include <cmath>
#include <map>

#include "LevelFixture.h"
#include "content/music/GameTracks.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "services/SoundConstant.h"

namespace {

class LevelMusic : public LevelFixture {
 protected:
  // The level with the game's own sounds (no ear), up to its first wave.
  void StartWithItsSounds(const content::LevelDef& def) {
    SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
    world.Load(def.level + 1, [def](engine::Scene& s) { content::BuildLevelScene(s, def); });
    world.Frames(1);
    ads->AnswerAll();
    world.Frames(1);
    ads->AnswerAll();
    UntilWave(0);
  }
  engine::AudioSource& Music() { return *SoundManager::Instance->musicSource; }
  // Pulls frames from the engine's mixer as the device would; the loudest sample and the
  // limiter's lowest gain on the way.
  std::pair<float, float> Pull(int frames) {
    std::vector<float> out(std::size_t{2} * 64);
    float peak = 0.f;
    float lowest = 1.f;
    for (int done = 0; done < frames; done += 64) {
      world.Engine().audio.mixer.Mix(out.data(), 64);
      for (float s : out) peak = std::max(peak, std::fabs(s));
      lowest = std::min(lowest, world.Engine().audio.mixer.LimiterGain());
    }
    return {peak, lowest};
  }
};

TEST_F(LevelMusic, ALevelPlaysItsLandscapesTrackAndTheBossWaveTheBossTrack) {
  struct Case {
    const char* theme;
    const char* track;
  };
  const Case cases[] = {{"meadow", "meadow music"},
                        {"desert", "desert music"},
                        {"city", "city music"},
                        {"night", "night music"},
                        {"no such place", "meadow music"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    content::LevelDef def = Level(12, {1, 1}, true);
    def.theme = c.theme;
    StartWithItsSounds(def);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().loop);
    EXPECT_EQ(Music().Clip(), content::TrackClip(c.track));
    KillWave(0);
    UntilWave(1);
    EXPECT_EQ(Music().Clip(), content::TrackClip(SoundManager::BOSS_MUSIC));
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().TimeSamples(), 0) << "the boss track starts from its beginning";
  }
  // A level without a boss keeps its own track to the end.
  StartWithItsSounds(Level(3, {1, 1}));
  KillWave(0);
  UntilWave(1);
  EXPECT_EQ(Music().Clip(), content::TrackClip("meadow music"));
}

// Headless there is no device: the music plays and the effects sound, but nothing is ever made.
TEST_F(LevelMusic, NothingIsSynthesizedWhileNoDeviceListens) {
  std::map<const engine::AudioClip*, bool> madeBefore;
  for (const engine::AudioClipRef& clip : content::GameSounds()) madeBefore[clip.get()] = clip->IsMade();
  std::map<std::string_view, int> generatorsBefore;
  for (const content::GameTrack& t : content::GameTracks())
    generatorsBefore[t.name] = content::TrackClip(t.name)->GeneratorsMade();

  StartWithItsSounds(Level(12, {2, 1}, true));
  SoundManager::Instance->PlaySoundEffect(SoundConstant::SFX_EXPLOSION);
  KillWave(0);
  UntilWave(1);
  world.Frames(120);
  EXPECT_TRUE(Music().IsPlaying());
  for (const engine::AudioClipRef& clip : content::GameSounds()) {
    EXPECT_EQ(clip->IsMade(), madeBefore[clip.get()]) << clip->Name();
  }
  for (const content::GameTrack& t : content::GameTracks()) {
    EXPECT_EQ(content::TrackClip(t.name)->GeneratorsMade(), generatorsBefore[t.name]) << t.name;
  }
}

// The loudest the game gets: both sliders up, the boss track, and a barrage of the fight's loudest
// effects for three seconds. Nothing passes the limiter's ceiling. At the first volumes a shot over
// the music has room and is not touched.
TEST_F(LevelMusic, ABusyFightOverTheMusicStaysUnderTheCeilingAndAShotHasRoom) {
  StartWithItsSounds(Level(12, {1, 1}, true));
  SoundManager& sound = *SoundManager::Instance;
  sound.PlayMusic(SoundConstant::MUSIC_BACKGROUND_1);
  Pull(10 * engine::Mixer::SAMPLE_RATE);  // into the band's full sound
  const auto [quietPeak, quietGain] = Pull(engine::Mixer::SAMPLE_RATE / 2);
  EXPECT_EQ(quietGain, 1.f) << "the music alone is limited";
  sound.PlaySoundEffect(SoundConstant::SFX_GUNSHOT);
  sound.PlaySoundEffect(SoundConstant::SFX_BULLET_HIT);
  const auto [shotPeak, shotGain] = Pull(engine::Mixer::SAMPLE_RATE / 2);
  EXPECT_GT(shotPeak, quietPeak);
  EXPECT_EQ(shotGain, 1.f) << "a single shot over the music has no room";

  sound.OnSliderMusicChange(1.f);
  sound.OnSliderSFXChange(1.f);
  sound.PlayBossMusic();
  const std::string_view barrage[] = {SoundConstant::SFX_MACHINE_GUN,
                                      SoundConstant::SFX_BULLET_HIT,
                                      SoundConstant::SFX_SHOTGUN,
                                      SoundConstant::SFX_SHELL_DROP,
                                      SoundConstant::SFX_ZOMBIE_DEATH_VOICE_1,
                                      SoundConstant::SFX_EXPLOSION,
                                      SoundConstant::SFX_AK_47,
                                      SoundConstant::SFX_HEADSHOT_VOICE,
                                      SoundConstant::SFX_ZOMBIE_ATTACK_2,
                                      SoundConstant::SFX_STICKMAN_HURT};
  float peak = 0.f;
  for (int frame = 0; frame < 180; ++frame) {
    for (int k = 0; k < 3; ++k) sound.PlaySoundEffect(barrage[(frame * 3 + k) % std::size(barrage)]);
    world.Frames(1);
    peak = std::max(peak, Pull(735).first);
  }
  EXPECT_LE(peak, engine::Mixer::CEILING);
  EXPECT_GT(peak, 0.5f) << "the barrage was heard";
}

// The pause panel holds the track where it is (silent, its place kept) and RESUME goes on from
// there; a lost focus pauses the level, and the music stays held after the focus comes back, until
// the player resumes.
TEST_F(LevelMusic, ThePausePanelAndALostFocusHoldTheMusicWhereItIs) {
  StartWithItsSounds(Level(3, {1, 1}));
  Pull(engine::Mixer::SAMPLE_RATE / 2);
  ASSERT_GT(Pull(engine::Mixer::SAMPLE_RATE / 2).first, 0.05f) << "the track is heard";
  const int before = Music().TimeSamples();

  Tap(FindButton("btnPause"));
  EXPECT_TRUE(SoundManager::Instance->IsMusicHeld());
  Pull(engine::Mixer::SAMPLE_RATE / 2);  // the button's click dies away
  EXPECT_EQ(Pull(engine::Mixer::SAMPLE_RATE).first, 0.f) << "silence under the pause panel";
  EXPECT_NEAR(Music().TimeSamples(), before, 0.1 * engine::Mixer::SAMPLE_RATE) << "the track stood still";

  Tap(FindButton("btnResume"));
  EXPECT_GT(Pull(engine::Mixer::SAMPLE_RATE / 2).first, 0.05f);
  EXPECT_GT(Music().TimeSamples(), before);

  world.Engine().SetApplicationFocus(false);
  world.Frames(1);
  ASSERT_TRUE(Shown(Level().pauseBackground)) << "the level paused itself";
  Pull(engine::Mixer::SAMPLE_RATE / 2);
  EXPECT_EQ(Pull(engine::Mixer::SAMPLE_RATE / 2).first, 0.f);
  world.Engine().SetApplicationFocus(true);
  world.Frames(1);
  EXPECT_EQ(Pull(engine::Mixer::SAMPLE_RATE / 2).first, 0.f) << "still paused: still silent";
  Tap(FindButton("btnResume"));
  EXPECT_FALSE(SoundManager::Instance->IsMusicHeld());
  EXPECT_GT(Pull(engine::Mixer::SAMPLE_RATE / 2).first, 0.05f);
}

// The boss track comes in over the crossfade while the level's track goes on and fades out, each
// step no louder than the one before for the one and no quieter for the other; then the level's
// track stops. A pause in the middle holds the fade.
TEST_F(LevelMusic, TheBossTrackComesInOverACrossfade) {
  StartWithItsSounds(Level(12, {1, 1}, true));
  SoundManager& sound = *SoundManager::Instance;
  const float volume = Music().Volume();
  engine::AudioSource* level = &Music();
  KillWave(0);
  UntilWave(1);
  ASSERT_EQ(Music().Clip(), content::TrackClip(SoundManager::BOSS_MUSIC));
  ASSERT_NE(sound.fadingSource, &Music());
  ASSERT_EQ(sound.fadingSource, level) << "the level's track fades out where it was";
  EXPECT_TRUE(level->IsPlaying());
  EXPECT_EQ(level->Clip(), content::TrackClip("meadow music"));
  EXPECT_LT(Music().Volume(), 0.2f * volume);
  EXPECT_GT(level->Volume(), 0.9f * volume);

  float lastIn = Music().Volume();
  float lastOut = level->Volume();
  bool paused = false;
  while (sound.CrossfadeProgress() < 1.f && world.Engine().time.frameCount < 100000) {
    world.Frames(1);
    EXPECT_GE(Music().Volume(), lastIn);
    EXPECT_LE(level->Volume(), lastOut);
    lastIn = Music().Volume();
    lastOut = level->Volume();
    if (!paused && sound.CrossfadeProgress() > 0.5f) {
      paused = true;
      Tap(FindButton("btnPause"));
      const float progress = sound.CrossfadeProgress();
      world.Frames(30);
      EXPECT_EQ(sound.CrossfadeProgress(), progress) << "the pause holds the fade";
      EXPECT_TRUE(level->IsPaused());
      EXPECT_TRUE(Music().IsPaused());
      Tap(FindButton("btnResume"));
    }
  }
  EXPECT_FALSE(level->IsPlaying()) << "the level's track is gone";
  EXPECT_FLOAT_EQ(Music().Volume(), volume);
  EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace
