// The campaign plays from a fresh record through home, level after level, and what each level line
// says is what the save file holds; stopped by a kill at any moment and started again, it goes on.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "CampaignGame.h"
#include "TestWorld.h"
#include "autoplay/CampaignProgress.h"
#include "state/SaveLoadSystem.h"

namespace {

std::vector<nlohmann::json> ParseLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

GameInfo SavedRecord(const std::filesystem::path& dir) {
  engine::Log quiet;
  const std::optional<GameInfo> record = SaveLoadSystem(dir, quiet).LoadGame();
  EXPECT_TRUE(record.has_value()) << "no readable save in " << dir;
  return record.value_or(GameInfo{});
}

class CampaignTest : public ::testing::TestWithParam<unsigned> {
 protected:
  TestWorld dir;  // only its temporary data directory
};

TEST_P(CampaignTest, FromAFreshRecordToLevelSixThroughHomeWithTheSaveAgreeingAfterEveryLevel) {
  constexpr int UNTIL = 6;
  CampaignGame game(dir.DataDir(), GetParam(), UNTIL);
  std::size_t seen = 0;
  bool homeSinceLastLevel = false;
  while (game.Campaign().Step()) {
    const engine::Scene* scene = game.Engine().ActiveScene();
    if (scene && scene->BuildIndex() == 1 && !game.Engine().sceneManager.IsLoading())
      homeSinceLastLevel = true;
    const std::vector<nlohmann::json> lines = ParseLines(game.Lines());
    if (lines.size() == seen) continue;
    seen = lines.size();
    const nlohmann::json& line = lines.back();
    // Every level after the first is chosen at home.
    if (seen > 1) {
      EXPECT_TRUE(homeSinceLastLevel) << line;
    }
    homeSinceLastLevel = false;
    // The level's line against the record read back from the file.
    const GameInfo record = SavedRecord(dir.DataDir());
    const int level = line.at("level");
    EXPECT_EQ(line.at("total_coins"), record.totalCoins) << line;
    EXPECT_EQ(line.at("total_brains"), record.totalBrains) << line;
    EXPECT_EQ(line.at("map_level"), record.mapLevel) << line;
    EXPECT_EQ(line.at("player_level"), record.level) << line;
    EXPECT_TRUE(record.isTutorialShowed) << line;
    if (seen > 1) {
      // The first visit home closed its tutorial and took the daily reward.
      EXPECT_TRUE(record.isHomeTutorialShowed) << line;
      EXPECT_TRUE(record.lastReceivedDailyRewardDate.has_value()) << line;
    }
    if (line.at("won")) {
      EXPECT_GT(record.mapLevel, level) << line;
      ASSERT_GE(record.levelStars.size(), static_cast<std::size_t>(level));
      EXPECT_GE(record.levelStars[level - 1], line.at("stars").get<int>()) << line;
    }
  }
  EXPECT_EQ(game.Campaign().Problem(), "");
  const std::vector<nlohmann::json> lines = ParseLines(game.Lines());
  ASSERT_GE(lines.size(), static_cast<std::size_t>(UNTIL + 1));
  EXPECT_EQ(lines.front().at("level"), 1);
  const nlohmann::json& last = lines.back();
  EXPECT_GE(last.at("levels_won").get<int>(), UNTIL) << last;
  EXPECT_EQ(last.at("attempts").get<std::size_t>(), lines.size() - 1) << last;
  // The coins went to the gym.
  EXPECT_GT(SavedRecord(dir.DataDir()).damageLevel, 0);
  EXPECT_GT(SavedRecord(dir.DataDir()).mapLevel, UNTIL);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CampaignTest, ::testing::Values(1u, 2u));

TEST(CampaignKillTest, KilledAtRandomMomentsAndStartedAgainItGoesOnFromTheLastSaveAndFinishes) {
  constexpr int UNTIL = 3;
  constexpr unsigned SEED = 5;
  TestWorld dir;
  std::mt19937 random(20261225);
  int killed = 0;
  for (int round = 0; round < 4; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Plays until it is killed or done; never returns into the test.
      {
        CampaignGame game(dir.DataDir(), SEED, UNTIL);
        game.Campaign().Run();
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 150));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++killed;
  }
  CampaignGame game(dir.DataDir(), SEED, UNTIL);
  EXPECT_EQ(game.Campaign().Run(), 0) << game.Campaign().Problem();
  EXPECT_EQ(game.Campaign().Warning(), "");
  const std::vector<nlohmann::json> lines = ParseLines(game.Lines());
  ASSERT_FALSE(lines.empty());
  EXPECT_GE(lines.back().at("levels_won").get<int>(), UNTIL) << lines.back();
  EXPECT_GT(killed, 0);
  const GameInfo record = SavedRecord(dir.DataDir());
  EXPECT_GT(record.mapLevel, UNTIL);
  EXPECT_FALSE(std::filesystem::exists(dir.DataDir() / "gameinfo.vornakel.damaged"));
}

TEST(CampaignProgressTest, ADamagedProgressFileIsSetAsideWithAMessageAndTheCountsStartAgain) {
  TestWorld dir;
  const std::filesystem::path file = dir.DataDir() / CampaignProgress::FILE_NAME;
  {
    std::ofstream out(file);
    out << "{\"attempts\": {\"3\": -1}";
  }
  CampaignProgress progress(dir.DataDir());
  std::string problem;
  progress.Load(problem);
  EXPECT_NE(problem.find("unreadable"), std::string::npos) << problem;
  EXPECT_EQ(progress.TotalAttempts(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.DataDir() / "campaign.json.damaged"));
  // What comes after is kept as usual.
  progress.EndLevel(2);
  progress.Save();
  CampaignProgress again(dir.DataDir());
  std::string none;
  again.Load(none);
  EXPECT_EQ(none, "");
  EXPECT_EQ(again.Attempts(2), 1);
}

TEST(CampaignProgressTest, ARunStoppedInsideALevelIsCountedAsInterruptedAtTheNextStart) {
  TestWorld dir;
  CampaignProgress progress(dir.DataDir());
  progress.BeginLevel(5);  // saved at once; the run stops here
  CampaignProgress restarted(dir.DataDir());
  std::string problem;
  restarted.Load(problem);
  EXPECT_EQ(restarted.Interrupted(), 1);
  EXPECT_EQ(restarted.Attempts(5), 0);
}

struct WantedCase {
  int mapLevel;
  int lastLevel;
  bool lastWon;
  int wanted;
};

void PrintTo(const WantedCase& c, std::ostream* out) {
  *out << "mapLevel " << c.mapLevel << ", last level " << c.lastLevel << (c.lastWon ? " won" : " lost")
       << " -> " << c.wanted;
}

class CampaignWantedLevel : public ::testing::TestWithParam<WantedCase> {};

TEST_P(CampaignWantedLevel, IsTheHighestOpenLevelOrTheOneBelowAfterALossThere) {
  GameInfo record;
  record.mapLevel = GetParam().mapLevel;
  EXPECT_EQ(CampaignDriver::WantedLevel(record, GetParam().lastLevel, GetParam().lastWon), GetParam().wanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, CampaignWantedLevel,
                         ::testing::Values(WantedCase{1, 0, true, 1}, WantedCase{7, 6, true, 7},
                                           WantedCase{7, 7, false, 6}, WantedCase{7, 6, false, 7},
                                           WantedCase{1, 1, false, 1}, WantedCase{25, 24, true, 24},
                                           WantedCase{25, 24, false, 23}));

}  // namespace
