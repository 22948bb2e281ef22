// What a hostile user or a killed save leaves in the data directory: FIFOs, links, stale temporary files,
// a directory that cannot be made. None of them hangs the game, redirects a save or loses the record.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "SaveFixture.h"
#include "state/GameInfoEncoder.h"
#include "state/SaveInspector.h"

namespace {

using engine::LogLevel;

// ASSERT_EQ returns from this helper only, so the calling test goes on after a failed mkfifo. The
// path must be free, since mkfifo refuses an existing name; a test that has saved already removes
// the save file first.
void MakeFifo(const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

}  // namespace

class SaveFileSafetyTest : public SaveFixture {};

// Opening a FIFO for reading normally waits until some process opens it for writing. Nobody does
// here, so a loader that opened the path plainly would hang the run instead of failing an
// expectation. Two saves come first because the backup exists only from the second on: the save
// then holds 2 and the backup 1, which tells the fallback apart from the lost save.
TEST_F(SaveFileSafetyTest, AFifoInPlaceOfTheSaveIsRefusedAtOnceAndTheBackupLoads) {
  System().SaveGame(WithCoins(1));
  System().SaveGame(WithCoins(2));
  std::filesystem::remove(System().SavePath());
  MakeFifo(System().SavePath());
  EXPECT_EQ(System().LoadGame(), WithCoins(1));
  EXPECT_EQ(FirstError(), "Error loading game info : cannot read gameinfo.vornakel: not a regular file");

  // The inspector goes through the same refusal, again without waiting: exit code 1 and the reason
  // on the error stream.
  std::ostringstream out, err;
  EXPECT_EQ(SaveInspector::Check(System().SavePath(), out, err), 1);
  EXPECT_NE(err.str().find("not a regular file"), std::string::npos) << err.str();

  // The next save takes the FIFO's place.
  System().SaveGame(WithCoins(3));
  EXPECT_EQ(System().LoadGame(), WithCoins(3));
}

// The writing side has the same trap: a plain open for writing waits for a reader. The save has to
// clear the name before it creates its own file there, and leaves nothing at that name afterwards.
TEST_F(SaveFileSafetyTest, AFifoInPlaceOfTheTemporaryFileDoesNotHangTheSave) {
  MakeFifo(System().TemporaryPath());
  System().SaveGame(WithCoins(5));
  EXPECT_EQ(Errors(), 0) << FirstError();
  EXPECT_EQ(System().LoadGame(), WithCoins(5));
  EXPECT_FALSE(std::filesystem::exists(System().TemporaryPath()));
}

// An open that followed the link would truncate the victim and write the record into it.
TEST_F(SaveFileSafetyTest, ALinkAtTheTemporaryFileNeverRedirectsTheSave) {
  const std::filesystem::path victim = dir_ / "victim";
  const std::vector<std::uint8_t> precious = {'k', 'e', 'e', 'p'};
  WriteBytes(victim, precious);
  std::filesystem::create_symlink(victim, System().TemporaryPath());
  System().SaveGame(WithCoins(7));
  EXPECT_EQ(ReadBytes(victim), precious);
  EXPECT_EQ(System().LoadGame(), WithCoins(7));
  // A rename moves a link itself, not its target, so a reused link would end up as the save file.
  // Loading through it would still give 7, which is why the link is checked separately.
  EXPECT_FALSE(std::filesystem::is_symlink(System().SavePath()));
}

TEST_F(SaveFileSafetyTest, StaleTemporaryFilesOfAKilledSaveGoAtTheNextSave) {
  // This is the first save in the directory, so there is neither a backup nor a damaged file to
  // write. Their temporary files must go all the same, not only the one this save uses itself.
  const std::filesystem::path stale[] = {System().TemporaryPath(), System().BackupPath().string() + ".tmp",
                                         System().DamagedPath().string() + ".tmp"};
  for (const std::filesystem::path& path : stale) WriteBytes(path, std::vector<std::uint8_t>{1, 2, 3});
  System().SaveGame(WithCoins(1));
  for (const std::filesystem::path& path : stale) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(SaveFileSafetyTest, ADataDirectoryThatCannotBeMadeReportsItsRealError) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  const std::filesystem::path locked = dir_ / "locked";
  std::filesystem::create_directory(locked);
  // Without the write permission nothing can be created inside, while the directory can still be
  // listed and entered. Root is not held by these bits, hence the skip above.
  std::filesystem::permissions(locked,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  SaveLoadSystem saves(locked / "StickSiege", log_);
  saves.SaveGame(WithCoins(1));
  // Write permission comes back before the fixture's cleanup, which needs it to delete anything
  // inside.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_NE(FirstError().find("cannot create the data directory"), std::string::npos) << FirstError();
  EXPECT_NE(FirstError().find("Permission denied"), std::string::npos) << FirstError();
}

// A path below a plain file fails with a different system error than a locked directory, so the
// two tests together show that the reported reason follows the actual failure.
TEST_F(SaveFileSafetyTest, AFileInPlaceOfTheDataDirectoryReportsItsRealError) {
  const std::filesystem::path file = dir_ / "plain";
  WriteBytes(file, std::vector<std::uint8_t>{1});
  SaveLoadSystem saves(file / "StickSiege", log_);
  saves.SaveGame(WithCoins(1));
  EXPECT_NE(FirstError().find("cannot create the data directory"), std::string::npos) << FirstError();
  EXPECT_NE(FirstError().find("Not a directory"), std::string::npos) << FirstError();
}

TEST_F(SaveFileSafetyTest, TheDataDirectoryIsMadeByTheFirstSave) {
  // Neither level exists yet, so the save has to create the parent as well as the directory
  // itself.
  SaveLoadSystem saves(dir_ / "a" / "b", log_);
  saves.SaveGame(WithCoins(4));
  EXPECT_EQ(saves.LoadGame(), WithCoins(4));
}
