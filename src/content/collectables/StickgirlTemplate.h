#pragma once
// The stickgirl at the side of the field, and the confetti she throws over it:
//   Stickgirl      StickgirlController and her animator, at her feet
//     Body         at the hip
//       LegBack, LegFront, Torso
//       ArmBack    the flag's arm
//         Flag     hidden until she brings it out; its Cloth waves
//       Head       at the neck
//         Eyes, EyesHeart (hidden), Tears (hidden)
//       ArmFront   the wand's and the rocket's arm
//         Wand     shown while she blows; BlowPos at its ring is where bubbles appear
//         Rocket   shown while she brings out the firework
//         FireworkPos   where the rocket leaves her hand
//   Confettis      over the field; its children Confetti0 (middle), Confetti1 (left), Confetti2 (right)
//                  rain scraps of paper while shown, hidden at first

class StickgirlController;

namespace engine {
class Scene;
}

namespace content {

struct StickgirlDef;

// The stickgirl of collectables/companions.json, or of def.
StickgirlController* BuildStickgirl(engine::Scene& scene);
StickgirlController* BuildStickgirl(engine::Scene& scene, const StickgirlDef& def);

}  // namespace content
