#pragma once
// An action button of the level, told apart by its name: reload, switch guns, drop a mine, throw a
// grenade, call the SUV, turn into the war machine, raise the power arms. The ability buttons show
// their magic cost; every button with a cool-down shows an overlay whose filled part is the share of
// the cool-down still to run.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FunctionButtonController final : public engine::Behaviour, public engine::PointerHandler {
 public:
  static constexpr const char* RELOAD = "Btn-Reload";
  static constexpr const char* SWITCH_GUN = "Btn-SwitchGun";
  static constexpr const char* MINE = "Btn-Mine";
  static constexpr const char* GRENADE = "Btn-Grenade";
  static constexpr const char* SUV = "Btn-SUV";
  static constexpr const char* TRANSFORM = "Btn-Transform";
  static constexpr const char* POWER = "Btn-Power";
  // Cool-downs of the machine form and the power arms: at the level's start, and after each use.
  static constexpr float TRANSFORM_START_COOLDOWN = 25.f;
  static constexpr float TRANSFORM_COOLDOWN = 45.f;
  static constexpr float POWER_START_COOLDOWN = 22.f;
  static constexpr float POWER_COOLDOWN = 27.f;
  static constexpr const char* MP_FORMAT = "MP : {0}";
  // Where the mine is dropped above the stickman's position, and where the SUV falls from.
  static constexpr float MINE_DROP_HEIGHT = 0.5f;
  static constexpr float SUV_DROP_X = 0.f;
  static constexpr float SUV_DROP_Y = 7.f;

  // Scene data.
  std::string buttonName;  // equal to the button object's name

  // Found at set-up among the button's children.
  engine::Text* textMP = nullptr;       // "MP : {0}", ability buttons only
  engine::Image* btnDisable = nullptr;  // the cool-down overlay
  float magicPoints = 0.f;              // magic cost of the ability

  // The ability cool-downs: running, start time (game time), length.
  bool isUsingMine = false;
  bool isUsingGrenade = false;
  bool isUsingSUV = false;
  float mineCoolDownTime = 0.f;
  float grenadeCoolDownTime = 0.f;
  float SUVCoolDownTime = 0.f;
  float mineCoolDownDuration = 0.f;
  float grenadeCoolDownDuration = 0.f;
  float SUVCoolDownDuration = 0.f;
  // True while the transform (power) cool-down runs, despite the names.
  bool canUseTransform = false;
  bool canUsePower = false;
  float transformCoolDownTime = 0.f;
  float powerCoolDownTime = 0.f;
  float transformCoolDownDuration = 0.f;
  float powerCoolDownDuration = 0.f;

  void Start() override;
  // The overlays follow the cool-downs on the physics step.
  void FixedUpdate() override;

  unsigned HandledEvents() const override { return POINTER_DOWN; }
  // A press: what the button does, by its name.
  void OnPointerDown(const engine::PointerEvent& event) override;

  // Restart the transform (power) cool-down from now, keeping its length.
  void SetCanUseTransform();
  void SetCanUsePower();
  // Start the transform (power) cool-down from now for seconds (the tutorial's close).
  void StartTransformCoolDown(float seconds);
  void StartPowerCoolDown(float seconds);

  // The first level on a record whose tutorial has not been finished: the tutorial holds the
  // transform and power cool-downs back until it closes.
  static bool IsTutorialPending();

 private:
  float Now() const;
  // The set-up of the cost label and the overlay from the children.
  void FindChildren();
  // Mine, grenade and SUV: an ability object from the equipment pool, paid with magic.
  void UseAbility(std::string_view tag, bool& isUsing, float& coolDownTime);
  void UseTransform();
  void UsePower();
  void ShowOverlay();
  // Fills the overlay for a cool-down; true when it has run out.
  bool ShowCoolDown(float startTime, float duration);
  void EndAbilityCoolDown(bool& isUsing);
  void EndCoolDown(bool& isCooling);
};
