/*
 * Changes the health, magic, defence and dodge values, which live in StickmanController; the class
 * itself holds only references. Load sets them from the record, and from then on a regeneration
 * tick, a hit or a magic expense changes a value and redraws its bar and counter at once. Changes
 * of magic are also passed to the EquipmentManager. A hit that empties the health ends in
 * MakeDead, while Revive clears the dead flag and opens a protected spell that ResetProtect
 * closes.
 */
#include "player/StickmanVitals.h"

#include <algorithm>
#include <cmath>

#include "collectables/StickgirlController.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "level/LevelManager.h"
#include "player/EquipmentManager.h"
#include "player/NullSafe.h"
#include "player/StickmanController.h"
#include "player/StickmanFeedback.h"
#include "player/StickmanMachineForm.h"
#include "player/StickmanPowerArms.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"

using engine::TextFormat;
using null_safe::SetActive;
using null_safe::SetBool;
using null_safe::SetFill;
using null_safe::SetText;
using SC = StickmanController;

namespace {

// The ability buttons follow the magic there is to spend.
void TellEquipment(float magic) {
  if (EquipmentManager::Instance) EquipmentManager::Instance->SetEnable(magic);
}

}  // namespace

// Leaves health, magic, defence and dodge as they are; those come from Load. With both clocks at
// zero, the first missing point is due at once instead of after a full wait.
void StickmanVitals::Reset() {
  SC& s = controller_;
  s.isDead = false;
  s.isProtected = false;
  s.protectDuration = 6.f;
  s.healthRegenTime = 0.f;
  s.magicRegenTime = 0.f;
  s.healthRegenAmount = 1.f;
  s.magicRegenAmount = 1.f;
}

void StickmanVitals::Load(const GameInfoManager& info) {
  SC& s = controller_;
  // The start values double as the caps for regeneration and the divisors of the bars.
  s.startHealth = s.health = info.GetCurrentHealth();
  ShowHealth();
  s.healthRegenDuration = info.GetCurrentHealthRegenDuration();
  s.startMagic = s.magic = info.GetCurrentMagic();
  ShowMagic();
  s.magicRegenDuration = info.GetCurrentMagicRegenDuration();
  TellEquipment(s.magic);
  s.defense = info.GetCurrentDefense() + info.GetDefenseBoostByItem();
  s.dodgeBonus = info.GetCurrentDodgeBonus() + info.GetDodgeBoostByItem();
}

void StickmanVitals::RegenerateHealth() {
  SC& s = controller_;
  // The clock moves on only when a point is given, so it runs out while the health is full. With a
  // wait of 5, a point at time 10 and a hit at time 30, the next call heals at once.
  if (s.Now() < s.healthRegenTime || s.health >= s.startHealth) return;
  s.health = std::min(s.health + s.healthRegenAmount, s.startHealth);
  ShowHealth();
  s.healthRegenTime = s.Now() + s.healthRegenDuration;
}

void StickmanVitals::RegenerateMagic() {
  SC& s = controller_;
  if (s.Now() < s.magicRegenTime || s.magic >= s.startMagic) return;
  // The cap also trims a partial step: 99.5 plus 1 with a start value of 100 gives 100.
  s.magic = std::min(s.magic + s.magicRegenAmount, s.startMagic);
  ShowMagic();
  s.magicRegenTime = s.Now() + s.magicRegenDuration;
  TellEquipment(s.magic);
}

void StickmanVitals::TakeDamage(float damage, engine::Vector3 hitPosition) {
  SC& s = controller_;
  if (s.isDead || s.isProtected) return;
  const engine::Vector3 textPos = s.transform->Position() + engine::Vector3{0.f, SC::TEXT_HEIGHT, 0.f};
  // The bonus is the chance to dodge: a draw of 0.2 against 0.25 is a miss, which shows its text
  // but costs no health and spawns no blood.
  if (s.GetRandom().Value() <= s.dodgeBonus) {
    StickmanFeedback::SpawnText(s.worldCanvas, "TextMiss", "MISS", textPos);
    return;
  }
  // The machine's defence replaces his own; the two are not added.
  const float effectiveDefense = s.isTransformedToMachine ? SC::MACHINE_DEFENSE : s.defense;
  const float reduction = effectiveDefense * damage;
  // Defence is a share of the damage, and the rest is rounded down in his favour: 15 at 0.25 loses
  // 3.75, leaving 11.25, so 11 is taken. A result below 1 takes nothing, yet the hit still shows
  // its text, blood and sound.
  const float taken = std::floor(damage - reduction);
  // std::clamp needs its lower bound not above the upper one, hence the std::max for a negative
  // start value.
  s.health = std::clamp(s.health - taken, 0.f, std::max(s.startHealth, 0.f));
  ShowHealth();
  StickmanFeedback::SpawnText(s.worldCanvas, "TextDamage", TextFormat::ToText(taken), textPos);
  StickmanFeedback::SpawnEffect("Blood", hitPosition);
  StickmanFeedback::PlaySound(SoundConstant::SFX_STICKMAN_HURT);
  if (s.health <= 0.f) MakeDead();
}

void StickmanVitals::MakeDead() {
  SC& s = controller_;
  // From here TakeDamage returns early, so further hits cannot run the death again.
  s.isDead = true;
  SetBool(machine_.ActiveAnimator(), "isDead", true);
  SetActive(s.wings, false);
  SetActive(s.shield, false);
  SetActive(s.electricAir, false);
  SetActive(s.shadow, false);
  powerArms_.Hide();
  if (s.canvas) s.canvas->gameObject->SetActive(false);
  if (StickgirlController::Instance) StickgirlController::Instance->SetLost();
  if (LevelManager::Instance) LevelManager::Instance->SetLose();
  StickmanFeedback::PlaySound(SoundConstant::SFX_STICKMAN_DEATH_VOICE);
}

void StickmanVitals::Revive() {
  SC& s = controller_;
  s.isDead = false;
  // TakeDamage ignores hits until the call scheduled below ends the protection; Reset sets its
  // length to 6.
  s.isProtected = true;
  SetActive(s.auraProtection, true);
  s.Invoke(&StickmanController::ResetProtect, s.protectDuration, "ResetProtect");
  // Halves go to the even neighbour: 91.5 gives 92, 94.5 gives 94.
  s.health = static_cast<float>(std::nearbyint(static_cast<double>(s.startHealth * SC::REVIVE_HEALTH_SHARE)));
  ShowHealth();
  SetBool(s.animator, "isDead", false);
}

void StickmanVitals::ResetProtect() {
  controller_.isProtected = false;
  SetActive(controller_.auraProtection, false);
}

// An expense larger than what is left is not refused: 3 minus 5 leaves 0. Whether the magic
// suffices has to be settled before the call.
void StickmanVitals::ReduceMagicPoint(float amount) {
  SC& s = controller_;
  s.magic = std::max(s.magic - amount, 0.f);
  ShowMagic();
  TellEquipment(s.magic);
}

// Only the number and its display change; isDead stays as it was, so this does not bring him back
// to life.
void StickmanVitals::RefillHealth() {
  controller_.health = controller_.startHealth;
  ShowHealth();
}

void StickmanVitals::ShowHealth() {
  const SC& s = controller_;
  // A start value of zero shows an empty bar instead of dividing by zero; 30 of 120 fills 0.25.
  const float fill = s.startHealth > 0.f ? s.health / s.startHealth : 0.f;
  SetFill(s.healthBar, fill);
  SetFill(s.UIHealthBar, fill);
  SetText(s.textHealth, TextFormat::Format("{0}/{1}", s.health, s.startHealth));
}

void StickmanVitals::ShowMagic() {
  const SC& s = controller_;
  SetFill(s.UIMagicBar, s.startMagic > 0.f ? s.magic / s.startMagic : 0.f);
  SetText(s.textMagic, TextFormat::Format("{0}/{1}", s.magic, s.startMagic));
}
