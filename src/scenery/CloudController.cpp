/*
 * Moves left each frame until x has fallen below limitPosX, then jumps to resetPosX in place of
 * that frame's step.
 */
#include "scenery/CloudController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CloudController::Update() {
  engine::Vector3 p = transform->Position();
  if (p.x >= limitPosX) {
    p.x -= speed * GetTime().deltaTime;
  } else {
    p.x = resetPosX;
  }
  transform->SetPosition(p);
}
