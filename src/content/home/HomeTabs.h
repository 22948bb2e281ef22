#pragma once
// Puts the home panel with its tabs and the shop into a home scene's canvas, with their managers.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class HomeManager;
class ShopManager;

namespace content {

struct HomeTabs {
  HomeManager* home = nullptr;
  ShopManager* shop = nullptr;
};

// Builds the managers (unless the scene has them) and both panels, hidden, into canvas.
HomeTabs AddHomeTabs(engine::Scene& scene, engine::Transform* canvas);

}  // namespace content
