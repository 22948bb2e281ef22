#pragma once
// Runs the frame loop without a window: a fixed 1/60 s frame, as fast as the machine allows.

#include <functional>

namespace engine {

class Engine;

class HeadlessRunner {
 public:
  static constexpr float FRAME_TIME = 1.f / 60.f;

  explicit HeadlessRunner(Engine& engine) : engine_(engine) {}

  // Runs frames until `frames` have run, the game asks to quit or stop() says so (checked after
  // every frame); returns the number of frames run.
  long long Run(long long frames, const std::function<bool()>& stop = {});

 private:
  Engine& engine_;
};

}  // namespace engine
