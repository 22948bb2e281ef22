#pragma once
// The miner's panel: coins and brains buy mine levels, which raise the coins the mine pays once a
// day; each upgrade is followed by a one-second bar.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "home/HousePanel.h"
#include "home/UpgradeProgress.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class MinerManager final : public engine::Behaviour,
                           public engine::SceneInstance<MinerManager>,
                           public HousePanel {
 public:
  static constexpr const char* MINE_FORMAT = "MINE (LEVEL {0})";

  engine::Image* houseBackground = nullptr;
  engine::Image* panelMiner = nullptr;
  engine::Text* textMine = nullptr;
  engine::Text* textCoin = nullptr;  // coins per hour
  engine::Image* upgradeBackground = nullptr;
  engine::Image* upgradeBar = nullptr;
  engine::Text* textCoinPrice = nullptr;
  engine::Text* textBrainPrice = nullptr;
  engine::Button* btnUpgrade = nullptr;
  engine::Text* textUpgrade = nullptr;
  engine::Text* textTotalCoins = nullptr;
  engine::Text* textTotalBrains = nullptr;

  void Awake() override { RegisterInstance(this); }
  void Start() override { progress_ = {}; }
  void Update() override;

  void OpenPanel() override;
  void ClosePanel() override;
  // One mine level for its coins and brains, unless a bar runs or either currency is short.
  void Upgrade();
  bool IsUpgrading() const { return progress_.isUpgrading; }

 private:
  void Refresh();
  UpgradeProgress progress_;
};
