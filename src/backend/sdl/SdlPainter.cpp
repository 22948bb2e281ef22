#include "backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/SdlText.h"

namespace engine::sdl {
namespace {

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

}  // namespace

void SdlPainter::FillDirectly(SDL_Surface* surface) {
  // A window's surface is often XRGB: the same words, the top byte unused.
  const bool words = surface && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                 surface->format->format == SDL_PIXELFORMAT_RGB888);
  direct_ = words && !SDL_MUSTLOCK(surface) ? surface : nullptr;
  if (direct_) {
    rasterizer_.SetTarget(
        {static_cast<std::uint32_t*>(direct_->pixels), direct_->w, direct_->h, direct_->pitch / 4});
  }
}

void SdlPainter::Paint(const DrawList& list) {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color clear = list.ClearColor();
  if (direct_) {
    SDL_RenderFlush(renderer_);
    queue_.SetClip(nullptr);
    queue_.Clear(SDL_MapRGB(direct_->format, Byte(clear.r), Byte(clear.g), Byte(clear.b)));
  } else {
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(renderer_);
  }
  const auto& vertices = list.Vertices();
  // Only SDL's geometry reads the colours as bytes; the rasterizer packs its own.
  colours_.resize(direct_ ? 0 : vertices.size());
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    const Color c = vertices[i].color;
    colours_[i] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  }
  for (const DrawList::Command& command : list.Commands()) {
    const bool hidden = !clips_.empty() && clips_.back().empty;
    switch (command.kind) {
      case DrawList::Kind::TRIANGLES:
        if (!hidden && command.count > 0 && !vertices.empty())
          PaintTriangles(list, command.first, command.count);
        break;
      case DrawList::Kind::TEXT:
        if (!hidden && text_ && command.first < list.TextCount()) PaintText(list.Texts()[command.first]);
        break;
      case DrawList::Kind::CLIP:
        PushClip(command.clip);
        break;
      case DrawList::Kind::UNCLIP:
        PopClip();
        break;
    }
  }
  if (direct_) PaintQueued();
  if (!clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
  if (text_) text_->EndFrame();
  rendererBusy_ = false;
}

void SdlPainter::PaintTriangles(const DrawList& list, std::uint32_t first, std::uint32_t count) {
  if (direct_) {
    queue_.Triangles(list, first, count);
    return;
  }
  // Opaque runs are painted without blending: SDL's software renderer blends each translucent
  // triangle through a scratch surface of its own, which costs far more than the triangle.
  const auto& indices = list.Indices();
  const auto opaque = [&](std::uint32_t t) {
    return colours_[indices[t]].a == 255 && colours_[indices[t + 1]].a == 255 &&
           colours_[indices[t + 2]].a == 255;
  };
  const std::uint32_t end = first + count;
  std::uint32_t runStart = first;
  while (runStart < end) {
    const bool runOpaque = opaque(runStart);
    std::uint32_t runEnd = runStart + 3;
    while (runEnd < end && opaque(runEnd) == runOpaque) runEnd += 3;
    SDL_SetRenderDrawBlendMode(renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometryRaw(renderer_, nullptr, &list.Vertices()[0].position.x, sizeof(DrawVertex),
                          colours_.data(), sizeof(SDL_Color), nullptr, 0,
                          static_cast<int>(list.Vertices().size()), indices.data() + runStart,
                          static_cast<int>(runEnd - runStart), sizeof(std::uint32_t));
    runStart = runEnd;
  }
}

void SdlPainter::PaintText(const TextDraw& text) {
  SdlText::Placement placed;
  if (direct_ && text.rotation == 0.f) {
    // Blended straight into the pixels too; only turned texts need the renderer.
    // The text's surface stays in the cache until the frame ends, after the queue is painted.
    if (!text_->Place(text, placed)) return;
    queue_.Image(static_cast<const std::uint32_t*>(placed.surface->pixels), placed.surface->w,
                 placed.surface->h, placed.surface->pitch / 4, placed.x, placed.y, placed.tint);
    return;
  }
  if (direct_) PaintQueued();  // what came before lands first
  text_->Draw(text);
  rendererBusy_ = true;
}

void SdlPainter::PaintQueued() {
  if (rendererBusy_) SDL_RenderFlush(renderer_);  // texts the renderer drew before these fills land first
  rendererBusy_ = false;
  queue_.Flush();
}

void SdlPainter::PushClip(Rect rect) {
  const int x0 = static_cast<int>(std::floor(rect.x));
  const int y0 = static_cast<int>(std::floor(rect.y));
  const int x1 = static_cast<int>(std::ceil(rect.x + rect.width));
  const int y1 = static_cast<int>(std::ceil(rect.y + rect.height));
  Clip clip{{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, x1 <= x0 || y1 <= y0};
  if (!clips_.empty() && !clip.empty) {
    // Nested clips show only what both let through.
    const Clip& outer = clips_.back();
    SDL_Rect both;
    if (outer.empty || !SDL_IntersectRect(&outer.rect, &clip.rect, &both)) {
      clip.empty = true;
    } else {
      clip.rect = both;
    }
  }
  clips_.push_back(clip);
  ApplyClip();
}

void SdlPainter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlPainter::ApplyClip() {
  if (clips_.empty() || clips_.back().empty) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    queue_.SetClip(nullptr);
  } else {
    const SDL_Rect& r = clips_.back().rect;
    SDL_RenderSetClipRect(renderer_, &r);
    const Rect clip{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                    static_cast<float>(r.h)};
    queue_.SetClip(&clip);
  }
}

}  // namespace engine::sdl
