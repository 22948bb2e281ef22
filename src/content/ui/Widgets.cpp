/*
 * Each builder creates an object, gives it a rectangle and adds the components that make it a
 * widget, then returns the main component for the caller to adjust. The larger widgets are built
 * on MakeImage: a button is an image with a Button and a text child, a slider an image with a
 * Slider and two child images. Rounding and label size follow from the height passed in, so a
 * widget keeps its look at other sizes.
 */
#include "content/ui/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {

// The order is passed straight to the canvas; callers that leave it out get 0.
engine::Canvas* MakeScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::GameObject* o = scene.CreateObject(std::move(name));
  return o->AddComponent<engine::Canvas>(engine::RenderMode::SCREEN_SPACE, sortingOrder);
}

engine::Image* MakeFullPanel(engine::Scene& scene, std::string name, engine::Transform* parent,
                             engine::Color color, engine::PictureRef picture) {
  engine::RectTransform* rect = engine::RectTransform::Create(scene, std::move(name), parent);
  // Stretching ties the panel to its parent's size, so no anchor or size is asked for.
  rect->Stretch();
  auto* image = rect->gameObject->AddComponent<engine::Image>(color, std::move(picture));
  // Lets a picture be pulled out of its proportions, so that it fills the whole panel instead of
  // leaving bare strips.
  image->preserveAspect = false;
  return image;
}

engine::Image* MakeImage(engine::Scene& scene, std::string name, engine::Transform* parent,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                         engine::Color color, float cornerRadius) {
  engine::RectTransform* rect = engine::RectTransform::Create(scene, std::move(name), parent);
  // MakeText places its box in the same way, so a text and an image given the same anchor,
  // position and size cover each other exactly.
  rect->Place(anchor, position, size);
  auto* image = rect->gameObject->AddComponent<engine::Image>(color);
  image->cornerRadius = cornerRadius;
  return image;
}

engine::Text* MakeText(engine::Scene& scene, std::string name, engine::Transform* parent,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                       std::string text, float fontSize, engine::Color color) {
  engine::RectTransform* rect = engine::RectTransform::Create(scene, std::move(name), parent);
  rect->Place(anchor, position, size);
  auto* label = rect->gameObject->AddComponent<engine::Text>(std::move(text), fontSize, color);
  // The outline is on for all texts made here; a caller that wants a plain one turns it off on the
  // returned component.
  label->outline = true;
  label->BestFit();  // a text longer than its box gets smaller rather than spill out
  return label;
}

engine::Button* MakeButton(engine::Scene& scene, std::string name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           std::string label, engine::Color color, std::function<void()> onClick) {
  engine::Image* face =
      MakeImage(scene, std::move(name), parent, anchor, position, size, color, size.y * 0.25f);
  auto* button = face->gameObject->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  // The label has its own child object that stretches over the face, so it follows the button's
  // size. That is why it isn't made with MakeText, which places a box of fixed size, and why the
  // outline and the fitting are set again here.
  engine::RectTransform* textRect = engine::RectTransform::Create(scene, "Text", face->transform);
  textRect->Stretch();
  auto* text = textRect->gameObject->AddComponent<engine::Text>(std::move(label), size.y * 0.45f);
  text->outline = true;
  text->BestFit();
  return button;
}

engine::Slider* MakeSlider(engine::Scene& scene, std::string name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color fill) {
  // Half the height turns the ends of the track into half circles, and the fill takes the same
  // radius so that its end follows the track's.
  const float round = size.y * 0.5f;
  engine::Image* track = MakeImage(scene, std::move(name), parent, anchor, position, size,
                                   engine::Color::Bytes(16, 18, 28), round);
  auto* slider = track->gameObject->AddComponent<engine::Slider>();
  engine::RectTransform* fillRect = engine::RectTransform::Create(scene, "Fill", track->transform);
  fillRect->Stretch();
  engine::Image* fillImage = fillRect->gameObject->AddComponent<engine::Image>(fill);
  fillImage->cornerRadius = round;
  // The fill and the knob lie over the track, so they must not catch the finger meant for it.
  fillImage->raycastTarget = false;
  engine::RectTransform* handle = engine::RectTransform::Create(scene, "Handle", track->transform);
  // The handle is 1.6 times as wide as the track is high and its corner radius is half that width:
  // a track 40 high gets a handle 64 wide with a radius of 32. Change the two factors together to
  // keep it round.
  handle->SetSizeDelta({size.y * 1.6f, size.y * 0.6f});
  engine::Image* knob = handle->gameObject->AddComponent<engine::Image>(engine::Color::White());
  knob->cornerRadius = size.y * 0.8f;
  knob->raycastTarget = false;
  // The slider works on these two rectangles, so both are linked before it is handed back.
  slider->fillRect = fillRect;
  slider->handleRect = handle;
  return slider;
}

}  // namespace content
