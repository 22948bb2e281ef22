#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TriangleRasterizer.h"

namespace {

// One channel of src over dst by alpha, rounded to nearest: what every blended pixel must come to.
std::uint32_t Expected(std::uint32_t src, std::uint32_t dst, std::uint32_t alpha) {
  const double exact = (static_cast<double>(src) * alpha + static_cast<double>(dst) * (255 - alpha)) / 255.0;
  return static_cast<std::uint32_t>(std::lround(exact));
}

// A translucent rectangle over a row of varied pixels, at every alpha and for spans of every length
// from a few offsets: each pixel of the span (those blended four at a time, two at a time and one at
// a time) rounds exactly, and no pixel beside it changes.
TEST(TriangleRasterizer, BlendedSpansRoundEveryChannelToNearest) {
  constexpr int WIDTH = 23;  // up to five groups of four and three left over
  std::vector<std::uint32_t> pixels(WIDTH);
  engine::TriangleRasterizer rasterizer;
  rasterizer.SetTarget({pixels.data(), WIDTH, 1, WIDTH});
  for (std::uint32_t alpha = 1; alpha < 255; alpha += 3) {
    for (int from = 0; from < 3; ++from) {
      for (int length = 0; from + length <= WIDTH; length += (length < 10 ? 1 : 5)) {
        for (int x = 0; x < WIDTH; ++x) {
          const auto v = static_cast<std::uint32_t>(x * 37 + alpha * 11);
          pixels[static_cast<std::size_t>(x)] =
              0xff000000u | (v & 0xff) << 16 | ((v * 7) & 0xff) << 8 | ((v * 13) & 0xff);
        }
        const std::vector<std::uint32_t> before = pixels;
        const std::uint32_t r = (alpha * 5) & 0xff, g = 255 - alpha, b = (alpha * 3 + 40) & 0xff;
        engine::DrawList list;
        list.AddRect({static_cast<float>(from), 0, static_cast<float>(length), 1},
                     engine::Color::Bytes(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                          static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(alpha)));
        rasterizer.Fill(list, 0, static_cast<std::uint32_t>(list.Indices().size()));
        for (int x = 0; x < WIDTH; ++x) {
          const std::uint32_t d = before[static_cast<std::size_t>(x)];
          const std::uint32_t got = pixels[static_cast<std::size_t>(x)];
          if (x < from || x >= from + length) {
            ASSERT_EQ(got, d) << "outside a span of " << length << " from " << from << ", pixel " << x;
            continue;
          }
          ASSERT_EQ(got >> 24, 0xffu);
          ASSERT_EQ((got >> 16) & 0xff, Expected(r, (d >> 16) & 0xff, alpha))
              << "alpha " << alpha << " x " << x;
          ASSERT_EQ((got >> 8) & 0xff, Expected(g, (d >> 8) & 0xff, alpha))
              << "alpha " << alpha << " x " << x;
          ASSERT_EQ(got & 0xff, Expected(b, d & 0xff, alpha)) << "alpha " << alpha << " x " << x;
        }
      }
    }
  }
}

// An image (a rendered text: straight alpha, holes, every alpha) blended under a table of tints, from
// offsets and widths that leave every count of pixels after the groups of four: each channel is
// tinted and blended with rounding to nearest, a pixel that comes out transparent keeps the target's
// word, and nothing beyond the image changes.
TEST(TriangleRasterizer, BlendedImagesTintAndRoundEveryPixel) {
  constexpr int WIDTH = 41, HEIGHT = 3;
  const engine::Color tints[] = {
      engine::Color::White(), {1.f, 1.f, 1.f, 0.5f}, {1.f, 0.8f, 0.3f, 1.f}, {0.2f, 0.6f, 1.f, 0.01f}};
  std::vector<std::uint32_t> image(std::size_t{WIDTH} * HEIGHT);
  for (std::size_t i = 0; i < image.size(); ++i) {
    const auto v = static_cast<std::uint32_t>(i * 2654435761u);
    const std::uint32_t alpha =
        i % 7 == 0 ? 0u : (i % 5 == 0 ? 255u : static_cast<std::uint32_t>(i * 13) & 0xff);
    image[i] = alpha << 24 | (v & 0x00ffffffu);
  }
  std::vector<std::uint32_t> pixels(std::size_t{WIDTH} * HEIGHT);
  engine::TriangleRasterizer rasterizer;
  rasterizer.SetTarget({pixels.data(), WIDTH, HEIGHT, WIDTH});
  for (const engine::Color& tint : tints) {
    const auto channel = [](float c) { return static_cast<std::uint32_t>(std::lround(c * 255.f)); };
    const std::uint32_t t[4] = {channel(tint.b), channel(tint.g), channel(tint.r), channel(tint.a)};
    for (int x = 0; x < 4; ++x) {
      for (int width = 1; x + width <= WIDTH; width += 3) {
        for (std::size_t i = 0; i < pixels.size(); ++i)
          pixels[i] = (i % 3 == 0 ? 0x00000000u : 0xff000000u) | static_cast<std::uint32_t>(i * 40503u) >> 8;
        const std::vector<std::uint32_t> before = pixels;
        rasterizer.BlendImage(image.data(), width, HEIGHT, WIDTH, x, 0, tint);
        for (int row = 0; row < HEIGHT; ++row) {
          for (int col = 0; col < WIDTH; ++col) {
            const std::size_t at = static_cast<std::size_t>(row) * WIDTH + static_cast<std::size_t>(col);
            const std::uint32_t d = before[at];
            std::uint32_t want = d;
            if (col >= x && col < x + width) {
              const std::uint32_t s =
                  image[static_cast<std::size_t>(row) * WIDTH + static_cast<std::size_t>(col - x)];
              const std::uint32_t a = Expected(s >> 24, 0, t[3]);
              if (a != 0) {
                want = 0xff000000u;
                for (int k = 0; k < 3; ++k) {
                  const std::uint32_t tinted = Expected((s >> (8 * k)) & 0xff, 0, t[k]);
                  want |= Expected(tinted, (d >> (8 * k)) & 0xff, a) << (8 * k);
                }
              }
            }
            ASSERT_EQ(pixels[at], want) << "tint alpha " << tint.a << ", image at " << x << " of width "
                                        << width << ", pixel " << col << "," << row;
          }
        }
      }
    }
  }
}

// An edge that is all but level and crosses a row's centre gives that row the span up to where it
// crosses it, not a span cut short by a capped slope.
TEST(TriangleRasterizer, AnAlmostLevelEdgeEndsItsRowWhereItCrossesIt) {
  constexpr int WIDTH = 100, HEIGHT = 32;
  std::vector<std::uint32_t> pixels(std::size_t{WIDTH} * HEIGHT, 0u);
  engine::TriangleRasterizer rasterizer;
  rasterizer.SetTarget({pixels.data(), WIDTH, HEIGHT, WIDTH});
  const engine::Color white = engine::Color::White();
  // From (2, 10.49999) to (98, 10.50001): it crosses row 10's centre (y 10.5) at x 50.
  rasterizer.FillTriangle({{2.f, 10.49999f}, white}, {{98.f, 10.50001f}, white}, {{98.f, 30.f}, white});
  const auto lit = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)] != 0u;
  };
  EXPECT_TRUE(lit(2, 10));
  EXPECT_TRUE(lit(49, 10));
  EXPECT_FALSE(lit(50, 10));
  EXPECT_FALSE(lit(2, 9));
  EXPECT_TRUE(lit(97, 11));
  EXPECT_FALSE(lit(98, 11));
}

// Triangles reaching far beyond the target, across it or beside it, light exactly the pixels whose
// centres lie inside them (none of the centres lies on an edge).
TEST(TriangleRasterizer, TrianglesReachingFarBeyondTheTargetLightOnlyTheCentresInside) {
  constexpr int SIDE = 40;
  struct Case {
    engine::Vector2 a, b, c;
  };
  const Case cases[] = {
      {{-1e8f, -7.3f}, {1e8f, -7.3f}, {0.3f, 1e8f}},    // covers the whole target
      {{-3e9f, 2.1f}, {25.7f, 2.1f}, {25.7f, 31.7f}},   // from far left to inside
      {{13.3f, -5e8f}, {30.9f, 1e9f}, {13.3f, 38.2f}},  // from far above and below
      {{5e8f, 3.3f}, {6e8f, 3.3f}, {5.5e8f, 30.1f}},    // wholly right of the target
      {{-2e7f, 10.2f}, {2e7f, 10.4f}, {0.1f, 11.9f}},   // one row long past both sides
  };
  const auto inside = [](const Case& t, double x, double y) {
    const auto side = [&](engine::Vector2 p, engine::Vector2 q) {
      return (static_cast<double>(q.x) - p.x) * (y - p.y) - (static_cast<double>(q.y) - p.y) * (x - p.x);
    };
    const double s1 = side(t.a, t.b), s2 = side(t.b, t.c), s3 = side(t.c, t.a);
    return (s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0);
  };
  for (const Case& t : cases) {
    std::vector<std::uint32_t> pixels(std::size_t{SIDE} * SIDE, 0u);
    engine::TriangleRasterizer rasterizer;
    rasterizer.SetTarget({pixels.data(), SIDE, SIDE, SIDE});
    const engine::Color white = engine::Color::White();
    rasterizer.FillTriangle({t.a, white}, {t.b, white}, {t.c, white});
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        const bool lit = pixels[static_cast<std::size_t>(y) * SIDE + static_cast<std::size_t>(x)] != 0u;
        ASSERT_EQ(lit, inside(t, x + 0.5, y + 0.5))
            << "pixel " << x << "," << y << " of the triangle from " << t.a.x << "," << t.a.y;
      }
    }
  }
}

// An opaque span of any length, from any pixel, fills exactly its own pixels: the short spans stored
// four at a time, the last four overlapping, and the long ones left to the library alike.
TEST(TriangleRasterizer, OpaqueSpansOfEveryLengthFillExactlyTheirPixels) {
  constexpr int WIDTH = 150;
  constexpr std::uint32_t BACKGROUND = 0xff000000u;
  std::vector<std::uint32_t> pixels(WIDTH);
  engine::TriangleRasterizer rasterizer;
  rasterizer.SetTarget({pixels.data(), WIDTH, 1, WIDTH});
  for (int from = 0; from < 5; ++from) {
    for (int length = 0; from + length <= WIDTH; ++length) {
      std::fill(pixels.begin(), pixels.end(), BACKGROUND);
      engine::DrawList list;
      list.AddRect({static_cast<float>(from), 0.f, static_cast<float>(length), 1.f}, engine::Color::White());
      rasterizer.Fill(list, 0, static_cast<std::uint32_t>(list.Indices().size()));
      for (int x = 0; x < WIDTH; ++x) {
        const bool inside = x >= from && x < from + length;
        ASSERT_EQ(pixels[static_cast<std::size_t>(x)], inside ? 0xffffffffu : BACKGROUND)
            << "span of " << length << " from " << from << ", pixel " << x;
      }
    }
  }
}

}  // namespace
