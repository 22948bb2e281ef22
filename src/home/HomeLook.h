#pragma once
// Small helpers the home panels share for showing, labelling and dimming their pieces.

#include <string>

namespace engine {
class Component;
class Graphic;
class Text;
}  // namespace engine

class HomeLook {
 public:
  // The alpha of a label whose button cannot act.
  static constexpr float DIMMED_ALPHA = 150.f / 255.f;

  static void SetShown(const engine::Component* c, bool shown);
  static void SetText(engine::Text* text, std::string value);
  // White at alpha 150/255 when dimmed, opaque white otherwise.
  static void SetDimmed(engine::Graphic* graphic, bool dimmed);
};
