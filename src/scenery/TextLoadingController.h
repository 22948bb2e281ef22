#pragma once
// The loading screen's "LOADING" text, whose dots count up and start over every few tenths of a
// second of game time.

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

class TextLoadingController final : public engine::Behaviour {
 public:
  static constexpr std::array<std::string_view, 4> LOADING_TEXTS = {"LOADING", "LOADING .", "LOADING ..",
                                                                    "LOADING ..."};

  // Runtime.
  engine::Text* textLoading = nullptr;  // the text on the same object
  int count = 0;                        // which of the four forms comes next
  float changeTime = 0.f;               // game time of the last change
  float changeDuration = 0.4f;          // seconds between changes

  void Start() override;
  void Update() override;
};
