/*
 * Ends the fountain when its spawn timer fires, detaching it first so that the scale of 1 is not
 * multiplied by the body's.
 */
#include "scenery/HeadBloodController.h"

#include "engine/core/GameObject.h"

void HeadBloodController::Deactive() {
  transform->SetParent(nullptr, true);
  transform->SetLocalScale(engine::Vector3::One());
  gameObject->SetActive(false);
}
