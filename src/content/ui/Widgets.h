#pragma once
// Small builders for the interface pieces every scene is made of: canvases, panels, texts, buttons.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Scene;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace content {

// A screen canvas laid out at 1920×1080.
engine::Canvas* MakeScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder = 0);
// A panel filling its parent.
engine::Image* MakeFullPanel(engine::Scene& scene, std::string name, engine::Transform* parent,
                             engine::Color color, engine::PictureRef picture = nullptr);
// A rectangle pinned by its centre at anchor + position.
engine::Image* MakeImage(engine::Scene& scene, std::string name, engine::Transform* parent,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                         engine::Color color, float cornerRadius = 0.f);
// A text with an outline that shrinks (to half its size at most) rather than leave its box.
engine::Text* MakeText(engine::Scene& scene, std::string name, engine::Transform* parent,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                       std::string text, float fontSize, engine::Color color = engine::Color::White());
// A rounded button with a centred label; onClick runs on a tap.
engine::Button* MakeButton(engine::Scene& scene, std::string name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           std::string label, engine::Color color, std::function<void()> onClick);
// A horizontal slider from 0 to 1: a rounded track, a fill of the given colour from its start to the
// value, and a round handle at the value. Only the track takes the finger.
engine::Slider* MakeSlider(engine::Scene& scene, std::string name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color fill);

}  // namespace content
