#pragma once
// Takes every press on an overlay (a button's cool-down), so that the control under it cannot act.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace content {

class PressCatcher final : public engine::Component, public engine::PointerHandler {
 public:
  unsigned HandledEvents() const override { return POINTER_DOWN | POINTER_UP | POINTER_CLICK; }
};

}  // namespace content
