/*
 * Feeds touches through the engine's input, a frame at a time, and checks which component receives
 * them and in what order. PointerLog components append to the fixture's shared log, and tests
 * compare the whole log, so an extra or misplaced event fails as surely as a lost one. The log
 * grows until it is cleared, so a test that taps again either clears it or expects the sum.
 * Elements are built first and woken by Ready() before the first touch.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vector2;
using Log = std::vector<std::string>;

class PointerRouting : public UiFixture {};

TEST_F(PointerRouting, GoesToTheTopMostReceiverUnderThePointer) {
  // Front is the later sibling and overlaps Back between x -50 and 50. Label, on Back, takes no
  // events of its own. Popup's canvas sorts above, Hidden's below, whatever their creation order.
  Box("Back", nullptr, {-100.f, 0.f}, {300.f, 200.f})->gameObject->AddComponent<PointerLog>(log);
  // Back covers x -250..50 and Front -50..250, both y -100..100.
  Box("Front", nullptr, {100.f, 0.f}, {300.f, 200.f})->gameObject->AddComponent<PointerLog>(log);
  // The position is relative to Back's centre, so Label lies about canvas x -200, right where the
  // third case taps.
  Box("Label", Scene().Find("Back")->transform, {-100.f, 0.f}, {50.f, 50.f});
  auto* top = Scene().CreateObject("Top")->AddComponent<engine::Canvas>(engine::RenderMode::SCREEN_SPACE, 5);
  // Popup covers x 150..250, wholly over Front, so only its canvas's higher sorting can win it the
  // tap at 200.
  Box("Popup", top->transform, {200.f, 0.f}, {100.f, 100.f})->gameObject->AddComponent<PointerLog>(log);
  auto* under =
      Scene().CreateObject("Under")->AddComponent<engine::Canvas>(engine::RenderMode::SCREEN_SPACE, -1);
  // Hidden is the last element made and covers x -250..-150 over Back. If creation order decided,
  // it would take the tap at -200.
  Box("Hidden", under->transform, {-200.f, 0.f}, {100.f, 100.f})->gameObject->AddComponent<PointerLog>(log);
  Ready();

  const struct {
    Vector2 at;
    const char* receiver;
  } cases[] = {{{0.f, 0.f}, "Front"},
               {{-150.f, 50.f}, "Back"},
               {{-200.f, 0.f}, "Back"},
               {{200.f, 0.f}, "Popup"},
               {{500.f, 0.f}, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.receiver ? c.receiver : "nothing");
    log.clear();
    Tap(Px(c.at.x, c.at.y));
    const std::string r = c.receiver ? c.receiver : "";
    EXPECT_EQ(log, c.receiver ? (Log{r + ".Down", r + ".Up", r + ".Click"}) : Log{});
  }
}

TEST_F(PointerRouting, PressDragAndReleaseGoToOneReceiverAndATapClicks) {
  auto* item = Box("Item", nullptr, {0.f, 0.f}, {100.f, 100.f})->gameObject->AddComponent<PointerLog>(log);
  Ready();

  Tap(Px(0.f, 0.f));
  EXPECT_EQ(log, (Log{"Item.Down", "Item.Up", "Item.Click"}));

  log.clear();
  Down(1, Px(0.f, 0.f));
  // The finger moves about 5.7 pixels in all, and neither BeginDrag nor Drag is logged yet.
  MoveTo(1, Px(4.f, -4.f));  // within the drag threshold: still a press
  EXPECT_EQ(log, (Log{"Item.Down"}));
  MoveTo(1, Px(30.f, -30.f));
  MoveTo(1, Px(50.f, -50.f));
  MoveTo(1, Px(150.f, -150.f));  // off the item: the drag stays with it
  Up(1, Px(150.f, -150.f));
  // The first move past the threshold gives both BeginDrag and a Drag, so three moves make three
  // drags. Up comes before EndDrag, and a press that became a drag ends without a Click.
  EXPECT_EQ(log, (Log{"Item.Down", "Item.BeginDrag", "Item.Drag", "Item.Drag", "Item.Drag", "Item.Up",
                      "Item.EndDrag"}));
  // Deltas are in screen points, y up; the moves before the drag began are not in them.
  EXPECT_EQ(item->dragged, (Vector2{146.f, -146.f}));
}

TEST_F(PointerRouting, AFadeGroupThatIgnoresPointersLetsThemThrough) {
  auto* play = Box("Play", nullptr, {0.f, 0.f}, {200.f, 100.f})->gameObject->AddComponent<engine::Button>();
  int clicks = 0;
  play->onClick.AddListener([&] { ++clicks; });
  // Panel is a later sibling that covers Play completely, so it takes the first tap.
  engine::Image* panel = Box("Panel", nullptr, {0.f, 0.f}, {600.f, 400.f});
  panel->gameObject->AddComponent<PointerLog>(log);
  auto* group = panel->gameObject->AddComponent<engine::CanvasGroup>();
  Ready();

  Tap(Px(0.f, 0.f));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (Log{"Panel.Down", "Panel.Up", "Panel.Click"}));

  log.clear();
  // The change is made on a live group and counts from the next tap, with no further Ready().
  group->blocksRaycasts = false;
  Tap(Px(0.f, 0.f));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, Log{});
}

TEST_F(PointerRouting, AButtonThatCannotActDoesNotClick) {
  engine::Image* image = Box("Buy", nullptr, {0.f, 0.f}, {200.f, 100.f});
  auto* button = image->gameObject->AddComponent<engine::Button>();
  auto* label =
      Element("Label", image->transform, {}, {200.f, 100.f})->gameObject->AddComponent<engine::Text>("BUY");
  // The group sits on the canvas object, above the button, so the button has to heed its ancestors
  // and not just its own flag.
  auto* group = Scene().Find("Canvas")->AddComponent<engine::CanvasGroup>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Ready();
  EXPECT_EQ(button->Label(), label);

  const struct {
    bool button, group;
    int clicks;
  } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << ", group " << c.group);
    clicks = 0;
    // Both flags are set in each case, so the order of the cases doesn't matter.
    button->SetInteractable(c.button);
    group->interactable = c.group;
    Tap(Px(0.f, 0.f));
    EXPECT_EQ(clicks, c.clicks);
    // IsInteractable() gives the combined answer: with the button on and the group off it is
    // false.
    EXPECT_EQ(button->IsInteractable(), c.clicks == 1);
  }
}

TEST_F(PointerRouting, OneFingerHoldsAButtonWhileAnotherDragsTheJoystick) {
  // This log takes just Down and Up, so the finger's later shift leaves no entry.
  Box("Right", nullptr, {-600.f, -300.f}, {150.f, 150.f})
      ->gameObject->AddComponent<PointerLog>(
          log, engine::PointerHandler::POINTER_DOWN | engine::PointerHandler::POINTER_UP);
  engine::Image* background = Box("Joystick", nullptr, {600.f, -300.f}, {200.f, 200.f});
  auto* stick = background->gameObject->AddComponent<engine::Joystick>();
  stick->handle = Element("Handle", background->transform, {}, {80.f, 80.f});
  // The handle's image lies over the middle of the background, where the second finger lands, yet
  // the joystick on the parent must still get the touch.
  background->transform->Find("Handle")->gameObject->AddComponent<engine::Image>();
  Ready();

  Down(1, Px(-600.f, -300.f));
  Down(2, Px(600.f, -300.f));
  EXPECT_EQ(stick->Direction(), (Vector2{}));
  // 50 units from the centre over a radius of 100, half the background's width, gives 0.5 on each
  // axis, and the handle follows by the same 50 units.
  MoveTo(2, Px(650.f, -250.f));
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
  EXPECT_NEAR(stick->handle->AnchoredPosition().x, 50.f, 1e-3f);
  MoveTo(2, Px(900.f, -300.f));  // far past the rim: clamped to the unit circle
  EXPECT_NEAR(stick->Horizontal(), 1.f, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), 0.f, 1e-4f);
  MoveTo(1, Px(-590.f, -300.f));  // the holding finger shifts a little: nothing changes
  EXPECT_NEAR(stick->Horizontal(), 1.f, 1e-4f);
  EXPECT_EQ(log, (Log{"Right.Down"}));

  // Lifting the second finger centres the stick and its handle, while the first finger's press
  // goes on: Right gets no Up until its own finger lifts.
  Up(2, Px(900.f, -300.f));
  EXPECT_EQ(stick->Direction(), (Vector2{}));
  EXPECT_EQ(stick->handle->AnchoredPosition(), (Vector2{}));
  EXPECT_EQ(log, (Log{"Right.Down"}));
  Up(1, Px(-590.f, -300.f));
  EXPECT_EQ(log, (Log{"Right.Down", "Right.Up"}));
}

}  // namespace
