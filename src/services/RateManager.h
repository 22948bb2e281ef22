#pragma once
// The rate prompt of the home scene: it sends the player to the game's store page.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Image;
}

class RateManager final : public engine::Behaviour, public engine::SceneInstance<RateManager> {
 public:
  // The store page, a setting of the build.
  static const char* StoreUrl();

  engine::Image* rateBackground = nullptr;
  engine::Image* ratePanel = nullptr;

  void Awake() override { RegisterInstance(this); }

  void OpenRatePanel();
  // Opens the store page through the platform, then closes the panel; a failure is logged.
  void ProcessRate();
  void CloseRatePanel();
};
