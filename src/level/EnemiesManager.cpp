/*
 * Steps through the child objects as waves. ActiveWave announces and switches on one wave after a
 * delay, and NotifyWaveDefeated either starts the next one or ends the level through LevelManager.
 * InitWaves must run first, as totalWaves bounds everything else.
 */
#include "level/EnemiesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "level/LevelCompanion.h"
#include "level/LevelHero.h"
#include "level/LevelManager.h"
#include "services/SoundManager.h"

void EnemiesManager::InitWaves() {
  totalWaves = transform->ChildCount();
  currentWave = 0;
  areAllWavesDefeated = false;
}

engine::Routine EnemiesManager::ActiveWave(int wageNum, float delayTime) {
  co_await engine::Wait::Seconds(delayTime);
  // Also covers a level without waves: totalWaves is 0, so even wave 0 is refused.
  if (wageNum < 0 || wageNum >= totalWaves) co_return;
  if (txtWave) {
    txtWave->text = engine::TextFormat::Format("Wave {0}/{1}", currentWave + 1, totalWaves);
    txtWave->gameObject->SetActive(true);
  }
  transform->GetChild(wageNum)->gameObject->SetActive(true);
  if (wageNum == 0) {
    PlaySound("fight voice");
  } else if (wageNum == totalWaves - 1) {
    if (LevelManager::Instance && LevelManager::Instance->isBossFight) {
      if (txtWave) {
        txtWave->text = BOSS_FIGHT_TEXT;
        txtWave->color = BOSS_FIGHT_COLOR;
      }
      PlaySound("finish voice");
      if (SoundManager::Instance) SoundManager::Instance->PlayBossMusic();
    } else {
      PlaySound("final round");
    }
  }
}

void EnemiesManager::NotifyWaveDefeated() {
  currentWave += 1;
  if (currentWave < totalWaves) {
    // The banner stays hidden through the pause until ActiveWave shows it with the new number.
    if (txtWave) txtWave->gameObject->SetActive(false);
    LevelCompanion::TellNextWave();
    StartRoutine(ActiveWave(currentWave, NEXT_WAVE_DELAY));
    return;
  }
  // Set before the check for a dead hero, because LevelManager::EndLoss reads it after a revive to
  // give the win that is held back here.
  areAllWavesDefeated = true;
  // A dead stickman wins nothing yet: a revive picks the win up.
  if (LevelHero::Active() && LevelHero::Active()->GetDead()) return;
  if (LevelManager::Instance) LevelManager::Instance->SetIsWon();
  // The win is declared at once, but the panel waits COMPLETE_LEVEL_DELAY seconds.
  Invoke(&EnemiesManager::CompleteLevel, COMPLETE_LEVEL_DELAY, "CompleteLevel");
}

void EnemiesManager::CompleteLevel() {
  LevelCompanion::TellLevelCompleted();
  if (LevelManager::Instance) LevelManager::Instance->ShowWinPanel();
}

void EnemiesManager::PlaySound(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}
