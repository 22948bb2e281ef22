#pragma once
// The home scene's hub: a tap on a house opens its panel, one at a time, and never while a pausing
// panel (pause, daily reward, ad-reward confirmation) is open.

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "engine/input/Input.h"

class HousePanel;

class HouseManager final : public engine::Behaviour, public engine::SceneInstance<HouseManager> {
 public:
  bool isHouseOpened = false;       // a house panel is open; no other house opens meanwhile
  bool isPanelPauseOpened = false;  // a pausing panel is open; no house opens meanwhile
  engine::TouchPhase touchPhase = engine::TouchPhase::BEGAN;  // the phase that counts as a tap

  void Awake() override { RegisterInstance(this); }
  void Start() override;
  // Reads the first finger every frame (a frame without a physics step must not lose a tap).
  void Update() override;

  // The scene hands each house's panel over by its house name ("Miner", "Shop", "Home", "Gym",
  // "Map"). A house without a panel opens nothing.
  void SetPanel(std::string_view houseName, HousePanel* panel);
  HousePanel* Panel(std::string_view houseName) const;
  // The panel of the open house, or nullptr.
  HousePanel* OpenedPanel() const { return isHouseOpened ? opened_ : nullptr; }

  // Opens the named house's panel unless a house or a pausing panel is open (then silently nothing).
  void OpenHouse(std::string_view houseName);
  // Every house panel's close calls this: clears the lock and plays "button close".
  void SetHouseClosed();
  void SetPanelPauseOpened(bool value) { isPanelPauseOpened = value; }

 private:
  static constexpr std::array<std::string_view, 5> HOUSE_ORDER = {"Miner", "Shop", "Home", "Gym", "Map"};
  // Opens what a tap of this touch hits in the world, unless the interface took the press.
  void TapWorld(const engine::Touch& touch);

  std::array<HousePanel*, HOUSE_ORDER.size()> panels_{};
  HousePanel* opened_ = nullptr;
};
