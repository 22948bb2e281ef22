#pragma once
// Shared look and small builders of the home panels: colours, pictures in rectangles, close buttons.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {
class Button;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace content::home_panel_kit {

inline constexpr engine::Color PANEL = engine::Color::Bytes(44, 50, 66);
inline constexpr engine::Color PANEL_DARK = engine::Color::Bytes(30, 34, 46);
inline constexpr engine::Color BACKDROP = engine::Color::Bytes(0, 0, 0, 150);
inline constexpr engine::Color BUTTON = engine::Color::Bytes(70, 130, 200);
inline constexpr engine::Color BUY = engine::Color::Bytes(60, 170, 80);
inline constexpr engine::Color CLOSE = engine::Color::Bytes(200, 70, 60);
inline constexpr engine::Color LABEL = engine::Color::Bytes(230, 232, 240);

// A picture fitted into a rectangle centred at position of the parent's centre.
engine::Image* Picture(engine::Scene& scene, std::string name, engine::Transform* parent,
                       engine::Vector2 position, engine::Vector2 size, engine::PictureRef picture);
// A label; texts let the pointer through.
engine::Text* Label(engine::Scene& scene, std::string name, engine::Transform* parent,
                    engine::Vector2 position, engine::Vector2 size, std::string text, float fontSize);
engine::Button* Button(engine::Scene& scene, std::string name, engine::Transform* parent,
                       engine::Vector2 position, engine::Vector2 size, std::string label, engine::Color color,
                       std::function<void()> onClick);
// A hidden panel of size at the parent's centre.
engine::Image* Panel(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vector2 size);
// The round "X" in a panel's upper right corner.
engine::Button* CloseButton(engine::Scene& scene, engine::Transform* panel, engine::Vector2 panelSize,
                            std::function<void()> onClick, std::string name = "btnCloseDetail");

}  // namespace content::home_panel_kit
