#pragma once
// The level's waves of enemies: its children in order, switched on one at a time and announced;
// when one falls the next follows after a pause, and after the last the level is won.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Text;
}

class EnemiesManager final : public engine::Behaviour, public engine::SceneInstance<EnemiesManager> {
 public:
  static constexpr float NEXT_WAVE_DELAY = 6.f;
  static constexpr float COMPLETE_LEVEL_DELAY = 6.f;
  static constexpr engine::Color BOSS_FIGHT_COLOR = engine::Color::Bytes(236, 37, 53, 255);
  static constexpr const char* BOSS_FIGHT_TEXT = "BOSS FIGHT";

  engine::Text* txtWave = nullptr;  // the wave banner; set in the scene
  int totalWaves = 0;               // one per child object
  int currentWave = 0;              // the wave being fought, from 0
  bool areAllWavesDefeated = false;

  void Awake() override { RegisterInstance(this); }
  void Start() override { InitWaves(); }

  void InitWaves();
  // Waits delayTime seconds, then announces wave wageNum and switches it on.
  engine::Routine ActiveWave(int wageNum, float delayTime);
  // A wave's last enemy died.
  void NotifyWaveDefeated();
  bool AreAllWagesDefeated() const { return areAllWavesDefeated; }
  // Scheduled after the last wave: fireworks, then the win panel.
  void CompleteLevel();

 private:
  static void PlaySound(const char* name);
};
