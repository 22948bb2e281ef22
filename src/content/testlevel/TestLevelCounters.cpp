/*
 * Builds a strip under ui.hud with two icon and number pairs, and stores the two texts in ui for
 * later updates. ui.hud must already be set, since the strip is created as its child. The icons
 * and texts are children of the strip in turn, so moving the strip moves them all.
 */
#include "content/testlevel/TestLevelCounters.h"

#include <utility>

#include "content/level/LevelInterface.h"
#include "content/level/LevelPictures.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// The middle of the parent's left edge, so the x positions below run rightwards along the strip.
constexpr Vector2 LEFT{0.f, 0.5f};

engine::Image* Icon(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 position,
                    engine::PictureRef picture) {
  engine::Image* icon = MakeImage(scene, name, parent, LEFT, position, {54.f, 54.f}, Color::White());
  icon->picture = std::move(picture);
  // Decoration must not catch presses meant for what lies beneath it.
  icon->raycastTarget = false;
  return icon;
}

engine::Text* Counter(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 position) {
  engine::Text* text = MakeText(scene, name, parent, LEFT, position, {180.f, 60.f}, "0", 40.f);
  text->alignment = engine::TextAlign::MIDDLE_LEFT;
  return text;
}

}  // namespace

void BuildTestLevelCounters(engine::Scene& scene, LevelInterface& ui) {
  engine::Image* strip = MakeImage(scene, "Counters", ui.hud, {0.f, 1.f}, {300.f, -205.f}, {520.f, 70.f},
                                   Color::Bytes(20, 20, 30, 150), 30.f);
  strip->raycastTarget = false;
  Icon(scene, "CoinIcon", strip->transform, {40.f, 0.f}, LevelPictures::Coin());
  // The text shows "0" until something writes to it through ui.
  ui.textTotalCoins = Counter(scene, "TextTotalCoins", strip->transform, {160.f, 0.f});
  Icon(scene, "BrainIcon", strip->transform, {300.f, 0.f}, LevelPictures::Brain());
  ui.textTotalBrains = Counter(scene, "TextTotalBrains", strip->transform, {420.f, 0.f});
}

}  // namespace content
