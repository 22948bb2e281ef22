// The waves of a level: their banners and announcements, the pause between them, and counts that
// a doubled death cannot break.

#include <ostream>

#include "LevelFixture.h"
#include "collectables/PigController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace {

// The test indexes banners and sounds by wave number, so both need as many entries as waves.
struct BannerCase {
  const char* name;
  std::vector<int> waves;
  bool bossFight;
  std::vector<std::string> banners;  // per wave, as it comes on
  std::vector<Heard> sounds;         // per wave
  // Kept apart from bossFight because a single boss wave still reads "Wave 1/1" in the normal
  // colour.
  bool lastInBossColour;
};
void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }

class WaveBanners : public LevelFixture, public testing::WithParamInterface<BannerCase> {};

TEST_P(WaveBanners, EachWaveIsAnnouncedAsItComesOn) {
  const BannerCase& c = GetParam();
  Start(Level(3, c.waves, c.bossFight));
  engine::Text* banner = Waves().txtWave;
  // Taken before the first wave comes on, as the reference for the waves that are not drawn in the
  // boss colour.
  const engine::Color normal = banner->color;
  for (std::size_t w = 0; w < c.waves.size(); ++w) {
    SCOPED_TRACE("wave " + std::to_string(w));
    UntilWave(static_cast<int>(w));
    EXPECT_TRUE(Shown(banner));
    EXPECT_EQ(banner->text, c.banners[w]);
    // An exact comparison: the middle wave expects an empty list, so the first wave's voice must
    // not be counted again.
    EXPECT_EQ(ear.Heard(), c.sounds[w]);
    const bool boss = c.lastInBossColour && w + 1 == c.waves.size();
    EXPECT_EQ(banner->color, boss ? EnemiesManager::BOSS_FIGHT_COLOR : normal);
    KillWave(static_cast<int>(w));
    // After the last wave there is no pause, so the hidden banner and the pig are checked only
    // when another wave follows.
    if (w + 1 < c.waves.size()) {
      EXPECT_FALSE(Shown(banner)) << "hidden between waves";
      EXPECT_TRUE(PigController::Instance->isDelivering) << "the pig brings supplies between waves";
    }
  }
}

// The last argument turns the name into the test's suffix, so names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, WaveBanners,
    testing::Values(BannerCase{"ThreeWaves",
                               {2, 1, 2},
                               false,
                               {"Wave 1/3", "Wave 2/3", "Wave 3/3"},
                               {{"fight voice"}, {}, {"final round"}},
                               false},
                    BannerCase{"ThreeWavesWithTheBossLast",
                               {2, 1, 2},
                               true,
                               {"Wave 1/3", "Wave 2/3", "BOSS FIGHT"},
                               {{"fight voice"}, {}, {"finish voice"}},
                               true},
                    BannerCase{"ASingleBossWave", {1}, true, {"Wave 1/1"}, {{"fight voice"}}, false}),
    [](const testing::TestParamInfo<BannerCase>& param) { return std::string(param.param.name); });

TEST_F(WaveBanners, FirstWaveComesThreeAndTwoPointEightSecondsAfterTheStartAndTheNextSixAfterAFall) {
  Start(Level(3, {1, 1}));
  const double start = world.Engine().time.time;
  UntilWave(0);
  // The sum of the two delays in the test's name: 3 + 2.8 = 5.8 seconds.
  EXPECT_NEAR(world.Engine().time.time - start, 5.8, 0.05);
  KillWave(0);
  // The second interval is timed from the moment KillWave returns, not from the start of the
  // level.
  const double fell = world.Engine().time.time;
  UntilWave(1);
  EXPECT_NEAR(world.Engine().time.time - fell, 6.0, 0.05);
}

TEST_F(WaveBanners, DeathsReportedTwiceCannotDriveAWaveBelowZeroNorReportItTwice) {
  Start(Level(3, {2, 1}));
  UntilWave(0);
  auto* wave = Wave(0)->GetComponent<WaveManager>();
  // The outer loop makes whole passes: the first brings the count from 2 to 0 and defeats the
  // wave, and the second reports the same two enemies to a wave already defeated. Unguarded, the
  // count would end at -2 and currentWave could step past 1.
  for (int report = 0; report < 2; ++report) {
    for (int e = 0; e < 2; ++e) ReportDeath(Wave(0)->transform->GetChild(e)->gameObject);
  }
  EXPECT_EQ(wave->numberAliveEnemies, 0);
  EXPECT_TRUE(wave->isWageDefeated);
  EXPECT_EQ(Waves().currentWave, 1) << "one defeat, one step to the next wave";
  UntilWave(1);
  EXPECT_EQ(Waves().txtWave->text, "Wave 2/2");
  KillWave(1);
  EXPECT_TRUE(Waves().areAllWavesDefeated);
  EXPECT_TRUE(Level().isWon);
}

TEST_F(WaveBanners, LaterEnemiesOfAWaveAreDrawnBehindTheEarlierOnesButNotTheirShadows) {
  Start(Level(3, {3}));
  engine::Transform* wave = Wave(0)->transform;
  // Sprites are stored with their orders before the wave comes on, since the shift is measured
  // against these values. One slot per enemy of the {3} wave.
  std::vector<std::pair<engine::SpriteRenderer*, int>> before[3];
  for (int e = 0; e < 3; ++e) {
    std::vector<engine::SpriteRenderer*> sprites;
    // The true includes inactive objects, so hidden parts are recorded too and can be shown to
    // keep their order.
    wave->GetChild(e)->gameObject->GetComponentsInChildren(sprites, true);
    for (auto* sprite : sprites) before[e].emplace_back(sprite, sprite->sortingOrder);
  }
  engine::Canvas* healthBar = wave->GetChild(2)->gameObject->GetComponentInChildren<engine::Canvas>(true);
  const int canvasOrder = healthBar->sortingOrder;
  UntilWave(0);
  // Counts that keep the loop from passing on nothing. Enemy 0 is left out of moved because its
  // shift is zero.
  int moved = 0;
  int shadows = 0;
  for (int e = 0; e < 3; ++e) {
    for (const auto& [sprite, order] : before[e]) {
      // Hidden parts (a parachute, wings) are not touched.
      const bool touched = sprite->gameObject->ActiveInHierarchy() && sprite->gameObject->name != "shadow";
      // Each enemy lies 35 orders behind the one before: a touched sprite that stood at 10 stays
      // there on enemy 0, goes to -25 on enemy 1 and to -60 on enemy 2.
      EXPECT_EQ(sprite->sortingOrder, touched ? order - 35 * e : order)
          << "enemy " << e << " " << sprite->gameObject->name;
      moved += touched && e > 0 ? 1 : 0;
      shadows += sprite->gameObject->name == "shadow" ? 1 : 0;
    }
  }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(shadows, 3) << "every zombie has its shadow";
  // The canvas belongs to enemy 2, so it drops by 2 * 35 = 70 and stays in step with that enemy's
  // sprites.
  EXPECT_EQ(healthBar->sortingOrder, canvasOrder - 70);
}

}  // namespace
