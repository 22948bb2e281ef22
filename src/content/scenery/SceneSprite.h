#pragma once
// The brick every scenery builder lays: an object at a local position that draws one picture.

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

// A null picture makes a bare object, a parent for the pieces under it.
inline engine::GameObject* Sprite(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                  engine::Vector3 local, engine::PictureRef picture, int order) {
  engine::GameObject* object = scene.CreateObject(name, parent);
  object->transform->SetLocalPosition(local);
  if (picture) object->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  return object;
}

}  // namespace content
