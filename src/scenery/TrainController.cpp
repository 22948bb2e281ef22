/*
 * Steps right by speed times the frame's time, then deactivates its object in the frame its x
 * reaches posX.
 */
#include "scenery/TrainController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void TrainController::Update() {
  transform->Translate({speed * GetTime().deltaTime, 0.f, 0.f});
  if (transform->Position().x >= posX) gameObject->SetActive(false);
}
