/*
 * Draws the home scene's art as vector pictures built in code. Each public method creates a new
 * Picture, adds shapes from back to front and returns it, so the order of the calls decides what
 * covers what. Houses go through LookOf for their colours, then Shell for walls and roof, then
 * their own details with the Window and Door helpers. Nothing is cached here: a caller that needs
 * a picture repeatedly should keep the reference.
 */
#include "content/home/HomePictures.h"

#include <cmath>
#include <memory>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

constexpr float PI = 3.14159265f;
// Outlines are made by drawing a slightly larger dark shape first and the coloured one over it, so
// the dark one has to stay first.
const Color OUTLINE = Color::Bytes(40, 34, 30);
const Color GLASS = Color::Bytes(170, 215, 240);
const Color DOOR = Color::Bytes(110, 70, 40);

struct HouseLook {
  Color wall;
  Color roof;
  Color sign;
  const char* name;
};

// Any name not listed gets Home's colours, matching the last branch of House, so an unknown name
// still gives a consistent house.
HouseLook LookOf(const std::string& houseName) {
  if (houseName == "Miner")
    return {Color::Bytes(150, 120, 90), Color::Bytes(90, 70, 60), Color::Bytes(250, 200, 50), "Miner"};
  if (houseName == "Shop")
    return {Color::Bytes(240, 190, 120), Color::Bytes(200, 60, 60), Color::Bytes(255, 255, 255), "Shop"};
  if (houseName == "Gym")
    return {Color::Bytes(150, 170, 200), Color::Bytes(60, 80, 140), Color::Bytes(230, 80, 60), "Gym"};
  if (houseName == "Map")
    return {Color::Bytes(200, 170, 120), Color::Bytes(120, 90, 60), Color::Bytes(90, 170, 90), "Map"};
  return {Color::Bytes(245, 235, 210), Color::Bytes(170, 70, 50), Color::Bytes(90, 150, 220), "Home"};
}

// A five-pointed star, counter-clockwise from its top point.
std::vector<Vector2> StarOutline(Vector2 c, float radius) {
  std::vector<Vector2> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, starting straight up at 90 degrees.
    const float a = PI * 0.5f + PI * static_cast<float>(i) / 5.f;
    // Even points are tips and odd ones the notches between them. For radius 30 the first tip is
    // at {0, 30} and the next point lies 12.9 from the centre at 126 degrees.
    const float r = i % 2 == 0 ? radius : radius * 0.43f;
    star.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return star;
}

// c is the pane's centre. The dark backing is 0.1 larger in each direction, which leaves a rim of
// 0.05 on every side; the two bars cross at c.
void Window(Picture& p, Vector2 c, Vector2 size) {
  p.RoundedRect(c, size + Vector2{0.1f, 0.1f}, 0.06f, OUTLINE);
  p.RoundedRect(c, size, 0.05f, GLASS);
  p.Line({c.x, c.y - size.y * 0.5f}, {c.x, c.y + size.y * 0.5f}, 0.05f, OUTLINE);
  p.Line({c.x - size.x * 0.5f, c.y}, {c.x + size.x * 0.5f, c.y}, 0.05f, OUTLINE);
}

// x is the door's middle, and its foot stands on y = 0 because the centre lies at half the height.
// The knob scales with the door: at 0.9 x 1.4 it sits 0.27 right of the middle and 0.63 up.
void Door(Picture& p, float x, float width, float height) {
  p.RoundedRect({x, height * 0.5f}, {width + 0.1f, height + 0.05f}, 0.08f, OUTLINE);
  p.RoundedRect({x, height * 0.5f}, {width, height}, 0.07f, DOOR);
  p.Circle({x + width * 0.3f, height * 0.45f}, 0.05f, Color::Bytes(240, 200, 60));
}

// The walls and the pitched roof every house shares; the details differ.
void Shell(Picture& p, const HouseLook& look, float wallHeight) {
  const float w = HomePictures::HOUSE_SIZE.x;
  const float h = HomePictures::HOUSE_SIZE.y;
  p.Rectangle({0.f, wallHeight * 0.5f}, {w * 0.86f + 0.1f, wallHeight + 0.05f}, OUTLINE);
  p.Rectangle({0.f, wallHeight * 0.5f}, {w * 0.86f, wallHeight}, look.wall);
  // The roof's base is wider than the walls, 1.8 against 1.548 to each side, which forms the
  // eaves. This dark triangle is larger still, so a house reaches 1.944 to each side and 3.45 up,
  // slightly past HOUSE_SIZE; leave room for that when placing things tightly.
  p.Polygon({{-w * 0.54f, wallHeight - 0.05f}, {w * 0.54f, wallHeight - 0.05f}, {0.f, h + 0.05f}}, OUTLINE);
  p.Polygon({{-w * 0.5f, wallHeight}, {w * 0.5f, wallHeight}, {0.f, h}}, look.roof);
}

void Miner(Picture& p, const HouseLook& look) {
  Shell(p, look, 2.f);
  Door(p, 0.f, 0.9f, 1.4f);
  // Timber frame of the mine's entrance and a lantern.
  p.Line({-0.6f, 0.f}, {-0.6f, 1.6f}, 0.14f, Color::Bytes(100, 70, 40));
  p.Line({0.6f, 0.f}, {0.6f, 1.6f}, 0.14f, Color::Bytes(100, 70, 40));
  p.Line({-0.7f, 1.6f}, {0.7f, 1.6f}, 0.16f, Color::Bytes(100, 70, 40));
  p.Circle({1.15f, 1.2f}, 0.16f, look.sign);
  Window(p, {-1.05f, 1.2f}, {0.5f, 0.5f});
  // A cart of gold beside the door.
  p.RoundedRect({1.1f, 0.35f}, {0.7f, 0.4f}, 0.05f, Color::Bytes(80, 80, 90));
  // Drawn after the cart, whose top edge is at 0.55, so the gold overlaps the rim and shows above
  // it.
  p.Circle({0.95f, 0.6f}, 0.14f, look.sign);
  p.Circle({1.2f, 0.62f}, 0.14f, look.sign);
}

void Shop(Picture& p, const HouseLook& look) {
  Shell(p, look, 2.1f);
  Window(p, {-0.85f, 1.0f}, {0.9f, 0.8f});
  Door(p, 0.75f, 0.8f, 1.4f);
  // A striped awning over the window.
  for (int i = 0; i < 5; ++i) {
    // Five stripes of 0.2 run from -1.35 to -0.35, exactly the width of the window with its rim
    // (centre -0.85, 0.9 + 0.1 wide). An odd count gives both ends the roof's colour. Move the
    // window and this start has to move too.
    const float x = -1.35f + 0.2f * static_cast<float>(i);
    p.Polygon({{x, 1.55f}, {x + 0.2f, 1.55f}, {x + 0.2f, 1.8f}, {x, 1.8f}},
              i % 2 == 0 ? look.roof : Color::White());
  }
  p.RoundedRect({0.f, 2.55f}, {1.3f, 0.42f}, 0.1f, Color::Bytes(60, 60, 70));
  p.Circle({-0.35f, 2.55f}, 0.13f, Color::Bytes(250, 200, 50));
  p.Circle({0.05f, 2.55f}, 0.13f, Color::Bytes(250, 200, 50));
  p.Circle({0.45f, 2.55f}, 0.13f, Color::Bytes(250, 200, 50));
}

void Home(Picture& p, const HouseLook& look) {
  Shell(p, look, 2.f);
  // The chimney stands in front of the roof, so its foot must lie below the slope. At its outer
  // edge, x = 1.175, the roof is about 2.49 high and the chimney starts at 2.4, so no gap shows.
  p.Rectangle({1.0f, 2.75f}, {0.35f, 0.7f}, Color::Bytes(120, 60, 50));  // chimney
  Door(p, 0.f, 0.8f, 1.35f);
  Window(p, {-1.0f, 1.15f}, {0.6f, 0.6f});
  Window(p, {1.0f, 1.15f}, {0.6f, 0.6f});
  p.Circle({0.f, 2.5f}, 0.25f, OUTLINE);
  p.Circle({0.f, 2.5f}, 0.2f, GLASS);
}

void Gym(Picture& p, const HouseLook& look) {
  // Walls of 2.2 make room for the dumbbell: its plates span 1.625 to 2.075, between the door's
  // top at 1.4 and the roof.
  Shell(p, look, 2.2f);
  Door(p, 0.f, 1.0f, 1.4f);
  Window(p, {-1.05f, 1.3f}, {0.55f, 0.6f});
  Window(p, {1.05f, 1.3f}, {0.55f, 0.6f});
  // A dumbbell over the door.
  p.Line({-0.55f, 1.85f}, {0.55f, 1.85f}, 0.1f, OUTLINE);
  p.RoundedRect({-0.6f, 1.85f}, {0.18f, 0.45f}, 0.05f, look.sign);
  p.RoundedRect({0.6f, 1.85f}, {0.18f, 0.45f}, 0.05f, look.sign);
}

void Map(Picture& p, const HouseLook& look) {
  // A small station: the map on a board, a platform roof and the train's bell.
  Shell(p, look, 2.f);
  Door(p, 0.9f, 0.8f, 1.4f);
  p.RoundedRect({-0.55f, 1.05f}, {1.3f, 0.95f}, 0.06f, OUTLINE);
  p.RoundedRect({-0.55f, 1.05f}, {1.2f, 0.85f}, 0.05f, Color::Bytes(235, 220, 170));
  p.Polyline({{-1.05f, 0.8f}, {-0.7f, 1.2f}, {-0.4f, 0.9f}, {-0.1f, 1.3f}}, 0.06f, Color::Bytes(200, 60, 50));
  // Marks the end of the route, so it shares the polyline's last point; change both together.
  p.Circle({-0.1f, 1.3f}, 0.08f, Color::Bytes(200, 60, 50));
  p.Circle({-0.85f, 1.25f}, 0.12f, look.sign);
  p.Circle({0.f, 2.55f}, 0.22f, Color::Bytes(230, 190, 60));
}

}  // namespace

// The name chooses both the colours and the details, and becomes part of the picture's name. An
// unknown name such as "Barn" gives a picture called "HouseBarn" that looks like Home.
engine::PictureRef HomePictures::House(const std::string& houseName) {
  auto p = std::make_shared<Picture>("House" + houseName);
  const HouseLook look = LookOf(houseName);
  if (houseName == "Miner") {
    Miner(*p, look);
  } else if (houseName == "Shop") {
    Shop(*p, look);
  } else if (houseName == "Gym") {
    Gym(*p, look);
  } else if (houseName == "Map") {
    Map(*p, look);
  } else {
    Home(*p, look);
  }
  return p;
}

engine::PictureRef HomePictures::Sky(const std::string& timeWord, Vector2 size) {
  auto p = std::make_shared<Picture>(timeWord + " sky");
  // These are the morning colours, and also what any word other than "afternoon" or "evening"
  // gets.
  Color top = Color::Bytes(110, 180, 240);
  Color bottom = Color::Bytes(200, 230, 250);
  if (timeWord == "afternoon") {
    top = Color::Bytes(90, 150, 230);
    bottom = Color::Bytes(250, 210, 160);
  } else if (timeWord == "evening") {
    top = Color::Bytes(20, 24, 60);
    bottom = Color::Bytes(90, 60, 110);
  }
  constexpr int BANDS = 12;
  const float band = size.y / BANDS;
  for (int i = 0; i < BANDS; ++i) {
    // Divided by BANDS - 1 so the lowest band is exactly the bottom colour (t = 0) and the highest
    // exactly the top one (t = 11 / 11 = 1).
    const float t = static_cast<float>(i) / (BANDS - 1);
    // The middle of band i, counted from the lower edge: for a height of 12 the first band is
    // centred at -5.5 and the last at 5.5.
    const float y = -size.y * 0.5f + band * (static_cast<float>(i) + 0.5f);
    // The extra 0.02 makes neighbouring bands overlap, so no thin seam shows between them.
    p->Rectangle({0.f, y}, {size.x, band + 0.02f}, Color::Lerp(bottom, top, t));
  }
  return p;
}

engine::PictureRef HomePictures::Ground(float width, float depth) {
  auto p = std::make_shared<Picture>("HomeGround");
  p->Rectangle({0.f, -depth * 0.5f}, {width, depth}, Color::Bytes(140, 100, 60));
  p->Rectangle({0.f, -0.15f}, {width, 0.3f}, Color::Bytes(100, 170, 70));
  // Counted, not stepped by adding: every tuft sits where its index puts it.
  const int tufts = static_cast<int>(std::ceil(width / 0.6f));
  for (int i = 0; i < tufts; ++i) {
    // Each tuft starts 0.6 after the last and is 0.3 wide. A width of 1.5 gives ceil(2.5) = 3
    // tufts, at -0.75, -0.15 and 0.45, the last one ending at the right edge. At other widths the
    // last tuft can reach a little past it.
    const float x = -width * 0.5f + 0.6f * static_cast<float>(i);
    // Blades rise 0.18 above y = 0, while the ground line itself stays at 0 for whatever stands on
    // it.
    p->Polygon({{x, 0.f}, {x + 0.3f, 0.f}, {x + 0.15f, 0.18f}}, Color::Bytes(90, 160, 60));
  }
  return p;
}

engine::PictureRef HomePictures::Hills(float width, Color color) {
  auto p = std::make_shared<Picture>("HomeHills");
  std::vector<Vector2> outline;
  outline.push_back({width * 0.5f, -1.f});
  constexpr int STEPS = 64;
  // Counts down so the ridge runs from right to left and joins the two bottom corners without the
  // outline crossing itself. Both ends are included, which makes 65 ridge points.
  for (int i = STEPS; i >= 0; --i) {
    const float x = -width * 0.5f + width * static_cast<float>(i) / STEPS;
    // Two sines of different wavelength keep the hills from looking regular. Their sum stays
    // within 0.95 of 1.2, so the ridge lies between 0.25 and 2.15 and can't dip to the bottom edge
    // at -1.
    const float y = 1.2f + 0.6f * std::sin(x * 0.35f) + 0.35f * std::sin(x * 0.9f + 1.f);
    outline.push_back({x, y});
  }
  outline.push_back({-width * 0.5f, -1.f});
  // Counter-clockwise: from the bottom right, along the ridge leftwards, down the left.
  p->Polygon(std::move(outline), color);
  return p;
}

// Every measure is a share of height, so trees of different sizes keep their shape. The crown's
// top is at 0.7 + 0.28 = 0.98 of height, and the trunk ends inside the crown so that its upper end
// is hidden.
engine::PictureRef HomePictures::Tree(float height) {
  auto p = std::make_shared<Picture>("HomeTree");
  p->Line({0.f, 0.f}, {0.f, height * 0.55f}, height * 0.09f, Color::Bytes(110, 75, 45));
  p->Circle({0.f, height * 0.7f}, height * 0.28f, Color::Bytes(70, 140, 60));
  p->Circle({-height * 0.15f, height * 0.6f}, height * 0.2f, Color::Bytes(80, 155, 65));
  p->Circle({height * 0.16f, height * 0.62f}, height * 0.2f, Color::Bytes(60, 130, 55));
  return p;
}

engine::PictureRef HomePictures::Fence(float width) {
  auto p = std::make_shared<Picture>("HomeFence");
  const Color wood = Color::Bytes(230, 220, 200);
  p->Line({-width * 0.5f, 0.45f}, {width * 0.5f, 0.45f}, 0.08f, wood);
  p->Line({-width * 0.5f, 0.2f}, {width * 0.5f, 0.2f}, 0.08f, wood);
  // One post every 0.5 plus the one at the start. The 0.01 keeps a rounding error from losing the
  // last post: width 3 gives floor(6.02) + 1 = 7, from -1.5 to 1.5. If the width is no multiple of
  // 0.5, the rails run on past the last post.
  const int posts = static_cast<int>(std::floor((width + 0.01f) / 0.5f)) + 1;
  for (int i = 0; i < posts; ++i) {
    const float x = -width * 0.5f + 0.5f * static_cast<float>(i);
    p->Polygon({{x - 0.08f, 0.f}, {x + 0.08f, 0.f}, {x + 0.08f, 0.6f}, {x, 0.7f}, {x - 0.08f, 0.6f}}, wood);
  }
  return p;
}

engine::PictureRef HomePictures::MinerBody() {
  auto p = std::make_shared<Picture>("Miner");
  const Color stick = Color::Bytes(30, 30, 30);
  p->Line({0.f, 0.55f}, {-0.18f, 0.f}, 0.08f, stick);
  p->Line({0.f, 0.55f}, {0.18f, 0.f}, 0.08f, stick);
  p->Line({0.f, 0.55f}, {0.f, 1.15f}, 0.09f, stick);
  p->Circle({0.f, 1.35f}, 0.2f, stick);
  // White over the dark disc leaves a ring of 0.04 as the head's outline.
  p->Circle({0.f, 1.35f}, 0.16f, Color::White());
  // Helmet with its lamp.
  p->Polygon({{-0.22f, 1.42f}, {0.22f, 1.42f}, {0.18f, 1.6f}, {0.f, 1.64f}, {-0.18f, 1.6f}},
             Color::Bytes(250, 200, 40));
  p->Circle({0.2f, 1.5f}, 0.05f, Color::Bytes(255, 250, 200));
  return p;
}

// The handle starts at the origin, so turning the object swings the pick about the hands.
engine::PictureRef HomePictures::MinerPick() {
  auto p = std::make_shared<Picture>("MinerPick");
  p->Line({0.f, 0.f}, {0.f, 0.6f}, 0.06f, Color::Bytes(120, 80, 40));
  p->Polyline({{-0.25f, 0.5f}, {0.f, 0.62f}, {0.25f, 0.5f}}, 0.07f, Color::Bytes(150, 150, 160));
  return p;
}

engine::PictureRef HomePictures::Machine() {
  auto p = std::make_shared<Picture>("MinerMachine");
  p->RoundedRect({0.f, 0.45f}, {1.1f, 0.9f}, 0.1f, OUTLINE);
  p->RoundedRect({0.f, 0.45f}, {1.f, 0.8f}, 0.08f, Color::Bytes(120, 130, 150));
  p->Circle({-0.2f, 0.5f}, 0.16f, Color::Bytes(230, 80, 60));
  p->Circle({0.22f, 0.5f}, 0.1f, Color::Bytes(90, 200, 90));
  p->Line({0.35f, 0.85f}, {0.35f, 1.3f}, 0.16f, Color::Bytes(90, 95, 110));
  // The pipe's mouth is at {0.65, 1.3}; coins meant to come out of it have to start there.
  p->Line({0.35f, 1.3f}, {0.65f, 1.3f}, 0.16f, Color::Bytes(90, 95, 110));
  return p;
}

// The origin is the joint of the legs, not their feet, which are 0.5 below it. To stand on the
// ground it has to be placed that much higher.
engine::PictureRef HomePictures::Telescope() {
  auto p = std::make_shared<Picture>("Telescope");
  p->Line({0.f, 0.f}, {-0.15f, -0.5f}, 0.04f, OUTLINE);
  p->Line({0.f, 0.f}, {0.15f, -0.5f}, 0.04f, OUTLINE);
  p->Line({-0.25f, -0.05f}, {0.35f, 0.2f}, 0.12f, Color::Bytes(80, 110, 170));
  return p;
}

engine::PictureRef HomePictures::MachineCoin(float radius) {
  auto p = std::make_shared<Picture>("MachineCoin");
  p->Circle({}, radius, Color::Bytes(200, 150, 20));
  p->Circle({}, radius * 0.78f, Color::Bytes(250, 205, 50));
  return p;
}

engine::PictureRef HomePictures::Shadow(float width) {
  auto p = std::make_shared<Picture>("HomeShadow");
  // The corner radius is half the height (0.11 of 0.22), which rounds the ends completely; the low
  // alpha lets the ground show through.
  p->RoundedRect({}, {width, width * 0.22f}, width * 0.11f, Color::Bytes(0, 0, 0, 70));
  return p;
}

engine::PictureRef HomePictures::Ball(float radius) {
  auto p = std::make_shared<Picture>("Ball");
  p->Circle({}, radius, OUTLINE);
  p->Circle({}, radius * 0.9f, Color::White());
  for (int i = 0; i < 5; ++i) {
    const float a = 2.f * PI * static_cast<float>(i) / 5.f;
    // Five spots, 72 degrees apart. They reach out to 0.55 + 0.2 = 0.75 of the radius, inside the
    // white's 0.9, and start at 0.35, clear of the middle spot's 0.22.
    p->Circle({std::cos(a) * radius * 0.55f, std::sin(a) * radius * 0.55f}, radius * 0.2f, OUTLINE);
  }
  p->Circle({}, radius * 0.22f, OUTLINE);
  return p;
}

engine::PictureRef HomePictures::Moon() {
  auto p = std::make_shared<Picture>("HomeMoon");
  p->Circle({}, 0.7f, Color::Bytes(250, 245, 210));
  p->Circle({-0.2f, 0.15f}, 0.12f, Color::Bytes(225, 220, 190));
  p->Circle({0.25f, -0.2f}, 0.09f, Color::Bytes(225, 220, 190));
  return p;
}

engine::PictureRef HomePictures::Star(float radius) {
  auto p = std::make_shared<Picture>("HomeStar");
  // Two thin diamonds, one upright and one lying, cross to make a four-pointed sparkle, unlike the
  // five-pointed stars of StarOutline.
  p->Polygon({{0.f, -radius}, {radius * 0.3f, 0.f}, {0.f, radius}, {-radius * 0.3f, 0.f}},
             Color::Bytes(255, 250, 220));
  p->Polygon({{-radius, 0.f}, {0.f, -radius * 0.3f}, {radius, 0.f}, {0.f, radius * 0.3f}},
             Color::Bytes(255, 250, 220));
  return p;
}

engine::PictureRef HomePictures::Lamp() {
  auto p = std::make_shared<Picture>("HomeLamp");
  p->Line({0.f, 0.f}, {0.f, 2.2f}, 0.08f, OUTLINE);
  // The translucent glow goes under the bulb, so the bulb keeps its full colour.
  p->Circle({0.f, 2.3f}, 0.5f, Color::Bytes(255, 230, 120, 60));
  p->Circle({0.f, 2.3f}, 0.16f, Color::Bytes(255, 240, 170));
  return p;
}

engine::PictureRef HomePictures::LockSign() {
  auto p = std::make_shared<Picture>("Lock");
  // The shackle is a whole ring; the body drawn next, its top at y = 10, hides the lower half.
  p->Ring({0.f, 12.f}, 22.f, 9.f, Color::Bytes(200, 200, 210));
  p->RoundedRect({0.f, -14.f}, {64.f, 48.f}, 8.f, Color::Bytes(230, 180, 40));
  p->Circle({0.f, -10.f}, 7.f, OUTLINE);
  return p;
}

engine::PictureRef HomePictures::TapHint() {
  auto p = std::make_shared<Picture>("TapHint");
  p->Ring({}, 60.f, 10.f, Color::Bytes(255, 255, 255, 200));
  p->Circle({}, 22.f, Color::Bytes(255, 255, 255, 230));
  return p;
}

engine::PictureRef HomePictures::Arm() {
  auto p = std::make_shared<Picture>("GymArm");
  const Color skin = Color::Bytes(30, 30, 30);
  p->Line({0.f, 0.f}, {0.f, 120.f}, 26.f, skin);
  p->Circle({0.f, 70.f}, 34.f, skin);  // the muscle
  p->Line({-60.f, 130.f}, {60.f, 130.f}, 14.f, Color::Bytes(120, 120, 130));
  // The weights overlap the ends of the bar (57 to 83 against the bar's 60), so no gap shows.
  p->RoundedRect({-70.f, 130.f}, {26.f, 80.f}, 6.f, Color::Bytes(230, 80, 60));
  p->RoundedRect({70.f, 130.f}, {26.f, 80.f}, 6.f, Color::Bytes(230, 80, 60));
  return p;
}

engine::PictureRef HomePictures::CloseSign() {
  auto p = std::make_shared<Picture>("CloseSign");
  p->Line({-18.f, -18.f}, {18.f, 18.f}, 10.f, Color::White());
  p->Line({-18.f, 18.f}, {18.f, -18.f}, 10.f, Color::White());
  return p;
}

engine::PictureRef HomePictures::GiftSign() {
  auto p = std::make_shared<Picture>("GiftSign");
  p->RoundedRect({0.f, -8.f}, {56.f, 40.f}, 4.f, Color::Bytes(230, 70, 70));
  p->Rectangle({0.f, 16.f}, {64.f, 14.f}, Color::Bytes(240, 90, 90));
  // The ribbon follows the box and lid so that it crosses both, and ends at 26, under the two
  // loops of the bow.
  p->Rectangle({0.f, -2.f}, {10.f, 56.f}, Color::Bytes(250, 210, 60));
  p->Circle({-8.f, 28.f}, 8.f, Color::Bytes(250, 210, 60));
  p->Circle({8.f, 28.f}, 8.f, Color::Bytes(250, 210, 60));
  return p;
}

engine::PictureRef HomePictures::RateSign() {
  auto p = std::make_shared<Picture>("RateSign");
  p->Polygon(StarOutline({}, 30.f), Color::Bytes(250, 210, 60));
  return p;
}

engine::PictureRef HomePictures::StarPlaces() {
  auto p = std::make_shared<Picture>("StarPlaces");
  // Centres at -36, 0 and 36. With radius 17 two neighbours need at most 34 of the 36 between
  // them, so they don't touch.
  for (int i = 0; i < 3; ++i)
    p->Polygon(StarOutline({-36.f + 36.f * static_cast<float>(i), 0.f}, 17.f), Color::Bytes(60, 60, 80));
  return p;
}

engine::PictureRef HomePictures::AdSign() {
  auto p = std::make_shared<Picture>("AdSign");
  p->RoundedRect({}, {56.f, 40.f}, 8.f, Color::White());
  // Shifted right of centre because a triangle's weight lies towards its flat side; this way it
  // looks centred on the plate.
  p->Polygon({{-8.f, -12.f}, {14.f, 0.f}, {-8.f, 12.f}}, Color::Bytes(230, 70, 70));
  return p;
}

engine::PictureRef HomePictures::GearSign() {
  auto p = std::make_shared<Picture>("GearSign");
  for (int i = 0; i < 8; ++i) {
    const float a = PI * static_cast<float>(i) / 4.f;
    // Teeth start at 16, inside the ring's radius of 18, so they join it without a gap.
    p->Line({std::cos(a) * 16.f, std::sin(a) * 16.f}, {std::cos(a) * 28.f, std::sin(a) * 28.f}, 10.f,
            Color::White());
  }
  p->Ring({}, 18.f, 10.f, Color::White());
  return p;
}

}  // namespace content
