#pragma once
// The coin the miner's machine throws out: it flies from the spout, lands, and waits for the home pig.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "tables/Tags.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

class MachineCoinController final : public engine::Behaviour,
                                    public engine::SceneInstance<MachineCoinController> {
 public:
  static constexpr const char* TAG = Tags::MACHINE_COIN;
  static constexpr engine::Vector2 THROW_IMPULSE{1.8f, 4.f};

  engine::Transform* spawnPos = nullptr;  // where the machine throws it from
  engine::GameObject* gold = nullptr;     // the coin's picture
  engine::GameObject* shadow = nullptr;
  engine::Rigidbody2D* rigidBody = nullptr;

  void Awake() override { RegisterInstance(this); }
  void Start() override;
  // On the ground the shadow shows and the pig sets out to fetch it.
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void Spawn();
  // The pig has picked it up.
  void Deactivate();
};
