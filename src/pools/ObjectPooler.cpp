/*
 * Hands out pooled objects by tag from the rings that Init fills. A spawn takes the front copy,
 * activates and places it, applies its own extras such as scale, text or parent, notifies the
 * listener and then turns the ring. Nobody returns objects: in a ring of 3, the fourth spawn gets
 * the first copy again, even if it is still on screen. Each spawn method ends with nullptr and an
 * unturned ring when its tag is unknown.
 */
#include "pools/ObjectPooler.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "pools/IPooledObject.h"

namespace {
// Init accepts only these names, so a new kind of pooler must be added here or its pools stay
// empty.
constexpr std::array<std::string_view, 6> KIND_NAMES = {"Bullet", "Equipment",   "UI",
                                                        "Effect", "Collectable", "Zombie"};
}  // namespace

void ObjectPooler::Init(const std::vector<Pool>& poolList, std::string_view poolName) {
  bool known = false;
  for (std::string_view kind : KIND_NAMES) known = known || kind == poolName;
  if (!known) {
    GetLog().Warning("ObjectPooler: unknown pool kind \"" + std::string(poolName) + "\"; nothing is pooled");
    return;
  }
  // Filled apart and then moved in, so a second Init replaces the old rings; filling the existing
  // dictionary would reject their tags as repeated.
  PoolDictionary filled;
  filled.Fill(GetScene(), poolList, GetLog(), std::string(poolName) + " pooler");
  dictionary_ = std::move(filled);
}

PoolDictionary::PooledObject* ObjectPooler::Place(std::string_view tag, engine::Vector3 position,
                                                  engine::Vector3 rotation) {
  // Front only looks; the same copy stays at the front until the caller rotates the ring.
  PoolDictionary::PooledObject* entry = dictionary_.Front(tag);
  if (!entry) return nullptr;
  engine::GameObject* object = entry->object;
  object->SetActive(true);
  object->transform->SetPosition(position);
  object->transform->SetEulerAngles(rotation);
  return entry;
}

void ObjectPooler::Adopt(engine::Transform* object, engine::Transform* parent) const {
  // Without a parent the copy keeps the one it has, perhaps from an earlier spawn. Under the right
  // parent already, there is nothing to move.
  if (!parent || object->Parent() == parent) return;
  // Every copy of the pool may end up under this parent: when its list must grow, it grows for all.
  if (parent->ChildCount() >= parent->ChildCapacity()) {
    // Total counts the copies of all tags, not just this one: 10 children and 40 pooled copies
    // reserve room for 50, which spares repeated growth during play.
    parent->ReserveChildren(parent->ChildCount() + dictionary_.Total());
  }
  object->SetParent(parent, true);
}

void ObjectPooler::Notify(const PoolDictionary::PooledObject& entry) {
  if (entry.listener) entry.listener->OnObjectSpawn();
}

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view tag, engine::Vector3 position,
                                                engine::Vector3 rotation, float scaleX,
                                                engine::Transform* parent) {
  PoolDictionary::PooledObject* entry = Place(tag, position, rotation);
  if (!entry) return nullptr;
  engine::Transform* t = entry->object->transform;
  engine::Vector3 scale = t->LocalScale();
  // A negative factor mirrors the object: -1 on a scale of 0.5 gives -0.5.
  scale.x *= scaleX;
  t->SetLocalScale(scale);
  Adopt(t, parent);
  // The ring turns only after this notice, so OnObjectSpawn must not spawn its own tag: it would
  // be given this very copy.
  Notify(*entry);
  dictionary_.Rotate(tag);
  return entry->object;
}

engine::GameObject* ObjectPooler::SpawnTextFromPool(std::string_view tag, engine::Vector3 position,
                                                    engine::Vector3 rotation, std::string_view text,
                                                    engine::Transform* parent) {
  PoolDictionary::PooledObject* entry = Place(tag, position, rotation);
  if (!entry) return nullptr;
  // Assigning into the existing string reuses its buffer when the new text fits.
  if (entry->text) entry->text->text.assign(text);
  Adopt(entry->object->transform, parent);
  Notify(*entry);
  dictionary_.Rotate(tag);
  return entry->object;
}

engine::GameObject* ObjectPooler::SpawnHeadFromPool(std::string_view tag, engine::Vector3 position,
                                                    engine::Vector3 rotation, float scaleX,
                                                    int sortingOrder) {
  PoolDictionary::PooledObject* entry = Place(tag, position, rotation);
  if (!entry) return nullptr;
  engine::Transform* t = entry->object->transform;
  engine::Vector3 scale = t->LocalScale();
  // Set outright, so the facing left by the copy's previous use does not carry over.
  scale.x = scaleX;
  t->SetLocalScale(scale);
  if (entry->sprite) entry->sprite->sortingOrder = sortingOrder;
  Notify(*entry);
  dictionary_.Rotate(tag);
  return entry->object;
}

// Goes without Place because a shadow keeps its rotation and takes only x from the followed
// object: one at (3, 2) gets its shadow at (3, -0.88).
engine::GameObject* ObjectPooler::SpawnShadowFromPool(std::string_view tag,
                                                      engine::GameObject* objectToFollow) {
  if (!objectToFollow) {
    GetLog().Warning("ObjectPooler: a shadow \"" + std::string(tag) +
                     "\" was asked for without an object to follow");
    return nullptr;
  }
  const engine::Vector3 followed = objectToFollow->transform->Position();
  PoolDictionary::PooledObject* entry = dictionary_.Front(tag);
  if (!entry) return nullptr;
  engine::GameObject* shadow = entry->object;
  shadow->SetActive(true);
  shadow->transform->SetPosition({followed.x, SHADOW_Y, 0.f});
  Notify(*entry);
  IPooledObject* listener = entry->listener;
  dictionary_.Rotate(tag);
  // Comes after OnObjectSpawn, so a listener can clear its old state there without losing the new
  // target.
  if (listener) listener->OnFollowObject(objectToFollow);
  return shadow;
}
