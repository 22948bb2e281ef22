#pragma once
// One frame's drawing, in screen pixels, in painting order: coloured triangles, texts and clip
// changes. The world and the interface fill it; a backend paints it (SDL on the desktop).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0.f;  // left, in pixels from the screen's left edge
  float y = 0.f;  // top, in pixels from the screen's top edge (y grows downwards)
  float width = 0.f;
  float height = 0.f;
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

enum class TextAlign {
  UPPER_LEFT,
  UPPER_CENTER,
  UPPER_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_CENTER,
  MIDDLE_RIGHT,
  LOWER_LEFT,
  LOWER_CENTER,
  LOWER_RIGHT
};

struct DrawVertex {
  Vector2 position;  // pixels
  Color color;
};

struct TextDraw {
  std::string text;       // UTF-8; "\n" breaks lines
  float fontSize = 32.f;  // pixels
  Color color{};
  Rect rect{};  // the box the text is aligned in
  TextAlign align = TextAlign::MIDDLE_CENTER;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 2.f;  // pixels
  float rotation = 0.f;      // degrees, counter-clockwise on screen, about the rect's centre
  bool wrap = false;         // break lines between words to stay inside the rect's width
  float minFontSize = 0.f;   // > 0: shrink the text, down to this size, until it fits the rect
};

class DrawList {
 public:
  enum class Kind { TRIANGLES, TEXT, CLIP, UNCLIP };
  struct Command {
    Kind kind;
    std::uint32_t first;  // first index (TRIANGLES) or text number (TEXT)
    std::uint32_t count;  // index count (TRIANGLES)
    Rect clip;            // CLIP
  };

  // Empties the list for a new frame, keeping its memory; the clear colour goes back to black.
  void Clear();
  // The colour the screen is cleared to before painting (the camera's background).
  void SetClearColor(Color color) { clearColor_ = color; }
  Color ClearColor() const { return clearColor_; }
  // Adds a vertex; returns its number for AddTriangle. Inline with AddTriangle: the tessellator adds
  // tens of thousands a frame.
  std::uint32_t AddVertex(Vector2 position, Color color) {
    vertices_.push_back({position, color});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (commands_.empty() || commands_.back().kind != Kind::TRIANGLES) {
      commands_.push_back({Kind::TRIANGLES, static_cast<std::uint32_t>(indices_.size()), 0, {}});
    }
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    commands_.back().count += 3;
  }
  // An axis-aligned filled rectangle in one colour.
  void AddRect(Rect rect, Color color);
  void AddText(TextDraw text);
  void PushClip(Rect clip);
  void PopClip();

  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Command>& Commands() const { return commands_; }
  const std::vector<TextDraw>& Texts() const { return texts_; }
  std::size_t TextCount() const { return textCount_; }

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Command> commands_;
  std::vector<TextDraw> texts_;  // kept between frames so their strings keep their memory
  std::size_t textCount_ = 0;
  Color clearColor_ = Color::Black();
};

}  // namespace engine
