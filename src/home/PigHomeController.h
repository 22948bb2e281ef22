#pragma once
// The home pig: when the miner's coin lands it runs left to fetch it, carries it back to its place,
// shows "+5" there and sets the miner to work again. Nothing is added to the record.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class PigHomeController final : public engine::Behaviour, public engine::SceneInstance<PigHomeController> {
 public:
  static constexpr const char* IS_RUNNING = "isRunning";
  static constexpr const char* GOLD_TEXT_TAG = "TextGoldCoin";
  static constexpr const char* GOLD_TEXT = "+5";
  static constexpr float HOME_POS_X = -0.9f;

  engine::Transform* worldCanvas = nullptr;  // parent of the "+5"
  engine::GameObject* gold = nullptr;        // the coin shown on its back
  float speed = 2.f;

  engine::Animator* animator = nullptr;
  bool isRunning = false;
  float startScaleX = 1.f;
  bool isGoldPicked = false;
  float desPosX = HOME_POS_X;

  void Awake() override { RegisterInstance(this); }
  void Start() override;
  void Update() override;
  // The pick-up trigger meets the coin on the ground.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // The miner's coin has landed.
  void StartCollecting();
};
