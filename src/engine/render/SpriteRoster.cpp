/*
 * Keeps live sprites in a vector sorted by key, so adding and removing find their place by binary
 * search.
 */
#include "engine/render/SpriteRoster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

bool Before(const SpriteRoster::Entry& entry, const SpriteRoster::Key& key) { return entry.key < key; }

}  // namespace

SpriteRoster::Key SpriteRoster::KeyOf(const SpriteRenderer& sprite) {
  return {sprite.gameObject->SceneOrder(), sprite.CreationNumber()};
}

void SpriteRoster::Add(const SpriteRenderer& sprite) {
  const Key key = KeyOf(sprite);
  const auto at = std::lower_bound(live_.begin(), live_.end(), key, Before);
  live_.insert(at, {key, &sprite});
}

void SpriteRoster::Remove(const SpriteRenderer& sprite) {
  const auto at = std::lower_bound(live_.begin(), live_.end(), KeyOf(sprite), Before);
  // The search may land on another sprite's entry or the end, so removing an unlisted sprite
  // changes nothing.
  if (at != live_.end() && at->sprite == &sprite) live_.erase(at);
}

void SpriteRoster::Expect() {
  ++built_;
  // At least doubles, so building sprites one by one seldom reallocates: at capacity 8, the ninth
  // reserves 16.
  if (built_ > live_.capacity()) live_.reserve(std::max(built_, live_.capacity() * 2));
}

}  // namespace engine
