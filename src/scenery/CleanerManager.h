#pragma once
// An invisible trigger zone at the level's edges that retires stray bullets and grenades.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class CleanerManager final : public engine::Behaviour {
 public:
  std::vector<std::string> objectsToClean{"Bullet", "Grenade"};  // tags put away on entering

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
