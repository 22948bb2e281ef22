/*
 * Builds two fixed records for tests to compare against: the defaults at a set time, and a large
 * one that starts from them and overwrites nearly every member. Nothing depends on the real clock
 * or on chance, so each call gives equal records.
 */
#include "SampleRecords.h"

#include <array>
#include <string>

#include "state/GameInfoConstant.h"

namespace sample {

GameInfo DefaultRecord() {
  return GameInfoConstant::GetDefaultGameInfos(engine::FixedClock({2026, 1, 1, 12}));
}

GameInfo LargeRecord() {
  static constexpr std::array<const char*, 7> KIND_WORDS = {"gun",      "helmet", "armor",   "ring",
                                                            "necklace", "boot",   "backpack"};
  // The literal is split after \x9C because the b that follows is a hex digit and would be read as
  // part of the escape.
  const std::string oddKey =
      "\xC3\x9C"
      "berschuss \"\xE2\x9C\x93\"\t\\";
  GameInfo g = DefaultRecord();
  g.isHomeTutorialShowed = true;
  g.isTutorialShowed = true;
  g.mapLevel = 137;
  // The stars cycle through 0, 3, 2, 1.
  for (int i = 0; i < 200; ++i) g.levelStars[i] = (i * 7) % 4;
  g.musicVolume = 0.1f;
  g.sfxVolume = 1.f;
  g.aimValue = 0.3333333f;
  g.firstLoginDate = {638000000000000000LL, DateTimeKind::LOCAL};
  g.lastReceivedMinerCoinsDate = DateTime{638100000000000000LL, DateTimeKind::UTC};
  g.lastReceivedDailyRewardDate = DateTime{638200000000000000LL, DateTimeKind::UNSPECIFIED};
  for (int i = 1; i <= 137; i += 3) g.receivedRewardLevels.push_back(i);
  g.level = 57;
  g.totalCoins = 2147483647;
  g.totalBrains = -12;
  g.exp = 12345.678f;
  int n = 0;
  for (std::string_view key : GameInfoConstant::SKILL_KEYS) {
    g.skillUnlocked[key] = n % 2 == 0;
    g.skillLevel[key] = n * 3;
    ++n;
  }
  g.skillUnlocked.Add(oddKey, true);
  g.skillLevel.Add(oddKey, -1);
  g.skillPoints = 9;
  g.abilityUnlocked["Grenade"] = true;
  g.abilityLevel["Grenade"] = 4;
  g.damageLevel = 31;
  g.mineLevel = 12;
  g.inventoryRowsUnlocked["Row6"] = true;
  g.inventoryRowsUnlocked["Row9"] = true;
  for (int i = 0; i < 499; ++i) {
    const int kind = i % 7;
    // Guns run from gun1 to gun5, the other kinds from 1 to 4.
    const int index = kind == 0 ? i % 5 + 1 : i % 4 + 1;
    g.inventoryItems.emplace_back("Item" + std::to_string(1767225600000LL + i * 1000LL),
                                  static_cast<ITEM_TYPE>(kind), KIND_WORDS[kind] + std::to_string(index),
                                  i % 11, kind == 0 ? 2 : 1, i % 13 == 0);
  }
  // Index 0 is the default gun, so index 8 is the item made with i = 7, which is again a gun: 7 %
  // 7 = 0.
  g.equippedGuns = {"ItemGunDefault", g.inventoryItems[8].id};
  return g;
}

}  // namespace sample
