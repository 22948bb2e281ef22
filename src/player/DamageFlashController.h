#pragma once
// A red flash at the edges of the screen when the stickman loses health: the edges' group shows at
// once and fades out. It watches his health from frame to frame, so every kind of hit shows.

#include "engine/core/Behaviour.h"

namespace engine {
class CanvasGroup;
}

class DamageFlashController final : public engine::Behaviour {
 public:
  static constexpr float PEAK_ALPHA = 0.75f;
  static constexpr float FADE_SECONDS = 0.45f;

  // Scene data: the group over the four red edges.
  engine::CanvasGroup* edges = nullptr;

  float Alpha() const;
  void Start() override;
  void Update() override;

 private:
  float lastHealth_ = -1.f;
  float flash_ = 0.f;  // 1 at a hit, down to 0
};
