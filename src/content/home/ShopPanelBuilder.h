#pragma once
// Builds the shop's panel: seven tabs of catalogue entries in scroll views, a detail per item with
// its "Txt-RequiredLevel" and "Btn-Buy", the message banner and the coin counter, and hands the
// shop manager every reference it needs.

namespace engine {
class Image;
class Scene;
class Transform;
}  // namespace engine

class ShopManager;

namespace content {

// houseBackground is the backdrop the house panels share.
void BuildShopPanel(engine::Scene& scene, ShopManager& shop, engine::Transform* canvas,
                    engine::Image* houseBackground);

}  // namespace content
