#include "level/PrizeManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/LevelManager.h"

void PrizeManager::Start() {
  isRotationComplete = false;
  speed = GetRandom().Range(MIN_SPEED, MAX_SPEED);
}

void PrizeManager::Update() {
  if (isRotating && speed > 0.f) {
    // Clockwise; the wheel slows by a fixed step per frame, not per second.
    transform->Rotate({0.f, 0.f, -DEGREES_PER_SPEED * speed * GetTime().deltaTime});
    speed -= SPEED_LOSS_PER_FRAME;
  }
  if (speed <= 0.f) {
    isRotating = false;
    if (!isRotationComplete) {
      isRotationComplete = true;
      if (LevelManager::Instance) LevelManager::Instance->CalculatePrize();
    }
  }
}
