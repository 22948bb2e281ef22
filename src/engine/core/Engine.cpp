/*
 * Runs the frame loop: clocks, focus, input, fixed steps, the per-frame phases, then the systems'
 * frame end and the collecting of destroyed objects. In each phase the persistent scene goes
 * before the active one. Standing still sets deltaTime to zero and skips the active scene's
 * per-frame phases, while the systems and the persistent scene carry on.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"

namespace engine {

Engine::Engine(Platform& platformIn, Log& logIn) : platform(platformIn), log(logIn), sceneManager(*this) {}

Engine::~Engine() = default;

void Engine::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

void Engine::SetApplicationFocus(bool hasFocus) {
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  // Changes between two frames are told as one call with the latest state.
  focusToTell_ = true;
}

bool Engine::FindPointerTarget(Vector2 pixel, GameObject*& target) {
  for (FrameSystem* s : systems_) {
    if (s->FindPointerTarget(*this, pixel, target)) return true;
  }
  target = nullptr;
  return false;
}

void Engine::FixedStep(Scene& scene) {
  scene.RunFixedUpdate();
  // Physics steps after FixedUpdate, so what behaviours change there counts in the same step.
  if (scene.HasPhysics()) scene.Physics().Step(time.fixedDeltaTime);
}

void Engine::Frame(float realDelta) {
  sceneManager.BeginFrame();
  Scene* scene = sceneManager.ActiveScene();
  Scene& persistent = sceneManager.PersistentScene();

  // After a stall, game time gets only the clamped delta, which limits the fixed steps to catch
  // up; realtimeSinceStartup takes the full one.
  const float clamped = std::clamp(realDelta, 0.f, Time::MAXIMUM_DELTA_TIME);
  AdsSdk* ads = platform.Ads();
  if (ads) ads->Tick(clamped);
  standingStill_ = minimised_ || (ads && ads->CoversScreen());
  time.unscaledDeltaTime = clamped;
  time.realtimeSinceStartup += realDelta;
  time.deltaTime = standingStill_ ? 0.f : clamped * time.timeScale;
  time.time += time.deltaTime;
  if (focusToTell_) {
    focusToTell_ = false;
    persistent.SendApplicationFocus(hasFocus_);
    if (scene) scene->SendApplicationFocus(hasFocus_);
  }

  for (FrameSystem* s : systems_) s->OnInput(*this);

  // Fixed steps: as many as the scaled time asks for (none while the time scale is 0).
  fixedAccumulator_ += time.deltaTime;
  time.inFixedStep = true;
  // The remainder carries over: with steps of 0.02 and 0.05 accumulated, two run and 0.01 stays.
  // The small tolerance keeps rounding from delaying a step that is due.
  while (fixedAccumulator_ >= time.fixedDeltaTime - 1e-7) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    FixedStep(persistent);
    if (scene) FixedStep(*scene);
  }
  time.inFixedStep = false;

  // Standing still, the active scene is not run at all (a phone's game gets no frames under another
  // app); the persistent scene runs on: it holds what shows the ad and hears the network.
  Scene* running = standingStill_ ? nullptr : scene;
  persistent.RunStart();
  if (running) running->RunStart();

  persistent.RunUpdate();
  if (running) running->RunUpdate();
  persistent.RunScheduled();
  if (running) running->RunScheduled();
  persistent.RunRoutines();
  if (running) running->RunRoutines();
  persistent.RunLateUpdate();
  if (running) running->RunLateUpdate();

  for (FrameSystem* s : systems_) s->OnFrameEnd(*this);

  persistent.CollectDestroyed();
  if (scene) scene->CollectDestroyed();
  ++time.frameCount;
  input.BeginFrame();
}

void Engine::RunFor(float seconds, float frameDelta) {
  const double end = time.time + seconds;
  // Ends the loop when game time cannot advance, as with a time scale of 0.
  int guard = 0;
  while (time.time < end - 1e-6 && guard++ < 10'000'000) Frame(frameDelta);
}

}  // namespace engine
