/*
 * Gathers the live root canvases, flattens them into tree_, and uses that for routing pointers,
 * ray casts and drawing. Prepare chooses, orders and sizes the canvases and must run before the
 * tree is built from them. OnInput, Raycast and Draw share canvases_ and tree_, so each prepares
 * them afresh. Scenes whose objects receive pointer events are watched, and their unloading clears
 * what the router and the canvas list hold of them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

UiSystem::UiSystem() : self_(std::make_shared<UiSystem*>(this)) {
  router_.onReceiverFound = [this](GameObject* receiver) {
    if (Scene* scene = receiver->GetScene()) Watch(*scene);
  };
}

UiSystem::~UiSystem() = default;

void UiSystem::Watch(Scene& scene) {
  // One unload callback per scene is enough, however many receivers are found in it.
  if (std::find(watched_.begin(), watched_.end(), &scene) != watched_.end()) return;
  watched_.push_back(&scene);
  // The callback holds only a weak reference: when this system is destroyed self_ goes with it,
  // lock() fails, and the dead system is not touched.
  std::weak_ptr<UiSystem*> weak = self_;
  const Scene* key = &scene;
  scene.OnUnload([weak, key] {
    if (auto system = weak.lock()) (*system)->Forget(*key);
  });
}

void UiSystem::Forget(const Scene& scene) {
  router_.ForgetScene(scene);
  // Dropped from the list so that a later scene at the same address is watched again.
  std::erase(watched_, &scene);
  std::erase_if(canvases_, [&](const Canvas* c) { return c->gameObject->GetScene() == &scene; });
}

void UiSystem::Prepare(Engine& engine, Scene* active, Vector2 screenSize) {
  const Scene* persistent = &engine.sceneManager.PersistentScene();
  canvases_.clear();
  for (Canvas* canvas : Canvas::LiveRootCanvases()) {
    const Scene* scene = canvas->gameObject->GetScene();
    if (scene == active || scene == persistent) canvases_.push_back(canvas);
  }
  // Sorted every time: the orders are the application's to change.
  const auto below = [](const Canvas* a, const Canvas* b) {
    const bool aScreen = a->renderMode == RenderMode::SCREEN_SPACE;
    const bool bScreen = b->renderMode == RenderMode::SCREEN_SPACE;
    // World canvases sort below screen ones whatever their sortingOrder. The creation number
    // settles ties, which std::sort would otherwise leave in no fixed order.
    if (aScreen != bScreen) return bScreen;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->CreationNumber() < b->CreationNumber();
  };
  if (!std::is_sorted(canvases_.begin(), canvases_.end(), below))
    std::sort(canvases_.begin(), canvases_.end(), below);
  // One camera and one window for all world canvases: projected once.
  const Camera* camera = nullptr;
  // Kept apart from camera, so that a missing main camera is looked up once rather than for each
  // world canvas.
  bool cameraLooked = false;
  Affine2 worldToPixels{};
  for (Canvas* canvas : canvases_) {
    canvas->SetScreenSize(screenSize);
    if (canvas->renderMode != RenderMode::WORLD_SPACE) continue;
    if (!cameraLooked) {
      camera = Camera::Main(engine);
      cameraLooked = true;
      if (camera) worldToPixels = camera->WorldToScreen(screenSize);
    }
    if (camera) canvas->SetWorldToPixels(worldToPixels);
  }
}

void UiSystem::OnInput(Engine& engine) {
  // A press the router still holds is routed even when no touch is left.
  if (engine.input.TouchCount() == 0 && router_.PointerCount() == 0) return;
  const Vector2 screen = engine.input.ScreenSize();
  Prepare(engine, engine.ActiveScene(), screen);
  treeBuilt_ = false;
  rayScreenHeight_ = screen.y;
  // Tells the game which new presses the interface took, so a tap on a control does not also reach
  // the world behind it (asked before the press acts: it may open or close what lies there).
  for (const Touch& touch : engine.input.Touches()) {
    if (!touch.began) continue;
    // Takes back this frame's movement to test where the press landed: a touch now at x 110 that
    // moved by 10 is tested at 100.
    const Vector2 pressed = touch.position - touch.deltaPosition;
    // Touches count y from the top and RaycastPoint from the bottom: on a 600 pixel high screen,
    // 100 becomes 500.
    if (RaycastPoint({pressed.x, screen.y - pressed.y})) engine.input.MarkOverInterface(touch.fingerId);
  }
  // Captures only this, so the callback needs no heap.
  router_.Route(engine.input, screen.y, [this](Vector2 point) { return RaycastPoint(point); });
}

GameObject* UiSystem::RaycastPoint(Vector2 point) {
  // Laid out again after events: a receiver may have opened or closed something.
  if (!treeBuilt_ || treeBuiltAt_ != router_.EventsSent()) {
    tree_.Build(canvases_);
    treeBuilt_ = true;
    treeBuiltAt_ = router_.EventsSent();
  }
  return tree_.Raycast({point.x, rayScreenHeight_ - point.y});
}

void UiSystem::OnFrameEnd(Engine& /*engine*/) { router_.DropInactiveReceivers(); }

GameObject* UiSystem::Raycast(Engine& engine, Vector2 pixel) {
  Prepare(engine, engine.ActiveScene(), engine.input.ScreenSize());
  tree_.Build(canvases_);
  return tree_.Raycast(pixel);
}

void UiSystem::Draw(Scene& scene, Vector2 screenSize, DrawList& out) {
  Engine& engine = scene.GetEngine();
  const bool persistentOnly = &scene == &engine.sceneManager.PersistentScene();
  const long long frame = engine.time.frameCount;
  // Same list, same frame and same lengths mean nothing was appended since the last Draw, so the
  // persistent canvases it added are still the last thing there.
  const bool untouched = lastList_ == &out && lastFrame_ == frame && out.Commands().size() == lastCommands_ &&
                         out.Vertices().size() == lastVertices_;
  if (persistentOnly && lastHadPersistent_ && untouched) return;
  // With null as the active scene, no ordinary scene's canvases are chosen.
  Prepare(engine, persistentOnly ? nullptr : &scene, screenSize);
  tree_.Build(canvases_);
  for (const UiTree::Item& item : tree_.Items()) {
    switch (item.kind) {
      case UiTree::Item::Kind::GRAPHIC:
        item.graphic->Paint(mesh_, out, item.toPixels, item.rect, item.alpha);
        break;
      case UiTree::Item::Kind::PUSH_CLIP:
        out.PushClip(item.clip);
        break;
      case UiTree::Item::Kind::POP_CLIP:
        out.PopClip();
        break;
    }
  }
  // Noted after painting, so the lengths include what this call appended.
  lastList_ = &out;
  lastFrame_ = frame;
  lastHadPersistent_ = !persistentOnly;
  lastCommands_ = out.Commands().size();
  lastVertices_ = out.Vertices().size();
}

}  // namespace engine
