#pragma once
// A piece of game logic attached to a scene object, called by the frame loop.
//
// Order of calls: Awake once when the object first becomes active (all Awakes of a freshly built
// scene run before any Start); OnEnable each time it becomes active and enabled; Start once, before
// its first Update; then FixedUpdate, Update and LateUpdate every step or frame; OnDisable when it
// stops being active and enabled. Behaviours with a lower ExecutionOrder() run first in every phase.

#include "engine/core/Component.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Collider2D;
struct Collision2D;
struct PhaseRunners;
struct Time;
class Random;
class Log;
class SceneManager;

class Behaviour : public Component {
 public:
  Behaviour* AsBehaviour() final { return this; }
  // Earlier runs first (a manager that everything else reads at its Start takes a low order).
  virtual int ExecutionOrder() const { return 0; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Called only on behaviours whose class overrides them: the class is read when the behaviour is
  // added (see PhasesOf), so a phase walks only what has something to do in it.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Physics callbacks, delivered after the step. They may change state and spawn from pools, but
  // must not build new objects.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  // The window (the phone's app) gained or lost the player's focus; told at the start of the next
  // frame to every live behaviour of the active and the persistent scene.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

  // Calls method on this behaviour after delay seconds of game time; the name is for logs.
  template <class T>
  void Invoke(void (T::*method)(), float delay, const char* name = "") {
    ScheduleOn(static_cast<T*>(this), method, delay, name);
  }
  // Runs a routine owned by this behaviour; it stops when the object is deactivated.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  bool HasStarted() const { return started_; }
  // Creation order within the scene (ties of execution order run in this order).
  long long Id() const { return id_; }

  // Engine services.
  const Time& GetTime() const;
  Random& GetRandom() const;
  Log& GetLog() const;
  SceneManager& GetSceneManager() const;

 protected:
  void OnAwake() override;
  void OnBecameLive() override;
  void OnBecameDead() override;

 private:
  friend class Scene;
  template <class T>
  void ScheduleOn(T* self, void (T::*method)(), float delay, const char* name);
  Scheduler& GetScheduler() const;

  friend class GameObject;

  bool started_ = false;
  bool startQueued_ = false;
  bool merged_ = false;  // the scene's phases may call it
  // Bits of FramePhase: those its class has work in (set when it is added), those whose lists hold it.
  unsigned char phases_ = 0;
  unsigned char listedPhases_ = 0;
  // Its class's calls of those phases (set with phases_).
  const PhaseRunners* phaseRunners_ = nullptr;
  long long id_ = 0;
};

template <class T>
void Behaviour::ScheduleOn(T* self, void (T::*method)(), float delay, const char* name) {
  GetScheduler().Schedule(self, method, delay, name);
}

}  // namespace engine
