#include <vector>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Vector2;

class Controls : public UiFixture {};

TEST_F(Controls, DraggingASliderSetsItsValueAndCallsBack) {
  engine::Image* track = Box("Volume", nullptr, {0.f, -200.f}, {400.f, 40.f});
  auto* slider = track->gameObject->AddComponent<engine::Slider>();
  slider->fillRect = engine::RectTransform::Create(Scene(), "Fill", track->transform);
  slider->fillRect->Stretch();
  slider->handleRect = Element("Handle", track->transform, {}, {30.f, 60.f});
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  Ready();

  Down(1, Px(-100.f, -200.f));  // a quarter along the track
  MoveTo(1, Px(100.f, -190.f));
  MoveTo(1, Px(900.f, -200.f));  // past the end
  Up(1, Px(900.f, -200.f));
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.f}));
  EXPECT_FLOAT_EQ(slider->Value(), 1.f);
  EXPECT_EQ(slider->fillRect->AnchorMax(), (Vector2{1.f, 1.f}));
  EXPECT_FLOAT_EQ(slider->handleRect->ScreenRect().x, Px(200.f - 15.f, 0.f).x);

  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(slider->fillRect->ScreenRect().width, 200.f);
}

TEST_F(Controls, AScrollViewFollowsTheFingerStopsAtItsEdgesAndClips) {
  // A 400×400 window on a 400×1200 column whose top starts level with the window's top.
  engine::Image* view = Box("Scroll", nullptr, {0.f, 0.f}, {400.f, 400.f});
  auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->inertia = false;
  engine::RectTransform* content = engine::RectTransform::Create(Scene(), "Content", view->transform);
  content->Place({0.5f, 1.f}, {}, {400.f, 1200.f});
  scroll->SetContent(content);
  // A row just below the window (its centre at canvas y -300): hidden, so it must not take the
  // pointer there.
  Box("Row", content->transform, {0.f, 100.f}, {400.f, 100.f})
      ->gameObject->AddComponent<PointerLog>(log, engine::PointerHandler::POINTER_CLICK);
  Ready();
  world.Frames(1);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);

  Tap(Px(0.f, -300.f));
  EXPECT_TRUE(log.empty());

  Down(1, Px(0.f, 0.f));
  MoveTo(1, Px(0.f, 100.f));
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.875f);
  MoveTo(1, Px(0.f, 200.f));
  Up(1, Px(0.f, 200.f));
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.75f);

  Tap(Px(0.f, -100.f));  // the row has come up into the window
  EXPECT_EQ(log, (std::vector<std::string>{"Row.Click"}));

  Down(1, Px(0.f, -100.f));  // on the row, which only clicks: the drag goes to the scroll view
  MoveTo(1, Px(0.f, 3000.f));
  Up(1, Px(0.f, 3000.f));
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);
  EXPECT_EQ(log, (std::vector<std::string>{"Row.Click"}));

  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);

  const engine::DrawList& drawn = Draw();
  int clips = 0;
  for (const auto& command : drawn.Commands()) {
    if (command.kind != engine::DrawList::Kind::CLIP) continue;
    ++clips;
    EXPECT_FLOAT_EQ(command.clip.x, 760.f);
    EXPECT_FLOAT_EQ(command.clip.y, 340.f);
    EXPECT_FLOAT_EQ(command.clip.width, 400.f);
    EXPECT_FLOAT_EQ(command.clip.height, 400.f);
  }
  EXPECT_EQ(clips, 1);
}

}  // namespace
