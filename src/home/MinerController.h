#pragma once
// The miner at work in the home scene: his animation runs up to the end of "UpperPipe", then the
// machine throws out a coin and he rests until the home pig has brought it back. Decoration only.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class MinerController final : public engine::Behaviour, public engine::SceneInstance<MinerController> {
 public:
  static constexpr const char* IS_WORKING = "isWorking";
  static constexpr const char* UPPER_PIPE = "UpperPipe";

  engine::GameObject* telescope = nullptr;  // a prop with an animator of its own
  engine::Animator* animator = nullptr;

  void Awake() override { RegisterInstance(this); }
  // In the evening he never starts (and the telescope stands still).
  void Start() override;
  void Update() override;
  // Starts a work cycle.
  void Produce();
};
