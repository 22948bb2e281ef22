#pragma once
// The card a shown advertisement covers the screen with on the desktop: "Advertisement", the
// seconds left, and the close control once the viewer may close it. It follows the simulated SDK.

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class SimulatedAdsSdk;
class Text;
}  // namespace engine

class AdOverlayController final : public engine::Behaviour {
 public:
  static constexpr const char* TITLE = "Advertisement";

  engine::GameObject* card = nullptr;  // everything the overlay shows; hidden while no ad is on
  engine::Text* textCountdown = nullptr;
  engine::Button* btnClose = nullptr;

  void Update() override;
  // The close control: closing a rewarded ad before its end earns nothing.
  void OnButtonClosePressed();

 private:
  engine::SimulatedAdsSdk* Sdk() const;
};
