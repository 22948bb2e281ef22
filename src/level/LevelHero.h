#pragma once
// The one a level is fought for, as the level flow sees him: whether he is down, his health, and
// what the flow does to him (revive him, stop him, keep his copy of the coin total in step). The
// level flow sits below the player's room: the stickman implements this and registers from his
// Awake, so the flow never includes him.

#include "engine/core/SceneSlot.h"

class LevelHero {
 public:
  // The hero of the scene being played, or nullptr.
  static LevelHero* Active() { return active_.Get(); }

  virtual bool GetDead() const = 0;
  virtual float GetHealth() const = 0;
  virtual float GetStartHealth() const = 0;
  virtual void Revive() = 0;
  virtual void StopMoving() = 0;
  // The record's coin total changed outside his pick-ups (the level paid coins).
  virtual void SetTotalCoins(int coins) = 0;

 protected:
  LevelHero() = default;
  LevelHero(const LevelHero&) = default;
  LevelHero& operator=(const LevelHero&) = default;
  ~LevelHero() = default;
  // From Awake: this is the hero until owner's scene unloads.
  void RegisterHero(const engine::Component& owner) { active_.Fill(this, owner); }

 private:
  static inline engine::SceneSlot<LevelHero> active_;
};
