#pragma once
// The clocks of the game: scaled game time, the frame's step, the fixed physics step and real time.

namespace engine {

struct Time {
  static constexpr float FIXED_DELTA_TIME = 0.02f;
  // Longest frame simulated; a longer stall is played as this much time.
  static constexpr float MAXIMUM_DELTA_TIME = 1.f / 3.f;

  double time = 0.0;              // scaled game time since start-up, at the start of this frame
  float deltaTime = 0.f;          // scaled time of this frame (the fixed step inside fixed updates)
  float unscaledDeltaTime = 0.f;  // real time of this frame, after the clamp
  float fixedDeltaTime = FIXED_DELTA_TIME;
  double fixedTime = 0.0;  // game time of the fixed steps done so far
  double realtimeSinceStartup = 0.0;
  float timeScale = 1.f;  // global; survives scene loads; 0 stops game time
  long long frameCount = 0;
  bool inFixedStep = false;

  float DeltaTime() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

}  // namespace engine
