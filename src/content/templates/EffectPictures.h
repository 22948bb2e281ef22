#pragma once
// The pictures of the pooled effects, drawn from primitives in world units around the origin.

#include <string_view>

#include "engine/render/Picture.h"

namespace content {

struct EffectDef;

// Whether look names one of the effect pictures.
bool IsEffectLook(std::string_view look);
// The picture of def's look, def.size across, in def's colours.
engine::PictureRef EffectPicture(const EffectDef& def);

}  // namespace content
