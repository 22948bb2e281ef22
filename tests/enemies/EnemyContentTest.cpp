// The enemies' data and templates: every kind of the assets builds and is pooled, bad data is named,
// and a wave stacks its zombies' drawing orders.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "content/enemies/EnemyTemplate.h"
#include "content/enemies/EvilHornDef.h"
#include "content/enemies/ZombieRig.h"
#include "engine/render/SpriteRenderer.h"
#include "pools/ZombieBodyPartPooler.h"
#include "pools/ZombiePooler.h"

namespace {

using content::EvilHornDef;
using content::ZombieKindDef;
using content::ZombieLook;

// Follows the enemies' data from the loaded assets to built scene objects. Hand-written JSON goes
// through the same FromJson calls, which must either fill in defaults or throw an error that names
// the entry and the key. The data tests need no level. The template tests call StartLevel first,
// because it creates the wave that enemies are parented to and the pools they rely on.
TEST(EnemyData, TheAssetsHoldWalkersAParachutistAndFliersWithTheSingleDeathNames) {
  const std::vector<ZombieKindDef>& kinds = ZombieKindDef::Kinds();
  ASSERT_GE(kinds.size(), 5u);
  int walkers = 0, parachutists = 0, fliers = 0;
  // Each kind lands in one group only. Flying is asked first, so a flier that also had isFalling
  // set would count as a flier, not as a parachutist.
  for (const ZombieKindDef& kind : kinds) {
    if (kind.IsFlier()) {
      ++fliers;
      EXPECT_TRUE(kind.isFlyingUpDown) << kind.name;
    } else if (kind.isFalling) {
      ++parachutists;
    } else {
      ++walkers;
    }
  }
  EXPECT_GE(walkers, 2);
  EXPECT_GE(parachutists, 1);
  EXPECT_GE(fliers, 2);
  // Other enemy tests look these kinds up by literal name and expect the first death animation
  // from them every time, so renaming one in the assets breaks more than this check.
  for (const char* name : {"Zombie2", "Zombie3-Flying", "Zombie5-Flying"})
    EXPECT_NO_THROW(ZombieKindDef::Find(name));
  EXPECT_TRUE(ZombieKindDef::Find("Zombie3-Flying").IsFlier());
  EXPECT_TRUE(ZombieKindDef::Find("Zombie5-Flying").IsFlier());
  EXPECT_NO_THROW(EvilHornDef::Load());
}

// The name becomes the suffix of the generated test's name, so it may hold only letters and digits
// and must be unique within its suite.
struct BadEntry {
  const char* name;
  const char* json;
  const char* message;  // part of what is reported
};
// GoogleTest finds this by argument lookup and prints the name for a failing case instead of the
// struct's raw bytes.
void PrintTo(const BadEntry& c, std::ostream* out) { *out << c.name; }

class BadZombieData : public ::testing::TestWithParam<BadEntry> {};

TEST_P(BadZombieData, IsReportedWithTheEntryAndTheKey) {
  const BadEntry& c = GetParam();
  try {
    // A malformed literal would throw nlohmann's own exception, which is not a runtime_error. It
    // would escape the catch below and fail the test rather than pass as reported data.
    ZombieKindDef::FromJson(nlohmann::json::parse(c.json), "zombies.json kinds[3]");
    FAIL() << "accepted " << c.json;
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("zombies.json kinds[3]"), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// Each entry breaks one rule and keeps a valid name, so the error can come only from the key under
// test. Health of 50 is the edge: a level takes 50 off before scaling, which would leave such a
// zombie with nothing.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadZombieData,
    ::testing::Values(
        BadEntry{"UnknownKey", R"({"name": "Z", "helth": 120})", "unknown key \"helth\""},
        BadEntry{"HealthOfFifty", R"({"name": "Z", "health": 50})", "\"health\" must be above 50"},
        BadEntry{"WrongKind", R"({"name": "Z", "speed": "fast"})", "\"speed\""},
        BadEntry{"UnknownPlan", R"({"name": "Z", "plan": "swimmer"})", "\"plan\""},
        BadEntry{"UnknownHat", R"({"name": "Z", "hat": "crown"})", "\"hat\" is \"crown\""},
        BadEntry{"FlierWithoutWings", R"({"name": "Z", "plan": "flier", "wings": "none"})", "\"wings\""},
        BadEntry{"ReversedRange", R"({"name": "Z", "partForceY": [6, 3]})", "\"partForceY\""},
        BadEntry{"NoPool", R"({"name": "Z", "headPoolSize": 0})", "\"headPoolSize\""}),
    [](const ::testing::TestParamInfo<BadEntry>& c) { return std::string(c.param.name); });

class BadBossData : public ::testing::TestWithParam<BadEntry> {};

TEST_P(BadBossData, IsReportedWithTheKey) {
  const BadEntry& c = GetParam();
  try {
    // The boss has a parser and limits of his own, so the cases above do not cover him.
    EvilHornDef::FromJson(nlohmann::json::parse(c.json), "boss.json boss");
    FAIL() << "accepted " << c.json;
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("boss.json boss"), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// The boss may have any health above 0, while zombies need more than 50. The empty name is refused
// here although a name left out is accepted and becomes the default.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadBossData,
    ::testing::Values(BadEntry{"Wings", R"({"wings": "bat"})", "\"wings\" must be \"none\""},
                      BadEntry{"NoHealth", R"({"health": 0})", "\"health\" must be above 0"},
                      BadEntry{"BackwardsSpeed", R"({"speed": -1})", "\"speed\" must be 0 or more"},
                      BadEntry{"TooMuchGold", R"({"numberOfGold": 150})",
                               "\"numberOfGold\" must be from 0 to 100"},
                      BadEntry{"NoName", R"({"name": ""})", "\"name\" must be a name"}),
    [](const ::testing::TestParamInfo<BadEntry>& c) { return std::string(c.param.name); });

TEST(EnemyData, KeysLeftOutTakeTheirDefaults) {
  // Only the name is given, so every value checked on this zombie comes from the definition's
  // defaults.
  const ZombieKindDef zombie = ZombieKindDef::FromJson(nlohmann::json::parse(R"({"name": "Z"})"), "z");
  EXPECT_EQ(zombie.plan, "walker");
  EXPECT_FLOAT_EQ(zombie.health, 110.f);
  EXPECT_FLOAT_EQ(zombie.attackDistance, 0.95f);
  EXPECT_EQ(zombie.headPoolSize, 3);
  EXPECT_FLOAT_EQ(zombie.partForceY.y, 6.f);
  EXPECT_EQ(zombie.headThrow, "knocked");
  EXPECT_EQ(zombie.look, ZombieLook{});
  // An empty object is enough for the boss, because even his name has a default.
  const EvilHornDef boss = EvilHornDef::FromJson(nlohmann::json::object(), "boss");
  EXPECT_EQ(boss.name, "EvilHorn");
  EXPECT_FLOAT_EQ(boss.health, 2500.f);
  EXPECT_FLOAT_EQ(boss.numberOfGold, 10.f);
  EXPECT_EQ(boss.look, EvilHornDef::DefaultLook());
}

class EnemyTemplates : public EnemyFixture {};

TEST_F(EnemyTemplates, EveryKindBuildsWithItsHitCollidersAndItsPartsPooled) {
  StartLevel();
  for (const ZombieKindDef& kind : ZombieKindDef::Kinds()) {
    // The kind's own spawn height is used, so fliers and parachutists start where their data puts
    // them and not on the ground.
    ZombieController* zombie = Zombie(kind, 6.f, kind.spawnHeight);
    EXPECT_EQ(zombie->gameObject->name, kind.name);
    EXPECT_EQ(zombie->head->gameObject->name, "head");
    EXPECT_TRUE(zombie->head->gameObject->CompareTag("Enemy"));
    EXPECT_TRUE(zombie->body->gameObject->CompareTag("Enemy"));
    EXPECT_EQ(zombie->shadow->name, "shadow");
    EXPECT_NE(zombie->healthBar, nullptr);
    // This must stop the test, since the pooler is dereferenced on the next line.
    ASSERT_NE(zombie->bodyPartPooler, nullptr) << kind.name;
    const auto* parts = zombie->bodyPartPooler->GetComponent<ZombieBodyPartPooler>();
    for (const auto& part : zombie->bodyParts) {
      EXPECT_NE(part.part->GetComponent<engine::SpriteRenderer>(), nullptr) << kind.name << " " << part.name;
      // Loose parts are pooled per zombie under the part's name. Heads are different: they sit in
      // the shared ZombiePooler under the zombie's dummyHead tag, as checked after the loop.
      EXPECT_EQ(parts->PoolSize(part.name), kind.partPoolSize) << kind.name << " " << part.name;
    }
    EXPECT_EQ(ZombiePooler::Instance->PoolSize(zombie->dummyHead), kind.headPoolSize);
    // Every kind is built at the same x, so the one just checked is switched off before the next
    // arrives.
    zombie->gameObject->SetActive(false);
  }
}

TEST_F(EnemyTemplates, AWaveDrawsEachLaterZombieFurtherBackExceptItsShadow) {
  std::vector<engine::GameObject*> zombies;
  // The zombies are added while the scene is still being built, so all three are in the wave
  // before its first frame. The fixture has already set the wave when this callback runs.
  StartLevel(1.f, [&](engine::Scene& s) {
    for (int i = 0; i < 3; ++i) {
      zombies.push_back(content::BuildZombie(s, ZombieKindDef::Find("Zombie1"), wave->transform,
                                             {4.f + static_cast<float>(i), GROUND_TOP, 0.f}));
    }
  });
  const ZombieLook& look = ZombieKindDef::Find("Zombie1").look;
  auto orderOf = [](engine::GameObject* zombie, const char* path) {
    return zombie->transform->Find(path)->gameObject->GetComponent<engine::SpriteRenderer>()->sortingOrder;
  };
  const int headOrder = look.sortingOrder + content::ZombieRig::HEAD_ORDER;
  EXPECT_EQ(orderOf(zombies[0], "Pose/Hips/body/head"), headOrder);
  // The third zombie lies 70 orders below the first. Its canvas drops by the same amount further
  // down, which keeps a health bar in step with its own zombie.
  EXPECT_EQ(orderOf(zombies[2], "Pose/Hips/body/head"), headOrder - 70);
  EXPECT_EQ(orderOf(zombies[2], "shadow"), orderOf(zombies[0], "shadow"));
  EXPECT_EQ(zombies[2]->GetComponentInChildren<engine::Canvas>(true)->sortingOrder,
            zombies[0]->GetComponentInChildren<engine::Canvas>(true)->sortingOrder - 70);
}

}  // namespace

namespace {

TEST_F(EnemyTemplates, ALevelBuildsItsEnemiesByKindNameAtTheirHeightsAndPoolsThemSkippingTheBoss) {
  StartLevel();
  engine::GameObject* boss = content::BuildEnemy(world.Scene(), "EvilHorn", wave->transform, 6.f);
  engine::GameObject* flier = content::BuildEnemy(world.Scene(), "Zombie3-Flying", wave->transform, 5.f);
  // The last argument overrides the height. The two calls above leave it out and get the spawn
  // height from the definition.
  engine::GameObject* walker = content::BuildEnemy(world.Scene(), "Zombie1", wave->transform, 4.f, -0.5f);
  EXPECT_NE(boss->GetComponent<EvilHornController>(), nullptr);
  EXPECT_FLOAT_EQ(boss->transform->Position().y, EvilHornDef::Loaded().spawnHeight);
  EXPECT_FLOAT_EQ(flier->transform->Position().y, ZombieKindDef::Find("Zombie3-Flying").spawnHeight);
  EXPECT_FLOAT_EQ(walker->transform->Position().y, -0.5f);
  EXPECT_TRUE(content::IsBossKind("EvilHorn"));
  EXPECT_THROW(content::BuildEnemy(world.Scene(), "Zombie99", wave->transform, 0.f), std::runtime_error);
  // The list names the boss beside an ordinary kind. His name must not be treated as an unknown
  // zombie kind, which is what makes Zombie99 throw above.
  EXPECT_NO_THROW(content::AddEnemyPools(world.Scene(), std::vector<std::string>{"EvilHorn", "Zombie1"}));
}

}  // namespace
