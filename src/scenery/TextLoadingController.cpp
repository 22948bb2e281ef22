/*
 * Shows the next form of the text once changeDuration has passed since the last change; the count
 * moves on even when the object has no text.
 */
#include "scenery/TextLoadingController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void TextLoadingController::Start() {
  textLoading = gameObject->GetComponent<engine::Text>();
  count = 0;
  changeTime = 0.f;
  changeDuration = 0.4f;
}

void TextLoadingController::Update() {
  const float now = static_cast<float>(GetTime().time);
  if (now < changeTime + changeDuration) return;
  if (textLoading) textLoading->text.assign(LOADING_TEXTS[static_cast<std::size_t>(count)]);
  // Wraps at the end of the list: after 3 comes (3 + 1) % 4 = 0, the form without dots.
  count = (count + 1) % static_cast<int>(LOADING_TEXTS.size());
  changeTime = now;
}
