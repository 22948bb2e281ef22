/*
 * Checks the moving parts of a level's background, from the camera's limits to passing vehicles,
 * and then the builder that puts a whole themed level together. Each test hands Start a function
 * that fills the scene; Start makes the main camera first, runs that function and then steps one
 * frame. That frame counts in the expected numbers: positions and times checked afterwards are
 * already a frame on. At 60 frames a second, a speed of 6 is thus 0.1 a step. The last test goes
 * further and rasterizes the drawn level to see which strip shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "content/scenery/LevelScenery.h"
#include "content/scenery/SceneryDefs.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/TriangleRasterizer.h"
#include "engine/render/WorldRenderer.h"
#include "scenery/BackgroundPartController.h"
#include "scenery/BirdController.h"
#include "scenery/CameraFollow.h"
#include "scenery/CloudController.h"
#include "scenery/ForegroundController.h"
#include "scenery/InfinitiveRunningController.h"
#include "scenery/KiteRopeController.h"
#include "scenery/ParallaxManager.h"
#include "scenery/Rotate.h"
#include "scenery/TrainController.h"
#include "scenery/WagonController.h"

namespace {

// Start may be called more than once in a test, each time loading a fresh scene; camera then
// points to the new scene's camera, and pointers into the scene before it must not be used any
// more. The camera is set before build runs, so build may add components to it.
class Scenery : public ::testing::Test {
 protected:
  static constexpr engine::Vector3 CAMERA{0.f, 3.4f, -10.f};

  // A scene with a main camera and whatever build adds.
  void Start(const std::function<void(engine::Scene&)>& build) {
    world.Load(2, [&](engine::Scene& scene) {
      engine::GameObject* object = scene.CreateObject("Main Camera");
      object->tag = engine::Camera::MAIN_CAMERA_TAG;
      object->transform->SetPosition(CAMERA);
      camera = object->AddComponent<engine::Camera>(6.f);
      build(scene);
    });
    world.Frames(1);
  }
  engine::GameObject* At(engine::Scene& scene, const char* name, engine::Vector3 position) {
    engine::GameObject* object = scene.CreateObject(name);
    object->transform->SetPosition(position);
    return object;
  }
  float X(const engine::GameObject* object) const { return object->transform->Position().x; }

  TestWorld world;
  engine::Camera* camera = nullptr;
};

// The camera reaches the target's x within one frame when it lies inside the limits, and stops at
// 2 or -2 when the target is at 100 or -100. Its z never takes the target's.
TEST_F(Scenery, TheCameraNeverShowsBeyondItsBounds) {
  engine::GameObject* target = nullptr;
  Start([&](engine::Scene& scene) {
    target = At(scene, "Stickman", {});
    auto* follow = camera->gameObject->AddComponent<CameraFollow>();
    follow->target = target->transform;
    follow->xMin = -2.f;
    follow->xMax = 2.f;
    // Equal limits pin the height, so the targets at y 50 and -50 leave the camera at 3.4.
    follow->yMin = follow->yMax = CAMERA.y;
  });
  struct Case {
    engine::Vector3 stickman;
    engine::Vector3 camera;
  };
  const Case cases[] = {{{1.f, 0.f, 0.f}, {1.f, CAMERA.y, CAMERA.z}},
                        {{100.f, 50.f, 0.f}, {2.f, CAMERA.y, CAMERA.z}},
                        {{-100.f, -50.f, 0.f}, {-2.f, CAMERA.y, CAMERA.z}}};
  for (const Case& c : cases) {
    target->transform->SetPosition(c.stickman);
    world.Frames(1);
    EXPECT_EQ(camera->transform->Position(), c.camera) << "stickman at x " << c.stickman.x;
  }
}

// A layer's z is the share of the camera's move that it follows: at 0.5 a move of 2 takes the far
// layer from 3 to 4, and at 0 the near one stays at 3.
TEST_F(Scenery, AFartherLayerFollowsTheCameraMoreAndOneAtDepthZeroStaysPut) {
  engine::GameObject* near = nullptr;
  engine::GameObject* far = nullptr;
  ParallaxManager* parallax = nullptr;
  Start([&](engine::Scene& scene) {
    near = At(scene, "Near", {3.f, 0.f, 0.f});
    far = At(scene, "Far", {3.f, 0.f, 0.5f});
    parallax = scene.CreateObject("ParallaxManager")->AddComponent<ParallaxManager>();
    parallax->backgrounds = {near->transform, far->transform};
    // The step is smoothing times the frame time, and 60 * 1/60 covers the whole distance in one
    // frame.
    parallax->smoothing = 60.f;  // the whole way each frame
  });
  camera->transform->SetPosition(CAMERA + engine::Vector3{2.f, 0.f, 0.f});
  world.Frames(1);
  EXPECT_FLOAT_EQ(X(near), 3.f);
  EXPECT_FLOAT_EQ(X(far), 4.f) << "half the camera's move";

  // With the default smoothing a layer goes a frame's share of the way.
  parallax->smoothing = 1.f;
  // The camera moves 2 more, so the far layer's goal is 5, one unit away; with smoothing 1 it
  // covers 1/60 of that and stands at about 4.017.
  camera->transform->SetPosition(CAMERA + engine::Vector3{4.f, 0.f, 0.f});
  world.Frames(1);
  EXPECT_NEAR(X(far), 4.f + 1.f / 60.f, 1e-5f);
}

// A step is 1.2 / 60 = 0.02. Start's own frame takes the cloud from -22.99 to -23.01 and the bird
// from 24.99 to 25.01, just over their limits. The cloud returns to its resetPosX, the bird to the
// place it was created at.
TEST_F(Scenery, DriftersComeBackAtTheirStart) {
  engine::GameObject* cloud = nullptr;
  engine::GameObject* bird = nullptr;
  Start([&](engine::Scene& scene) {
    cloud = At(scene, "Cloud", {-22.99f, 6.f, 0.f});
    auto* drift = cloud->AddComponent<CloudController>();
    drift->speed = 1.2f;
    drift->resetPosX = 20.f;
    bird = At(scene, "Bird", {24.99f, 7.f, 0.f});
    bird->AddComponent<BirdController>()->speed = 1.2f;
  });
  // The first frame moved the cloud past -23 and the bird past 25.
  EXPECT_LT(X(cloud), -23.f);
  EXPECT_GT(X(bird), 25.f);
  world.Frames(1);
  // The value is exactly 20, so the frame that puts the cloud back doesn't also move it; drifting
  // resumes on the frame after.
  EXPECT_FLOAT_EQ(X(cloud), 20.f) << "put back on the next frame";
  EXPECT_FLOAT_EQ(X(bird), 24.99f) << "back where it started";
  world.Frames(1);
  EXPECT_LT(X(cloud), 20.f);
}

// Parts move towards larger x, so the front is the largest x and the end of the strip the
// smallest. A part past resetPosX is placed partDistance behind the part that is last at that
// moment.
TEST_F(Scenery, AStripSendsItsFrontPartBehindTheLastOnePerFrame) {
  std::vector<engine::GameObject*> parts;
  Start([&](engine::Scene& scene) {
    auto* strip = scene.CreateObject("Strip")->AddComponent<InfinitiveRunningController>();
    strip->resetPosX = 15.f;
    strip->partDistance = 10.f;
    // The first two start so close to 15 that Start's frame takes both past it, to 15.02 and
    // 15.07, which sets up the case of two parts due at once.
    for (const float x : {14.92f, 14.97f, -5.f}) {
      engine::GameObject* part = At(scene, "Part", {x, -0.5f, 0.3f});
      part->AddComponent<BackgroundPartController>()->speed = 6.f;  // 0.1 a frame
      strip->parts.push_back(part);
      parts.push_back(part);
    }
  });
  // Both front parts are past the reset point after a frame; the first goes round.
  world.Frames(1);
  // After two frames the last part is at -5 + 0.2 = -4.8, so the one sent round stands 10 behind
  // it, at -14.8. It keeps its y, while its z of 0.3 becomes 0.
  EXPECT_NEAR(X(parts[0]), -5.f + 0.2f - 10.f, 1e-4f);
  EXPECT_FLOAT_EQ(parts[0]->transform->Position().y, -0.5f);
  EXPECT_FLOAT_EQ(parts[0]->transform->Position().z, 0.f);
  EXPECT_GT(X(parts[1]), 15.f) << "one part per frame";
  world.Frames(1);
  // The part sent round before is now the last, so this one goes behind it and not behind the part
  // that was last at the start.
  EXPECT_NEAR(X(parts[1]), X(parts[0]) - 10.f, 1e-4f);
}

// The waits are random within a range, so each is tested from both ends: nothing until just before
// the shortest wait, then frame by frame until just after the longest.
TEST_F(Scenery, VehiclesPassNowAndThenAndPutThemselvesAway) {
  std::vector<engine::GameObject*> vehicles;
  Start([&](engine::Scene& scene) {
    auto* spawner = scene.CreateObject("Vehicles")->AddComponent<ForegroundController>();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* vehicle = At(scene, "Vehicle", {0.f, -0.5f, 0.f});
      vehicle->AddComponent<TrainController>()->speed = 8.f;
      // Vehicles start switched off; an active one is on its way across, which is what the
      // counting below relies on.
      vehicle->SetActive(false);
      spawner->vehicles.push_back(vehicle);
      vehicles.push_back(vehicle);
    }
  });
  auto active = [&] {
    int n = 0;
    for (const engine::GameObject* v : vehicles) n += v->ActiveSelf() ? 1 : 0;
    return n;
  };
  world.Seconds(14.9f);
  EXPECT_EQ(active(), 0) << "the first comes after 15 to 20 seconds";
  // 400 frames are about 6.7 seconds, which brings the total to some 21.6, past the longest first
  // wait of 20.
  for (int i = 0; i < 400 && active() == 0; ++i) world.Frames(1);
  ASSERT_EQ(active(), 1);
  // Either vehicle may be picked, so the test finds out which one was sent.
  const engine::GameObject* sent = vehicles[0]->ActiveSelf() ? vehicles[0] : vehicles[1];
  EXPECT_NEAR(X(sent), -16.f, 0.2f) << "from the left edge";
  EXPECT_FLOAT_EQ(sent->transform->Position().y, -0.5f);
  // From x -16 to 40 is 56 units, 7 seconds at speed 8.
  world.Seconds(56.f / 8.f);
  EXPECT_FALSE(sent->ActiveSelf()) << "put away past x 40";
  // Together with the 7 seconds of the crossing this makes 24.9 since the first was sent, just
  // short of the shortest wait; the 612 frames that follow, 10.2 seconds, lead past the longest,
  // 35.
  world.Seconds(17.9f);
  EXPECT_EQ(active(), 0) << "the next comes 25 to 35 seconds after the first";
  for (int i = 0; i < 612 && active() == 0; ++i) world.Frames(1);
  EXPECT_EQ(active(), 1);
}

TEST_F(Scenery, PropsTurnFollowAndStartMoving) {
  engine::GameObject* sails = nullptr;
  engine::GameObject* kite = nullptr;
  engine::GameObject* rope = nullptr;
  engine::Animator* wagon = nullptr;
  Start([&](engine::Scene& scene) {
    sails = At(scene, "Sails", {});
    sails->AddComponent<Rotate>()->rotateSpeed = 10.f;
    kite = At(scene, "Kite", {5.f, 7.f, 0.f});
    rope = At(scene, "KiteRope", {});
    rope->AddComponent<KiteRopeController>()->pos = kite->transform;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool(WagonController::CAN_MOVE);
    controller->AddState("Still");
    engine::GameObject* car = At(scene, "Wagon", {});
    wagon = car->AddComponent<engine::Animator>(controller);
    car->AddComponent<WagonController>()->moveTime = 0.5f;
  });
  // The rope was created at the origin, so Start's single frame was enough to bring it to the
  // kite.
  EXPECT_EQ(rope->transform->Position(), kite->transform->Position());
  kite->transform->SetPosition({5.5f, 7.2f, 0.f});
  world.Seconds(0.45f);
  EXPECT_EQ(rope->transform->Position(), kite->transform->Position()) << "the rope keeps to the kite";
  // With Start's frame about 0.467 seconds have passed, still under the moveTime of 0.5; the next
  // 0.1 takes it over.
  EXPECT_FALSE(wagon->GetBool(WagonController::CAN_MOVE));
  // 25 degrees a second over those 0.467 seconds is about 11.7. The tolerance of 0.3 is less than
  // one frame's turn of 0.42, so a missing frame would be noticed.
  EXPECT_NEAR(sails->transform->LocalEulerAngles().z, 10.f * 2.5f * (0.45f + TestWorld::FRAME), 0.3f);
  world.Seconds(0.1f);
  EXPECT_TRUE(wagon->GetBool(WagonController::CAN_MOVE)) << "rolling after its moveTime";
}

TEST_F(Scenery, EveryThemeBuildsAroundTheLevelsCamera) {
  const content::SceneryDef def = content::SceneryDef::Load();
  ASSERT_FALSE(def.themes.empty());
  for (const content::ThemeDef& theme : def.themes) {
    // Made before Start so that warnings given while the scene is built are caught, and anew for
    // each theme so that the count belongs to that theme alone.
    engine::LogCapture log(world.Engine().log);
    content::LevelScenery scenery;
    engine::GameObject* stickman = nullptr;
    Start([&](engine::Scene& scene) {
      stickman = At(scene, "Stickman", {0.f, 0.f, 0.f});
      scenery = content::BuildLevelScenery(scene, def, theme.name, stickman->transform);
    });
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0) << theme.name;
    // The builder has to take over the camera that Start made; the checks on the sky and on the
    // limits below then read that same camera.
    EXPECT_EQ(scenery.camera, camera) << "the level's own camera";
    EXPECT_EQ(camera->backgroundColor, theme.sky);
    EXPECT_EQ(scenery.vehicles->vehicles.size(), theme.vehicles.size());
    EXPECT_FALSE(scenery.parallax->backgrounds.empty());
    // Far to the right, so that the camera is stopped by the limit from the definition; the
    // equality below needs cameraXMax to be less than 30.
    stickman->transform->SetPosition({30.f, 0.f, 0.f});
    world.Seconds(1.f);
    EXPECT_FLOAT_EQ(camera->transform->Position().x, def.cameraXMax) << theme.name;
    EXPECT_FLOAT_EQ(camera->transform->Position().y, CAMERA.y);
  }
}

// A wrong theme name doesn't stop the level from being built. The message must give the name that
// was asked for and the one used instead, and the sky colour shows that the first theme really was
// applied.
TEST_F(Scenery, AnUnknownThemeIsReportedAndTheFirstIsUsed) {
  const content::SceneryDef def = content::SceneryDef::Load();
  engine::LogCapture log(world.Engine().log);
  content::LevelScenery scenery;
  Start([&](engine::Scene& scene) { scenery = content::BuildLevelScenery(scene, def, "moonbase"); });
  EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING,
                           "BuildLevelScenery: no theme \"moonbase\" in scenery/themes.json; using \"" +
                               def.themes.front().name + "\""));
  EXPECT_EQ(camera->backgroundColor, def.themes.front().sky);
}

}  // namespace

// A strip drawn behind a nearer solid one stops a little under that one's top: the far mountains
// of the night never reach below the hills' base line, and what shows there is the hills.
TEST_F(Scenery, AFarStripIsNotPaintedWhereANearerSolidStripCoversIt) {
  const content::SceneryDef def = content::SceneryDef::Load();
  const content::ThemeDef* night = def.Find("night");
  ASSERT_NE(night, nullptr);
  const content::StripDef* mountains = nullptr;
  const content::StripDef* hills = nullptr;
  // Finds the strips by their look; the pointers lead into def, which must outlive them. Should a
  // look occur twice, the last strip with it is taken.
  for (const content::StripDef& strip : night->strips) {
    if (strip.look == "mountains") mountains = &strip;
    if (strip.look == "hills") hills = &strip;
  }
  ASSERT_NE(mountains, nullptr);
  ASSERT_NE(hills, nullptr);
  // A higher order is painted later, so this makes sure that the hills do cover the mountains,
  // without which the rest of the test would mean nothing.
  ASSERT_GT(hills->sortingOrder, mountains->sortingOrder);
  Start([&](engine::Scene& scene) { content::BuildLevelScenery(scene, def, "night"); });
  const engine::Vector2 screen{640.f, 360.f};
  engine::DrawList list;
  engine::WorldRenderer renderer;
  ASSERT_NE(renderer.Draw(world.Engine(), screen, list), nullptr);
  // The hills' base line on the screen, and the mountains' lowest painted point.
  const float hillsBase = camera->WorldToScreenPoint({0.f, hills->y}, screen).y;
  // Pixel y grows downwards, so the lowest point on the screen is the largest y, and 0 is a
  // starting value that any point further down replaces.
  float mountainsLowest = 0.f;
  int mountainVertices = 0;
  for (const engine::DrawVertex& v : list.Vertices()) {
    // Vertices carry no owner and are told apart by colour only; the test therefore depends on no
    // other shape in the scene having exactly the mountains' colour.
    if (v.color != mountains->color) continue;
    ++mountainVertices;
    mountainsLowest = std::max(mountainsLowest, v.position.y);
  }
  ASSERT_GT(mountainVertices, 0);
  EXPECT_LT(mountainsLowest, hillsBase + 10.f) << "the mountains stop under the hills' base line";
  std::vector<std::uint32_t> pixels(std::size_t{640} * 360);
  engine::TriangleRasterizer rasterizer;
  rasterizer.SetTarget({pixels.data(), 640, 360, 640});
  rasterizer.Clear(list.ClearColor());
  // Commands are replayed in list order, so later triangles cover earlier ones in the pixel buffer
  // as they would on the screen.
  for (const engine::DrawList::Command& command : list.Commands()) {
    if (command.kind == engine::DrawList::Kind::TRIANGLES)
      rasterizer.Fill(list, command.first, command.count);
  }
  // Just under the hills' base line, away from the trees and the rails: no sky and no mountains.
  const int row = static_cast<int>(hillsBase) + 4;
  // The alpha bits are set so that the word compares with that of an opaque pixel in the target.
  const std::uint32_t sky = engine::TriangleRasterizer::Pack(camera->backgroundColor) | 0xff000000u;
  const std::uint32_t far = engine::TriangleRasterizer::Pack(mountains->color);
  // Samples 92 columns, from 0 to 637. The row is 4 pixels below the base line, within the 10 the
  // mountains are allowed, so the hills must be what is seen even where mountains lie behind them.
  for (int x = 0; x < 640; x += 7) {
    const std::uint32_t pixel = pixels[static_cast<std::size_t>(row) * 640 + static_cast<std::size_t>(x)];
    EXPECT_NE(pixel, sky) << x;
    EXPECT_NE(pixel, far) << x;
  }
}
