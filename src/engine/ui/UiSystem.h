#pragma once
// The interface's part of the frame: routes the fingers to the canvases' controls in the input
// phase, and draws the canvases of a scene and of the persistent scene into a draw list.
//
// Drawing order: world canvases (through the main camera), then screen canvases, each group by
// sorting order, then creation; inside a canvas, depth first in child order, so later siblings
// draw above earlier ones. Pointers go to the top-most of what is drawn.
//
//   engine::UiSystem ui;
//   engine.AddSystem(&ui);                        // pointer events from engine.input
//   ui.Draw(*engine.ActiveScene(), size, list);   // after the world, by the backend

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;

class UiSystem final : public FrameSystem {
 public:
  UiSystem();
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void OnInput(Engine& engine) override;
  void OnFrameEnd(Engine& engine) override;
  // Appends the interface of scene and of the persistent scene for a window of screenSize pixels.
  // Drawing the persistent scene next, into the same list with nothing added in between, adds
  // nothing: its interface is there already.
  void Draw(Scene& scene, Vector2 screenSize, DrawList& out);

  // Pixels a press must move before it becomes a drag.
  float DragThreshold() const { return router_.dragThreshold; }
  void SetDragThreshold(float pixels) { router_.dragThreshold = pixels; }
  // The object of the top-most graphic that takes pointers at pixel (origin top left), laid out for
  // the engine's screen size; nullptr when none.
  GameObject* Raycast(Engine& engine, Vector2 pixel);
  bool FindPointerTarget(Engine& engine, Vector2 pixel, GameObject*& target) override {
    target = Raycast(engine, pixel);
    return true;
  }
  // Fingers holding a press now.
  int PointerCount() const { return router_.PointerCount(); }

 private:
  // The root canvases of the active and persistent scenes, sized for the window, bottom first.
  void Prepare(Engine& engine, Scene* active, Vector2 screenSize);
  void Watch(Scene& scene);
  // The router's ray cast during OnInput: point is in interface screen space (y up).
  GameObject* RaycastPoint(Vector2 point);
  void Forget(const Scene& scene);

  std::vector<Canvas*> canvases_;
  std::vector<const Scene*> watched_;
  UiTree tree_;
  UiMesh mesh_;
  PointerRouter router_;
  bool treeBuilt_ = false;
  unsigned long long treeBuiltAt_ = 0;
  float rayScreenHeight_ = 0.f;
  // Lets unload callbacks of scenes that outlive this system find out it is gone.
  std::shared_ptr<UiSystem*> self_;
  // The list the last Draw appended to and its length then, to notice a repeated persistent scene.
  const DrawList* lastList_ = nullptr;
  std::size_t lastCommands_ = 0;
  std::size_t lastVertices_ = 0;
  long long lastFrame_ = -1;
  bool lastHadPersistent_ = false;  // the last Draw was of another scene, with the persistent one
};

}  // namespace engine
