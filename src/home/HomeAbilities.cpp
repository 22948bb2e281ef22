/*
 * Shows the abilities with their levels and prices, and spends coins and brains to raise one.
 * LoadAbilities fills the cells of the tab from the record; OpenUpgradeAbilityPanel then remembers
 * the tapped ability in home_.currentAbility, which UpgradeAbility later reads, so the panel has
 * to be opened before an upgrade can go through. Levels and balances live in GameInfoManager, and
 * what is on screen is written from them. The damage table doubles as the list of valid ability
 * keys.
 */
#include "home/HomeAbilities.h"

#include "engine/core/TextFormat.h"
#include "engine/ui/Image.h"
#include "home/HomeManager.h"
#include "home/HomeUi.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"
#include "tables/AbilityConstant.h"

using engine::TextFormat;

namespace {

bool IsAbility(std::string_view key) { return AbilityConstant::BASIC_DAMAGE.Contains(key); }

// A missing record and an ability without an entry both read as level 0, so a fresh game shows the
// price of the first step.
int LevelOf(std::string_view ability) {
  const GameInfoManager* record = GameInfoManager::Instance;
  const int* level = record ? record->abilityLevel.Find(ability) : nullptr;
  return level ? *level : 0;
}

}  // namespace

// The price is linear in the level: level 0 costs the base price, level 4 costs five times as
// much. An unknown key costs 0 without indexing the table, so a caller that spends must check the
// key itself, as UpgradeAbility does.
int HomeAbilities::CoinPrice(std::string_view ability, int level) {
  return IsAbility(ability) ? AbilityConstant::BASIC_UPGRADE_COIN_PRICE[ability] * (level + 1) : 0;
}

int HomeAbilities::BrainPrice(std::string_view ability, int level) {
  return IsAbility(ability) ? AbilityConstant::BASIC_UPGRADE_BRAIN_PRICE[ability] * (level + 1) : 0;
}

void HomeAbilities::LoadAbilities() {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return;
  for (const auto& [key, unlocked] : record->abilityUnlocked) {
    for (const AbilityBackground& cell : home_.abilityBackgrounds) {
      // A cell without a background is passed over and the search goes on; the first usable match
      // ends it.
      if (cell.name != key || !cell.background) continue;
      home_panel::ShowUpgradeCell(cell.background, unlocked, LevelOf(key));
      break;
    }
  }
}

void HomeAbilities::OpenUpgradeAbilityPanel(std::string_view abilityName) {
  home_.currentAbility = std::string(abilityName);
  home_panel::Show(home_.inventoryBackground, true);
  home_panel::Show(home_.panelAbilityUpgrade, true);
  ShowAbilityDetail(abilityName);
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeAbilities::ShowAbilityDetail(std::string_view abilityName) {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return;
  if (home_.imgAbility) {
    home_.imgAbility->picture = home_.Picture(std::string(PICTURE_PATH) + std::string(abilityName));
  }
  const int level = LevelOf(abilityName);
  home_panel::SetText(home_.textAbilityLevel, TextFormat::Format("LVL : {0}/30", level));
  if (IsAbility(abilityName)) {
    const auto damage = [&](int l) {
      return TextFormat::PlainDecimal(AbilityConstant::BASIC_DAMAGE[abilityName] +
                                      AbilityConstant::BASIC_DAMAGE_INCREASE * static_cast<float>(l));
    };
    home_panel::SetText(home_.textAbilityUpgradeDescription,
                        TextFormat::Format("DAMAGE +{0} > +{1}", damage(level), damage(level + 1)));
  }
  // Replaces the preview written just above, which at level 30 would promise the damage of level
  // 31.
  if (level == MAX_LEVEL) home_panel::SetText(home_.textAbilityUpgradeDescription, "MAXIMUM LEVEL");
  if (home_.abilityUpgradeBar) home_.abilityUpgradeBar->SetFillAmount(0.f);
  home_panel::Show(home_.abilityUpgradeBackground, false);
  const int coins = CoinPrice(abilityName, level);
  const int brains = BrainPrice(abilityName, level);
  const bool affordable = record->totalCoins >= coins && record->totalBrains >= brains && level < MAX_LEVEL;
  home_panel::SetUsable(home_.btnAbilityUpgrade, home_.textAbilityUpgrade, affordable);
  const bool priced = level < MAX_LEVEL;
  home_panel::Show(home_.imgAbilityUpgradeCoin, priced);
  home_panel::Show(home_.textAbilityUpgradeCoinPrice, priced);
  home_panel::Show(home_.imgAbilityUpgradeBrain, priced);
  home_panel::Show(home_.textAbilityUpgradeBrainPrice, priced);
  home_panel::SetText(home_.textAbilityUpgradeCoinPrice, TextFormat::Format("{0}", coins));
  home_panel::SetText(home_.textAbilityUpgradeBrainPrice, TextFormat::Format("{0}", brains));
}

void HomeAbilities::UpgradeAbility() {
  GameInfoManager* record = GameInfoManager::Instance;
  // The key check matters because an unknown ability is priced at 0 and would otherwise be raised
  // for free.
  if (!record || home_.IsAbilityUpgrading() || !IsAbility(home_.currentAbility)) return;
  const std::string ability = home_.currentAbility;
  const int level = LevelOf(ability);
  const int coins = CoinPrice(ability, level);
  const int brains = BrainPrice(ability, level);
  // Both balances and the level are tested before anything is deducted, so a refused upgrade
  // leaves the record untouched. A balance equal to the price is enough.
  if (record->totalCoins < coins || level >= MAX_LEVEL || record->totalBrains < brains) return;
  record->totalCoins -= coins;
  record->totalBrains -= brains;
  record->abilityLevel[ability] = level + 1;
  record->SaveGame();
  home_panel::SetText(home_.textTotalCoins, TextFormat::Format("{0}", record->totalCoins));
  home_panel::SetText(home_.textTotalBrains, TextFormat::Format("{0}", record->totalBrains));
  // Only the badge of the raised ability changes, which spares a full LoadAbilities.
  for (const AbilityBackground& cell : home_.abilityBackgrounds) {
    if (cell.name != ability) continue;
    home_panel::SetText(home_panel::BadgeText(cell.background), TextFormat::Format("{0}/30", level + 1));
    break;
  }
  home_.StartAbilityUpgradeBar();
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}
