#pragma once
// What makes the engine's demo playable with the mouse: the stick figure walks by the on-screen
// joystick with a walk cycle, a button drops a crate, a slider sets the walking speed.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

void AddDemoControls(engine::Scene& scene, engine::GameObject* stickFigure);

}  // namespace content
