#pragma once
// A companion of the level run that the level flow tells of its turns: the supply pig sets off
// between waves, the stickgirl cheers the win and is consoled by a revive. The level flow sits below
// their room: they register from their Awake, so the flow never includes them.

#include <array>
#include <cstddef>

#include "engine/core/SceneSlot.h"

class LevelCompanion {
 public:
  // One companion of each role per level; a later one of a role replaces the earlier.
  enum class Role { SUPPLIER, CHEERER };

  // A wave other than the last was defeated.
  virtual void OnNextWave() {}
  // The stickman came back to life.
  virtual void OnHeroRevived() {}
  // The last wave fell with the stickman alive: the win is shown.
  virtual void OnLevelCompleted() {}

  static void TellNextWave() { Tell(&LevelCompanion::OnNextWave); }
  static void TellHeroRevived() { Tell(&LevelCompanion::OnHeroRevived); }
  static void TellLevelCompleted() { Tell(&LevelCompanion::OnLevelCompleted); }

 protected:
  LevelCompanion() = default;
  LevelCompanion(const LevelCompanion&) = default;
  LevelCompanion& operator=(const LevelCompanion&) = default;
  ~LevelCompanion() = default;
  // From Awake: this companion plays role until owner's scene unloads.
  void JoinLevel(Role role, const engine::Component& owner) {
    companions_[static_cast<std::size_t>(role)].Fill(this, owner);
  }

 private:
  static void Tell(void (LevelCompanion::*turn)()) {
    for (const auto& slot : companions_) {
      if (LevelCompanion* companion = slot.Get()) (companion->*turn)();
    }
  }
  static inline std::array<engine::SceneSlot<LevelCompanion>, 2> companions_;
};
