#pragma once
// Small steps the home panels repeat: showing, texts, the dimmed label of a control that cannot act,
// and the panel sounds.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace home_panel {

// White at alpha 150/255: the label of a control that cannot act.
inline constexpr engine::Color DIMMED = engine::Color::Bytes(255, 255, 255, 150);

inline void Show(const engine::Component* c, bool shown) {
  if (c) c->gameObject->SetActive(shown);
}
inline bool Shown(const engine::Component* c) { return c && c->gameObject->ActiveInHierarchy(); }
inline void SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}
// The control acts or not; its label is white, or dimmed.
inline void SetUsable(engine::Button* button, engine::Text* label, bool usable) {
  if (button) button->SetInteractable(usable);
  if (label) label->color = usable ? engine::Color::White() : DIMMED;
}
// Keeps the label's own colour, with alpha 1 or 150/255.
inline void SetUsableKeepingColour(engine::Button* button, engine::Text* label, bool usable) {
  if (button) button->SetInteractable(usable);
  if (label) label->color.a = usable ? 1.f : 150.f / 255.f;
}

void PlaySound(std::string_view name);

// The level badge's text of a skill or ability cell: child 1 of the cell, its first child.
engine::Text* BadgeText(const engine::Image* cell);
// A skill or ability cell as the record has it: the badge when unlocked, the lock when not, the level.
void ShowUpgradeCell(const engine::Image* cell, bool unlocked, int level);

}  // namespace home_panel
