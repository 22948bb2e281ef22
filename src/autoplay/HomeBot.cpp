#include "autoplay/HomeBot.h"

#include <string>

#include "autoplay/AutoplayHands.h"
#include "autoplay/ScreenControls.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Button.h"

void HomeBot::Enter(float now) {
  lastTap_ = now;  // the scene is seen before the first tap
  leftForLevel_ = false;
}

bool HomeBot::Tap(const engine::Component* control, AutoplayHands& hands, float now) {
  engine::Vector2 pixel;
  if (!control || !hands.TapDone() || now - lastTap_ < TAP_GAP || !ScreenControls::Center(control, pixel)) {
    return false;
  }
  hands.Tap(pixel);
  lastTap_ = now;
  return true;
}

void HomeBot::Play(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel) {
  if (leftForLevel_) return;
  const std::string wanted = engine::TextFormat::Format("LEVEL {0}", wantedLevel);
  const engine::Button* level = ScreenControls::ButtonLabelled(scene, wanted);
  if (!level) level = ScreenControls::ButtonLabelled(scene, "LEVEL 1");
  hasMap_ = false;
  if (level && Tap(level, hands, now)) leftForLevel_ = true;
}
