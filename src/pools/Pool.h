#pragma once
// One entry of a pooler's list: a tag, the builder of one copy, and how many copies to make.

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

struct Pool {
  std::string tag;  // unique within its pooler
  // Builds one copy of the pooled object in the scene (a template); called `size` times at fill.
  std::function<engine::GameObject*(engine::Scene&)> prefab;
  int size = 1;  // at least 1
};
