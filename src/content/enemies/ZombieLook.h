#pragma once
// How a zombie (or the boss) looks: its size, build, colours and the pieces it wears or wields. Every
// part of the figure is drawn from these; two kinds with the same look share their pictures.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace content {

class TemplateJson;

struct ZombieLook {
  float height = 1.85f;     // feet to the top of the head, world units
  float lineWidth = 0.11f;  // of the limbs
  float girth = 1.f;        // width of the torso against a lean zombie's
  engine::Color skin = engine::Color::Bytes(122, 168, 92);
  engine::Color shirt = engine::Color::Bytes(112, 84, 60);
  engine::Color pants = engine::Color::Bytes(58, 66, 92);
  engine::Color eye = engine::Color::Bytes(240, 50, 40);
  engine::Color outline = engine::Color::Bytes(26, 32, 24);
  // On the head: "none", "helmet", "cap", "bandana", "hair" or "horns".
  std::string hat = "none";
  engine::Color hatColor = engine::Color::Bytes(70, 90, 50);
  // In the striking hand: "claws" (bare hands), "club" or "cleaver"; fliers strike with "talons".
  std::string weapon = "claws";
  // On the back: "none", "bat" or "bug".
  std::string wings = "none";
  engine::Color wingColor = engine::Color::Bytes(60, 50, 70);
  engine::Color parachuteColor = engine::Color::Bytes(200, 70, 50);
  int sortingOrder = 60;  // of the rearmost part; the figure spans ten orders from here

  bool operator==(const ZombieLook&) const = default;

  // The keys FromJson reads, beside those of the entry that holds the look.
  static constexpr std::array<std::string_view, 15> KEYS = {
      "height", "lineWidth", "girth",  "skin",  "shirt",     "pants",          "eye",         "outline",
      "hat",    "hatColor",  "weapon", "wings", "wingColor", "parachuteColor", "sortingOrder"};

  // The look under an entry's "look" key; throws std::runtime_error naming the entry and the key for
  // a value of the wrong kind or an unknown piece.
  static ZombieLook FromJson(const TemplateJson& json, const ZombieLook& fallback);

  // Proportions of the figure, from the height.
  float LegLength() const { return height * 0.44f; }
  float TorsoLength() const { return height * 0.3f; }
  float NeckLength() const { return height * 0.02f; }
  float HeadRadius() const { return height * 0.1f; }
  float ArmLength() const { return height * 0.36f; }
  float ShoulderHeight() const { return TorsoLength() * 0.92f; }  // above the hip
  float TorsoWidth() const { return height * 0.15f * girth; }
  bool HasVisibleWeapon() const { return weapon == "club" || weapon == "cleaver"; }
};

}  // namespace content
