/*
 * Builds the keyframed clips and the state machines that play them, one for the stickman's body
 * and one for his wings. Game code steers them by parameter name, and the transitions turn those
 * values into states: death can interrupt any state, the vehicle any state while he is alive, and
 * the rest move between idling, running and jumping. Each controller is built on first request,
 * and later requests share it.
 */
#include "content/stickman/StickmanAnimations.h"

#include <memory>

#include "content/stickman/StickmanPictures.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorCondition.h"

namespace content {
namespace {

using engine::AnimatorCondition;
using A = StickmanAnimations;

// A slow 1.6 s breath. The first and last keys are equal, as in the other looping clips, so the
// repeat shows no jump.
engine::AnimationClipRef Idle() {
  auto clip = std::make_shared<engine::AnimationClip>("Idle", true);
  clip->AddPosition(A::BODY, {{0.f, {0.f, 0.f}}, {0.8f, {0.f, -0.03f}}, {1.6f, {0.f, 0.f}}});
  clip->AddRotation(A::LEFT_ARM,
                    {{0.f, A::LEFT_ARM_REST}, {0.8f, A::LEFT_ARM_REST + 5.f}, {1.6f, A::LEFT_ARM_REST}});
  clip->AddRotation(A::RIGHT_ARM,
                    {{0.f, A::RIGHT_ARM_REST}, {0.8f, A::RIGHT_ARM_REST + 4.f}, {1.6f, A::RIGHT_ARM_REST}});
  return clip;
}

engine::AnimationClipRef Run() {
  auto clip = std::make_shared<engine::AnimationClip>("Run", true);
  // The body rises twice in each 0.6 s cycle, once per step.
  clip->AddPosition(A::BODY, {{0.f, {0.f, 0.f}},
                              {0.15f, {0.f, 0.05f}},
                              {0.3f, {0.f, 0.f}},
                              {0.45f, {0.f, 0.05f}},
                              {0.6f, {0.f, 0.f}}});
  // Two equal keys hold a steady lean. Its sign is opposite to the +90 degrees of the backward
  // fall in Dead, so he leans into the run.
  clip->AddRotation(A::TORSO, {{0.f, -8.f}, {0.6f, -8.f}});
  // Each leg pushes back on the ground, then swings forward with the knee bent; the arms go against the legs.
  clip->AddRotation(A::LEFT_LEG, {{0.f, 35.f}, {0.3f, -35.f}, {0.6f, 35.f}});
  // The knee bends most at 0.45 s, halfway through the thigh's forward swing from 0.3 to 0.6 s,
  // which lifts the foot clear of the ground.
  clip->AddRotation(A::LOWER_LEFT_LEG, {{0.f, -5.f}, {0.3f, -15.f}, {0.45f, -75.f}, {0.6f, -5.f}});
  clip->AddRotation(A::RIGHT_LEG, {{0.f, -35.f}, {0.3f, 35.f}, {0.6f, -35.f}});
  // The left shin's keys shifted by half a cycle, so its -75 at 0.45 s comes here at 0.15 s. Keep
  // the two in step when changing either.
  clip->AddRotation(A::LOWER_RIGHT_LEG, {{0.f, -15.f}, {0.15f, -75.f}, {0.3f, -5.f}, {0.6f, -15.f}});
  clip->AddRotation(A::LEFT_ARM, {{0.f, -30.f}, {0.3f, 40.f}, {0.6f, -30.f}});
  clip->AddRotation(A::RIGHT_ARM, {{0.f, 40.f}, {0.3f, -30.f}, {0.6f, 40.f}});
  return clip;
}

engine::AnimationClipRef Jump() {
  // Doesn't loop: the last pose differs from the first, so a repeat would snap him back into the
  // crouch.
  auto clip = std::make_shared<engine::AnimationClip>("Jump", false);
  // A crouch until the take-off, then the legs tuck and the arms go up.
  clip->AddPosition(A::BODY, {{0.f, {0.f, -0.15f}}, {0.2f, {0.f, 0.f}}, {0.4f, {0.f, 0.f}}});
  clip->AddRotation(A::LEFT_LEG, {{0.f, 40.f}, {0.2f, 20.f}, {0.4f, 50.f}});
  clip->AddRotation(A::LOWER_LEFT_LEG, {{0.f, -70.f}, {0.2f, -40.f}, {0.4f, -90.f}});
  clip->AddRotation(A::RIGHT_LEG, {{0.f, 30.f}, {0.2f, 15.f}, {0.4f, 40.f}});
  clip->AddRotation(A::LOWER_RIGHT_LEG, {{0.f, -60.f}, {0.2f, -30.f}, {0.4f, -80.f}});
  clip->AddRotation(A::LEFT_ARM, {{0.f, -20.f}, {0.2f, 60.f}, {0.4f, 150.f}});
  clip->AddRotation(A::RIGHT_ARM, {{0.f, -20.f}, {0.2f, 50.f}, {0.4f, 140.f}});
  return clip;
}

engine::AnimationClipRef Dead() {
  auto clip = std::make_shared<engine::AnimationClip>("Dead", false);
  // Falls on his back and lies on the ground.
  const float lying = StickmanPictures::FOOT_Y + 0.12f;
  // The body covers 60% of the drop in the first 0.35 s and the rest in the last 0.15 s, so the
  // fall speeds up. The turn onto his back below ends at the same 0.5 s.
  clip->AddPosition(A::BODY, {{0.f, {0.f, 0.f}}, {0.35f, {-0.3f, lying * 0.6f}}, {0.5f, {-0.4f, lying}}});
  clip->AddRotation(A::BODY, {{0.f, 0.f}, {0.5f, 90.f}});
  clip->AddRotation(A::LEFT_LEG, {{0.f, A::LEFT_LEG_REST}, {0.5f, 5.f}});
  clip->AddRotation(A::RIGHT_LEG, {{0.f, A::RIGHT_LEG_REST}, {0.5f, -5.f}});
  clip->AddRotation(A::LEFT_ARM, {{0.f, A::LEFT_ARM_REST}, {0.5f, 160.f}});
  clip->AddRotation(A::RIGHT_ARM, {{0.f, A::RIGHT_ARM_REST}, {0.5f, 120.f}});
  return clip;
}

engine::AnimationClipRef Seat() {
  auto clip = std::make_shared<engine::AnimationClip>("SUV", true);
  // Sitting at the wheel: thighs forward, shins down, the far hand on the wheel.
  clip->AddRotation(A::LEFT_LEG, {{0.f, 85.f}, {1.f, 85.f}});
  // The shin turns back by as much as the thigh turns forward, 85 degrees here and 80 on the
  // right, so it hangs straight down.
  clip->AddRotation(A::LOWER_LEFT_LEG, {{0.f, -85.f}, {1.f, -85.f}});
  clip->AddRotation(A::RIGHT_LEG, {{0.f, 80.f}, {1.f, 80.f}});
  clip->AddRotation(A::LOWER_RIGHT_LEG, {{0.f, -80.f}, {1.f, -80.f}});
  // A sway of 4 degrees keeps the seated pose from looking frozen. The right arm has no track in
  // this clip.
  clip->AddRotation(A::LEFT_ARM, {{0.f, 70.f}, {0.5f, 74.f}, {1.f, 70.f}});
  return clip;
}

engine::AnimatorControllerRef BuildController() {
  auto c = std::make_shared<engine::AnimatorController>();
  // The conditions below refer to these parameters by the same strings, so a rename has to be made
  // in both places.
  c->AddFloat("verticalSpeed");
  c->AddBool("isRunning");
  c->AddBool("isJumping");
  c->AddBool("isDead");
  c->AddBool("isUsingSUV");
  c->AddState("Idle", Idle());
  c->AddState("Run", Run());
  c->AddState("Jump", Jump());
  c->AddState("Dead", Dead());
  c->AddState("SUV", Seat());

  // Death can cut in from any state. The way back is taken when isDead clears and has no blend, so
  // he is upright at once instead of swinging up from the ground.
  c->AddAnyStateTransition("Dead").When(AnimatorCondition::If("isDead")).Duration(0.1f);
  c->AddTransition("Dead", "Idle").When(AnimatorCondition::IfNot("isDead")).Duration(0.f);
  // The second condition keeps the vehicle from competing with death: with both flags set, only
  // the transition to Dead applies.
  c->AddAnyStateTransition("SUV")
      .When(AnimatorCondition::If("isUsingSUV"))
      .When(AnimatorCondition::IfNot("isDead"))
      .Duration(0.1f);
  c->AddTransition("SUV", "Idle").When(AnimatorCondition::IfNot("isUsingSUV")).Duration(0.1f);
  // A jump starts only from these two states, so the seated and dead poses ignore isJumping.
  for (const char* from : {"Idle", "Run"}) {
    c->AddTransition(from, "Jump").When(AnimatorCondition::If("isJumping")).Duration(0.05f);
  }
  // Idle is the only way into Run. A landing with isRunning still set therefore passes through
  // Idle first.
  c->AddTransition("Idle", "Run").When(AnimatorCondition::If("isRunning")).Duration(0.1f);
  c->AddTransition("Run", "Idle").When(AnimatorCondition::IfNot("isRunning")).Duration(0.1f);
  // Landed: no longer rising and no longer falling.
  c->AddTransition("Jump", "Idle")
      .When(AnimatorCondition::IfNot("isJumping"))
      .When(AnimatorCondition::Greater("verticalSpeed", -0.1f))
      .Duration(0.1f);
  return c;
}

// The wings have their own controller with a single flag, so they can flap whatever state the body
// is in.
engine::AnimatorControllerRef BuildWingsController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddBool("isFlying");
  auto folded = std::make_shared<engine::AnimationClip>("Folded", true);
  folded->AddRotation(A::LEFT_WING, {{0.f, A::LEFT_WING_REST}, {1.f, A::LEFT_WING_REST}});
  folded->AddRotation(A::RIGHT_WING, {{0.f, A::RIGHT_WING_REST}, {1.f, A::RIGHT_WING_REST}});
  auto flapping = std::make_shared<engine::AnimationClip>("Flapping", true);
  // One beat takes 0.3 s. Both wings turn together, but the right swings 30 degrees each way and
  // the left only 20.
  flapping->AddRotation(A::LEFT_WING, {{0.f, -20.f}, {0.15f, 20.f}, {0.3f, -20.f}});
  flapping->AddRotation(A::RIGHT_WING, {{0.f, -30.f}, {0.15f, 30.f}, {0.3f, -30.f}});
  c->AddState("Folded", folded);
  c->AddState("Flapping", flapping);
  c->AddTransition("Folded", "Flapping").When(AnimatorCondition::If("isFlying")).Duration(0.05f);
  c->AddTransition("Flapping", "Folded").When(AnimatorCondition::IfNot("isFlying")).Duration(0.1f);
  return c;
}

}  // namespace

engine::AnimatorControllerRef StickmanAnimations::Controller() {
  static const engine::AnimatorControllerRef CONTROLLER = BuildController();
  return CONTROLLER;
}

engine::AnimatorControllerRef StickmanAnimations::WingsController() {
  static const engine::AnimatorControllerRef CONTROLLER = BuildWingsController();
  return CONTROLLER;
}

}  // namespace content
