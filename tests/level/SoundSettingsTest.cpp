// The music and effects volumes on the level's pause panel: a finger sets them, the sound manager's
// sources follow, the change is saved when the finger lets go, and the next start of the game (a
// scene built anew from the save file) has them back, a silenced channel included.

#include "LevelFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"

namespace {

class SoundSettings : public LevelFixture {
 protected:
  static constexpr int FINGER = 4;

  engine::Slider* SliderOf(const char* name) {
    engine::GameObject* object = world.Scene().Find(name);
    return object ? object->GetComponent<engine::Slider>() : nullptr;
  }
  engine::Vector2 At(const engine::Slider* slider, float share) {
    const engine::Rect r = slider->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.width * share, r.y + r.height * 0.5f};
  }
  // A finger goes down on the slider's middle and drags to share of its track, without letting go.
  void DragTo(const engine::Slider* slider, float share) {
    world.Engine().input.TouchDown(FINGER, At(slider, 0.5f));
    world.Frames(1);
    world.Engine().input.TouchMove(FINGER, At(slider, (0.5f + share) * 0.5f));
    world.Frames(1);
    world.Engine().input.TouchMove(FINGER, At(slider, share));
    world.Frames(1);
  }
  void LetGo(const engine::Slider* slider, float share) {
    world.Engine().input.TouchUp(FINGER, At(slider, share));
    world.Frames(1);
  }
  SoundManager& Sound() { return *SoundManager::Instance; }
};

TEST_F(SoundSettings, ThePausePanelsSlidersSetBothVolumesAndTheyAreSavedOnReleaseAndKept) {
  record.musicVolume = 0.5f;
  record.sfxVolume = 0.5f;
  const content::LevelDef def = Level(3, {1});
  Start(def);
  Tap(FindButton("btnPause"));
  engine::Slider* music = SliderOf("SliderMusic");
  engine::Slider* effects = SliderOf("SliderSFX");
  ASSERT_TRUE(Shown(music));
  ASSERT_TRUE(Shown(effects));
  EXPECT_FLOAT_EQ(music->Value(), 0.5f);
  EXPECT_EQ(Sound().sliderMusic, music);
  EXPECT_EQ(Sound().sliderSFX, effects);

  DragTo(music, 0.2f);
  EXPECT_NEAR(Sound().musicSource->Volume(), 0.2f, 0.03f);
  EXPECT_NEAR(Info().musicVolume, 0.2f, 0.03f);
  EXPECT_FLOAT_EQ(Saved().musicVolume, 0.5f) << "saved before the finger let go";
  LetGo(music, 0.2f);
  EXPECT_NEAR(Saved().musicVolume, 0.2f, 0.03f) << "a volume set and lost by a quit";

  DragTo(effects, -0.5f);  // past the start of the track: silent
  LetGo(effects, -0.5f);
  EXPECT_EQ(Sound().sfxSource->Volume(), 0.f);
  EXPECT_EQ(Saved().sfxVolume, 0.f);
  EXPECT_NEAR(Sound().musicSource->Volume(), 0.2f, 0.03f) << "the effects' slider leaves the music alone";

  // The game starts again from its save file.
  world.Load(def.level + 1, [def](engine::Scene& s) { content::BuildLevelScene(s, def); });
  world.Frames(2);
  EXPECT_NEAR(SliderOf("SliderMusic")->Value(), 0.2f, 0.03f);
  EXPECT_EQ(SliderOf("SliderSFX")->Value(), 0.f);
  EXPECT_NEAR(Sound().musicSource->Volume(), 0.2f, 0.03f);
  EXPECT_EQ(Sound().sfxSource->Volume(), 0.f);
}

}  // namespace
