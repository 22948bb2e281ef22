#pragma once
// The level's ability buttons (mine, grenade, SUV): shows those the player has unlocked and makes
// each look enabled only while the stickman has the magic its ability costs.

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Button;
}

class EquipmentManager final : public engine::Behaviour, public engine::SceneInstance<EquipmentManager> {
 public:
  // Before the stickman, who asks for the buttons' look at his own start.
  static constexpr int EXECUTION_ORDER = -50;
  // The label of a button that cannot act.
  static constexpr engine::Color DISABLED_LABEL_COLOR = engine::Color::Bytes(255, 255, 255, 150);

  // Scene data.
  engine::Button* btnMine = nullptr;
  engine::Button* btnGrenade = nullptr;
  engine::Button* btnSUV = nullptr;

  // Magic cost of each ability ("Mine", "Grenade", "SUV"), taken at start.
  std::map<std::string, float> requiredMagicPoints;

  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  void Awake() override { RegisterInstance(this); }
  void Start() override;

  // Shows the buttons of the unlocked abilities and hides the others.
  void ShowCurrentEquipments();
  // Each ability's button can act exactly when magicPoints covers its cost (in a level only).
  void SetEnable(float magicPoints);

 private:
  bool IsLevel() const;
  engine::Button* ButtonOf(const std::string& ability) const;
  // Interactable or not, with the label dimmed when not.
  static void SetLook(engine::Button* button, bool interactable);
};
