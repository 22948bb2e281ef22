#pragma once
// The first level's tutorial on a fresh record: a panel of instructions that points at the level's
// controls one after the other, and starts the level when the player closes it.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class TutorialManager final : public engine::Behaviour, public engine::SceneInstance<TutorialManager> {
 public:
  // The last step, the supply pig's.
  static constexpr int LAST_MESSAGE = 6;
  // The label of the next control on the last step, where it closes the tutorial.
  static constexpr engine::Color DONE_NEXT_COLOR = engine::Color::Bytes(210, 210, 5, 255);

  // Scene data.
  engine::Image* imgTutorial = nullptr;  // the panel
  engine::Button* btnNext = nullptr;
  engine::Text* textNext = nullptr;
  engine::Text* textInstruction = nullptr;
  engine::Image* imgPig = nullptr;
  engine::Image* imgArrowBtnMoveRight = nullptr;
  engine::Image* imgArrowBtnMoveLeft = nullptr;
  engine::Image* imgArrowBtnShoot = nullptr;
  engine::Image* imgArrowBtnPowerShoot = nullptr;
  engine::Image* imgArrowBtnReload = nullptr;
  engine::Image* imgArrowBtnSwitch = nullptr;
  engine::Image* imgArrowBtnTransform = nullptr;
  engine::Button* btnTransform = nullptr;
  engine::Button* btnPower = nullptr;

  int messageIndex = 0;  // the step shown

  void Awake() override { RegisterInstance(this); }
  void Start() override;

  // The next control: the next step; on the last step, the close.
  void ShowMessage();
  // The close control: the record remembers the tutorial, and the level starts.
  void CloseTutorial();

 private:
  void HideArrows();
  static void Show(engine::Image* image, bool shown);
};
