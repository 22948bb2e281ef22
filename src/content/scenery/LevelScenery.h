#pragma once
// The surroundings of a level's fight, by theme (scenery/themes.json): the main camera following
// the stickman within bounds, the sky, strips of landscape scrolling past at their depths under a
// parallax manager, the sun or moon, clouds, birds, kites and windmills, the vehicles that pass
// behind the field now and then, and the train car the fight is on with its wheels and track.
//
//   Scenery                  root of everything below except the camera
//     ParallaxManager        moves the layers with the camera
//     Layer <depth>          one per depth, at z = depth
//       Strip <name>         InfinitiveRunningController over its parts
//         Part <i>           BackgroundPartController
//       Cloud <i>, Bird <i>, Kite <i>, KiteRope <i>, Windmill <i>, Sun or Moon
//     Vehicles               ForegroundController
//       Train <i>, Truck <i> TrainController, hidden until sent; their cars are WagonControllers
//     Deck                   the train car's side under the ground line, its wheels turning

#include <string>

namespace engine {
class Camera;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class CameraFollow;
class ForegroundController;
class ParallaxManager;

namespace content {

struct BirdsDef;
struct CloudsDef;
struct KiteDef;
struct SceneryDef;
struct VehicleDef;

struct LevelScenery {
  engine::GameObject* root = nullptr;
  engine::Camera* camera = nullptr;
  CameraFollow* cameraFollow = nullptr;  // give it the stickman's transform as target
  ParallaxManager* parallax = nullptr;
  ForegroundController* vehicles = nullptr;
};

// Uses the scene's main camera (tag "MainCamera"), or makes one, and keeps its height. An unknown
// theme is reported in the log and the file's first theme is used. target may be given later; a
// stickman given as target gets the theme's rim light. variant (0 to 5: a level's place among the
// levels of its theme) moves the sky towards evening and the sun or moon across it, so the levels of
// one theme do not look the same.
LevelScenery BuildLevelScenery(engine::Scene& scene, const std::string& theme,
                               engine::Transform* target = nullptr, int variant = 0);
LevelScenery BuildLevelScenery(engine::Scene& scene, const SceneryDef& def, const std::string& theme,
                               engine::Transform* target = nullptr, int variant = 0);

// Pieces the home scene's sky shares, each under a layer.
void BuildClouds(engine::Scene& scene, engine::Transform* layer, const CloudsDef& def);
void BuildBirds(engine::Scene& scene, engine::Transform* layer, const BirdsDef& def);
void BuildKite(engine::Scene& scene, engine::Transform* layer, const KiteDef& def, int index);
// A vehicle for a ForegroundController to send past, hidden until sent.
engine::GameObject* BuildVehicle(engine::Scene& scene, engine::Transform* parent, const VehicleDef& def,
                                 int index);

}  // namespace content
