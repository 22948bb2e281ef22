#pragma once
// The supply egg on the pig's back. A shot breaks it (the shot spawns the shell halves and hides
// it); the egg then releases one random supply item.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "tables/Tags.h"

class EggController final : public engine::Behaviour, public engine::SceneInstance<EggController> {
 public:
  static constexpr const char* TAG = Tags::EGG;

  void Awake() override { RegisterInstance(this); }

  // Spawns one supply item, each of the five with probability 0.2, at the egg; called once by the
  // shot that breaks the egg.
  void SpawnSupplyItem();
  // The item of a draw r in [0, 1].
  static std::string_view SupplyItemOf(float r);
};
