/*
 * Lays out the test scene's display on a canvas and collects in a TestLevelHud the widgets that
 * other code has to reach. Small helpers make the repeated pieces (bars, icons, buttons), and one
 * function per screen area places them and fills its part of the struct. Creation order matters,
 * because later siblings are drawn over earlier ones: panels come before what lies on them. The
 * keyboard is wired last, since it copies button pointers out of the finished struct.
 */
#include "content/testlevel/TestLevelHud.h"

#include <string>
#include <utility>

#include "content/testlevel/HudPictures.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "weapons/ButtonController.h"
#include "weapons/FunctionButtonController.h"
#include "weapons/KeyboardController.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// Anchors are fractions of the parent's rectangle with y pointing up, so offsets from a right or
// top edge are negative to move inwards.
constexpr Vector2 TOP_LEFT{0.f, 1.f};
constexpr Vector2 TOP_RIGHT{1.f, 1.f};
constexpr Vector2 BOTTOM_LEFT{0.f, 0.f};
constexpr Vector2 BOTTOM_RIGHT{1.f, 0.f};
constexpr Vector2 BOTTOM{0.5f, 0.f};
const Color PANEL = Color::Bytes(20, 22, 28, 170);

// A bar of the display: a dark track, a fill growing from the left, and its text on top.
engine::Image* Bar(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 position,
                   Vector2 size, Color fill, engine::Text** text, float fontSize) {
  // The corner radius follows the height: a bar 56 high gets 16.8.
  engine::Image* track = MakeImage(scene, name, parent, TOP_LEFT, position, size, PANEL, size.y * 0.3f);
  engine::Image* bar = MakeFullPanel(scene, "Fill", track->transform, fill);
  bar->fillMethod = engine::FillMethod::HORIZONTAL;
  bar->fillOrigin = engine::FillOrigin::LEFT;
  bar->raycastTarget = false;
  track->raycastTarget = false;
  // Callers that want no text pass null, as the experience bar does; its font size is then unused.
  if (text) {
    engine::RectTransform* rect = engine::RectTransform::Create(scene, "Text", track->transform);
    rect->Stretch();
    *text = rect->gameObject->AddComponent<engine::Text>("", fontSize);
    (*text)->outline = true;
  }
  // The fill is returned, not the track, because its fill amount is what shows the value.
  return bar;
}

// White leaves the picture's own colours unchanged. The picture may be null, as for the current
// gun, and be set later through the returned image.
engine::Image* Icon(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size, engine::PictureRef picture) {
  engine::Image* icon = MakeImage(scene, name, parent, anchor, position, size, Color::White());
  icon->picture = std::move(picture);
  icon->raycastTarget = false;
  return icon;
}

ButtonController* MoveButton(engine::Scene& scene, const char* name, engine::Transform* parent,
                             Vector2 position, const char* direction) {
  const Vector2 size{190.f, 190.f};
  // A radius of half the size, 95 of 190, makes the square face a circle.
  engine::Image* face = MakeImage(scene, name, parent, BOTTOM_LEFT, position, size, PANEL, size.y * 0.5f);
  auto* button = face->gameObject->AddComponent<ButtonController>();
  button->direction = direction;
  // Only the exact text "right" gives the right arrow; any other direction is drawn pointing left.
  engine::Image* arrow = MakeFullPanel(scene, "Arrow", face->transform, Color::White(),
                                       HudPictures::Arrow(std::string(direction) == "right"));
  arrow->preserveAspect = true;
  // The arrow covers the whole face, so it has to let presses through to the object that carries
  // the ButtonController.
  arrow->raycastTarget = false;
  return button;
}

// An action button told apart by its name. It has no children (those would make it an ability
// button): its icon is drawn over it as a later sibling that lets the fingers through.
engine::Button* ActionButton(engine::Scene& scene, const char* name, engine::Transform* parent,
                             Vector2 position, Vector2 size) {
  engine::Image* face = MakeImage(scene, name, parent, BOTTOM_RIGHT, position, size, PANEL, size.y * 0.25f);
  auto* button = face->gameObject->AddComponent<engine::Button>();
  // The same name labels the scene object and tells the controller which action it stands for, so
  // callers pass a FunctionButtonController constant.
  face->gameObject->AddComponent<FunctionButtonController>()->buttonName = name;
  // The Button is returned although the controller sits on the same object; Keyboard gets the
  // controller back with GetComponent.
  return button;
}

// The machine-form and power-arms buttons: the first child is the cool-down overlay, which takes the
// fingers while it shows (from the start: both buttons begin cooling down); the label comes second.
FunctionButtonController* CoolDownButton(engine::Scene& scene, const char* name, const char* label,
                                         engine::Transform* parent, Vector2 position) {
  const Vector2 size{300.f, 110.f};
  engine::Image* face =
      MakeImage(scene, name, parent, BOTTOM, position, size, Color::Bytes(70, 130, 200, 220), size.y * 0.25f);
  auto* button = face->gameObject->AddComponent<FunctionButtonController>();
  button->buttonName = name;
  // Has to be created before the label to become the first child.
  engine::Image* overlay = MakeFullPanel(scene, "Disable", face->transform, Color::Bytes(10, 12, 16, 190));
  // Matches the face's radius, 27.5 for a height of 110, so the dark cover does not stick out at
  // the rounded corners.
  overlay->cornerRadius = size.y * 0.25f;
  overlay->fillMethod = engine::FillMethod::HORIZONTAL;
  // Filled from the right, so a shrinking fill uncovers the button from its left side.
  overlay->fillOrigin = engine::FillOrigin::RIGHT;
  overlay->gameObject->AddComponent<engine::Button>()->SetInteractable(false);
  engine::RectTransform* text = engine::RectTransform::Create(scene, "Text", face->transform);
  text->Stretch();
  auto* caption = text->gameObject->AddComponent<engine::Text>(label, 48.f);
  caption->outline = true;
  return button;
}

void Counters(engine::Scene& scene, engine::Transform* canvas, TestLevelHud& hud) {
  // The strip is only a backdrop: the icons and texts are its siblings, positioned from the canvas
  // corner. Moving the strip means moving each of them as well.
  MakeImage(scene, "Counters", canvas, TOP_RIGHT, {-30.f, -30.f}, {520.f, 110.f}, PANEL, 30.f)
      ->raycastTarget = false;
  Icon(scene, "Coin Icon", canvas, TOP_RIGHT, {-470.f, -45.f}, {80.f, 80.f}, HudPictures::Coin());
  hud.textTotalCoins =
      MakeText(scene, "Text Total Coins", canvas, TOP_RIGHT, {-290.f, -45.f}, {180.f, 80.f}, "0", 52.f);
  hud.textTotalCoins->alignment = engine::TextAlign::MIDDLE_LEFT;
  Icon(scene, "Brain Icon", canvas, TOP_RIGHT, {-220.f, -45.f}, {80.f, 80.f}, HudPictures::Brain());
  hud.textTotalBrains =
      MakeText(scene, "Text Total Brains", canvas, TOP_RIGHT, {-40.f, -45.f}, {180.f, 80.f}, "0", 52.f);
  hud.textTotalBrains->alignment = engine::TextAlign::MIDDLE_LEFT;
}

void Vitals(engine::Scene& scene, engine::Transform* canvas, TestLevelHud& hud) {
  MakeImage(scene, "Vitals", canvas, TOP_LEFT, {20.f, -20.f}, {760.f, 190.f}, PANEL, 40.f)->raycastTarget =
      false;
  Icon(scene, "Level Badge", canvas, TOP_LEFT, {40.f, -35.f}, {160.f, 160.f},
       HudPictures::Circle(Color::Bytes(60, 150, 230)));
  // Same position and size as the badge and created after it, so the level number lies on the
  // disc.
  hud.textLevel = MakeText(scene, "Text Level", canvas, TOP_LEFT, {40.f, -35.f}, {160.f, 160.f}, "1", 72.f);
  // Bar also writes its text through the pointer it is given, so each call sets two members of
  // hud.
  hud.healthBar = Bar(scene, "Health Bar", canvas, {220.f, -40.f}, {540.f, 56.f}, Color::Bytes(220, 50, 50),
                      &hud.textHealth, 40.f);
  hud.magicBar = Bar(scene, "Magic Bar", canvas, {220.f, -106.f}, {540.f, 48.f}, Color::Bytes(60, 110, 235),
                     &hud.textMagic, 36.f);
  hud.expBar =
      Bar(scene, "Exp Bar", canvas, {220.f, -164.f}, {540.f, 22.f}, Color::Bytes(250, 200, 40), nullptr, 0.f);
}

void GunControls(engine::Scene& scene, engine::Transform* canvas, TestLevelHud& hud) {
  // The aiming joystick: a ring to press and a knob that follows the finger.
  const Vector2 stickSize{360.f, 360.f};
  engine::Image* background = MakeImage(scene, "Aim Joystick", canvas, BOTTOM_RIGHT, {-80.f, 70.f}, stickSize,
                                        Color::Bytes(255, 255, 255, 60), stickSize.x * 0.5f);
  // The joystick sits on the background, which still takes presses. The knob below has that
  // switched off, so a finger landing on it reaches the joystick.
  hud.aimJoystick = background->gameObject->AddComponent<engine::Joystick>();
  engine::RectTransform* handle = engine::RectTransform::Create(scene, "Handle", background->transform);
  // Anchored at the centre of the background with no offset, so the knob rests in the middle. Its
  // radius of 75 is half its size, which makes it round.
  handle->Place({0.5f, 0.5f}, {}, {150.f, 150.f});
  engine::Image* knob = handle->gameObject->AddComponent<engine::Image>(Color::Bytes(255, 255, 255, 170));
  knob->cornerRadius = 75.f;
  knob->raycastTarget = false;
  hud.aimJoystick->handle = handle;
  hud.aimJoystick->handleRange = 0.6f;

  hud.btnReload =
      ActionButton(scene, FunctionButtonController::RELOAD, canvas, {-470.f, 60.f}, {170.f, 170.f});
  // A sibling of the button, shifted from it by 20 on both axes, half of 170 - 130; changing
  // either size calls for a new offset. The gun image below follows the same rule with 300 by 150
  // and 260 by 110.
  Icon(scene, "Reload Icon", canvas, BOTTOM_RIGHT, {-490.f, 80.f}, {130.f, 130.f}, HudPictures::Reload());
  // Starts empty, as the gun image starts without a picture; both wait for other code to fill them
  // through hud.
  hud.textCurrentBullets =
      MakeText(scene, "Text Current Bullets", canvas, BOTTOM_RIGHT, {-445.f, 240.f}, {220.f, 80.f}, "", 56.f);

  hud.btnSwitchGun =
      ActionButton(scene, FunctionButtonController::SWITCH_GUN, canvas, {-110.f, 470.f}, {300.f, 150.f});
  hud.imgCurrentGun =
      Icon(scene, "Image Current Gun", canvas, BOTTOM_RIGHT, {-130.f, 490.f}, {260.f, 110.f}, nullptr);
}

void AimSlider(engine::Scene& scene, engine::Transform* canvas, TestLevelHud& hud) {
  MakeText(scene, "Aim Label", canvas, TOP_RIGHT, {-470.f, -150.f}, {120.f, 60.f}, "AIM", 40.f);
  engine::Image* track =
      MakeImage(scene, "Slider Aim", canvas, TOP_RIGHT, {-40.f, -160.f}, {420.f, 40.f}, PANEL, 20.f);
  // The slider lives on the track, while its fill and handle are children that it is told about at
  // the end, once they exist. Both have presses switched off so that the track receives them.
  hud.sliderAim = track->gameObject->AddComponent<engine::Slider>();
  engine::RectTransform* fill = engine::RectTransform::Create(scene, "Fill", track->transform);
  fill->Stretch();
  engine::Image* fillImage = fill->gameObject->AddComponent<engine::Image>(Color::Bytes(230, 40, 40, 200));
  fillImage->cornerRadius = 20.f;
  fillImage->raycastTarget = false;
  engine::RectTransform* handle = engine::RectTransform::Create(scene, "Handle", track->transform);
  handle->SetSizeDelta({56.f, 16.f});  // over the track's height
  engine::Image* knob = handle->gameObject->AddComponent<engine::Image>(Color::White());
  // The handle is 16 taller than the 40 high track, which gives 56 by 56; a radius of 28 makes it
  // a circle.
  knob->cornerRadius = 28.f;
  knob->raycastTarget = false;
  hud.sliderAim->fillRect = fill;
  hud.sliderAim->handleRect = handle;
}

// Copies the pointers as they are now, so the six buttons must already be built, and replacing one
// in hud later would not reach the keyboard.
void Keyboard(engine::Scene& scene, const TestLevelHud& hud) {
  auto* keyboard = scene.CreateObject("Keyboard")->AddComponent<KeyboardController>();
  keyboard->btnMoveLeft = hud.btnMoveLeft;
  keyboard->btnMoveRight = hud.btnMoveRight;
  // hud holds these two as Button, so their controllers are looked up on the same object. The
  // other four members are controllers already.
  keyboard->btnReload = hud.btnReload->gameObject->GetComponent<FunctionButtonController>();
  keyboard->btnSwitchGun = hud.btnSwitchGun->gameObject->GetComponent<FunctionButtonController>();
  keyboard->btnTransform = hud.btnTransform;
  keyboard->btnPower = hud.btnPower;
}

}  // namespace

// Returns the struct by value; it holds plain pointers to components of the scene's objects, which
// must not be used after those objects are gone.
TestLevelHud BuildTestLevelHud(engine::Scene& scene, engine::Transform* canvas) {
  TestLevelHud hud;
  Vitals(scene, canvas, hud);
  Counters(scene, canvas, hud);
  GunControls(scene, canvas, hud);
  AimSlider(scene, canvas, hud);
  hud.btnMoveLeft = MoveButton(scene, "Btn-MoveLeft", canvas, {60.f, 60.f}, "left");
  hud.btnMoveRight = MoveButton(scene, "Btn-MoveRight", canvas, {290.f, 60.f}, "right");
  // The two cool-down buttons are placed at -170 and 170 from the bottom centre; at 300 wide each,
  // that leaves 40 between them.
  hud.btnTransform =
      CoolDownButton(scene, FunctionButtonController::TRANSFORM, "MACHINE", canvas, {-170.f, 40.f});
  hud.btnPower = CoolDownButton(scene, FunctionButtonController::POWER, "POWER", canvas, {170.f, 40.f});
  Keyboard(scene, hud);
  return hud;
}

}  // namespace content
