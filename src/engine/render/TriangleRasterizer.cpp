#include "engine/render/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

int Channel(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// The first pixel whose centre is at or right of x (centres sit at +0.5): ceil(x - 0.5), without
// the library call that ceil is on plain x86-64.
// Far-off coordinates are clamped first, so the conversion stays defined.
int FirstCentre(float x) {
  const float v = std::min(std::max(x - 0.5f, -1e7f), 1e7f);
  const int i = static_cast<int>(v);
  return i + (v > static_cast<float>(i) ? 1 : 0);
}

void FillSpan(std::uint32_t* row, int x0, int x1, std::uint32_t colour) {
  int x = x0;
  for (; x + 4 <= x1; x += 4) {
    row[x] = colour;
    row[x + 1] = colour;
    row[x + 2] = colour;
    row[x + 3] = colour;
  }
  for (; x < x1; ++x) row[x] = colour;
}

// Blends one channel of src over dst by alpha (0..255), rounding to nearest.
std::uint32_t Mix(std::uint32_t src, std::uint32_t dst, std::uint32_t alpha) {
  const std::uint32_t v = src * alpha + dst * (255 - alpha) + 128;
  return (v + (v >> 8)) >> 8;
}

void BlendSpan(std::uint32_t* row, int x0, int x1, std::uint32_t r, std::uint32_t g, std::uint32_t b,
               std::uint32_t a) {
  for (int x = x0; x < x1; ++x) {
    const std::uint32_t d = row[x];
    row[x] = 0xff000000u | Mix(r, (d >> 16) & 0xff, a) << 16 | Mix(g, (d >> 8) & 0xff, a) << 8 |
             Mix(b, d & 0xff, a);
  }
}

// An edge as x = x0 + (y - y0) * slope. Its ends are taken in a fixed order, so the two triangles
// that share an edge compute the same x on every row.
struct Edge {
  float x0, y0, slope;
  Edge(Vector2 p, Vector2 q) {
    if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
    x0 = p.x;
    y0 = p.y;
    const float dy = q.y - p.y;
    slope = dy > 0.f ? (q.x - p.x) / dy : 0.f;
  }
  float At(float y) const { return x0 + (y - y0) * slope; }
};

// A span of a smoothly shaded triangle: colour = base + ddx * (x - originX) + ddy * fy.
void ShadeSpan(std::uint32_t* row, int x0, int x1, float fy, float originX, const float base[4],
               const float ddx[4], const float ddy[4]) {
  for (int x = x0; x < x1; ++x) {
    const float fx = static_cast<float>(x) + 0.5f - originX;
    const auto at = [&](int k) {
      return static_cast<std::uint32_t>(Channel(base[k] + ddx[k] * fx + ddy[k] * fy));
    };
    const std::uint32_t alpha = at(3);
    if (alpha == 0) continue;
    const std::uint32_t d = row[x];
    row[x] = 0xff000000u | Mix(at(0), (d >> 16) & 0xff, alpha) << 16 |
             Mix(at(1), (d >> 8) & 0xff, alpha) << 8 | Mix(at(2), d & 0xff, alpha);
  }
}

}  // namespace

std::uint32_t TriangleRasterizer::Pack(Color color) {
  return static_cast<std::uint32_t>(Channel(color.a)) << 24 |
         static_cast<std::uint32_t>(Channel(color.r)) << 16 |
         static_cast<std::uint32_t>(Channel(color.g)) << 8 | static_cast<std::uint32_t>(Channel(color.b));
}

void TriangleRasterizer::SetTarget(Target target) {
  target_ = target;
  SetClip(nullptr);
}

void TriangleRasterizer::SetClip(const Rect* clip) {
  clipX0_ = 0;
  clipY0_ = 0;
  clipX1_ = target_.width;
  clipY1_ = target_.height;
  if (!clip) return;
  clipX0_ = std::max(clipX0_, FirstCentre(clip->x));
  clipY0_ = std::max(clipY0_, FirstCentre(clip->y));
  clipX1_ = std::min(clipX1_, FirstCentre(clip->x + clip->width));
  clipY1_ = std::min(clipY1_, FirstCentre(clip->y + clip->height));
}

void TriangleRasterizer::Clear(Color color) {
  const std::uint32_t packed = Pack({color.r, color.g, color.b, 1.f});
  for (int y = 0; y < target_.height; ++y) {
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
    FillSpan(row, 0, target_.width, packed);
  }
}

void TriangleRasterizer::Fill(const DrawList& list, std::uint32_t first, std::uint32_t count) {
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  const std::size_t end = std::min<std::size_t>(first + count, indices.size());
  for (std::size_t i = first; i + 3 <= end; i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    FillTriangle(vertices[a], vertices[b], vertices[c]);
  }
}

void TriangleRasterizer::BlendImage(const std::uint32_t* pixels, int width, int height, int pitch, int x,
                                    int y, Color tint) {
  if (!target_.pixels || !pixels) return;
  const int x0 = std::max(clipX0_, x), x1 = std::min(clipX1_, x + width);
  const int y0 = std::max(clipY0_, y), y1 = std::min(clipY1_, y + height);
  if (x0 >= x1 || y0 >= y1) return;
  const std::uint32_t tr = static_cast<std::uint32_t>(Channel(tint.r)),
                      tg = static_cast<std::uint32_t>(Channel(tint.g));
  const std::uint32_t tb = static_cast<std::uint32_t>(Channel(tint.b)),
                      ta = static_cast<std::uint32_t>(Channel(tint.a));
  if (ta == 0) return;
  const bool white = tr == 255 && tg == 255 && tb == 255;
  for (int row = y0; row < y1; ++row) {
    const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(row - y) * pitch - x;
    std::uint32_t* dst = target_.pixels + static_cast<std::ptrdiff_t>(row) * target_.pitch;
    for (int col = x0; col < x1; ++col) {
      const std::uint32_t s = src[col];
      const std::uint32_t sa = s >> 24;
      if (sa == 0) continue;
      const std::uint32_t a = ta == 255 ? sa : Mix(sa, 0, ta);
      if (a == 0) continue;
      std::uint32_t r = (s >> 16) & 0xff, g = (s >> 8) & 0xff, b = s & 0xff;
      if (!white) {
        r = Mix(r, 0, tr);
        g = Mix(g, 0, tg);
        b = Mix(b, 0, tb);
      }
      if (a == 255) {
        dst[col] = 0xff000000u | r << 16 | g << 8 | b;
        continue;
      }
      const std::uint32_t d = dst[col];
      dst[col] = 0xff000000u | Mix(r, (d >> 16) & 0xff, a) << 16 | Mix(g, (d >> 8) & 0xff, a) << 8 |
                 Mix(b, d & 0xff, a);
    }
  }
}

void TriangleRasterizer::FillTriangle(const DrawVertex& va, const DrawVertex& vb, const DrawVertex& vc) {
  if (!target_.pixels || clipX0_ >= clipX1_ || clipY0_ >= clipY1_) return;
  const Vector2 a = va.position, b = vb.position, c = vc.position;
  const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (!(std::fabs(area) > 1e-6f)) return;  // no area (or not a number)

  // Vertices by height: top, middle, bottom.
  const Vector2* p[3] = {&a, &b, &c};
  std::sort(p, p + 3,
            [](const Vector2* l, const Vector2* r) { return l->y < r->y || (l->y == r->y && l->x < r->x); });
  const Vector2 top = *p[0], mid = *p[1], bottom = *p[2];
  const int y0 = std::max(clipY0_, FirstCentre(top.y));
  const int y1 = std::min(clipY1_, FirstCentre(bottom.y));
  if (y0 >= y1) return;

  const bool uniform = va.color == vb.color && vb.color == vc.color;
  const std::uint32_t packed = Pack(va.color);
  const std::uint32_t alpha = packed >> 24;
  if (uniform && alpha == 0) return;
  // Shading plane for three colours: colour = base + dx * (x - a.x) + dy * (y - a.y).
  float base[4] = {va.color.r, va.color.g, va.color.b, va.color.a};
  float ddx[4] = {}, ddy[4] = {};
  if (!uniform) {
    const float ca[4] = {va.color.r, va.color.g, va.color.b, va.color.a};
    const float cb[4] = {vb.color.r, vb.color.g, vb.color.b, vb.color.a};
    const float cc[4] = {vc.color.r, vc.color.g, vc.color.b, vc.color.a};
    for (int k = 0; k < 4; ++k) {
      ddx[k] = ((cb[k] - ca[k]) * (c.y - a.y) - (cc[k] - ca[k]) * (b.y - a.y)) / area;
      ddy[k] = ((cc[k] - ca[k]) * (b.x - a.x) - (cb[k] - ca[k]) * (c.x - a.x)) / area;
    }
  }

  // The long edge runs from top to bottom; it is on the left when mid lies to its right.
  const Edge longEdge(top, bottom), upper(top, mid), lower(mid, bottom);
  const bool longOnLeft = (mid.x - top.x) * (bottom.y - top.y) - (mid.y - top.y) * (bottom.x - top.x) > 0.f;
  const int yMid = std::clamp(FirstCentre(mid.y), y0, y1);
  for (int half = 0; half < 2; ++half) {
    const Edge& shortEdge = half == 0 ? upper : lower;
    const int from = half == 0 ? y0 : yMid;
    const int to = half == 0 ? yMid : y1;
    for (int y = from; y < to; ++y) {
      const float yc = static_cast<float>(y) + 0.5f;
      const float xl = longEdge.At(yc);
      const float xs = shortEdge.At(yc);
      const int x0 = std::max(clipX0_, FirstCentre(longOnLeft ? xl : xs));
      const int x1 = std::min(clipX1_, FirstCentre(longOnLeft ? xs : xl));
      if (x0 >= x1) continue;
      std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
      if (uniform) {
        if (alpha == 255) {
          FillSpan(row, x0, x1, packed);
        } else {
          BlendSpan(row, x0, x1, (packed >> 16) & 0xff, (packed >> 8) & 0xff, packed & 0xff, alpha);
        }
        continue;
      }
      ShadeSpan(row, x0, x1, yc - a.y, a.x, base, ddx, ddy);
    }
  }
}

}  // namespace engine
