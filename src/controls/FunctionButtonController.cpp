/*
 * Runs one button's action and its cool-down. A press is dispatched by buttonName to the gun arm,
 * to a pooled ability object or to the stickman, and all but the gun actions then record a start
 * time and show the overlay. FixedUpdate compares that time with the game clock, shrinks the
 * overlay and ends the cool-down when nothing is left. Start must come first, as it finds the
 * label, the overlay and the magic cost that a press relies on.
 */
#include "controls/FunctionButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "pools/EquipmentPooler.h"
#include "state/GameInfoManager.h"
#include "tables/AbilityConstant.h"

namespace {

// The ability an ability button uses ("" for the other buttons).
std::string_view AbilityOf(std::string_view buttonName) {
  if (buttonName == FunctionButtonController::MINE) return "Mine";
  if (buttonName == FunctionButtonController::GRENADE) return "Grenade";
  if (buttonName == FunctionButtonController::SUV) return "SUV";
  return "";
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject->SetActive(active);
}

}  // namespace

bool FunctionButtonController::IsTutorialPending() {
  return LevelManager::Instance && LevelManager::Instance->IsTutorialPending();
}

float FunctionButtonController::Now() const { return static_cast<float>(GetTime().time); }

void FunctionButtonController::Start() {
  const std::string& name = gameObject->name;
  isUsingMine = isUsingGrenade = isUsingSUV = false;
  // Only the button of that name starts out cooling; on the others the flag stays false, so
  // FixedUpdate skips this cool-down.
  canUseTransform = name == TRANSFORM;
  canUsePower = name == POWER;
  // While the tutorial is pending neither cool-down runs; TutorialManager::CloseTutorial starts
  // them, so that reading time does not count.
  if (IsTutorialPending()) canUseTransform = canUsePower = false;

  mineCoolDownTime = grenadeCoolDownTime = SUVCoolDownTime = 0.f;
  transformCoolDownTime = powerCoolDownTime = Now();
  mineCoolDownDuration = AbilityConstant::COOLDOWN_DURATION["Mine"];
  grenadeCoolDownDuration = AbilityConstant::COOLDOWN_DURATION["Grenade"];
  SUVCoolDownDuration = AbilityConstant::COOLDOWN_DURATION["SUV"];
  transformCoolDownDuration = TRANSFORM_START_COOLDOWN;
  powerCoolDownDuration = POWER_START_COOLDOWN;
  FindChildren();
}

void FunctionButtonController::FindChildren() {
  const std::string& name = gameObject->name;
  if (transform->ChildCount() == 0) return;
  if (name == TRANSFORM || name == POWER) {
    // These two buttons have no cost label, so their overlay is the first child; on the others the
    // label comes first and the overlay second.
    btnDisable = transform->GetChild(0)->gameObject->GetComponent<engine::Image>();
    return;
  }
  textMP = transform->GetChild(0)->gameObject->GetComponent<engine::Text>();
  if (transform->ChildCount() > 1)
    btnDisable = transform->GetChild(1)->gameObject->GetComponent<engine::Image>();
  const std::string_view ability = AbilityOf(name);
  // Without a GameInfoManager the cost stays 0, and the magic test in UseAbility then passes for
  // any magic of 0 or more.
  if (!ability.empty() && GameInfoManager::Instance)
    magicPoints = GameInfoManager::Instance->GetEquipmentMagicPoint(ability);
  if (textMP) textMP->text = engine::TextFormat::Format(MP_FORMAT, magicPoints);
}

void FunctionButtonController::OnPointerDown(const engine::PointerEvent& /*event*/) {
  StickmanController* stickman = StickmanController::Instance;
  // The Use methods take the instance without a test of their own and rely on this one.
  if (!stickman) return;
  if (buttonName == RELOAD || buttonName == SWITCH_GUN) {
    RightHandController* arm = RightHandController::Instance;
    // The machine form blocks only the two gun actions here; UsePower makes its own test, and the
    // mine, grenade and SUV have none.
    if (stickman->isTransformedToMachine || !arm) return;
    if (buttonName == RELOAD) {
      arm->Reload();
    } else {
      arm->SwitchGun();
    }
  } else if (buttonName == MINE) {
    UseAbility("Mine", isUsingMine, mineCoolDownTime);
  } else if (buttonName == GRENADE) {
    UseAbility("Grenade", isUsingGrenade, grenadeCoolDownTime);
  } else if (buttonName == SUV) {
    UseAbility("SUV", isUsingSUV, SUVCoolDownTime);
  } else if (buttonName == TRANSFORM) {
    UseTransform();
  } else if (buttonName == POWER) {
    UsePower();
  }
}

// The caller passes the flag and start time of the ability's own cool-down by reference, so one
// body serves all three. The running cool-down is not tested here: the overlay lying over the
// button is what takes further presses.
void FunctionButtonController::UseAbility(std::string_view tag, bool& isUsing, float& coolDownTime) {
  StickmanController* stickman = StickmanController::Instance;
  // Magic equal to the cost is enough: with a cost of 30, 30 goes through, while 29 leaves before
  // anything is spawned, paid or cooled down.
  if (stickman->magic < magicPoints) return;
  if (EquipmentPooler* pooler = EquipmentPooler::Instance) {
    const engine::Vector3 at = stickman->transform->Position();
    if (tag == "Mine") {
      pooler->SpawnFromPool(tag, {at.x, at.y + MINE_DROP_HEIGHT, 0.f}, {}, 1.f);
    } else if (tag == "Grenade") {
      // Thrown the way the stickman faces.
      const float facing = stickman->transform->LocalScale().x >= 0.f ? 1.f : -1.f;
      pooler->SpawnFromPool(tag, {at.x, at.y + MINE_DROP_HEIGHT, 0.f}, {}, facing);
    } else {
      // The SUV comes down at a fixed place in the level, wherever the stickman stands.
      pooler->SpawnFromPool(tag, {SUV_DROP_X, SUV_DROP_Y, 0.f}, {}, 1.f);
    }
  }
  isUsing = true;
  // The cost gives way to the overlay until EndAbilityCoolDown swaps them back.
  SetActive(textMP, false);
  ShowOverlay();
  coolDownTime = Now();
  stickman->ReduceMagicPoint(magicPoints);
}

void FunctionButtonController::UseTransform() {
  StickmanController* stickman = StickmanController::Instance;
  if (stickman->isDead) return;
  // The cool-down counts from the press, so time spent as the machine is part of its 45 seconds.
  StartTransformCoolDown(TRANSFORM_COOLDOWN);
  stickman->TransformToMachine();
}

void FunctionButtonController::UsePower() {
  StickmanController* stickman = StickmanController::Instance;
  if (stickman->isDead || stickman->isTransformedToMachine) return;
  StartPowerCoolDown(POWER_COOLDOWN);
  stickman->ShowMuscularArms();
}

// The length kept is the last one set: 25 seconds before the first use, 45 after it.
void FunctionButtonController::SetCanUseTransform() { StartTransformCoolDown(transformCoolDownDuration); }

void FunctionButtonController::SetCanUsePower() { StartPowerCoolDown(powerCoolDownDuration); }

void FunctionButtonController::StartTransformCoolDown(float seconds) {
  canUseTransform = true;
  // The overlay starts full; the next physics step begins to shrink it.
  ShowOverlay();
  transformCoolDownTime = Now();
  transformCoolDownDuration = seconds;
}

void FunctionButtonController::StartPowerCoolDown(float seconds) {
  canUsePower = true;
  ShowOverlay();
  powerCoolDownTime = Now();
  powerCoolDownDuration = seconds;
}

void FunctionButtonController::ShowOverlay() {
  if (!btnDisable) return;
  btnDisable->gameObject->SetActive(true);
  btnDisable->SetFillAmount(1.f);
}

void FunctionButtonController::FixedUpdate() {
  // The flag is tested first, so a button that is not cooling never has its overlay touched by
  // another ability's times.
  if (isUsingMine && ShowCoolDown(mineCoolDownTime, mineCoolDownDuration)) EndAbilityCoolDown(isUsingMine);
  if (isUsingGrenade && ShowCoolDown(grenadeCoolDownTime, grenadeCoolDownDuration))
    EndAbilityCoolDown(isUsingGrenade);
  if (isUsingSUV && ShowCoolDown(SUVCoolDownTime, SUVCoolDownDuration)) EndAbilityCoolDown(isUsingSUV);
  if (canUseTransform && ShowCoolDown(transformCoolDownTime, transformCoolDownDuration))
    EndCoolDown(canUseTransform);
  if (canUsePower && ShowCoolDown(powerCoolDownTime, powerCoolDownDuration)) EndCoolDown(canUsePower);
}

bool FunctionButtonController::ShowCoolDown(float startTime, float duration) {
  // The share left falls from 1 to 0: a 25-second cool-down begun at 10 gives 1 - 10 / 25 = 0.6 at
  // time 20, and runs out at 35. A length of zero gives 0 at once instead of dividing by it.
  const float fill = duration > 0.f ? 1.f - (Now() - startTime) / duration : 0.f;
  if (btnDisable) btnDisable->SetFillAmount(fill);
  // The result does not depend on the overlay, so a button without one still finishes its
  // cool-down.
  return fill <= 0.f;
}

void FunctionButtonController::EndAbilityCoolDown(bool& isUsing) {
  isUsing = false;
  SetActive(textMP, true);
  SetActive(btnDisable, false);
}

// Unlike EndAbilityCoolDown it leaves the label alone, as the transform and power buttons have
// none.
void FunctionButtonController::EndCoolDown(bool& isCooling) {
  isCooling = false;
  SetActive(btnDisable, false);
}
