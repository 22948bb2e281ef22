#pragma once
// What the home panel's frame asks of its tabs when it switches a tab or a bar fills. HomeManager's
// own parts answer; a stand-in set on HomeManager::tabs takes their place (tests of the frame
// alone). Every call may assume the frame has already shown the tab's root panel.

#include <string>

class HomeTabs {
 public:
  virtual ~HomeTabs() = default;
  // The six stats of the Inventory tab.
  virtual void LoadStats() = 0;
  // Rebuilds the inventory grid and the equipment slots from the record.
  virtual void LoadInventory() = 0;
  virtual void LoadSkills() = 0;
  virtual void LoadAbilities() = 0;
  // Refreshes the open detail when its upgrade bar has filled.
  virtual void ShowUpgradeDetail() = 0;
  virtual void ShowSkillDetail(const std::string& skillName) = 0;
  virtual void ShowAbilityDetail(const std::string& abilityName) = 0;
};
