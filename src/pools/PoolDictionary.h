#pragma once
// The pooled objects of one pooler by tag: each tag a fixed ring of copies, oldest first.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pools/Pool.h"

namespace engine {
class GameObject;
class Log;
class Scene;
class SpriteRenderer;
class Text;
}  // namespace engine

class IPooledObject;

class PoolDictionary {
 public:
  // One copy with the parts a spawn touches, found once when the copy is made.
  struct PooledObject {
    engine::GameObject* object = nullptr;
    IPooledObject* listener = nullptr;         // its first behaviour that wants spawn notices
    engine::SpriteRenderer* sprite = nullptr;  // its own sprite, else the first one below it
    engine::Text* text = nullptr;              // the text widget of its first child
  };

  // Makes the copies of every pool in list order, each deactivated at once. A pool without a
  // builder, a repeated tag or a size below 1 is reported in the log; the rest is still made.
  void Fill(engine::Scene& scene, const std::vector<Pool>& pools, engine::Log& log, std::string_view owner);
  void Clear() { rings_.clear(); }
  bool Empty() const { return rings_.empty(); }

  // The oldest copy of tag's ring; nullptr when there is no such pool.
  PooledObject* Front(std::string_view tag);
  // Sends the oldest copy of tag's ring to the back.
  void Rotate(std::string_view tag);
  // Copies in tag's ring (0 without such a pool).
  int Count(std::string_view tag) const;
  // Copies in all the rings.
  int Total() const;

 private:
  struct Ring {
    std::vector<PooledObject> objects;
    std::size_t front = 0;
  };
  static PooledObject Inspect(engine::GameObject* object);

  std::map<std::string, Ring, std::less<>> rings_;
};
