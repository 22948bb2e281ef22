/*
 * Carries a scene's objects from creation to release and drives their behaviours through the
 * frame's phases. New objects wait in pending_ until a flush wakes them; new behaviours wait in
 * newBehaviours_ until a merge, and enter a phase list once they are merged, live and started. The
 * phase walks flush and merge first, so what was built since the last one is taken in. Destroy
 * only marks and deactivates: the memory goes in FreeDestroyed, after the queues, phase lists,
 * scheduler and routines have let go of the behaviours.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine),
      buildIndex_(buildIndex),
      name_(std::move(name)),
      scheduler_(engine.time),
      routines_(engine.time) {
  // StartQueued swaps these two vectors, so both need the room.
  startQueue_.reserve(256);
  startBatch_.reserve(256);
}

Scene::~Scene() {
  tearingDown_ = true;
  // Behaviours see the scene's instances while they are disabled; then the instances clear.
  for (auto& o : objects_) {
    o->destroyed_ = true;
    for (auto& c : o->components_) {
      // live_ is cleared before the call, so a component already reads as not live inside its own
      // handler.
      if (c->live_) {
        c->live_ = false;
        c->OnBecameDead();
      }
    }
  }
  for (auto& callback : unloadCallbacks_) callback();
  // Objects go before the physics world that holds their bodies.
  objects_.clear();
  physics_.reset();
}

// objects_ holds the object by pointer, so the returned address stays good when the vector grows.
// Find can return the object before it has woken.
GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(this, std::move(name)));
  GameObject* o = objects_.back().get();
  o->sceneOrder_ = nextObjectOrder_++;
  if (parent) o->transform->SetParent(parent, false);
  pending_.push_back(o);
  return o;
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // Detaching also keeps a later Destroy of the former parent from collecting this subtree a
  // second time.
  object->transform->SetParent(nullptr, true);
  // The whole subtree is marked before RefreshActive, so a Destroy of any part of it from code
  // that runs in there returns at once and nothing is listed twice.
  for (GameObject* o : subtree) o->destroyed_ = true;
  object->RefreshActive();
  for (GameObject* o : subtree) destroyed_.push_back(o);
}

// Raw pointers to the behaviours are dropped first and the owning pointers last; freeing earlier
// would leave the lists pointing at dead objects.
void Scene::FreeDestroyed() {
  for (GameObject* o : destroyed_) {
    for (auto& c : o->components_) {
      if (auto* b = c->AsBehaviour()) {
        routines_.StopAll(b);
        LeavePhases(b);
        b->merged_ = false;
        std::erase(newBehaviours_, b);
        std::erase(startQueue_, b);
        scheduler_.Drop(b);
      }
    }
    // A null keeps the other entries at their indexes, and FlushPending skips it.
    std::replace(pending_.begin(), pending_.end(), o, static_cast<GameObject*>(nullptr));
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
  destroyed_.clear();
}

// Works in passes over all waiting objects, so each object's components hear OnBuilt before the
// first object wakes. The size is read again at every turn because the calls may append to
// pending_.
void Scene::FlushPending() {
  if (pending_.empty()) return;
  // Index loops: Awake may build more objects, which wake in this same flush; an object that moves
  // to another scene meanwhile leaves a null behind.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (GameObject* o = pending_[i]) o->building_ = false;
  }
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    GameObject* o = pending_[i];
    if (!o) continue;
    for (std::size_t c = 0; c < o->components_.size(); ++c) o->components_[c]->OnBuilt();
  }
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    GameObject* o = pending_[i];
    if (!o) continue;
    // Objects created during the passes above missed the first loop, so the flag is cleared here
    // too.
    o->building_ = false;
    o->RefreshActive();
    if (o->activeInHierarchy_) o->WakeComponents();
  }
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    GameObject* o = pending_[i];
    if (!o) continue;
    for (std::size_t c = 0; c < o->components_.size(); ++c) o->components_[c]->UpdateLiveness();
  }
  pending_.clear();
}

void Scene::RegisterBehaviour(Behaviour* behaviour) {
  behaviour->id_ = nextBehaviourId_++;
  newBehaviours_.push_back(behaviour);
}

// startQueued_ keeps a behaviour from being queued twice before its Start, and started_ keeps it
// out for good afterwards.
void Scene::QueueStart(Behaviour* behaviour) {
  if (behaviour->started_ || behaviour->startQueued_) return;
  behaviour->startQueued_ = true;
  startQueue_.push_back(behaviour);
}

void Scene::MergeNewBehaviours() {
  if (newBehaviours_.empty()) return;
  for (Behaviour* b : newBehaviours_) {
    // Set before EnterPhases, which turns away unmerged behaviours. One that moved here already
    // started is listed now; a new one is listed by StartQueued after its Start.
    b->merged_ = true;
    EnterPhases(b);
  }
  newBehaviours_.clear();
}

void Scene::EnterPhases(Behaviour* b) {
  // Listed from its Start on, so a walk calls what it finds without asking.
  if (!b->merged_ || !b->live_ || !b->started_) return;
  // phases_ says where the behaviour has work, listedPhases_ where it is listed already, so
  // repeated calls insert nothing twice. With work in FIXED_UPDATE and UPDATE and only UPDATE
  // listed, just fixedUpdaters_ gains an entry.
  const auto enter = [b](PhaseList& list, unsigned char phase) {
    if (!(b->phases_ & phase) || (b->listedPhases_ & phase)) return;
    list.Insert(b);
    b->listedPhases_ |= phase;
  };
  enter(fixedUpdaters_, FramePhase::FIXED_UPDATE);
  enter(updaters_, FramePhase::UPDATE);
  enter(lateUpdaters_, FramePhase::LATE_UPDATE);
}

void Scene::LeavePhases(Behaviour* b) {
  if (!b->listedPhases_) return;
  if (b->listedPhases_ & FramePhase::FIXED_UPDATE) fixedUpdaters_.Remove(b);
  if (b->listedPhases_ & FramePhase::UPDATE) updaters_.Remove(b);
  if (b->listedPhases_ & FramePhase::LATE_UPDATE) lateUpdaters_.Remove(b);
  b->listedPhases_ = 0;
}

template <class Call>
void Scene::RunPhase(PhaseList& list, Call call) {
  // The flush comes first, so behaviours registered while objects wake are part of the merge that
  // follows.
  if (!pending_.empty()) FlushPending();
  if (!newBehaviours_.empty()) MergeNewBehaviours();
  // Every listed behaviour is live and started, and its class has work in the phase.
  list.Walk(call);
}

void Scene::WalkFixedUpdate() {
  RunPhase(fixedUpdaters_, [](Behaviour* b) { b->FixedUpdate(); });
}

void Scene::StartQueued() {
  if (!pending_.empty()) FlushPending();
  if (!newBehaviours_.empty()) MergeNewBehaviours();
  // Starts queued by Start itself run in the same phase; the bound stops a chain that never ends.
  for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
    // Start may call QueueStart, which then pushes to startQueue_ and leaves the batch being
    // walked untouched.
    startBatch_.swap(startQueue_);
    startQueue_.clear();
    std::sort(startBatch_.begin(), startBatch_.end(), PhaseList::RunsBefore);
    for (Behaviour* b : startBatch_) {
      b->startQueued_ = false;
      // An earlier Start in the batch may have disabled this one. It is passed over unstarted, and
      // as startQueued_ is already false it can be queued again later.
      if (b->live_ && !b->started_) {
        // Set before the call, so a QueueStart from inside Start is ignored.
        b->started_ = true;
        b->Start();
        // Comes after Start, so a behaviour that is no longer live by then stays out of the lists.
        EnterPhases(b);
      }
    }
    startBatch_.clear();
    FlushPending();
    MergeNewBehaviours();
  }
}

void Scene::WalkUpdate() {
  RunPhase(updaters_, [](Behaviour* b) { b->Update(); });
}

void Scene::WalkLateUpdate() {
  RunPhase(lateUpdaters_, [](Behaviour* b) { b->LateUpdate(); });
}

PhysicsWorld& Scene::MakePhysics() {
  physics_ = std::make_unique<PhysicsWorld>(*this);
  return *physics_;
}

// Returns the first match in the order of objects_, inactive objects included; the tag lookups
// below accept only active ones.
GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->name == name) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
  }
  return nullptr;
}

// Appends to out without clearing it.
void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
  }
}

// Parents come before their children, so MoveObjectTo hands out object orders and behaviour ids in
// that sequence.
void Scene::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) const {
  out.push_back(root);
  for (Transform* c : root->transform->Children()) CollectSubtree(c->gameObject, out);
}

void Scene::MoveObjectTo(GameObject* root, Scene& destination) {
  if (&destination == this) return;
  assert(!root->transform->Parent() && "only root objects move between scenes");
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    // Only ownership changes hands: the object keeps its address, so pointers to it stay valid.
    destination.objects_.push_back(std::move(*it));
    objects_.erase(it);
    o->scene_ = &destination;
    MoveSprites(o, destination);
    // Tombstones, not erasure: this may run inside a flush or a phase that is walking these lists.
    if (auto p = std::find(pending_.begin(), pending_.end(), o); p != pending_.end()) {
      *p = nullptr;
      destination.pending_.push_back(o);
    }
    for (auto& c : o->components_) {
      auto* b = c->AsBehaviour();
      if (!b) continue;
      // The behaviour leaves this scene's lists while it still has the id it was inserted with. It
      // enters the destination's lists at that scene's next merge.
      LeavePhases(b);
      b->merged_ = false;
      std::erase(newBehaviours_, b);
      b->id_ = destination.nextBehaviourId_++;
      destination.newBehaviours_.push_back(b);
      // startQueued_ stays true across the move, so the entry has to move as well: QueueStart
      // would refuse to add it again.
      if (std::erase(startQueue_, b)) destination.startQueue_.push_back(b);
      scheduler_.MoveTo(b, destination.scheduler_);
      routines_.MoveTo(b, destination.routines_);
    }
  }
}

void Scene::MoveSprites(GameObject* object, Scene& destination) {
  // A sprite's key on a roster holds its object's order: it leaves this roster under the old one.
  // SpriteRenderer is final: an exact type test is enough.
  for (const auto& owned : object->components_) {
    const Component& component = *owned;
    if (typeid(component) == typeid(SpriteRenderer) && component.live_)
      liveSprites_.Remove(static_cast<const SpriteRenderer&>(component));
  }
  // The order changes between the two loops: removal above needs the old one, adding below the new
  // one.
  object->sceneOrder_ = destination.nextObjectOrder_++;
  for (const auto& owned : object->components_) {
    const Component& component = *owned;
    if (typeid(component) != typeid(SpriteRenderer)) continue;
    destination.liveSprites_.Expect();
    if (component.live_) destination.liveSprites_.Add(static_cast<const SpriteRenderer&>(component));
  }
}

void Scene::SendApplicationFocus(bool hasFocus) {
  // Rare: a walk over every object is cheap enough. Indexed, as a handler may build objects.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* object = objects_[i].get();
    for (std::size_t c = 0; c < object->Components().size(); ++c) {
      Behaviour* behaviour = object->Components()[c]->AsBehaviour();
      if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnApplicationFocus(hasFocus);
    }
  }
}

}  // namespace engine
