/*
 * Writes the player's stats and the health and magic counters from the record into HomeManager's
 * text fields. Without a record both methods leave the texts as they are.
 */
#include "home/HomeStats.h"

#include "engine/core/TextFormat.h"
#include "home/HomeManager.h"
#include "home/HomeUi.h"
#include "state/GameInfoManager.h"

using engine::TextFormat;

void HomeStats::LoadStats() {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return;
  const auto put = [](engine::Text* text, float value) {
    home_panel::SetText(text, TextFormat::PlainDecimal(value));
  };
  put(home_.textDamageStat, record->GetDamageStat());
  put(home_.textHealthStat, record->GetHealthStat());
  put(home_.textMagicStat, record->GetMagicStat());
  put(home_.textDefenseStat, record->GetDefenseStat());
  put(home_.textDodgeStat, record->GetDodgeStat());
  put(home_.textSpeedStat, record->GetSpeedStat());
}

// The current value fills both sides of the slash, so the counter always reads as full: a health
// of 120 gives "120/120".
void HomeStats::UpdateUIValue() {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return;
  const std::string health = TextFormat::PlainDecimal(record->GetCurrentHealth());
  const std::string magic = TextFormat::PlainDecimal(record->GetCurrentMagic());
  home_panel::SetText(home_.textHealth, TextFormat::Format("{0}/{1}", health, health));
  home_panel::SetText(home_.textMagic, TextFormat::Format("{0}/{1}", magic, magic));
}
