/*
 * Gives each sprite a number when it is constructed and keeps its scene's roster in step: OnBuilt
 * reserves room, OnBecameLive adds the sprite and OnBecameDead removes it.
 */
#include "engine/render/SpriteRenderer.h"

#include <atomic>

#include "engine/core/Scene.h"

namespace engine {
namespace {

std::uint64_t NextSpriteNumber() {
  static std::atomic<std::uint64_t> next{1};
  // Relaxed order is enough, as the counter guards no other data.
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

SpriteRenderer::SpriteRenderer(PictureRef spritePicture, int order)
    : picture(std::move(spritePicture)), sortingOrder(order), creationNumber_(NextSpriteNumber()) {}

void SpriteRenderer::OnBecameLive() { GetScene().LiveSprites().Add(*this); }

void SpriteRenderer::OnBecameDead() { GetScene().LiveSprites().Remove(*this); }

void SpriteRenderer::OnBuilt() { GetScene().LiveSprites().Expect(); }

}  // namespace engine
