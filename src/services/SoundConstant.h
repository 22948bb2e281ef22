/*
 * Gives each sound one compile-time name that serves as the key on both sides: SoundManager
 * fetches clips from the audio library by these texts and later compares them with the name it is
 * asked to play. The names are string views on literals, so they can be copied and kept freely. A
 * list of the effect names closes the class, and its length is checked against SoundManager's
 * table when that is compiled.
 */
#pragma once
// The names of the game's sounds, matched exactly (case and spaces count): the effects that
// SoundManager::PlaySoundEffect plays and the music track of SoundManager::PlayMusic.

#include <array>
#include <string_view>

// A new effect needs a constant here, a place in SFX_NAMES with its size raised, a clip field in
// SoundManager and a row in its EFFECTS table. The compiler compares only the two lengths, so a
// row with the wrong name or field still builds.
class SoundConstant {
 public:
  static constexpr std::string_view SFX_BUTTON_CLICK = "button click";
  static constexpr std::string_view SFX_BUTTON_CLOSE = "button close";
  static constexpr std::string_view SFX_BUTTON_BUY = "button buy";
  static constexpr std::string_view SFX_BUTTON_ERROR = "button error";
  static constexpr std::string_view SFX_DROP_ITEM = "drop item";
  // Left out of SFX_NAMES, so PlaySoundEffect finds no clip for it; PlayMusic compares against it
  // directly.
  static constexpr std::string_view MUSIC_BACKGROUND_1 = "background music 1";  // music, not an effect
  static constexpr std::string_view SFX_RELOAD = "reload";
  // The spelling with a z is part of the key, so changing it here means changing the clip's name
  // in the library as well.
  static constexpr std::string_view SFX_LAZER_SHOT = "lazer shot";
  static constexpr std::string_view SFX_GUNSHOT = "gunshot";
  static constexpr std::string_view SFX_REVOLVER = "revolver";
  // The text has neither the underscore of the constant nor a space.
  static constexpr std::string_view SFX_AK_47 = "ak47";
  static constexpr std::string_view SFX_MACHINE_GUN = "machine gun";
  static constexpr std::string_view SFX_SHOTGUN = "shotgun";
  static constexpr std::string_view SFX_POWER_GUN = "power gun";
  static constexpr std::string_view SFX_BULLET_HIT = "bullet hit";
  static constexpr std::string_view SFX_SHELL_DROP = "shell drop";
  static constexpr std::string_view SFX_ZOMBIE_DEATH_VOICE_1 = "zombie death voice 1";
  static constexpr std::string_view SFX_ZOMBIE_DEATH_VOICE_2 = "zombie death voice 2";
  // Unlike the death voices, the two bone sounds have no "zombie" in their text and no space
  // before the number.
  static constexpr std::string_view SFX_ZOMBIE_BONE_1 = "bone1";
  static constexpr std::string_view SFX_ZOMBIE_BONE_2 = "bone2";
  // The four zombie attacks begin with a space.
  static constexpr std::string_view SFX_ZOMBIE_ATTACK_1 = " zombie attack 1";
  // Asking for "zombie attack 2" without the leading space matches no entry, and nothing plays.
  static constexpr std::string_view SFX_ZOMBIE_ATTACK_2 = " zombie attack 2";
  static constexpr std::string_view SFX_ZOMBIE_ATTACK_3 = " zombie attack 3";
  static constexpr std::string_view SFX_ZOMBIE_ATTACK_4 = " zombie attack 4";
  static constexpr std::string_view SFX_PICK_UP_COIN = "pick up coin";
  static constexpr std::string_view SFX_PICK_UP_ITEM = "pick up item";
  static constexpr std::string_view SFX_EGG_BREAK = "egg break";
  static constexpr std::string_view SFX_JUMP = "jump";
  static constexpr std::string_view SFX_LEVEL_UP = "level up";
  // Two words in the text, "head shot", though the constant writes it as one.
  static constexpr std::string_view SFX_HEADSHOT_VOICE = "head shot voice";
  static constexpr std::string_view SFX_STICKMAN_HURT = "stickman hurt";
  static constexpr std::string_view SFX_STICKMAN_DEATH_VOICE = "stickman death voice";
  static constexpr std::string_view SFX_MACHINE_TRANSFORM = "machine transform";
  static constexpr std::string_view SFX_MACHINE_SHUTDOWN = "machine shutdown";
  static constexpr std::string_view SFX_RAMPAGE_VOICE = "rampage voice";
  static constexpr std::string_view SFX_EXPLOSION = "explosion";
  static constexpr std::string_view SFX_FIREWORK = "firework";
  static constexpr std::string_view SFX_FIGHT_VOICE = "fight voice";
  static constexpr std::string_view SFX_FINISH_VOICE = "finish voice";
  static constexpr std::string_view SFX_MONSTER_KILL_VOICE = "monster kill voice";
  static constexpr std::string_view SFX_VICTORY = "victory";
  static constexpr std::string_view SFX_DEFEATED = "defeated";
  // The text differs entirely from the constant's name; SoundManager's field for it is called
  // excellent, after the text.
  static constexpr std::string_view SFX_ACHIEVEMENT_UNLOCKED = "excellent";  // nothing plays it yet
  static constexpr std::string_view SFX_FINAL_ROUND = "final round";
  static constexpr std::string_view SFX_FLAWLESS_VICTORY = "flawless victory";
  // The last of the 45 effects. With the size raised but no entry added, SFX_NAMES would end in an
  // empty name, since missing array elements are value-initialized.
  static constexpr std::string_view SFX_WELL_DONE = "well done";

  // Every effect name, in the order above.
  static constexpr std::array<std::string_view, 45> SFX_NAMES = {
      SFX_BUTTON_CLICK,
      SFX_BUTTON_CLOSE,
      SFX_BUTTON_BUY,
      SFX_BUTTON_ERROR,
      SFX_DROP_ITEM,
      SFX_RELOAD,
      SFX_LAZER_SHOT,
      SFX_GUNSHOT,
      SFX_REVOLVER,
      SFX_AK_47,
      SFX_MACHINE_GUN,
      SFX_SHOTGUN,
      SFX_POWER_GUN,
      SFX_BULLET_HIT,
      SFX_SHELL_DROP,
      SFX_ZOMBIE_DEATH_VOICE_1,
      SFX_ZOMBIE_DEATH_VOICE_2,
      SFX_ZOMBIE_BONE_1,
      SFX_ZOMBIE_BONE_2,
      SFX_ZOMBIE_ATTACK_1,
      SFX_ZOMBIE_ATTACK_2,
      SFX_ZOMBIE_ATTACK_3,
      SFX_ZOMBIE_ATTACK_4,
      SFX_PICK_UP_COIN,
      SFX_PICK_UP_ITEM,
      SFX_EGG_BREAK,
      SFX_JUMP,
      SFX_LEVEL_UP,
      SFX_HEADSHOT_VOICE,
      SFX_STICKMAN_HURT,
      SFX_STICKMAN_DEATH_VOICE,
      SFX_MACHINE_TRANSFORM,
      SFX_MACHINE_SHUTDOWN,
      SFX_RAMPAGE_VOICE,
      SFX_EXPLOSION,
      SFX_FIREWORK,
      SFX_FIGHT_VOICE,
      SFX_FINISH_VOICE,
      SFX_MONSTER_KILL_VOICE,
      SFX_VICTORY,
      SFX_DEFEATED,
      SFX_ACHIEVEMENT_UNLOCKED,
      SFX_FINAL_ROUND,
      SFX_FLAWLESS_VICTORY,
      SFX_WELL_DONE,
  };
};
