/*
 * Builds the widgets of the in-play display under one parent and returns pointers to those that
 * change during play. A bar is a dark track with a partly drawn image inside, while the joystick
 * and the slider are put together from a base image, a control component and a handle given to
 * that control. Decorative images give up raycasts, which leaves the joystick's ring and the
 * slider's track to take the finger. The scene owns the widgets, so the returned struct must not
 * be used after they are gone.
 */
#include "content/level/LevelHud.h"

#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 TOP_LEFT{0.f, 1.f};
constexpr Vector2 TOP_RIGHT{1.f, 1.f};
constexpr Vector2 BOTTOM_RIGHT{1.f, 0.f};
const Color PANEL = Color::Bytes(20, 22, 28, 170);

// A dark track with a fill growing from the left and, when asked, its text on top.
engine::Image* Bar(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 position,
                   Vector2 size, Color fill, engine::Text** text, float fontSize) {
  engine::Image* track = MakeImage(scene, name, parent, TOP_LEFT, position, size, PANEL, size.y * 0.3f);
  track->raycastTarget = false;
  engine::Image* bar = MakeFullPanel(scene, "Fill", track->transform, fill);
  // The fill's rectangle covers the whole track at any value; only the share of it that is drawn
  // changes, counted from the left.
  bar->fillMethod = engine::FillMethod::HORIZONTAL;
  bar->fillOrigin = engine::FillOrigin::LEFT;
  bar->raycastTarget = false;
  // With a null text no label is made and fontSize goes unused, as for the thin experience bar.
  if (text) {
    engine::RectTransform* rect = engine::RectTransform::Create(scene, "Text", track->transform);
    rect->Stretch();
    *text = rect->gameObject->AddComponent<engine::Text>("", fontSize);
    (*text)->outline = true;
  }
  return bar;
}

void Vitals(engine::Scene& scene, engine::Transform* parent, LevelHud& hud) {
  MakeImage(scene, "Vitals", parent, TOP_LEFT, {20.f, -20.f}, {620.f, 150.f}, PANEL, 36.f)->raycastTarget =
      false;
  // The radius of 63 is half the side, which turns the square into a disc. The level's number uses
  // the same anchor, position and size, so it sits on the disc, and it is made later to be drawn
  // on top.
  engine::Image* badge = MakeImage(scene, "LevelBadge", parent, TOP_LEFT, {34.f, -32.f}, {126.f, 126.f},
                                   Color::Bytes(60, 150, 230), 63.f);
  badge->raycastTarget = false;
  hud.textLevel = MakeText(scene, "TextLevel", parent, TOP_LEFT, {34.f, -32.f}, {126.f, 126.f}, "1", 60.f);
  hud.healthBar = Bar(scene, "HealthBar", parent, {180.f, -34.f}, {440.f, 46.f}, Color::Bytes(220, 50, 50),
                      &hud.textHealth, 34.f);
  hud.magicBar = Bar(scene, "MagicBar", parent, {180.f, -88.f}, {440.f, 38.f}, Color::Bytes(60, 110, 235),
                     &hud.textMagic, 30.f);
  hud.expBar =
      Bar(scene, "ExpBar", parent, {180.f, -136.f}, {440.f, 18.f}, Color::Bytes(250, 200, 40), nullptr, 0.f);
}

void AimControls(engine::Scene& scene, engine::Transform* parent, LevelHud& hud) {
  // In the row of buttons along the bottom, under the field's ground line, at the right hand.
  const Vector2 stickSize{275.f, 275.f};
  // Half the side as corner radius makes the ring round; the knob below does the same with 57.5 of
  // 115.
  engine::Image* ring = MakeImage(scene, "AimJoystick", parent, BOTTOM_RIGHT, {-50.f, 20.f}, stickSize,
                                  Color::Bytes(255, 255, 255, 60), stickSize.x * 0.5f);
  hud.aimJoystick = ring->gameObject->AddComponent<engine::Joystick>();
  engine::RectTransform* handle = engine::RectTransform::Create(scene, "Handle", ring->transform);
  handle->Place({0.5f, 0.5f}, {}, {115.f, 115.f});
  engine::Image* knob = handle->gameObject->AddComponent<engine::Image>(Color::Bytes(255, 255, 255, 170));
  knob->cornerRadius = 57.5f;
  knob->raycastTarget = false;
  // The joystick does not look for its handle, so it is given the rectangle here. The knob's image
  // sits on that same object and follows it.
  hud.aimJoystick->handle = handle;
  hud.aimJoystick->handleRange = 0.6f;
  hud.textCurrentBullets =
      MakeText(scene, "TextCurrentBullets", parent, TOP_RIGHT, {-40.f, -345.f}, {280.f, 60.f}, "", 46.f);

  // A fixed caption that nothing updates, so it has no place in the returned struct.
  MakeText(scene, "AimLabel", parent, TOP_RIGHT, {-650.f, -60.f}, {120.f, 60.f}, "AIM", 36.f);
  engine::Image* track =
      MakeImage(scene, "SliderAim", parent, TOP_RIGHT, {-220.f, -70.f}, {380.f, 36.f}, PANEL, 18.f);
  hud.sliderAim = track->gameObject->AddComponent<engine::Slider>();
  engine::RectTransform* fill = engine::RectTransform::Create(scene, "Fill", track->transform);
  fill->Stretch();
  engine::Image* fillImage = fill->gameObject->AddComponent<engine::Image>(Color::Bytes(230, 40, 40, 200));
  fillImage->cornerRadius = 18.f;
  fillImage->raycastTarget = false;
  engine::RectTransform* sliderHandle = engine::RectTransform::Create(scene, "Handle", track->transform);
  // A size delta adds to the span of the anchors: where these stretch over the 36-high track, the
  // knob becomes 36 + 16 = 52 high, as tall as it is wide, and the radius of 26 makes it a circle.
  sliderHandle->SetSizeDelta({52.f, 16.f});
  engine::Image* sliderKnob = sliderHandle->gameObject->AddComponent<engine::Image>(Color::White());
  sliderKnob->cornerRadius = 26.f;
  sliderKnob->raycastTarget = false;
  // The slider works on these two rectangles, and both are children of its track, so their anchors
  // are measured against it.
  hud.sliderAim->fillRect = fill;
  hud.sliderAim->handleRect = sliderHandle;
}

}  // namespace

LevelHud BuildLevelHud(engine::Scene& scene, engine::Transform* parent) {
  LevelHud hud;
  Vitals(scene, parent, hud);
  AimControls(scene, parent, hud);
  return hud;
}

}  // namespace content
