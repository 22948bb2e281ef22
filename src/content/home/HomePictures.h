#pragma once
// The home scene's pictures, drawn from primitives in world units: the five houses (each standing on
// its base at y = 0, centred on x = 0), the three skies, the ground, the miner with his machine, the
// gym's arms, the ball, the map's lock and the tutorial's tap hint.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content {

class HomePictures {
 public:
  static constexpr engine::Vector2 HOUSE_SIZE{3.6f, 3.4f};

  // "Miner", "Shop", "Home", "Gym" or "Map".
  static engine::PictureRef House(const std::string& houseName);
  // A sky of the time of day ("morning", "afternoon", "evening"), width × height around its centre.
  static engine::PictureRef Sky(const std::string& timeWord, engine::Vector2 size);
  // Grass over earth, its top at y = 0.
  static engine::PictureRef Ground(float width, float depth);
  // Rolling hills far away, their base at y = 0.
  static engine::PictureRef Hills(float width, engine::Color color);
  static engine::PictureRef Tree(float height);
  static engine::PictureRef Fence(float width);
  // The miner, a stick figure in a helmet, his feet at the origin, facing right.
  static engine::PictureRef MinerBody();
  // His pick, from the hands at the origin.
  static engine::PictureRef MinerPick();
  // The coin machine: a box with an upper pipe at whose end coins come out.
  static engine::PictureRef Machine();
  static engine::PictureRef Telescope();
  static engine::PictureRef MachineCoin(float radius);
  static engine::PictureRef Shadow(float width);
  static engine::PictureRef Ball(float radius);
  static engine::PictureRef Moon();
  static engine::PictureRef Star(float radius);
  static engine::PictureRef Lamp();
  // Interface pictures, in canvas units.
  static engine::PictureRef LockSign();
  // Three empty star places side by side, 46 apart.
  static engine::PictureRef StarPlaces();
  static engine::PictureRef TapHint();
  static engine::PictureRef Arm();
  static engine::PictureRef CloseSign();
  static engine::PictureRef GiftSign();
  static engine::PictureRef RateSign();
  static engine::PictureRef AdSign();
  static engine::PictureRef GearSign();
};

}  // namespace content
