#pragma once
// The start-up scene's trailer: a stickman holding the line against a row of zombies at dusk.

#include "engine/render/Picture.h"

namespace content {

// 16 × 9 units, centred on the origin.
engine::PictureRef TrailerPicture();
// A stick figure standing at feet (height 1.8 units), for pictures of the game's characters.
void AddStickFigure(engine::Picture& picture, engine::Vector2 feet, float scale, engine::Color color,
                    bool zombie);

}  // namespace content
