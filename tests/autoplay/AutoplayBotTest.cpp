// The autoplay bot looks at the fight only every few frames: enemies that come on after it has
// made its lists must still be seen within that many frames.

#include "autoplay/AutoplayBot.h"
#include "level/LevelFixture.h"

namespace {

class AutoplayBotSight : public LevelFixture {
 protected:
  AutoplayBot& AttachBot() {
    world.Scene().CreateObject("Autoplay Bot")->AddComponent<AutoplayBot>();
    world.Scene().FlushPending();
    return *AutoplayBot::Instance;
  }
  // Enemies of a wave on their feet now.
  int Standing(int wave) {
    int standing = 0;
    engine::Transform* root = Wave(wave)->transform;
    for (int i = 0; i < root->ChildCount(); ++i) {
      const auto* zombie = root->GetChild(i)->gameObject->GetComponent<ZombieController>();
      if (zombie && zombie->IsActiveAndEnabled() && !zombie->GetIsDead()) ++standing;
    }
    return standing;
  }
};

TEST_F(AutoplayBotSight, AWaveThatComesOnAfterItsFirstLookIsSeenWithinItsLookingGap) {
  Start(Level(1, {1, 3}));
  const AutoplayBot& bot = AttachBot();
  UntilWave(0);
  world.Frames(AutoplayBot::LOOK_EVERY);
  EXPECT_EQ(bot.Sight().Enemies().size(), static_cast<std::size_t>(Standing(0)));
  KillWave(0);
  ASSERT_TRUE(RunUntil([&] { return Standing(1) > 0; }));
  const int standing = Standing(1);
  world.Frames(AutoplayBot::LOOK_EVERY);
  EXPECT_EQ(standing, 3);
  EXPECT_EQ(bot.Sight().Enemies().size(), static_cast<std::size_t>(Standing(1)));
}

}  // namespace
