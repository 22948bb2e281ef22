#pragma once
// What the stickman takes from the ground: each pick-up is taken when it first touches him,
// whichever of his colliders it meets, by the row of its tag in one table (what the war machine
// cannot take stays where it lies).

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class StickmanController;
class StickmanDamageBoost;
class StickmanDefenseBoost;
class StickmanSUVRide;
class StickmanVitals;
class StickmanWallet;
class StickmanWings;

// The parts a pick-up hands its gift to.
struct StickmanPickUpTakers {
  StickmanWallet& wallet;
  StickmanVitals& vitals;
  StickmanWings& wings;
  StickmanDefenseBoost& defenseBoost;
  StickmanDamageBoost& damageBoost;
  StickmanSUVRide& suvRide;
};

class StickmanPickUps {
 public:
  StickmanPickUps(StickmanController& controller, StickmanPickUpTakers takers)
      : controller_(controller), takers_(takers) {}

  // From Awake: room for a crowd of zombies and drops, so play adds none.
  void Reserve() { touching_.reserve(TOUCHING_CAPACITY); }
  void OnTriggerEnter(engine::Collider2D* other);
  void OnTriggerExit(engine::Collider2D* other);

 private:
  using Taker = void (StickmanPickUps::*)(engine::Collider2D* pickUp, engine::Vector3 position);
  struct Row {
    const char* tag;
    bool takenByMachine;  // the war machine takes it too
    Taker take;
  };
  static const Row ROWS[];  // one per tag, in StickmanPickUps.cpp

  void TakeCoin(engine::Collider2D* pickUp, engine::Vector3 position);
  void TakePotOfGold(engine::Collider2D* pickUp, engine::Vector3 position);
  void TakeBrain(engine::Collider2D* pickUp, engine::Vector3 position);
  void TakeWings(engine::Collider2D* pickUp, engine::Vector3 position);
  void TakeMedKit(engine::Collider2D* pickUp, engine::Vector3 position);
  void TakeAntidote(engine::Collider2D* pickUp, engine::Vector3 position);
  void TakeStimPack(engine::Collider2D* pickUp, engine::Vector3 position);
  void TakeSUV(engine::Collider2D* pickUp, engine::Vector3 position);

  void CollectCoin(engine::GameObject* coinObject, bool isPotOfGold);
  // A supply item taken: it goes away with the pick-up sound.
  static void PutAway(engine::Collider2D* pickUp);
  // Counts the stickman's colliders a trigger overlaps; true when this is its first.
  bool BeginsTouching(const engine::Collider2D* other);

  StickmanController& controller_;
  StickmanPickUpTakers takers_;
  // Colliders touching the stickman's body or trigger, with how many of the two they touch.
  static constexpr std::size_t TOUCHING_CAPACITY = 128;
  std::vector<std::pair<const engine::Collider2D*, int>> touching_;
};
