/*
 * Shows, labels and tints interface pieces through three helpers that do nothing when given null,
 * so callers can pass optional scene fields without checking them first.
 */
#include "home/HomeLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void HomeLook::SetShown(const engine::Component* c, bool shown) {
  if (c) c->gameObject->SetActive(shown);
}

void HomeLook::SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

void HomeLook::SetDimmed(engine::Graphic* graphic, bool dimmed) {
  if (graphic) graphic->color = engine::Color{1.f, 1.f, 1.f, dimmed ? DIMMED_ALPHA : 1.f};
}
