#include "level/LevelManager.h"

void LevelManager::StartLevel() { isLevelStarted = true; }

void LevelManager::SetLose() { isLose = true; }

void LevelManager::HandleReceiveDailyMinerCoin() {}
