#pragma once
// Runs the game with the autoplay bot at the controls: puts a bot into each level scene as it loads,
// feeds the bot's fingers to the input between frames as a backend would, and stops when the level
// is over. It runs as fast as it can: under a full-screen advertisement the game stands still by
// itself, and a simulated network on the frame clock answers on the run's frames. Only a network on
// the wall clock makes it play at real-time pace while the bot waits for an answer.
//
//   AutoplayDriver driver(engine);              // a scene is loaded, the interface system added
//   const AutoplayResult result = driver.Run();
//   std::cout << result.ToJson() << "\n";

#include <chrono>
#include <string>

#include "autoplay/AutoplayResult.h"

namespace engine {
class Engine;
}

class AutoplayDriver {
 public:
  static constexpr float FRAME_TIME = 1.f / 60.f;
  // A run gives up after this much game time without an end of the level ...
  static constexpr double MAX_GAME_SECONDS = 3600.0;
  // ... after this much game time without reaching a level (a scene with nothing to play) ...
  static constexpr double MAX_SECONDS_TO_LEVEL = 60.0;
  // ... and after an advertisement has covered the screen this many seconds of frames.
  static constexpr double MAX_AD_SECONDS = 120.0;

  explicit AutoplayDriver(engine::Engine& engine);

  // One frame with the bot's fingers fed after it (or, under an ad on the wall clock, a short wait);
  // false once the run is over: the level ended, or the run gave up.
  bool Step();
  // Steps until the run is over or maxFrames frames have run (negative: no limit).
  AutoplayResult Run(long long maxFrames = -1);

  // The run so far: the bot's result with the frames and times.
  AutoplayResult Result() const;
  bool IsOver() const { return over_; }
  // A full-screen advertisement is on the screen of engine's platform.
  static bool AdCovers(const engine::Engine& engine);
  // Its advertising network counts the frames rather than the wall clock (or there is none): the
  // run never waits for it, the game standing still under its ads by itself.
  static bool FramesAnswerTheNetwork(const engine::Engine& engine);
  // Wall seconds spent waiting on the advertising network (under an ad, or at real-time pace for one).
  double WaitedSeconds() const { return waitedSeconds_; }
  // Why the run gave up; empty when it did not.
  const std::string& Problem() const { return problem_; }

 private:
  using Clock = std::chrono::steady_clock;

  // Gives a level scene that has no bot one.
  void AttachBot();
  void GiveUp(std::string problem);
  // Keeps the bot's result while its scene is still there.
  void Keep();

  engine::Engine& engine_;
  Clock::time_point startWall_;
  double startGame_ = 0.0;
  long long frames_ = 0;
  bool hadBot_ = false;
  bool over_ = false;
  long long adFrames_ = 0;  // frames an advertisement has covered the screen
  double adSeconds_ = 0.0;  // wall seconds of them, on a network on the wall clock
  double waitedSeconds_ = 0.0;
  std::string problem_;
  AutoplayResult kept_;
};
