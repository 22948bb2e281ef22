/*
 * Finds controls in a scene by label, name or parent, and works out where to touch them. The
 * scene-wide button lookups share FirstButton, which walks the objects in scene order and tests
 * IsPressable before the caller's own condition. IsPressable in turn builds on IsShown. No result
 * is kept between calls, so an answer holds only for the scene as it was at that moment.
 */
#include "autoplay/ScreenControls.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Every pressable button of the scene, first to last, until found says stop.
template <class Found>
const engine::Button* FirstButton(const engine::Scene& scene, Found found) {
  for (const auto& object : scene.Objects()) {
    const auto* button = object->GetComponent<engine::Button>();
    if (button && ScreenControls::IsPressable(button) && found(*button)) return button;
  }
  return nullptr;
}

}  // namespace

bool ScreenControls::IsShown(const engine::Component* control) {
  return control && control->gameObject->ActiveInHierarchy();
}

bool ScreenControls::IsPressable(const engine::Component* control) {
  if (!IsShown(control)) return false;
  const auto* button = control->gameObject->GetComponent<engine::Button>();
  // A shown control without a Button beside it counts as pressable; with one, the button must be
  // both enabled and interactable.
  return !button || (button->Enabled() && button->IsInteractable());
}

bool ScreenControls::Center(const engine::Component* control, engine::Vector2& pixel) {
  const auto* rect = control ? control->gameObject->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  const engine::Rect r = rect->ScreenRect();
  // A rectangle without area offers no point to touch. On this and the earlier failure pixel keeps
  // its old value, so callers must check the result.
  if (r.width <= 0.f || r.height <= 0.f) return false;
  pixel = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  return true;
}

const engine::Button* ScreenControls::ButtonLabelled(const engine::Scene& scene, std::string_view text) {
  return FirstButton(scene, [text](const engine::Button& button) {
    const engine::Text* label = button.Label();
    // The label has to be shown as well, so a button whose matching text is switched off is passed
    // over.
    return label && IsShown(label) && label->text == text;
  });
}

const engine::Button* ScreenControls::ButtonNamed(const engine::Scene& scene, std::string_view name) {
  return FirstButton(scene, [name](const engine::Button& button) { return button.gameObject->name == name; });
}

const engine::Button* ScreenControls::ButtonUnder(const engine::Component* root,
                                                  const engine::Button* except) {
  if (!root) return nullptr;
  std::vector<engine::Button*> buttons;
  root->gameObject->GetComponentsInChildren(buttons);
  for (const engine::Button* button : buttons) {
    // With except left null no button is excluded, since the list holds real buttons.
    if (button != except && IsPressable(button)) return button;
  }
  return nullptr;
}

const engine::Text* ScreenControls::TextStarting(const engine::Scene& scene, std::string_view prefix) {
  for (const auto& object : scene.Objects()) {
    const auto* text = object->GetComponent<engine::Text>();
    // An empty prefix matches the first shown text.
    if (text && IsShown(text) && std::string_view(text->text).starts_with(prefix)) return text;
  }
  return nullptr;
}
