#pragma once
// Plays the game's music and every sound effect by name. One per scene, reached through Instance.
// Effects are one-shots on the effect source, so several overlap; the music source plays one track.
// The two volumes are the player's record's (musicVolume, sfxVolume), set with two sliders.
// The music holds still while the pause panel is open or the window has lost the focus, and the boss
// track comes in over a short crossfade: the level's track fades out on a second source meanwhile.

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class AudioLibrary;
class AudioSource;
class Slider;
}  // namespace engine

class TimeOfDaySource;

class SoundManager final : public engine::Behaviour, public engine::SceneInstance<SoundManager> {
 public:
  // Names in the clip library of the clips that have no sound name of their own.
  static constexpr std::string_view DAY_AMBIENCE = "day ambience";
  static constexpr std::string_view NIGHT_AMBIENCE = "night ambience";
  static constexpr std::string_view BOSS_MUSIC = "boss music";
  // How long the boss track takes to come in over the level's track.
  static constexpr float CROSSFADE_SECONDS = 1.5f;

  // Why the music holds still (each reason on its own: the pause panel may stay open after the
  // focus came back).
  enum class MusicHold : unsigned { PAUSE_PANEL = 1, FOCUS_LOST = 2 };

  // Scene data.
  engine::Slider* sliderMusic = nullptr;        // 0..1; bound to OnSliderMusicChange when the manager starts
  engine::Slider* sliderSFX = nullptr;          // 0..1; bound to OnSliderSFXChange
  engine::AudioSource* musicSource = nullptr;   // the track playing (the one coming in, in a crossfade)
  engine::AudioSource* fadingSource = nullptr;  // the track going out in a crossfade; the two swap
  engine::AudioSource* sfxSource = nullptr;     // plays every effect as a one-shot
  // The home scene asks it the time of day for the ambience; without one the device clock answers.
  const TimeOfDaySource* timeOfDay = nullptr;

  // The music.
  engine::AudioClipRef backgroundMusic1;
  engine::AudioClipRef dayAmbience;
  engine::AudioClipRef nightAmbience;
  engine::AudioClipRef bossMusic;  // takes over from the level's track when the boss comes
  // One clip per effect name of SoundConstant.
  engine::AudioClipRef buttonClick;
  engine::AudioClipRef buttonClose;
  engine::AudioClipRef buttonBuy;
  engine::AudioClipRef buttonError;
  engine::AudioClipRef dropItem;
  engine::AudioClipRef reload;
  engine::AudioClipRef lazerShot;
  engine::AudioClipRef gunshot;
  engine::AudioClipRef revolver;
  engine::AudioClipRef ak47;
  engine::AudioClipRef machineGun;
  engine::AudioClipRef shotgun;
  engine::AudioClipRef powerGun;
  engine::AudioClipRef bulletHit;
  engine::AudioClipRef shellDrop;
  engine::AudioClipRef zombieDeathVoice1;
  engine::AudioClipRef zombieDeathVoice2;
  engine::AudioClipRef bone1;
  engine::AudioClipRef bone2;
  engine::AudioClipRef zombieAttack1;
  engine::AudioClipRef zombieAttack2;
  engine::AudioClipRef zombieAttack3;
  engine::AudioClipRef zombieAttack4;
  engine::AudioClipRef pickUpCoin;
  engine::AudioClipRef pickUpItem;
  engine::AudioClipRef eggBreak;
  engine::AudioClipRef jump;
  engine::AudioClipRef levelUp;
  engine::AudioClipRef headshotVoice;
  engine::AudioClipRef stickmanHurt;
  engine::AudioClipRef stickmanDeathVoice;
  engine::AudioClipRef machineTransform;
  engine::AudioClipRef machineShutdown;
  engine::AudioClipRef rampageVoice;
  engine::AudioClipRef explosion;
  engine::AudioClipRef firework;
  engine::AudioClipRef fightVoice;
  engine::AudioClipRef finishVoice;
  engine::AudioClipRef monsterKillVoice;
  engine::AudioClipRef victory;
  engine::AudioClipRef defeated;
  engine::AudioClipRef excellent;
  engine::AudioClipRef finalRound;
  engine::AudioClipRef flawlessVictory;
  engine::AudioClipRef wellDone;

  void Awake() override { RegisterInstance(this); }
  void Start() override { Init(); }
  // Moves a crossfade on, in game time (a pause holds it with the music).
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override { HoldMusic(MusicHold::FOCUS_LOST, !hasFocus); }

  // Sets the sliders and the volumes from the record; at home also starts the day or night ambience.
  void Init();
  // Plays the clip of that effect name once at the effect volume; any other name plays nothing.
  void PlaySoundEffect(std::string_view sfxName);
  // "background music 1" starts that track from the beginning; any other name does nothing.
  void PlayMusic(std::string_view musicName);
  // The boss's wave has come: the boss track starts from its beginning, unless it is already playing,
  // and fades in over CROSSFADE_SECONDS while the track before it fades out. The mute stays as it is.
  void PlayBossMusic();
  // Silence and sound again without stopping: the track keeps going meanwhile.
  void MuteMusicSource();
  void UnMuteMusicSource();
  // Holds the music where it is for a reason, or lets that reason go; it goes on once none is left.
  void HoldMusic(MusicHold reason, bool held);
  bool IsMusicHeld() const { return holds_ != 0; }
  // How far the boss track has come in: 0 at its start, 1 once the crossfade is over.
  float CrossfadeProgress() const { return fade_; }
  // What the volume sliders call: the source's volume and the record's become the slider's value.
  void OnSliderMusicChange(const engine::Slider& slider);
  void OnSliderSFXChange(const engine::Slider& slider);
  void OnSliderMusicChange(float value);
  void OnSliderSFXChange(float value);
  // A slider was let go: the volumes it set are saved at once, so a quit does not lose them.
  void SaveVolumes();

  // The clip PlaySoundEffect plays for a name, or nullptr when the name is none of the effects.
  engine::AudioClipRef EffectClip(std::string_view sfxName) const;
  // Fills every clip field from the library, by sound name (the music by its track names).
  void AssignClips(const engine::AudioLibrary& library);

 private:
  // An effect name and the clip field that plays for it.
  struct Entry {
    std::string_view name;
    engine::AudioClipRef SoundManager::*clip;
  };
  static const Entry EFFECTS[];
  // Both music sources' volumes from the slider's and the crossfade's.
  void ApplyMusicVolume();
  // Pauses or goes on with both music sources as the holds say.
  void ApplyHolds();

  bool slidersBound_ = false;
  float musicVolume_ = 1.f;
  float fade_ = 1.f;
  unsigned holds_ = 0;
};
