#pragma once
// Draws a picture at its object's transform, tinted, at its place in the world's drawing order.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

class SpriteRenderer final : public Component {
 public:
  explicit SpriteRenderer(PictureRef spritePicture = nullptr, int order = 0);

  PictureRef picture;            // nothing is drawn without one
  Color color = Color::White();  // multiplies every colour of the picture
  int sortingOrder = 0;          // higher draws later, on top; ties go by creation
  bool flipX = false;            // mirrors the picture about its object's vertical axis
  bool flipY = false;

  // Creation order among all sprites of the program: the tie-break of the drawing order.
  std::uint64_t CreationNumber() const { return creationNumber_; }

 protected:
  // A live sprite is on its scene's roster (SpriteRoster).
  void OnBecameLive() override;
  void OnBecameDead() override;
  void OnBuilt() override;

 private:
  std::uint64_t creationNumber_;
};

}  // namespace engine
