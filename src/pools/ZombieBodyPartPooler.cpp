/*
 * Fills a dictionary of ready-made parts by tag at start, then serves each spawn by taking the
 * front entry of a tag's queue, setting it up and rotating the queue, so that parts are reused in
 * turn.
 */
#include "pools/ZombieBodyPartPooler.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "pools/IPooledObject.h"

void ZombieBodyPartPooler::Start() {
  PoolDictionary filled;
  filled.Fill(GetScene(), pools, GetLog(), "Body part pooler " + gameObject->name);
  dictionary_ = std::move(filled);
}

engine::GameObject* ZombieBodyPartPooler::SpawnBodyPartPool(std::string_view tag, engine::Vector3 position,
                                                            engine::Vector3 rotation, float scaleX,
                                                            int sortingOrder) {
  PoolDictionary::PooledObject* entry = dictionary_.Front(tag);
  if (!entry) return nullptr;
  engine::GameObject* part = entry->object;
  part->SetActive(true);
  part->transform->SetPosition(position);
  part->transform->SetEulerAngles(rotation);
  engine::Vector3 scale = part->transform->LocalScale();
  // Multiplies the scale the part already has instead of replacing it: a factor of -1 turns 0.5
  // into -0.5.
  scale.x *= scaleX;
  part->transform->SetLocalScale(scale);
  if (entry->sprite) entry->sprite->sortingOrder = sortingOrder;
  // Told last, so the listener finds the part already placed, scaled and sorted.
  if (entry->listener) entry->listener->OnObjectSpawn();
  dictionary_.Rotate(tag);
  return part;
}
