/*
 * Checks the pool data that the game loads from its content files, and the reader that turns JSON
 * values into settings. The first test compares the tags of the bullet, effect and text pools with
 * fixed lists. The second builds one copy of each bullet template in an empty scene and inspects
 * its components. The last one feeds the reader bad values and checks how it reports them.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "TestWorld.h"
#include "content/templates/ShotPoolers.h"
#include "content/templates/TemplateJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "weapons/BulletController.h"
#include "weapons/PowerBulletController.h"
#include "weapons/ShellController.h"

namespace {

// Collects the tags and checks each entry on the way. Duplicates have to be caught here, because
// the set swallows them and the later comparison would not notice. The checks do not stop the
// loop, so one run reports every bad entry.
std::set<std::string> Tags(const std::vector<Pool>& pools) {
  std::set<std::string> tags;
  for (const Pool& pool : pools) {
    EXPECT_GE(pool.size, 1) << pool.tag;
    EXPECT_TRUE(tags.insert(pool.tag).second) << pool.tag << " twice";
  }
  return tags;
}

TEST(PoolTags, TheDataFilesHoldEveryTagTheShotsEffectsAndTextsAreSpawnedBy) {
  // The sets are compared for equality, so a tag missing from the data fails and so does an extra
  // one. Whoever adds or renames a pool has to change these lists too.
  const std::set<std::string> bullets = {
      "small bullet 1", "small bullet 2", "medium bullet 1", "medium bullet 2", "shotgun bullet",
      "power bullet",   "machine bullet", "small shell",     "medium shell 1",  "medium shell 2"};
  const std::set<std::string> effects = {"Blood",
                                         "PowerHit",
                                         "Hit_A",
                                         "Hit_B",
                                         "Bone1",
                                         "Bone2",
                                         "Bone3",
                                         "Bone4",
                                         "Bone5",
                                         "Bone6",
                                         "Skull",
                                         "HeadBlood",
                                         "GrenadeExplosion",
                                         "MineExplosion",
                                         "Shadow",
                                         "EggSmoke",
                                         "BrokenUpperEgg",
                                         "BrokenLowerEgg",
                                         "Smoke",
                                         "Star",
                                         "Smiley",
                                         "Heart",
                                         "ElectricAir",
                                         "ElectricBall",
                                         "RockHit",
                                         "FireworkRocket",
                                         "FireworkExplosion",
                                         "Bubble"};
  const std::set<std::string> texts = {
      "TextDamage",     "TextCriticalDamage", "TextHeadshotDamage", "TextHeadshot", "TextMiss",
      "TextBronzeCoin", "TextSilverCoin",     "TextGoldCoin",       "TextBrain",    "TextLevelUp"};
  EXPECT_EQ(Tags(content::LoadBulletPools()), bullets);
  EXPECT_EQ(Tags(content::LoadEffectPools()), effects);
  EXPECT_EQ(Tags(content::LoadTextPools()), texts);
}

TEST(PoolTags, EveryBulletTemplateHasItsRuleAndOutlivesAFlightAcrossThePlayArea) {
  TestWorld world;
  world.Load(2, [](engine::Scene&) {});
  for (const Pool& pool : content::LoadBulletPools()) {
    // Names the template in any failure below, which would otherwise not tell which round of the
    // loop it came from.
    SCOPED_TRACE(pool.tag);
    engine::GameObject* copy = pool.prefab(world.Scene());
    // The tag alone decides the kind: one containing "shell" needs just its controller and skips
    // the bullet checks.
    if (pool.tag.find("shell") != std::string::npos) {
      EXPECT_NE(copy->GetComponent<ShellController>(), nullptr);
      continue;
    }
    EXPECT_EQ(copy->tag, "Bullet");
    auto* bullet = copy->GetComponent<BulletController>();
    ASSERT_NE(bullet, nullptr);
    // Comparing the flag with the tag test works in both directions: the right template must have
    // the flag and the others must not.
    EXPECT_EQ(bullet->isShotgunBullet, pool.tag == "shotgun bullet");
    EXPECT_EQ(bullet->isMachineBullet, pool.tag == "machine bullet");
    // The lookup by base class also finds the derived controller, so only the cast tells a power
    // bullet from a plain one.
    EXPECT_EQ(dynamic_cast<PowerBulletController*>(bullet) != nullptr, pool.tag == "power bullet");
    // Speed times lifetime is the distance a bullet can cover. At speed 20, one second gives 20
    // and fails, while two seconds give 40 and pass.
    EXPECT_GE(bullet->speed * bullet->aliveDuration, 21.f);
  }
}

TEST(PoolTags, AMalformedTemplateValueIsReportedWithItsPlaceAndKey) {
  // Both values are present but wrong: a text where a number belongs, and a colour part of 300,
  // above the 255 a byte can hold.
  const nlohmann::json entry = nlohmann::json::parse(R"({"speed": "fast", "color": [300, 0, 0]})");
  const content::TemplateJson values(entry, "bullets.json bullets[3]");
  EXPECT_EQ(values.Float("aliveDuration", 2.f), 2.f);  // absent: the default
  // The exception is caught by hand because its wording matters: the place given to the
  // constructor, then the key, then what was expected.
  try {
    values.Float("speed", 20.f);
    FAIL() << "a text was read as a number";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "bullets.json bullets[3]: \"speed\" must be a number");
  }
  // The default is for an absent key only; a bad value must throw and not quietly turn white.
  EXPECT_THROW(values.Color("color", engine::Color::White()), std::runtime_error);
}

}  // namespace
