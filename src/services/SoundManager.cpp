/*
 * Looks up effect clips through one table of names and clip fields, and runs the music on two
 * sources that trade places when the boss track comes in. Three pieces of state decide what the
 * music does: the slider's volume, the progress of the crossfade and a set of hold reasons.
 * Whatever starts a track therefore calls ApplyHolds afterwards, and a change of volume or fade
 * goes through ApplyMusicVolume. Volumes come from the player's record and go back into it as the
 * sliders move.
 */
#include "services/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Slider.h"
#include "services/ClockTimeOfDay.h"
#include "services/PlayedLevel.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"

// Each row pairs a name with a pointer to a member, so the same table serves to fill the fields in
// AssignClips and to read them in EffectClip. The search takes the first match, so a repeated name
// would hide the later row.
const SoundManager::Entry SoundManager::EFFECTS[] = {
    {SoundConstant::SFX_BUTTON_CLICK, &SoundManager::buttonClick},
    {SoundConstant::SFX_BUTTON_CLOSE, &SoundManager::buttonClose},
    {SoundConstant::SFX_BUTTON_BUY, &SoundManager::buttonBuy},
    {SoundConstant::SFX_BUTTON_ERROR, &SoundManager::buttonError},
    {SoundConstant::SFX_DROP_ITEM, &SoundManager::dropItem},
    {SoundConstant::SFX_RELOAD, &SoundManager::reload},
    {SoundConstant::SFX_LAZER_SHOT, &SoundManager::lazerShot},
    {SoundConstant::SFX_GUNSHOT, &SoundManager::gunshot},
    {SoundConstant::SFX_REVOLVER, &SoundManager::revolver},
    {SoundConstant::SFX_AK_47, &SoundManager::ak47},
    {SoundConstant::SFX_MACHINE_GUN, &SoundManager::machineGun},
    {SoundConstant::SFX_SHOTGUN, &SoundManager::shotgun},
    {SoundConstant::SFX_POWER_GUN, &SoundManager::powerGun},
    {SoundConstant::SFX_BULLET_HIT, &SoundManager::bulletHit},
    {SoundConstant::SFX_SHELL_DROP, &SoundManager::shellDrop},
    {SoundConstant::SFX_ZOMBIE_DEATH_VOICE_1, &SoundManager::zombieDeathVoice1},
    {SoundConstant::SFX_ZOMBIE_DEATH_VOICE_2, &SoundManager::zombieDeathVoice2},
    {SoundConstant::SFX_ZOMBIE_BONE_1, &SoundManager::bone1},
    {SoundConstant::SFX_ZOMBIE_BONE_2, &SoundManager::bone2},
    {SoundConstant::SFX_ZOMBIE_ATTACK_1, &SoundManager::zombieAttack1},
    {SoundConstant::SFX_ZOMBIE_ATTACK_2, &SoundManager::zombieAttack2},
    {SoundConstant::SFX_ZOMBIE_ATTACK_3, &SoundManager::zombieAttack3},
    {SoundConstant::SFX_ZOMBIE_ATTACK_4, &SoundManager::zombieAttack4},
    {SoundConstant::SFX_PICK_UP_COIN, &SoundManager::pickUpCoin},
    {SoundConstant::SFX_PICK_UP_ITEM, &SoundManager::pickUpItem},
    {SoundConstant::SFX_EGG_BREAK, &SoundManager::eggBreak},
    {SoundConstant::SFX_JUMP, &SoundManager::jump},
    {SoundConstant::SFX_LEVEL_UP, &SoundManager::levelUp},
    {SoundConstant::SFX_HEADSHOT_VOICE, &SoundManager::headshotVoice},
    {SoundConstant::SFX_STICKMAN_HURT, &SoundManager::stickmanHurt},
    {SoundConstant::SFX_STICKMAN_DEATH_VOICE, &SoundManager::stickmanDeathVoice},
    {SoundConstant::SFX_MACHINE_TRANSFORM, &SoundManager::machineTransform},
    {SoundConstant::SFX_MACHINE_SHUTDOWN, &SoundManager::machineShutdown},
    {SoundConstant::SFX_RAMPAGE_VOICE, &SoundManager::rampageVoice},
    {SoundConstant::SFX_EXPLOSION, &SoundManager::explosion},
    {SoundConstant::SFX_FIREWORK, &SoundManager::firework},
    {SoundConstant::SFX_FIGHT_VOICE, &SoundManager::fightVoice},
    {SoundConstant::SFX_FINISH_VOICE, &SoundManager::finishVoice},
    {SoundConstant::SFX_MONSTER_KILL_VOICE, &SoundManager::monsterKillVoice},
    {SoundConstant::SFX_VICTORY, &SoundManager::victory},
    {SoundConstant::SFX_DEFEATED, &SoundManager::defeated},
    {SoundConstant::SFX_ACHIEVEMENT_UNLOCKED, &SoundManager::excellent},
    {SoundConstant::SFX_FINAL_ROUND, &SoundManager::finalRound},
    {SoundConstant::SFX_FLAWLESS_VICTORY, &SoundManager::flawlessVictory},
    {SoundConstant::SFX_WELL_DONE, &SoundManager::wellDone},
};

void SoundManager::Init() {
  // Without a record (a scene built for a tool or a test) the record's defaults hold.
  const GameInfo defaults;
  // Both branches have the same type, so this binds to the live record or to the local defaults
  // without copying either.
  const GameInfo& record =
      GameInfoManager::Instance ? static_cast<const GameInfo&>(*GameInfoManager::Instance) : defaults;
  // Init is public and may run again; the flag keeps the sliders from getting a second set of
  // listeners. The listeners capture this, so they must not be called once the manager is gone.
  if (!slidersBound_) {
    slidersBound_ = true;
    if (sliderMusic) {
      sliderMusic->onValueChanged.AddListener([this](float value) { OnSliderMusicChange(value); });
      sliderMusic->onReleased.AddListener([this](float) { SaveVolumes(); });
    }
    if (sliderSFX) {
      sliderSFX->onValueChanged.AddListener([this](float value) { OnSliderSFXChange(value); });
      sliderSFX->onReleased.AddListener([this](float) { SaveVolumes(); });
    }
  }
  // The sliders are only shown the record's values here; the volumes themselves are set directly
  // below, so a scene without sliders gets them too.
  if (sliderMusic) sliderMusic->SetValueWithoutNotify(record.musicVolume);
  if (sliderSFX) sliderSFX->SetValueWithoutNotify(record.sfxVolume);
  musicVolume_ = record.musicVolume;
  ApplyMusicVolume();
  if (sfxSource) sfxSource->SetVolume(record.sfxVolume);

  // Levels start their track with the first wave; only the home scene (level 0) plays at once.
  if (!PlayedLevel::Current() || PlayedLevel::Current()->PlayedLevelNumber() != 0) return;
  const TIME_OF_DAY now =
      timeOfDay ? timeOfDay->GetTimeOfDay() : ClockTimeOfDay(GetEngine().platform.Clock()).GetTimeOfDay();
  if (!musicSource) return;
  // Only EVENING selects the night clip; any other time of day gets the day clip.
  musicSource->SetClip(now == TIME_OF_DAY::EVENING ? nightAmbience : dayAmbience);
  musicSource->Play();
  // Play starts the track even if a hold is in force, so the holds are applied again to pause it.
  ApplyHolds();
}

engine::AudioClipRef SoundManager::EffectClip(std::string_view sfxName) const {
  static_assert(std::size(EFFECTS) == SoundConstant::SFX_NAMES.size(), "one clip field per effect name");
  for (const Entry& e : EFFECTS) {
    if (e.name == sfxName) return this->*e.clip;
  }
  return nullptr;
}

void SoundManager::PlaySoundEffect(std::string_view sfxName) {
  if (!sfxSource) return;
  // An unknown name and a known effect whose clip field is empty both end here, silently.
  if (engine::AudioClipRef clip = EffectClip(sfxName)) sfxSource->PlayOneShot(std::move(clip));
}

void SoundManager::PlayMusic(std::string_view musicName) {
  if (musicName != SoundConstant::MUSIC_BACKGROUND_1 || !musicSource) return;
  // Cuts short a crossfade in progress; with fade_ at 1 the new track starts at the full slider
  // volume instead of somewhere along the fade.
  if (fadingSource) fadingSource->Stop();
  fade_ = 1.f;
  musicSource->SetClip(backgroundMusic1);
  musicSource->Play();
  ApplyMusicVolume();
  ApplyHolds();
}

// Asking again while the boss track plays does nothing, so the track does not restart. Without a
// second source there is no crossfade and the boss track starts at full volume.
void SoundManager::PlayBossMusic() {
  if (!musicSource || !bossMusic || (musicSource->Clip() == bossMusic && musicSource->IsPlaying())) return;
  fade_ = 1.f;
  if (fadingSource) {
    // The track playing goes on where it is and fades out; the other source brings the boss in.
    fadingSource->Stop();
    // Each source has its own mute, so it is read before the swap and carried over to the source
    // that will play the boss track.
    const bool mute = musicSource->Mute();
    std::swap(musicSource, fadingSource);
    musicSource->SetMute(mute);
    // After the swap fadingSource is the old track. If that was neither playing nor paused there
    // is nothing to fade from, and fade_ stays at 1.
    if (fadingSource->IsPlaying() || fadingSource->IsPaused()) fade_ = 0.f;
  }
  musicSource->SetClip(bossMusic);
  musicSource->Play();
  ApplyMusicVolume();
  ApplyHolds();
}

void SoundManager::Update() {
  if (fade_ >= 1.f) return;
  // At 60 frames a second each step is 1/60 / 1.5, about 0.011, so the fade takes about 90 frames.
  // The min stops it at exactly 1, which the early return above tests for.
  fade_ = std::min(1.f, fade_ + GetTime().deltaTime / CROSSFADE_SECONDS);
  if (fade_ >= 1.f && fadingSource) fadingSource->Stop();
  ApplyMusicVolume();
}

// Halfway through, fade_ is 0.5 and the angle 45 degrees, so both sources get about 0.707 of the
// slider's volume; the squares of sine and cosine add up to 1 at every step.
void SoundManager::ApplyMusicVolume() {
  // Equal power: the two together sound as loud as one all through the fade.
  const float angle = fade_ * std::numbers::pi_v<float> * 0.5f;
  if (musicSource) musicSource->SetVolume(fade_ >= 1.f ? musicVolume_ : musicVolume_ * std::sin(angle));
  if (fadingSource && fade_ < 1.f) fadingSource->SetVolume(musicVolume_ * std::cos(angle));
}

// Each reason is one bit. With the panel open and the focus lost holds_ is 3; regaining the focus
// leaves 1 and the music stays paused, and closing the panel leaves 0. Repeating a hold changes
// nothing, since this is not a count.
void SoundManager::HoldMusic(MusicHold reason, bool held) {
  const auto bit = static_cast<unsigned>(reason);
  holds_ = held ? (holds_ | bit) : (holds_ & ~bit);
  ApplyHolds();
}

void SoundManager::ApplyHolds() {
  for (engine::AudioSource* source : {musicSource, fadingSource}) {
    if (!source) continue;
    if (holds_ != 0) {
      source->Pause();
    } else {
      source->UnPause();
    }
  }
}

// Mutes both sources, so a track still fading out falls silent too.
void SoundManager::MuteMusicSource() {
  if (musicSource) musicSource->SetMute(true);
  if (fadingSource) fadingSource->SetMute(true);
}

void SoundManager::UnMuteMusicSource() {
  if (musicSource) musicSource->SetMute(false);
  if (fadingSource) fadingSource->SetMute(false);
}

void SoundManager::OnSliderMusicChange(const engine::Slider& slider) { OnSliderMusicChange(slider.Value()); }

void SoundManager::OnSliderSFXChange(const engine::Slider& slider) { OnSliderSFXChange(slider.Value()); }

void SoundManager::OnSliderMusicChange(float value) {
  // Goes through ApplyMusicVolume rather than straight to the source, so moving the slider during
  // a crossfade keeps the balance: 0.8 at the halfway point gives each source about 0.57.
  musicVolume_ = std::clamp(value, 0.f, 1.f);
  ApplyMusicVolume();
  if (GameInfoManager::Instance) GameInfoManager::Instance->musicVolume = value;
}

void SoundManager::OnSliderSFXChange(float value) {
  if (sfxSource) sfxSource->SetVolume(value);
  // Changes the record in memory only; the save waits until the slider is released and SaveVolumes
  // runs.
  if (GameInfoManager::Instance) GameInfoManager::Instance->sfxVolume = value;
}

void SoundManager::SaveVolumes() {
  if (GameInfoManager::Instance) GameInfoManager::Instance->SaveGame();
}

// The four music clips are fetched one by one because they have no row in EFFECTS. Until this has
// run, or the fields are set in some other way, effects find an empty clip and stay silent.
void SoundManager::AssignClips(const engine::AudioLibrary& library) {
  backgroundMusic1 = library.Find(SoundConstant::MUSIC_BACKGROUND_1);
  dayAmbience = library.Find(DAY_AMBIENCE);
  nightAmbience = library.Find(NIGHT_AMBIENCE);
  bossMusic = library.Find(BOSS_MUSIC);
  for (const Entry& e : EFFECTS) this->*e.clip = library.Find(e.name);
}
