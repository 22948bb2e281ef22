/*
 * Thin wrappers over the shared widget makers that fix the anchor at the parent's centre, so
 * positions here are offsets from that centre with y upwards. Panels start hidden, and whoever
 * opens one has to activate it.
 */
#include "content/home/HomePanelKit.h"

#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::home_panel_kit {

engine::Image* Picture(engine::Scene& scene, std::string name, engine::Transform* parent,
                       engine::Vector2 position, engine::Vector2 size, engine::PictureRef picture) {
  engine::Image* image =
      MakeImage(scene, std::move(name), parent, {0.5f, 0.5f}, position, size, engine::Color::White());
  // The maker takes a colour rather than a picture, so the picture is set afterwards, over a white
  // base.
  image->picture = std::move(picture);
  return image;
}

engine::Text* Label(engine::Scene& scene, std::string name, engine::Transform* parent,
                    engine::Vector2 position, engine::Vector2 size, std::string text, float fontSize) {
  return MakeText(scene, std::move(name), parent, {0.5f, 0.5f}, position, size, std::move(text), fontSize,
                  LABEL);
}

engine::Button* Button(engine::Scene& scene, std::string name, engine::Transform* parent,
                       engine::Vector2 position, engine::Vector2 size, std::string label, engine::Color color,
                       std::function<void()> onClick) {
  return MakeButton(scene, std::move(name), parent, {0.5f, 0.5f}, position, size, std::move(label), color,
                    std::move(onClick));
}

engine::Image* Panel(engine::Scene& scene, std::string name, engine::Transform* parent,
                     engine::Vector2 size) {
  engine::Image* panel = MakeImage(scene, std::move(name), parent, {0.5f, 0.5f}, {}, size, PANEL, 24.f);
  panel->gameObject->SetActive(false);
  return panel;
}

// panelSize has to match the size the panel was made with, since it isn't read back from the
// panel. For 1000 x 620 the button's centre lands at {455, 265}; being 70 wide, it reaches 490 of
// 500, a gap of 10 to each edge.
engine::Button* CloseButton(engine::Scene& scene, engine::Transform* panel, engine::Vector2 panelSize,
                            std::function<void()> onClick, std::string name) {
  return Button(scene, std::move(name), panel, {panelSize.x * 0.5f - 45.f, panelSize.y * 0.5f - 45.f},
                {70.f, 70.f}, "X", CLOSE, std::move(onClick));
}

}  // namespace content::home_panel_kit
