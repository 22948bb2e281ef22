/*
 * Builds small interfaces, draws them into a draw list and checks the geometry and text that come
 * out, in pixels with the origin at the top left. Elements are created first, Ready() wakes them,
 * and Draw() clears the fixture's one list, fills it and returns a reference to it, so what a test
 * reads belongs to the latest draw. Canvas positions run from the parent's centre with y up, which
 * is why expected pixels add x but subtract y. The cases cover screen scaling, partial fills,
 * sorting across scenes, world canvases and changes of parent.
 */
#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vector2;

class LayoutAndDrawing : public UiFixture {};

TEST_F(LayoutAndDrawing, AScreenCanvasScalesFromTheReferenceResolutionToTheWindow) {
  // A 200×100 badge 50 units in from the top-right corner, with a 40-unit text.
  engine::RectTransform* badge = engine::RectTransform::Create(Scene(), "Badge", Root());
  // The offset runs from the screen's top-right corner to the badge's own top-right corner. At
  // 1920×1080 the badge therefore spans x 1670..1870 and y 50..150.
  badge->Place({1.f, 1.f}, {-50.f, -50.f}, {200.f, 100.f});
  badge->gameObject->AddComponent<engine::Text>("12/30", 40.f);
  Ready();

  // The whole 1920×1080 design always fits: the scale is the smaller of the two ratios.
  const struct {
    // At 2340×1080 the ratios are 1.22 and 1, so height decides; at 1024×768 they are 0.533 and
    // 0.711, so width decides.
    Vector2 screen;
    float scale;
  } cases[] = {{{1920.f, 1080.f}, 1.f},
               {{1280.f, 720.f}, 2.f / 3.f},
               {{2340.f, 1080.f}, 1.f},
               {{1024.f, 768.f}, 1024.f / 1920.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    // Only the size handed to the draw changes between cases; the input's screen size stays as the
    // fixture set it. Scale and rectangle are read after the draw so that they reflect this size.
    const engine::DrawList& drawn = Draw(c.screen);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale);
    const engine::Rect r = badge->ScreenRect();
    // The 250 is the 50-unit margin plus the 200-unit width, both scaled. At 1280×720 the left
    // edge falls at 1280 - 166.67 = 1113.33 and the top at 33.33.
    EXPECT_NEAR(r.x, c.screen.x - 250.f * c.scale, 1e-3f);
    EXPECT_NEAR(r.y, 50.f * c.scale, 1e-3f);
    EXPECT_NEAR(r.width, 200.f * c.scale, 1e-3f);
    EXPECT_NEAR(r.height, 100.f * c.scale, 1e-3f);
    // Stops the test here if the count is off, since the next line indexes the first text.
    ASSERT_EQ(drawn.TextCount(), 1u);
    const engine::TextDraw& text = drawn.Texts()[0];
    EXPECT_EQ(text.text, "12/30");
    EXPECT_NEAR(text.fontSize, 40.f * c.scale, 1e-3f);
    EXPECT_NEAR(text.rect.x, r.x, 1e-3f);
    EXPECT_NEAR(text.rect.width, r.width, 1e-3f);
  }
}

TEST_F(LayoutAndDrawing, FillsDrawOnlyTheirShare) {
  // A 200×200 square on the screen's centre: pixels x 860..1060, y 440..640.
  engine::Image* image = Box("Cooldown", nullptr, {}, {200.f, 200.f});
  Ready();
  using engine::FillMethod;
  using engine::FillOrigin;
  // Radial fills sweep about the square's centre from the origin side. An eighth clockwise from
  // RIGHT is the triangle (960, 540), (1060, 540), (1060, 640), whose area is 5000 of 40000. Three
  // quarters counter-clockwise from LEFT leave out just the upper left quarter, so the bounds are
  // still the whole square. A horizontal 0.3 from RIGHT keeps the last 60 pixels, x 1000..1060.
  const struct {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    Vector2 min, max;  // bounds of the drawn triangles
    float share;       // of the square's area
  } cases[] = {
      {FillMethod::RADIAL_360, FillOrigin::TOP, true, 0.25f, {960.f, 440.f}, {1060.f, 540.f}, 0.25f},
      {FillMethod::RADIAL_360, FillOrigin::TOP, false, 0.25f, {860.f, 440.f}, {960.f, 540.f}, 0.25f},
      {FillMethod::RADIAL_360, FillOrigin::BOTTOM, true, 0.5f, {860.f, 440.f}, {960.f, 640.f}, 0.5f},
      {FillMethod::RADIAL_360, FillOrigin::RIGHT, true, 0.125f, {960.f, 540.f}, {1060.f, 640.f}, 0.125f},
      {FillMethod::RADIAL_360, FillOrigin::LEFT, false, 0.75f, {860.f, 440.f}, {1060.f, 640.f}, 0.75f},
      {FillMethod::RADIAL_360, FillOrigin::BOTTOM, true, 0.f, {}, {}, 0.f},
      {FillMethod::HORIZONTAL, FillOrigin::RIGHT, true, 0.3f, {1000.f, 440.f}, {1060.f, 640.f}, 0.3f},
      {FillMethod::VERTICAL, FillOrigin::BOTTOM, true, 0.5f, {860.f, 540.f}, {1060.f, 640.f}, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << ", origin "
                                    << static_cast<int>(c.origin) << ", amount " << c.amount);
    // One image serves all the cases, so each pass sets all four fill properties and nothing
    // carries over from the case before.
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);
    const engine::DrawList& drawn = Draw();
    float area = 0.f;
    // The bounds start inside out, so the first vertex replaces both corners. With nothing drawn
    // they stay that way.
    Vector2 min{1e9f, 1e9f};
    Vector2 max{-1e9f, -1e9f};
    const auto& v = drawn.Vertices();
    const auto& idx = drawn.Indices();
    // Three indices make a triangle. Writing the bound as i + 2 avoids subtracting from an
    // unsigned size, which would wrap on an empty list.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
      // Half the absolute cross product of two edges is the triangle's area, whichever way it
      // winds. Overlapping triangles would count twice and show up as too large a sum.
      area += std::fabs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) * 0.5f;
      for (Vector2 p : {a, b, d}) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
      }
    }
    EXPECT_NEAR(area, c.share * 200.f * 200.f, 1.f);
    // An empty fill has no vertices, so its bounds are still the inside-out start values and can't
    // be compared.
    if (c.share == 0.f) continue;
    EXPECT_NEAR(min.x, c.min.x, 0.01f);
    EXPECT_NEAR(min.y, c.min.y, 0.01f);
    EXPECT_NEAR(max.x, c.max.x, 0.01f);
    EXPECT_NEAR(max.y, c.max.y, 0.01f);
  }
}

}  // namespace

namespace {

TEST_F(LayoutAndDrawing, ThePersistentSceneInterfaceIsDrawnOnceInSortingOrder) {
  engine::Scene& persistent = world.Engine().sceneManager.PersistentScene();
  auto* overlay =
      persistent.CreateObject("Overlay")->AddComponent<engine::Canvas>(engine::RenderMode::SCREEN_SPACE, 1);
  engine::RectTransform::Create(persistent, "Loading", overlay->transform)
      ->gameObject->AddComponent<engine::Text>("LOADING");
  // Ready() flushes the loaded scene alone, so objects in the persistent scene need a flush of
  // their own.
  persistent.FlushPending();
  auto* popup =
      Scene().CreateObject("Popup")->AddComponent<engine::Canvas>(engine::RenderMode::SCREEN_SPACE, 2);
  engine::RectTransform::Create(Scene(), "Reward", popup->transform)
      ->gameObject->AddComponent<engine::Text>("REWARD");
  Ready();

  // Reads the shared list anew at each call, so the same lambda serves before and after the list
  // is cleared.
  auto texts = [&] {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.TextCount(); ++i) out.push_back(list.Texts()[i].text);
    return out;
  };
  Draw();
  // This adds to the list that Draw() has just filled, without clearing it. LOADING must not
  // appear a second time, and it stands ahead of REWARD because its canvas sorts at 1 and the
  // popup's at 2.
  ui.Draw(persistent, SCREEN, list);  // as a backend that draws the persistent scene on its own
  EXPECT_EQ(texts(), (std::vector<std::string>{"LOADING", "REWARD"}));
  // On a cleared list the same call does draw LOADING, so the earlier skip depends on what the
  // list has already received.
  list.Clear();
  ui.Draw(persistent, SCREEN, list);
  EXPECT_EQ(texts(), (std::vector<std::string>{"LOADING"}));
}

}  // namespace

namespace {

TEST_F(LayoutAndDrawing, AWorldCanvasIsSeenAndTouchedThroughTheMainCamera) {
  // A camera at the origin showing 10 units of height on a 1920×1080 screen: 108 pixels a unit.
  engine::GameObject* eye = Scene().CreateObject("Camera");
  eye->tag = engine::Camera::MAIN_CAMERA_TAG;
  // The camera takes half the visible height: 5 units up and 5 down make 10, and 1080 / 10 gives
  // 108 pixels a unit.
  eye->AddComponent<engine::Camera>(5.f);
  // A health bar 2 units right of and 1 above the origin; 100 canvas units make a world unit.
  auto* bar = Scene().CreateObject("Bar")->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE);
  // At a scale of 0.01 this is 1 by 0.5 world units, or 108 by 54 pixels.
  bar->SetSize({100.f, 50.f});
  bar->transform->SetPosition({2.f, 1.f, 0.f});
  bar->transform->SetLocalScale({0.01f, 0.01f, 1.f});
  engine::RectTransform* label = engine::RectTransform::Create(Scene(), "Value", bar->transform);
  // The label fills the canvas, so the text rectangle checked below is also the canvas's place on
  // screen.
  label->Stretch();
  label->gameObject->AddComponent<engine::Text>("35", 40.f);
  // The log takes clicks alone, so the tap at the end leaves one entry without Down or Up.
  label->gameObject->AddComponent<PointerLog>(log, engine::PointerHandler::POINTER_CLICK);
  // The label has no image, so its text has to be what the pointer can hit.
  label->gameObject->GetComponent<engine::Text>()->raycastTarget = true;
  Ready();

  const engine::DrawList& drawn = Draw();
  ASSERT_EQ(drawn.TextCount(), 1u);
  const engine::TextDraw& text = drawn.Texts()[0];
  EXPECT_NEAR(text.rect.x + text.rect.width * 0.5f, 960.f + 2.f * 108.f, 1e-2f);
  EXPECT_NEAR(text.rect.y + text.rect.height * 0.5f, 540.f - 1.f * 108.f, 1e-2f);
  EXPECT_NEAR(text.rect.width, 108.f, 1e-2f);
  // One canvas unit is 0.01 world units, or 1.08 pixels, which makes the 40-unit font 43.2 pixels.
  EXPECT_NEAR(text.fontSize, 40.f * 1.08f, 1e-3f);

  // The point is 40 pixels right of the label's centre, inside its half width of 54, so the hit
  // test must use the projected rectangle.
  Tap({960.f + 216.f + 40.f, 540.f - 108.f});
  EXPECT_EQ(log, (std::vector<std::string>{"Value.Click"}));
}

}  // namespace

namespace {

TEST_F(LayoutAndDrawing, AnElementMovedToAnotherParentKeepsItsPlaceOnScreen) {
  engine::Image* cell = Box("Cell", nullptr, {-400.f, 0.f}, {200.f, 200.f});
  engine::Image* top = Box("Top", nullptr, {300.f, 200.f}, {600.f, 400.f});
  // The doubled scale makes the later move a real conversion: both position and size have to be
  // divided by 2 to look unchanged.
  top->transform->SetLocalScale({2.f, 2.f, 1.f});
  engine::Image* item = Box("Item", cell->transform, {30.f, 20.f}, {80.f, 80.f});
  Ready();
  // A copy, taken before the move: the item's centre is at canvas (-370, 20), so its rectangle
  // starts at pixel (550, 480) and is 80 wide.
  const engine::Rect before = item->GetRectTransform()->ScreenRect();

  item->transform->SetParent(top->transform, true);  // as a dragged item rises above the panels
  Draw();
  const engine::Rect after = item->GetRectTransform()->ScreenRect();
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  EXPECT_NEAR(after.width, before.width, 1e-3f);
  // (-370, 20) on the canvas is (-335, -90) from Top's centre in Top's half-size units.
  EXPECT_NEAR(item->GetRectTransform()->AnchoredPosition().x, -335.f, 1e-3f);
  // Worked through for y: (20 - 200) / 2 = -90, as x gives (-370 - 300) / 2 = -335.
  EXPECT_NEAR(item->GetRectTransform()->AnchoredPosition().y, -90.f, 1e-3f);

  item->transform->SetParent(cell->transform, true);  // dropped back where it came from
  // A zero position puts the item on the cell's centre because Box anchors it there. The rectangle
  // is then read without another draw, so it has to follow the change at once.
  item->GetRectTransform()->SetAnchoredPosition({});
  const engine::Rect back = item->GetRectTransform()->ScreenRect();
  EXPECT_NEAR(back.x, 960.f - 400.f - 40.f, 1e-3f);
  EXPECT_NEAR(back.y, 540.f - 40.f, 1e-3f);
}

}  // namespace
