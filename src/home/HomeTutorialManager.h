#pragma once
// The home scene's one-time tutorial: six messages about the houses, paged by Next, closed for good.

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class HomeTutorialManager final : public engine::Behaviour {
 public:
  static constexpr int LAST_MESSAGE = 5;

  engine::Image* imgTutorial = nullptr;  // the tutorial panel
  engine::Button* btnNext = nullptr;
  engine::Text* textNext = nullptr;
  engine::Text* textInstruction = nullptr;
  engine::GameObject* touchTutorial = nullptr;  // the tap hint of the first message

  // Shows the tutorial when the record has not seen it and this is the home scene.
  void Start() override;
  void ShowTutorial();
  // Next: the following message; the button gives up at the last one.
  void ShowMessage();
  // Remembers the tutorial in the record and saves.
  void CloseTutorial();
  int MessageIndex() const { return messageIndex_; }

 private:
  void ShowText();
  int messageIndex_ = 0;
};
