// A save that fails at any step leaves the previous record loadable and the game running.

#include <gtest/gtest.h>

#include "FaultyFileSystem.h"
#include "SaveFixture.h"
#include "state/GameInfoEncoder.h"

namespace {

using Step = FaultyFileSystem::Step;

}  // namespace

class SaveFailureTest : public SaveFixture {};

TEST_F(SaveFailureTest, AFailedStepLeavesThePreviousFileWhole) {
  // The save file holds 2 and the backup 1 when the save of 3 starts.
  const struct {
    const char* name;
    Step step;
    int nth;
    const char* error;  // how the error line starts; empty when the save goes through
    std::int32_t saved;
    std::int32_t backup;
  } cases[] = {
      {"open", Step::OPEN, 1, "Error saving game info : cannot create gameinfo.vornakel.tmp: ", 2, 1},
      {"write", Step::WRITE, 1, "Error saving game info : cannot write gameinfo.vornakel.tmp: ", 2, 1},
      {"full disk", Step::FULL_DISK, 1,
       "Error saving game info : cannot write gameinfo.vornakel.tmp: No space", 2, 1},
      {"sync", Step::SYNC, 1, "Error saving game info : cannot sync gameinfo.vornakel.tmp: ", 2, 1},
      {"close", Step::CLOSE, 1, "Error saving game info : cannot close gameinfo.vornakel.tmp: ", 2, 1},
      // The first rename puts the backup in place, the second the new save.
      {"rename over the save", Step::RENAME, 2,
       "Error saving game info : cannot replace gameinfo.vornakel: ", 2, 2},
      {"sync of the directory", Step::SYNC_DIRECTORY, 1,
       "Error saving game info : cannot sync the data directory", 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) std::filesystem::remove(entry);
    System().SaveGame(WithCoins(1));
    System().SaveGame(WithCoins(2));
    ClearLog();

    FaultyFileSystem faulty;
    faulty.Fail(c.step, c.nth);
    System(faulty).SaveGame(WithCoins(3));
    if (*c.error != '\0') {
      EXPECT_EQ(Errors(), 1);
      EXPECT_TRUE(FirstError().starts_with(c.error)) << FirstError();
    } else {
      EXPECT_TRUE(capture_.lines.empty());
    }
    EXPECT_EQ(System().LoadGame(), WithCoins(c.saved));
    EXPECT_EQ(ReadBytes(System().BackupPath()), GameInfoEncoder::Encode(WithCoins(c.backup)));
    EXPECT_FALSE(std::filesystem::exists(System().TemporaryPath()));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "gameinfo.vornakel.bak.tmp"));
  }
}

TEST_F(SaveFailureTest, ASaveThatCannotKeepTheBackupStillSavesWithAWarning) {
  System().SaveGame(WithCoins(1));
  System().SaveGame(WithCoins(2));
  ClearLog();
  FaultyFileSystem faulty;
  faulty.Fail(Step::OPEN, 2);  // the new save opens, the backup's copy does not
  System(faulty).SaveGame(WithCoins(3));
  EXPECT_EQ(Errors(), 0);
  EXPECT_TRUE(Logged(engine::LogLevel::WARNING,
                     "Could not keep the previous save as gameinfo.vornakel.bak: cannot create "
                     "gameinfo.vornakel.bak.tmp: Permission denied"));
  EXPECT_EQ(System().LoadGame(), WithCoins(3));
  EXPECT_EQ(ReadBytes(System().BackupPath()), GameInfoEncoder::Encode(WithCoins(1)));
}

TEST_F(SaveFailureTest, AFullDiskNeverCostsARecord) {
  const struct {
    int firstFailingWrite;  // the save's own file is the first write, the backup's copy the second
    std::int32_t saved;
    std::int32_t backup;
    int errors;
    int warnings;
  } cases[] = {{1, 2, 1, 1, 0}, {2, 3, 1, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstFailingWrite);
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) std::filesystem::remove(entry);
    System().SaveGame(WithCoins(1));
    System().SaveGame(WithCoins(2));
    ClearLog();
    FaultyFileSystem full;
    full.Fail(Step::FULL_DISK, c.firstFailingWrite, true);
    System(full).SaveGame(WithCoins(3));
    EXPECT_EQ(Errors(), c.errors);
    EXPECT_EQ(Warnings(), c.warnings);
    EXPECT_EQ(System().LoadGame(), WithCoins(c.saved));
    EXPECT_EQ(ReadBytes(System().BackupPath()), GameInfoEncoder::Encode(WithCoins(c.backup)));
  }
}

TEST_F(SaveFailureTest, AnUnreadableFileIsAnErrorAndTheBackupLoads) {
  System().SaveGame(WithCoins(1));
  System().SaveGame(WithCoins(2));
  FaultyFileSystem faulty;
  faulty.Fail(Step::READ, 1);
  EXPECT_EQ(System(faulty).LoadGame(), WithCoins(1));
  EXPECT_TRUE(FirstError().starts_with("Error loading game info : cannot read gameinfo.vornakel: "))
      << FirstError();
  // Nothing was read, so nothing is set aside: the file may read at the next start.
  EXPECT_FALSE(std::filesystem::exists(System().DamagedPath()));
  EXPECT_EQ(System().LoadGame(), WithCoins(2));

  // Still unreadable when a save replaces it: the file itself is moved aside, the good backup stays.
  faulty.Fail(Step::READ, 1);
  System(faulty).SaveGame(WithCoins(3));
  EXPECT_EQ(ReadBytes(System().DamagedPath()), GameInfoEncoder::Encode(WithCoins(2)));
  EXPECT_EQ(ReadBytes(System().BackupPath()), GameInfoEncoder::Encode(WithCoins(1)));
  EXPECT_EQ(System().LoadGame(), WithCoins(3));
}
