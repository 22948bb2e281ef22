/*
 * Ties a behaviour's liveness to its scene's start queue, phase lists and routines, and fetches
 * engine services for it.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Behaviour::OnAwake() { Awake(); }

void Behaviour::OnBecameLive() {
  OnEnable();
  // Once Start has run, becoming live again does not queue it a second time.
  if (!started_) GetScene().QueueStart(this);
  GetScene().EnterPhases(this);
}

void Behaviour::OnBecameDead() {
  GetScene().LeavePhases(this);
  OnDisable();
  // Comes after OnDisable so that it also ends a routine started there while the object is still
  // active.
  GetScene().GetRoutines().StopAll(this);
}

void Behaviour::StartRoutine(Routine routine) {
  if (!gameObject->ActiveInHierarchy()) return;  // an inactive object runs no routines
  GetScene().GetRoutines().Start(this, std::move(routine));
}

void Behaviour::StopAllRoutines() { GetScene().GetRoutines().StopAll(this); }

Scheduler& Behaviour::GetScheduler() const { return GetScene().GetScheduler(); }
const Time& Behaviour::GetTime() const { return GetEngine().time; }
Random& Behaviour::GetRandom() const { return GetEngine().random; }
Log& Behaviour::GetLog() const { return GetEngine().log; }
SceneManager& Behaviour::GetSceneManager() const { return GetEngine().sceneManager; }

}  // namespace engine
