#pragma once
// Where the home panel's tabs plug into its frame. The frame (HomeManager) switches tabs, hides the
// details and runs the upgrade bars; what a tab shows and what its details do live behind this
// interface, set on HomeManager::tabs by the scene. Every call may assume the frame has already
// shown the tab's root panel.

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
