/*
 * Checks how the ability buttons follow the record and the stickman's magic. Unlocks are written
 * to the record before StartScene, which builds the scene from it; after that, changes in magic
 * alone switch the buttons between enabled and disabled.
 */
#include "StickmanFixture.h"

namespace {

class EquipmentManagerTest : public StickmanFixture {
 protected:
  static bool Shown(engine::Button* button) { return button->gameObject->ActiveSelf(); }
  static bool LooksEnabled(engine::Button* button) {
    return button->Interactable() && button->Label()->color == engine::Color::White();
  }
};

TEST_F(EquipmentManagerTest, OnlyUnlockedAbilitiesHaveButtons) {
  record.abilityUnlocked["Mine"] = true;
  record.abilityUnlocked["SUV"] = true;
  StartScene();
  EXPECT_TRUE(Shown(equipment->btnMine));
  EXPECT_FALSE(Shown(equipment->btnGrenade));
  EXPECT_TRUE(Shown(equipment->btnSUV));
}

TEST_F(EquipmentManagerTest, AButtonLooksEnabledExactlyWhileTheMagicCoversItsCost) {
  record.abilityUnlocked["Mine"] = true;
  record.abilityUnlocked["Grenade"] = true;
  StartScene();
  // These asserts pin the costs that the amounts below are chosen around: 11.5 covers 10 but not
  // 12, and 12.5 covers both.
  ASSERT_FLOAT_EQ(equipment->requiredMagicPoints["Mine"], 10.f);
  ASSERT_FLOAT_EQ(equipment->requiredMagicPoints["Grenade"], 12.f);
  EXPECT_TRUE(LooksEnabled(equipment->btnMine));
  EXPECT_TRUE(LooksEnabled(equipment->btnGrenade));

  stickman->ReduceMagicPoint(3.5f);  // 11.5 left
  EXPECT_TRUE(LooksEnabled(equipment->btnMine));
  EXPECT_FALSE(equipment->btnGrenade->Interactable());
  EXPECT_EQ(equipment->btnGrenade->Label()->color, EquipmentManager::DISABLED_LABEL_COLOR);
  EXPECT_FALSE(equipment->btnSUV->Interactable()) << "the hidden SUV button follows too";
  EXPECT_FALSE(Shown(equipment->btnSUV));

  world.Frames(1);  // one regeneration tick: 12.5
  ASSERT_FLOAT_EQ(stickman->magic, 12.5f);
  EXPECT_TRUE(LooksEnabled(equipment->btnMine));
  EXPECT_TRUE(LooksEnabled(equipment->btnGrenade));
}

TEST_F(EquipmentManagerTest, AtHomeTheButtonsAreLeftAlone) {
  record.abilityUnlocked["Mine"] = true;
  StartScene(0);
  // With no costs loaded at home, the locked grenade button stays visible and SetEnable(0)
  // disables nothing, though zero magic would cover no cost in a level.
  EXPECT_TRUE(equipment->requiredMagicPoints.empty());
  EXPECT_TRUE(Shown(equipment->btnGrenade));
  equipment->SetEnable(0.f);
  EXPECT_TRUE(equipment->btnMine->Interactable());
}

}  // namespace
