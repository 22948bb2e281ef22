/*
 * Small builders for the home panels, each adding one styled piece to a parent and returning it
 * for the caller to wire up. They build on one another: a close button is an icon button, whose
 * sign is an icon. Backdrops and upgrade bars come back hidden, so the caller has to activate
 * them.
 */
#include "content/home/HomeWidgets.h"

#include <utility>

#include "content/home/HomePictures.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::home_ui {

template <class T>
T* Hidden(T* piece) {
  piece->gameObject->SetActive(false);
  return piece;
}
// The template's body is in this file, so other files can link just the types instantiated here.
// Hiding another kind of piece needs a line of its own.
template engine::Image* Hidden<engine::Image>(engine::Image*);
template engine::Button* Hidden<engine::Button>(engine::Button*);

engine::Image* Backdrop(engine::Scene& scene, const char* name, engine::Transform* parent) {
  return Hidden(MakeFullPanel(scene, name, parent, DIM));
}

engine::Image* Card(engine::Scene& scene, const char* name, engine::Transform* parent,
                    engine::Vector2 position, engine::Vector2 size, engine::Color color) {
  return MakeImage(scene, name, parent, CENTER, position, size, color, 36.f);
}

engine::Button* CloseButton(engine::Scene& scene, const char* name, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 position, std::function<void()> onClick) {
  engine::Button* button = IconButton(scene, name, parent, anchor, position, {110.f, 110.f},
                                      HomePictures::CloseSign(), RED, std::move(onClick));
  // Half of the 110 side makes the square a circle, in place of the 27.5 that IconButton sets.
  button->gameObject->GetComponent<engine::Image>()->cornerRadius = 55.f;
  return button;
}

engine::Button* IconButton(engine::Scene& scene, const char* name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::PictureRef picture, engine::Color color, std::function<void()> onClick) {
  engine::Image* face = MakeImage(scene, name, parent, anchor, position, size, color, size.y * 0.25f);
  auto* button = face->gameObject->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  // The sign takes 0.7 of the face, 77 of 110 on a close button, and lets presses through to the
  // face that holds the button.
  engine::Image* sign = Icon(scene, "Sign", face->transform, CENTER, {}, size * 0.7f, std::move(picture));
  sign->raycastTarget = false;
  return button;
}

engine::Image* Icon(engine::Scene& scene, const char* name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, engine::PictureRef picture) {
  engine::Image* icon = MakeImage(scene, name, parent, anchor, position, size, engine::Color::White());
  icon->picture = std::move(picture);
  icon->raycastTarget = false;
  return icon;
}

engine::Image* UpgradeBar(engine::Scene& scene, const char* name, engine::Transform* parent,
                          engine::Vector2 position, engine::Vector2 size, engine::Image** bar) {
  engine::Image* background = MakeImage(scene, name, parent, CENTER, position, size, BAR_BACK, size.y * 0.5f);
  engine::RectTransform* fillRect = engine::RectTransform::Create(scene, "Bar", background->transform);
  // Leaves a rim of 6 on each side, through which the background shows.
  fillRect->Stretch({6.f, 6.f}, {-6.f, -6.f});
  auto* fill = fillRect->gameObject->AddComponent<engine::Image>(GREEN);
  fill->fillMethod = engine::FillMethod::HORIZONTAL;
  fill->SetFillAmount(0.f);
  fill->raycastTarget = false;
  // A caller with no need to move the fill may pass null.
  if (bar) *bar = fill;
  return Hidden(background);
}

}  // namespace content::home_ui
