#include "content/home/HomeTutorialPanel.h"

#include "content/home/HomePictures.h"
#include "content/home/HomeWidgets.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeTutorialManager.h"

namespace content {

using namespace home_ui;

void BuildHomeTutorialPanel(engine::Scene& scene, engine::Transform* canvas, HomeTutorialManager& tutorial) {
  // Over the sky, so the houses it speaks of and the walking buttons stay in sight and in reach.
  engine::Image* card = Hidden(MakeImage(scene, "imgTutorial", canvas, TOP, {0.f, -275.f}, {1300.f, 210.f},
                                         engine::Color::Bytes(34, 40, 62, 235), 36.f));
  tutorial.imgTutorial = card;
  tutorial.textInstruction =
      MakeText(scene, "textInstruction", card->transform, CENTER, {-120.f, 0.f}, {1000.f, 190.f}, "", 44.f);
  // The longer pages take two lines, left of the buttons.
  tutorial.textInstruction->wrap = true;
  tutorial.textInstruction->BestFit();
  tutorial.btnNext = MakeButton(scene, "btnNextHomeTutorial", card->transform, {1.f, 0.5f}, {-140.f, 45.f},
                                {220.f, 100.f}, "NEXT", GREEN, [&tutorial] { tutorial.ShowMessage(); });
  tutorial.textNext = tutorial.btnNext->Label();
  MakeButton(scene, "btnCloseHomeTutorial", card->transform, {1.f, 0.5f}, {-140.f, -55.f}, {220.f, 80.f},
             "CLOSE", RED, [&tutorial] { tutorial.CloseTutorial(); });
  // Over the home house while the camera stands at the start.
  engine::Image* hint =
      Icon(scene, "touchTutorial", canvas, CENTER, {-108.f, -150.f}, {140.f, 140.f}, HomePictures::TapHint());
  hint->gameObject->SetActive(false);
  tutorial.touchTutorial = hint->gameObject;
}

}  // namespace content
