// Every drop the level's pools make is taken when the stickman walks onto it where it has landed: the
// drops' tags and the stickman's table of pick-ups agree.

#include <cmath>
#include <ostream>
#include <string>

#include "LevelFixture.h"
#include "pools/CollectablePooler.h"

namespace {

enum class Gift { COINS, BRAIN, SUPPLY };

struct DropCase {
  const char* pool;  // the collectable pooler's tag
  Gift gift;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.pool; }

class DropPickUpTest : public LevelFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropPickUpTest, TheStickmanTakesTheDropWhereItLies) {
  const DropCase c = GetParam();
  Start(Level(1, {1}));
  // Far enough that a coin's throw cannot land it on him: a touch made in the air takes nothing.
  const engine::Vector3 at = Stickman().transform->Position() + engine::Vector3{-5.f, 1.f, 0.f};
  engine::GameObject* drop = CollectablePooler::Instance->SpawnFromPool(c.pool, at, {}, 1.f);
  ASSERT_NE(drop, nullptr);
  engine::GameObject* shadow = drop->FindChild("Shadow");
  ASSERT_NE(shadow, nullptr);
  ASSERT_TRUE(RunUntil([&] { return shadow->ActiveSelf(); }, 3.f)) << "it lands";
  ASSERT_GT(std::abs(drop->transform->Position().x - Stickman().transform->Position().x), 1.f);

  const int coins = Info().totalCoins;
  const int brains = Info().totalBrains;
  const bool dropToTheLeft = drop->transform->Position().x < Stickman().transform->Position().x;
  Stickman().SetMove(dropToTheLeft ? "left" : "right", true);
  const auto taken = [&] {
    switch (c.gift) {
      case Gift::COINS:
        return Info().totalCoins > coins;
      case Gift::BRAIN:
        return Info().totalBrains == brains + 1;
      case Gift::SUPPLY:
        return !drop->ActiveSelf();
    }
    return false;
  };
  EXPECT_TRUE(RunUntil(taken, 4.f)) << "the stickman walked past it";
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropPickUpTest,
    ::testing::Values(DropCase{"SmallBronze", Gift::COINS}, DropCase{"BigGold", Gift::COINS},
                      DropCase{"BossGold", Gift::COINS}, DropCase{"PotOfGold", Gift::COINS},
                      DropCase{"Brain", Gift::BRAIN}, DropCase{"Wings", Gift::SUPPLY},
                      DropCase{"MedKit", Gift::SUPPLY}, DropCase{"Antidote", Gift::SUPPLY},
                      DropCase{"StimPack", Gift::SUPPLY}),
    [](const ::testing::TestParamInfo<DropCase>& p) { return std::string(p.param.pool); });

}  // namespace
