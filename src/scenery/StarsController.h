#pragma once
// The stars of the win panel: shows as many as the run earned through its animator.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Animator;
}

class StarsController final : public engine::Behaviour, public engine::SceneInstance<StarsController> {
 public:
  static constexpr const char* TOTAL_STARS = "totalStars";  // the animator's integer

  engine::Animator* animator = nullptr;  // runtime: the one on its object

  void Awake() override { RegisterInstance(this); }
  void Start() override;
  // Called by the level results once their delay is over.
  void ShowStars(int totalStars);
};
