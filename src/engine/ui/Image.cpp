/*
 * Paints an image by putting a picture or a rounded rectangle into the mesh, cutting it down to
 * its filled part and ending the mesh into the draw list. Images that are transparent, without
 * area or filled to nothing return before the mesh is begun.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiMesh.h"

namespace engine {

void Image::Paint(UiMesh& mesh, DrawList& out, const Affine2& toPixels, const UiRect& rect,
                  float groupAlpha) const {
  const Color drawn = DrawColor(groupAlpha);
  if (drawn.a <= 0.f || rect.Width() <= 0.f || rect.Height() <= 0.f) return;
  if (fillMethod != FillMethod::NONE && fillAmount_ <= 0.f) return;
  mesh.Begin(toPixels);
  if (picture) {
    mesh.AddPicture(*picture, rect, drawn, preserveAspect);
  } else {
    mesh.AddRoundedRect(rect, cornerRadius, drawn);
  }
  // The cut works on the shape just added, so it must come after the shape and before End.
  ApplyFill(mesh, rect);
  mesh.End(out);
}

void Image::ApplyFill(UiMesh& mesh, const UiRect& rect) const {
  if (fillMethod == FillMethod::NONE || fillAmount_ >= 1.f) return;
  switch (fillMethod) {
    case FillMethod::HORIZONTAL:
      if (fillOrigin == FillOrigin::RIGHT) {
        // Negating both normal and distance keeps the other side: for x from 0 to 100 at 0.25 the
        // edge is x = 75, and -x ≤ -75 leaves 75..100.
        mesh.ClipHalfPlane({-1.f, 0.f}, -(rect.max.x - rect.Width() * fillAmount_));
      } else {
        mesh.ClipHalfPlane({1.f, 0.f}, rect.min.x + rect.Width() * fillAmount_);
      }
      break;
    case FillMethod::VERTICAL:
      if (fillOrigin == FillOrigin::TOP) {
        mesh.ClipHalfPlane({0.f, -1.f}, -(rect.max.y - rect.Height() * fillAmount_));
      } else {
        mesh.ClipHalfPlane({0.f, 1.f}, rect.min.y + rect.Height() * fillAmount_);
      }
      break;
    case FillMethod::RADIAL_360: {
      float start = -90.f;
      if (fillOrigin == FillOrigin::RIGHT) start = 0.f;
      if (fillOrigin == FillOrigin::TOP) start = 90.f;
      if (fillOrigin == FillOrigin::LEFT) start = 180.f;
      const float sweep = 360.f * fillAmount_;
      // Angles are in degrees with 0 at the right and 90 at the top; a clockwise quarter from TOP
      // sweeps -90 and ends at the right.
      mesh.ClipSector(rect.Center(), start, fillClockwise ? -sweep : sweep);
      break;
    }
    case FillMethod::NONE:
      break;
  }
}

}  // namespace engine
