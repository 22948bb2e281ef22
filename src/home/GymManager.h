#pragma once
// The gym's panel: coins buy damage levels, one at a time, each followed by a one-second bar while
// the arms lift.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "home/HousePanel.h"
#include "home/UpgradeProgress.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class GymManager final : public engine::Behaviour,
                         public engine::SceneInstance<GymManager>,
                         public HousePanel {
 public:
  static constexpr const char* IS_ROTATING = "isRotating";
  static constexpr const char* LEVEL_FORMAT = "LEVEL {0}";

  engine::Image* houseBackground = nullptr;
  engine::Image* panelGym = nullptr;
  engine::Text* textDamageLevel = nullptr;
  engine::Image* imgRightArm = nullptr;  // animated arms, with animators
  engine::Image* imgLeftArm = nullptr;
  engine::Image* upgradeBackground = nullptr;
  engine::Image* upgradeBar = nullptr;
  engine::Button* btnBuy = nullptr;
  engine::Text* textCoin = nullptr;  // the price
  engine::Image* imgCoin = nullptr;
  engine::Text* textTotalCoins = nullptr;

  engine::Animator* rightArmAnimator = nullptr;
  engine::Animator* lefttArmAnimator = nullptr;

  void Awake() override { RegisterInstance(this); }
  void Start() override;
  void Update() override;

  void OpenPanel() override;
  void ClosePanel() override;
  // The buy button: one damage level for its price, unless a bar runs or the coins are short.
  void Upgrade();
  bool IsUpgrading() const { return progress_.isUpgrading; }

 private:
  void Refresh();
  void SetArmsRotating(bool rotating);
  UpgradeProgress progress_;
};
