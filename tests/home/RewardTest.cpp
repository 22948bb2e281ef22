// The daily reward by the calendar day of the device's clock, doubled by a watched ad; the ad coins
// once per visit and only online.

#include "HomeFixture.h"
#include "home/RewardManager.h"
#include "state/DateTime.h"

namespace {

// Runs the daily reward and the ad coins of the home scene against a clock and an ad service that
// the tests control. A test sets record, clock and network before Start, taps through the panels,
// and ends or closes the ad itself. After an ad it runs two frames before reading the amounts in
// Info() and the state of the buttons. The free and the doubled reward share one claim a day,
// while the ad coins are limited by the visit. The constant is the alpha of a disabled button's
// label.
constexpr float FAINT_ALPHA = 150.f / 255.f;

class RewardTest : public HomeFixture {
 protected:
  // Looks Instance up on each call instead of keeping a reference, so it follows the scene that is
  // loaded.
  RewardManager& Rewards() { return *RewardManager::Instance; }
  // Needs a started scene with the reward panel closed and the day's reward still open.
  void TakeFree() {
    Tap("btnDailyReward");
    Tap("btnGetFree");
  }
};

TEST_F(RewardTest, ALevelOnePlayerGetsTheFreeAmountsAndTheDayIsStored) {
  Start();
  EXPECT_TRUE(Shown(Rewards().imgDailyAlert));
  Tap("btnDailyReward");
  EXPECT_TRUE(Houses().isPanelPauseOpened);
  EXPECT_EQ(TextOf(Rewards().textCoin), "500");
  EXPECT_EQ(TextOf(Rewards().textBrain), "5");
  EXPECT_EQ(TextOf(Rewards().textExp), "30");
  Tap("btnGetFree");
  EXPECT_EQ(Info().totalCoins, 500);
  EXPECT_EQ(Info().totalBrains, 5);
  EXPECT_FLOAT_EQ(Info().exp, 30.f);
  const GameInfo saved = Saved();
  // Stops the test here if no date was saved, since the next line dereferences it.
  ASSERT_TRUE(saved.lastReceivedDailyRewardDate);
  // No hour or minute is given, so the stored value must be the bare day, whatever time the reward
  // was taken.
  EXPECT_EQ(saved.lastReceivedDailyRewardDate->ToLocalDateTime(), (engine::LocalDateTime{2026, 12, 25}));
  EXPECT_EQ(saved.totalCoins, 500);
  EXPECT_FALSE(Shown(Rewards().imgDailyAlert));
  // Taken: both buttons give up and the two-line message shows.
  EXPECT_FALSE(Rewards().btnGetFree->Interactable());
  EXPECT_FALSE(Rewards().btnGetDouble->Interactable());
  EXPECT_FLOAT_EQ(Rewards().textGetFree->color.a, FAINT_ALPHA);
  EXPECT_FLOAT_EQ(Rewards().textDouble->color.a, FAINT_ALPHA);
  EXPECT_EQ(TextOf(Rewards().textMessage), "YOU HAVE RECEIVED TODAY REWARD\nCOMEBACK NEXT DAY TO GET MORE");
  Tap("btnCloseDailyReward");
  EXPECT_FALSE(Houses().isPanelPauseOpened);
}

TEST_F(RewardTest, AtLevelFiveTheFreeRewardIsBigger) {
  record.level = 5;
  Start();
  Tap("btnDailyReward");
  // Level 1 gives 500, 5 and 30. Four levels more add 200 coins, 4 brains and 40 experience, on
  // average 50, 1 and 10 a level.
  EXPECT_EQ(TextOf(Rewards().textCoin), "700");
  EXPECT_EQ(TextOf(Rewards().textBrain), "9");
  EXPECT_EQ(TextOf(Rewards().textExp), "70");
}

TEST_F(RewardTest, AWatchedAdDoublesTheRewardAndClosesTheConfirmation) {
  Start();
  Tap("btnDailyReward");
  Tap("btnGetDouble");
  EXPECT_TRUE(Shown(Rewards().panelGetDoubleConfirm));
  Tap("panelGetDoubleConfirmYes");
  ads->WatchRewardedToEnd();
  world.Frames(2);
  // Twice the 500, 5 and 30 of level 1.
  EXPECT_EQ(Info().totalCoins, 1000);
  EXPECT_EQ(Info().totalBrains, 10);
  EXPECT_FLOAT_EQ(Info().exp, 60.f);
  EXPECT_FALSE(Shown(Rewards().panelGetDoubleConfirm));
  // The doubled reward uses up the day, so the free one cannot be taken on top of it.
  EXPECT_FALSE(Rewards().btnGetFree->Interactable());
}

struct DayCase {
  const char* name;
  // Day of the last reward; one case gives it a time of day as well, which must not matter.
  engine::LocalDateTime stored;
  engine::LocalDateTime now;
  // Expected both from CanReceiveDailyReward and from what the alert and the button show.
  bool available;
  friend std::ostream& operator<<(std::ostream& os, const DayCase& c) { return os << c.name; }
};

class RewardDayTest : public RewardTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(RewardDayTest, TheRewardIsOpenExactlyOnAnotherCalendarDay) {
  clock.Set(GetParam().now);
  record.firstLoginDate = DateTime::Local(GetParam().now);
  record.lastReceivedDailyRewardDate = DateTime::Local(GetParam().stored);
  Start();
  EXPECT_EQ(Rewards().CanReceiveDailyReward(), GetParam().available);
  EXPECT_EQ(Shown(Rewards().imgDailyAlert), GetParam().available);
  Tap("btnDailyReward");
  EXPECT_EQ(Rewards().btnGetFree->Interactable(), GetParam().available);
}

// The rule is "a different day", not "a later day": a clock set back or a stored date in the
// future opens the reward too. Times are ignored, so 8:30 and 20:00 on the same day keep it
// closed.
INSTANTIATE_TEST_SUITE_P(
    Days, RewardDayTest,
    ::testing::Values(DayCase{"SameDayLate", {2026, 12, 25}, {2026, 12, 25, 23, 59}, false},
                      DayCase{"JustAfterMidnight", {2026, 12, 25}, {2026, 12, 26, 0, 0}, true},
                      DayCase{"ClockSetBackADay", {2026, 12, 25}, {2026, 12, 24, 12, 0}, true},
                      DayCase{"StoredDateInTheFuture", {2027, 3, 1}, {2026, 12, 25, 12, 0}, true},
                      DayCase{"StoredWithATime", {2026, 12, 25, 8, 30}, {2026, 12, 25, 20, 0}, false}));

TEST_F(RewardTest, TakenBeforeMidnightItOpensAgainAtMidnight) {
  clock.Set({2026, 12, 25, 23, 59});
  Start();
  TakeFree();
  EXPECT_FALSE(Rewards().CanReceiveDailyReward());
  // One minute later and without loading the scene again, so the clock must be read at each call
  // and no span of 24 hours is required.
  clock.Set({2026, 12, 26, 0, 0});
  EXPECT_TRUE(Rewards().CanReceiveDailyReward());
}

TEST_F(RewardTest, OfflineTheAdOffersAreHiddenAndTheFreeRewardStillWorks) {
  // Set before Start, so the scene already opens offline.
  world.Platform().SetReachabilityOverride(0);
  Start();
  EXPECT_FALSE(Shown(Rewards().btnGetCoin));
  Tap("btnDailyReward");
  EXPECT_FALSE(Shown(Rewards().btnGetDouble));
  Tap("btnGetFree");
  EXPECT_EQ(Info().totalCoins, 500);
}

TEST_F(RewardTest, TheAdCoinsComeOncePerVisit) {
  record.level = 3;
  Start();
  ASSERT_TRUE(Shown(Rewards().btnGetCoin));
  EXPECT_EQ(TextOf(Rewards().textRewardCoin), "2000");
  Tap("btnGetCoin");
  EXPECT_TRUE(Houses().isPanelPauseOpened);
  Tap("panelGetAdRewardConfirmYes");
  ads->WatchRewardedToEnd();
  world.Frames(2);
  EXPECT_EQ(Info().totalCoins, 2000);
  EXPECT_EQ(Saved().totalCoins, 2000);
  // The offer is gone for the rest of this visit, though nothing about it depends on the day.
  EXPECT_FALSE(Shown(Rewards().btnGetCoin));
  EXPECT_FALSE(Shown(Rewards().panelGetAdRewardConfirm));
  EXPECT_FALSE(Houses().isPanelPauseOpened);
  EXPECT_EQ(TextOf(Find("textAlertMinerCoin")->GetComponent<engine::Text>()), "RECEIVED 2000 COINS");
  // The next visit offers them again.
  world.Load(HOME_SCENE, content::BuildHomeScene);
  // Gives the newly loaded scene time to set itself up before its button is read.
  world.Frames(2);
  EXPECT_TRUE(Shown(RewardManager::Instance->btnGetCoin));
}

TEST_F(RewardTest, AnAdClosedEarlyGivesNothingAndClosesTheConfirmation) {
  Start();
  Tap("btnGetCoin");
  Tap("panelGetAdRewardConfirmYes");
  ads->CloseRewarded();
  world.Frames(2);
  EXPECT_EQ(Info().totalCoins, 0);
  EXPECT_FALSE(Shown(Rewards().panelGetAdRewardConfirm));
  // Unlike a finished ad, a closed one does not use up the visit's offer.
  EXPECT_TRUE(Shown(Rewards().btnGetCoin));
}

}  // namespace
