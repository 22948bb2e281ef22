#pragma once
// The player's side of a level: the stickman with his gun arm, war machine and power arms, the guns
// and equipment managers, the display and the on-screen controls wired to them, and the abilities'
// pools.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class EffectPooler;
class StickmanController;

namespace content {

struct LevelInterface;

// Builds it all; the display and controls go under the interface's in-play layer. Call after the
// ground and the effect pooler exist.
StickmanController* BuildLevelPlayer(engine::Scene& scene, const LevelInterface& ui, EffectPooler* effects,
                                     float startX, float groundTop);

}  // namespace content
