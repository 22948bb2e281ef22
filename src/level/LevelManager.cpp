#include "level/LevelManager.h"

void LevelManager::SetLose() { isLose = true; }

void LevelManager::HandleReceiveDailyMinerCoin() {}
