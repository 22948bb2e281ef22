// The boss: its stats at the level's difficulty, hits without a cool-down, one way to die, its gold.

#include <cmath>
#include <ostream>
#include <string>

#include "EnemyFixture.h"
#include "content/enemies/EvilHornDef.h"
#include "enemies/ZombieWeaponController.h"
#include "engine/ui/Image.h"

namespace {

using content::EvilHornDef;

class BossFight : public EnemyFixture {};

TEST_F(BossFight, HealthScalesWithoutTheZombiesOffsetAndExperienceIsCappedAtFifty) {
  StartLevel(1.15f);
  EvilHornDef def = EvilHornDef::Load();
  def.health = 1000.f;
  def.exp = 45.f;
  def.weaponDamage = 20.f;
  EvilHornController* boss = Boss(def, 6.f);
  // Health is 1000 * 1.15 with nothing added, and the weapon damage below scales the same way, 20
  // * 1.15 = 23.
  EXPECT_EQ(boss->health, 1150.f);
  EXPECT_EQ(boss->startHealth, 1150.f);
  EXPECT_EQ(boss->exp, 50.f);  // 51.75 rounded is 52
  EXPECT_EQ(boss->gameObject->GetComponentInChildren<ZombieWeaponController>(true)->damage, 23.f);
  EXPECT_EQ(boss->gameObject->name, "EvilHorn");
}

TEST_F(BossFight, ExplosionsInQuickSuccessionAllHurtIt) {
  StartLevel();
  EvilHornController* boss = Boss(EvilHornDef::Load(), 6.f);
  const float start = boss->health;
  // The hits come six frames apart, a tenth of a second, and each has to cost its full 100 and
  // leave its own damage text and blood.
  for (int i = 0; i < 3; ++i) {
    boss->TakeDamage(100.f, DAMAGE_TYPE::EXPLOSION, {6.f, 0.f, 0.f});
    world.Frames(6);
  }
  EXPECT_EQ(boss->health, start - 300.f);
  EXPECT_FLOAT_EQ(boss->healthBar->FillAmount(), (start - 300.f) / start);
  EXPECT_EQ(SpawnsOf("TextDamage").size(), 3u);
  EXPECT_EQ(SpawnsOf("Blood").size(), 3u);
}

// One amount of gold in the boss's definition and the number of coins it should drop; the amount
// may be fractional, and 2.5 gives 3 coins.
struct GoldCase {
  const char* name;
  float numberOfGold;
  std::size_t coins;
};
void PrintTo(const GoldCase& c, std::ostream* out) { *out << c.name; }

class BossGold : public BossFight, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(BossGold, AHeadShotKillShowsTheWordDiesTheOneWayAndShowersGold) {
  const GoldCase& c = GetParam();
  // Both pointers are filled by the callback while StartLevel builds the scene, so they may be
  // used only after it returns. Boss and guard hang under the same wave, which makes two enemies
  // alive at the start.
  ZombieController* guard = nullptr;
  EvilHornController* boss = nullptr;
  StartLevel(1.f, [&](engine::Scene& s) {
    EvilHornDef def = EvilHornDef::Load();
    def.numberOfGold = c.numberOfGold;
    boss = content::BuildBoss(s, def, wave->transform, {6.f, GROUND_TOP, 0.f})
               ->GetComponent<EvilHornController>();
    guard = content::BuildZombie(s, content::ZombieKindDef::Find("Zombie1"), wave->transform,
                                 {8.f, GROUND_TOP, 0.f})
                ->GetComponent<ZombieController>();
  });
  CountSound(&SoundManager::monsterKillVoice);
  const float expBefore = stickman->exp;
  // The damage equals the health exactly, so reaching zero must already count as death.
  boss->TakeDamage(boss->health, DAMAGE_TYPE::HEADSHOT, {6.f, 2.f, 0.f});

  EXPECT_TRUE(boss->isDead);
  EXPECT_TRUE(AnimatorOf(boss)->GetBool("isDead"));
  ASSERT_EQ(SpawnsOf("TextHeadshot").size(), 1u);
  EXPECT_EQ(SpawnsOf("TextHeadshot")[0].text, "HEADSHOT");
  EXPECT_EQ(SpawnsOf("BossGold").size(), c.coins);
  EXPECT_FALSE(boss->canvas->gameObject->ActiveSelf());
  EXPECT_FLOAT_EQ(stickman->exp, expBefore + boss->exp);
  EXPECT_EQ(SoundsPlaying(), 1);
  // Of the two enemies only the boss is taken off the count; its death must not end the guard too.
  EXPECT_EQ(waveManager->numberAliveEnemies, 1);
  EXPECT_FALSE(guard->isDead);

  boss->TakeDamage(50.f, DAMAGE_TYPE::NORMAL, {6.f, 0.f, 0.f});
  // This covers both hits: the killing head shot showed its word in place of a number, and a hit
  // on the dead boss shows nothing.
  EXPECT_EQ(SpawnsOf("TextDamage").size(), 0u);
  world.Seconds(4.3f);
  EXPECT_EQ(SpawnsOf("Skull").size(), 1u);
  EXPECT_FALSE(boss->gameObject->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Gold, BossGold,
                         ::testing::Values(GoldCase{"None", 0.f, 0u}, GoldCase{"TwoAndAHalf", 2.5f, 3u},
                                           GoldCase{"Ten", 10.f, 10u}),
                         [](const ::testing::TestParamInfo<GoldCase>& c) {
                           return std::string(c.param.name);
                         });

TEST_F(BossFight, ItWalksUpToTheStickmanAndStrikes) {
  StartLevel();
  // With dodging and defense at zero, neither can keep a strike from lowering the health checked
  // at the end.
  stickman->dodgeBonus = 0.f;
  stickman->defense = 0.f;
  const float start = stickman->GetHealth();
  EvilHornController* boss = Boss(EvilHornDef::Load(), STICKMAN_X + 3.5f);
  world.Seconds(4.f);
  // The boss starts 3.5 away and has 4 seconds to come within its attack distance. The absolute
  // value accepts either side of the stickman, and 0.05 allows for a small overshoot.
  EXPECT_LE(std::fabs(boss->transform->Position().x - STICKMAN_X), boss->stats.attackDistance + 0.05f);
  EXPECT_LT(stickman->GetHealth(), start);
}

}  // namespace
