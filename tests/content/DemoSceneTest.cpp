/*
 * Plays the demo scene through the real input path: a mouse press and drag on the joystick's
 * screen rectangle must move the figure and switch its animation to Walk, and letting go must
 * bring back Idle.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "content/SceneRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

// The demo played with the mouse: dragging the joystick to the right walks the figure right.
TEST(DemoScene, JoystickDragWalksTheStickFigureWithItsWalkCycle) {
  engine::UiSystem ui;  // outlives the engine, whose scenes tell it when they go
  TestWorld world;
  world.Engine().AddSystem(&ui);
  world.Engine().input.SetScreenSize({1280.f, 720.f});
  content::RegisterScenes(world.Engine().sceneManager);
  world.Engine().sceneManager.LoadSceneImmediately(content::DEMO_SCENE);
  // Gives the loaded scene two frames before its objects are looked up and the joystick's
  // rectangle is read.
  world.Frames(2);
  engine::GameObject* figure = world.Scene().Find("Stickman");
  engine::GameObject* pad = world.Scene().Find("Joystick");
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(pad, nullptr);
  const engine::Rect r = pad->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Vector2 centre{r.x + r.width / 2.f, r.y + r.height / 2.f};
  const float startX = figure->transform->Position().x;

  auto& input = world.Engine().input;
  input.TouchDown(engine::Input::MOUSE_FINGER, centre);
  // The press gets a frame of its own before the drag begins.
  world.Frames(1);
  // A full pad width from the centre ends half a width beyond the pad's right edge, so the drag
  // must keep hold outside it.
  input.TouchMove(engine::Input::MOUSE_FINGER, centre + engine::Vector2{r.width, 0.f});
  world.Frames(30);
  EXPECT_GT(figure->transform->Position().x, startX + 0.5f);
  EXPECT_EQ(figure->GetComponent<engine::Animator>()->GetCurrentStateName(), "Walk");

  input.TouchUp(engine::Input::MOUSE_FINGER, centre + engine::Vector2{r.width, 0.f});
  world.Frames(30);
  EXPECT_EQ(figure->GetComponent<engine::Animator>()->GetCurrentStateName(), "Idle");
  world.Engine().RemoveSystem(&ui);
}

}  // namespace
