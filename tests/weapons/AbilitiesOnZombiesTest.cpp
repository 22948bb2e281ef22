// The mine and the grenade against the zombies of the level data, in a real level scene: a lying mine
// bursts on the first walker that reaches it and no zombie shoves it; a grenade thrown at a zombie
// coming at the stickman hits it in the air or bursts on it after landing (a flier when it comes
// down to strike).

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Transform.h"
#include "level/LevelFixture.h"
#include "weapons/MineController.h"

namespace {

// What a zombie of a wave shows of the blows it took, whichever kind of enemy it is.
struct Blows {
  int hits = 0;
  DAMAGE_TYPE last = DAMAGE_TYPE::NORMAL;
  float damage = 0.f;
};

class AbilitiesOnZombiesTest : public LevelFixture {
 protected:
  AbilitiesOnZombiesTest() {
    for (const char* ability : {"Mine", "Grenade"}) record.abilityUnlocked[ability] = true;
  }

  // Level 3 with one enemy of kind at x, and its wave on the field.
  void StartWith(const std::string& kind, float x) {
    content::LevelDef def = Level(3, {1});
    def.waves[0].enemies[0].kind = kind;
    def.waves[0].enemies[0].x = x;
    Start(def);
    UntilWave(0);
  }
  engine::GameObject* Enemy() { return Wave(0)->transform->GetChild(0)->gameObject; }
  Blows BlowsOf(engine::GameObject* enemy) {
    if (auto* zombie = enemy->GetComponent<ZombieController>())
      return {zombie->hitCount, zombie->lastDamageType, zombie->lastDamage};
    auto* boss = enemy->GetComponent<EvilHornController>();
    return {boss->hitCount, boss->lastDamageType, boss->lastDamage};
  }
  float Distance(engine::GameObject* enemy) {
    return std::fabs(enemy->transform->Position().x - Stickman().transform->Position().x);
  }
  void Refill() { Stickman().magic = Stickman().startMagic; }

  // A finger holds a button for the seconds, then lets go.
  void Hold(const engine::Button* button, float seconds) {
    const engine::Rect r = button->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    world.Engine().input.TouchDown(engine::Input::MOUSE_FINGER, middle);
    world.Seconds(seconds);
    world.Engine().input.TouchUp(engine::Input::MOUSE_FINGER, middle);
    world.Frames(1);
  }
};

class MineOnWalkerTest : public AbilitiesOnZombiesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MineOnWalkerTest, ALyingMineBurstsOnTheFirstWalkerThatReachesItAndIsNeverShoved) {
  StartWith(GetParam(), 7.f);
  Refill();
  Tap(FindButton("Btn-Mine"));
  auto* mine = world.Scene().Find("Mine")->GetComponent<MineController>();
  ASSERT_TRUE(RunUntil([&] { return mine->IsMineOnGround(); }, 2.f));
  const float lyingX = mine->transform->Position().x;
  // The stickman steps back, so the walker passes over the mine on its way to him.
  Hold(FindButton("Btn-MoveLeft"), 1.2f);
  ASSERT_LT(Stickman().transform->Position().x, lyingX - 1.5f);

  engine::GameObject* enemy = Enemy();
  float farthestShove = 0.f;
  const bool burst = RunUntil(
      [&] {
        if (mine->gameObject->ActiveSelf()) {
          farthestShove = std::max(farthestShove, std::fabs(mine->transform->Position().x - lyingX));
        }
        return !mine->gameObject->ActiveSelf();
      },
      25.f);
  ASSERT_TRUE(burst) << "the walker never set the mine off; it stands at x " << enemy->transform->Position().x
                     << ", the mine at " << mine->transform->Position().x;
  EXPECT_LT(farthestShove, 0.02f) << "the walker shoved the mine";
  EXPECT_NEAR(enemy->transform->Position().x, lyingX, 1.2f) << "it burst before the walker reached it";
  world.Frames(2);
  const Blows blows = BlowsOf(enemy);
  EXPECT_GE(blows.hits, 1);
  EXPECT_EQ(blows.last, DAMAGE_TYPE::EXPLOSION);
  EXPECT_FLOAT_EQ(blows.damage, Info().GetEquipmentDamage("Mine"));
}

INSTANTIATE_TEST_SUITE_P(EveryWalkingKind, MineOnWalkerTest,
                         ::testing::Values("Zombie1", "Zombie2", "Zombie4", "Zombie6", "EvilHorn"),
                         [](const auto& test) {
                           return std::string(test.param == "EvilHorn" ? "Boss" : test.param);
                         });

struct ThrowCase {
  const char* kind;
  float distance;  // the throw goes when the zombie is this close (it stops at its attack distance)
  friend std::ostream& operator<<(std::ostream& out, const ThrowCase& c) {
    return out << c.kind << " at " << c.distance;
  }
};

class GrenadeOnZombieTest : public AbilitiesOnZombiesTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(GrenadeOnZombieTest, AGrenadeThrownAtAZombieComingAtTheStickmanBurstsOnIt) {
  const ThrowCase c = GetParam();
  StartWith(c.kind, 8.f);
  engine::GameObject* enemy = Enemy();
  auto* zombie = enemy->GetComponent<ZombieController>();
  auto* boss = enemy->GetComponent<EvilHornController>();
  const auto attacking = [&] { return zombie ? zombie->isAttacking : boss->isAttacking; };
  ASSERT_TRUE(RunUntil([&] { return Distance(enemy) <= c.distance || attacking(); }, 20.f));
  Refill();
  const float thrownAt = Distance(enemy);
  Tap(FindButton("Btn-Grenade"));
  engine::GameObject* grenade = world.Scene().Find("Grenade");
  ASSERT_TRUE(RunUntil([&] { return !grenade->ActiveSelf(); }, 3.f));
  world.Frames(2);
  const Blows blows = BlowsOf(enemy);
  // A zombie is hurt once however many of its hit boxes the burst meets; the boss once per box.
  EXPECT_GE(blows.hits, 1) << "thrown at " << thrownAt << " units";
  EXPECT_EQ(blows.last, DAMAGE_TYPE::EXPLOSION);
  EXPECT_FLOAT_EQ(blows.damage, Info().GetEquipmentDamage("Grenade"));
}

INSTANTIATE_TEST_SUITE_P(
    Distances, GrenadeOnZombieTest,
    ::testing::Values(ThrowCase{"Zombie1", 0.f}, ThrowCase{"Zombie1", 1.5f}, ThrowCase{"Zombie1", 2.5f},
                      ThrowCase{"Zombie1", 3.5f}, ThrowCase{"Zombie1", 5.f}, ThrowCase{"Zombie2", 0.f},
                      ThrowCase{"Zombie2", 2.f}, ThrowCase{"Zombie2", 5.f}, ThrowCase{"Zombie6", 0.f},
                      ThrowCase{"Zombie6", 3.f}, ThrowCase{"Zombie6", 5.f}, ThrowCase{"Zombie4", 0.f},
                      ThrowCase{"Zombie4", 4.f}, ThrowCase{"EvilHorn", 0.f}, ThrowCase{"EvilHorn", 2.f},
                      ThrowCase{"EvilHorn", 4.5f}, ThrowCase{"Zombie3-Flying", 0.f},
                      ThrowCase{"Zombie5-Flying", 0.f}),
    [](const auto& test) {
      std::string kind = test.param.kind;
      std::erase(kind, '-');
      return kind + "At" + std::to_string(static_cast<int>(test.param.distance * 10));
    });

}  // namespace
