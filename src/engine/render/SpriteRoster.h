#pragma once
// The live sprites of one scene, in the scene's order (its objects' order, then the order of each
// object's components), kept up as sprites come and go: a reader of what is drawn walks these
// instead of every sprite the scene holds, most of which wait unseen in pools.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Scene;
class SpriteRenderer;

class SpriteRoster {
 public:
  // A sprite's place in its scene's order: its object's place, then its own making (an object's
  // components are made one by one as they are added, so they are made in their order).
  struct Key {
    std::uint64_t object = 0;
    std::uint64_t creation = 0;
    friend bool operator<(const Key& a, const Key& b) {
      return a.object != b.object ? a.object < b.object : a.creation < b.creation;
    }
    friend bool operator==(const Key& a, const Key& b) = default;
  };
  struct Entry {
    Key key;
    const SpriteRenderer* sprite = nullptr;
  };

  static Key KeyOf(const SpriteRenderer& sprite);

  // The live sprites (enabled, on an object active in the hierarchy), in the scene's order.
  const std::vector<Entry>& Live() const { return live_; }

 private:
  friend class Scene;
  friend class SpriteRenderer;
  void Add(const SpriteRenderer& sprite);
  void Remove(const SpriteRenderer& sprite);
  // One more sprite was built in the scene: room for it, so its first spawn does not allocate.
  void Expect();

  std::vector<Entry> live_;
  std::size_t built_ = 0;
};

}  // namespace engine
