// Whatever the game writes, it loads: the largest saves the writer allows read back whole, and a record past
// that is not written (the previous save stays).

#include "SaveFixture.h"
#include "state/GameInfoEncoder.h"

namespace {

// The default record grown by count copies of what costs the reader most memory per byte of file.
GameInfo WithItems(std::size_t count) {
  GameInfo g = sample::DefaultRecord();
  g.inventoryItems.reserve(count + 1);
  for (std::size_t i = 0; i < count; ++i)
    g.inventoryItems.emplace_back("", ITEM_TYPE::RING, "ring1", 0, 1, false);
  return g;
}
GameInfo WithStars(std::size_t count) {
  GameInfo g = sample::DefaultRecord();
  g.levelStars.assign(count, 3);
  return g;
}

// The most copies whose file still fits in a save.
template <typename Make>
std::size_t MostThatFit(Make make) {
  const auto fits = [&](std::size_t count) {
    return GameInfoEncoder::Encode(make(count)).size() <= SaveLoadSystem::MAX_FILE_BYTES;
  };
  const std::size_t base = GameInfoEncoder::Encode(make(0)).size();
  const std::size_t step = GameInfoEncoder::Encode(make(1000)).size() - base;
  const std::size_t estimate = (SaveLoadSystem::MAX_FILE_BYTES - base) / step * 1000;
  std::size_t low = estimate - estimate / 50;   // fits
  std::size_t high = estimate + estimate / 50;  // does not
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

}  // namespace

class SaveSizeLimitTest : public SaveFixture {
 protected:
  template <typename Make>
  void ExpectTheLargestSaveLoadsAndOneMoreIsRefused(Make make) {
    const std::size_t most = MostThatFit(make);
    const GameInfo largest = make(most);
    System().SaveGame(largest);
    ASSERT_EQ(Errors(), 0) << FirstError();
    EXPECT_EQ(std::filesystem::file_size(System().SavePath()), GameInfoEncoder::Encode(largest).size());
    const std::optional<GameInfo> loaded = System().LoadGame();
    ASSERT_EQ(Errors(), 0) << FirstError();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->inventoryItems.size(), largest.inventoryItems.size());
    EXPECT_EQ(loaded->levelStars, largest.levelStars);

    System().SaveGame(make(most + 1));
    EXPECT_TRUE(FirstError().starts_with("Error saving game info : the record takes")) << FirstError();
    ClearLog();
    EXPECT_EQ(System().LoadGame()->inventoryItems.size(), largest.inventoryItems.size());
  }
};

TEST_F(SaveSizeLimitTest, TheMostItemsASaveHoldsLoad) {
  ExpectTheLargestSaveLoadsAndOneMoreIsRefused(WithItems);
}

TEST_F(SaveSizeLimitTest, TheLongestStarListASaveHoldsLoads) {
  ExpectTheLargestSaveLoadsAndOneMoreIsRefused(WithStars);
}

TEST_F(SaveSizeLimitTest, AThousandsOfItemsRecordLoads) {
  // The size players reported as refused.
  const GameInfo record = WithItems(2500);
  System().SaveGame(record);
  const std::optional<GameInfo> loaded = System().LoadGame();
  ASSERT_TRUE(loaded) << FirstError();
  EXPECT_EQ(loaded->inventoryItems.size(), record.inventoryItems.size());
}
