/*
 * Turns the sprites of the given scenes into one draw list in screen space, back to front. The
 * first Draw picks the main camera and the scenes, then hands over to the second, which gathers
 * sprites through Collect, sorts them and tessellates each picture. The two steps share entries_,
 * which holds raw sprite pointers, so no sprite may be destroyed between collecting and drawing.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

const Camera* WorldRenderer::Draw(Engine& engine, Vector2 screenSize, DrawList& out) {
  const Camera* camera = Camera::Main(engine);
  if (!camera) {
    // The other Draw, which empties the list, is not reached here, so last frame's pointers are
    // dropped now.
    entries_.clear();
    out.SetClearColor(Color::Black());
    return nullptr;
  }
  const Scene* scenes[2] = {&engine.sceneManager.PersistentScene(), engine.ActiveScene()};
  // Without an active scene the count is 1, so only the persistent scene is drawn.
  Draw(*camera, scenes, scenes[1] ? 2 : 1, screenSize, out);
  return camera;
}

void WorldRenderer::Draw(const Camera& camera, const Scene* const* scenes, std::size_t sceneCount,
                         Vector2 screenSize, DrawList& out) {
  out.SetClearColor(camera.backgroundColor);
  entries_.clear();
  for (std::size_t i = 0; i < sceneCount; ++i) {
    if (scenes[i]) Collect(*scenes[i]);
  }
  // Creation numbers are unique, so the order is total and an unstable sort is enough.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    // Scenes are sorted together: order 0 from either comes before order 1 and so lies beneath it.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.creationNumber < b.creationNumber;
  });

  const Affine2 worldToScreen = camera.WorldToScreen(screenSize);
  // A little margin so shapes leaving the edge are not cut a frame early.
  tessellator_.SetCullRect({-2.f, -2.f, screenSize.x + 4.f, screenSize.y + 4.f});
  for (const Entry& e : entries_) {
    const SpriteRenderer& sprite = *e.sprite;
    Affine2 local = Affine2::FromWorld(sprite.transform->World());
    // Multiplied on the right, the flip acts before the world transform: with flipX, picture point
    // (3, 1) becomes (-3, 1), mirrored about the sprite's own origin.
    if (sprite.flipX || sprite.flipY)
      local = local * Affine2::Scale({sprite.flipX ? -1.f : 1.f, sprite.flipY ? -1.f : 1.f});
    tessellator_.Draw(*sprite.picture, worldToScreen * local, sprite.color, out);
  }
}

void WorldRenderer::Collect(const Scene& scene) {
  for (const auto& object : scene.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    for (const auto& owned : object->Components()) {
      // SpriteRenderer is final: an exact type test is enough, and cheaper than a cast.
      const Component& component = *owned;
      if (typeid(component) != typeid(SpriteRenderer)) continue;
      const auto* sprite = static_cast<const SpriteRenderer*>(&component);
      // The drawing loop dereferences picture unchecked and relies on this test.
      if (!sprite->IsActiveAndEnabled() || !sprite->picture) continue;
      entries_.push_back({sprite->sortingOrder, sprite->CreationNumber(), sprite});
    }
  }
}

}  // namespace engine
