#pragma once
// The engine: its clocks, random source, log, platform and scenes, and the frame loop that drives
// them. One per program (tests make their own).

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

class GameObject;
class Platform;
class Scene;

// How the backend paces and presents frames; the application may change them at start-up.
struct DisplaySettings {
  int vSyncCount = 1;        // 0: present at once; 1: wait for every vertical blank
  int targetFrameRate = -1;  // frames per second the loop aims at; -1: as fast as vsync allows
  bool fullscreen = false;   // the desktop's window fills the screen
  int windowWidth = 1280;    // the window's size when not full screen, in screen coordinates
  int windowHeight = 720;
  bool quitRequested = false;  // the game asked to end: the loop stops after this frame
};

// A part of the engine with work at fixed points of the frame (input, interface, drawing, audio).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // Phase 1: input was polled; route pointer events.
  virtual void OnInput(Engine& /*engine*/) {}
  // After LateUpdate: the frame's state is final (animation blending, audio mixing).
  virtual void OnFrameEnd(Engine& /*engine*/) {}
  // A system that routes pointers says what a finger at pixel (origin top left) would press: the
  // top-most object that takes pointers there, nullptr when none. False when it routes none.
  virtual bool FindPointerTarget(Engine& /*engine*/, Vector2 /*pixel*/, GameObject*& /*target*/) {
    return false;
  }
};

class Engine {
 public:
  explicit Engine(Platform& platform, Log& log = Log::Default());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame of the loop, realDelta seconds after the last one.
  void Frame(float realDelta);
  // Runs frames of the fixed step until the game time has advanced by seconds (tests).
  void RunFor(float seconds, float frameDelta = 1.f / 60.f);

  void SetTimeScale(float scale) { time.timeScale = scale < 0.f ? 0.f : scale; }

  // The game stands still (no game time passes, the time scale is kept, and only the persistent
  // scene runs its behaviours) while the window is minimised or a full-screen ad covers the screen,
  // as a phone's game does under another app.
  void SetMinimised(bool minimised) { minimised_ = minimised; }
  bool IsStandingStill() const { return standingStill_; }
  // The backend tells when the window gains or loses the focus; behaviours hear it at the next frame.
  void SetApplicationFocus(bool hasFocus);
  bool HasApplicationFocus() const { return hasFocus_; }
  Scene* ActiveScene() const { return sceneManager.ActiveScene(); }

  void AddSystem(FrameSystem* system) { systems_.push_back(system); }
  void RemoveSystem(FrameSystem* system);
  // What a finger at pixel (origin top left) would press, from the first system that routes
  // pointers; false when none does (then nothing can say).
  bool FindPointerTarget(Vector2 pixel, GameObject*& target);

  Platform& platform;
  Log& log;
  Time time;
  Random random;
  Input input;
  DisplaySettings display;
  Audio audio;  // before the scenes: their audio sources leave the mixer as they go
  SceneManager sceneManager;

 private:
  void FixedStep(Scene& scene);
  std::vector<FrameSystem*> systems_;
  double fixedAccumulator_ = 0.0;
  bool minimised_ = false;
  bool standingStill_ = false;
  bool hasFocus_ = true;
  bool focusToTell_ = false;  // a change of focus not yet told to the behaviours
};

}  // namespace engine
