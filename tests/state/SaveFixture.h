#pragma once
// A temporary data directory with a log whose lines the test reads; removed afterwards.

#include <gtest/gtest.h>

#include "SampleRecords.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "engine/core/Log.h"
#include "state/SaveLoadSystem.h"

// The default record with another coin count, so a test tells which save landed.
inline GameInfo WithCoins(std::int32_t coins) {
  GameInfo g = sample::DefaultRecord();
  g.totalCoins = coins;
  return g;
}

class SaveFixture : public ::testing::Test {
 protected:
  SaveLoadSystem System(SaveFileSystem& files = SaveFileSystem::Native()) {
    return SaveLoadSystem(dir_.Path(), log_, files);
  }
  int Errors() const { return capture_.Count(engine::LogLevel::ERROR); }
  int Warnings() const { return capture_.Count(engine::LogLevel::WARNING); }
  bool Logged(engine::LogLevel level, std::string_view text) const { return capture_.Contains(level, text); }
  // The first error line, or an empty text.
  std::string FirstError() const {
    for (const engine::LogLine& line : capture_.lines) {
      if (line.level == engine::LogLevel::ERROR) return line.text;
    }
    return {};
  }
  void ClearLog() { capture_.lines.clear(); }

  TempDir dir_;
  engine::Log log_;
  engine::LogCapture capture_{log_};
};
