#pragma once
// A picture built from primitives in its own units (world units for sprites): thick lines with round
// caps, circles, filled polygons and rounded rectangles. Pictures are made in code, never loaded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Shape {
  enum class Kind { LINE, CIRCLE, RING, POLYGON, ROUNDED_RECT };
  Kind kind = Kind::POLYGON;
  Color color{};
  std::vector<Vector2> points;  // LINE: two ends (or a polyline); POLYGON: the outline, counter-clockwise
  Vector2 center{};             // CIRCLE, RING, ROUNDED_RECT
  Vector2 size{};               // ROUNDED_RECT: width and height
  float radius = 0.f;           // CIRCLE, RING: radius; ROUNDED_RECT: corner radius
  float width = 0.f;            // LINE, RING: stroke width
  std::vector<std::uint32_t> triangles;  // POLYGON: index triples into points, cut once when it is made
};

class Picture {
 public:
  explicit Picture(std::string pictureName = "") : name(std::move(pictureName)) {}
  std::string name;
  std::vector<Shape> shapes;

  Picture& Line(Vector2 a, Vector2 b, float width, Color color);
  Picture& Polyline(std::vector<Vector2> points, float width, Color color);
  Picture& Circle(Vector2 center, float radius, Color color);
  Picture& Ring(Vector2 center, float radius, float width, Color color);
  Picture& Polygon(std::vector<Vector2> points, Color color);
  Picture& RoundedRect(Vector2 center, Vector2 size, float cornerRadius, Color color);
  Picture& Rectangle(Vector2 center, Vector2 size, Color color) {
    return RoundedRect(center, size, 0.f, color);
  }
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine
