#pragma once
// The pieces the home scene's panels are made of, on top of the shared widgets: cards, close
// buttons, labelled prices and the one-second upgrade bar.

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

namespace content {

namespace home_ui {

inline constexpr engine::Vector2 CENTER{0.5f, 0.5f};
inline constexpr engine::Vector2 TOP{0.5f, 1.f};
inline constexpr engine::Vector2 TOP_LEFT{0.f, 1.f};
inline constexpr engine::Vector2 TOP_RIGHT{1.f, 1.f};
inline constexpr engine::Vector2 BOTTOM{0.5f, 0.f};
inline constexpr engine::Color DIM = engine::Color::Bytes(8, 10, 20, 180);
inline constexpr engine::Color CARD = engine::Color::Bytes(34, 40, 62, 250);
inline constexpr engine::Color INSET = engine::Color::Bytes(22, 26, 42, 255);
inline constexpr engine::Color GREEN = engine::Color::Bytes(70, 170, 80);
inline constexpr engine::Color BLUE = engine::Color::Bytes(70, 130, 200);
inline constexpr engine::Color RED = engine::Color::Bytes(200, 60, 60);
inline constexpr engine::Color GOLD = engine::Color::Bytes(250, 200, 50);
inline constexpr engine::Color BAR_BACK = engine::Color::Bytes(20, 20, 30, 230);

// Hides what was just built and hands it back.
template <class T>
T* Hidden(T* piece);
// A full-screen dimmed backdrop that takes every press behind the panel over it.
engine::Image* Backdrop(engine::Scene& scene, const char* name, engine::Transform* parent);
// An opaque rounded card.
engine::Image* Card(engine::Scene& scene, const char* name, engine::Transform* parent,
                    engine::Vector2 position, engine::Vector2 size, engine::Color color = CARD);
// A round red button with a cross.
engine::Button* CloseButton(engine::Scene& scene, const char* name, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 position, std::function<void()> onClick);
// A square button showing a picture, no label.
engine::Button* IconButton(engine::Scene& scene, const char* name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::PictureRef picture, engine::Color color, std::function<void()> onClick);
// An icon of the given picture.
engine::Image* Icon(engine::Scene& scene, const char* name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, engine::PictureRef picture);
// The upgrade bar: its background (returned, hidden) with the filling bar as child "Bar".
engine::Image* UpgradeBar(engine::Scene& scene, const char* name, engine::Transform* parent,
                          engine::Vector2 position, engine::Vector2 size, engine::Image** bar);

}  // namespace home_ui
}  // namespace content
