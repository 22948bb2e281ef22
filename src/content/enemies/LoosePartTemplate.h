#pragma once
// The loose copies a dying zombie throws off, each a picture of the part on a small physics body:
// a beheaded zombie's head, knocked off backwards (DummyHeadController) or pushed with the kind's own
// throw (DummyBodyPartController), and the parts of an exploded one, which tumble at random
// (BodyPartController).

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct ZombieKindDef;

// The loose head of a head shot, named after its pool tag.
engine::GameObject* BuildDummyHead(engine::Scene& scene, const ZombieKindDef& kind);
// Whether the kind has a part of that name that flies apart.
bool HasLoosePart(const ZombieKindDef& kind, const std::string& partName);
// The loose copy of the part of that name ("head", "body", "LeftArm", "RightArm", "LeftLeg",
// "RightLeg", "LeftWing", "RightWing" or "Weapon"); nullptr for a part the kind does not have.
engine::GameObject* BuildLoosePart(engine::Scene& scene, const ZombieKindDef& kind,
                                   const std::string& partName);

}  // namespace content
