// Reloading: on the last bullet with its sound, from the button, and silently when an empty gun
// comes into the hand; and what a change of guns does to a reload under way.

#include "GunFixture.h"

namespace {

class GunReload : public GunFixture {
 protected:
  // Holds the stick forward until the magazine is down to bullets (at most a few seconds).
  void ShootDownTo(int bullets) {
    Aim({1.f, 0.f});
    for (int frame = 0; frame < 600 && BulletsLeft() > bullets; ++frame) world.Frames(1);
    ASSERT_EQ(BulletsLeft(), bullets);
  }
  bool Reloading() { return Shown("ReloadBackground"); }
  float ReloadFill() { return stickman->reloadBar->FillAmount(); }
};

TEST_F(GunReload, TheLastBulletStartsTheReloadAndTheArmRestsUntilTheBarIsFull) {
  StartLevel({"gun1"});
  ListenTo("reload");
  ShootDownTo(0);
  EXPECT_EQ(Magazine(), "0/15");
  EXPECT_EQ(Plays(), 1);
  EXPECT_TRUE(Reloading());

  // The finger still aims, but the arm hangs at the body while the bar fills over 1 s.
  world.Seconds(0.5f);
  EXPECT_NEAR(ReloadFill(), 0.5f, 0.05f);
  EXPECT_FALSE(Shown("Aim"));
  const engine::Vector3 rest = Find("GunArmRest")->transform->Position();
  EXPECT_NEAR(arm->transform->Position().x, rest.x, 1e-3f);
  EXPECT_EQ(Magazine(), "0/15");

  world.Seconds(0.55f);
  EXPECT_FALSE(Reloading());
  EXPECT_LE(BulletsLeft(), 15);
  EXPECT_GE(BulletsLeft(), 14);  // firing goes on at once
  EXPECT_EQ(Plays(), 1);
}

TEST_F(GunReload, TheButtonReloadsOnlyAPartialMagazine) {
  StartLevel({"gun1"});
  ListenTo("reload");
  auto* button = Find("Btn-Reload")->GetComponent<engine::Button>();
  EXPECT_FALSE(button->Interactable());
  Tap("Btn-Reload");
  EXPECT_FALSE(Reloading());

  ShootDownTo(13);
  LetGo();
  EXPECT_TRUE(button->Interactable());
  Tap("Btn-Reload");
  EXPECT_TRUE(Reloading());
  EXPECT_EQ(Plays(), 1);
  world.Seconds(1.05f);
  EXPECT_EQ(Magazine(), "15/15");
  EXPECT_FALSE(Reloading());
  EXPECT_FALSE(button->Interactable());
}

TEST_F(GunReload, ChangingGunsDropsTheReloadAndKeepsThePartialMagazine) {
  StartLevel({"gun1", "gun2"});
  ListenTo("reload");
  ShootDownTo(12);
  LetGo();
  Tap("Btn-Reload");
  ASSERT_TRUE(Reloading());

  Tap("Btn-SwitchGun");
  EXPECT_EQ(Magazine(), "20/20");
  EXPECT_FALSE(Reloading());
  Tap("Btn-SwitchGun");
  EXPECT_EQ(Magazine(), "12/15");
  EXPECT_FALSE(Reloading());
  EXPECT_EQ(Plays(), 1);
}

TEST_F(GunReload, AnEmptyGunTakenInHandReloadsSilently) {
  StartLevel({"gun1", "gun2"});
  ListenTo("reload");
  ShootDownTo(0);
  LetGo();
  ASSERT_EQ(Plays(), 1);
  Tap("Btn-SwitchGun");  // the reload of the empty pistol is dropped
  EXPECT_EQ(Magazine(), "20/20");
  EXPECT_FALSE(Reloading());

  Tap("Btn-SwitchGun");
  EXPECT_EQ(Magazine(), "0/15");
  EXPECT_TRUE(Reloading());
  EXPECT_EQ(Plays(), 1);
  world.Seconds(1.05f);
  EXPECT_EQ(Magazine(), "15/15");
}

}  // namespace
