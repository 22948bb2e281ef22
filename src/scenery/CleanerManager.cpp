/*
 * Deactivates an object that enters the trigger if its tag is on the list; it is not destroyed, so
 * a pool can hand it out again.
 */
#include "scenery/CleanerManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void CleanerManager::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* object = other->gameObject;
  if (std::find(objectsToClean.begin(), objectsToClean.end(), object->tag) != objectsToClean.end()) {
    object->SetActive(false);
  }
}
