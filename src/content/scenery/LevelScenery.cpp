/*
 * Assembles a level's landscape in the scene from a theme's description. BuildLevelScenery finds
 * the theme, sets up the camera and its follower, then adds the sky's light, the ridges, clouds,
 * birds and landmarks to layers that the parallax manager moves, and last the vehicles and the
 * deck outside those layers. The variant, limited to 0 to MAX_VARIANT, runs through it all: it
 * becomes the evening share that shifts colours and the sun or moon, reseeds the strips and
 * selects which landmarks appear. Objects of one depth share a layer, so they move together.
 */
#include "content/scenery/LevelScenery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scenery/PropPictures.h"
#include "content/scenery/Scatter.h"
#include "content/scenery/SceneSprite.h"
#include "content/scenery/SceneryDefs.h"
#include "content/scenery/SceneryPictures.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorCondition.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "player/StickmanController.h"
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

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using P = SceneryPictures;

constexpr float VIEW_REACH = 16.f;  // strips cover x from -VIEW_REACH to +VIEW_REACH, and a part more
constexpr Vector3 DEFAULT_CAMERA{0.f, 3.4f, -10.f};
constexpr float DEFAULT_VIEW_HALF_HEIGHT = 6.f;
constexpr float CLOUD_SPAN = 23.f;  // clouds drift between ±this
constexpr float BIRD_LIMIT = 25.f;
constexpr float WHEEL_SPACING = 2.75f;

// Goes from range.x to range.y as Scatter goes from 0 to 1. A different salt is passed for each
// property, 1 to 4 for clouds and 5 to 7 for birds, so that height, size and speed are drawn
// separately.
float Between(Vector2 range, int i, int salt) { return range.x + (range.y - range.x) * Scatter(i, salt); }

// The last place in a theme, so there are six places, 0 to 5. It also divides the place to give
// the evening share, so it must stay above 0.
constexpr int MAX_VARIANT = 5;
constexpr float EVENING_SHARE = 0.5f;    // how far the last level's sky goes towards the evening's
constexpr float CELESTIAL_TRAVEL = 7.f;  // world units the sun or moon moves from the first level to the last
constexpr float CELESTIAL_SINK = 1.2f;
constexpr int RIM_ORDER = 95;  // behind every part of the stickman, over his shadow
constexpr int SEED_STEP = 17;  // each level of a theme draws its ridges, trees and towers anew

// Linear in all four channels, alpha included: t = 0 gives a and t = 1 gives b. t is not limited
// here, so callers keep it between those.
Color Blend(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A colour under a light: towards the evening the landscape takes on the evening's light.
Color Lit(Color c, Color light, float evening) {
  // The full light multiplies the channels but keeps the colour's own alpha. With a channel of
  // 0.8, a light of 0.6 and evening 0.5, the target is 0.48 and the result 0.64.
  return Blend(c, {c.r * light.r, c.g * light.g, c.b * light.b, c.a}, evening);
}

// The strip as this level of the theme shows it: its shapes drawn from a seed of its own, its
// colours in the level's light.
StripDef StripOfLevel(StripDef strip, int place, Color light, float evening) {
  // The first place keeps the seed of the theme, and place 3 adds 51. The strip came by value, so
  // the theme's own entry stays as it was loaded.
  strip.seed += SEED_STEP * place;
  strip.color = Lit(strip.color, light, evening);
  strip.accent = Lit(strip.accent, light, evening);
  return strip;
}

// Where the sun or moon stands in this level: the theme's path, else a drift across the sky.
Vector2 CelestialAt(const ThemeDef& look, int place, float evening) {
  if (!look.celestialPath.empty()) {
    // A path shorter than the theme's run of levels holds its last point: with 3 points, places 2
    // to 5 all use the third. The check for an empty path must come first, or the index would be
    // -1.
    return look.celestialPath[static_cast<std::size_t>(
        std::min(place, static_cast<int>(look.celestialPath.size()) - 1))];
  }
  // The drift is centred on the theme's position: from 3.5 units left of it at evening 0 to 3.5
  // right of it, and 1.2 lower, at evening 1.
  return {look.celestialPosition.x + CELESTIAL_TRAVEL * (evening - 0.5f),
          look.celestialPosition.y - CELESTIAL_SINK * evening};
}

// A soft light behind the stickman's body, so his black sticks show against a dark theme. It is a
// part of his body, so it goes with it (the war machine has none).
void AddRimLight(engine::Scene& scene, engine::Transform& target, Color color) {
  const auto* stickman = target.gameObject->GetComponent<StickmanController>();
  // Without a controller, or with its body not set, the light hangs on the target itself.
  engine::Transform* body = stickman && stickman->stickman ? stickman->stickman->transform : &target;
  auto picture = std::make_shared<engine::Picture>("RimLight");
  // The three shapes are 0.78, 1.02 and 1.26 wide and share a centre and a colour. With a
  // translucent colour they add up towards the middle, which makes the edge soft. The corner
  // radius grows along with them and stays half the width, so the ends remain round.
  for (int ring = 0; ring < 3; ++ring) {
    const float grow = 0.12f * static_cast<float>(ring);
    picture->RoundedRect({0.f, 0.12f}, {0.78f + 2.f * grow, 2.62f + 2.f * grow}, 0.39f + grow, color);
  }
  Sprite(scene, "RimLight", body, {}, std::move(picture), RIM_ORDER);
}

// The layers by depth, each made on first use.
class Layers {
 public:
  Layers(engine::Scene& scene, engine::Transform* root, ParallaxManager& parallax)
      : scene_(scene), root_(root), parallax_(parallax) {}
  engine::Transform* At(float depth) {
    // Depths are compared exactly as floats: two values that differ in the last digit get two
    // layers. The map only points to transforms that belong to objects of the scene.
    const auto found = layers_.find(depth);
    if (found != layers_.end()) return found->second;
    GameObject* layer = scene_.CreateObject("Layer " + std::to_string(depth), root_);
    layer->transform->SetLocalPosition({0.f, 0.f, depth});
    // A new layer is registered here, so whatever is put into a layer moves with the parallax
    // without further setup.
    parallax_.backgrounds.push_back(layer->transform);
    layers_[depth] = layer->transform;
    return layer->transform;
  }

 private:
  engine::Scene& scene_;
  engine::Transform* root_;
  ParallaxManager& parallax_;
  std::map<float, engine::Transform*> layers_;
};

engine::Camera* MainCamera(engine::Scene& scene) {
  if (GameObject* tagged = scene.FindWithTag(engine::Camera::MAIN_CAMERA_TAG)) {
    // A tagged object without a camera component is passed over, and a new object is made below.
    // The default position and view apply just to that new one; a camera already in the scene
    // keeps its own.
    if (auto* camera = tagged->GetComponent<engine::Camera>()) return camera;
  }
  GameObject* object = scene.CreateObject("Main Camera");
  object->tag = engine::Camera::MAIN_CAMERA_TAG;
  object->transform->SetPosition(DEFAULT_CAMERA);
  return object->AddComponent<engine::Camera>(DEFAULT_VIEW_HALF_HEIGHT);
}

// How far under its base line each strip must fill: down to FILL_BELOW, or only to a little under
// the top of a nearer solid strip drawn over it (the layers move sideways only, so what such a strip
// hides stays hidden). Painting less of what is covered is most of a software frame's saving.
std::vector<float> FillDepths(const std::vector<StripDef>& strips) {
  constexpr float OVERLAP = 0.05f;  // kept under the cover, so no seam opens between them
  // Starts from the full depth, which stays in force for a strip that nothing covers.
  std::vector<float> depths(strips.size(), P::FILL_BELOW);
  for (std::size_t s = 0; s < strips.size(); ++s) {
    const float bottom = strips[s].y - P::FILL_BELOW;
    for (std::size_t n = 0; n < strips.size(); ++n) {
      // At equal sorting order the later strip in the list counts as the one on top. This relies
      // on the strips being built in the same order as the list given here. A strip never covers
      // itself, since n > s is false for it.
      const bool drawnLater = strips[n].sortingOrder > strips[s].sortingOrder ||
                              (strips[n].sortingOrder == strips[s].sortingOrder && n > s);
      // The top is relative to the strip's own y and is empty when the strip can't be relied on to
      // hide what lies behind it.
      const std::optional<float> top = P::SolidTop(strips[n]);
      // The nearer strip must reach as low as this one did.
      if (!drawnLater || !top || strips[n].y - P::FILL_BELOW > bottom) continue;
      // With this strip at y 2 and a cover at y 0 whose solid top is 1.5, the result is 2 - (0 +
      // 1.5 - 0.05) = 0.55, so painting stops 0.55 below the base line.
      const float covered = strips[s].y - (strips[n].y + *top - OVERLAP);
      // Of several covers the one that saves most wins. A cover reaching above the base line would
      // give a negative depth, so OVERLAP is the least that is kept.
      depths[s] = std::min(depths[s], std::max(OVERLAP, covered));
    }
  }
  return depths;
}

void BuildStrip(engine::Scene& scene, engine::Transform* layer, const StripDef& def, float fillBelow) {
  GameObject* strip = scene.CreateObject("Strip " + def.name, layer);
  auto* running = strip->AddComponent<InfinitiveRunningController>();
  const float w = def.partWidth;
  // A part 8 wide gives ceil(32 / 8) + 1 = 5 parts, standing from x 16 down to -16. The one extra
  // part fills the gap on the left while the front one runs on to the reset point at 20. The width
  // must be above 0.
  const int count = static_cast<int>(std::ceil(2.f * VIEW_REACH / w)) + 1;
  running->partDistance = w;
  running->resetPosX = VIEW_REACH + w * 0.5f;
  // The parts share one picture, so a strip is drawn up once however many parts it needs.
  const engine::PictureRef picture = P::Strip(def, fillBelow);
  // The front part is the rightmost: it is the first to run past the reset point.
  for (int i = 0; i < count; ++i) {
    GameObject* part =
        Sprite(scene, "Part " + std::to_string(i), strip->transform,
               {VIEW_REACH - w * static_cast<float>(i), def.y, 0.f}, picture, def.sortingOrder);
    // A strip without speed gets no mover; its parts then shift only with their layer.
    if (def.speed > 0.f) part->AddComponent<BackgroundPartController>()->speed = def.speed;
    running->parts.push_back(part);
  }
}

}  // namespace

void BuildClouds(engine::Scene& scene, engine::Transform* layer, const CloudsDef& def) {
  for (int i = 0; i < def.count; ++i) {
    // The span is cut into equal slots and a cloud starts somewhere in the first 80% of its own,
    // which keeps the clouds from bunching up. With 4 clouds a slot is 11.5 wide, and the first
    // stands between -23 and -13.8. A count of 0 never reaches the division.
    const float x = -CLOUD_SPAN + 2.f * CLOUD_SPAN * (static_cast<float>(i) + Scatter(i, 1) * 0.8f) /
                                      static_cast<float>(def.count);
    GameObject* cloud =
        Sprite(scene, "Cloud " + std::to_string(i), layer, {x, Between(def.heights, i, 2), 0.f},
               P::Cloud(Between(def.sizes, i, 3), def.color, i), def.sortingOrder);
    auto* drift = cloud->AddComponent<CloudController>();
    drift->speed = Between(def.speeds, i, 4);
    drift->resetPosX = def.resetPosX;
  }
}

namespace {

engine::AnimatorControllerRef BirdAnimation() {
  // The clips find the wings by the names BuildBirds gives them, so both places must change
  // together. The far wing uses the same picture turned round: its angles are 180 minus the near
  // wing's, such as 170 for 10.
  auto glide = std::make_shared<engine::AnimationClip>("Glide", true);
  glide->AddRotation("WingNear", {{0.f, 10.f}, {1.f, 10.f}});
  glide->AddRotation("WingFar", {{0.f, 170.f}, {1.f, 170.f}});
  auto flap = std::make_shared<engine::AnimationClip>("Flap", true);
  // The last key repeats the first, so the loop of 0.36 seconds closes without a jerk.
  flap->AddRotation("WingNear", {{0.f, 35.f}, {0.18f, -25.f}, {0.36f, 35.f}});
  flap->AddRotation("WingFar", {{0.f, 145.f}, {0.18f, 205.f}, {0.36f, 145.f}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool(BirdController::IS_FLYING);
  controller->AddState("Glide", glide);
  controller->AddState("Flap", flap);
  controller->AddTransition("Glide", "Flap")
      .When(engine::AnimatorCondition::If(BirdController::IS_FLYING))
      .Duration(0.1f);
  controller->AddTransition("Flap", "Glide")
      .When(engine::AnimatorCondition::IfNot(BirdController::IS_FLYING))
      .Duration(0.1f);
  return controller;
}

}  // namespace

void BuildBirds(engine::Scene& scene, engine::Transform* layer, const BirdsDef& def) {
  const engine::PictureRef body = P::BirdBody(def.size, def.color);
  const engine::PictureRef wing = P::BirdWing(def.size, def.color);
  // One controller describes the flight for the whole flock, while the bird's own animator plays
  // it.
  const engine::AnimatorControllerRef flight = BirdAnimation();
  for (int i = 0; i < def.count; ++i) {
    const float x = def.startPosX + (BIRD_LIMIT - def.startPosX) * Scatter(i, 5);
    GameObject* bird = Sprite(scene, "Bird " + std::to_string(i), layer, {x, Between(def.heights, i, 6), 0.f},
                              body, def.sortingOrder);
    // One order below and one above the body, so the body lies between its wings.
    Sprite(scene, "WingFar", bird->transform, {}, wing, def.sortingOrder - 1);
    Sprite(scene, "WingNear", bird->transform, {}, wing, def.sortingOrder + 1);
    auto* controller = bird->AddComponent<BirdController>();
    controller->speed = Between(def.speeds, i, 7);
    controller->animator = bird->AddComponent<engine::Animator>(flight);
  }
}

void BuildKite(engine::Scene& scene, engine::Transform* layer, const KiteDef& def, int index) {
  // The outer object stays put and carries the animator; the clip moves its child Art around it.
  // The sway is thus relative to the kite's place, and the keys can be small offsets around zero.
  GameObject* kite = Sprite(scene, "Kite " + std::to_string(index), layer,
                            {def.position.x, def.position.y, 0.f}, nullptr, 0);
  GameObject* art = Sprite(scene, "Art", kite->transform, {}, P::Kite(def), def.sortingOrder);
  // The tie point is a child of the art, so it sways and tilts with the kite. The rope is a
  // separate object in the layer and gets this transform to follow, so it isn't turned along with
  // the art.
  GameObject* tie = Sprite(scene, "RopePoint", art->transform, {0.f, def.size * 0.05f, 0.f}, nullptr, 0);
  auto sway = std::make_shared<engine::AnimationClip>("Sway", true);
  // The first kite takes 3 seconds and the next 4, so several kites don't sway in step.
  const float period = 3.f + static_cast<float>(index);
  sway->AddPosition("Art", {{0.f, {0.f, 0.f}},
                            {period * 0.25f, {0.3f, 0.25f}},
                            {period * 0.5f, {0.1f, -0.1f}},
                            {period * 0.75f, {-0.25f, 0.2f}},
                            {period, {0.f, 0.f}}});
  sway->AddRotation("Art", {{0.f, -6.f}, {period * 0.5f, 8.f}, {period, -6.f}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Sway", sway);
  kite->AddComponent<engine::Animator>(controller);
  GameObject* rope = Sprite(scene, "KiteRope " + std::to_string(index), layer,
                            {def.position.x, def.position.y, 0.f}, P::KiteRope(def), def.sortingOrder - 1);
  rope->AddComponent<KiteRopeController>()->pos = tie->transform;
}

namespace {

void BuildWindmill(engine::Scene& scene, engine::Transform* layer, const WindmillDef& def, int index) {
  GameObject* mill = Sprite(scene, "Windmill " + std::to_string(index), layer,
                            {def.position.x, def.position.y, 0.f}, P::WindmillTower(def), def.sortingOrder);
  // The sails are an object of their own with the hub as origin, at 85% of the tower's height, so
  // the rotation leaves the tower still.
  GameObject* sails = Sprite(scene, "Sails", mill->transform, {0.f, def.height * 0.85f, 0.f},
                             P::WindmillSails(def), def.sortingOrder + 1);
  sails->AddComponent<Rotate>()->rotateSpeed = def.rotateSpeed;
}

void BuildProp(engine::Scene& scene, engine::Transform* layer, PropDef def, int index, Color light,
               float evening) {
  // The colour has to be changed before the pictures are drawn from def. def is a copy, so the
  // theme keeps its daylight colour.
  def.color = Lit(def.color, light, evening);
  GameObject* prop = Sprite(scene, "Prop " + def.look + " " + std::to_string(index), layer,
                            {def.position.x, def.position.y, 0.f}, PropPictures::Prop(def), def.sortingOrder);
  // Of the looks, this is the one with a moving part: the rim is a separate object so that it can
  // turn about the hub while the stand is still.
  if (def.look == "bigWheel") {
    GameObject* rim = Sprite(scene, "Rim", prop->transform, {0.f, PropPictures::WheelHubHeight(def), 0.f},
                             PropPictures::WheelRim(def), def.sortingOrder + 1);
    rim->AddComponent<Rotate>()->rotateSpeed = def.rotateSpeed;
  }
}

engine::AnimatorControllerRef CarAnimation(const std::vector<std::string>& wheels) {
  auto still = std::make_shared<engine::AnimationClip>("Still", true);
  auto roll = std::make_shared<engine::AnimationClip>("Roll", true);
  roll->SetLength(0.4f);
  // One full turn per loop, so the end of the clip meets its start. The wheel names must be those
  // of the car's children.
  for (const std::string& wheel : wheels) roll->AddRotation(wheel, {{0.f, 0.f}, {0.4f, -360.f}});
  roll->AddPosition("Body", {{0.f, {0.f, 0.f}}, {0.2f, {0.f, 0.025f}}, {0.4f, {0.f, 0.f}}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool(WagonController::CAN_MOVE);
  controller->AddState("Still", still);
  controller->AddState("Roll", roll);
  // There is no way back to Still: once a car rolls, it goes on rolling.
  controller->AddTransition("Still", "Roll")
      .When(engine::AnimatorCondition::If(WagonController::CAN_MOVE))
      .Duration(0.f);
  return controller;
}

// One car of a vehicle: its body and wheels, rolling a moment after it first appears.
void BuildCar(engine::Scene& scene, engine::Transform* vehicle, const std::string& name, float x,
              engine::PictureRef body, const std::vector<float>& wheelXs, const VehicleDef& def,
              float moveTime) {
  GameObject* car = Sprite(scene, name, vehicle, {x, 0.f, 0.f}, nullptr, 0);
  Sprite(scene, "Body", car->transform, {}, std::move(body), def.sortingOrder);
  std::vector<std::string> wheels;
  const engine::PictureRef wheel = P::Wheel(P::WHEEL_RADIUS, engine::Color::Bytes(40, 40, 45));
  for (std::size_t i = 0; i < wheelXs.size(); ++i) {
    // The name is used twice, for the child object and for the clip's track, so the list must be
    // complete before CarAnimation is called below.
    wheels.push_back("Wheel" + std::to_string(i));
    // The centre sits one radius up, so the wheels touch the vehicle's y 0.
    Sprite(scene, wheels.back(), car->transform, {wheelXs[i], P::WHEEL_RADIUS, 0.f}, wheel,
           def.sortingOrder + 1);
  }
  auto* animator = car->AddComponent<engine::Animator>(CarAnimation(wheels));
  // It keeps rolling when it is sent again: its start (and the delay) comes only once.
  animator->keepStateOnDisable = true;
  car->AddComponent<WagonController>()->moveTime = moveTime;
}

}  // namespace

GameObject* BuildVehicle(engine::Scene& scene, engine::Transform* parent, const VehicleDef& def, int index) {
  // Any look other than "train" is built as a truck, here and in the branch below.
  const std::string name = (def.look == "train" ? "Train " : "Truck ") + std::to_string(index);
  GameObject* vehicle =
      Sprite(scene, name, parent, {ForegroundController::SPAWN_POS_X, def.y, 0.f}, nullptr, 0);
  vehicle->transform->SetLocalScale({def.scale, def.scale, 1.f});
  vehicle->AddComponent<TrainController>()->speed = def.speed;
  const float l = P::WAGON_LENGTH;
  if (def.look == "train") {
    BuildCar(scene, vehicle->transform, "Locomotive", 0.f, P::Locomotive(def), {-l * 0.3f, 0.f, l * 0.3f},
             def, 0.f);
    const engine::PictureRef wagon = P::Wagon(def);
    for (int i = 0; i < def.wagons; ++i) {
      // Wagons line up to the left of the locomotive, one wagon length apart. Their start is
      // delayed by 0.12 seconds more per car, so the third wagon begins to roll after 0.36 seconds
      // and the pull seems to run down the train.
      BuildCar(scene, vehicle->transform, "Wagon" + std::to_string(i), -l * static_cast<float>(i + 1), wagon,
               {-l * 0.3f, l * 0.3f}, def, 0.12f * static_cast<float>(i + 1));
    }
  } else {
    BuildCar(scene, vehicle->transform, "Truck", 0.f, P::Truck(def), {-1.3f, 0.1f, 1.4f}, def, 0.f);
  }
  // It is handed over inactive, waiting at the spawn position until it is switched on.
  vehicle->SetActive(false);
  return vehicle;
}

namespace {

void BuildDeck(engine::Scene& scene, engine::Transform* root, const DeckDef& def, float groundTop) {
  GameObject* deck = Sprite(scene, "Deck", root, {0.f, groundTop, 0.f}, P::Deck(def), def.sortingOrder);
  const engine::PictureRef wheel = P::Wheel(P::WHEEL_RADIUS * 1.1f, def.wheel);
  const float first = -def.length * 0.5f + 1.f;
  // Counts the wheels that fit from 1 inside the left end to 0.5 inside the right. A deck 20 long
  // starts at -9 and gives ceil(18.5 / 2.75) = 7 wheels, the last at 7.5. A very short deck gives
  // 0 or less, and the loop then adds none.
  const int wheels = static_cast<int>(std::ceil((def.length * 0.5f - 0.5f - first) / WHEEL_SPACING));
  for (int i = 0; i < wheels; ++i) {
    const float x = first + WHEEL_SPACING * static_cast<float>(i);
    // Drawn behind the deck with the centre just under its lower edge, so the deck hides the upper
    // part of the wheel.
    GameObject* w = Sprite(scene, "Wheel " + std::to_string(i), deck->transform,
                           {x, -def.height - P::WHEEL_RADIUS * 0.6f, 0.f}, wheel, def.sortingOrder - 1);
    // The field rides to the left: its wheels turn anticlockwise.
    w->AddComponent<Rotate>()->rotateSpeed = def.wheelRotateSpeed;
  }
}

}  // namespace

LevelScenery BuildLevelScenery(engine::Scene& scene, const std::string& theme, engine::Transform* target,
                               int variant) {
  // Loads the definitions on each call; a caller that already holds them can use the overload
  // below.
  return BuildLevelScenery(scene, SceneryDef::Load(), theme, target, variant);
}

LevelScenery BuildLevelScenery(engine::Scene& scene, const SceneryDef& def, const std::string& theme,
                               engine::Transform* target, int variant) {
  const ThemeDef* look = def.Find(theme);
  if (!look) {
    scene.GetEngine().log.Warning("BuildLevelScenery: no theme \"" + theme +
                                  "\" in scenery/themes.json; using \"" + def.themes.front().name + "\"");
    // The fallback needs at least one theme in def, because front() of an empty list is undefined.
    look = &def.themes.front();
  }
  LevelScenery out;
  // A variant of 7 is treated as 5 and a negative one as 0, which keeps evening between 0 and 1.
  const int place = std::clamp(variant, 0, MAX_VARIANT);
  const float evening = static_cast<float>(place) / static_cast<float>(MAX_VARIANT);
  // Colours go only half of the way, to 0.5 in the last level, while the sun or moon uses the full
  // evening value for its path.
  const float dusk = evening * EVENING_SHARE;
  out.camera = MainCamera(scene);
  out.camera->backgroundColor = Blend(look->sky, look->eveningSky, evening * EVENING_SHARE);
  out.cameraFollow = out.camera->gameObject->AddComponent<CameraFollow>();
  out.cameraFollow->target = target;
  out.cameraFollow->xMin = def.cameraXMin;
  out.cameraFollow->xMax = def.cameraXMax;
  // Equal limits pin the camera to the height it has now, so it follows the target sideways only.
  // The camera must already be in its place when this is read.
  out.cameraFollow->yMin = out.cameraFollow->yMax = out.camera->transform->Position().y;

  out.root = scene.CreateObject("Scenery");
  GameObject* parallaxObject = scene.CreateObject("ParallaxManager", out.root->transform);
  out.parallax = parallaxObject->AddComponent<ParallaxManager>();
  out.parallax->smoothing = def.smoothing;
  Layers layers(scene, out.root->transform, *out.parallax);

  if (look->celestial != "none") {
    // Any value but "none" and "sun" shows a moon.
    const bool sun = look->celestial == "sun";
    const Vector2 at = CelestialAt(*look, place, evening);
    Sprite(scene, sun ? "Sun" : "Moon", layers.At(look->celestialDepth), {at.x, at.y, 0.f},
           sun ? P::Sun(look->celestialColor) : P::Moon(look->celestialColor), look->celestialSortingOrder);
  }
  std::vector<StripDef> strips;
  // The whole list is recoloured and reseeded before a strip is built, because FillDepths compares
  // the strips with one another and must see them as this level shows them.
  for (const StripDef& strip : look->strips)
    strips.push_back(StripOfLevel(strip, place, look->eveningLight, dusk));
  const std::vector<float> fillDepths = FillDepths(strips);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    BuildStrip(scene, layers.At(strips[i].depth), strips[i], fillDepths[i]);
  }
  BuildClouds(scene, layers.At(0.9f), look->clouds);
  BuildBirds(scene, layers.At(0.7f), look->birds);
  // The landmarks this level of the theme shows.
  for (std::size_t i = 0; i < look->kites.size(); ++i) {
    // The index is the entry's place in the theme's list, not a count of those shown, so a kite
    // keeps its name and its sway period whichever others are left out.
    if (look->kites[i].shown.At(place))
      BuildKite(scene, layers.At(0.6f), look->kites[i], static_cast<int>(i));
  }
  for (std::size_t i = 0; i < look->windmills.size(); ++i) {
    if (!look->windmills[i].shown.At(place)) continue;
    BuildWindmill(scene, layers.At(look->windmills[i].depth), look->windmills[i], static_cast<int>(i));
  }
  for (std::size_t i = 0; i < look->props.size(); ++i) {
    if (!look->props[i].shown.At(place)) continue;
    BuildProp(scene, layers.At(look->props[i].depth), look->props[i], static_cast<int>(i), look->eveningLight,
              dusk);
  }

  // Vehicles and the deck hang directly from the root rather than from a layer, so the parallax
  // manager isn't given them to shift.
  GameObject* vehicles = scene.CreateObject("Vehicles", out.root->transform);
  out.vehicles = vehicles->AddComponent<ForegroundController>();
  for (std::size_t i = 0; i < look->vehicles.size(); ++i) {
    out.vehicles->vehicles.push_back(
        BuildVehicle(scene, vehicles->transform, look->vehicles[i], static_cast<int>(i)));
  }
  BuildDeck(scene, out.root->transform, look->deck, def.groundTop);
  // An alpha of 0 in the theme turns the light off, and without a target there is nothing to hang
  // it on.
  if (look->playerRim.a > 0.f && target) AddRimLight(scene, *target, look->playerRim);
  return out;
}

}  // namespace content
