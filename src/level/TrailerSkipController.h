#pragma once
// Lets the player skip the first start's title card: any key, a click or a touch loads the first
// level at once, as the end of the card would.

#include "engine/core/Behaviour.h"

class TrailerSkipController final : public engine::Behaviour {
 public:
  void Update() override;
};
