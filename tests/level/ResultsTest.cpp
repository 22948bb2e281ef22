// What a win pays and shows: the next map level and skill point of a first win, the stars, the
// one-time level rewards, the save, and the win panel's timeline with the prize wheel.

#include <algorithm>
#include <ostream>

#include "LevelFixture.h"
#include "collectables/StickgirlController.h"
#include "engine/anim/Animator.h"
#include "level/PrizeManager.h"
#include "scenery/StarsController.h"

namespace {

class Results : public LevelFixture {
 protected:
  int StarsShown() {
    return StarsController::Instance->gameObject->GetComponent<engine::Animator>()->GetInteger("totalStars");
  }
  static bool Contains(const std::vector<std::int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  }
};

struct StarsCase {
  float healthShare;
  int stars;
  Heard sounds;
};
void PrintTo(const StarsCase& c, std::ostream* out) {
  *out << "health " << c.healthShare << ": " << c.stars << " stars";
}

class Stars : public Results, public testing::WithParamInterface<StarsCase> {};

TEST_P(Stars, AreRatedByTheHealthLeftAndShownAfterASecondAndAHalf) {
  const StarsCase& c = GetParam();
  record.mapLevel = 5;
  record.levelStars.assign(200, 0);
  Start(Level(3, {1}));
  Win(c.healthShare);
  EXPECT_TRUE(StickgirlController::Instance->isShootingFirework) << "her firework goes up with the win panel";
  EXPECT_EQ(Level().GetLevelStars(), c.stars);
  EXPECT_EQ(ear.Heard(), c.sounds);
  EXPECT_EQ(StarsShown(), 0);
  world.Seconds(1.55f);
  EXPECT_EQ(StarsShown(), c.stars);
  EXPECT_EQ(Saved().levelStars[2], c.stars);
}

INSTANTIATE_TEST_SUITE_P(HealthLeft, Stars,
                         testing::Values(StarsCase{0.79f, 2, {"victory", "well done"}},
                                         StarsCase{0.8f, 3, {"victory", "flawless victory"}},
                                         StarsCase{0.49f, 1, {"victory"}}),
                         [](const testing::TestParamInfo<StarsCase>& param) {
                           return "Stars" + std::to_string(param.param.stars);
                         });

TEST_F(Results, AReplayKeepsTheBestStars) {
  record.mapLevel = 5;
  record.levelStars.assign(200, 0);
  record.levelStars[2] = 3;
  Start(Level(3, {1}));
  Win(0.6f);
  EXPECT_EQ(Saved().levelStars[2], 3);
}

struct WinCase {
  const char* name;
  int level;
  int mapLevel;
  std::vector<std::int32_t> paidBefore;
  int mapLevelAfter;
  int skillPointsGained;
  bool prizeWheel;
  const char* award;  // "" for none
};
void PrintTo(const WinCase& c, std::ostream* out) { *out << c.name; }

class Wins : public Results, public testing::WithParamInterface<WinCase> {};

TEST_P(Wins, OpenTheNextLevelOnlyTheFirstTimeAndPayEachLevelRewardOnce) {
  const WinCase& c = GetParam();
  record.mapLevel = c.mapLevel;
  record.receivedRewardLevels = c.paidBefore;
  record.skillPoints = 0;
  Start(Level(c.level, {1}));
  Win();
  const GameInfo saved = Saved();
  EXPECT_EQ(saved.mapLevel, c.mapLevelAfter);
  EXPECT_EQ(saved.skillPoints, c.skillPointsGained);
  EXPECT_EQ(Level().isLevelFirstCompleted, c.prizeWheel);
  const bool awarded = *c.award != '\0';
  EXPECT_EQ(Shown(Level().imgAlert), awarded);
  if (awarded) {
    EXPECT_EQ(Level().imgAlert->transform->GetChild(0)->gameObject->GetComponent<engine::Text>()->text,
              c.award);
    EXPECT_TRUE(Contains(saved.receivedRewardLevels, c.level));
    EXPECT_TRUE(*saved.skillUnlocked.Find("Health"));
  }
  EXPECT_EQ(std::count(saved.receivedRewardLevels.begin(), saved.receivedRewardLevels.end(), c.level),
            Contains(c.paidBefore, c.level) || awarded ? 1 : 0);

  world.Seconds(6.8f);
  EXPECT_EQ(Shown(Level().panelPrize), c.prizeWheel);
  EXPECT_FALSE(Shown(Level().btnNextLevel));
  world.Seconds(0.3f);
  EXPECT_TRUE(Shown(Level().btnNextLevel));
  EXPECT_TRUE(Shown(Level().btnWinHome));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Wins,
    testing::Values(WinCase{"FirstWinOfLevel3", 3, 3, {}, 4, 1, true, ""},
                    WinCase{"FirstWinOfLevel4", 4, 4, {}, 5, 0, true, "HP BOOST UNLOCKED"},
                    WinCase{"ReplayOfLevel4AlreadyPaid", 4, 6, {4}, 6, 0, false, ""},
                    WinCase{"ReplayOfLevel4NotYetPaid", 4, 6, {}, 6, 0, false, "HP BOOST UNLOCKED"}),
    [](const testing::TestParamInfo<WinCase>& param) { return std::string(param.param.name); });

TEST_F(Results, TheAwardAlertSlidesAwayAfterFiveSeconds) {
  record.mapLevel = 4;
  Start(Level(4, {1}));
  Win();
  auto* animator = Level().imgAlert->gameObject->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetBool("isShowing"));
  world.Seconds(5.05f);
  EXPECT_FALSE(animator->GetBool("isShowing"));
}

TEST_F(Results, Level20PaysAThousandCoinsAtOnceAndTheWheelItsPrizeWhenClaimed) {
  record.mapLevel = 20;
  record.totalCoins = 500;
  Start(Level(20, {1}));
  Win();
  EXPECT_EQ(Info().totalCoins, 1500);
  EXPECT_EQ(Level().textTotalCoins->text, "1500");
  EXPECT_EQ(Saved().totalCoins, 1500);

  ASSERT_TRUE(RunUntil([&] { return Shown(Level().panelPrize); }, 7.f));
  EXPECT_FALSE(Level().btnClaim->Interactable());
  EXPECT_EQ(Level().textPrize3->text, "150");
  ASSERT_TRUE(RunUntil([&] { return PrizeManager::Instance->isRotationComplete; }, 60.f));
  const int quarter = Level().levelPrizeQuarter;
  EXPECT_EQ(Level().textPrizeCoins->text, std::to_string(50 * quarter));
  EXPECT_TRUE(Level().btnClaim->Interactable());
  EXPECT_EQ(Level().textClaim->color, engine::Color::White());
  Tap(Level().btnClaim);
  EXPECT_FALSE(Shown(Level().panelPrize));
  EXPECT_EQ(Info().totalCoins, 1500 + 50 * quarter);
  EXPECT_EQ(Level().textTotalCoins->text, std::to_string(1500 + 50 * quarter));
  EXPECT_EQ(Saved().totalCoins, 1500 + 50 * quarter);
}

TEST_F(Results, TheWheelStopsOnTheQuarterWhoseBorderIsNearestTheArrow) {
  record.mapLevel = 3;
  Start(Level(3, {1}));
  Win();
  ASSERT_TRUE(
      RunUntil([&] { return PrizeManager::Instance && PrizeManager::Instance->isRotationComplete; }, 70.f));
  EXPECT_FALSE(PrizeManager::Instance->isRotating);
  engine::Image* borders[] = {Level().imgQuarterBorder1, Level().imgQuarterBorder2, Level().imgQuarterBorder3,
                              Level().imgQuarterBorder4};
  const engine::Vector3 arrow = Level().imgPrizeArrow->transform->Position();
  int nearest = 1;
  for (int q = 2; q <= 4; ++q) {
    if ((borders[q - 1]->transform->Position() - arrow).Magnitude() <
        (borders[nearest - 1]->transform->Position() - arrow).Magnitude()) {
      nearest = q;
    }
  }
  EXPECT_EQ(Level().levelPrizeQuarter, nearest);
  for (int q = 1; q <= 4; ++q) EXPECT_EQ(Shown(borders[q - 1]), q == nearest) << "quarter " << q;
}

struct QuarterCase {
  engine::Vector2 arrow;
  int quarter;
};
void PrintTo(const QuarterCase& c, std::ostream* out) {
  *out << "arrow (" << c.arrow.x << ", " << c.arrow.y << ")";
}

class WheelQuarter : public Results, public testing::WithParamInterface<QuarterCase> {};

TEST_P(WheelQuarter, IsTheNearestBorderAndTheLowerOneOnATie) {
  record.mapLevel = 5;
  Start(Level(3, {1}));
  // Borders at the four sides of a square around the origin: 1 up, 2 right, 3 down, 4 left.
  const engine::Vector2 borders[] = {{0.f, 100.f}, {100.f, 0.f}, {0.f, -100.f}, {-100.f, 0.f}};
  engine::Image* images[] = {Level().imgQuarterBorder1, Level().imgQuarterBorder2, Level().imgQuarterBorder3,
                             Level().imgQuarterBorder4};
  for (int q = 0; q < 4; ++q) images[q]->transform->SetPosition({borders[q].x, borders[q].y, 0.f});
  Level().imgPrizeArrow->transform->SetPosition({GetParam().arrow.x, GetParam().arrow.y, 0.f});
  Level().CalculatePrize();
  EXPECT_EQ(Level().levelPrizeQuarter, GetParam().quarter);
  EXPECT_EQ(Level().textPrizeCoins->text, std::to_string(50 * GetParam().quarter));
}

INSTANTIATE_TEST_SUITE_P(Arrows, WheelQuarter,
                         testing::Values(QuarterCase{{0.f, 90.f}, 1}, QuarterCase{{90.f, 0.f}, 2},
                                         QuarterCase{{0.f, -90.f}, 3}, QuarterCase{{-90.f, 0.f}, 4},
                                         QuarterCase{{50.f, 50.f}, 1}, QuarterCase{{50.f, -50.f}, 2},
                                         QuarterCase{{-50.f, -50.f}, 3}, QuarterCase{{-50.f, 50.f}, 1},
                                         QuarterCase{{0.f, 0.f}, 1}));

TEST_F(Results, TheWheelIsLabelledWithOneToFourTimesTheLevelsCoinUnit) {
  Start(Level(3, {1}));
  EXPECT_EQ(Level().textPrize1->text, "50");
  EXPECT_EQ(Level().textPrize2->text, "100");
  EXPECT_EQ(Level().textPrize3->text, "150");
  EXPECT_EQ(Level().textPrize4->text, "200");
  EXPECT_EQ(Level().textDay->text, "DAY 3");
  EXPECT_EQ(Level().levelPrizeQuarter, 1);
}

}  // namespace
