/*
 * Shows the skills' levels and details and spends skill points on them. LoadSkills fills the grid
 * cells from the record, OpenUpgradeSkillPanel selects a skill in HomeManager's currentSkill, and
 * UpgradeSkill raises that selected skill. An upgrade is recorded and saved at once, then starts
 * the bar; the open detail shows the new level only when the bar has filled and HomeManager calls
 * ShowSkillDetail again. The class keeps no state beyond its reference to HomeManager, so
 * everything is read afresh from the record and the manager's fields.
 */
#include "home/HomeSkills.h"

#include "engine/core/TextFormat.h"
#include "engine/ui/Image.h"
#include "home/HomeManager.h"
#include "home/HomeUi.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"
#include "tables/StickmanConstant.h"

using engine::TextFormat;
using SC = StickmanConstant;

namespace {

std::string Percents(std::string_view pattern, float bonus, int level) {
  const auto at = [bonus](int l) {
    return TextFormat::PlainDecimal((bonus * static_cast<float>(l)) * 100.f);
  };
  return TextFormat::Format(pattern, at(level), at(level + 1));
}

std::string Seconds(std::string_view pattern, float basic, float decrease, int level) {
  const auto at = [&](int l) { return TextFormat::PlainDecimal(basic - decrease * static_cast<float>(l)); };
  return TextFormat::Format(pattern, at(level), at(level + 1));
}

// A missing record or a skill without an entry counts as level 0. Find is used because the lookup
// must not add an entry.
int SkillLevelOf(std::string_view skill) {
  const GameInfoManager* record = GameInfoManager::Instance;
  const int* level = record ? record->skillLevel.Find(skill) : nullptr;
  return level ? *level : 0;
}

}  // namespace

// The keys must match the record's spelling exactly. The text always names level + 1 too, even at
// MAX_LEVEL, which is why ShowSkillDetail replaces it there.
std::string HomeSkills::Description(std::string_view skill, int level) {
  if (skill == "Health") return Percents("HEALTH +{0}% > +{1}%", SC::BASIC_HEALTH_PERCCENT_BONUS, level);
  if (skill == "Magic") return Percents("MAGIC +{0}% > +{1}%", SC::BASIC_MAGIC_PERCCENT_BONUS, level);
  if (skill == "Health Regeneration") {
    return Seconds("HEALTH REGEN {0} S > {1} S", SC::BASIC_HEALTH_REGEN_DURATION,
                   SC::HEALTH_REGEN_DURATION_DECREASE, level);
  }
  if (skill == "Magic Regeneration") {
    return Seconds("MAGIC REGEN {0} S > {1} S", SC::BASIC_MAGIC_REGEN_DURATION,
                   SC::MAGIC_REGEN_DURATION_DECREASE, level);
  }
  if (skill == "Defense") return Percents("DEFENSE +{0}% > +{1}%", SC::BASIC_DEFENSE_BONUS, level);
  if (skill == "Gold") return Percents("GOLD +{0}% > +{1}%", SC::BASIC_GOLD_BONUS, level);
  if (skill == "Exp") return Percents("EXP +{0}% > +{1}%", SC::BASIC_EXP_BONUS, level);
  if (skill == "Headshot") {
    return Percents("HEADSHOT DAMAGE +{0}% > +{1}%", SC::BASIC_HEADSHOT_DAMAGE_PERCENT_BONUS, level);
  }
  if (skill == "Dodge") return Percents("DODGE +{0}% > +{1}%", SC::BASIC_DODGE_BONUS, level);
  if (skill == "Speed") return Percents("SPEED +{0}% > +{1}%", SC::BASIC_SPEED_BONUS, level);
  return {};
}

void HomeSkills::LoadSkills() {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return;
  // The record drives the loop, so a cell whose name is not in skillUnlocked keeps the look it
  // had. Only the first cell with that name and a background is filled.
  for (const auto& [key, unlocked] : record->skillUnlocked) {
    for (const SkillBackground& cell : home_.skillBackgrounds) {
      if (cell.name != key || !cell.background) continue;
      home_panel::ShowUpgradeCell(cell.background, unlocked, SkillLevelOf(key));
      break;
    }
  }
}

void HomeSkills::OpenUpgradeSkillPanel(std::string_view skillName) {
  // Set before anything is shown, because UpgradeSkill and the refresh after the bar both act on
  // currentSkill.
  home_.currentSkill = std::string(skillName);
  home_panel::Show(home_.inventoryBackground, true);
  home_panel::Show(home_.panelSkillUpgrade, true);
  ShowSkillDetail(skillName);
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeSkills::ShowSkillDetail(std::string_view skillName) {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return;
  if (home_.imgSkill) {
    home_.imgSkill->picture = home_.Picture(std::string(PICTURE_PATH) + std::string(skillName));
  }
  const int level = SkillLevelOf(skillName);
  home_panel::SetText(home_.textSkillLevel, TextFormat::Format("LVL : {0}/30", level));
  const std::string description = Description(skillName, level);
  // An unknown key has no description and leaves the previous text standing. The maximum-level
  // line must come second to overwrite the description.
  if (!description.empty()) home_panel::SetText(home_.textSkillUpgradeDescription, description);
  if (level == MAX_LEVEL) home_panel::SetText(home_.textSkillUpgradeDescription, "MAXIMUM LEVEL");
  // HomeManager also calls this when the bar has filled, so these two lines are what put the
  // finished bar away.
  if (home_.skillUpgradeBar) home_.skillUpgradeBar->SetFillAmount(0.f);
  home_panel::Show(home_.skillUpgradeBackground, false);
  // A running bar is not considered here; UpgradeSkill itself turns such a press away.
  home_panel::SetUsable(home_.btnSkillUpgrade, home_.textSkillUpgrade,
                        record->skillPoints > 0 && level < MAX_LEVEL);
}

void HomeSkills::UpgradeSkill() {
  GameInfoManager* record = GameInfoManager::Instance;
  if (!record || home_.IsSkillUpgrading() || home_.currentSkill.empty()) return;
  const std::string skill = home_.currentSkill;
  const int level = SkillLevelOf(skill);
  if (record->skillPoints <= 0 || level >= MAX_LEVEL) return;
  // The purchase is saved before the bar starts, so leaving while it runs loses nothing. With 1
  // point and a skill at level 4, the record holds 0 points and level 5, the points counter
  // disappears and the cell's badge reads "5/30".
  record->skillPoints -= 1;
  record->skillLevel[skill] = level + 1;
  record->SaveGame();
  home_panel::Show(home_.textSkillPoints, record->skillPoints > 0);
  home_panel::SetText(home_.textSkillPoints, TextFormat::Format("{0}", record->skillPoints));
  for (const SkillBackground& cell : home_.skillBackgrounds) {
    if (cell.name != skill) continue;
    home_panel::SetText(home_panel::BadgeText(cell.background), TextFormat::Format("{0}/30", level + 1));
    break;
  }
  // Health and magic have counters on the home screen, which are redrawn here after the new level
  // is in the record.
  if (skill == "Health") {
    const std::string health = TextFormat::PlainDecimal(record->GetCurrentHealth());
    home_panel::SetText(home_.textHealth, TextFormat::Format("{0}/{1}", health, health));
  }
  if (skill == "Magic") {
    const std::string magic = TextFormat::PlainDecimal(record->GetCurrentMagic());
    home_panel::SetText(home_.textMagic, TextFormat::Format("{0}/{1}", magic, magic));
  }
  home_.StartSkillUpgradeBar();
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}
