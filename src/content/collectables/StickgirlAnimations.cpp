/*
 * Builds the stickgirl's keyframe clips and joins them into a state machine driven by the bools
 * named in StickgirlController. Paths start at the object that carries the animator, so they have
 * to match the part names in StickgirlTemplate.cpp. Positions are multiplied by the unit while
 * angles and times are not, so one set of keys fits a figure of another height. The flag's cloth
 * and the tears get small one-state controllers of their own, which run beside the main one.
 */
#include "content/collectables/StickgirlAnimations.h"

#include <memory>

#include "collectables/StickgirlController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorCondition.h"

namespace content {
namespace {

using A = StickgirlAnimations;
using engine::AnimatorCondition;
using S = StickgirlController;

engine::AnimationClipRef Idle(float u) {
  auto clip = std::make_shared<engine::AnimationClip>("Idle", true);
  clip->AddPosition(A::BODY, {{0.f, {0.f, 0.85f * u}}, {1.f, {0.f, 0.83f * u}}, {2.f, {0.f, 0.85f * u}}});
  clip->AddRotation(A::ARM_FRONT,
                    {{0.f, A::ARM_FRONT_REST}, {1.f, A::ARM_FRONT_REST + 5.f}, {2.f, A::ARM_FRONT_REST}});
  clip->AddRotation(A::ARM_BACK,
                    {{0.f, A::ARM_BACK_REST}, {1.f, A::ARM_BACK_REST - 5.f}, {2.f, A::ARM_BACK_REST}});
  clip->AddRotation(A::HEAD, {{0.f, 0.f}, {1.f, 3.f}, {2.f, 0.f}});
  return clip;
}

engine::AnimationClipRef Blow() {
  // The wand comes up to her lips, she blows, and it goes down again: 1.3 seconds.
  auto clip = std::make_shared<engine::AnimationClip>("Blow", false);
  // An arm hangs along its own -y, so 0 degrees points down and 180 straight up. At 145 it points
  // forward and up, and stays there from 0.3 to 1.05 seconds.
  clip->AddRotation(A::ARM_FRONT,
                    {{0.f, A::ARM_FRONT_REST}, {0.3f, 145.f}, {1.05f, 145.f}, {1.3f, A::ARM_FRONT_REST}});
  clip->AddRotation(A::HEAD, {{0.f, 0.f}, {0.3f, 6.f}, {1.05f, 6.f}, {1.3f, 0.f}});
  // The wand is built inactive, so without this key she would blow with an empty hand.
  clip->AddActive(A::WAND, {{0.f, true}});
  return clip;
}

engine::AnimationClipRef BringOutFireWork(float u) {
  auto clip = std::make_shared<engine::AnimationClip>("BringOutFireWork", false);
  clip->AddRotation(A::ARM_FRONT, {{0.f, A::ARM_FRONT_REST}, {0.45f, 172.f}, {0.7f, 172.f}});
  clip->AddPosition(A::BODY, {{0.f, {0.f, 0.85f * u}}, {0.3f, {0.f, 0.8f * u}}, {0.7f, {0.f, 0.85f * u}}});
  clip->AddActive(A::ROCKET, {{0.f, true}});
  return clip;
}

engine::AnimationClipRef Cheer(float u) {
  // Jumps for joy with both arms up.
  auto clip = std::make_shared<engine::AnimationClip>("Cheer", true);
  // The hips rise from 0.85 u to 1 u, so with a unit of 2 she jumps 0.3 high every 0.6 seconds.
  clip->AddPosition(A::BODY, {{0.f, {0.f, 0.85f * u}}, {0.3f, {0.f, 1.f * u}}, {0.6f, {0.f, 0.85f * u}}});
  clip->AddRotation(A::ARM_FRONT, {{0.f, 150.f}, {0.3f, 170.f}, {0.6f, 150.f}});
  clip->AddRotation(A::ARM_BACK, {{0.f, -150.f}, {0.3f, -170.f}, {0.6f, -150.f}});
  clip->AddRotation(A::LEG_FRONT, {{0.f, 0.f}, {0.3f, 15.f}, {0.6f, 0.f}});
  clip->AddRotation(A::LEG_BACK, {{0.f, 0.f}, {0.3f, -12.f}, {0.6f, 0.f}});
  return clip;
}

engine::AnimationClipRef BringOutFlag(float u) {
  // Head down, the white flag goes up, and stays up.
  auto clip = std::make_shared<engine::AnimationClip>(S::BRING_OUT_FLAG_STATE, false);
  clip->AddRotation(A::ARM_BACK, {{0.f, A::ARM_BACK_REST}, {0.6f, -165.f}, {0.8f, -160.f}});
  clip->AddRotation(A::HEAD, {{0.f, 0.f}, {0.5f, -14.f}});
  clip->AddPosition(A::BODY, {{0.f, {0.f, 0.85f * u}}, {0.5f, {0.f, 0.81f * u}}});
  // The arm is already on its way up when the flag appears at 0.15 seconds.
  clip->AddActive(A::FLAG, {{0.f, false}, {0.15f, true}});
  return clip;
}

}  // namespace

engine::AnimatorControllerRef StickgirlAnimations::Controller(float unit) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddBool(S::IS_BLOWING);
  c->AddBool(S::IS_BRINGING_OUT_FIREWORK);
  c->AddBool(S::IS_BRINGING_OUT_FLAG);
  c->AddBool(S::IS_BRING_OUT_FLAG);
  c->AddState("Idle", Idle(unit));
  c->AddState("Blow", Blow());
  c->AddState("BringOutFireWork", BringOutFireWork(unit));
  c->AddState("Cheer", Cheer(unit));
  c->AddState(S::BRING_OUT_FLAG_STATE, BringOutFlag(unit));
  c->AddTransition("Idle", "Blow").When(AnimatorCondition::If(S::IS_BLOWING)).Duration(0.1f);
  c->AddTransition("Blow", "Idle").When(AnimatorCondition::IfNot(S::IS_BLOWING)).Duration(0.1f);
  c->AddAnyStateTransition("BringOutFireWork")
      .When(AnimatorCondition::If(S::IS_BRINGING_OUT_FIREWORK))
      .Duration(0.1f);
  // The firework clip holds its last pose until the bool is cleared, and then she cheers. Cheer
  // has no transition of its own, so only the any-state ones lead out of it.
  c->AddTransition("BringOutFireWork", "Cheer")
      .When(AnimatorCondition::IfNot(S::IS_BRINGING_OUT_FIREWORK))
      .Duration(0.1f);
  c->AddAnyStateTransition(S::BRING_OUT_FLAG_STATE)
      .When(AnimatorCondition::If(S::IS_BRINGING_OUT_FLAG))
      .Duration(0.1f);
  c->AddTransition(S::BRING_OUT_FLAG_STATE, "Idle")
      .When(AnimatorCondition::IfNot(S::IS_BRINGING_OUT_FLAG))
      .Duration(0.2f);
  return c;
}

engine::AnimatorControllerRef StickgirlAnimations::FlagWave() {
  auto clip = std::make_shared<engine::AnimationClip>("Wave", true);
  clip->AddScale("Cloth", {{0.f, {1.f, 1.f}}, {0.3f, {0.85f, 1.05f}}, {0.6f, {1.f, 1.f}}});
  clip->AddRotation("Cloth", {{0.f, 0.f}, {0.3f, -6.f}, {0.6f, 0.f}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Wave", clip);
  return c;
}

// The drops slide down 0.2 units in 0.7 seconds and fade out over the last 0.2, so they are
// transparent when the loop puts them back at the eyes.
engine::AnimatorControllerRef StickgirlAnimations::TearsRun(float unit) {
  auto clip = std::make_shared<engine::AnimationClip>("Run", true);
  clip->AddPosition("Drops", {{0.f, {0.f, 0.f}}, {0.7f, {0.f, -0.2f * unit}}});
  clip->AddColor(
      "Drops", {{0.f, engine::Color::White()}, {0.5f, engine::Color::White()}, {0.7f, {1.f, 1.f, 1.f, 0.f}}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Run", clip);
  return c;
}

}  // namespace content
