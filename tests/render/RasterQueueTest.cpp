#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RasterQueue.h"
#include "engine/render/TriangleRasterizer.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vector2;

constexpr int TARGET_WIDTH = 97;
constexpr int TARGET_HEIGHT = 3 * engine::RasterQueue::BAND_ROWS + 11;  // the last band is cut short
constexpr std::uint32_t CLEAR_WORD = 0xff102030u;

// A frame's worth of fills that cross the bands' edges: opaque and translucent triangles, a smoothly
// shaded one, thin slivers, ones beyond the target, under two clips and none.
DrawList Frame() {
  DrawList list;
  const auto triangle = [&list](Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
    const std::uint32_t i = list.AddVertex(a, ca);
    list.AddVertex(b, cb);
    list.AddVertex(c, cc);
    list.AddTriangle(i, i + 1, i + 2);
  };
  for (int k = 0; k < 40; ++k) {
    const float t = static_cast<float>(k);
    const Vector2 at{std::fmod(t * 23.7f, 110.f) - 6.f, std::fmod(t * 31.3f, 130.f) - 8.f};
    const Color colour{std::fmod(t * 0.37f, 1.f), std::fmod(t * 0.61f, 1.f), std::fmod(t * 0.13f, 1.f),
                       k % 3 == 0 ? 1.f : 0.2f + 0.02f * t};
    triangle(at, at + Vector2{30.f + t, 7.3f}, at + Vector2{4.1f, 45.f + t * 0.5f}, colour, colour, colour);
  }
  triangle({3.f, 2.f}, {90.f, 60.f}, {10.f, 120.f}, {1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.8f});
  triangle({0.f, 31.4f}, {97.f, 31.6f}, {50.f, 33.2f}, {1, 1, 1, 0.7f}, {1, 1, 1, 0.7f}, {1, 1, 1, 0.7f});
  triangle({-50.f, -50.f}, {-10.f, -40.f}, {-30.f, -5.f}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1});
  return list;
}

// Pixels to paint on, opaque and all different (or all `fill`).
struct Target {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t{TARGET_WIDTH} * TARGET_HEIGHT);
  engine::TriangleRasterizer rasterizer;
  explicit Target(std::uint32_t fill = 0u) {
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = fill != 0u ? fill : 0xff000000u | static_cast<std::uint32_t>(i * 40503u);
    rasterizer.SetTarget({pixels.data(), TARGET_WIDTH, TARGET_HEIGHT, TARGET_WIDTH});
  }
};

// An image to blend: straight-alpha words with holes, translucent and opaque pixels.
std::vector<std::uint32_t> Image(int width, int height) {
  std::vector<std::uint32_t> image(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < image.size(); ++i) {
    const auto v = static_cast<std::uint32_t>(i * 2654435761u);
    image[i] = (i % 5 == 0 ? 0u : (i % 3 == 0 ? 0xffu : (v >> 24))) << 24 | (v & 0x00ffffffu);
  }
  return image;
}

// Painted band by band, a frame comes out exactly as when every fill is painted straight through in
// order, whatever the clips and wherever the fills cross a band's edge.
TEST(RasterQueue, PaintsTheSamePixelsAsFillingStraightThrough) {
  const DrawList list = Frame();
  const auto count = static_cast<std::uint32_t>(list.Indices().size());
  const std::uint32_t half = count / 6 * 3;
  const std::vector<std::uint32_t> image = Image(40, 70);
  const Rect clip{12.5f, 20.f, 60.f, 50.3f};
  const Rect cleared{0.f, 10.f, 40.f, 60.f};
  const Color tint{1.f, 0.8f, 0.6f, 0.9f};

  Target straight;
  straight.rasterizer.SetClip(&cleared);
  straight.rasterizer.FillClip(CLEAR_WORD);
  straight.rasterizer.SetClip(nullptr);
  straight.rasterizer.Fill(list, 0, half);
  straight.rasterizer.SetClip(&clip);
  straight.rasterizer.BlendImage(image.data(), 40, 70, 40, 30, 10, tint);
  straight.rasterizer.Fill(list, half, count - half);
  straight.rasterizer.SetClip(nullptr);
  straight.rasterizer.BlendImage(image.data(), 40, 70, 40, 60, 50, Color::White());

  Target banded;
  const std::vector<std::uint32_t> before = banded.pixels;
  engine::RasterQueue queue(banded.rasterizer);
  queue.SetClip(&cleared);
  queue.Clear(CLEAR_WORD);
  queue.SetClip(nullptr);
  queue.Triangles(list, 0, half);
  queue.SetClip(&clip);
  queue.Image(image.data(), 40, 70, 40, 30, 10, tint);
  queue.Triangles(list, half, count - half);
  queue.SetClip(nullptr);
  queue.Image(image.data(), 40, 70, 40, 60, 50, Color::White());
  EXPECT_EQ(banded.pixels, before) << "nothing is painted before Flush";
  queue.Flush();
  EXPECT_TRUE(queue.Empty());

  for (int y = 0; y < TARGET_HEIGHT; ++y) {
    for (int x = 0; x < TARGET_WIDTH; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * TARGET_WIDTH + static_cast<std::size_t>(x);
      ASSERT_EQ(banded.pixels[at], straight.pixels[at]) << "pixel " << x << "," << y;
    }
  }
}

// A queue flushed and used again starts from the clip it was left with and paints only what came
// after the flush.
TEST(RasterQueue, AFlushedQueueKeepsItsClipAndForgetsWhatItPainted) {
  DrawList list;
  list.AddRect({0, 0, TARGET_WIDTH, TARGET_HEIGHT}, {1, 1, 1, 0.5f});
  const auto count = static_cast<std::uint32_t>(list.Indices().size());
  const Rect clip{10.f, 40.f, 5.f, 5.f};
  Target target(0xff000000u);
  engine::RasterQueue queue(target.rasterizer);
  queue.SetClip(&clip);
  queue.Triangles(list, 0, count);
  queue.Flush();
  const std::vector<std::uint32_t> once = target.pixels;
  queue.Triangles(list, 0, count);  // still clipped
  queue.Flush();
  const auto at = [&](const std::vector<std::uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<std::size_t>(y) * TARGET_WIDTH + static_cast<std::size_t>(x)] & 0xffu;
  };
  EXPECT_EQ(at(once, 12, 42), 128u);
  EXPECT_EQ(at(target.pixels, 12, 42), 192u) << "blended twice: 128, then half-way on to 255";
  EXPECT_EQ(at(target.pixels, 5, 42), 0u);
  EXPECT_EQ(at(target.pixels, 12, 60), 0u);
}

}  // namespace
