#pragma once
// The ground shadow of a thrown object: keeps under it along the ground until it expires.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"

namespace engine {
class GameObject;
}

class ShadowFollowController final : public engine::Behaviour, public IPooledObject {
 public:
  float aliveDuration = 1.f;
  engine::GameObject* objectToFollow = nullptr;  // runtime; set by the shadow spawn

  void OnObjectSpawn() override { Invoke(&ShadowFollowController::Deactivate, aliveDuration, "Deactivate"); }
  // Takes the followed object's x, keeping its own height; without one it goes away at once.
  void Update() override;
  void SetObjectToFollow(engine::GameObject* target) { objectToFollow = target; }
  void OnFollowObject(engine::GameObject* followed) override { SetObjectToFollow(followed); }
  void Deactivate();
};
