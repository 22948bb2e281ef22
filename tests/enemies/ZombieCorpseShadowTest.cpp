// A dead zombie's shadow stays hidden, also when its corpse, thrown up by the blast that killed it,
// lands again.

#include "engine/core/Transform.h"
#include "level/LevelFixture.h"

namespace {

class ZombieCorpseShadowTest : public LevelFixture {};

TEST_F(ZombieCorpseShadowTest, AWalkerBlownUpAtExactlyNoHealthLeavesNoLoneShadow) {
  Start(Level(3, {1}));
  UntilWave(0);
  auto* zombie = Wave(0)->transform->GetChild(0)->gameObject->GetComponent<ZombieController>();
  ASSERT_TRUE(RunUntil([&] { return zombie->shadow->ActiveSelf(); }, 3.f));
  zombie->TakeDamage(zombie->health, DAMAGE_TYPE::EXPLOSION, zombie->transform->Position());
  ASSERT_TRUE(zombie->isDead);
  bool shown = false;
  RunUntil(
      [&] {
        shown = shown || (zombie->gameObject->ActiveSelf() && zombie->shadow->ActiveSelf());
        return !zombie->gameObject->ActiveSelf();
      },
      6.f);
  EXPECT_FALSE(shown) << "the corpse's shadow came back";
}

}  // namespace
