#pragma once
// The pictures of a level's surroundings, drawn from primitives in world units: strips of landscape
// that tile seamlessly side by side, clouds, birds, kites, windmills, the sun and moon, passing
// vehicles, and the train car the fight is on.

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content {

struct DeckDef;
struct KiteDef;
struct StripDef;
struct VehicleDef;
struct WindmillDef;

class SceneryPictures {
 public:
  // One part of a strip, partWidth wide around x = 0, its base line at y = 0; it fills down to
  // fillBelow under it so that nothing shows through (less where a nearer strip covers it).
  static constexpr float FILL_BELOW = 4.f;
  static engine::PictureRef Strip(const StripDef& def, float fillBelow = FILL_BELOW);
  // How far above its base line a strip of this look is solid all the way down to its fill (it
  // hides what lies behind it there), or nothing for looks with gaps (poles) and see-through ones.
  static std::optional<float> SolidTop(const StripDef& def);

  static engine::PictureRef Cloud(float width, engine::Color color, int seed);
  static engine::PictureRef BirdBody(float span, engine::Color color);
  // A wing from the shoulder at the origin, spreading to +x.
  static engine::PictureRef BirdWing(float span, engine::Color color);
  static engine::PictureRef Kite(const KiteDef& def);
  // The rope from the kite down to the hands far below, to the left.
  static engine::PictureRef KiteRope(const KiteDef& def);
  static engine::PictureRef WindmillTower(const WindmillDef& def);
  // Four sails about their hub at the origin.
  static engine::PictureRef WindmillSails(const WindmillDef& def);
  static engine::PictureRef Sun(engine::Color color);
  static engine::PictureRef Moon(engine::Color color);

  // Vehicles stand on their wheels' bottom at y = 0; each part is drawn around its own centre of
  // length, facing right.
  static constexpr float WAGON_LENGTH = 3.2f;
  static constexpr float WAGON_GAP = 0.25f;
  static constexpr float WHEEL_RADIUS = 0.28f;
  static engine::PictureRef Locomotive(const VehicleDef& def);
  static engine::PictureRef Wagon(const VehicleDef& def);
  static engine::PictureRef Truck(const VehicleDef& def);
  static engine::PictureRef Wheel(float radius, engine::Color color);

  // The train car under the field: its roof at y = 0, its body down to -height.
  static engine::PictureRef Deck(const DeckDef& def);
};

}  // namespace content
