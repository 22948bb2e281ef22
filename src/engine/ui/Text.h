#pragma once
// A text in its element's rectangle: size, colour, alignment and an optional outline; "\n" breaks
// lines. The backend lays the glyphs out; sizes are canvas units, scaled with the canvas.

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
 public:
  // Texts let pointers through unless told otherwise (labels must not hide what they label).
  explicit Text(std::string content = "", float size = 32.f, Color textColor = Color::White())
      : Graphic(textColor, false), text(std::move(content)), fontSize(size) {}

  std::string text;
  float fontSize;
  TextAlign alignment = TextAlign::MIDDLE_CENTER;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 2.f;  // canvas units

  void Paint(UiMesh& mesh, DrawList& out, const Affine2& toPixels, const UiRect& rect,
             float groupAlpha) const override;
};

}  // namespace engine
