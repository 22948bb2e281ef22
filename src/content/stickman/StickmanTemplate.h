#pragma once
// Builds the stickman: his body of sticks posed by the animator, the bars over his head, the
// wearables of every item, the looks of the timed states, his physics body and his behaviour.
//
//   Stickman                 tag "Player": body, pick-up trigger, StickmanController, Animator
//     Body                   the visible stickman (hidden in machine form)
//       Torso                from the hip up
//         Backpacks/<item>   behind the torso
//         Armors/<item>
//         Wings              LeftWing, RightWing, with their own animator
//         Head/Helmets/<item>
//         BackHead/BackHelmets/<item>   the head seen from behind (hidden)
//         LeftArm            the far arm
//         RightArm           the near arm, which the gun arm copies when not aiming
//         MuscularArms       the power arms' holder (hidden)
//       LeftLeg/LowerLeftLeg
//       RightLeg/LowerRightLeg
//     Shadow
//     Canvas                 world canvas: HealthBarBackground/HealthBar, ReloadBackground/ReloadBar
//     Shield, AuraProtection, ResurrectionLight (hidden)

#include "content/stickman/StickmanDef.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// The stickman with his hip at position; returns the root, which carries the StickmanController.
engine::GameObject* BuildStickman(engine::Scene& scene, const StickmanDef& def, engine::Vector3 position);

}  // namespace content
