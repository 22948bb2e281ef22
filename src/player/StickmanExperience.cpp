/*
 * Keeps the controller's level, experience and threshold together with the GameInfoManager record,
 * and redraws the bar and texts. Load copies the record in first, because AddExp counts on the
 * controller's copy and writes the result back. AddDailyRewardExp counts on the record itself.
 * Both finish a level-up through CelebrateLevelUp.
 */
#include "player/StickmanExperience.h"

#include <cmath>

#include "engine/core/TextFormat.h"
#include "player/NullSafe.h"
#include "player/StickmanController.h"
#include "player/StickmanFeedback.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"
#include "tables/StickmanConstant.h"

using engine::TextFormat;
using null_safe::SetActive;
using null_safe::SetFill;
using null_safe::SetText;
using SC = StickmanController;

void StickmanExperience::Load(const GameInfoManager& info) {
  SC& s = controller_;
  s.level = info.level;
  s.exp = info.exp;
  s.levelExp = info.GetCurrentLevelExp();
  ShowExp(s.exp / s.levelExp);
  SetText(s.textLevel, TextFormat::Format("{0}", s.level));
}

void StickmanExperience::LoadBonus(const GameInfoManager& info) {
  controller_.expBonus = info.GetCurrentExpBonus();
}

void StickmanExperience::AddExp(float enemyExp) {
  SC& s = controller_;
  if (s.level == StickmanConstant::MAX_LEVEL) return;
  GameInfoManager* info = GameInfoManager::Instance;
  // Only the bonus share is rounded up: with exp 90, enemyExp 15 and expBonus 0.1 this gives 90 +
  // 15 + 2 = 107.
  s.exp = s.exp + enemyExp + std::ceil(s.expBonus * enemyExp);
  if (info) info->exp = s.exp;
  if (s.exp >= s.levelExp) {
    // The surplus carries into the next level: 107 against a levelExp of 100 leaves 7. This has to
    // come before levelExp is replaced below, since the price paid is the old level's.
    s.exp -= s.levelExp;
    if (info) info->exp = s.exp;
    if (s.level < StickmanConstant::MAX_LEVEL) {
      ++s.level;
      if (info) {
        // The record must hold the new level before the getters run: they take no level argument,
        // so the record is all they can go by.
        info->level = s.level;
        s.levelExp = info->GetCurrentLevelExp();
        s.startHealth = info->GetCurrentHealth();
        s.startMagic = info->GetCurrentMagic();
      }
    }
    SetText(s.textLevel, TextFormat::Format("{0}", s.level));
    SetText(s.textHealth, TextFormat::Format("{0}/{1}", s.health, s.startHealth));
    SetText(s.textMagic, TextFormat::Format("{0}/{1}", s.magic, s.startMagic));
    CelebrateLevelUp();
  }
  // Reaching MAX_LEVEL empties the bar, whatever experience is left over.
  ShowExp(s.level < StickmanConstant::MAX_LEVEL ? s.exp / s.levelExp : 0.f);
}

void StickmanExperience::AddDailyRewardExp(float value) {
  SC& s = controller_;
  GameInfoManager* info = GameInfoManager::Instance;
  // Without a record there is nothing to credit, whereas AddExp can go on with the controller's
  // copy.
  if (!info || info->level == StickmanConstant::MAX_LEVEL) return;
  info->exp += value;
  const float need = info->GetCurrentLevelExp();
  if (info->exp >= need) {
    info->exp -= need;
    if (info->level < StickmanConstant::MAX_LEVEL) {
      ++info->level;
      s.levelExp = info->GetCurrentLevelExp();
      s.startHealth = info->GetCurrentHealth();
      s.startMagic = info->GetCurrentMagic();
      SetText(s.textLevel, TextFormat::Format("{0}", info->level));
      SetText(s.textHealth, TextFormat::Format("{0}/{1}", s.startHealth, s.startHealth));
      SetText(s.textMagic, TextFormat::Format("{0}/{1}", s.startMagic, s.startMagic));
      CelebrateLevelUp();
    }
  }
  ShowExp(info->level < StickmanConstant::MAX_LEVEL ? info->exp / info->GetCurrentLevelExp() : 0.f);
}

void StickmanExperience::CelebrateLevelUp() {
  SC& s = controller_;
  engine::Vector3 overHead = s.transform->Position();
  overHead.y += SC::LEVEL_UP_TEXT_HEIGHT;
  StickmanFeedback::SpawnText(s.worldCanvas, SC::LEVEL_UP_TEXT_TAG, SC::LEVEL_UP_TEXT, overHead);
  SetActive(s.resurrectionLight, true);
  s.Invoke(&StickmanController::HideResurrectionLight, SC::LEVEL_UP_LIGHT_DURATION, "HideResurrectionLight");
  StickmanFeedback::PlaySound(SoundConstant::SFX_LEVEL_UP);
}

void StickmanExperience::HideResurrectionLight() { SetActive(controller_.resurrectionLight, false); }

void StickmanExperience::ShowExp(float fill) { SetFill(controller_.UIExpBar, fill); }
