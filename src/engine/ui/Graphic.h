#pragma once
// The base of what an interface element shows (an image, a text): a colour, whether it stops
// pointers, and how to draw itself into its element's rectangle.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/ui/UiComponentCount.h"
#include "engine/ui/UiRect.h"

namespace engine {

class DrawList;
class RectTransform;
class UiMesh;

class Graphic : public Component {
 public:
  explicit Graphic(Color graphicColor = Color::White(), bool isRaycastTarget = true)
      : color(graphicColor), raycastTarget(isRaycastTarget) {
    UiComponentCount::Note();
  }
  ~Graphic() override { UiComponentCount::Note(); }

  Color color;
  // Whether pointers stop here (and go to the receivers on this object and above it).
  bool raycastTarget;
  // Multiplies the colour when drawn: the look of a button's state, set by the button.
  Color tint = Color::White();

  RectTransform* GetRectTransform() const;
  // The colour drawn: colour times tint, with the fade groups' opacity.
  Color DrawColor(float groupAlpha) const {
    Color c = color * tint;
    c.a *= groupAlpha;
    return c;
  }

  // Appends the graphic for its element's rectangle rect; toPixels maps the element's own units to
  // window pixels; groupAlpha is the opacity of the fade groups above.
  virtual void Paint(UiMesh& mesh, DrawList& out, const Affine2& toPixels, const UiRect& rect,
                     float groupAlpha) const = 0;
};

}  // namespace engine
