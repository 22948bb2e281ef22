/*
 * Hides the ball until the tutorial has been shown, and otherwise lays it at one of three spots
 * with about equal chance.
 */
#include "scenery/BallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "state/GameInfoManager.h"

void BallController::Start() {
  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info || !info->isTutorialShowed) {
    gameObject->SetActive(false);
    return;
  }
  const float r = GetRandom().Value();
  // A draw of 0.5 fails the first test and passes the second, which gives MIDDLE_X.
  const float x = r <= 0.33f ? LEFT_X : r <= 0.66f ? MIDDLE_X : RIGHT_X;
  const engine::Vector3 at = transform->Position();
  if (auto* body = gameObject->GetComponent<engine::Rigidbody2D>()) {
    body->SetPosition({x, REST_Y});
  } else {
    transform->SetPosition({x, REST_Y, at.z});
  }
}
