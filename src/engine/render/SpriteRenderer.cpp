#include "engine/render/SpriteRenderer.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextSpriteNumber() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

SpriteRenderer::SpriteRenderer(PictureRef spritePicture, int order)
    : picture(std::move(spritePicture)), sortingOrder(order), creationNumber_(NextSpriteNumber()) {}

}  // namespace engine
