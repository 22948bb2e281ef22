/*
 * Turns the extra damage on and off by writing it to the controller, which holds both the amount
 * and the pooled effect. Start also books ResetDamageBoost after BOOST_DURATION.
 */
#include "player/StickmanDamageBoost.h"

#include "engine/core/GameObject.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "player/StickmanFeedback.h"
#include "pools/EffectPooler.h"
#include "scenery/DamageBoostEffectController.h"
#include "tables/StickmanConstant.h"

using SC = StickmanController;

void StickmanDamageBoost::Reset() {
  controller_.electricAir = nullptr;
  controller_.damageBoost = 0.f;
}

void StickmanDamageBoost::Start(engine::Vector3 pickUpPos) {
  SC& s = controller_;
  // Assigned rather than added, so a second stim pack during a boost does not stack.
  s.damageBoost = StickmanConstant::DAMAGE_PICK_UP_BOOST;
  s.Invoke(&StickmanController::ResetDamageBoost, SC::BOOST_DURATION, "ResetDamageBoost");
  StickmanFeedback::SpawnEffect("Smiley", pickUpPos);
  // Without a pooler the effect stays null and SetElectricAirPos returns early, while the damage
  // bonus still applies.
  s.electricAir = EffectPooler::Instance
                      ? EffectPooler::Instance->SpawnFromPool("ElectricAir", pickUpPos, {}, 1.f)
                      : nullptr;
  SetElectricAirPos();
}

void StickmanDamageBoost::End() {
  controller_.damageBoost = 0.f;
  controller_.electricAir = nullptr;
}

void StickmanDamageBoost::SetElectricAirPos() {
  if (!controller_.electricAir || !RightHandController::Instance) return;
  if (auto* effect = controller_.electricAir->GetComponent<DamageBoostEffectController>()) {
    effect->SetTarget(RightHandController::Instance->bulletPos);
  }
}
