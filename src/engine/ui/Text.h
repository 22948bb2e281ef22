#pragma once
// A text in its element's rectangle: size, colour, alignment and an optional outline; "\n" breaks
// lines, and the text may wrap between words and shrink to fit its rectangle. The backend lays the
// glyphs out; sizes are canvas units, scaled with the canvas.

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
  // Lines break between words to stay inside the rectangle's width.
  bool wrap = false;
  // Best fit: above 0, a text too large for its rectangle is drawn smaller, down to this size.
  float minFontSize = 0.f;
  // Best fit down to this share of the font size.
  void BestFit(float share = 0.5f) { minFontSize = fontSize * share; }

  void Paint(UiMesh& mesh, DrawList& out, const Affine2& toPixels, const UiRect& rect,
             float groupAlpha) const override;
};

}  // namespace engine
