// The background writer: saves reach the file in the order they were asked for, a load waits for them, and
// what they log reaches the game's log on the main loop.

#include "SaveFixture.h"
#include "state/GameInfoEncoder.h"
#include "state/SaveWriter.h"

class SaveWriterTest : public SaveFixture {};

TEST_F(SaveWriterTest, SavesLandInOrderAndALoadWaitsForThem) {
  SaveWriter writer;
  for (std::int32_t coins = 1; coins <= 20; ++coins) {
    writer.Enqueue(dir_.Path(), GameInfoEncoder::Encode(WithCoins(coins)), log_);
  }
  writer.Flush(log_);
  EXPECT_EQ(ReadBytes(System().SavePath()), GameInfoEncoder::Encode(WithCoins(20)));
  EXPECT_EQ(ReadBytes(System().BackupPath()), GameInfoEncoder::Encode(WithCoins(19)));
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(SaveWriterTest, TheGamesWriterIsDoneBeforeALoadReads) {
  for (std::int32_t coins = 1; coins <= 5; ++coins) {
    SaveWriter::Instance().Enqueue(dir_.Path(), GameInfoEncoder::Encode(WithCoins(coins)), log_);
  }
  EXPECT_EQ(System().LoadGame(), WithCoins(5));
}

TEST_F(SaveWriterTest, AFailedSaveIsLoggedOnTheMainLoop) {
  const std::filesystem::path file = dir_ / "plain";
  WriteBytes(file, std::vector<std::uint8_t>{1});
  SaveWriter writer;
  writer.Enqueue(file / "data", GameInfoEncoder::Encode(WithCoins(1)), log_);
  writer.Flush(log_);
  EXPECT_NE(FirstError().find("cannot create the data directory"), std::string::npos) << FirstError();
}

TEST_F(SaveWriterTest, AWriterGoingAwayFinishesItsQueue) {
  {
    SaveWriter writer;
    writer.Enqueue(dir_.Path(), GameInfoEncoder::Encode(WithCoins(9)), log_);
  }
  EXPECT_EQ(ReadBytes(System().SavePath()), GameInfoEncoder::Encode(WithCoins(9)));
}
