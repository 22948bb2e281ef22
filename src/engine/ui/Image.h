#pragma once
// A coloured rectangle (square or rounded corners) or a picture fitted into the element's
// rectangle, optionally showing only a filled part of it: a bar, a gauge, a cool-down pie.

#include <utility>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL_360 };
// The side a fill grows from. A horizontal fill reads only LEFT or RIGHT (anything else is LEFT), a
// vertical one BOTTOM or TOP (anything else is BOTTOM); a radial fill starts at that side's middle.
enum class FillOrigin { BOTTOM, RIGHT, TOP, LEFT };

class Image final : public Graphic {
 public:
  explicit Image(Color imageColor = Color::White(), PictureRef imagePicture = nullptr)
      : Graphic(imageColor), picture(std::move(imagePicture)) {}

  PictureRef picture;          // drawn instead of the rectangle when set, tinted by the colour
  bool preserveAspect = true;  // the picture keeps its proportions inside the rectangle
  float cornerRadius = 0.f;    // rounded corners of the rectangle, canvas units

  FillMethod fillMethod = FillMethod::NONE;
  FillOrigin fillOrigin = FillOrigin::BOTTOM;
  bool fillClockwise = true;  // radial fills
  float FillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  void Paint(UiMesh& mesh, DrawList& out, const Affine2& toPixels, const UiRect& rect,
             float groupAlpha) const override;

 private:
  void ApplyFill(UiMesh& mesh, const UiRect& rect) const;

  float fillAmount_ = 1.f;
};

}  // namespace engine
