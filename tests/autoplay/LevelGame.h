#pragma once
// The game as `--headless --autoplay --scene N` runs it: a level loaded and the autoplay bot at the
// controls.

#include "HeadlessGame.h"
#include "autoplay/AutoplayDriver.h"

class LevelGame {
 public:
  LevelGame(const std::filesystem::path& dataDir, unsigned seed, int level)
      : game_(dataDir, seed, level + 1), driver_(game_.Engine()) {}

  AutoplayDriver& Driver() { return driver_; }
  engine::Engine& Engine() { return game_.Engine(); }

 private:
  HeadlessGame game_;
  AutoplayDriver driver_;
};
