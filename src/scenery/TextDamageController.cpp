/*
 * Each spawn resets the text's size, notes the time, finds a place among its recent siblings, then
 * starts the rise and the timer that hides it. Placement tries the spot's own column, then the one
 * to the right, then the left, and StackedAbove works out the height in each.
 */
#include "scenery/TextDamageController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void TextDamageController::OnObjectSpawn() {
  transform->SetLocalScale(engine::Vector3::One());
  spawnTime_ = GetTime().time;
  StackAboveRecentTexts();
  if (animator) animator->SetBool(IS_MOVING_UP, true);
  Invoke(&TextDamageController::Deactivate, aliveDuration, "Deactivate");
}

void TextDamageController::StackAboveRecentTexts() {
  // Only siblings are compared, so a text without a parent stays at its spot; StackedAbove uses
  // the parent unchecked and relies on this.
  if (!transform->Parent()) return;
  const engine::Vector3 spot = transform->Position();
  // Every column full: the spot itself, where the oldest text has long risen away.
  engine::Vector3 placed = spot;
  for (const float side : {0.f, COLUMN_STEP, -COLUMN_STEP}) {
    const engine::Vector3 at = StackedAbove({spot.x + side, spot.y, spot.z});
    // The small margin forgives rounding from the repeated additions. With texts standing 0.42
    // apart, the fifth sits 1.68 above the spot and still fits; a sixth would need 2.10 and tries
    // the next column.
    if (at.y - spot.y <= MAX_STACK_RISE + 1e-4f) {
      placed = at;
      break;
    }
  }
  transform->SetPosition(placed);
}

engine::Vector3 TextDamageController::StackedAbove(engine::Vector3 at) const {
  const engine::Transform* parent = transform->Parent();
  // Each pass may move this text into the place of another; a handful of texts is the most a spot sees.
  for (int pass = 0; pass < 8; ++pass) {
    bool moved = false;
    for (int i = 0; i < parent->ChildCount(); ++i) {
      const engine::Transform* other = parent->GetChild(i);
      if (other == transform || !other->gameObject->ActiveSelf()) continue;
      const auto* text = other->gameObject->GetComponent<TextDamageController>();
      if (!text || GetTime().time - text->SpawnTime() > STACK_SECONDS) continue;
      const engine::Vector3 p = other->Position();
      if (std::fabs(p.x - at.x) > STACK_NEAR_X || std::fabs(p.y - at.y) >= STACK_STEP) continue;
      // Measured from the other text, not from the height reached so far: over one at 1.2 it goes
      // to 1.62, whether it was at 1.0 or 1.5.
      at.y = p.y + STACK_STEP;
      moved = true;
    }
    if (!moved) break;
  }
  return at;
}

void TextDamageController::Deactivate() {
  if (animator) animator->SetBool(IS_MOVING_UP, false);
  gameObject->SetActive(false);
}
