#include "engine/render/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define STICKSIEGE_WIDE_BLEND 1
#else
#define STICKSIEGE_WIDE_BLEND 0
#endif

namespace engine {
namespace {

// Channels are never negative here, so adding a half and truncating rounds them as the painter always has.
int Channel(float v) {
  return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

// Long spans go to the C library's wmemset (a 32-bit fill it picks the widest stores for at run time);
// shorter ones are stored four at a time, the last four overlapping the ones before (the same colour).
constexpr int LIBRARY_FILL = 64;

// Inlined: most spans are short, and the call would cost as much as the stores.
[[gnu::always_inline]] inline void FillSpan(std::uint32_t* row, int x0, int x1, std::uint32_t colour) {
  static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
  const int n = x1 - x0;
  if (n >= LIBRARY_FILL) {
    std::wmemset(reinterpret_cast<wchar_t*>(row + x0), static_cast<wchar_t>(colour),
                 static_cast<std::size_t>(n));
    return;
  }
#if defined(__SSE2__)
  if (n >= 4) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    std::uint32_t* at = row + x0;
    std::uint32_t* const end = row + x1;
    for (; at + 8 <= end; at += 8) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), four);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 4), four);
    }
    if (at + 4 <= end) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), four);
      at += 4;
    }
    if (at < end) _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), four);
    return;
  }
  if (n <= 0) return;
  // One to three pixels: the first, the last and the middle one (or one of those again).
  row[x0] = colour;
  row[x1 - 1] = colour;
  row[x0 + (n > 2 ? 1 : 0)] = colour;
#else
  for (int x = x0; x < x1; ++x) row[x] = colour;
#endif
}

// Colours compared as == does (a channel that is not a number differs from everything), four
// channels at once.
bool SameColour(const Color& p, const Color& q) {
#if defined(__SSE2__)
  static_assert(sizeof(Color) == 4 * sizeof(float));
  const __m128 a = _mm_loadu_ps(reinterpret_cast<const float*>(&p));
  const __m128 b = _mm_loadu_ps(reinterpret_cast<const float*>(&q));
  return _mm_movemask_ps(_mm_cmpeq_ps(a, b)) == 0xf;
#else
  return p == q;
#endif
}

// Blends one channel of src over dst by alpha (0..255), rounding to nearest.
std::uint32_t Mix(std::uint32_t src, std::uint32_t dst, std::uint32_t alpha) {
  const std::uint32_t v = src * alpha + dst * (255 - alpha) + 128;
  return (v + (v >> 8)) >> 8;
}

#if STICKSIEGE_WIDE_BLEND
// Eight pixels at a time where the processor has 256-bit integer lanes (checked once, at run time):
// the same lanes and roundings as BlendSpan's four. Returns where it stopped (fewer than eight left).
__attribute__((target("avx2"))) int BlendEight(std::uint32_t* row, int x, int x1, __m128i source4,
                                               __m128i keep4) {
  const __m256i source = _mm256_broadcastsi128_si256(source4);
  const __m256i keep = _mm256_broadcastsi128_si256(keep4);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  for (; x + 8 <= x1; x += 8) {
    auto* at = reinterpret_cast<__m256i*>(row + x);
    const __m256i d = _mm256_loadu_si256(at);
    // No lambda here: it would not share the function's processor target.
    __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), source);
    low = _mm256_srli_epi16(_mm256_add_epi16(low, _mm256_srli_epi16(low, 8)), 8);
    __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), source);
    high = _mm256_srli_epi16(_mm256_add_epi16(high, _mm256_srli_epi16(high, 8)), 8);
    _mm256_storeu_si256(at, _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
  }
  return x;
}

bool HasEightLanes() {
  static const bool HAS = __builtin_cpu_supports("avx2");
  return HAS;
}
#endif

// Blends a colour over a span, rounding every channel exactly as Mix does. Four pixels at a time
// go through 16-bit lanes (a channel times an alpha and the rounding fit in 16 bits); in the rest,
// red and blue share one multiply and green takes another.
void BlendSpan(std::uint32_t* row, int x0, int x1, std::uint32_t r, std::uint32_t g, std::uint32_t b,
               std::uint32_t a) {
  const std::uint32_t keep = 255 - a;
  int x = x0;
#if defined(__SSE2__)
  const auto lane = [a](std::uint32_t channel) { return static_cast<short>(channel * a + 128); };
  const __m128i source = _mm_set_epi16(0, lane(r), lane(g), lane(b), 0, lane(r), lane(g), lane(b));
  const __m128i keepLanes = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const auto blend = [&](__m128i d) {
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(d, keepLanes), source);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
#if STICKSIEGE_WIDE_BLEND
  if (x1 - x >= 8 && HasEightLanes()) x = BlendEight(row, x, x1, source, keepLanes);
#endif
  for (; x + 4 <= x1; x += 4) {
    auto* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i low = blend(_mm_unpacklo_epi8(d, zero));
    const __m128i high = blend(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
  // The last one to three pixels through the same lanes, loaded and stored two and one at a time.
  if (x + 2 <= x1) {
    auto* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i d = _mm_loadl_epi64(at);
    const __m128i low = blend(_mm_unpacklo_epi8(d, zero));
    _mm_storel_epi64(at, _mm_or_si128(_mm_packus_epi16(low, low), opaque));
    x += 2;
  }
  if (x < x1) {
    const __m128i d = _mm_cvtsi32_si128(static_cast<int>(row[x]));
    const __m128i low = blend(_mm_unpacklo_epi8(d, zero));
    row[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_or_si128(_mm_packus_epi16(low, low), opaque)));
    return;
  }
#endif
  const std::uint32_t srcRb = (r << 16 | b) * a + 0x00800080u;
  const std::uint32_t srcG = (g << 8) * a + 0x00008000u;
  for (; x < x1; ++x) {
    const std::uint32_t d = row[x];
    std::uint32_t rb = (d & 0x00ff00ffu) * keep + srcRb;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t gg = (d & 0x0000ff00u) * keep + srcG;
    gg = ((gg + ((gg >> 8) & 0x0000ff00u)) >> 8) & 0x0000ff00u;
    row[x] = 0xff000000u | rb | gg;
  }
}

// An edge as x = x0 + (y - y0) * slope, from (x0, y0) down to (x1, y1). Its ends are taken in a fixed
// order, so the two triangles that share an edge compute the same x on every row.
struct Edge {
  float x0, y0, x1, y1, slope;
  Edge(Vector2 p, Vector2 q) : Edge(p, q, q.y < p.y || (q.y == p.y && q.x < p.x)) {}
  // p is q's upper end by the order above (a triangle's vertices sorted by height).
  static Edge Downward(Vector2 p, Vector2 q) { return {p, q, false}; }

 private:
  Edge(Vector2 p, Vector2 q, bool swap) {
    if (swap) std::swap(p, q);
    x0 = p.x;
    y0 = p.y;
    x1 = q.x;
    y1 = q.y;
    const float dy = q.y - p.y;
    slope = dy > 0.f ? (q.x - p.x) / dy : 0.f;
  }
};

// The same edge in 16.16 fixed point at pixel-centre rows: x(row) = base + row * step, exact integer
// steps from one row to the next, so an edge gives the same x on a row whichever triangle walks it.
// An edge that is all but level (more than STEEP pixels across per row) crosses at most one row centre
// on any target; its x there is interpolated between its ends instead, which a step could not hold.
struct FixedEdge {
  static constexpr double ONE = 65536.0;
  static constexpr double STEEP = 1e5;
  static constexpr double LIMIT = 1e12;  // far beyond any target
  std::int64_t base = 0, step = 0;
  bool level = false;
  double x0, y0, x1, y1;
  explicit FixedEdge(const Edge& e) : x0(e.x0), y0(e.y0), x1(e.x1), y1(e.y1) {
    const double slope = static_cast<double>(e.slope);
    level = !(std::fabs(slope) <= STEEP);
    if (level) return;
    const double at0 = x0 + (0.5 - y0) * slope;
    base = static_cast<std::int64_t>(std::clamp(at0 * ONE, -LIMIT, LIMIT));
    step = static_cast<std::int64_t>(slope * ONE);
  }
  std::int64_t At(int row) const {
    if (!level) return base + static_cast<std::int64_t>(row) * step;
    const double t = std::clamp((static_cast<double>(row) + 0.5 - y0) / (y1 - y0), 0.0, 1.0);
    return static_cast<std::int64_t>(std::clamp((x0 + (x1 - x0) * t) * ONE, -LIMIT, LIMIT));
  }
};

// The first pixel whose centre is at or right of a 16.16 x: ceil(x - 0.5).
std::int64_t CentreAtOrRight(std::int64_t x) { return (x - 0x8000 + 0xffff) >> 16; }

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

void TriangleRasterizer::SetClipBox(Box box) {
  clipX0_ = std::max(0, box.x0);
  clipY0_ = std::max(0, box.y0);
  clipX1_ = std::min(target_.width, box.x1);
  clipY1_ = std::min(target_.height, box.y1);
}

void TriangleRasterizer::Clear(Color color) {
  const Box clip = ClipBox();
  SetClip(nullptr);
  FillClip(Pack({color.r, color.g, color.b, 1.f}));
  SetClipBox(clip);
}

void TriangleRasterizer::FillClip(std::uint32_t word) {
  if (!target_.pixels || clipX0_ >= clipX1_) return;
  for (int y = clipY0_; y < clipY1_; ++y) {
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
    FillSpan(row, clipX0_, clipX1_, word);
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
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes, the same roundings as below in one formula: tinting by
  // white and opaque leaves a channel as it is, and blending by 255 gives the source, by 0 the
  // destination (a pixel that ends up transparent is kept whole).
  const __m128i zero = _mm_setzero_si128();
  const __m128i tints = _mm_set_epi16(static_cast<short>(ta), static_cast<short>(tr), static_cast<short>(tg),
                                      static_cast<short>(tb), static_cast<short>(ta), static_cast<short>(tr),
                                      static_cast<short>(tg), static_cast<short>(tb));
  const __m128i half = _mm_set1_epi16(128);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const auto mix = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8); };
  const auto blendHalf = [&](__m128i source, __m128i destination) {
    const __m128i tinted = mix(_mm_add_epi16(_mm_mullo_epi16(source, tints), half));
    __m128i alpha = _mm_shufflelo_epi16(tinted, _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(tinted, alpha),
                                                  _mm_mullo_epi16(destination, _mm_sub_epi16(full, alpha))),
                                    half);
    return std::pair{tinted, mix(v)};
  };
#endif
  for (int row = y0; row < y1; ++row) {
    const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(row - y) * pitch - x;
    std::uint32_t* dst = target_.pixels + static_cast<std::ptrdiff_t>(row) * target_.pitch;
    for (int col = x0; col < x1; ++col) {
#if defined(__SSE2__)
      // Most of a text's box is fully transparent: skip it four pixels at a time.
      while (col + 4 <= x1) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + col));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(four, 24), zero)) == 0xffff) {
          col += 4;
          continue;
        }
        auto* at = reinterpret_cast<__m128i*>(dst + col);
        const __m128i d = _mm_loadu_si128(at);
        const auto [tintedLow, low] = blendHalf(_mm_unpacklo_epi8(four, zero), _mm_unpacklo_epi8(d, zero));
        const auto [tintedHigh, high] = blendHalf(_mm_unpackhi_epi8(four, zero), _mm_unpackhi_epi8(d, zero));
        const __m128i clear =
            _mm_cmpeq_epi32(_mm_srli_epi32(_mm_packus_epi16(tintedLow, tintedHigh), 24), zero);
        const __m128i blended = _mm_or_si128(_mm_packus_epi16(low, high), opaque);
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended)));
        col += 4;
      }
      if (col >= x1) break;
#endif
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

bool TriangleRasterizer::CoveredRows(const DrawVertex& va, const DrawVertex& vb, const DrawVertex& vc,
                                     Rows& rows) const {
  if (!target_.pixels || clipX0_ >= clipX1_ || clipY0_ >= clipY1_) return false;
  const Vector2 a = va.position, b = vb.position, c = vc.position;
  rows.area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (!(std::fabs(rows.area) > 1e-6f)) return false;  // no area (or not a number)
  // Vertices by height: top, middle, bottom (three compare-and-swaps).
  const auto above = [](Vector2 l, Vector2 r) { return l.y < r.y || (l.y == r.y && l.x < r.x); };
  rows.top = a;
  rows.mid = b;
  rows.bottom = c;
  if (above(rows.mid, rows.top)) std::swap(rows.top, rows.mid);
  if (above(rows.bottom, rows.mid)) std::swap(rows.mid, rows.bottom);
  if (above(rows.mid, rows.top)) std::swap(rows.top, rows.mid);
  rows.y0 = std::max(clipY0_, FirstCentre(rows.top.y));
  rows.y1 = std::min(clipY1_, FirstCentre(rows.bottom.y));
  if (rows.y0 >= rows.y1) return false;
  // Wholly left or right of the clip: no span to fill.
  const float minX = std::min(a.x, std::min(b.x, c.x));
  const float maxX = std::max(a.x, std::max(b.x, c.x));
  return FirstCentre(maxX) > clipX0_ && FirstCentre(minX) < clipX1_;
}

TriangleRasterizer::Setup TriangleRasterizer::Prepare(const DrawVertex& va, const DrawVertex& vb,
                                                      const DrawVertex& vc, Prepared& prepared) {
  // The same tests and the same arithmetic as FillTriangle, done once for every band.
  Rows rows;
  if (!CoveredRows(va, vb, vc, rows)) return Setup::NOTHING;
  const Vector2 top = rows.top, mid = rows.mid, bottom = rows.bottom;
  const int y0 = rows.y0, y1 = rows.y1;
  prepared.y0 = y0;
  prepared.y1 = y1;
  if (!SameColour(va.color, vb.color) || !SameColour(vb.color, vc.color)) return Setup::GENERAL;
  if (!SameColour(va.color, packedColour_)) {
    packedColour_ = va.color;
    packedWord_ = Pack(va.color);
  }
  if (packedWord_ >> 24 == 0) return Setup::NOTHING;
  const FixedEdge longEdge(Edge::Downward(top, bottom));
  if (longEdge.level) return Setup::GENERAL;
  const int yMid = std::clamp(FirstCentre(mid.y), y0, y1);
  prepared.upperBase = prepared.upperStep = prepared.lowerBase = prepared.lowerStep = 0;
  if (y0 < yMid) {
    const FixedEdge upper(Edge::Downward(top, mid));
    if (upper.level) return Setup::GENERAL;
    prepared.upperBase = upper.base;
    prepared.upperStep = upper.step;
  }
  if (yMid < y1) {
    const FixedEdge lower(Edge::Downward(mid, bottom));
    if (lower.level) return Setup::GENERAL;
    prepared.lowerBase = lower.base;
    prepared.lowerStep = lower.step;
  }
  prepared.longBase = longEdge.base;
  prepared.longStep = longEdge.step;
  prepared.yMid = yMid;
  prepared.colour = packedWord_;
  prepared.longOnLeft = (mid.x - top.x) * (bottom.y - top.y) - (mid.y - top.y) * (bottom.x - top.x) > 0.f;
  return Setup::PREPARED;
}

namespace {

// Rows [from, to) between two stepping 16.16 edges, filled or blended in one colour.
template <bool OPAQUE>
[[gnu::always_inline]] inline void PreparedRows(const TriangleRasterizer::Target& target, int clipX0,
                                                int clipX1, int from, int to, std::int64_t leftBase,
                                                std::int64_t leftStep, std::int64_t rightBase,
                                                std::int64_t rightStep, std::uint32_t colour) {
  std::int64_t xl = leftBase + static_cast<std::int64_t>(from) * leftStep;
  std::int64_t xr = rightBase + static_cast<std::int64_t>(from) * rightStep;
  std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(from) * target.pitch;
  for (int y = from; y < to; ++y, row += target.pitch, xl += leftStep, xr += rightStep) {
    const auto x0 = static_cast<int>(std::max<std::int64_t>(clipX0, CentreAtOrRight(xl)));
    const auto x1 = static_cast<int>(std::min<std::int64_t>(clipX1, CentreAtOrRight(xr)));
    if (x0 >= x1) continue;
    if constexpr (OPAQUE) {
      FillSpan(row, x0, x1, colour);
    } else {
      BlendSpan(row, x0, x1, (colour >> 16) & 0xff, (colour >> 8) & 0xff, colour & 0xff, colour >> 24);
    }
  }
}

// Both halves of a prepared triangle inside the clip's rows, the edges picked for each side.
template <bool OPAQUE>
void PreparedTriangle(const TriangleRasterizer::Target& target, const TriangleRasterizer::Box& clip,
                      const TriangleRasterizer::Prepared& p) {
  const int from = std::max(p.y0, clip.y0);
  const int to = std::min(p.y1, clip.y1);
  const int split = std::clamp(p.yMid, from, std::max(from, to));
  const bool l = p.longOnLeft;
  if (from < split) {
    PreparedRows<OPAQUE>(target, clip.x0, clip.x1, from, split, l ? p.longBase : p.upperBase,
                         l ? p.longStep : p.upperStep, l ? p.upperBase : p.longBase,
                         l ? p.upperStep : p.longStep, p.colour);
  }
  if (split < to) {
    PreparedRows<OPAQUE>(target, clip.x0, clip.x1, split, to, l ? p.longBase : p.lowerBase,
                         l ? p.longStep : p.lowerStep, l ? p.lowerBase : p.longBase,
                         l ? p.lowerStep : p.longStep, p.colour);
  }
}

}  // namespace

void TriangleRasterizer::FillPrepared(const Prepared& prepared) {
  if (!target_.pixels || clipX0_ >= clipX1_) return;
  if (prepared.colour >> 24 == 255) {
    PreparedTriangle<true>(target_, ClipBox(), prepared);
  } else {
    PreparedTriangle<false>(target_, ClipBox(), prepared);
  }
}

void TriangleRasterizer::FillTriangle(const DrawVertex& va, const DrawVertex& vb, const DrawVertex& vc) {
  Rows rows;
  if (!CoveredRows(va, vb, vc, rows)) return;
  const Vector2 a = va.position, b = vb.position, c = vc.position;
  const float area = rows.area;
  const Vector2 top = rows.top, mid = rows.mid, bottom = rows.bottom;
  const int y0 = rows.y0, y1 = rows.y1;

  const bool uniform = va.color == vb.color && vb.color == vc.color;
  // Neighbouring triangles are mostly of one colour: pack it once for them all.
  if (!(va.color == packedColour_)) {
    packedColour_ = va.color;
    packedWord_ = Pack(va.color);
  }
  const std::uint32_t packed = packedWord_;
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

  // The long edge runs from top to bottom; it is on the left when mid lies to its right. A short
  // edge is set up only when rows of its half are painted.
  const FixedEdge longEdge(Edge(top, bottom));
  const bool longOnLeft = (mid.x - top.x) * (bottom.y - top.y) - (mid.y - top.y) * (bottom.x - top.x) > 0.f;
  const int yMid = std::clamp(FirstCentre(mid.y), y0, y1);
  const auto paintRows = [&](const FixedEdge& shortEdge, int from, int to) {
    const FixedEdge& left = longOnLeft ? longEdge : shortEdge;
    const FixedEdge& right = longOnLeft ? shortEdge : longEdge;
    const bool stepped = !left.level && !right.level;
    std::int64_t xl = left.At(from);
    std::int64_t xr = right.At(from);
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(from) * target_.pitch;
    for (int y = from; y < to; ++y, row += target_.pitch) {
      if (y > from) {
        if (stepped) {
          xl += left.step;
          xr += right.step;
        } else {
          xl = left.level ? left.At(y) : xl + left.step;
          xr = right.level ? right.At(y) : xr + right.step;
        }
      }
      // Clipped while still 64-bit: a span's ends far outside the clip need no clamp of their own.
      const auto x0 = static_cast<int>(std::max<std::int64_t>(clipX0_, CentreAtOrRight(xl)));
      const auto x1 = static_cast<int>(std::min<std::int64_t>(clipX1_, CentreAtOrRight(xr)));
      if (x0 >= x1) continue;
      if (uniform) {
        if (alpha == 255) {
          FillSpan(row, x0, x1, packed);
        } else {
          BlendSpan(row, x0, x1, (packed >> 16) & 0xff, (packed >> 8) & 0xff, packed & 0xff, alpha);
        }
        continue;
      }
      const float yc = static_cast<float>(y) + 0.5f;
      ShadeSpan(row, x0, x1, yc - a.y, a.x, base, ddx, ddy);
    }
  };
  if (y0 < yMid) paintRows(FixedEdge(Edge(top, mid)), y0, yMid);
  if (yMid < y1) paintRows(FixedEdge(Edge(mid, bottom)), yMid, y1);
}

}  // namespace engine
