/*
 * Turns a kind and a name into vector pictures, built from polygons, circles, lines and rings on a
 * 100-unit square whose y axis points up. Item reads a number off the end of the name and passes
 * it to the drawing function of that kind, which picks colours with Tier and adds details as the
 * number rises. Shapes are added back to front, so the order of calls decides what covers what.
 * Item (guns apart) and SkillIcon build a new picture per call, while SlotHint, Lock, Cell, Coin
 * and Brain build theirs on first use and then share it.
 */
#include "content/home/ItemPictures.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/controls/ControlPictures.h"
#include "content/guns/GunPictures.h"

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::PictureRef;
using engine::Vector2;

constexpr Color INK = Color::Bytes(30, 30, 36);

// The number at the end of a catalogue name: "helmet3" -> 3; 1 when there is none.
int Number(std::string_view name) {
  // Only the last character counts, so "gun12" gives 2, and a name ending in 0 gives 1 like a name
  // with no digit. The empty test must come first, because back() on an empty view is undefined.
  if (name.empty() || name.back() < '1' || name.back() > '9') return 1;
  return name.back() - '0';
}

// Four looks per kind: the plain one, a better one, a fine one and the best one.
Color Tier(int n, Color first, Color second, Color third, Color fourth) {
  // Numbers outside 2 to 4 fall to the first look, so a stray number still gets a valid colour.
  switch (n) {
    case 2:
      return second;
    case 3:
      return third;
    case 4:
      return fourth;
    default:
      return first;
  }
}

constexpr Color ITEM_GOLD = Color::Bytes(245, 196, 48);

// The dome is the upper half of an ellipse around (50, 40): step 0 gives (90, 40), step 8 the top
// at (50, 82) and step 16 (10, 40). Look 2 adds a stripe, look 3 a visor, and look 4 a stripe and
// spikes.
std::shared_ptr<Picture> Helmet(int n) {
  auto p = std::make_shared<Picture>("helmet");
  const Color shell = Tier(n, Color::Bytes(140, 146, 152), Color::Bytes(86, 120, 70),
                           Color::Bytes(60, 64, 80), Color::Bytes(200, 160, 40));
  std::vector<Vector2> dome;
  for (int i = 0; i <= 16; ++i) {
    const float a = 3.14159265f * static_cast<float>(i) / 16.f;
    dome.push_back({50.f + 40.f * std::cos(a), 40.f + 42.f * std::sin(a)});
  }
  p->Polygon(dome, shell);
  // The brim spans y 32 to 44 and so hides the dome's flat lower edge at y 40. That is why the
  // outline below can stay an open line along the curve.
  p->RoundedRect({50.f, 38.f}, {92.f, 12.f}, 5.f, INK);
  if (n == 3) p->RoundedRect({50.f, 52.f}, {60.f, 14.f}, 6.f, Color::Bytes(90, 200, 230));
  if (n == 2 || n == 4)
    p->Line({50.f, 82.f}, {50.f, 44.f}, 6.f, n == 4 ? Color::Bytes(230, 60, 50) : ITEM_GOLD);
  if (n == 4) {
    // Each spike stands on a base at y 80 and ends at y 96, just inside the top of the box.
    for (float x : {30.f, 50.f, 70.f}) p->Polygon({{x - 7.f, 80.f}, {x + 7.f, 80.f}, {x, 96.f}}, ITEM_GOLD);
  }
  p->Polyline(dome, 3.f, INK);
  return p;
}

std::shared_ptr<Picture> Armor(int n) {
  auto p = std::make_shared<Picture>("armor");
  const Color vest = Tier(n, Color::Bytes(150, 110, 70), Color::Bytes(120, 130, 140),
                          Color::Bytes(70, 110, 160), Color::Bytes(190, 150, 50));
  const std::vector<Vector2> body{{22.f, 6.f},  {78.f, 6.f},  {80.f, 70.f}, {94.f, 78.f},
                                  {84.f, 96.f}, {64.f, 90.f}, {50.f, 80.f}, {36.f, 90.f},
                                  {16.f, 96.f}, {6.f, 78.f},  {20.f, 70.f}};
  p->Polygon(body, vest);
  // Polyline joins only the points it is given, so the first point is repeated at the end to close
  // the outline. Boot, the gem in Ring, and the shield, star and bolt icons do the same.
  std::vector<Vector2> outline = body;
  outline.push_back(body.front());
  p->Polyline(outline, 3.f, INK);
  p->Line({50.f, 78.f}, {50.f, 8.f}, 3.f, INK);
  // One stripe per look, going down from y 60 in steps of 14: look 3 has stripes at 60, 46 and 32.
  // Looks below the best use a half-transparent dark, which lets the vest colour show through.
  for (int i = 0; i < n; ++i) {
    const float y = 60.f - 14.f * static_cast<float>(i);
    p->Line({28.f, y}, {72.f, y}, 4.f, n == 4 ? Color::Bytes(255, 235, 140) : Color::Bytes(40, 40, 48, 160));
  }
  return p;
}

std::shared_ptr<Picture> Ring(int n) {
  auto p = std::make_shared<Picture>("ring");
  const Color band = Tier(n, Color::Bytes(190, 190, 200), ITEM_GOLD, Color::Bytes(200, 200, 215), ITEM_GOLD);
  // Looks 2 and 4 share the gold band, so the gem is what tells them apart.
  const Color gem = Tier(n, Color::Bytes(220, 60, 60), Color::Bytes(60, 160, 230), Color::Bytes(70, 210, 110),
                         Color::Bytes(180, 80, 230));
  p->Ring({50.f, 40.f}, 30.f, 10.f, band);
  p->Ring({50.f, 40.f}, 36.f, 2.5f, INK);
  // The gem's base lies at y 70, which is the band's centre height of 40 plus its radius of 30, so
  // the stone sits on top of the ring.
  p->Polygon({{36.f, 70.f}, {64.f, 70.f}, {70.f, 82.f}, {50.f, 98.f}, {30.f, 82.f}}, gem);
  p->Polyline({{36.f, 70.f}, {64.f, 70.f}, {70.f, 82.f}, {50.f, 98.f}, {30.f, 82.f}, {36.f, 70.f}}, 2.5f,
              INK);
  return p;
}

std::shared_ptr<Picture> Necklace(int n) {
  auto p = std::make_shared<Picture>("necklace");
  const Color chain = Tier(n, Color::Bytes(180, 180, 190), ITEM_GOLD, Color::Bytes(180, 180, 190), ITEM_GOLD);
  const Color stone = Tier(n, Color::Bytes(70, 120, 230), Color::Bytes(60, 200, 90),
                           Color::Bytes(150, 70, 220), Color::Bytes(230, 50, 70));
  std::vector<Vector2> arc;
  for (int i = 0; i <= 16; ++i) {
    // Angles from pi to two pi give the lower half of an ellipse, so the chain hangs: it starts at
    // (10, 80), sinks to (50, 30) and rises to (90, 80).
    const float a = 3.14159265f * (1.f + static_cast<float>(i) / 16.f);
    arc.push_back({50.f + 40.f * std::cos(a), 80.f + 50.f * std::sin(a)});
  }
  p->Polyline(arc, 5.f, chain);
  // The stone grows with the look, from radius 16 to radius 22. At 22 its lower edge touches y 0,
  // the bottom of the box, so a bigger step would need a higher centre. It is added after the
  // chain to cover the chain's lowest point.
  p->Circle({50.f, 22.f}, 14.f + 2.f * static_cast<float>(n), stone);
  p->Ring({50.f, 22.f}, 14.f + 2.f * static_cast<float>(n), 3.f, INK);
  if (n >= 3) p->Circle({45.f, 27.f}, 4.f, Color::Bytes(255, 255, 255, 200));
  return p;
}

std::shared_ptr<Picture> Boot(int n) {
  auto p = std::make_shared<Picture>("boot");
  const Color leather = Tier(n, Color::Bytes(120, 80, 50), Color::Bytes(70, 70, 80),
                             Color::Bytes(40, 110, 170), Color::Bytes(190, 40, 40));
  const std::vector<Vector2> shape{{28.f, 98.f}, {62.f, 98.f}, {62.f, 36.f}, {94.f, 22.f},
                                   {94.f, 4.f},  {22.f, 4.f},  {22.f, 30.f}};
  p->Polygon(shape, leather);
  std::vector<Vector2> outline = shape;
  outline.push_back(shape.front());
  p->Polyline(outline, 3.f, INK);
  p->RoundedRect({58.f, 8.f}, {72.f, 8.f}, 3.f, INK);
  // Details add up here: look 2 gets a pale strap, look 3 the strap and wings, and look 4 the same
  // with the strap in gold.
  if (n >= 2) p->Line({26.f, 86.f}, {60.f, 86.f}, 5.f, n == 4 ? ITEM_GOLD : Color::Bytes(220, 220, 220));
  if (n >= 3) {
    // Wings of a fast boot.
    p->Polygon({{28.f, 70.f}, {4.f, 84.f}, {10.f, 72.f}, {2.f, 64.f}, {26.f, 60.f}},
               Color::Bytes(245, 245, 250));
  }
  return p;
}

std::shared_ptr<Picture> Backpack(int n) {
  auto p = std::make_shared<Picture>("backpack");
  const Color cloth = Tier(n, Color::Bytes(110, 130, 70), Color::Bytes(160, 100, 60),
                           Color::Bytes(70, 90, 150), Color::Bytes(150, 40, 50));
  p->RoundedRect({50.f, 46.f}, {70.f, 84.f}, 14.f, cloth);
  // The flap and the pocket are see-through black, not colours of their own, so they darken
  // whichever cloth was chosen and need no table per look.
  p->RoundedRect({50.f, 70.f}, {70.f, 30.f}, 12.f, Color::Bytes(0, 0, 0, 60));
  p->RoundedRect({50.f, 26.f}, {44.f, 24.f}, 6.f, Color::Bytes(0, 0, 0, 50));
  p->Ring({50.f, 92.f}, 9.f, 4.f, INK);
  p->Line({50.f, 60.f}, {50.f, 52.f}, 6.f, n >= 3 ? ITEM_GOLD : Color::Bytes(220, 220, 220));
  // Gold studs count the look, less one: none for look 1, and three for look 4 at x 26, 34 and 42.
  for (int i = 0; i < n - 1; ++i) p->Circle({26.f + 8.f * static_cast<float>(i), 12.f}, 3.f, ITEM_GOLD);
  return p;
}

std::shared_ptr<Picture> Paw() {
  auto p = std::make_shared<Picture>("pet");
  p->Circle({50.f, 36.f}, 22.f, Color::Bytes(150, 110, 80));
  for (int i = 0; i < 4; ++i) {
    // The toes stand at 36, 72, 108 and 144 degrees, which mirrors them about the middle of the
    // pad.
    const float a = 3.14159265f * (0.2f + 0.2f * static_cast<float>(i));
    p->Circle({50.f + 36.f * std::cos(a), 44.f + 36.f * std::sin(a)}, 10.f, Color::Bytes(150, 110, 80));
  }
  return p;
}

// Two circles make the lobes and a triangle the point. The picture is returned still changeable,
// because SkillIcon adds a cross or a Cycle arrow to it; Drop works the same way.
std::shared_ptr<Picture> Heart(Color colour) {
  auto p = std::make_shared<Picture>("heart");
  p->Circle({34.f, 62.f}, 20.f, colour);
  p->Circle({66.f, 62.f}, 20.f, colour);
  p->Polygon({{15.f, 56.f}, {85.f, 56.f}, {50.f, 10.f}}, colour);
  return p;
}

std::shared_ptr<Picture> Drop(Color colour) {
  auto p = std::make_shared<Picture>("drop");
  p->Circle({50.f, 36.f}, 26.f, colour);
  p->Polygon({{26.f, 44.f}, {74.f, 44.f}, {50.f, 94.f}}, colour);
  return p;
}

// A round arrow around the icon: it comes back faster.
void Cycle(Picture& p, Color colour) {
  std::vector<Vector2> arc;
  for (int i = 0; i <= 12; ++i) {
    // The arc runs counter-clockwise from 18 to 252 degrees, which leaves the gap at the lower
    // right.
    const float a = 3.14159265f * (0.1f + 1.3f * static_cast<float>(i) / 12.f);
    arc.push_back({50.f + 46.f * std::cos(a), 50.f + 46.f * std::sin(a)});
  }
  p.Polyline(arc, 6.f, colour);
  const Vector2 end = arc.back();
  // The arrowhead uses fixed offsets from the arc's last point, near (36, 6), and is not turned to
  // the arc's direction. A change to the sweep above needs new offsets here.
  p.Polygon({{end.x - 10.f, end.y + 6.f}, {end.x + 6.f, end.y + 12.f}, {end.x + 2.f, end.y - 8.f}}, colour);
}

}  // namespace

// Guns come from GunPictures and the other kinds are drawn here. Nothing is cached for the kinds
// drawn here, so a caller that shows one picture many times should keep the result.
PictureRef ItemPictures::Item(ITEM_TYPE type, std::string_view name) {
  const int n = Number(name);
  switch (type) {
    case ITEM_TYPE::GUN: {
      // Guns have five looks, one more than Tier knows, so the range is checked here: "gun5" stays
      // as it is and "gun7" becomes "gun1".
      const std::string gun = n >= 1 && n <= 5 ? "gun" + std::to_string(n) : std::string("gun1");
      return GunPictures::Gun(gun, {}).picture;
    }
    case ITEM_TYPE::HELMET:
      return Helmet(n);
    case ITEM_TYPE::ARMOR:
      return Armor(n);
    case ITEM_TYPE::RING:
      return Ring(n);
    case ITEM_TYPE::NECKLACE:
      return Necklace(n);
    case ITEM_TYPE::BOOT:
      return Boot(n);
    case ITEM_TYPE::BACKPACK:
      return Backpack(n);
    default:
      return Paw();
  }
}

// The health and magic icons return early because they start from the Heart or Drop shape; each
// regeneration icon is its base shape plus a green arrow. The others fill a blank picture named
// after the skill, and a name that matches nothing gets the bolt of "Speed".
PictureRef ItemPictures::SkillIcon(std::string_view skill) {
  const Color red = Color::Bytes(225, 50, 60);
  const Color blue = Color::Bytes(60, 130, 235);
  if (skill == "Health") {
    auto p = Heart(red);
    p->Rectangle({50.f, 52.f}, {30.f, 9.f}, Color::White());
    p->Rectangle({50.f, 52.f}, {9.f, 30.f}, Color::White());
    return p;
  }
  if (skill == "Magic") {
    auto p = Drop(blue);
    p->Polygon({{50.f, 62.f}, {56.f, 46.f}, {44.f, 46.f}}, Color::White());
    return p;
  }
  if (skill == "Health Regeneration") {
    auto p = Heart(red);
    Cycle(*p, Color::Bytes(60, 200, 90));
    return p;
  }
  if (skill == "Magic Regeneration") {
    auto p = Drop(blue);
    Cycle(*p, Color::Bytes(60, 200, 90));
    return p;
  }
  auto p = std::make_shared<Picture>(std::string(skill));
  if (skill == "Defense") {
    const std::vector<Vector2> shield{{14.f, 86.f}, {50.f, 98.f}, {86.f, 86.f},
                                      {80.f, 36.f}, {50.f, 4.f},  {20.f, 36.f}};
    p->Polygon(shield, Color::Bytes(90, 120, 170));
    // This lighter polygon covers only the right half, from x 50 outwards, to give the shield a
    // fold down the middle.
    p->Polygon({{50.f, 88.f}, {74.f, 80.f}, {70.f, 40.f}, {50.f, 16.f}}, Color::Bytes(130, 160, 210));
    std::vector<Vector2> outline = shield;
    outline.push_back(shield.front());
    p->Polyline(outline, 4.f, INK);
  } else if (skill == "Gold") {
    p->Circle({50.f, 50.f}, 44.f, ITEM_GOLD);
    p->Ring({50.f, 50.f}, 34.f, 4.f, Color::Bytes(200, 150, 20));
    p->Rectangle({50.f, 50.f}, {10.f, 40.f}, Color::Bytes(200, 150, 20));
  } else if (skill == "Exp") {
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
      const float a = 3.14159265f * (0.5f + 0.2f * static_cast<float>(i));
      // Even steps reach out to 48 and odd ones only to 20, at 36 degrees apart, which makes a
      // five-pointed star. Step 0 is at 90 degrees, so one point stands upright at (50, 98).
      const float r = i % 2 == 0 ? 48.f : 20.f;
      star.push_back({50.f + r * std::cos(a), 50.f + r * std::sin(a)});
    }
    p->Polygon(star, Color::Bytes(250, 210, 60));
    std::vector<Vector2> outline = star;
    outline.push_back(star.front());
    p->Polyline(outline, 3.f, INK);
  } else if (skill == "Headshot") {
    p->Circle({50.f, 50.f}, 30.f, Color::Bytes(235, 235, 235));
    p->Ring({50.f, 50.f}, 30.f, 5.f, INK);
    p->Ring({50.f, 50.f}, 44.f, 5.f, red);
    p->Circle({50.f, 50.f}, 8.f, red);
    for (const Vector2 d : {Vector2{1.f, 0.f}, Vector2{-1.f, 0.f}, Vector2{0.f, 1.f}, Vector2{0.f, -1.f}}) {
      // Each tick runs from the edge of the head at 30 to the edge of the box at 50, crossing the
      // red ring at 44.
      p->Line({50.f + d.x * 30.f, 50.f + d.y * 30.f}, {50.f + d.x * 50.f, 50.f + d.y * 50.f}, 5.f, red);
    }
  } else if (skill == "Dodge") {
    p->Circle({66.f, 80.f}, 12.f, INK);
    p->Line({62.f, 68.f}, {44.f, 36.f}, 8.f, INK);
    p->Line({44.f, 36.f}, {60.f, 4.f}, 7.f, INK);
    p->Line({44.f, 36.f}, {22.f, 10.f}, 7.f, INK);
    p->Line({56.f, 56.f}, {80.f, 50.f}, 6.f, INK);
    for (float y : {30.f, 50.f, 70.f}) p->Line({2.f, y}, {22.f, y + 6.f}, 4.f, Color::Bytes(120, 120, 130));
  } else {
    // Speed: a bolt.
    p->Polygon({{58.f, 98.f}, {22.f, 46.f}, {48.f, 46.f}, {36.f, 2.f}, {80.f, 58.f}, {54.f, 58.f}},
               Color::Bytes(250, 200, 40));
    p->Polyline(
        {{58.f, 98.f}, {22.f, 46.f}, {48.f, 46.f}, {36.f, 2.f}, {80.f, 58.f}, {54.f, 58.f}, {58.f, 98.f}},
        3.f, INK);
  }
  return p;
}

// Names other than "Grenade" and "SUV" get the mine, so "Mine" needs no test of its own.
PictureRef ItemPictures::AbilityIcon(std::string_view ability) {
  if (ability == "Grenade") return ControlPictures::GrenadeFace();
  if (ability == "SUV") return ControlPictures::SUVFace();
  return ControlPictures::MineFace();
}

PictureRef ItemPictures::SlotHint(ITEM_TYPE type) {
  // Built once, on the first call, and shared by later calls. The table is indexed by the number
  // of the ITEM_TYPE, so the order of the types list must match the values of that enum.
  static const std::array<PictureRef, 8> HINTS = [] {
    std::array<PictureRef, 8> made;
    const ITEM_TYPE types[8] = {ITEM_TYPE::GUN,      ITEM_TYPE::HELMET, ITEM_TYPE::ARMOR,    ITEM_TYPE::RING,
                                ITEM_TYPE::NECKLACE, ITEM_TYPE::BOOT,   ITEM_TYPE::BACKPACK, ITEM_TYPE::PET};
    for (int i = 0; i < 8; ++i) {
      // The picture is copied before it is recoloured, so the one that Item returned keeps its
      // colours. Giving all shapes the same faint white turns the drawing into a silhouette.
      auto faint = std::make_shared<Picture>(*Item(types[i], ""));
      for (engine::Shape& shape : faint->shapes) shape.color = Color::Bytes(255, 255, 255, 45);
      made[static_cast<std::size_t>(i)] = faint;
    }
    return made;
  }();
  const int index = static_cast<int>(type);
  // A type outside the table gets the last hint, the paw, in line with what Item does for unknown
  // kinds.
  return index >= 0 && index < 8 ? HINTS[static_cast<std::size_t>(index)] : HINTS[7];
}

PictureRef ItemPictures::Lock() {
  static const PictureRef LOCK = [] {
    auto p = std::make_shared<Picture>("lock");
    p->Ring({50.f, 62.f}, 20.f, 9.f, Color::Bytes(200, 200, 210));
    // The body spans y 10 to 58 and is added after the ring, so it hides the ring's lower part and
    // leaves a shackle.
    p->RoundedRect({50.f, 34.f}, {62.f, 48.f}, 8.f, Color::Bytes(240, 190, 50));
    p->Circle({50.f, 38.f}, 6.f, INK);
    p->Line({50.f, 36.f}, {50.f, 22.f}, 5.f, INK);
    return p;
  }();
  return LOCK;
}

PictureRef ItemPictures::Cell() {
  static const PictureRef CELL = [] {
    auto p = std::make_shared<Picture>("cell");
    p->RoundedRect({50.f, 50.f}, {100.f, 100.f}, 12.f, Color::Bytes(120, 126, 140));
    // The inner square is 90 wide in a box of 100, which leaves a frame 5 units thick on each
    // side.
    p->RoundedRect({50.f, 50.f}, {90.f, 90.f}, 9.f, Color::Bytes(70, 76, 92));
    return p;
  }();
  return CELL;
}

PictureRef ItemPictures::Coin() {
  static const PictureRef COIN = [] {
    auto p = std::make_shared<Picture>("coin");
    p->Circle({50.f, 50.f}, 48.f, Color::Bytes(200, 150, 20));
    // The gold disc covers all but the outer 8 units of the darker one, which remain as the rim.
    p->Circle({50.f, 50.f}, 40.f, ITEM_GOLD);
    p->Rectangle({50.f, 50.f}, {12.f, 44.f}, Color::Bytes(200, 150, 20));
    return p;
  }();
  return COIN;
}

PictureRef ItemPictures::Brain() {
  static const PictureRef BRAIN = [] {
    auto p = std::make_shared<Picture>("brain");
    const Color pink = Color::Bytes(240, 150, 170);
    // Five overlapping discs of one colour merge into a single lumpy shape; the groove and the two
    // folds, mirrored about x 50, are drawn on top.
    for (const Vector2 c : {Vector2{32.f, 56.f}, Vector2{50.f, 66.f}, Vector2{68.f, 56.f},
                            Vector2{40.f, 38.f}, Vector2{62.f, 38.f}}) {
      p->Circle(c, 22.f, pink);
    }
    p->Line({50.f, 84.f}, {50.f, 20.f}, 4.f, Color::Bytes(190, 90, 120));
    p->Polyline({{30.f, 60.f}, {38.f, 52.f}, {30.f, 44.f}}, 3.f, Color::Bytes(190, 90, 120));
    p->Polyline({{70.f, 60.f}, {62.f, 52.f}, {70.f, 44.f}}, 3.f, Color::Bytes(190, 90, 120));
    return p;
  }();
  return BRAIN;
}

}  // namespace content
