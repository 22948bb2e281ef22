#pragma once
// The stickman's experience and level: what a kill or a reward adds (kills with the experience
// bonus), the level-up with its bigger health and magic, its text, glow and sound.

class GameInfoManager;
class StickmanController;

class StickmanExperience {
 public:
  explicit StickmanExperience(StickmanController& controller) : controller_(controller) {}

  // The level and experience from the record, shown on the bar and the counter.
  void Load(const GameInfoManager& info);
  // The experience bonus from the record's stats.
  void LoadBonus(const GameInfoManager& info);

  void AddExp(float enemyExp);
  // A reward of the home scene, credited straight to the record.
  void AddDailyRewardExp(float value);
  // LEVEL_UP_LIGHT_DURATION after a level-up.
  void HideResurrectionLight();

 private:
  void CelebrateLevelUp();
  void ShowExp(float fill);

  StickmanController& controller_;
};
