// A zombie's stats at the level's difficulty, the hits it takes, its three deaths and what they drop.

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "EnemyFixture.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "pools/ZombiePooler.h"

namespace {

using content::ZombieKindDef;

// Hits zombies in a small level through TakeDamage and checks what follows: health, death, thrown
// bodies and heads, drops and the wave's count. A test starts the level, adds a zombie, hits it
// and then reads its fields and the spawns list, which the fixture's recording pools fill in
// order. Many outcomes hang on random draws, so a test either picks a seed with SeedWhere, which
// depends on the order of those draws, or counts over many kills.
class ZombieDamage : public EnemyFixture {};

// Expected health is the configured health less 50, times the difficulty, and rounded. Experience
// and weapon damage are only multiplied and rounded, and experience then stops at 40.
struct ScalingCase {
  const char* name;
  float difficulty;
  float health;  // configured
  float exp;
  float weaponDamage;
  float expectedHealth;
  float expectedExp;
  float expectedDamage;
};
void PrintTo(const ScalingCase& c, std::ostream* out) { *out << c.name; }

// EnemyFixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ZombieScaling : public EnemyFixture, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(ZombieScaling, HealthLosesFiftyThenScalesAndExperienceIsCappedAtForty) {
  const ScalingCase& c = GetParam();
  StartLevel(c.difficulty);
  // A copy is changed, so the shared definition in the assets keeps its values for later tests.
  // The name stays Zombie1, whose pools the fixture has already made.
  ZombieKindDef kind = ZombieKindDef::Find("Zombie1");
  kind.health = c.health;
  kind.exp = c.exp;
  kind.weaponDamage = c.weaponDamage;
  ZombieController* zombie = Zombie(kind, 5.f);
  // Exact comparison is fine because the scaled values are rounded to whole numbers.
  EXPECT_EQ(zombie->health, c.expectedHealth);
  EXPECT_EQ(zombie->startHealth, c.expectedHealth);
  EXPECT_EQ(zombie->exp, c.expectedExp);
  auto* weapon = zombie->gameObject->GetComponentInChildren<ZombieWeaponController>(true);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->damage, c.expectedDamage);

  // The bar shows what is left of the scaled health.
  zombie->TakeDamage(c.expectedHealth / 4.f, DAMAGE_TYPE::NORMAL, {5.f, 0.f, 0.f});
  // A quarter of the scaled health is gone. In the plain case 15 of 60 is taken, which leaves 45 /
  // 60 = 0.75. Measured against the configured 110 the bar would be wrong.
  EXPECT_FLOAT_EQ(zombie->healthBar->FillAmount(), 0.75f);
}

// In OneAndAFifth, (150 - 50) × 1.2 = 120 health and 10 × 1.2 = 12 experience. In
// ExperienceCapped, 30 × 2 = 60 is cut to 40, while the damage of 8 × 2 = 16 has no such cap at
// this size.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, ZombieScaling,
    ::testing::Values(ScalingCase{"Plain", 1.f, 110.f, 8.f, 8.f, 60.f, 8.f, 8.f},
                      ScalingCase{"OneAndAFifth", 1.2f, 150.f, 10.f, 10.f, 120.f, 12.f, 12.f},
                      // (54 - 50) × 1.125 = 4.5 and 12 × 1.125 = 13.5: halves go to the even neighbour
                      ScalingCase{"HalvesToEven", 1.125f, 54.f, 12.f, 4.f, 4.f, 14.f, 4.f},
                      ScalingCase{"ExperienceCapped", 2.f, 110.f, 30.f, 8.f, 120.f, 40.f, 16.f}),
    [](const ::testing::TestParamInfo<ScalingCase>& c) { return std::string(c.param.name); });

TEST_F(ZombieDamage, AtExactlyZeroHealthItDiesOnceGivingItsExperienceAndLeavesAfterItsSkull) {
  StartLevel();
  ZombieController* zombie = Zombie("Zombie1", 5.f);
  // The hit below must bring health to exactly zero, so the test stops here if the kind's data or
  // the scaling changes.
  ASSERT_EQ(zombie->health, 60.f);
  const float expBefore = stickman->exp;

  zombie->TakeDamage(60.f, DAMAGE_TYPE::NORMAL, {5.f, 0.f, 0.f});
  EXPECT_TRUE(zombie->isDead);
  EXPECT_FALSE(zombie->canvas->gameObject->ActiveSelf());
  EXPECT_FALSE(zombie->shadow->ActiveSelf());
  EXPECT_FLOAT_EQ(stickman->exp, expBefore + 8.f);
  // Comparing the two flags with != demands that exactly one death animation was chosen, whichever
  // the random draw picked.
  EXPECT_TRUE(AnimatorOf(zombie)->GetBool("isDead") != AnimatorOf(zombie)->GetBool("isDead2"));

  // A dead zombie takes no more hits: no figure, no second drop, no more experience.
  const std::size_t spawned = spawns.size();
  zombie->TakeDamage(30.f, DAMAGE_TYPE::HEADSHOT, {5.f, 0.f, 0.f});
  EXPECT_EQ(spawns.size(), spawned);
  EXPECT_EQ(zombie->health, 0.f);
  EXPECT_FLOAT_EQ(stickman->exp, expBefore + 8.f);

  // The checks bracket each delay by a tenth of a second. The skull appears between 1.7 and 1.8
  // seconds after death, and the zombie is switched off between 4.2 and 4.3 seconds.
  world.Seconds(1.7f);
  EXPECT_TRUE(SpawnsOf("Skull").empty());
  world.Seconds(0.1f);
  ASSERT_EQ(SpawnsOf("Skull").size(), 1u);
  EXPECT_EQ(SpawnsOf("Skull")[0].position, zombie->body->Position());
  world.Seconds(2.4f);
  EXPECT_TRUE(zombie->gameObject->ActiveSelf());
  world.Seconds(0.1f);
  EXPECT_FALSE(zombie->gameObject->ActiveSelf());
}

TEST_F(ZombieDamage, AHitShowsItsFigureBloodAndABoneChipWhileTheZombieLives) {
  StartLevel();
  ZombieController* zombie = Zombie("Zombie1", 5.f);
  const engine::Vector3 hit{5.1f, 0.3f, 0.f};
  const engine::Vector3 at = zombie->transform->Position();
  zombie->TakeDamage(12.5f, DAMAGE_TYPE::CRITICAL, hit);
  EXPECT_EQ(zombie->health, 47.5f);  // applied as given
  ASSERT_EQ(SpawnsOf("TextCriticalDamage").size(), 1u);
  const Spawn text = SpawnsOf("TextCriticalDamage")[0];
  EXPECT_EQ(text.text, "12.5");
  // The figure is placed from the zombie's position, 0.8 above it, while the blood below appears
  // at the point that was hit.
  EXPECT_EQ(text.position, (engine::Vector3{at.x, at.y + 0.8f, at.z}));
  EXPECT_EQ(text.parent, CanvasWorld::Instance->transform);
  ASSERT_EQ(SpawnsOf("Blood").size(), 1u);
  EXPECT_EQ(SpawnsOf("Blood")[0].position, hit);
  // Which of the four chips flies is random, so their spawns are summed and the total must be one.
  int chips = 0;
  for (const char* bone : {"Bone1", "Bone2", "Bone3", "Bone4"})
    chips += static_cast<int>(SpawnsOf(bone).size());
  EXPECT_EQ(chips, 1);

  // This leaves 47.5 - 20 = 27.5 health. The zombie survives, so the head shot's texts are seen
  // without any of the death's spawns.
  zombie->TakeDamage(20.f, DAMAGE_TYPE::HEADSHOT, hit);
  ASSERT_EQ(SpawnsOf("TextHeadshotDamage").size(), 1u);
  EXPECT_EQ(SpawnsOf("TextHeadshotDamage")[0].text, "20");
  ASSERT_EQ(SpawnsOf("TextHeadshot").size(), 1u);
  EXPECT_EQ(SpawnsOf("TextHeadshot")[0].text, "HEADSHOT");
  EXPECT_FLOAT_EQ(SpawnsOf("TextHeadshot")[0].position.y, zombie->transform->Position().y + 1.2f);
}

TEST_F(ZombieDamage, ExplosionsInsideTheCoolDownAreIgnoredEntirelyButShotsStillCount) {
  StartLevel();
  ZombieKindDef kind = ZombieKindDef::Find("Zombie1");
  kind.health = 250.f;  // 200
  ZombieController* zombie = Zombie(kind, 5.f);
  zombie->TakeDamage(30.f, DAMAGE_TYPE::EXPLOSION, {5.f, 0.f, 0.f});
  EXPECT_EQ(zombie->health, 170.f);
  // One second is still inside the cool-down, and the 0.3 seconds added later bring the total to
  // 1.3, which is past it.
  world.Seconds(1.f);
  zombie->TakeDamage(30.f, DAMAGE_TYPE::EXPLOSION, {5.f, 0.f, 0.f});
  EXPECT_EQ(zombie->health, 170.f);
  // The one figure and the one splash both come from the first explosion. An ignored explosion
  // must leave no trace on screen either.
  EXPECT_EQ(SpawnsOf("TextDamage").size(), 1u);
  EXPECT_EQ(SpawnsOf("Blood").size(), 1u);
  zombie->TakeDamage(10.f, DAMAGE_TYPE::NORMAL, {5.f, 0.f, 0.f});
  EXPECT_EQ(zombie->health, 160.f);
  world.Seconds(0.3f);
  zombie->TakeDamage(30.f, DAMAGE_TYPE::EXPLOSION, {5.f, 0.f, 0.f});
  // This explosion counts only because neither the ignored one nor the shot restarted the
  // cool-down, which still runs from the first blast.
  EXPECT_EQ(zombie->health, 130.f);
}

TEST_F(ZombieDamage, AnExplosionThrowsAWalkerBackAndUpOncePerCoolDownEvenAtExactlyZero) {
  StartLevel();
  ZombieController* zombie = Zombie("Zombie1", 5.f);  // left of it the stickman: it faces left
  // A negative x scale means facing left. The assertion fixes the direction that the velocity
  // checks below rely on.
  ASSERT_LT(zombie->transform->LocalScale().x, 0.f);
  zombie->TakeDamage(60.f, DAMAGE_TYPE::EXPLOSION, {5.f, 0.f, 0.f});
  ASSERT_TRUE(zombie->isDead);
  // The velocity is read after two frames, so the throw has had time to reach the rigidbody.
  world.Frames(2);
  const engine::Vector2 v = BodyOf(zombie)->Velocity();
  EXPECT_GT(v.x, 3.f);  // backwards, away from the stickman
  EXPECT_GT(v.y, 5.f);
}

// The draws of a death, in order: the death animation (unless a single-death kind), then by kind
// of death, then the coin's metal, size and second coin.
TEST_F(ZombieDamage, AHeadShotBeheadsAndMayDropABrain) {
  StartLevel();
  ZombieController* zombie = Zombie("Zombie1", 5.f);
  // The lambda repeats the game's own first draws: above 0.5 picks the second death, then 0.6 or
  // less drops a brain. A new draw placed before these would make the chosen seed meaningless.
  // Seeding comes after the zombie is built, so nothing drawn during building shifts the sequence.
  SeedWhere([](engine::Random& r) {
    const bool second = r.Value() > 0.5f;
    return second && r.Value() <= 0.6f;
  });
  CountSound(&SoundManager::headshotVoice);
  // The head's position and drawing order are taken before the hit, because the loose head must
  // take over both exactly.
  const engine::Vector3 head = zombie->head->Position();
  const int order = zombie->head->gameObject->GetComponent<engine::SpriteRenderer>()->sortingOrder;
  zombie->TakeDamage(60.f, DAMAGE_TYPE::HEADSHOT, head);

  EXPECT_TRUE(AnimatorOf(zombie)->GetBool("isDead2"));
  EXPECT_FALSE(zombie->head->gameObject->ActiveSelf());
  engine::GameObject* loose = world.Scene().Find("Zombie1-Head");
  ASSERT_NE(loose, nullptr);
  EXPECT_TRUE(loose->ActiveSelf());
  EXPECT_EQ(loose->transform->Position(), head);
  EXPECT_EQ(loose->transform->LocalScale().x, -1.f);  // facing the way the zombie faced
  EXPECT_EQ(loose->GetComponent<engine::SpriteRenderer>()->sortingOrder, order);
  ASSERT_EQ(SpawnsOf("Brain").size(), 1u);
  EXPECT_EQ(SpawnsOf("Brain")[0].position, head);
  ASSERT_EQ(SpawnsOf("Bone5").size(), 1u);
  // The bone's scale is the opposite of the facing, +1 for a zombie facing left, while the loose
  // head and the blood carry the facing itself, -1.
  EXPECT_EQ(SpawnsOf("Bone5")[0].scaleX, 1.f);  // facing left
  ASSERT_EQ(SpawnsOf("HeadBlood").size(), 1u);
  const Spawn blood = SpawnsOf("HeadBlood")[0];
  EXPECT_EQ(blood.parent, zombie->body);
  EXPECT_EQ(blood.scaleX, -1.f);
  EXPECT_NEAR(blood.position.x, head.x + 0.25f, 1e-5f);  // shifted with the second death
  EXPECT_NEAR(blood.position.y, head.y - 0.85f, 1e-5f);
  EXPECT_EQ(SoundsPlaying(), 1);
  // Bone6 belongs to ordinary deaths, so a beheaded zombie must not leave it.
  EXPECT_TRUE(SpawnsOf("Bone6").empty());

  // The loose head flies off backwards, away from the stickman.
  world.Frames(3);
  EXPECT_GT(loose->GetComponent<engine::Rigidbody2D>()->Velocity().x, 0.f);
}

TEST_F(ZombieDamage, ASingleDeathKindAlwaysPlaysTheFirstDeath) {
  StartLevel();
  for (const char* kind : {"Zombie2", "Zombie3-Flying", "Zombie5-Flying"}) {
    // A kind that chose its death at random would still show the first one four times running in 1
    // of 16 attempts. Over all three kinds that luck falls to 1 in 4096.
    for (int i = 0; i < 4; ++i) {
      ZombieController* zombie = Zombie(kind, 5.f, 0.f);
      zombie->TakeDamage(1000.f, DAMAGE_TYPE::HEADSHOT, zombie->head->Position());
      EXPECT_TRUE(AnimatorOf(zombie)->GetBool("isDead")) << kind;
      EXPECT_FALSE(AnimatorOf(zombie)->GetBool("isDead2")) << kind;
    }
  }
}

TEST_F(ZombieDamage, AnExplosionBlowsEveryPartOffIntoItsLooseCopy) {
  StartLevel();
  ZombieController* zombie = Zombie("Zombie2", 5.f);  // with its club
  ASSERT_EQ(zombie->bodyParts.size(), 7u);
  std::map<std::string, engine::Vector3> at;
  // Positions are stored before the blast, so that each loose copy can be compared with the place
  // its part left.
  for (const auto& part : zombie->bodyParts) at[part.name] = part.part->transform->Position();
  zombie->TakeDamage(1000.f, DAMAGE_TYPE::EXPLOSION, {5.f, 0.f, 0.f});
  for (const auto& part : zombie->bodyParts) {
    EXPECT_FALSE(part.part->ActiveSelf()) << part.name;
    // A loose part is named after the kind and the part, with a space between them. Changing
    // either name in the templates breaks this lookup.
    engine::GameObject* loose = world.Scene().Find("Zombie2 " + part.name);
    ASSERT_NE(loose, nullptr) << part.name;
    EXPECT_TRUE(loose->ActiveSelf()) << part.name;
    EXPECT_EQ(loose->transform->Position(), at[part.name]) << part.name;
    EXPECT_EQ(loose->transform->LocalScale().x, -1.f) << part.name;
  }
  EXPECT_TRUE(SpawnsOf("Bone6").empty());
  EXPECT_TRUE(SpawnsOf("HeadBlood").empty());

  // The parts land and go back to their pool at their own scale.
  world.Seconds(3.1f);
  for (const auto& part : zombie->bodyParts) {
    engine::GameObject* loose = world.Scene().Find("Zombie2 " + part.name);
    EXPECT_FALSE(loose->ActiveSelf()) << part.name;
    // The copy was mirrored to -1 when thrown. It has to return at 1, or the next use would start
    // from the mirrored scale.
    EXPECT_EQ(loose->transform->LocalScale().x, 1.f) << part.name;
  }
}

TEST_F(ZombieDamage, AnOrdinaryDeathLeavesTheBodyBoneAndPushesBackHalfTheTime) {
  StartLevel();
  for (bool push : {true, false}) {
    ZombieController* zombie = Zombie("Zombie2", 5.f);
    // Zombie2 has a single death and draws nothing for its animation, so the very first draw
    // decides the push: 0.5 or less throws the body back. With Zombie1 the same draw would pick
    // the animation instead.
    SeedWhere([push](engine::Random& r) { return (r.Value() <= 0.5f) == push; });
    zombie->TakeDamage(1000.f, DAMAGE_TYPE::NORMAL, {5.f, 0.f, 0.f});
    world.Frames(2);
    if (push) {
      EXPECT_GT(BodyOf(zombie)->Velocity().x, 2.f);
    } else {
      EXPECT_NEAR(BodyOf(zombie)->Velocity().x, 0.f, 1e-3f);
    }
    EXPECT_TRUE(zombie->head->gameObject->ActiveSelf());
  }
  // Spawns are not cleared between the two rounds, so there is one body bone for each kill, pushed
  // or not.
  ASSERT_EQ(SpawnsOf("Bone6").size(), 2u);
  EXPECT_EQ(SpawnsOf("Bone6")[0].scaleX, 1.f);
}

TEST_F(ZombieDamage, KillsDropOneOfSixCoinsSometimesTwiceAndBrainsOnlyFromHeadShots) {
  StartLevel();
  // A fixed seed makes the shares measured below the same on every run.
  world.Engine().random.Seed(7);
  constexpr int KILLS = 160;
  int doubles = 0, brains = 0;
  std::map<std::string, int> tags;
  for (int i = 0; i < KILLS; ++i) {
    ZombieController* zombie = Zombie("Zombie1", 5.f);
    const bool headShot = i % 2 == 0;
    // The list is emptied just before the hit, so everything in it afterwards belongs to this
    // kill.
    spawns.clear();
    zombie->TakeDamage(100.f, headShot ? DAMAGE_TYPE::HEADSHOT : DAMAGE_TYPE::NORMAL,
                       zombie->head->Position());
    std::vector<Spawn> coins;
    for (const Spawn& s : spawns) {
      // Coin tags are a size followed by a metal, so the prefix picks out coins and passes over
      // brains, blood and texts.
      if (s.tag.starts_with("Small") || s.tag.starts_with("Big")) coins.push_back(s);
    }
    ASSERT_TRUE(coins.size() == 1u || coins.size() == 2u);
    if (coins.size() == 2u) {
      ++doubles;
      // Metal and size are drawn once, and a second coin repeats them.
      EXPECT_EQ(coins[0].tag, coins[1].tag);
    }
    EXPECT_EQ(coins[0].position, zombie->transform->Position());
    ++tags[coins[0].tag];
    const int brain = static_cast<int>(SpawnsOf("Brain").size());
    if (!headShot) {
      EXPECT_EQ(brain, 0);
    }
    brains += brain;
    zombie->gameObject->SetActive(false);
  }
  // Two sizes times three metals make six tags, and each must turn up at least once in the 160
  // kills.
  EXPECT_EQ(tags.size(), 6u);
  for (const auto& [tag, count] : tags) {
    EXPECT_TRUE(tag.ends_with("Bronze") || tag.ends_with("Silver") || tag.ends_with("Gold")) << tag;
  }
  // The tolerance accepts 40 to 72 double drops in 160 kills around the expected 56.
  EXPECT_NEAR(doubles / static_cast<float>(KILLS), 0.35f, 0.1f);
  // Only the 80 head shots can drop a brain, so they are the divisor. About 48 are expected, and
  // 39 to 57 pass.
  EXPECT_NEAR(brains / (KILLS / 2.f), 0.6f, 0.12f);
}

TEST_F(ZombieDamage, AZombieThatDiesTwiceCountsOnceAndItsWaveFallsOnce) {
  ZombieController* first = nullptr;
  ZombieController* second = nullptr;
  StartLevel(1.f, [&](engine::Scene& s) {
    // Both are built along with the scene, so the wave counts them in its first frame. The
    // assertion after the level starts confirms the two.
    first = content::BuildZombie(s, ZombieKindDef::Find("Zombie1"), wave->transform, {4.f, GROUND_TOP, 0.f})
                ->GetComponent<ZombieController>();
    second = content::BuildZombie(s, ZombieKindDef::Find("Zombie6"), wave->transform, {6.f, GROUND_TOP, 0.f})
                 ->GetComponent<ZombieController>();
  });
  ASSERT_EQ(waveManager->numberAliveEnemies, 2);
  first->TakeDamage(100.f, DAMAGE_TYPE::NORMAL, {4.f, 0.f, 0.f});
  first->TakeDamage(100.f, DAMAGE_TYPE::EXPLOSION, {4.f, 0.f, 0.f});
  EXPECT_EQ(waveManager->numberAliveEnemies, 1);
  second->TakeDamage(100.f, DAMAGE_TYPE::NORMAL, {6.f, 0.f, 0.f});
  EXPECT_EQ(waveManager->numberAliveEnemies, 0);
  // The level has a single wave, so index 1 is one past the end and means that no wave is left. A
  // death counted twice would push it further.
  EXPECT_EQ(waves->currentWave, 1);
  EXPECT_TRUE(waves->AreAllWagesDefeated());
  // A second death reported for the same zombie changes nothing.
  first->MakeDead(DAMAGE_TYPE::NORMAL);
  EXPECT_EQ(waveManager->numberAliveEnemies, 0);
  EXPECT_EQ(waves->currentWave, 1);
}

TEST_F(ZombieDamage, AZombieOutsideAWaveDiesWithoutTellingAnyone) {
  StartLevel();
  // With no parent there is no wave to report to. The death must still run to its end, which the
  // body bone shows.
  engine::GameObject* lone =
      content::BuildZombie(world.Scene(), ZombieKindDef::Find("Zombie1"), nullptr, {5.f, GROUND_TOP, 0.f});
  world.Frames(1);
  auto* zombie = lone->GetComponent<ZombieController>();
  zombie->TakeDamage(100.f, DAMAGE_TYPE::NORMAL, {5.f, 0.f, 0.f});
  EXPECT_TRUE(zombie->isDead);
  EXPECT_FALSE(SpawnsOf("Bone6").empty());
}

}  // namespace

namespace {

struct HeadCase {
  const char* name;
  const char* kind;  // Zombie1's head is knocked off, Zombie2's pushed with its own throw
  float x;           // the stickman stands at -8
};
void PrintTo(const HeadCase& c, std::ostream* out) { *out << c.name; }

// The case's x decides the facing, since a zombie turns towards the stickman: at 4 it looks left,
// at -10 it looks right.
class LooseHeads : public EnemyFixture, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(LooseHeads, FlyBackwardsWhicheverWayTheirZombieFacedAndEveryTime) {
  const HeadCase& c = GetParam();
  StartLevel();
  // The second round kills another zombie of the same kind, so a throw that worked only once, or
  // state left over from the first head, would show up.
  for (int i = 0; i < 2; ++i) {
    ZombieController* zombie = Zombie(c.kind, c.x);
    const float facing = zombie->transform->LocalScale().x > 0.f ? 1.f : -1.f;
    zombie->TakeDamage(1000.f, DAMAGE_TYPE::HEADSHOT, zombie->head->Position());
    world.Frames(3);
    engine::GameObject* head = world.Scene().Find(zombie->dummyHead);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->transform->LocalScale().x, facing);
    // Multiplying by the facing turns both directions into one check. Facing right needs a
    // velocity below -1, and facing left needs one above 1.
    EXPECT_LT(head->GetComponent<engine::Rigidbody2D>()->Velocity().x * facing, -1.f);
    zombie->gameObject->SetActive(false);
  }
}

// Both ways of throwing a head are tried on both sides of the stickman, because a sign error in
// one of them would show on one side only.
INSTANTIATE_TEST_SUITE_P(Kinds, LooseHeads,
                         ::testing::Values(HeadCase{"KnockedFacingLeft", "Zombie1", 4.f},
                                           HeadCase{"KnockedFacingRight", "Zombie1", -10.f},
                                           HeadCase{"PushedFacingLeft", "Zombie2", 4.f},
                                           HeadCase{"PushedFacingRight", "Zombie2", -10.f}),
                         [](const ::testing::TestParamInfo<HeadCase>& c) {
                           return std::string(c.param.name);
                         });

}  // namespace
