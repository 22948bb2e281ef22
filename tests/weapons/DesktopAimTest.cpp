#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "player/RightHandController.h"
#include "services/DesktopLevelFixture.h"

namespace {

class DesktopAimTest : public DesktopLevelFixture {
 protected:
  RightHandController& Arm() { return *RightHandController::Instance; }
  // The pixel of a world point beside the shoulder.
  engine::Vector2 Pixel(engine::Vector2 fromShoulder) {
    const engine::Vector3 shoulder = Arm().shootPos->Position();
    return engine::Camera::Main(world.Scene())
        ->WorldToScreenPoint({shoulder.x + fromShoulder.x, shoulder.y + fromShoulder.y});
  }
  // Holds the mouse's left button at a pixel for some frames, then lets go; returns the bullets fired.
  int HoldMouse(engine::Vector2 pixel, int frames = 30) {
    const int before = Arm().remainingBulletCount;
    Input().SetMousePosition(pixel);
    Input().TouchDown(engine::Input::MOUSE_FINGER, pixel);
    world.Frames(frames);
    const int after = Arm().remainingBulletCount;
    Input().TouchUp(engine::Input::MOUSE_FINGER, pixel);
    world.Frames(1);
    return before - after;
  }
};

struct AimCase {
  const char* name;
  engine::Vector2 fromShoulder;  // where the cursor is, in world units from the shoulder
  bool fires;
  float heading;  // the joystick's direction while held, when it fires
};
void PrintTo(const AimCase& c, std::ostream* out) { *out << c.name; }

class DesktopAimCaseTest : public DesktopAimTest, public ::testing::WithParamInterface<AimCase> {};

// The cursor gives the joystick the direction from the shoulder; the gun's dead zone still holds.
TEST_P(DesktopAimCaseTest, TheGunAimsAtTheCursorWhileTheButtonIsHeld) {
  const AimCase c = GetParam();
  StartLevel();
  const engine::Vector2 pixel = Pixel(c.fromShoulder);
  ASSERT_EQ(ui.Raycast(world.Engine(), pixel)->name, "AimCatcher") << "the cursor is on the field";
  Input().SetMousePosition(pixel);
  Input().TouchDown(engine::Input::MOUSE_FINGER, pixel);
  world.Frames(2);
  const engine::Vector2 d = Arm().joyStick->Direction();
  if (c.fires) {
    EXPECT_NEAR(std::atan2(d.y, d.x) * engine::RAD_TO_DEG, c.heading, 2.f);
    EXPECT_NEAR(std::sqrt(d.SqrMagnitude()), 1.f, 0.01f);
  }
  world.Frames(28);
  Input().TouchUp(engine::Input::MOUSE_FINGER, pixel);
  world.Frames(1);
  EXPECT_EQ(Arm().remainingBulletCount < Arm().clipCount, c.fires);
  EXPECT_EQ(Arm().joyStick->Direction().SqrMagnitude(), 0.f) << "letting go lets the joystick go";
}

INSTANTIATE_TEST_SUITE_P(Cursors, DesktopAimCaseTest,
                         ::testing::Values(AimCase{"FarRight", {4.f, 0.f}, true, 0.f},
                                           AimCase{"UpLeft", {-3.f, 3.f}, true, 135.f},
                                           AimCase{"DownRight", {2.f, -0.6f}, true, -16.7f},
                                           AimCase{"OnTheShoulder", {0.1f, 0.1f}, false, 0.f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DesktopAimTest, WithMouseAimOffOrOnAControlTheMouseDoesNotShoot) {
  StartLevel();
  EXPECT_EQ(HoldMouse(Middle("btnPause"), 2), 0);
  Key(engine::Key::ESCAPE);  // the click above paused the game
  ASSERT_FALSE(Paused());
  SettingsManager::Instance->SetMouseAim(false);
  EXPECT_EQ(HoldMouse(Pixel({4.f, 0.f})), 0);
  SettingsManager::Instance->SetMouseAim(true);
  EXPECT_GT(HoldMouse(Pixel({4.f, 0.f})), 0);
}

}  // namespace
