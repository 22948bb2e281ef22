// Saving and loading the record through the save file, its backup and the damaged file set aside.

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "nrbf/NrbfWriter.h"
#include "state/GameInfoEncoder.h"

namespace {

using engine::LogLevel;

}  // namespace

// System() builds a new SaveLoadSystem on each call, so the calls within a test share the
// directory and the log but no members of that object.
class SaveLoadSystemTest : public SaveFixture {};

TEST_F(SaveLoadSystemTest, FreshInstallFindsNoFile) {
  EXPECT_EQ(System().LoadGame(), std::nullopt);
  // The count is asserted, not just expected, because lines[1] is read below and would be out of
  // range with fewer lines.
  ASSERT_EQ(capture_.lines.size(), 2u);
  EXPECT_TRUE(Logged(LogLevel::INFO, "File not found."));
  // The next line says what it means for the player.
  EXPECT_NE(capture_.lines[1].text.find("No saved game yet"), std::string::npos);
  EXPECT_NE(capture_.lines[1].text.find("starting a new one"), std::string::npos);
}

// The records are saved over one another in the same directory, so from the second round on a load
// also shows that the new save replaced the old one. The log must stay empty throughout: a save
// and load without trouble say nothing.
TEST_F(SaveLoadSystemTest, SavedRecordLoadsBackEqual) {
  GameInfo withDate = sample::DefaultRecord();
  withDate.lastReceivedDailyRewardDate = DateTime::Local({2026, 2, 3});
  for (const GameInfo& record : {sample::DefaultRecord(), sample::LargeRecord(), withDate}) {
    System().SaveGame(record);
    EXPECT_EQ(System().LoadGame(), record);
  }
  EXPECT_TRUE(capture_.lines.empty());
  // withDate comes last in the list, so its bytes are the ones left in the file.
  EXPECT_EQ(ReadBytes(System().SavePath()), GameInfoEncoder::Encode(withDate));
  EXPECT_FALSE(std::filesystem::exists(System().TemporaryPath()));
}

TEST_F(SaveLoadSystemTest, AbsentOptionalDatesStayAbsent) {
  System().SaveGame(sample::DefaultRecord());
  const std::optional<GameInfo> loaded = System().LoadGame();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->lastReceivedMinerCoinsDate, std::nullopt);
  EXPECT_EQ(loaded->lastReceivedDailyRewardDate, std::nullopt);
}

// The two records differ widely in size, so remains of the large one behind the small one would
// show up in the byte comparison.
TEST_F(SaveLoadSystemTest, TwoSavesLeaveOnlyTheSecondRecordWithTheFirstAsBackup) {
  System().SaveGame(sample::LargeRecord());
  System().SaveGame(WithCoins(2));
  EXPECT_EQ(ReadBytes(System().SavePath()), GameInfoEncoder::Encode(WithCoins(2)));
  EXPECT_EQ(ReadBytes(System().BackupPath()), GameInfoEncoder::Encode(sample::LargeRecord()));
  EXPECT_EQ(System().LoadGame(), WithCoins(2));
  // The two entries are the save and its backup.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 2);  // no temporary left
}

// A well-formed file with a foreign class is not damage. The load yields no record, but it logs
// nothing and sets nothing aside, unlike the broken files in the tests below.
TEST_F(SaveLoadSystemTest, ARecordOfAnotherClassGivesNoneWithoutAnErrorLine) {
  NrbfWriter writer;
  // The stream is built by hand: the header names object 1 as the root, the class takes that id
  // and refers to library 2 declared before it, and its single member's value follows the class
  // record.
  writer.Header(1);
  writer.Library(2, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  const NrbfWriter::Member members[] = {{"quality", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32}};
  writer.ClassWithMembersAndTypes(1, "Settings", members, 2);
  writer.Int32(3);
  writer.MessageEnd();
  WriteBytes(System().SavePath(), writer.Bytes());
  EXPECT_EQ(System().LoadGame(), std::nullopt);
  EXPECT_TRUE(capture_.lines.empty());
  EXPECT_FALSE(std::filesystem::exists(System().DamagedPath()));
}

// No backup exists here, so the one error line belongs to the save file alone; a backup that is
// not there adds no second error.
TEST_F(SaveLoadSystemTest, AZeroLengthFileGivesNoneWithTheErrorLine) {
  WriteBytes(System().SavePath(), {});
  EXPECT_EQ(System().LoadGame(), std::nullopt);
  EXPECT_EQ(FirstError(), "Error loading game info : the file is empty");
  EXPECT_EQ(Errors(), 1);
}

// Follows one directory through three stages: the first damage is set aside, a later one is not,
// and a new save then leaves the backup as it was. Each stage starts from the files of the one
// before, so their order matters.
TEST_F(SaveLoadSystemTest, ADamagedFileIsSetAsideOnceAndTheBackupLoads) {
  System().SaveGame(WithCoins(1));
  System().SaveGame(WithCoins(2));
  std::vector<std::uint8_t> damaged = ReadBytes(System().SavePath());
  // Half the bytes keep a valid beginning, so reading starts normally and fails only when the data
  // runs out.
  damaged.resize(damaged.size() / 2);
  WriteBytes(System().SavePath(), damaged);

  EXPECT_EQ(System().LoadGame(), WithCoins(1));
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(FirstError().starts_with("Error loading game info : the stream ends early")) << FirstError();
  EXPECT_TRUE(
      Logged(LogLevel::WARNING, "Loaded the backup gameinfo.vornakel.bak in place of the damaged save file"));
  EXPECT_EQ(ReadBytes(System().DamagedPath()), damaged);

  // A second damaged file does not replace the first one set aside.
  WriteBytes(System().SavePath(), std::vector<std::uint8_t>{0, 1, 2});
  EXPECT_EQ(System().LoadGame(), WithCoins(1));
  EXPECT_EQ(ReadBytes(System().DamagedPath()), damaged);

  // Saving over a damaged file keeps the good backup.
  System().SaveGame(WithCoins(3));
  // A normal save turns the previous file into the backup. Here that would put the bytes 0, 1, 2
  // over the only good copy, so the record with 1 coin has to stay.
  EXPECT_EQ(ReadBytes(System().BackupPath()), GameInfoEncoder::Encode(WithCoins(1)));
  EXPECT_EQ(System().LoadGame(), WithCoins(3));
}

TEST_F(SaveLoadSystemTest, WhenNeitherFileReadsTheDefaultsAreTheCallersToTake) {
  WriteBytes(System().SavePath(), std::vector<std::uint8_t>{0x00, 0x01});
  WriteBytes(System().BackupPath(), std::vector<std::uint8_t>{0xff});
  EXPECT_EQ(System().LoadGame(), std::nullopt);
  // One error for each file. The first comes from the save, which is tried before the backup.
  EXPECT_EQ(Errors(), 2);
  EXPECT_TRUE(FirstError().starts_with("Error loading game info : the stream ends early")) << FirstError();
}

// Only a save that exists but cannot be read falls back to the backup. If a missing one did too,
// deleting the save would bring the old progress back instead of starting a new game. Coming
// without a warning or an error, this is an ordinary start.
TEST_F(SaveLoadSystemTest, AMissingFileIsANewGameEvenWithABackupBesideIt) {
  System().SaveGame(WithCoins(1));
  System().SaveGame(WithCoins(2));
  ASSERT_TRUE(std::filesystem::exists(System().BackupPath()));
  std::filesystem::remove(System().SavePath());  // how a player starts over
  EXPECT_EQ(System().LoadGame(), std::nullopt);
  EXPECT_TRUE(Logged(LogLevel::INFO, "File not found."));
  EXPECT_EQ(Warnings(), 0);
  EXPECT_EQ(Errors(), 0);
}

// The repair belongs to loading: the save writes the 24 stars as they are, and the load brings the
// list to 200. The warning count covers both calls, so saving the short list adds no warning of
// its own.
TEST_F(SaveLoadSystemTest, ALoadedRecordIsRepairedWithAWarning) {
  GameInfo record = sample::LargeRecord();
  record.levelStars.resize(24);
  System().SaveGame(record);
  const std::optional<GameInfo> loaded = System().LoadGame();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->levelStars.size(), 200u);
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(SaveLoadSystemTest, AFileTooLargeForASaveIsNotRead) {
  WriteBytes(System().SavePath(), {});
  // Growing the file by resize gives it a size one byte over the limit without writing that much
  // data. The content is all zeros, so an error about the size rather than the format shows that
  // the size is checked first.
  std::filesystem::resize_file(System().SavePath(), SaveLoadSystem::MAX_FILE_BYTES + 1);
  EXPECT_EQ(System().LoadGame(), std::nullopt);
  EXPECT_TRUE(FirstError().starts_with("Error loading game info : the file is larger than any save"))
      << FirstError();
}

// The file holds three items, the default one and two with names the game does not know, one of
// them equipped in the second slot. A load hides both and empties that slot, yet the next save has
// to write them back.
TEST_F(SaveLoadSystemTest, ItemsOfAnotherProgramAreNeverUsedAndAreWrittenBackAsTheyWere) {
  GameInfo other = sample::DefaultRecord();
  other.inventoryItems.emplace_back("Item9", ITEM_TYPE::RING, "ring9", 4, 1, true);
  other.inventoryItems.emplace_back("Item10", ITEM_TYPE::GUN, "gun9", 2, 2, true);
  other.equippedGuns[1] = "Item10";
  WriteBytes(System().SavePath(), GameInfoEncoder::Encode(other));

  std::optional<GameInfo> loaded = System().LoadGame();
  ASSERT_TRUE(loaded);
  // The game sees only what it knows.
  EXPECT_EQ(loaded->inventoryItems, sample::DefaultRecord().inventoryItems);
  EXPECT_EQ(loaded->equippedGuns, sample::DefaultRecord().equippedGuns);

  loaded->totalCoins = 55;
  // The record goes to a new SaveLoadSystem, so the hidden items cannot be carried by the members
  // of the object that loaded them.
  System().SaveGame(*loaded);
  // Only the coins may differ from the original file. Comparing bytes also proves that the items
  // return to their old places and that Item10 is back in its slot.
  GameInfo expected = other;
  expected.totalCoins = 55;
  EXPECT_EQ(ReadBytes(System().SavePath()), GameInfoEncoder::Encode(expected));
}
