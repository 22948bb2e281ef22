/*
 * Checks what a frame of sprites turns into: which ones are painted, in what order, with what
 * colours and on which pixels, and which camera the frame is seen through. A typical test adds
 * sprites to the fixture's world, calls Draw and then measures the result by its colours, bounds,
 * covered points or vertex count. The measurements describe the last Draw, so a test that changes
 * a sprite draws again before it measures. The expected pixels rest on a view in which one world
 * unit is 100 pixels, world (0, 0) falls on pixel (500, 500) and pixel y grows downwards.
 */
#include <gtest/gtest.h>

#include "HeapAllocations.h"
#include "RenderFixture.h"

namespace {

using engine::Color;
using engine::Vector2;

using WorldRendererTest = RenderFixture;

// Eight sprites go in and four come out. Green and white share order 0 and red and blue share
// order 2, so within each pair the one created first is painted first.
TEST_F(WorldRendererTest, PaintsBySortingOrderThenCreationAndSkipsWhatIsHidden) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1}, grey{.5f, .5f, .5f, 1};
  AddSprite("Front", Square(red), {}, 2);
  AddSprite("Back", Square(green), {}, 0);
  AddSprite("FrontLater", Square(blue), {}, 2);
  // Had its first order of -1 still counted, white would come before green in the expected list;
  // it comes after, so the order in force at the time of drawing decides.
  AddSprite("BackLater", Square(white), {}, -1)->sortingOrder = 0;  // order changed after creation
  AddSprite("Disabled", Square(grey), {}, 1)->SetEnabled(false);
  AddSprite("Inactive", Square(grey), {}, 1)->gameObject->SetActive(false);
  engine::GameObject* hiddenParent = world.Scene().CreateObject("HiddenParent");
  // The child and its renderer stay switched on themselves; only the parent is turned off, so this
  // covers a sprite hidden by an ancestor.
  world.Scene()
      .CreateObject("Child", hiddenParent->transform)
      ->AddComponent<engine::SpriteRenderer>(Square(grey));
  hiddenParent->SetActive(false);
  AddSprite("NoPicture", nullptr, {}, 1);

  Draw();
  // The sprites hidden by a switch are all grey, a colour missing from this list, so one painted
  // by mistake would show up as an extra entry. The sprite without a picture has no colour to show
  // and is caught by the count below.
  EXPECT_EQ(PaintedColours(), (std::vector<Color>{green, white, red, blue}));
  EXPECT_EQ(renderer.SpriteCount(), 4u);
  EXPECT_EQ(list.ClearColor(), camera->backgroundColor);
}

// Each channel is multiplied, alpha included: the circle's (0.5, 1, 1, 1) times (1, 0.5, 0, 0.5)
// gives (0.5, 0.5, 0, 0.5), and the line's (1, 1, 0.5, 1) gives (1, 0.5, 0, 0.5). These values are
// exact in binary, so the colours can be compared for equality.
TEST_F(WorldRendererTest, TintMultipliesEveryColourOfThePicture) {
  auto picture = std::make_shared<engine::Picture>();
  picture->Circle({0, 0}, 0.5f, {0.5f, 1.f, 1.f, 1.f}).Line({0, 0}, {1, 0}, 0.1f, {1.f, 1.f, 0.5f, 1.f});
  AddSprite("Tinted", picture)->color = {1.f, 0.5f, 0.f, 0.5f};
  Draw();
  EXPECT_EQ(PaintedColours(), (std::vector<Color>{{0.5f, 0.5f, 0.f, 0.5f}, {1.f, 0.5f, 0.f, 0.5f}}));
}

TEST_F(WorldRendererTest, SpritesInThePersistentSceneAreDrawnWithTheActiveScene) {
  engine::GameObject* keeper = world.Scene().CreateObject("Keeper");
  // Order 5 against the local sprite's 0 puts the keeper on top, so red must come second although
  // its object was created first.
  keeper->AddComponent<engine::SpriteRenderer>(Square({1, 0, 0, 1}), 5);
  world.Engine().sceneManager.DontDestroyOnLoad(keeper);
  AddSprite("Local", Square({0, 1, 0, 1}), {}, 0);
  Draw();
  EXPECT_EQ(PaintedColours(), (std::vector<Color>{{0, 1, 0, 1}, {1, 0, 0, 1}}));
}

TEST_F(WorldRendererTest, MainCameraIsTheTaggedOneElseTheFirstLiveOne) {
  engine::GameObject* other = world.Scene().CreateObject("OtherCamera");
  engine::Camera* second = other->AddComponent<engine::Camera>();
  world.Frames(1);
  EXPECT_EQ(engine::Camera::Main(world.Engine()), camera);
  // With no tagged camera left the choice falls back to scene order, where the fixture's camera
  // stands before the one added here.
  camera->gameObject->tag = "Untagged";
  EXPECT_EQ(engine::Camera::Main(world.Engine()), camera) << "the first live camera";
  camera->SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(world.Engine()), second);
  second->gameObject->SetActive(false);
  EXPECT_EQ(engine::Camera::Main(world.Engine()), nullptr);
  // Drawing without a live camera is allowed: it leaves no vertices and a black clear colour
  // instead of the camera's background.
  Draw();
  EXPECT_TRUE(list.Vertices().empty());
  EXPECT_EQ(list.ClearColor(), Color::Black());
}

// Walks one scene through a chain of changes, each step starting from the state the previous one
// left, so the steps can't be reordered. Most lookups follow a change with no frame in between,
// which means the answer has to be current at once and not after the next update.
TEST_F(WorldRendererTest, MainCameraFollowsCamerasMadeFreedRetaggedAndMoved) {
  engine::Scene& scene = world.Scene();
  engine::GameObject* other = scene.CreateObject("Other");
  engine::Camera* second = other->AddComponent<engine::Camera>();
  second->SetEnabled(false);
  world.Frames(1);
  EXPECT_EQ(engine::Camera::Main(scene), camera);
  camera->gameObject->tag = "Untagged";
  EXPECT_EQ(engine::Camera::Main(scene), camera);

  // Both untagged: the first in the scene's order, not the first to go live.
  camera->SetEnabled(false);
  // From here second is live before camera is switched on again, so the order of going live is the
  // reverse of the scene's order; the scene's order must win.
  second->SetEnabled(true);
  EXPECT_EQ(engine::Camera::Main(scene), second);
  camera->SetEnabled(true);
  EXPECT_EQ(engine::Camera::Main(scene), camera);
  // The tag outranks scene order: other stands later in the scene but is now the only tagged one.
  other->tag = engine::Camera::MAIN_CAMERA_TAG;
  EXPECT_EQ(engine::Camera::Main(scene), second);
  camera->gameObject->tag = engine::Camera::MAIN_CAMERA_TAG;
  EXPECT_EQ(engine::Camera::Main(scene), camera) << "of two tagged, the first";

  // The lookup right after Destroy, before a frame has run, must already pass over the destroyed
  // object's camera; the one after the frame must still give the same answer.
  scene.Destroy(camera->gameObject);
  EXPECT_EQ(engine::Camera::Main(scene), second);
  world.Frames(1);
  EXPECT_EQ(engine::Camera::Main(scene), second);

  // An object counts with its first camera only.
  engine::GameObject* twin = scene.CreateObject("Twin");
  // The twin's first camera is off and its second is on, so an object whose first camera can't be
  // used gives none at all.
  twin->AddComponent<engine::Camera>()->SetEnabled(false);
  engine::Camera* twinSecond = twin->AddComponent<engine::Camera>();
  world.Frames(1);
  // Takes the last usable camera away. The check that twinSecond is active and enabled matters:
  // without it the null result could just mean that this camera had not gone live.
  other->SetActive(false);
  EXPECT_TRUE(twinSecond->IsActiveAndEnabled());
  EXPECT_EQ(engine::Camera::Main(scene), nullptr);

  // Moved into the persistent scene: the engine's main camera when the active scene has none.
  other->SetActive(true);
  scene.MoveObjectTo(other, world.Engine().sceneManager.PersistentScene());
  EXPECT_EQ(engine::Camera::Main(scene), nullptr);
  EXPECT_EQ(engine::Camera::Main(world.Engine()), second);
  // The new camera is untagged while the one in the persistent scene still carries the main tag,
  // so the active scene is searched to its end, untagged cameras included, before the persistent
  // one.
  engine::GameObject* made = scene.CreateObject("Made");
  engine::Camera* third = made->AddComponent<engine::Camera>();
  world.Frames(1);
  EXPECT_EQ(engine::Camera::Main(world.Engine()), third);
}

// Pixels per unit are the screen height over twice the half height, on both axes, and y is turned
// over. For the last case that is 720 / 5 = 144, so a point one unit right of and above the camera
// lands at (640 + 144, 360 - 144). Converting the pixel back must return the world point.
TEST_F(WorldRendererTest, WorldAndScreenPointsConvertBothWays) {
  struct Case {
    Vector2 cameraAt;
    float halfHeight;
    Vector2 screen;
    Vector2 world;
    Vector2 expectedPixel;
  };
  const Case cases[] = {
      {{0, 0}, 5.f, {1000, 1000}, {0, 0}, {500, 500}},
      {{0, 0}, 5.f, {1920, 1080}, {0, 5}, {960, 0}},      // the top edge of the view
      {{0, 0}, 5.f, {1920, 1080}, {0, -5}, {960, 1080}},  // the bottom edge
      {{3, -2}, 2.5f, {1280, 720}, {3, -2}, {640, 360}},  // the camera's position is the centre
      {{3, -2}, 2.5f, {1280, 720}, {4, -1}, {640 + 144, 360 - 144}},
  };
  for (const Case& c : cases) {
    camera->transform->SetPosition(c.cameraAt);
    camera->orthographicSize = c.halfHeight;
    const Vector2 pixel = camera->WorldToScreenPoint(c.world, c.screen);
    EXPECT_NEAR(pixel.x, c.expectedPixel.x, 1e-3f);
    EXPECT_NEAR(pixel.y, c.expectedPixel.y, 1e-3f);
    const Vector2 back = camera->ScreenToWorldPoint(pixel, c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
  camera->transform->SetPosition({10, 0});
  camera->orthographicSize = 5.f;
  // The camera is at x 10 and the view reaches 5 units to each side, so its left edge is at 5; its
  // y is 0, so the top edge is at 5.
  EXPECT_NEAR(camera->ViewMin(SCREEN).x, 5.f, 1e-4f);
  EXPECT_NEAR(camera->ViewMax(SCREEN).y, 5.f, 1e-4f);
  world.Engine().input.SetScreenSize({1000, 500});
  EXPECT_NEAR(camera->ScreenToWorldPoint({500, 0}).y, 5.f, 1e-4f) << "the engine's screen size by default";
}

TEST_F(WorldRendererTest, ShapesCoverTheirPixels) {
  struct Case {
    const char* name;
    std::function<void(engine::Picture&)> build;
    Vector2 min, max;  // expected pixel bounds
    // Zero leaves the area unchecked, as for the polyline, and only the bounds are compared.
    float area;        // expected covered area in square pixels
  };
  const Color c = Color::White();
  const Case cases[] = {
      // 4 units long, 0.5 wide with round caps: 450 × 50 pixels, the caps two half discs.
      {"line",
       [&](auto& p) {
         p.Line({-2, 0}, {2, 0}, 0.5f, c);
       },
       {275, 475},
       {725, 525},
       400.f * 50.f + engine::PI * 25.f * 25.f},
      {"circle",
       [&](auto& p) {
         p.Circle({1, 1}, 1.f, c);
       },
       {500, 300},
       {700, 500},
       engine::PI * 100.f * 100.f},
      {"ring",
       [&](auto& p) {
         // The thickness straddles the radius: 1 with 0.2 runs from 0.9 to 1.1 units, hence the 90
         // and 110 pixel circles in the area.
         p.Ring({0, 0}, 1.f, 0.2f, c);
       },
       {390, 390},
       {610, 610},
       engine::PI * (110.f * 110.f - 90.f * 90.f)},
      {"rounded rectangle",
       [&](auto& p) {
         // The position is the centre, not a corner. Each corner loses a 25 pixel square less a
         // quarter disc, which makes (4 - PI) * 25 * 25 over the four.
         p.RoundedRect({0, 0}, {2, 1}, 0.25f, c);
       },
       {400, 450},
       {600, 550},
       200.f * 100.f - (4.f - engine::PI) * 25.f * 25.f},
      {"concave polygon",
       [&](auto& p) {
         // The L is three unit squares of 100 by 100 pixels, 30000 in all; a filled notch would
         // make it 40000.
         p.Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, c);
       },
       {500, 300},
       {700, 500},
       30000.f},
      {"polyline",
       [&](auto& p) {
         // The points map to (400, 500), (500, 400) and (600, 500); half the thickness, 10 pixels,
         // is added on every side, at the ends and at the peak.
         p.Polyline({{-1, 0}, {0, 1}, {1, 0}}, 0.2f, c);
       },
       {390, 390},
       {610, 510},
       0.f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto picture = std::make_shared<engine::Picture>(k.name);
    k.build(*picture);
    engine::SpriteRenderer* sprite = AddSprite(k.name, picture);
    Draw();
    const Box box = Bounds();
    // Curves are drawn as inscribed polygons: within the tolerance of the true outline.
    const float slack = engine::Tessellator::TOLERANCE + 0.01f;
    EXPECT_NEAR(box.min.x, k.min.x, slack);
    EXPECT_NEAR(box.min.y, k.min.y, slack);
    EXPECT_NEAR(box.max.x, k.max.x, slack);
    EXPECT_NEAR(box.max.y, k.max.y, slack);
    if (k.area > 0.f) {
      EXPECT_NEAR(CoveredArea(), k.area, k.area * 0.01f);
    }
    // Hides this shape before the next one is drawn, since the bounds and the area are taken over
    // everything in the list.
    sprite->gameObject->SetActive(false);
  }
}

// The L has the same bounds as a full 2 by 2 square, so the middle of each of the four unit
// squares is probed instead.
TEST_F(WorldRendererTest, ConcavePolygonLeavesItsNotchEmpty) {
  auto picture = std::make_shared<engine::Picture>();
  picture->Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, Color::White());  // an L
  AddSprite("L", picture);
  Draw();
  EXPECT_TRUE(Covers({550, 450}));   // world (0.5, 0.5)
  EXPECT_TRUE(Covers({650, 450}));   // world (1.5, 0.5)
  EXPECT_TRUE(Covers({550, 350}));   // world (0.5, 1.5)
  EXPECT_FALSE(Covers({650, 350}));  // world (1.5, 1.5): the notch
}

// The arrow runs from the object's position to one unit along x, so with the object at pixel 600
// the flip moves it from 600..700 to 500..600: the mirror line is the object and not the middle of
// the shape.
TEST_F(WorldRendererTest, FlipMirrorsAboutTheObjectAndScaleFollowsTheTransform) {
  auto arrow = std::make_shared<engine::Picture>();
  arrow->Polygon({{0, -0.5f}, {1, 0}, {0, 0.5f}}, Color::White());
  engine::SpriteRenderer* sprite = AddSprite("Arrow", arrow, {1, 0});
  Draw();
  EXPECT_NEAR(Bounds().min.x, 600.f, 1e-3f);
  EXPECT_NEAR(Bounds().max.x, 700.f, 1e-3f);
  sprite->flipX = true;
  Draw();
  EXPECT_NEAR(Bounds().min.x, 500.f, 1e-3f);
  EXPECT_NEAR(Bounds().max.x, 600.f, 1e-3f);
  sprite->flipX = false;
  // Scale applies before rotation: the length 1 becomes 2 and the width 1 becomes 3, and the
  // quarter turn then stands the arrow upright. Turned first, it would be 3 high and 2 wide.
  sprite->transform->SetLocalScale({2, 3, 1});
  sprite->transform->SetLocalEulerAngles({0, 0, 90});
  Draw();
  EXPECT_NEAR(Bounds().min.x, 600.f - 150.f, 1e-2f);  // the tip points up, 2 units high, 3 wide
  EXPECT_NEAR(Bounds().max.x, 600.f + 150.f, 1e-2f);
  EXPECT_NEAR(Bounds().min.y, 500.f - 200.f, 1e-2f);
}

// The number of segments follows the radius in pixels: at most 8 vertices for the 2 pixel dot, at
// least four times as many for the 400 pixel disc, with MAX_CIRCLE_SEGMENTS as the ceiling.
TEST_F(WorldRendererTest, SmallCirclesAreCheapAndShapesOffScreenCostNothing) {
  auto dot = std::make_shared<engine::Picture>();
  dot->Circle({0, 0}, 0.02f, Color::White());  // 2 pixels
  auto disc = std::make_shared<engine::Picture>();
  disc->Circle({0, 0}, 4.f, Color::White());  // 400 pixels
  engine::SpriteRenderer* small = AddSprite("Dot", dot);
  Draw();
  const std::size_t smallVertices = list.Vertices().size();
  small->gameObject->SetActive(false);
  engine::SpriteRenderer* large = AddSprite("Disc", disc);
  Draw();
  EXPECT_LE(smallVertices, 8u);
  EXPECT_GE(list.Vertices().size(), 4 * smallVertices);
  EXPECT_LE(list.Vertices().size(), static_cast<std::size_t>(engine::Tessellator::MAX_CIRCLE_SEGMENTS));
  // The disc now spans x 16 to 24 while the view ends at 5. Its shape is dropped before it adds
  // vertices, yet the sprite itself still counts as drawn.
  large->transform->SetPosition({20, 0});  // far right of the view
  Draw();
  EXPECT_TRUE(list.Vertices().empty());
  EXPECT_EQ(renderer.SpriteCount(), 1u);
}

TEST_F(WorldRendererTest, DrawingASteadySceneAllocatesNothing) {
  auto figure = std::make_shared<engine::Picture>();
  figure->Circle({0, 1}, 0.3f, Color::White())
      .Line({0, 0.7f}, {0, -0.3f}, 0.1f, Color::White())
      .Polyline({{-0.4f, -1}, {0, -0.3f}, {0.4f, -1}}, 0.1f, Color::White())
      .Polygon({{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}}, Color::White())
      .RoundedRect({0, 0}, {1, 0.5f}, 0.1f, Color::White())
      .Ring({0, 0}, 0.5f, 0.1f, Color::White());
  // The figures stand from x -4 to 3.84, within the view, so they all produce geometry; i % 3
  // mixes the orders, so the counted draw also has sorting to do.
  for (int i = 0; i < 50; ++i) AddSprite("Figure", figure, {-4.f + 0.16f * static_cast<float>(i), 0}, i % 3);
  Draw();
  Draw();  // buffers have grown to the scene's size
  // Clearing happens outside the counted call, and the renderer is called directly so that only
  // its own work is measured. The zero also needs the list to keep its storage when cleared, as it
  // is filled to the same size again.
  list.Clear();
  EXPECT_EQ(CountHeapAllocations([&] { renderer.Draw(world.Engine(), SCREEN, list); }), 0);
  EXPECT_EQ(renderer.SpriteCount(), 50u);
}

}  // namespace
