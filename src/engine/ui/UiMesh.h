#pragma once
// Builds one interface graphic's triangles: rectangles, rounded rectangles and pictures fitted into
// a rectangle, cut down to what a fill shows, then mapped to pixels into a draw list. Shapes are laid
// out in the element's own units (y up); buffers are kept between graphics.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Tessellator.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiMesh {
 public:
  // Starts a graphic whose own units go to pixels by localToPixels.
  void Begin(const Affine2& localToPixels);
  void AddRect(const UiRect& rect, Color color);
  void AddRoundedRect(const UiRect& rect, float cornerRadius, Color color);
  // The picture scaled into rect (keeping its proportions and centred when preserveAspect), every
  // colour multiplied by tint.
  void AddPicture(const Picture& picture, const UiRect& rect, Color tint, bool preserveAspect);

  // Keeps the part where dot(normal, p) <= offset, p in own units.
  void ClipHalfPlane(Vector2 normal, float offset);
  // Keeps the pie slice about center that starts at startDegrees (0 along +x, counter-clockwise
  // positive) and turns sweepDegrees (negative turns clockwise), up to a full turn.
  void ClipSector(Vector2 center, float startDegrees, float sweepDegrees);

  // Appends what is left to out, in pixels.
  void End(DrawList& out);

  // The triangles built so far, in the mesh's working units (own units times WorkScale()).
  const DrawList& Working() const { return work_; }
  float WorkScale() const { return scale_; }

  // The smallest rectangle holding every shape of the picture, in its own units.
  static UiRect PictureBounds(const Picture& picture);

 private:
  struct Plane {
    Vector2 normal;
    float offset;
  };
  // Appends to out the parts of in's triangles inside every plane.
  void ClipInto(const DrawList& in, const Plane* planes, int planeCount, DrawList& out);

  DrawList work_;
  DrawList clipped_;
  Tessellator tessellator_;
  Affine2 toPixels_{};
  float scale_ = 1.f;
  std::vector<DrawVertex> polygon_;
  std::vector<DrawVertex> next_;
};

}  // namespace engine
