#include "backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/SdlText.h"

namespace engine::sdl {
namespace {

Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

void SdlPainter::Paint(const DrawList& list) {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color clear = list.ClearColor();
  SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  const auto& vertices = list.Vertices();
  colours_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Color c = vertices[i].color;
    colours_[i] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  }
  const auto& indices = list.Indices();
  for (const DrawList::Command& command : list.Commands()) {
    const bool hidden = !clips_.empty() && clips_.back().empty;
    switch (command.kind) {
      case DrawList::Kind::TRIANGLES:
        if (hidden || command.count == 0 || vertices.empty()) break;
        SDL_RenderGeometryRaw(renderer_, nullptr, &vertices[0].position.x, sizeof(DrawVertex), colours_.data(),
                              sizeof(SDL_Color), nullptr, 0, static_cast<int>(vertices.size()),
                              indices.data() + command.first, static_cast<int>(command.count), sizeof(std::uint32_t));
        break;
      case DrawList::Kind::TEXT:
        if (!hidden && text_ && command.first < list.TextCount()) text_->Draw(list.Texts()[command.first]);
        break;
      case DrawList::Kind::CLIP: PushClip(command.clip); break;
      case DrawList::Kind::UNCLIP: PopClip(); break;
    }
  }
  if (!clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
  if (text_) text_->EndFrame();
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
  } else {
    SDL_RenderSetClipRect(renderer_, &clips_.back().rect);
  }
}

}  // namespace engine::sdl
