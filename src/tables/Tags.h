#pragma once
// The tags of the game's objects, each spelt once: what colliders and scene look-ups compare. The
// supply items' tags are also named in collectables/drops.json ("objectTag").

struct Tags {
  static constexpr const char* TRAIN_GROUND = "TrainGround";  // the train car's floor: everything lands on it
  static constexpr const char* PLAYER = "Player";             // the stickman's root
  static constexpr const char* ENEMY = "Enemy";               // a zombie's or the boss's hit boxes
  static constexpr const char* EGG = "Egg";                   // the pig's egg, broken by shots
  static constexpr const char* SUV = "SUV";                   // the SUV's boarding trigger
  static constexpr const char* BALL = "Ball";                 // a ball he kicks away on touching it
  static constexpr const char* HOUSE = "House";               // a tappable house of the home scene
  static constexpr const char* MACHINE_COIN = "MachineCoin";  // the coin the miner's machine throws out
  // Drops the stickman picks up.
  static constexpr const char* COIN = "Coin";
  static constexpr const char* POT_OF_GOLD = "PotOfGold";
  static constexpr const char* BRAIN = "Brain";
  static constexpr const char* WING = "Wing";
  static constexpr const char* MED_KIT = "MedKit";
  static constexpr const char* ANTIDOTE = "Antidote";
  static constexpr const char* STIM_PACK = "StimPack";
};
