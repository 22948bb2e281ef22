/*
 * Flips an enemy by the sign of its horizontal scale and reads the animator to tell when a strike
 * is over. Both functions are stateless: the caller passes in the unflipped widths it recorded at
 * its start. The body is turned before the canvas, because the canvas takes its sign from the
 * body's new scale.
 */
#include "enemies/EnemyMotion.h"

#include "engine/anim/Animator.h"

void EnemyMotion::FaceTowards(engine::Transform& self, const engine::Transform* target, float localScaleX,
                              engine::Transform* canvas, float canvasLocalScaleX) {
  if (target) {
    const float x = self.Position().x;
    const float targetX = target->Position().x;
    engine::Vector3 scale = self.LocalScale();
    // The scale is written only when the sign has to change. At exactly equal x both tests can run
    // in turn and the second wins, so with a positive localScaleX the body ends up facing right.
    if (x >= targetX && scale.x >= 0.f) {
      scale.x = -localScaleX;
      self.SetLocalScale(scale);
    }
    if (x <= targetX && scale.x <= 0.f) {
      scale.x = localScaleX;
      self.SetLocalScale(scale);
    }
  }
  if (canvas) {
    // Most frames it already faces the right way: setting it again would only mark its subtree moved.
    engine::Vector3 canvasScale = canvas->LocalScale();
    const float x = self.LocalScale().x >= 0.f ? canvasLocalScaleX : -canvasLocalScaleX;
    if (canvasScale.x != x) {
      canvasScale.x = x;
      canvas->SetLocalScale(canvasScale);
    }
  }
}

bool EnemyMotion::AttackEnded(const engine::Animator& animator) {
  return animator.GetCurrentStateName() == "Attack" && animator.GetCurrentStateNormalizedTime() > 1.f &&
         !animator.IsInTransition();
}
