/*
 * Alternates between rest and running. A timer calls StartMoving, which picks the far side, turns
 * her and sets isRunning; Update then steps her along until she reaches desPosX, where it stops
 * the animation and sets the next timer.
 */
#include "scenery/StickgirlHomeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void StickgirlHomeController::Start() {
  animator = gameObject->GetComponent<engine::Animator>();
  isRunning = false;
  desPosX = -END_X;
  startScaleX = transform->LocalScale().x;
  Invoke(&StickgirlHomeController::StartMoving, GetRandom().Range(5.f, 10.f), "StartMoving");
}

void StickgirlHomeController::StartMoving() {
  // From x = 3 the goal is -13.4; from x = -13.4, or from 0, it is 13.4.
  desPosX = transform->Position().x > 0.f ? -END_X : END_X;
  const engine::Vector3 scale = transform->LocalScale();
  // The sign is applied to the scale kept from the start, not the current one, so repeated turns
  // do not add up.
  transform->SetLocalScale({desPosX > 0.f ? startScaleX : -startScaleX, scale.y, scale.z});
  isRunning = true;
  if (animator) animator->SetBool(IS_RUNNING, true);
}

void StickgirlHomeController::Update() {
  if (!isRunning) return;
  const engine::Vector3 at = transform->Position();
  // Compared by direction because a step rarely lands on the goal exactly: going left, -13.41
  // counts as having reached -13.4.
  if ((desPosX <= 0.f && at.x <= desPosX) || (desPosX >= 0.f && at.x >= desPosX)) {
    isRunning = false;
    if (animator) animator->SetBool(IS_RUNNING, false);
    Invoke(&StickgirlHomeController::StartMoving, GetRandom().Range(10.f, 15.f), "StartMoving");
  }
  const float step = speed * GetTime().deltaTime * (desPosX <= 0.f ? -1.f : 1.f);
  transform->SetPosition({at.x + step, at.y, at.z});
}
