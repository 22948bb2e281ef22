#pragma once
// The drops' pictures, drawn from primitives around their centre, def.size across: coins, the
// boss's gold, the pot of gold, the brain and the supply items, and the shadow they cast.

#include "engine/render/Picture.h"

namespace content {

struct DropDef;

engine::PictureRef DropPicture(const DropDef& def);
// A soft dark disc of the given width; its object flattens it onto the ground.
engine::PictureRef DropShadowPicture(float width);

}  // namespace content
