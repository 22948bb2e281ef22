// A process killed at any moment of a save never leaves a data directory where neither the save file nor
// its backup loads.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "SaveFixture.h"
#include "state/GameInfoDecoder.h"

namespace {

GameInfo Numbered(std::int32_t number) {
  GameInfo g = sample::LargeRecord();
  g.totalCoins = number;
  return g;
}

// Decodes the file; false when it is missing or damaged.
bool Readable(const std::filesystem::path& path) {
  try {
    return std::filesystem::exists(path) && GameInfoDecoder::Decode(ReadBytes(path)).has_value();
  } catch (const NrbfError&) {
    return false;
  }
}

}  // namespace

class KillTest : public SaveFixture {};

TEST_F(KillTest, AKilledSaveLeavesTheFileOrItsBackupLoadable) {
  System().SaveGame(Numbered(0));
  std::mt19937 random(20260101);
  int killedMidWrite = 0;
  for (int round = 1; round <= 300; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves until it is killed; never returns into the test.
      engine::Log quiet;
      SaveLoadSystem system(dir_.Path(), quiet);
      for (std::int32_t i = 1;; ++i) system.SaveGame(Numbered(round * 1'000'000 + i));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (std::filesystem::exists(System().TemporaryPath())) ++killedMidWrite;

    ASSERT_TRUE(Readable(System().SavePath()) || Readable(System().BackupPath())) << "round " << round;
    EXPECT_TRUE(Readable(System().SavePath()))
        << "round " << round;  // the rename never exposes a partial file
    const std::optional<GameInfo> loaded = System().LoadGame();
    ASSERT_TRUE(loaded) << "round " << round;
    EXPECT_EQ(Errors(), 0) << "round " << round;
    const std::int32_t number = loaded->totalCoins;
    EXPECT_TRUE(number == 0 || number / 1'000'000 <= round) << number;
    ClearLog();
  }
  EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a save";
}
