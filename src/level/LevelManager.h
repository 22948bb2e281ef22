#pragma once
// The run of the current scene's level: which level it is (0 at home) and how it ends.
// The waves, the revive, the results and the prize wheel build on this.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class LevelManager final : public engine::Behaviour, public engine::SceneInstance<LevelManager> {
 public:
  // Map level of this scene (scene level + 1); 0 in the home scene. Set by the scene.
  int level = 0;
  bool isLose = false;
  // The fight has been started (at once, or when the first level's tutorial closes).
  bool isLevelStarted = false;

  void Awake() override { RegisterInstance(this); }

  // Starts the fight; the day card, the waves and the music build on this.
  void StartLevel();
  // The stickman died: the level is lost.
  void SetLose();
  // At home: pays the miner's coins of the days gone by.
  void HandleReceiveDailyMinerCoin();
};
