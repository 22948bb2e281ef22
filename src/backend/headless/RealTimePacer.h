#pragma once
// Holds a headless run to the wall clock: at the end of each frame it waits until as much real time
// has passed as the frames played, so a sound device hears the game at its real pace.

#include <chrono>

#include "engine/core/Engine.h"

namespace engine {

class RealTimePacer final : public FrameSystem {
 public:
  explicit RealTimePacer(double frameSeconds) : frameSeconds_(frameSeconds) {}
  void OnFrameEnd(Engine& engine) override;

 private:
  using Clock = std::chrono::steady_clock;
  double frameSeconds_;
  long long frames_ = 0;
  Clock::time_point start_{};
};

}  // namespace engine
