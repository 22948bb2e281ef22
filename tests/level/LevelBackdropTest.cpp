// The backdrops of the levels, as the level builder makes them: the six levels of a theme each look
// their own (sky, sun or moon, landmarks, the shapes of the landscape), and neither what stands in the
// sky (the sun or moon, kites, balloons) nor a landmark (windmills, barns, towers, wheels) ever hides
// behind a piece of the display or a control, wherever the camera stands as the stickman walks.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "ShownBounds.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "scenery/CameraFollow.h"

namespace {

constexpr int LEVELS_PER_THEME = 6;
constexpr int LEVELS = 24;

bool StandsInTheSky(const engine::GameObject& object) {
  const std::string& name = object.name;
  const engine::Transform* parent = object.transform->Parent();
  const bool kite = name == "Art" && parent && parent->gameObject->name.rfind("Kite ", 0) == 0;
  return name == "Sun" || name == "Moon" || kite || name.rfind("Prop balloon", 0) == 0;
}

bool IsLandmark(const std::string& name) {
  return name.rfind("Prop ", 0) == 0 || name.rfind("Kite ", 0) == 0 || name.rfind("Windmill ", 0) == 0;
}

// A landmark's picture or one of its parts (a windmill's sails, a big wheel's rim); a kite's rope, a
// hairline down to the ground, is left out.
bool PartOfALandmark(const engine::GameObject& object) {
  for (const engine::Transform* t = object.transform; t; t = t->Parent()) {
    if (IsLandmark(t->gameObject->name)) return object.name.rfind("KiteRope", 0) != 0;
  }
  return false;
}

class LevelBackdrop : public LevelFixture {
 protected:
  void StartLevel(int level) {
    Start(content::LevelDef::Load(level));
    world.Frames(2);
  }
  std::vector<engine::SpriteRenderer*> Sprites() {
    std::vector<engine::SpriteRenderer*> sprites;
    for (const auto& held : world.Scene().Objects()) {
      engine::GameObject* object = held.get();
      auto* sprite = object->GetComponent<engine::SpriteRenderer>();
      if (sprite && sprite->picture && object->ActiveInHierarchy()) sprites.push_back(sprite);
    }
    return sprites;
  }
  // The camera where the stickman's walk may take it, x in its range.
  void CameraAt(float x) {
    engine::Camera* camera = engine::Camera::Main(world.Engine());
    camera->gameObject->GetComponent<CameraFollow>()->SetEnabled(false);
    const engine::Vector3 at = camera->transform->Position();
    camera->transform->SetPosition({x, at.y, at.z});
    world.Frames(1);
  }
  // The screen rectangles of what stands in the sky and of the landmarks, in the scene's order.
  std::vector<std::pair<std::string, engine::Rect>> ShownBackdrop() {
    std::vector<std::pair<std::string, engine::Rect>> shownNow;
    const engine::Camera& camera = *engine::Camera::Main(world.Engine());
    for (engine::SpriteRenderer* sprite : Sprites()) {
      const engine::GameObject& object = *sprite->gameObject;
      if (!StandsInTheSky(object) && !PartOfALandmark(object)) continue;
      const engine::Transform* parent = object.transform->Parent();
      const std::string name = parent ? parent->gameObject->name + "/" + object.name : object.name;
      shownNow.emplace_back(name, shown::OnScreen(camera, shown::OpaqueWorldBounds(*sprite), SCREEN));
    }
    return shownNow;
  }
};

// What one level's backdrop shows, to tell the levels of a theme apart.
struct Backdrop {
  engine::Color sky;
  std::set<std::string> landmarks;
  float ridge = 0.f;  // a sum over the shapes of the farthest strip's first part
};

TEST_F(LevelBackdrop, TheSixLevelsOfEveryThemeEachLookTheirOwn) {
  for (int first = 1; first <= LEVELS; first += LEVELS_PER_THEME) {
    std::vector<Backdrop> backdrops;
    for (int level = first; level < first + LEVELS_PER_THEME; ++level) {
      StartLevel(level);
      Backdrop b;
      b.sky = engine::Camera::Main(world.Engine())->backgroundColor;
      for (const auto& object : world.Scene().Objects()) {
        if (object->ActiveInHierarchy() && IsLandmark(object->name)) b.landmarks.insert(object->name);
      }
      for (engine::SpriteRenderer* sprite : Sprites()) {
        const std::string& name = sprite->gameObject->name;
        if (name == "Part 0" && b.ridge == 0.f) {
          for (const engine::Shape& shape : sprite->picture->shapes) {
            b.ridge += shape.center.y + shape.size.y;
            for (const engine::Vector2 p : shape.points) b.ridge += p.y;
          }
        }
      }
      backdrops.push_back(b);
    }
    for (int a = 0; a < LEVELS_PER_THEME; ++a) {
      const Backdrop& p = backdrops[static_cast<std::size_t>(a)];
      for (int c = a + 1; c < LEVELS_PER_THEME; ++c) {
        const Backdrop& q = backdrops[static_cast<std::size_t>(c)];
        const bool sameSky = p.sky.r == q.sky.r && p.sky.g == q.sky.g && p.sky.b == q.sky.b;
        EXPECT_FALSE(sameSky) << "levels " << first + a << " and " << first + c << " have one sky";
        EXPECT_NE(p.landmarks, q.landmarks) << "levels " << first + a << " and " << first + c;
        EXPECT_NE(p.ridge, q.ridge) << "levels " << first + a << " and " << first + c;
      }
    }
  }
}

TEST_F(LevelBackdrop, NothingOfTheBackdropHidesBehindTheDisplayOrAControl) {
  for (int level = 1; level <= LEVELS; ++level) {
    StartLevel(level);
    std::vector<std::pair<std::string, engine::Rect>> pieces;
    shown::InterfacePieces(*Level().UIBackground->transform, SCREEN, pieces);
    ASSERT_GT(pieces.size(), 8u);
    const auto* follow = engine::Camera::Main(world.Engine())->gameObject->GetComponent<CameraFollow>();
    const float left = follow->xMin;
    const float right = follow->xMax;
    CameraAt(left);
    const auto atLeft = ShownBackdrop();
    CameraAt(right);
    const auto atRight = ShownBackdrop();
    ASSERT_EQ(atLeft.size(), atRight.size());
    int inSky = 0;
    for (std::size_t i = 0; i < atLeft.size(); ++i) {
      const std::string& what = atLeft[i].first;
      const std::size_t slash = what.rfind('/');
      const std::string own = slash == std::string::npos ? what : what.substr(slash + 1);
      inSky += own == "Sun" || own == "Moon" ? 1 : 0;
      // Between the camera's ends a piece of the backdrop sweeps the hull of where it stands at the two.
      const engine::Rect swept = shown::Hull(atLeft[i].second, atRight[i].second);
      for (const auto& [name, rect] : pieces) {
        EXPECT_FALSE(shown::Overlap(swept, rect))
            << "level " << level << ": " << what << " at " << swept.x << "," << swept.y << " " << swept.width
            << "x" << swept.height << " behind " << name << " at " << rect.x << "," << rect.y << " "
            << rect.width << "x" << rect.height;
      }
    }
    EXPECT_GE(inSky, 1) << "level " << level;
  }
}

// In the city the towers of the skyline run past behind the sun, never over it, and the nearer
// buildings stay under it: as the strips run past, every part of them comes by, so no part of a strip
// drawn in front of the sun may reach as high as the sun's disc. (The poles along the track, thin and
// near, pass in front of everything.)
TEST_F(LevelBackdrop, NoStripOfTheCityHidesTheSun) {
  constexpr int FIRST_CITY_LEVEL = 13;
  for (int level = FIRST_CITY_LEVEL; level < FIRST_CITY_LEVEL + LEVELS_PER_THEME; ++level) {
    StartLevel(level);
    const engine::SpriteRenderer* sun = nullptr;
    for (engine::SpriteRenderer* sprite : Sprites()) {
      if (sprite->gameObject->name == "Sun") sun = sprite;
    }
    ASSERT_NE(sun, nullptr) << "level " << level;
    const engine::Rect disc = shown::OpaqueWorldBounds(*sun);
    int inFront = 0;
    for (engine::SpriteRenderer* sprite : Sprites()) {
      if (sprite->gameObject->name.rfind("Part ", 0) != 0 || sprite->sortingOrder <= sun->sortingOrder)
        continue;
      if (sprite->transform->Parent()->gameObject->name == "Strip Poles") continue;
      ++inFront;
      const engine::Rect part = shown::OpaqueWorldBounds(*sprite);
      EXPECT_LT(part.y + part.height, disc.y)
          << "level " << level << ": " << sprite->transform->Parent()->gameObject->name << " reaches "
          << part.y + part.height << ", the sun's disc starts at " << disc.y;
    }
    EXPECT_GT(inFront, 0) << "level " << level;
  }
}

}  // namespace
