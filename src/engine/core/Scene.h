#pragma once
// A loaded scene: owns its objects, the order of their behaviours, their schedules, routines and
// physics world. Objects are never destroyed during play, so pointers between them stay valid.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PhaseList.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/render/SpriteRoster.h"

namespace engine {

class Behaviour;
class Engine;
class GameObject;
class PhysicsWorld;
class Transform;

class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& GetEngine() const { return engine_; }
  int BuildIndex() const { return buildIndex_; }
  const std::string& Name() const { return name_; }

  // Creates an object (active). Its components wake when the scene is next flushed: at the end of
  // a scene build, and before every phase of the frame.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Deactivates the object now and frees it at the end of the frame.
  void Destroy(GameObject* object);
  // Wakes the objects built since the last flush (Awake, then OnEnable, in creation order).
  void FlushPending();

  // Lookups over the whole scene.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  // The frame's phases, in the order the engine calls them. A phase with nothing to wake and nobody
  // listed returns at the check.
  void RunFixedUpdate() {
    if (!NothingNew() || !fixedUpdaters_.Empty()) WalkFixedUpdate();
  }
  void RunStart() {
    if (!NothingNew() || !startQueue_.empty()) StartQueued();
  }
  void RunUpdate() {
    if (!NothingNew() || !updaters_.Empty()) WalkUpdate();
  }
  void RunScheduled() { scheduler_.Step(); }
  void RunRoutines() { routines_.Step(); }
  void RunLateUpdate() {
    if (!NothingNew() || !lateUpdaters_.Empty()) WalkLateUpdate();
  }
  void CollectDestroyed() {
    if (!destroyed_.empty()) FreeDestroyed();
  }
  // Tells every live behaviour that the application gained or lost the focus.
  void SendApplicationFocus(bool hasFocus);

  Scheduler& GetScheduler() { return scheduler_; }
  RoutineRunner& GetRoutines() { return routines_; }
  // The scene's physics world, made on first use.
  PhysicsWorld& Physics() { return physics_ ? *physics_ : MakePhysics(); }
  bool HasPhysics() const { return physics_ != nullptr; }
  // The scene's live sprites in its order; the sprites keep it themselves.
  SpriteRoster& LiveSprites() { return liveSprites_; }
  const SpriteRoster& LiveSprites() const { return liveSprites_; }

  // Called when the scene unloads (scene-wide instances clear themselves here).
  void OnUnload(std::function<void()> callback) { unloadCallbacks_.push_back(std::move(callback)); }

  // Moves a root object and everything under it into another scene (objects that survive loads).
  void MoveObjectTo(GameObject* root, Scene& destination);

 private:
  friend class GameObject;
  friend class Behaviour;
  void RegisterBehaviour(Behaviour* behaviour);
  void QueueStart(Behaviour* behaviour);
  void MergeNewBehaviours();
  void FreeDestroyed();
  // Keeps the phase lists to the live, merged behaviours with something to do in each phase.
  void EnterPhases(Behaviour* behaviour);
  void LeavePhases(Behaviour* behaviour);
  // No object waits to wake and no behaviour to be merged into the phases.
  bool NothingNew() const { return pending_.empty() && newBehaviours_.empty(); }
  PhysicsWorld& MakePhysics();
  void WalkFixedUpdate();
  void StartQueued();
  void WalkUpdate();
  void WalkLateUpdate();
  template <class Call>
  void RunPhase(PhaseList& list, Call call);
  void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) const;
  // Gives a moved object its place at the end of destination's order, its live sprites with it.
  void MoveSprites(GameObject* object, Scene& destination);

  Engine& engine_;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> pending_;
  PhaseList fixedUpdaters_;
  PhaseList updaters_;
  PhaseList lateUpdaters_;
  std::vector<Behaviour*> newBehaviours_;  // added since the last phase
  std::vector<Behaviour*> startQueue_;
  std::vector<Behaviour*> startBatch_;
  std::vector<GameObject*> destroyed_;
  Scheduler scheduler_;
  RoutineRunner routines_;
  std::unique_ptr<PhysicsWorld> physics_;
  SpriteRoster liveSprites_;
  std::uint64_t nextObjectOrder_ = 0;
  std::vector<std::function<void()>> unloadCallbacks_;
  long long nextBehaviourId_ = 1;
  bool tearingDown_ = false;
};

}  // namespace engine
