#pragma once
// Where things show on the screen, for tests that keep the scenery clear of the interface: the opaque
// part of a sprite (glows and faint stars left out) as a world or screen rectangle, and the pictures and
// texts an interface shows.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenery/Rotate.h"

namespace shown {

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The smallest rectangle holding both.
inline engine::Rect Hull(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::min(a.x, b.x);
  const float y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width);
  const float y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The world rectangle of the opaque shapes of a sprite. A picture that turns (sails, a big wheel's
// rim) counts with every turn: the square around the circle its farthest point sweeps.
inline engine::Rect OpaqueWorldBounds(const engine::SpriteRenderer& sprite) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  float reach = 0.f;  // the farthest any opaque point lies from the picture's origin
  auto grow = [&](engine::Vector2 p, float r) {
    x0 = std::min(x0, p.x - r);
    y0 = std::min(y0, p.y - r);
    x1 = std::max(x1, p.x + r);
    y1 = std::max(y1, p.y + r);
    reach = std::max(reach, p.Magnitude() + r);
  };
  for (const engine::Shape& shape : sprite.picture->shapes) {
    if (shape.color.a < 0.9f) continue;
    switch (shape.kind) {
      case engine::Shape::Kind::CIRCLE:
      case engine::Shape::Kind::RING:
        grow(shape.center, shape.radius);
        break;
      case engine::Shape::Kind::ROUNDED_RECT: {
        const engine::Vector2 half = shape.size * 0.5f;
        grow(shape.center - half, 0.f);
        grow(shape.center + half, 0.f);
        grow(shape.center + engine::Vector2{half.x, -half.y}, 0.f);
        grow(shape.center + engine::Vector2{-half.x, half.y}, 0.f);
        break;
      }
      default:
        for (const engine::Vector2 p : shape.points) grow(p, shape.width * 0.5f);
    }
  }
  if (x1 < x0) return {};
  if (sprite.gameObject->GetComponent<Rotate>()) {
    x0 = y0 = -reach;
    x1 = y1 = reach;
  }
  const engine::Vector3 at = sprite.transform->Position();
  const engine::Vector3 scale = sprite.transform->LossyScale();
  const float w = (x1 - x0) * std::abs(scale.x);
  const float h = (y1 - y0) * std::abs(scale.y);
  const float left = scale.x < 0.f ? at.x - x1 * std::abs(scale.x) : at.x + x0 * scale.x;
  return {left, at.y + y0 * std::abs(scale.y), w, h};
}

// A world rectangle as pixels of the screen (origin top left, y down), through the main camera.
inline engine::Rect OnScreen(const engine::Camera& camera, const engine::Rect& w, engine::Vector2 screen) {
  const engine::Vector2 a = camera.WorldToScreenPoint({w.x, w.y + w.height}, screen);
  const engine::Vector2 b = camera.WorldToScreenPoint({w.x + w.width, w.y}, screen);
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Every shown picture or text under an interface object that does not lie over the whole screen.
inline void InterfacePieces(const engine::Transform& at, engine::Vector2 screen,
                            std::vector<std::pair<std::string, engine::Rect>>& out) {
  for (int i = 0; i < at.ChildCount(); ++i) {
    engine::GameObject* child = at.GetChild(i)->gameObject;
    if (!child->ActiveInHierarchy()) continue;
    auto* rect = child->GetComponent<engine::RectTransform>();
    const auto* image = child->GetComponent<engine::Image>();
    const auto* text = child->GetComponent<engine::Text>();
    const bool drawn = (image && image->color.a > 0.f) || (text && !text->text.empty());
    if (rect && drawn) {
      const engine::Rect r = rect->ScreenRect();
      if (r.width < screen.x || r.height < screen.y) out.emplace_back(child->name, r);
    }
    InterfacePieces(*child->transform, screen, out);
  }
}

}  // namespace shown
