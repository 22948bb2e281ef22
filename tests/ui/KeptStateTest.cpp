// What the interface keeps from frame to frame (the root canvases, each object's interface
// components, the main camera) follows every change of the game at once: panels opened and closed,
// canvases made, freed and re-parented, components added, fade groups above a canvas; and holding
// the joystick costs no heap.

#include <string>
#include <vector>

#include "HeapAllocations.h"
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vector2;
using Log = std::vector<std::string>;

// Writes the object under the pointer with every drag it takes.
class HoverLog final : public engine::Component, public engine::PointerHandler {
 public:
  explicit HoverLog(Log& log) : log_(log) {}
  unsigned HandledEvents() const override { return POINTER_DOWN | BEGIN_DRAG | DRAG | END_DRAG; }
  void OnDrag(const engine::PointerEvent& e) override {
    log_.push_back(e.hovered ? e.hovered->name : "nothing");
  }

 private:
  Log& log_;
};

class KeptState : public UiFixture {
 protected:
  // A button in the middle, and a joystick in the lower right held by finger 2 from now on.
  void SetUpPlay() {
    engine::Image* face = Box("Play", nullptr, {0.f, 0.f}, {300.f, 200.f});
    play = face->gameObject->AddComponent<engine::Button>();
    play->onClick.AddListener([this] { log.push_back("Play.Click"); });
    engine::Image* ring = Box("Joystick", nullptr, {600.f, -300.f}, {200.f, 200.f});
    stick = ring->gameObject->AddComponent<engine::Joystick>();
    stick->handle = Element("Handle", ring->transform, {}, {80.f, 80.f});
    stick->handle->gameObject->AddComponent<engine::Image>();
    Ready();
    Down(2, Px(600.f, -300.f));
    Hold();
  }
  // The joystick's finger moves a little this frame and the interface is drawn, as in play.
  void Hold() {
    held_ = !held_;
    MoveTo(2, Px(held_ ? 650.f : 640.f, -300.f));
    Draw();
  }
  // A tap in the middle while the joystick is held; what it reached.
  Log TapMiddle() {
    log.clear();
    Down(engine::Input::MOUSE_FINGER, Px(0.f, 0.f));
    Hold();
    Up(engine::Input::MOUSE_FINGER, Px(0.f, 0.f));
    Hold();
    return log;
  }
  std::vector<std::string> DrawnTexts() {
    Draw();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.TextCount(); ++i) out.push_back(list.Texts()[i].text);
    return out;
  }
  engine::Button* MakeButton(const char* name, engine::Transform* parent) {
    engine::Image* face = Box(name, parent, {0.f, 0.f}, {300.f, 200.f});
    auto* button = face->gameObject->AddComponent<engine::Button>();
    button->onClick.AddListener([this, name] { log.push_back(std::string(name) + ".Click"); });
    return button;
  }
  void Label(const char* text, engine::Transform* parent) {
    Element("Label", parent, {}, {100.f, 50.f})->gameObject->AddComponent<engine::Text>(text);
  }

  engine::Button* play = nullptr;
  engine::Joystick* stick = nullptr;

 private:
  bool held_ = false;
};

TEST_F(KeptState, APanelOpenedAndClosedWhileTheJoystickIsHeldTakesThePointerAtOnce) {
  SetUpPlay();
  engine::Image* panel = Box("Panel", nullptr, {0.f, 0.f}, {800.f, 600.f});
  MakeButton("Close", panel->transform);
  Label("PANEL", panel->transform);
  panel->gameObject->SetActive(false);
  Ready();
  for (int i = 0; i < 5; ++i) Hold();

  EXPECT_EQ(TapMiddle(), Log{"Play.Click"});
  EXPECT_EQ(DrawnTexts(), std::vector<std::string>{});
  panel->gameObject->SetActive(true);
  EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"PANEL"});
  EXPECT_EQ(TapMiddle(), Log{"Close.Click"});
  panel->gameObject->SetActive(false);
  EXPECT_EQ(TapMiddle(), Log{"Play.Click"});
  EXPECT_EQ(DrawnTexts(), std::vector<std::string>{});
  EXPECT_GT(stick->Horizontal(), 0.f) << "the joystick was held all along";
}

TEST_F(KeptState, ACanvasMadeMidGameTakesThePointerUntilItIsFreedOrSortedBelow) {
  SetUpPlay();
  EXPECT_EQ(TapMiddle(), Log{"Play.Click"});

  auto* popup =
      Scene().CreateObject("Popup")->AddComponent<engine::Canvas>(engine::RenderMode::SCREEN_SPACE, 3);
  MakeButton("Claim", popup->transform);
  Hold();
  EXPECT_EQ(TapMiddle(), Log{"Claim.Click"});

  popup->sortingOrder = -1;
  EXPECT_EQ(TapMiddle(), Log{"Play.Click"});
  popup->sortingOrder = 3;
  EXPECT_EQ(TapMiddle(), Log{"Claim.Click"});

  Scene().Destroy(popup->gameObject);
  Hold();
  Hold();  // freed at the end of the frame before
  EXPECT_EQ(TapMiddle(), Log{"Play.Click"});
}

TEST_F(KeptState, ACanvasPutUnderAnotherIsPartOfItsTreeAndARootAgainWhenTakenOut) {
  // Overlay sorts above the main canvas; Holder is the main canvas's first child, under Play.
  engine::RectTransform* holder = Element("Holder", nullptr, {0.f, 0.f}, {300.f, 200.f});
  holder->transform->SetSiblingIndex(0);
  SetUpPlay();
  auto* overlay =
      Scene().CreateObject("Overlay")->AddComponent<engine::Canvas>(engine::RenderMode::SCREEN_SPACE, 5);
  MakeButton("Over", overlay->transform);
  Hold();
  EXPECT_EQ(TapMiddle(), Log{"Over.Click"});

  overlay->transform->SetParent(holder->transform);
  EXPECT_EQ(TapMiddle(), Log{"Play.Click"}) << "drawn with the main canvas, below Play";
  overlay->transform->SetParent(nullptr);
  EXPECT_EQ(TapMiddle(), Log{"Over.Click"});

  // A canvas that comes onto an object above makes it a part of that canvas's tree, sorted below.
  engine::GameObject* stand = Scene().CreateObject("Stand");
  Hold();
  overlay->transform->SetParent(stand->transform);
  EXPECT_EQ(TapMiddle(), Log{"Over.Click"}) << "still a root under a plain object";
  stand->AddComponent<engine::Canvas>(engine::RenderMode::SCREEN_SPACE, -5);
  overlay->transform->SetLocalPosition({});  // the new canvas took the screen's centre itself
  EXPECT_EQ(TapMiddle(), Log{"Play.Click"});
}

TEST_F(KeptState, ComponentsAddedToAnObjectMidGameCountAtOnce) {
  SetUpPlay();
  // An element over Play with a receiver but nothing drawn: pointers pass through it.
  engine::RectTransform* ghost = Element("Ghost", nullptr, {0.f, 0.f}, {300.f, 200.f});
  ghost->gameObject->AddComponent<PointerLog>(log, engine::PointerHandler::POINTER_CLICK);
  Ready();
  Hold();
  EXPECT_EQ(TapMiddle(), Log{"Play.Click"});

  ghost->gameObject->AddComponent<engine::Image>();
  EXPECT_EQ(TapMiddle(), Log{"Ghost.Click"});
  ghost->gameObject->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(TapMiddle(), Log{"Play.Click"});
}

TEST_F(KeptState, AnObjectWithManyGraphicsShowsThemAllInOrder) {
  engine::RectTransform* sign = Element("Sign", nullptr, {0.f, 0.f}, {300.f, 200.f});
  const std::vector<std::string> words{"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
  for (const std::string& word : words) sign->gameObject->AddComponent<engine::Text>(word);
  Ready();
  EXPECT_EQ(DrawnTexts(), words);
  sign->gameObject->GetComponent<engine::Text>()->SetEnabled(false);
  EXPECT_EQ(DrawnTexts(), std::vector<std::string>(words.begin() + 1, words.end()));
}

TEST_F(KeptState, AFadeGroupAboveTheCanvasGreysItsButtonsAndOneBelowThatIgnoresItDoesNot) {
  engine::GameObject* holder = Scene().CreateObject("Holder");
  auto* group = holder->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  auto* hud = Scene().CreateObject("Hud", holder->transform)->AddComponent<engine::Canvas>();
  engine::Button* greyed = MakeButton("Greyed", hud->transform);
  engine::RectTransform* own = Element("Own", hud->transform, {0.f, 300.f}, {300.f, 200.f});
  own->gameObject->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
  engine::Button* free = MakeButton("Free", own->transform);
  Ready();

  Draw();
  EXPECT_EQ(greyed->targetGraphic->tint, greyed->disabledColor);
  EXPECT_EQ(free->targetGraphic->tint, free->normalColor);
  group->interactable = true;
  Draw();
  EXPECT_EQ(greyed->targetGraphic->tint, greyed->normalColor);
  group->SetEnabled(false);
  group->interactable = false;
  Draw();
  EXPECT_EQ(greyed->targetGraphic->tint, greyed->normalColor) << "a disabled group has no say";
}

TEST_F(KeptState, AReceiverThatReadsWhatIsUnderTheDraggingFingerStillGetsIt) {
  Box("Pad", nullptr, {-300.f, 0.f}, {200.f, 200.f})->gameObject->AddComponent<HoverLog>(log);
  Box("Target", nullptr, {300.f, 0.f}, {200.f, 200.f});
  Ready();
  Down(1, Px(-300.f, 0.f));
  MoveTo(1, Px(-250.f, 0.f));
  MoveTo(1, Px(300.f, 0.f));
  MoveTo(1, Px(0.f, 0.f));
  Up(1, Px(0.f, 0.f));
  EXPECT_EQ(log, (Log{"Pad", "Target", "nothing"}));
}

TEST_F(KeptState, HoldingTheJoystickWithWorldCanvasesAroundAllocatesNothing) {
  engine::GameObject* eye = Scene().CreateObject("Camera");
  eye->tag = engine::Camera::MAIN_CAMERA_TAG;
  eye->AddComponent<engine::Camera>(5.f);
  for (int i = 0; i < 8; ++i) {
    // Health bars over enemies that walk.
    engine::GameObject* enemy = Scene().CreateObject("Enemy");
    auto* bar = Scene()
                    .CreateObject("Bar", enemy->transform)
                    ->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE);
    bar->SetSize({100.f, 20.f});
    bar->transform->SetLocalScale({0.01f, 0.01f, 1.f});
    engine::RectTransform::Create(Scene(), "Fill", bar->transform)->gameObject->AddComponent<engine::Image>();
  }
  // Damage texts of a pool, put on a world canvas when they spawn, a few at a time.
  auto* floating =
      Scene().CreateObject("CanvasWorld")->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE);
  engine::GameObject* pool = Scene().CreateObject("Pool");
  std::vector<engine::GameObject*> texts;
  for (int i = 0; i < 12; ++i) {
    engine::RectTransform* text = engine::RectTransform::Create(Scene(), "Damage", pool->transform);
    engine::RectTransform::Create(Scene(), "Label", text->transform)
        ->gameObject->AddComponent<engine::Text>("-12");
    text->gameObject->SetActive(false);
    texts.push_back(text->gameObject);
  }
  SetUpPlay();
  int next = 0;
  auto frame = [&](int i) {
    for (const auto& object : Scene().Objects()) {
      if (object->name == "Enemy") object->transform->Translate({0.01f, 0.f, 0.f});
    }
    eye->transform->Translate({0.01f, 0.f, 0.f});
    if (i % 3 == 0) {
      // Four on at once: the oldest goes as the next comes.
      texts[static_cast<std::size_t>((next + 8) % 12)]->SetActive(false);
      engine::GameObject* text = texts[static_cast<std::size_t>(next)];
      text->SetActive(true);
      text->transform->SetParent(floating->transform);
      next = (next + 1) % 12;
    }
    Hold();
  };
  for (int i = 0; i < 60; ++i) frame(i);

  EXPECT_EQ(CountHeapAllocations([&] {
              for (int i = 0; i < 120; ++i) frame(i);
            }),
            0);
  EXPECT_GT(stick->Horizontal(), 0.f);
}

}  // namespace
