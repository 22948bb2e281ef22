// The backdrops of the levels, as the level builder makes them: the six levels of a theme each look
// their own (sky, sun or moon, landmarks, the shapes of the landscape), and what stands in the sky
// (the sun or moon, kites, balloons) never hides behind a piece of the display.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int LEVELS_PER_THEME = 6;
constexpr int LEVELS = 24;

// The world rectangle of the opaque shapes of a sprite (glows and faint stars left out).
engine::Rect OpaqueWorldBounds(const engine::SpriteRenderer& sprite) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  auto grow = [&](engine::Vector2 p, float r) {
    x0 = std::min(x0, p.x - r);
    y0 = std::min(y0, p.y - r);
    x1 = std::max(x1, p.x + r);
    y1 = std::max(y1, p.y + r);
  };
  for (const engine::Shape& shape : sprite.picture->shapes) {
    if (shape.color.a < 0.9f) continue;
    switch (shape.kind) {
      case engine::Shape::Kind::CIRCLE:
      case engine::Shape::Kind::RING:
        grow(shape.center, shape.radius);
        break;
      case engine::Shape::Kind::ROUNDED_RECT:
        grow(shape.center - shape.size * 0.5f, 0.f);
        grow(shape.center + shape.size * 0.5f, 0.f);
        break;
      default:
        for (const engine::Vector2 p : shape.points) grow(p, shape.width * 0.5f);
    }
  }
  const engine::Vector3 at = sprite.transform->Position();
  const engine::Vector3 scale = sprite.transform->LossyScale();
  return {at.x + x0 * scale.x, at.y + y0 * scale.y, (x1 - x0) * scale.x, (y1 - y0) * scale.y};
}

bool RectsOverlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool StandsInTheSky(const engine::GameObject& object) {
  const std::string& name = object.name;
  const engine::Transform* parent = object.transform->Parent();
  const bool kite = name == "Art" && parent && parent->gameObject->name.rfind("Kite ", 0) == 0;
  return name == "Sun" || name == "Moon" || kite || name.rfind("Prop balloon", 0) == 0;
}

bool IsLandmark(const std::string& name) {
  return name.rfind("Prop ", 0) == 0 || name.rfind("Kite ", 0) == 0 || name.rfind("Windmill ", 0) == 0;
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
  engine::Rect OnScreen(const engine::Rect& w) {
    const engine::Camera* camera = engine::Camera::Main(world.Engine());
    const engine::Vector2 a = camera->WorldToScreenPoint({w.x, w.y + w.height}, SCREEN);
    const engine::Vector2 b = camera->WorldToScreenPoint({w.x + w.width, w.y}, SCREEN);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  // Every shown picture or text of the in-play display that does not lie over the whole screen.
  void DisplayPieces(const engine::Transform& at, std::vector<std::pair<std::string, engine::Rect>>& out) {
    for (int i = 0; i < at.ChildCount(); ++i) {
      engine::GameObject* child = at.GetChild(i)->gameObject;
      if (!child->ActiveInHierarchy()) continue;
      auto* rect = child->GetComponent<engine::RectTransform>();
      const auto* image = child->GetComponent<engine::Image>();
      const auto* text = child->GetComponent<engine::Text>();
      const bool drawn = (image && image->color.a > 0.f) || (text && !text->text.empty());
      if (rect && drawn) {
        const engine::Rect r = rect->ScreenRect();
        if (r.width < SCREEN.x || r.height < SCREEN.y) out.emplace_back(child->name, r);
      }
      DisplayPieces(*child->transform, out);
    }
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

TEST_F(LevelBackdrop, NothingInTheSkyHidesBehindTheDisplay) {
  for (int level = 1; level <= LEVELS; ++level) {
    StartLevel(level);
    std::vector<std::pair<std::string, engine::Rect>> pieces;
    DisplayPieces(*Level().UIBackground->transform, pieces);
    ASSERT_GT(pieces.size(), 8u);
    int inSky = 0;
    for (engine::SpriteRenderer* sprite : Sprites()) {
      if (!StandsInTheSky(*sprite->gameObject)) continue;
      ++inSky;
      const engine::Rect shown = OnScreen(OpaqueWorldBounds(*sprite));
      for (const auto& [name, rect] : pieces) {
        EXPECT_FALSE(RectsOverlap(shown, rect))
            << "level " << level << ": " << sprite->gameObject->name << " at " << shown.x << "," << shown.y
            << " " << shown.width << "x" << shown.height << " behind " << name;
      }
    }
    EXPECT_GE(inSky, 1) << "level " << level;
  }
}

}  // namespace
