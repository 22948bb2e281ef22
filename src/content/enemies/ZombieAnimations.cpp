/*
 * Builds the figures' animator controllers in code: clips keyed by time against part paths, then
 * states and the transitions between them. Walker and Flier look up a finished controller by its
 * tempo and options, and on a miss call BuildWalker or BuildFlier, which make the clips, add the
 * states and join them through AddCommonTransitions. Both plans share the state names Idle, Run,
 * Attack and Dead and the same bools. Looping clips end on the values they start with, so they
 * repeat without a jump.
 */
#include "content/enemies/ZombieAnimations.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorCondition.h"

namespace content {
namespace {

using engine::AnimatorCondition;
using engine::TimedValue;
using A = ZombieAnimations;
using Clip = std::shared_ptr<engine::AnimationClip>;

// Keys of a loop that swings between two values: a at the start and the end, b half way.
std::vector<TimedValue<float>> Swing(float seconds, float a, float b) {
  return {{0.f, a}, {seconds * 0.5f, b}, {seconds, a}};
}

// The arms sway in opposite directions, the far one from 70 up to 78 degrees and the near one from
// 80 down to 72, so they cross instead of moving as one.
Clip Idle() {
  auto clip = std::make_shared<engine::AnimationClip>("Idle", true);
  const float s = 1.4f;
  clip->AddPosition(A::POSE, {{0.f, {0.f, 0.f}}, {s * 0.5f, {0.f, -0.02f}}, {s, {0.f, 0.f}}});
  clip->AddRotation(A::BODY, Swing(s, A::BODY_REST, A::BODY_REST - 4.f));
  clip->AddRotation(A::HEAD, Swing(s, 0.f, -9.f));
  clip->AddRotation(A::LEFT_ARM, Swing(s, A::LEFT_ARM_REST, A::LEFT_ARM_REST + 8.f));
  clip->AddRotation(A::RIGHT_ARM, Swing(s, A::RIGHT_ARM_REST, A::RIGHT_ARM_REST - 8.f));
  return clip;
}

// A shambling walk: the legs swing against each other, the body bobs twice a stride, the arms
// stay out ahead and the head lolls.
Clip Run(float s) {
  auto clip = std::make_shared<engine::AnimationClip>("Run", true);
  clip->AddPosition(A::POSE, {{0.f, {0.f, 0.f}},
                              {s * 0.25f, {0.f, 0.04f}},
                              {s * 0.5f, {0.f, 0.f}},
                              {s * 0.75f, {0.f, 0.04f}},
                              {s, {0.f, 0.f}}});
  clip->AddRotation(A::BODY, Swing(s, A::BODY_REST - 8.f, A::BODY_REST - 12.f));
  clip->AddRotation(A::HEAD, Swing(s, -6.f, 6.f));
  // The legs take the same angles half a stride apart, so they pass each other at a quarter and
  // three quarters of the stride, just when the Pose track is at its highest.
  clip->AddRotation(A::LEFT_LEG, Swing(s, 26.f, -26.f));
  clip->AddRotation(A::RIGHT_LEG, Swing(s, -26.f, 26.f));
  clip->AddRotation(A::LEFT_ARM, Swing(s, A::LEFT_ARM_REST + 5.f, A::LEFT_ARM_REST + 15.f));
  clip->AddRotation(A::RIGHT_ARM, Swing(s, A::RIGHT_ARM_REST + 5.f, A::RIGHT_ARM_REST - 10.f));
  return clip;
}

// Both arms go up over the head, then come down on the stickman with a lunge; the weapon is live
// while the blow lands.
Clip HandAttack(float a) {
  auto clip = std::make_shared<engine::AnimationClip>("Attack", false);
  // Times are fractions of the strike, so a slower one keeps its shape: wound up at 0.4, down at
  // 0.6, held to 0.8. With a at 0.8 s that is 0.32, 0.48 and 0.64 s.
  clip->AddPosition(A::POSE, {{0.f, {0.f, 0.f}},
                              {a * 0.4f, {-0.05f, 0.f}},
                              {a * 0.6f, {0.16f, 0.f}},
                              {a * 0.8f, {0.12f, 0.f}},
                              {a, {0.f, 0.f}}});
  clip->AddRotation(A::BODY, {{0.f, A::BODY_REST}, {a * 0.4f, 6.f}, {a * 0.6f, -22.f}, {a, A::BODY_REST}});
  // An arm at 180 degrees points straight up, so 195 takes it a little past that before it comes
  // down to 55. The left arm trails by 0.02 of the strike.
  clip->AddRotation(A::RIGHT_ARM, {{0.f, A::RIGHT_ARM_REST},
                                   {a * 0.4f, 195.f},
                                   {a * 0.6f, 55.f},
                                   {a * 0.8f, 55.f},
                                   {a, A::RIGHT_ARM_REST}});
  clip->AddRotation(A::LEFT_ARM, {{0.f, A::LEFT_ARM_REST},
                                  {a * 0.42f, 175.f},
                                  {a * 0.62f, 60.f},
                                  {a * 0.8f, 62.f},
                                  {a, A::LEFT_ARM_REST}});
  clip->AddRotation(A::HEAD, {{0.f, 0.f}, {a * 0.4f, 12.f}, {a * 0.6f, -15.f}, {a, 0.f}});
  // With a at 0.8 s the collider is on from 0.384 s to 0.624 s, around the moment the arm is down
  // at 0.48 s. It hangs under RightArm, so new keys for that arm call for new times here.
  clip->AddColliderEnabled(A::HAND_WEAPON, {{0.f, false}, {a * 0.48f, true}, {a * 0.78f, false}});
  clip->SetLength(a);
  return clip;
}

// Hanging under the parachute: hands up on the strings either side of the head, legs dangling.
Clip Fall() {
  auto clip = std::make_shared<engine::AnimationClip>("Fall", true);
  const float s = 1.2f;
  clip->AddRotation(A::POSE, Swing(s, 3.f, -3.f));
  // Holds the body upright at 0, in place of the forward lean of BODY_REST.
  clip->AddRotation(A::BODY, Swing(s, 0.f, 0.f));
  // Both arms stay near straight up, 180: the near one 26 to 30 degrees short of it, the far one
  // 28 to 32 past it.
  clip->AddRotation(A::RIGHT_ARM, Swing(s, 154.f, 150.f));
  clip->AddRotation(A::LEFT_ARM, Swing(s, 208.f, 212.f));
  clip->AddRotation(A::LEFT_LEG, Swing(s, 10.f, -6.f));
  clip->AddRotation(A::RIGHT_LEG, Swing(s, -6.f, 10.f));
  return clip;
}

// Falls over about the feet: backwards (degrees > 0) or on its face (< 0), arms flung, and lies a
// little above the ground line so that its thickness stays out of the ground.
Clip Death(const char* name, float degrees, float seconds, bool withLegs) {
  auto clip = std::make_shared<engine::AnimationClip>(name, false);
  const float s = seconds;
  // Tips past the final angle and settles back: for 90 degrees over 0.7 s it reaches 95.4 at 0.49
  // s, then returns to 90.
  clip->AddRotation(A::POSE, {{0.f, 0.f}, {s * 0.7f, degrees * 1.06f}, {s, degrees}});
  clip->AddPosition(A::POSE, {{0.f, {0.f, 0.f}}, {s * 0.7f, {0.f, 0.16f}}, {s, {0.f, 0.12f}}});
  clip->AddRotation(A::BODY, {{0.f, A::BODY_REST}, {s, 0.f}});
  clip->AddRotation(A::HEAD, {{0.f, 0.f}, {s, degrees > 0.f ? 18.f : -12.f}});
  clip->AddRotation(A::LEFT_ARM,
                    {{0.f, A::LEFT_ARM_REST}, {s * 0.6f, 150.f}, {s, degrees > 0.f ? 140.f : 170.f}});
  clip->AddRotation(A::RIGHT_ARM,
                    {{0.f, A::RIGHT_ARM_REST}, {s * 0.6f, 120.f}, {s, degrees > 0.f ? 110.f : 160.f}});
  // FlierDeath passes false and keys the legs itself, because a flier's legs start from their
  // trailing angles and not from the standing ones.
  if (withLegs) {
    clip->AddRotation(A::LEFT_LEG, {{0.f, A::LEFT_LEG_REST}, {s, 14.f}});
    clip->AddRotation(A::RIGHT_LEG, {{0.f, A::RIGHT_LEG_REST}, {s, -8.f}});
  }
  return clip;
}

// Two beats of a wing about its resting angle: up, down, up.
std::vector<TimedValue<float>> Beats(float b, float rest) {
  // With a rest of 10 the angles run 25, -35, 25, -35, 25. The wing is up at 0, b and 2b, so the
  // loop closes.
  return {{0.f, rest + 15.f},
          {b * 0.5f, rest - 45.f},
          {b, rest + 15.f},
          {b * 1.5f, rest - 45.f},
          {b * 2.f, rest + 15.f}};
}

// Wing beats, at rest and in flight alike; the legs trail behind and sway.
Clip Flap(const char* name, float b) {
  auto clip = std::make_shared<engine::AnimationClip>(name, true);
  clip->AddRotation(A::LEFT_WING, Beats(b, A::LEFT_WING_REST));
  clip->AddRotation(A::RIGHT_WING, Beats(b, A::RIGHT_WING_REST));
  // The figure rises to 0.05 when the wings are lowest. The limbs below sway once in the same two
  // beats, so the clip has to hold both beats for all its tracks to close together.
  clip->AddPosition(A::POSE, {{0.f, {0.f, 0.f}},
                              {b * 0.5f, {0.f, 0.05f}},
                              {b, {0.f, 0.f}},
                              {b * 1.5f, {0.f, 0.05f}},
                              {b * 2.f, {0.f, 0.f}}});
  clip->AddRotation(A::LEFT_LEG, Swing(b * 2.f, A::LEFT_LEG_FLYING, A::LEFT_LEG_FLYING + 6.f));
  clip->AddRotation(A::RIGHT_LEG, Swing(b * 2.f, A::RIGHT_LEG_FLYING, A::RIGHT_LEG_FLYING + 6.f));
  clip->AddRotation(A::LEFT_ARM, Swing(b * 2.f, A::LEFT_ARM_REST, A::LEFT_ARM_REST + 6.f));
  clip->AddRotation(A::RIGHT_ARM, Swing(b * 2.f, A::RIGHT_ARM_REST, A::RIGHT_ARM_REST - 6.f));
  clip->SetLength(b * 2.f);
  return clip;
}

// A swoop: it rears back, then dives and kicks forward with its talons.
Clip FootAttack(float a, float b) {
  auto clip = std::make_shared<engine::AnimationClip>("Attack", false);
  clip->AddPosition(A::POSE, {{0.f, {0.f, 0.f}},
                              {a * 0.35f, {-0.06f, 0.12f}},
                              {a * 0.55f, {0.2f, -0.4f}},
                              {a * 0.75f, {0.15f, -0.3f}},
                              {a, {0.f, 0.f}}});
  clip->AddRotation(A::BODY, {{0.f, A::BODY_REST}, {a * 0.35f, 12.f}, {a * 0.55f, -28.f}, {a, A::BODY_REST}});
  clip->AddRotation(A::RIGHT_LEG, {{0.f, A::RIGHT_LEG_FLYING},
                                   {a * 0.35f, -45.f},
                                   {a * 0.55f, 78.f},
                                   {a * 0.75f, 62.f},
                                   {a, A::RIGHT_LEG_FLYING}});
  clip->AddRotation(A::LEFT_LEG, {{0.f, A::LEFT_LEG_FLYING},
                                  {a * 0.35f, -50.f},
                                  {a * 0.57f, 65.f},
                                  {a * 0.75f, 48.f},
                                  {a, A::LEFT_LEG_FLYING}});
  std::vector<TimedValue<float>> left, right;
  // A beat every half wing stroke, counted so that each key lands on its own beat.
  const float beat = b * 0.5f;
  // Counts the half strokes that fit in the strike; b must be above 0. The 1e-4 keeps a rounding
  // error from dropping the last one: with a at 0.8 and b at 0.4, beat is 0.2 and 0.8001 / 0.2
  // floors to 4, giving keys at 0, 0.2, 0.4, 0.6 and 0.8.
  const int beats = static_cast<int>(std::floor((a + 1e-4f) / beat));
  for (int i = 0; i <= beats; ++i) {
    const float t = beat * static_cast<float>(i);
    // Odd keys are the downstrokes, with the same offsets as in Beats, so the wings keep the
    // rhythm of Flap during a strike.
    const bool down = i % 2 == 1;
    left.push_back({t, A::LEFT_WING_REST + (down ? -45.f : 15.f)});
    right.push_back({t, A::RIGHT_WING_REST + (down ? -45.f : 15.f)});
  }
  clip->AddRotation(A::LEFT_WING, left);
  clip->AddRotation(A::RIGHT_WING, right);
  // On while the right leg, which carries the collider, swings towards 78 degrees at 0.55 of the
  // strike, and off once it has drawn back to 62 at 0.75.
  clip->AddColliderEnabled(A::FOOT_WEAPON, {{0.f, false}, {a * 0.45f, true}, {a * 0.75f, false}});
  clip->SetLength(a);
  return clip;
}

// The 0.7 s of these keys is also the length passed to Death; change them together, or wings and
// legs will not come to rest with the body.
Clip FlierDeath(const char* name, float degrees) {
  Clip clip = Death(name, degrees, 0.7f, false);
  clip->AddRotation(A::LEFT_WING, {{0.f, A::LEFT_WING_REST}, {0.7f, -70.f}});
  clip->AddRotation(A::RIGHT_WING, {{0.f, A::RIGHT_WING_REST}, {0.7f, -60.f}});
  clip->AddRotation(A::LEFT_LEG, {{0.f, A::LEFT_LEG_FLYING}, {0.7f, 10.f}});
  clip->AddRotation(A::RIGHT_LEG, {{0.f, A::RIGHT_LEG_FLYING}, {0.7f, -5.f}});
  return clip;
}

// A controller without Fall or Dead2 gets all six as well, so the same bools can be set whatever
// the plan.
void AddParameters(engine::AnimatorController& c) {
  for (const char* name : {"isRunning", "canRun", "isAttacking", "isFalling", "isDead", "isDead2"})
    c.AddBool(name);
}

// The ways between the states every plan has.
void AddCommonTransitions(engine::AnimatorController& c, bool withSecondDeath) {
  c.AddAnyStateTransition("Dead").When(AnimatorCondition::If("isDead")).Duration(0.1f);
  if (withSecondDeath) c.AddAnyStateTransition("Dead2").When(AnimatorCondition::If("isDead2")).Duration(0.1f);
  c.AddTransition("Idle", "Run").When(AnimatorCondition::If("isRunning")).Duration(0.1f);
  c.AddTransition("Run", "Idle").When(AnimatorCondition::IfNot("isRunning")).Duration(0.1f);
  for (const char* from : {"Idle", "Run"}) {
    c.AddTransition(from, "Attack").When(AnimatorCondition::If("isAttacking")).Duration(0.05f);
  }
  // canRun settles where a finished strike goes. The two transitions exclude each other, so once
  // isAttacking is off exactly one of them applies.
  c.AddTransition("Attack", "Run")
      .When(AnimatorCondition::IfNot("isAttacking"))
      .When(AnimatorCondition::If("canRun"))
      .Duration(0.1f);
  c.AddTransition("Attack", "Idle")
      .When(AnimatorCondition::IfNot("isAttacking"))
      .When(AnimatorCondition::IfNot("canRun"))
      .Duration(0.1f);
}

engine::AnimatorControllerRef BuildWalker(float stride, float attack, bool withFall, bool withSecondDeath) {
  auto c = std::make_shared<engine::AnimatorController>();
  AddParameters(*c);
  c->AddState("Idle", Idle());
  c->AddState("Run", Run(stride));
  c->AddState("Attack", HandAttack(attack));
  c->AddState("Dead", Death("Dead", 90.f, 0.7f, true));
  if (withSecondDeath) c->AddState("Dead2", Death("Dead2", -90.f, 0.8f, true));
  AddCommonTransitions(*c, withSecondDeath);
  if (withFall) {
    c->AddState("Fall", Fall());
    // The falling pose is taken at once, while landing blends back over 0.15 s. Fall is entered
    // from Idle alone, so a running figure has to pass through Idle first.
    c->AddTransition("Idle", "Fall").When(AnimatorCondition::If("isFalling")).Duration(0.f);
    c->AddTransition("Fall", "Idle").When(AnimatorCondition::IfNot("isFalling")).Duration(0.15f);
  }
  return c;
}

// Idle and Run are the same flapping under two names, because the common transitions use both
// states. isFalling changes nothing here, as there is no Fall state.
engine::AnimatorControllerRef BuildFlier(float beat, float attack) {
  auto c = std::make_shared<engine::AnimatorController>();
  AddParameters(*c);
  c->AddState("Idle", Flap("Idle", beat));
  c->AddState("Run", Flap("Run", beat));
  c->AddState("Attack", FootAttack(attack, beat));
  c->AddState("Dead", FlierDeath("Dead", 90.f));
  c->AddState("Dead2", FlierDeath("Dead2", -90.f));
  AddCommonTransitions(*c, true);
  return c;
}

}  // namespace

engine::AnimatorControllerRef ZombieAnimations::Walker(float strideSeconds, float attackSeconds,
                                                       bool withFall, bool withSecondDeath) {
  using Key = std::tuple<float, float, bool, bool>;
  // Keyed by the exact values: two kinds with a stride of 0.9 and a strike of 0.8 share one
  // controller, while a stride of 0.91 gets its own. What is made stays in the map for the rest of
  // the run.
  static std::map<Key, engine::AnimatorControllerRef> made;
  const Key key{strideSeconds, attackSeconds, withFall, withSecondDeath};
  auto found = made.find(key);
  if (found == made.end()) {
    found = made.emplace(key, BuildWalker(strideSeconds, attackSeconds, withFall, withSecondDeath)).first;
  }
  return found->second;
}

engine::AnimatorControllerRef ZombieAnimations::Flier(float beatSeconds, float attackSeconds) {
  using Key = std::tuple<float, float>;
  // Kept apart from Walker's map, since the same two numbers stand for another body plan here.
  static std::map<Key, engine::AnimatorControllerRef> made;
  const Key key{beatSeconds, attackSeconds};
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(key, BuildFlier(beatSeconds, attackSeconds)).first;
  return found->second;
}

}  // namespace content
