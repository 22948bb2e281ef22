#pragma once
// The Skill tab: ten skills raised one level at a time for a skill point, up to level 30, each with
// a detail panel that shows what the next level gives.

#include <string>
#include <string_view>

class HomeManager;

class HomeSkills {
 public:
  static constexpr int MAX_LEVEL = 30;
  static constexpr std::string_view PICTURE_PATH = "Graphic/UI/Skills/Img-";

  explicit HomeSkills(HomeManager& home) : home_(home) {}
  void LoadSkills();
  void OpenUpgradeSkillPanel(std::string_view skillName);
  void ShowSkillDetail(std::string_view skillName);
  void UpgradeSkill();

  // "HEALTH +1.5% > +3%" and so on for a skill at level; empty for a key that is no skill.
  static std::string Description(std::string_view skillName, int level);

 private:
  HomeManager& home_;
};
