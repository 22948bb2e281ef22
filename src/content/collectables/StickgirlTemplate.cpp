/*
 * Assembles the stickgirl as a tree of joints with pictures on them, and beside her the confetti
 * rain. Joints come from StickgirlPictures and clips from StickgirlAnimations; the object names
 * are the paths those clips look up, so renaming a part here cuts it off from its animation.
 * Sorting orders count from def.sortingOrder, from the flag at -3 to the wand and rocket at +6.
 * The props and expressions shown only at times start inactive. Last of all the controller is
 * given the parts it works with.
 */
#include "content/collectables/StickgirlTemplate.h"

#include <memory>
#include <string>

#include "collectables/StickgirlController.h"
#include "content/collectables/CompanionDefs.h"
#include "content/collectables/StickgirlAnimations.h"
#include "content/collectables/StickgirlPictures.h"
#include "content/scenery/Scatter.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using A = StickgirlAnimations;
using P = StickgirlPictures;

// A part without a picture gets no renderer and serves as a joint or a marker; its order then has
// no effect.
GameObject* Part(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 at,
                 engine::PictureRef picture, int order) {
  GameObject* part = scene.CreateObject(name, parent);
  part->transform->SetLocalPosition({at.x, at.y, 0.f});
  if (picture) part->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  return part;
}

// One confetti: scraps falling through the rain's height over and over, each at its own phase,
// swaying and spinning.
GameObject* BuildConfetti(engine::Scene& scene, const char* name, engine::Transform* parent, float x,
                          const StickgirlDef& def, int salt) {
  GameObject* confetti = Part(scene, name, parent, {x, 0.f}, nullptr, 0);
  const float period = def.confettiPeriod;
  // The three confettis stand confettiSpread apart and each scatters its pieces over 0.9 of that,
  // before the sway.
  const float halfWidth = def.confettiSpread * 0.45f;
  auto clip = std::make_shared<engine::AnimationClip>(name, true);
  clip->SetLength(period);
  for (int i = 0; i < def.confettiPieces; ++i) {
    const std::string path = "Piece" + std::to_string(i);
    // The colours repeat in turn: with five of them piece 7 gets colour 2. The size is the
    // divisor, so the list must not be empty when there are pieces.
    const engine::Color color = def.confettiColors[static_cast<std::size_t>(i) % def.confettiColors.size()];
    Part(scene, path.c_str(), confetti->transform, {}, P::ConfettiPiece(color), def.sortingOrder + 190);
    const float phase = Scatter(i, salt);
    // Turns a scattered value into a place around the middle: 0.75 becomes 0.5, half of halfWidth
    // to the right.
    const float x0 = (Scatter(i, salt + 1) * 2.f - 1.f) * halfWidth;
    const float sway = 0.2f + 0.3f * Scatter(i, salt + 2);
    const float fall = def.confettiFall;
    // Falls from the top (y 0) to the bottom and, at the wrap, starts again from the top.
    const float wrap = period * (1.f - phase);
    // With a period of 4, a fall of 8 and a phase of 0.25, the piece starts at -2, reaches -8 just
    // before second 3, jumps to 0 there and is back at -2 at second 4. Both stretches run at 2
    // units a second, so neither the wrap nor the loop changes its speed.
    const float start = -fall * phase;
    std::vector<engine::Keyframe> y = {{0.f, start}};
    if (wrap > 1e-3f && wrap < period - 1e-3f) {
      // Two keys a thousandth of a second apart make the return to the top a jump instead of a
      // visible climb.
      y.push_back({wrap - 1e-3f, -fall});
      y.push_back({wrap, 0.f});
    }
    y.push_back({period, start});
    clip->AddCurve(path, engine::AnimatedProperty::POSITION_Y, y);
    clip->AddCurve(path, engine::AnimatedProperty::POSITION_X,
                   {{0.f, x0},
                    {period * 0.25f, x0 + sway},
                    {period * 0.5f, x0},
                    {period * 0.75f, x0 - sway},
                    {period, x0}});
    // Two whole turns, either way round, so the angle looks the same at both ends of the loop.
    const float turns = (Scatter(i, salt + 3) < 0.5f ? -1.f : 1.f) * 720.f;
    clip->AddCurve(path, engine::AnimatedProperty::ROTATION_Z, {{0.f, 0.f}, {period, turns}});
    // Squashing the height to a fifth and back makes the flat scrap seem to tumble.
    clip->AddCurve(
        path, engine::AnimatedProperty::SCALE_Y,
        {{0.f, 1.f}, {period * 0.25f, 0.2f}, {period * 0.5f, 1.f}, {period * 0.75f, 0.2f}, {period, 1.f}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Rain", clip);
  confetti->AddComponent<engine::Animator>(controller);
  confetti->SetActive(false);
  return confetti;
}

// Stands at the root of the scene, not under the girl, so moving her leaves the rain in place.
// Pieces fall from y 0 downwards, which makes confettiCenter.y the top of the rain and not its
// middle. Each confetti takes four salts in a row, 11 to 14, 23 to 26 and 37 to 40; keep the
// ranges apart or two of them would share scattered values.
GameObject* BuildConfettis(engine::Scene& scene, const StickgirlDef& def) {
  GameObject* confettis = scene.CreateObject("Confettis");
  confettis->transform->SetPosition({def.confettiCenter.x, def.confettiCenter.y, 0.f});
  BuildConfetti(scene, "Confetti0", confettis->transform, 0.f, def, 11);
  BuildConfetti(scene, "Confetti1", confettis->transform, -def.confettiSpread, def, 23);
  BuildConfetti(scene, "Confetti2", confettis->transform, def.confettiSpread, def, 37);
  return confettis;
}

}  // namespace

StickgirlController* BuildStickgirl(engine::Scene& scene) {
  return BuildStickgirl(scene, CompanionsDef::Load().stickgirl);
}

StickgirlController* BuildStickgirl(engine::Scene& scene, const StickgirlDef& def) {
  const float u = P::Unit(def);
  const int order = def.sortingOrder;
  GameObject* girl = scene.CreateObject("Stickgirl");
  girl->transform->SetPosition({def.position.x, def.position.y, 0.f});
  auto* controller = girl->AddComponent<StickgirlController>();

  // The same height as the first body key of the clips, so her feet stay put when the animator
  // takes over.
  GameObject* body = Part(scene, "Body", girl->transform, {0.f, P::HIP_Y * u}, nullptr, 0);
  Part(scene, "LegBack", body->transform, {-0.05f * u, 0.f}, P::Leg(def), order - 2);
  Part(scene, "LegFront", body->transform, {0.05f * u, 0.f}, P::Leg(def), order + 1);
  GameObject* armBack =
      Part(scene, "ArmBack", body->transform, {0.f, P::SHOULDER_Y * u}, P::Arm(def), order - 1);
  // The arms are built at the angles Idle starts from.
  armBack->transform->SetLocalEulerAngles({0.f, 0.f, A::ARM_BACK_REST});
  GameObject* flag = Part(scene, "Flag", armBack->transform, {0.f, -P::ARM * u}, P::FlagPole(def), order - 3);
  Part(scene, "Cloth", flag->transform, {0.f, -P::POLE * u}, P::FlagCloth(def), order - 3);
  // The animator sits on the flag itself, because its clip addresses the child simply as Cloth;
  // the tears do the same with Drops.
  flag->AddComponent<engine::Animator>(A::FlagWave());
  flag->SetActive(false);
  Part(scene, "Torso", body->transform, {}, P::Torso(def), order);

  GameObject* head = Part(scene, "Head", body->transform, {0.f, P::NECK_Y * u}, P::Head(def), order + 2);
  GameObject* eyes = Part(scene, "Eyes", head->transform, {}, P::Eyes(def), order + 3);
  GameObject* heartEyes = Part(scene, "EyesHeart", head->transform, {}, P::HeartEyes(def), order + 4);
  heartEyes->SetActive(false);
  GameObject* tears = Part(scene, "Tears", head->transform, {}, nullptr, 0);
  Part(scene, "Drops", tears->transform, {}, P::Tears(def), order + 4);
  tears->AddComponent<engine::Animator>(A::TearsRun(u));
  tears->SetActive(false);

  GameObject* armFront =
      Part(scene, "ArmFront", body->transform, {0.f, P::SHOULDER_Y * u}, P::Arm(def), order + 5);
  armFront->transform->SetLocalEulerAngles({0.f, 0.f, A::ARM_FRONT_REST});
  GameObject* wand = Part(scene, "Wand", armFront->transform, {0.f, -P::ARM * u}, P::Wand(def), order + 6);
  GameObject* blowPos = Part(scene, "BlowPos", wand->transform, {0.f, -P::WAND * u}, nullptr, 0);
  wand->SetActive(false);
  GameObject* rocket =
      Part(scene, "Rocket", armFront->transform, {0.f, -P::ARM * u}, P::Rocket(def), order + 6);
  rocket->SetActive(false);
  // A child of the arm and not of the rocket, so hiding the rocket does not deactivate it. It lies
  // 1.05 u from the shoulder, exactly at the rocket's tip.
  GameObject* fireworkPos =
      Part(scene, "FireworkPos", armFront->transform, {0.f, -(P::ARM + P::ROCKET) * u}, nullptr, 0);

  controller->animator = girl->AddComponent<engine::Animator>(A::Controller(u));
  controller->blowPos = blowPos->transform;
  controller->fireworkPos = fireworkPos->transform;
  controller->eyesOpen = eyes->GetComponent<engine::SpriteRenderer>();
  controller->eyesHeart = heartEyes;
  controller->tears = tears;
  // The controller gets the parent, which stays active; its three children are the ones built
  // hidden.
  controller->confettis = BuildConfettis(scene, def);
  return controller;
}

}  // namespace content
