// The screen view tells what a picture of the screen would: sprites by what drew them and where they
// show, elements by name with their words and state, and whether a finger would press a button.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HeapAllocations.h"
#include "UiFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenView.h"
#include "engine/ui/Text.h"

namespace {

using engine::ScreenView;
using engine::Vector2;

// A camera at the origin showing 10 units of height: 108 pixels a unit on the 1920x1080 screen.
constexpr float PIXELS_PER_UNIT = 108.f;

// Adds a main camera and a shared picture to the interface fixture, so sprites and elements can be
// viewed together. Tests build with SpriteAt() and ButtonAt(), call Look() to bring the view up to
// date, and then question the view. A change made after a look shows only after the next one.
class ScreenViewTest : public UiFixture {
 protected:
  void SetUp() override {
    // The base has to run first, as it loads the scene the camera is created in.
    UiFixture::SetUp();
    engine::GameObject* eye = Scene().CreateObject("Camera");
    eye->tag = engine::Camera::MAIN_CAMERA_TAG;
    eye->AddComponent<engine::Camera>(5.f);
    disc = std::make_shared<engine::Picture>("disc");
    // A radius of 0.5 makes the disc one unit wide, so it shows 108 pixels wide at scale 1.
    disc->Circle({0.f, 0.f}, 0.5f, engine::Color::White());
  }

  // The position is local to the parent; a null parent makes a top object of the scene.
  engine::GameObject* SpriteAt(const char* name, engine::GameObject* parent, Vector2 at) {
    engine::GameObject* object = Scene().CreateObject(name, parent ? parent->transform : nullptr);
    object->transform->SetLocalPosition({at.x, at.y, 0.f});
    object->AddComponent<engine::SpriteRenderer>(disc);
    return object;
  }
  // Returns the first sprite of that name, or null when the view lists none, which tests use to
  // check that something is hidden. The pointer is to the view's own entry, so fetch it again
  // after another look.
  const ScreenView::Sprite* Sprite(std::string_view name) const {
    for (const ScreenView::Sprite& sprite : view.Sprites()) {
      if (sprite.name == name) return &sprite;
    }
    return nullptr;
  }
  // Each button gets a child called "Label" of its own size, so with several buttons a search for
  // that name is ambiguous.
  engine::Button* ButtonAt(const char* name, Vector2 center, const char* label) {
    engine::Image* face = Box(name, nullptr, center, {200.f, 100.f});
    auto* button = face->gameObject->AddComponent<engine::Button>();
    engine::RectTransform* text = Element("Label", face->transform, {}, {200.f, 100.f});
    text->gameObject->AddComponent<engine::Text>(label, 40.f);
    return button;
  }
  // The order matters: new objects are woken, one frame runs with them in place, and then the view
  // reads the engine.
  void Look() {
    Ready();
    world.Frames(1);
    view.Look(world.Engine());
  }

  std::shared_ptr<engine::Picture> disc;
  ScreenView view;
};

TEST_F(ScreenViewTest, ASpriteShowsWhereTheCameraPutsItAndBelongsToTheThingThatMovesIt) {
  engine::GameObject* walker = Scene().CreateObject("Walker");
  walker->tag = "Enemy";
  walker->AddComponent<engine::Rigidbody2D>();
  walker->transform->SetPosition({2.f, 1.f, 0.f});
  // Pose has no body, so the search for the head's figure has to go past it up to Walker.
  engine::GameObject* pose = Scene().CreateObject("Pose", walker->transform);
  SpriteAt("head", pose, {0.f, 1.f});
  engine::GameObject* scenery = Scene().CreateObject("Scenery");
  SpriteAt("Cloud", scenery, {-3.f, 2.f});
  // At 108 pixels a unit this is 4320 pixels right of the centre, far beyond the half width of
  // 960. It is still listed, just not on screen.
  SpriteAt("FarAway", nullptr, {40.f, 0.f});
  SpriteAt("Hidden", nullptr, {0.f, 0.f})->SetActive(false);
  Look();

  const ScreenView::Sprite* head = Sprite("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->figureName, "Walker");
  EXPECT_EQ(head->figureTag, "Enemy");
  const ScreenView::Place& place = view.PlaceOf(*head);
  EXPECT_TRUE(place.onScreen);
  // The head is 1 above Walker's (2, 1), so its world position is (2, 2) and its pixel (960 + 216,
  // 540 - 216) = (1176, 324).
  EXPECT_NEAR(place.origin.x, 960.f + 2.f * PIXELS_PER_UNIT, 0.01f);
  EXPECT_NEAR(place.origin.y, 540.f - 2.f * PIXELS_PER_UNIT, 0.01f);
  EXPECT_NEAR(place.rect.width, PIXELS_PER_UNIT, 0.01f);
  // The origin is the disc's middle, so the left edge is 54 pixels before it, at 1122.
  EXPECT_NEAR(place.rect.x, place.origin.x - PIXELS_PER_UNIT * 0.5f, 0.01f);
  // The way back from pixels to world units must return the same (2, 2).
  EXPECT_NEAR(view.ToWorld(place.origin).x, 2.f, 1e-4f);
  EXPECT_NEAR(view.ToWorld(place.origin).y, 2.f, 1e-4f);
  EXPECT_FALSE(place.mirrored);

  // Without a body above it, a picture belongs to its top object.
  EXPECT_EQ(Sprite("Cloud")->figureName, "Scenery");
  EXPECT_NE(Sprite("Cloud")->figure, head->figure);
  EXPECT_FALSE(view.PlaceOf(*Sprite("FarAway")).onScreen);
  EXPECT_EQ(Sprite("Hidden"), nullptr);
}

// Mirroring counts the turns: a negative parent scale or flipX alone mirrors the picture, and both
// together cancel out.
TEST_F(ScreenViewTest, APictureTurnedByItsParentOrFlippedShowsMirrored) {
  engine::GameObject* turned = Scene().CreateObject("Turned");
  turned->transform->SetLocalScale({-1.f, 1.f, 1.f});
  SpriteAt("ByParent", turned, {});
  SpriteAt("Flipped", nullptr, {})->GetComponent<engine::SpriteRenderer>()->flipX = true;
  engine::GameObject* both = SpriteAt("Both", turned, {});
  both->GetComponent<engine::SpriteRenderer>()->flipX = true;
  Look();
  EXPECT_TRUE(view.PlaceOf(*Sprite("ByParent")).mirrored);
  EXPECT_TRUE(view.PlaceOf(*Sprite("Flipped")).mirrored);
  EXPECT_FALSE(view.PlaceOf(*Sprite("Both")).mirrored);
}

TEST_F(ScreenViewTest, ElementsShowTheirWordsAndButtonsWhetherTheyTakeATap) {
  Element("Ammo", nullptr, {0.f, 300.f}, {200.f, 80.f})
      ->gameObject->AddComponent<engine::Text>("12/30", 40.f);
  engine::Button* reload = ButtonAt("Btn-Reload", {-400.f, 0.f}, "RELOAD");
  ButtonAt("Btn-Off", {400.f, 0.f}, "OFF")->SetInteractable(false);
  engine::Image* panel = Box("Panel", nullptr, {0.f, -300.f}, {300.f, 100.f});
  // Inside stays active itself; it is the inactive Panel above it that must keep it out of the
  // view.
  Box("Inside", panel->transform, {}, {100.f, 50.f});
  panel->gameObject->SetActive(false);
  Look();

  ASSERT_NE(view.Find("Ammo"), nullptr);
  EXPECT_EQ(view.Find("Ammo")->text, "12/30");
  const ScreenView::Element* button = view.Pressable("Btn-Reload");
  ASSERT_NE(button, nullptr);
  // The button's object has no text of its own, so these words come from its label child.
  EXPECT_EQ(button->text, "RELOAD");
  const engine::Rect rect = view.RectOf(*button);
  EXPECT_NEAR(ScreenView::Middle(rect).x, 960.f - 400.f, 0.01f);
  EXPECT_NEAR(rect.width, 200.f, 0.01f);
  // Btn-Reload was made before Btn-Off, so the first "Label" found is the one inside it.
  EXPECT_TRUE(view.IsWithin(*view.Find("Label"), *button));
  EXPECT_FALSE(view.IsWithin(*button, *view.Find("Ammo")));
  EXPECT_NE(view.Find("Btn-Off"), nullptr);
  // A button that is switched off is still seen by Find(), but Pressable() gives null for it.
  EXPECT_EQ(view.Pressable("Btn-Off"), nullptr);
  EXPECT_EQ(view.Find("Panel"), nullptr);
  EXPECT_EQ(view.Find("Inside"), nullptr);

  reload->SetInteractable(false);
  panel->gameObject->SetActive(true);
  // The view holds the state of the last look, so both changes need a new one to show.
  Look();
  EXPECT_EQ(view.Pressable("Btn-Reload"), nullptr);
  EXPECT_NE(view.Find("Inside"), nullptr);
}

TEST_F(ScreenViewTest, AFingerPressesOnlyAButtonThatNothingCoversAtItsMiddle) {
  ButtonAt("Free", {-500.f, 0.f}, "A");
  // A cool-down over a button takes the presses of its own, though it lies inside the button.
  engine::Button* cooling = ButtonAt("Cooling", {0.f, 0.f}, "B");
  // Made after the button's label and of the button's full size, so it is on top at the middle.
  Box("CoolDown", cooling->transform, {}, {200.f, 100.f})->gameObject->AddComponent<PointerLog>(log);
  ButtonAt("Under", {500.f, 0.f}, "C");
  // The card has no handler at all, yet its image, a later sibling across the button's middle, is
  // enough to stop the finger.
  Box("Card", nullptr, {500.f, 0.f}, {400.f, 300.f});
  Look();
  // Free has a label over its middle too, so a button's own text doesn't count as a cover.
  EXPECT_TRUE(view.Reaches(*view.Find("Free")));
  EXPECT_FALSE(view.Reaches(*view.Find("Cooling")));
  EXPECT_FALSE(view.Reaches(*view.Find("Under")));
}

TEST_F(ScreenViewTest, SpritesComeInTheScenesOrderTheActiveSceneFirstAsTheyComeAndGo) {
  engine::GameObject* kept = SpriteAt("Kept", nullptr, {});
  engine::GameObject* walker = SpriteAt("Walker", nullptr, {1.f, 0.f});
  SpriteAt("Hand", walker, {0.5f, 0.f});
  // Added after Hand was made, yet expected before it: an object's own pictures come before its
  // children's, whatever the order of creation.
  walker->AddComponent<engine::SpriteRenderer>(disc);  // a second picture of the walker's
  engine::GameObject* pooled = SpriteAt("Pooled", nullptr, {});
  pooled->SetActive(false);
  // A renderer without a picture shows nothing, so Tree is left out of both lists although it is
  // active.
  SpriteAt("Tree", nullptr, {-2.f, 0.f})->GetComponent<engine::SpriteRenderer>()->picture = nullptr;
  Look();
  const auto names = [this] {
    std::vector<std::string> out;
    for (const ScreenView::Sprite& sprite : view.Sprites()) out.emplace_back(sprite.name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Kept", "Walker", "Walker", "Hand"}));

  // This moves Kept out of the active scene, so it goes from the front of the list to the end.
  world.Engine().sceneManager.DontDestroyOnLoad(kept);
  pooled->SetActive(true);
  // Only one of the walker's two renderers is switched off, so one "Walker" entry remains.
  walker->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
  SpriteAt("Later", nullptr, {});
  Look();
  EXPECT_EQ(names(), (std::vector<std::string>{"Walker", "Hand", "Pooled", "Later", "Kept"}));
  pooled->SetActive(false);
  // Looks directly, without a flush or a frame, so switching an object off has to show at once.
  view.Look(world.Engine());
  EXPECT_EQ(names(), (std::vector<std::string>{"Walker", "Hand", "Later", "Kept"}));
}

TEST_F(ScreenViewTest, SpritesMadeFarApartAreFoundInTheScenesOrder) {
  SpriteAt("Early", nullptr, {});
  // Thousands of pictures made elsewhere in between (other scenes, long since gone).
  for (int i = 0; i < 5000; ++i) engine::SpriteRenderer elsewhere;
  // The renderers made in the loop each lived for one pass and belonged to no object, but 5000
  // were constructed between Early's and this one.
  engine::GameObject* late = SpriteAt("Late", nullptr, {});
  SpriteAt("Hidden", nullptr, {})->SetActive(false);
  // Late's second renderer is made after Hidden's, yet the two Late entries must stand together in
  // the result.
  late->AddComponent<engine::SpriteRenderer>(disc);
  SpriteAt("Last", nullptr, {});
  Look();
  std::vector<std::string> names;
  for (const ScreenView::Sprite& sprite : view.Sprites()) names.emplace_back(sprite.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Early", "Late", "Late", "Last"}));
}

TEST_F(ScreenViewTest, LookingAgainAtTheSameScenesAllocatesNothing) {
  for (int i = 0; i < 20; ++i) SpriteAt("Part", nullptr, {static_cast<float>(i) * 0.3f - 3.f, 0.f});
  ButtonAt("Btn", {0.f, 300.f}, "GO");
  Look();
  // The first look and the first places may set up storage, so both are done once before counting
  // starts.
  for (const ScreenView::Sprite& sprite : view.Sprites()) view.PlaceOf(sprite);
  const int allocations = CountHeapAllocations([&] {
    // Calls the view itself, because the fixture's Look() also flushes and runs a frame, whose
    // allocations would be counted too.
    view.Look(world.Engine());
    for (const ScreenView::Sprite& sprite : view.Sprites()) view.PlaceOf(sprite);
    for (const ScreenView::Element& element : view.Elements()) view.RectOf(element);
  });
  EXPECT_EQ(allocations, 0);
}

}  // namespace
