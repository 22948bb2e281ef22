/*
 * Runs one crossing at a time: StartDelivering flips the direction and places the pig at an edge,
 * and Update moves it until it reaches the far limit.
 */
#include "collectables/PigController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void PigController::Start() {
  isDelivering = false;
  // The first run goes the opposite way to this draw, because StartDelivering flips it.
  direction = GetRandom().Value() <= 0.5f ? -1 : 1;
}

void PigController::StartDelivering() {
  if (isDelivering) return;
  isDelivering = true;
  if (egg) egg->SetActive(true);
  const int previous = direction;
  direction = -previous;
  engine::Vector3 position = transform->Position();
  engine::Vector3 scale = transform->LocalScale();
  // After a run to the right, the next starts at 13.2 and heads left.
  if (previous > 0) {
    position.x = START_POS_X;
    scale.x = SCALE_X;
  } else {
    position.x = -START_POS_X;
    scale.x = -SCALE_X;
  }
  transform->SetPosition(position);
  transform->SetLocalScale(scale);
}

void PigController::Update() {
  if (!isDelivering) return;
  const float x = transform->Position().x;
  // Only the side ahead is tested, as the start at 13.2 already meets the default limit behind.
  if ((direction < 0 && x <= -limitPosX) || (direction > 0 && x >= limitPosX)) isDelivering = false;
  // The last step is still taken on the frame the run ends.
  transform->Translate({static_cast<float>(direction) * speed * GetTime().deltaTime, 0.f, 0.f});
}
