#pragma once
// One file through everything the game does with a save: the reader, the load with a good backup beside it
// (repair included), the JSON dump and the check, a save of what was loaded and a second load of that save.
// The corpus test and the fuzzer run the same steps.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "state/GameInfo.h"

class LoadPathExercise {
 public:
  // dir: an empty directory the exercise may fill and empty again.
  explicit LoadPathExercise(std::filesystem::path dir);

  // Empty when every step held; else the first thing that went wrong.
  std::string Run(std::span<const std::uint8_t> file);

 private:
  std::filesystem::path dir_;
  engine::Log quiet_;
  GameInfo backup_;
  std::vector<std::uint8_t> backupBytes_;
};
