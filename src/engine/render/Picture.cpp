/*
 * Fills in a shape with the fields its kind uses, leaves the others at their defaults and moves it
 * to the end of shapes. Call order is therefore the order in which Tessellator::Draw walks them.
 * The methods return the picture itself, so calls can be chained.
 */
#include "engine/render/Picture.h"

#include "engine/render/EarClipper.h"

namespace engine {

Picture& Picture::Line(Vector2 a, Vector2 b, float width, Color color) {
  Shape s;
  s.kind = Shape::Kind::LINE;
  s.points = {a, b};
  s.width = width;
  s.color = color;
  shapes.push_back(std::move(s));
  return *this;
}

Picture& Picture::Polyline(std::vector<Vector2> points, float width, Color color) {
  Shape s;
  s.kind = Shape::Kind::LINE;
  s.points = std::move(points);
  s.width = width;
  s.color = color;
  shapes.push_back(std::move(s));
  return *this;
}

Picture& Picture::Circle(Vector2 center, float radius, Color color) {
  Shape s;
  s.kind = Shape::Kind::CIRCLE;
  s.center = center;
  s.radius = radius;
  s.color = color;
  shapes.push_back(std::move(s));
  return *this;
}

Picture& Picture::Ring(Vector2 center, float radius, float width, Color color) {
  Shape s;
  s.kind = Shape::Kind::RING;
  s.center = center;
  s.radius = radius;
  s.width = width;
  s.color = color;
  shapes.push_back(std::move(s));
  return *this;
}

Picture& Picture::Polygon(std::vector<Vector2> points, Color color) {
  Shape s;
  s.kind = Shape::Kind::POLYGON;
  s.points = std::move(points);
  s.color = color;
  // Runs after the move, because the triples must index the outline as stored in the shape.
  // Cutting here spares later draws the work, but points edited afterwards keep the old triples.
  EarClipper().Triangulate(s.points, s.triangles);
  shapes.push_back(std::move(s));
  return *this;
}

Picture& Picture::RoundedRect(Vector2 center, Vector2 size, float cornerRadius, Color color) {
  Shape s;
  s.kind = Shape::Kind::ROUNDED_RECT;
  s.center = center;
  s.size = size;
  s.radius = cornerRadius;
  s.color = color;
  shapes.push_back(std::move(s));
  return *this;
}

}  // namespace engine
