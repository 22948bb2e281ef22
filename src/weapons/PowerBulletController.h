#pragma once
// A power bullet (power shots and the power arms): flies and hits as a bullet does, with a share of
// the player's damage on top.

#include "weapons/BulletController.h"

class PowerBulletController final : public BulletController {
 public:
  // ceil(bullet's damage + player's damage × power share); a machine bullet's as an ordinary one.
  float GetDamage() const override;
};
