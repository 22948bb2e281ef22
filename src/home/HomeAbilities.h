#pragma once
// The Ability tab: the mine, the grenade and the SUV, raised one level at a time for coins and
// brains at a price that grows with the level, up to level 30.

#include <string_view>

class HomeManager;

class HomeAbilities {
 public:
  static constexpr int MAX_LEVEL = 30;
  static constexpr std::string_view PICTURE_PATH = "Graphic/UI/Abilities/Img-";

  explicit HomeAbilities(HomeManager& home) : home_(home) {}
  void LoadAbilities();
  void OpenUpgradeAbilityPanel(std::string_view abilityName);
  void ShowAbilityDetail(std::string_view abilityName);
  void UpgradeAbility();

  // Prices of the step from level to level + 1.
  static int CoinPrice(std::string_view abilityName, int level);
  static int BrainPrice(std::string_view abilityName, int level);

 private:
  HomeManager& home_;
};
