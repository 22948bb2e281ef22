/*
 * Turns a text element into one draw request in pixels, leaving out empty, invisible or flattened
 * ones.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

void Text::Paint(UiMesh& /*mesh*/, DrawList& out, const Affine2& toPixels, const UiRect& rect,
                 float groupAlpha) const {
  const Color drawn = DrawColor(groupAlpha);
  if (text.empty() || drawn.a <= 0.f) return;
  // The length of each transformed axis is its scale, whatever the rotation.
  const float scaleX = toPixels.cx.Magnitude();
  const float scaleY = toPixels.cy.Magnitude();
  if (scaleX <= 0.f || scaleY <= 0.f) return;
  const Vector2 center = toPixels.Point(rect.Center());
  const float width = rect.Width() * scaleX;
  const float height = rect.Height() * scaleY;
  TextDraw draw;
  draw.text = text;
  draw.fontSize = fontSize * scaleY;
  draw.color = drawn;
  // The rectangle is given unturned about its centre, with the angle passed separately in
  // rotation.
  draw.rect = {center.x - width * 0.5f, center.y - height * 0.5f, width, height};
  draw.align = alignment;
  draw.outline = outline;
  draw.outlineColor = outlineColor;
  // The outline has its own colour, so the group's fade must be applied to it as well.
  draw.outlineColor.a *= groupAlpha;
  draw.outlineWidth = outlineWidth * scaleY;
  draw.wrap = wrap;
  draw.minFontSize = minFontSize * scaleY;
  // Pixels have y down: the element's x axis turned counter-clockwise on screen has a negative y.
  draw.rotation = std::atan2(-toPixels.cx.y, toPixels.cx.x) * RAD_TO_DEG;
  out.AddText(std::move(draw));
}

}  // namespace engine
