/*
 * Copies the position of pos each frame; without one the rope stays put.
 */
#include "scenery/KiteRopeController.h"

#include "engine/core/Transform.h"

void KiteRopeController::Update() {
  if (pos) transform->SetPosition(pos->Position());
}
