#pragma once
// The stickman at home: his body with the gun in hand (no aiming: he walks, jumps and kicks the
// ball), the guns manager that the home panel's close reloads, and his counters on the home screen.

namespace engine {
class Scene;
}

class StickmanController;

namespace content {

struct HomeHud;

StickmanController* BuildHomePlayer(engine::Scene& scene, const HomeHud& hud, float startX, float groundTop);

}  // namespace content
