#include "content/testlevel/DemoAim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace content {

void DemoAim::Update() {
  if (pressed_ || !joyStick) return;
  const auto* rect = joyStick->gameObject->GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  // Wait for the interface to lay the canvas out for the window.
  if (!canvas || canvas->ScreenSize().x <= 0.f) return;
  // The press lands where a finger would put it, in the interface's screen space (y up).
  const engine::Rect pixels = rect->ScreenRect();
  const engine::Vector2 center{pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f};
  const engine::Vector2 reach{pixels.width * 0.5f * direction.x, -pixels.height * 0.5f * direction.y};
  engine::PointerEvent press;
  press.pointerId = FINGER;
  press.position = canvas->PixelsToScreenPoint(center + reach);
  press.pressPosition = press.position;
  press.pressed = joyStick->gameObject;
  joyStick->OnPointerDown(press);
  pressed_ = true;
}

}  // namespace content
