/*
 * Collects a frame in painting order, so reordering the calls changes what covers what. The
 * interface part is compiled only when the UiSystem header is found.
 */
#include "backend/sdl/FrameComposer.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#if __has_include("engine/ui/UiSystem.h")
#include "engine/ui/UiSystem.h"
#define STICKSIEGE_DRAWS_UI 1
#else
#define STICKSIEGE_DRAWS_UI 0
#endif

namespace engine::sdl {

void FrameComposer::Compose(Engine& engine, UiSystem* ui, Vector2 screenSize, DrawList& out) {
  out.Clear();
  world_.Draw(engine, screenSize, out);
#if STICKSIEGE_DRAWS_UI
  if (ui) {
    // The active scene may be null; the persistent scene's interface is drawn regardless.
    if (Scene* scene = engine.ActiveScene()) ui->Draw(*scene, screenSize, out);
    ui->Draw(engine.sceneManager.PersistentScene(), screenSize, out);
  }
#else
  (void)ui;
#endif
}

}  // namespace engine::sdl
