/*
 * Builds all copies up front and afterwards only moves an index per ring. Fill makes and
 * deactivates the copies, and Inspect records the parts a spawn needs, so no component search is
 * left for play time. Front and Rotate then work as a pair: one looks at the current copy, the
 * other steps on to the next. Both count on a stored ring having at least one copy, which Fill
 * ensures.
 */
#include "pools/PoolDictionary.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "pools/IPooledObject.h"

void PoolDictionary::Fill(engine::Scene& scene, const std::vector<Pool>& pools, engine::Log& log,
                          std::string_view owner) {
  const std::string who(owner);
  for (const Pool& pool : pools) {
    if (!pool.prefab) {
      log.Warning(who + ": pool \"" + pool.tag + "\" has no template; it is left out");
      continue;
    }
    // Only tags that got a ring count as taken; if the first entry was left out or made nothing, a
    // later one with the same tag is still accepted.
    if (rings_.contains(pool.tag)) {
      log.Warning(who + ": pool tag \"" + pool.tag + "\" is listed twice; the second entry is left out");
      continue;
    }
    int size = pool.size;
    if (size < 1) {
      log.Warning(who + ": pool \"" + pool.tag + "\" has size " + std::to_string(pool.size) +
                  "; one copy is made");
      size = 1;
    }
    Ring ring;
    ring.objects.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
      engine::GameObject* copy = pool.prefab(scene);
      if (!copy) {
        log.Warning(who + ": the template of pool \"" + pool.tag + "\" made nothing");
        // One failed build ends this pool, but the copies made before it are kept: a failure on
        // the third of 5 leaves a ring of 2.
        break;
      }
      copy->SetActive(false);
      ring.objects.push_back(Inspect(copy));
    }
    // An empty ring is not stored, since Front would index past its end and Rotate would take a
    // remainder by zero.
    if (!ring.objects.empty()) rings_.emplace(pool.tag, std::move(ring));
  }
}

PoolDictionary::PooledObject PoolDictionary::Inspect(engine::GameObject* object) {
  PooledObject entry;
  entry.object = object;
  for (const auto& component : object->Components()) {
    if (component->AsBehaviour() == nullptr) continue;
    // The first behaviour that implements the interface wins; further listeners on the same object
    // get no notices.
    if (auto* listener = dynamic_cast<IPooledObject*>(component.get())) {
      entry.listener = listener;
      break;
    }
  }
  entry.sprite = object->GetComponent<engine::SpriteRenderer>();
  if (!entry.sprite) entry.sprite = object->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (object->transform->ChildCount() > 0) {
    // Looks at the first child alone, so a text template must have its widget there and not deeper
    // or on a later child.
    entry.text = object->transform->GetChild(0)->gameObject->GetComponent<engine::Text>();
  }
  return entry;
}

PoolDictionary::PooledObject* PoolDictionary::Front(std::string_view tag) {
  // The map's std::less<> comparison finds a string_view directly, without building a std::string
  // for each spawn.
  const auto it = rings_.find(tag);
  if (it == rings_.end()) return nullptr;
  // The pointer survives Rotate, which changes only the index, but not a Clear.
  return &it->second.objects[it->second.front];
}

void PoolDictionary::Rotate(std::string_view tag) {
  const auto it = rings_.find(tag);
  if (it == rings_.end()) return;
  Ring& ring = it->second;
  // Nothing is moved in memory; the index wraps, so in a ring of 3 front goes 0, 1, 2 and back to
  // 0.
  ring.front = (ring.front + 1) % ring.objects.size();
}

int PoolDictionary::Total() const {
  std::size_t total = 0;
  for (const auto& [tag, ring] : rings_) total += ring.objects.size();
  return static_cast<int>(total);
}

int PoolDictionary::Count(std::string_view tag) const {
  const auto it = rings_.find(tag);
  return it == rings_.end() ? 0 : static_cast<int>(it->second.objects.size());
}
