/*
 * Waits for a moment in game time, then activates a random vehicle at spawnPosX and draws the
 * moment for the next one.
 */
#include "scenery/ForegroundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void ForegroundController::Start() {
  spawnTime = static_cast<float>(GetTime().time) + GetRandom().Range(FIRST_MIN_DELAY, FIRST_MAX_DELAY);
}

void ForegroundController::Update() {
  const float now = static_cast<float>(GetTime().time);
  if (now < spawnTime) return;
  // Set before the checks below, so an empty list or a null entry waits out a whole delay instead
  // of trying again every frame.
  spawnTime = now + GetRandom().Range(NEXT_MIN_DELAY, NEXT_MAX_DELAY);
  if (vehicles.empty()) return;
  engine::GameObject* vehicle =
      vehicles[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(vehicles.size())))];
  if (!vehicle) return;
  vehicle->SetActive(true);
  engine::Vector3 p = vehicle->transform->Position();
  p.x = spawnPosX;
  vehicle->transform->SetPosition(p);
}
