// The on-screen controls keep clear of the field: no button or joystick of a level covers the band
// the zombies walk in (from the ground line up to the tallest head of the level's waves) or the
// height the supply pig carries its egg at, in every theme and on the boss levels.

#include <algorithm>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "controls/FunctionButtonController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"

namespace {

struct LevelCase {
  const char* name;
  int level;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

constexpr float GROUND_TOP = -0.88f;  // the line the feet stand on

// The highest point of the head collider under root, above root's own position.
float HeadTop(const engine::Transform& root, const engine::Transform& at) {
  float top = -1e9f;
  for (int i = 0; i < at.ChildCount(); ++i) {
    const engine::Transform& child = *at.GetChild(i);
    if (child.gameObject->name == "head") {
      const auto* circle = child.gameObject->GetComponent<engine::CircleCollider2D>();
      const auto* box = child.gameObject->GetComponent<engine::BoxCollider2D>();
      const float reach = circle ? circle->Radius() : box ? box->Size().y * 0.5f : 0.f;
      top = std::max(top, child.Position().y + reach - root.Position().y);
    }
    top = std::max(top, HeadTop(root, child));
  }
  return top;
}

class ControlsClearOfField : public LevelFixture, public ::testing::WithParamInterface<LevelCase> {
 protected:
  // Screen rows (pixels, y down) a control must not reach into: [top, bottom].
  struct Band {
    const char* what;
    float top;
    float bottom;
  };

  float ScreenY(float worldY) {
    const engine::Camera* camera = engine::Camera::Main(world.Engine());
    return camera->WorldToScreenPoint({0.f, worldY}, SCREEN).y;
  }

  // The walking band: the ground line up to the tallest head of every enemy of the level's waves
  // standing on it, fliers at their own height.
  Band WalkingBand() {
    float top = GROUND_TOP;
    for (int w = 0; w < Waves().transform->ChildCount(); ++w) {
      const engine::Transform* wave = Waves().transform->GetChild(w);
      for (int e = 0; e < wave->ChildCount(); ++e) {
        const engine::Transform& enemy = *wave->GetChild(e);
        const auto* zombie = enemy.gameObject->GetComponent<ZombieController>();
        const float feet = zombie && zombie->stats.isFlyingUpDown ? enemy.Position().y : GROUND_TOP;
        top = std::max(top, feet + HeadTop(enemy, enemy));
      }
    }
    return {"walking band", ScreenY(top), ScreenY(GROUND_TOP)};
  }

  Band EggBand() {
    engine::GameObject* egg = world.Scene().Find("Egg");
    EXPECT_NE(egg, nullptr);
    if (!egg) return {"egg", 0.f, 0.f};
    const float radius = egg->GetComponent<engine::CircleCollider2D>()->Radius();
    const float y = egg->transform->Position().y;
    return {"egg", ScreenY(y + radius), ScreenY(y - radius)};
  }

  std::vector<std::pair<std::string, engine::Rect>> Controls() {
    std::vector<std::pair<std::string, engine::Rect>> controls;
    for (const char* name : {"Btn-MoveLeft", "Btn-MoveRight", FunctionButtonController::RELOAD,
                             FunctionButtonController::SWITCH_GUN, FunctionButtonController::MINE,
                             FunctionButtonController::GRENADE, FunctionButtonController::SUV,
                             FunctionButtonController::TRANSFORM, FunctionButtonController::POWER,
                             "AimJoystick", "btnPause", "TextCurrentBullets"}) {
      engine::GameObject* control = world.Scene().Find(name);
      EXPECT_NE(control, nullptr) << name;
      if (control) controls.emplace_back(name, control->GetComponent<engine::RectTransform>()->ScreenRect());
    }
    return controls;
  }
};

TEST_P(ControlsClearOfField, NoControlCoversTheWalkingBandOrTheEgg) {
  Start(content::LevelDef::Load(GetParam().level));
  UntilWave(0);
  const Band walking = WalkingBand();
  // Zombies reach well above the ground: the band is a real one.
  ASSERT_GT(walking.bottom - walking.top, SCREEN.y * 0.15f);
  const std::vector<Band> bands{walking, EggBand()};
  for (const auto& [name, rect] : Controls()) {
    for (const Band& band : bands) {
      const bool below = rect.y >= band.bottom;
      const bool above = rect.y + rect.height <= band.top;
      EXPECT_TRUE(below || above) << name << " (rows " << rect.y << " to " << rect.y + rect.height
                                  << ") covers the " << band.what << " (rows " << band.top << " to "
                                  << band.bottom << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ControlsClearOfField,
                         ::testing::Values(LevelCase{"Meadow", 1}, LevelCase{"Desert", 7},
                                           LevelCase{"CityBoss", 12}, LevelCase{"City", 13},
                                           LevelCase{"Night", 19}, LevelCase{"NightBoss", 24}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
