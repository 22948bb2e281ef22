#pragma once
// The options panel's scene objects: an opaque card over a dimmed backdrop that takes every press,
// with the volume sliders, the window's settings, mouse aim and the key of every action.

namespace engine {
class Button;
class Scene;
class Transform;
}  // namespace engine

class OptionsPanelController;

namespace content {

// Builds the panel, hidden, under a screen canvas's transform. Its two volume sliders set the scene's
// sound manager's volumes as the manager's own sliders do.
OptionsPanelController* BuildOptionsPanel(engine::Scene& scene, engine::Transform* canvas);
// A gear button filling slot (an empty element placed where it goes) that opens the scene's options.
engine::Button* BuildOptionsButton(engine::Scene& scene, engine::Transform* slot);

}  // namespace content
