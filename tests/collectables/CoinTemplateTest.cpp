/*
 * Checks the drop templates from both ends: what the pools hand out once a scene is built, and
 * what the JSON readers refuse. The first test spawns drops by pool tag through the CompanionWorld
 * scene and looks at their tags and controllers. The second needs no pool: it hands small JSON
 * entries straight to the FromJson functions and compares the error they throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CompanionWorld.h"
#include "collectables/BrainController.h"
#include "collectables/CoinController.h"
#include "collectables/CollectableController.h"
#include "content/collectables/CompanionDefs.h"
#include "content/collectables/DropDefs.h"
#include "content/templates/TemplateJson.h"

namespace {

using CoinTemplates = CompanionWorld;

TEST_F(CoinTemplates, EveryDropHasItsPoolAndWhatTheStickmanLooksFor) {
  struct Case {
    const char* tag;
    const char* objectTag;
    const char* coinType;  // "" for a drop that is not a coin
  };
  const Case cases[] = {{"SmallBronze", "Coin", "Bronze"},
                        {"BigBronze", "Coin", "Bronze"},
                        {"SmallSilver", "Coin", "Silver"},
                        {"BigSilver", "Coin", "Silver"},
                        {"SmallGold", "Coin", "Gold"},
                        {"BigGold", "Coin", "Gold"},
                        {"BossGold", "Coin", "Gold"},
                        {"PotOfGold", "PotOfGold", "Gold"},
                        {"Brain", "Brain", ""},
                        {"Wings", "Wing", ""},
                        {"MedKit", "MedKit", ""},
                        {"Antidote", "Antidote", ""},
                        {"StimPack", "StimPack", ""}};
  // Two tags matter per drop: the pool tag it is spawned by and the object tag it carries.
  // SmallBronze and BigBronze are separate pools, yet both give objects tagged Coin.
  for (const Case& c : cases) {
    engine::GameObject* drop = Spawn(c.tag, {0.f, 1.f, 0.f});
    ASSERT_NE(drop, nullptr) << c.tag;
    EXPECT_EQ(drop->tag, c.objectTag);
    EXPECT_EQ(drop->FindChild("PickUp")->tag, c.objectTag) << "the trigger the stickman walks into";
    // Tests the first character, so "" counts as no coin. Brain is then told apart by name,
    // because it has a controller type of its own.
    if (*c.coinType) {
      ASSERT_NE(drop->GetComponent<CoinController>(), nullptr) << c.tag;
      EXPECT_EQ(drop->GetComponent<CoinController>()->coinType, c.coinType);
    } else if (std::string(c.tag) == "Brain") {
      EXPECT_NE(drop->GetComponent<BrainController>(), nullptr);
    } else {
      EXPECT_NE(drop->GetComponent<CollectableController>(), nullptr) << c.tag;
    }
  }
  EXPECT_TRUE(Spawn("BossGold", {})->GetComponent<CoinController>()->isBossGold);
}

TEST_F(CoinTemplates, AFaultyValueIsReportedWithItsEntryAndKey) {
  struct Case {
    const char* json;
    const char* message;
  };
  // An entry holds just the key under test, so its message can't come from another given value.
  // The radius message names pickUpRadius too, although the entry leaves that key out.
  const Case cases[] = {
      {R"({"look": "ruby"})", "drops[0]: unknown \"look\" ruby"},
      {R"({"value": -1})", "drops[0]: \"value\" must not be negative"},
      {R"({"radius": 0})", "drops[0]: \"radius\" and \"pickUpRadius\" must be above 0"},
      {R"({"poolSize": 0})", "drops[0]: \"poolSize\" must be at least 1"},
      {R"({"color": [300, 0, 0]})",
       "drops[0]: \"color\" must be [r, g, b] or [r, g, b, a] with channels 0..255"},
  };
  for (const Case& c : cases) {
    const nlohmann::json entry = nlohmann::json::parse(c.json);
    try {
      content::DropDef::FromJson(content::TemplateJson(entry, "drops[0]"));
      // Reached when FromJson accepts the entry. ADD_FAILURE neither throws nor returns, so the
      // remaining cases still run.
      ADD_FAILURE() << c.json << " was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // For the egg halves just the exception type is checked, not its text.
  const nlohmann::json half = nlohmann::json::parse(R"({"forceXDirection": 0.5})");
  EXPECT_THROW(content::BrokenEggDef::FromJson(content::TemplateJson(half, "brokenEggs[0]")),
               std::runtime_error);
}

}  // namespace
