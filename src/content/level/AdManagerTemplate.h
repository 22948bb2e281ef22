#pragma once
// The advertisement manager's object with the card a shown ad covers the screen with. Every scene
// that may be the first to need ads builds one; the first survives scene loads and later ones remove
// themselves.

namespace engine {
class Scene;
}

class AdManager;

namespace content {

AdManager* BuildAdManager(engine::Scene& scene);

}  // namespace content
