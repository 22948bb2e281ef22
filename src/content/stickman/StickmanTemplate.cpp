/*
 * Assembles a complete stickman as a tree of scene objects and wires the parts into his
 * StickmanController. BuildStickman makes the root with its physics and controller first, because
 * the helpers for the body, wings and canvas store pointers to what they build in that controller.
 * Small factories create the parts, hide the optional ones and fill the holders of wearables. The
 * names and nesting have to match the paths in StickmanAnimations, through which the animators
 * find what they pose.
 */
#include "content/stickman/StickmanTemplate.h"

#include <string>
#include <utility>

#include "content/stickman/StickmanAnimations.h"
#include "content/stickman/StickmanPictures.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "player/StickmanController.h"
#include "tables/ShopItemsConstant.h"
#include "tables/Tags.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using P = StickmanPictures;
using A = StickmanAnimations;

// Drawing order of the parts, back to front; the lower legs' order is the stickman's own.
constexpr int SHADOW_ORDER = 90;
constexpr int LIGHT_ORDER = 96;
// The right wing takes WING_ORDER + 1 = 98, so the next layer must start at 99 or higher to stay
// in front of both wings.
constexpr int WING_ORDER = 97;
constexpr int BACKPACK_ORDER = 99;
constexpr int FAR_ARM_ORDER = 100;
constexpr int FAR_LEG_ORDER = 101;
constexpr int NEAR_LEG_ORDER = 103;
constexpr int TORSO_ORDER = 104;
constexpr int ARMOR_ORDER = 105;
constexpr int HEAD_ORDER = 106;
constexpr int HELMET_ORDER = 107;
// Above the head and helmet, so the near arm passes in front of them when it swings up, while the
// far arm at 100 stays behind the torso.
constexpr int NEAR_ARM_ORDER = 108;
constexpr int SHIELD_ORDER = 110;
constexpr int AURA_ORDER = 111;

// Position and angle are relative to the parent, so parts are placed in body units and the root's
// scale sizes them all. Without a picture the part is a bare node that only groups or positions
// its children.
GameObject* Part(engine::Scene& scene, std::string name, Transform* parent, engine::Vector2 at,
                 engine::PictureRef picture = nullptr, int order = 0, float degrees = 0.f) {
  GameObject* part = scene.CreateObject(std::move(name), parent);
  part->transform->SetLocalPosition({at.x, at.y, 0.f});
  part->transform->SetLocalEulerAngles({0.f, 0.f, degrees});
  if (picture) part->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  return part;
}

// Returns its argument, so that a part can be created, hidden and stored in one expression.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// A holder with one hidden child per item of a catalogue table, named after the item.
template <class Table, class PictureOf>
GameObject* Holder(engine::Scene& scene, const char* name, Transform* parent, const Table& table,
                   PictureOf pictureOf, int order) {
  // The holder itself stays active and only its children are hidden, so wearing an item means
  // activating a single child. The table's key serves both as the child's name and as the name the
  // picture is chosen by, so a new table entry also needs a drawing in StickmanPictures or it
  // shows nothing.
  GameObject* holder = Part(scene, name, parent, {});
  for (const auto& entry : table) {
    Hidden(Part(scene, std::string(entry.first), holder->transform, {}, pictureOf(entry.first), order));
  }
  return holder;
}

engine::Image* Bar(engine::Scene& scene, const char* name, Transform* parent, engine::Vector2 size,
                   engine::Color color) {
  engine::Image* bar = MakeImage(scene, name, parent, {0.5f, 0.5f}, {}, size, color);
  // Filling from the left lets the bar's amount change without touching its size or position.
  bar->fillMethod = engine::FillMethod::HORIZONTAL;
  bar->fillOrigin = engine::FillOrigin::LEFT;
  return bar;
}

void BuildCanvas(engine::Scene& scene, const StickmanDef& def, Transform* root,
                 StickmanController& controller) {
  GameObject* canvasObject = Part(scene, "Canvas", root, StickmanController::CANVAS_POS);
  const float s = StickmanController::CANVAS_SCALE;
  canvasObject->transform->SetLocalScale({s, s, s});
  auto* canvas = canvasObject->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE);
  canvas->SetSize(def.canvasSize);
  const engine::Vector2 size = def.canvasSize;
  // With the default canvas height of 16 the health bar is 7.2 high, the reload bar 5.6 and the
  // inset 1.28, which leaves a gap of 3.2 between the two bars.
  const float barHeight = size.y * 0.45f;
  const float inset = size.y * 0.08f;

  // Anchored to the canvas's top edge and moved down by half its height, so the bar lies just
  // inside; the reload bar mirrors this at the bottom edge.
  engine::Image* healthBack = MakeImage(scene, "HealthBarBackground", canvasObject->transform, {0.5f, 1.f},
                                        {0.f, -barHeight * 0.5f}, {size.x, barHeight}, def.barBackColor);
  // The inset is taken off on both sides, leaving a frame of background: 60 by 7.2 becomes 57.44
  // by 4.64.
  controller.healthBar = Bar(scene, "HealthBar", healthBack->transform,
                             {size.x - 2.f * inset, barHeight - 2.f * inset}, def.healthColor);

  const float reloadHeight = size.y * 0.35f;
  engine::Image* reloadBack = MakeImage(scene, "ReloadBackground", canvasObject->transform, {0.5f, 0.f},
                                        {0.f, reloadHeight * 0.5f}, {size.x, reloadHeight}, def.barBackColor);
  controller.reloadBar = Bar(scene, "ReloadBar", reloadBack->transform,
                             {size.x - 2.f * inset, reloadHeight - 2.f * inset}, def.reloadColor);
  controller.reloadBar->SetFillAmount(0.f);
  // Hiding the background takes the reload bar with it, as its child, so showing the background
  // again brings back both.
  Hidden(reloadBack->gameObject);
  controller.canvas = canvasObject->transform;
}

void BuildWings(engine::Scene& scene, Transform* torso, StickmanController& controller) {
  GameObject* wings = Part(scene, "Wings", torso, {-0.05f, 0.6f});
  // Both wings use the same drawing and differ only in offset, order and resting angle. Their
  // names come from StickmanAnimations because the wings' animator looks them up below this
  // object.
  Part(scene, A::LEFT_WING, wings->transform, {0.06f, 0.03f}, P::Wing(), WING_ORDER, A::LEFT_WING_REST);
  Part(scene, A::RIGHT_WING, wings->transform, {}, P::Wing(), WING_ORDER + 1, A::RIGHT_WING_REST);
  wings->AddComponent<engine::Animator>(A::WingsController());
  controller.wings = Hidden(wings);
}

void BuildBody(engine::Scene& scene, const StickmanDef& def, Transform* root,
               StickmanController& controller) {
  const StickmanColors& colors = def.colors;
  const float w = def.lineWidth;
  // Everything that makes up the visible figure hangs below this one node, apart from the root's
  // physics, so the figure can be switched off while the colliders and controller stay.
  GameObject* body = Part(scene, A::BODY, root, {});
  controller.stickman = body;

  // The literal names from here on spell out the animation paths, such as "Body/Torso/LeftArm";
  // renaming or re-parenting a limb means changing its path too.
  GameObject* torso = Part(scene, "Torso", body->transform, {}, P::Torso(colors, w), TORSO_ORDER);
  Transform* t = torso->transform;
  controller.backpacks =
      Holder(scene, "Backpacks", t, ShopItemsConstant::BACKPACK_PRICES, P::Backpack, BACKPACK_ORDER);
  controller.armors = Holder(scene, "Armors", t, ShopItemsConstant::ARMOR_PRICES, P::Armor, ARMOR_ORDER);
  BuildWings(scene, t, controller);

  GameObject* head = Part(scene, "Head", t, {0.f, P::NECK_Y}, P::Head(colors, w), HEAD_ORDER);
  controller.helmets =
      Holder(scene, "Helmets", head->transform, ShopItemsConstant::HELMET_PRICES, P::Helmet, HELMET_ORDER);
  // Has the same place and drawing order as the front head, so it starts hidden; the two are meant
  // to be shown in turn.
  GameObject* backHead =
      Hidden(Part(scene, "BackHead", t, {0.f, P::NECK_Y}, P::BackHead(colors, w), HEAD_ORDER));
  controller.backHelmets = Holder(scene, "BackHelmets", backHead->transform, ShopItemsConstant::HELMET_PRICES,
                                  P::BackHelmet, HELMET_ORDER);

  const engine::Vector2 shoulder{0.f, P::SHOULDER_Y};
  // Both arms hang from the same shoulder point. Drawing order and resting angles, 20 and -10
  // degrees, are what tell them apart.
  Part(scene, "LeftArm", t, shoulder, P::Arm(colors, w), FAR_ARM_ORDER, A::LEFT_ARM_REST);
  Part(scene, "RightArm", t, shoulder, P::Arm(colors, w), NEAR_ARM_ORDER, A::RIGHT_ARM_REST);
  controller.muscularArms = Hidden(Part(scene, "MuscularArms", t, shoulder));

  const int lowerOrder = StickmanController::LOWER_LEG_ORDER;
  GameObject* leftLeg =
      Part(scene, "LeftLeg", body->transform, {}, P::UpperLeg(colors, w), FAR_LEG_ORDER, A::LEFT_LEG_REST);
  // The knee is a child placed at the end of the upper leg, so swinging the thigh carries the shin
  // along and the shin's own angle only bends the knee.
  controller.lowerLeftLeg = Part(scene, "LowerLeftLeg", leftLeg->transform, {0.f, -P::UPPER_LEG},
                                 P::LowerLeg(colors, w), lowerOrder);
  GameObject* rightLeg =
      Part(scene, "RightLeg", body->transform, {}, P::UpperLeg(colors, w), NEAR_LEG_ORDER, A::RIGHT_LEG_REST);
  controller.lowerRightLeg = Part(scene, "LowerRightLeg", rightLeg->transform, {0.f, -P::UPPER_LEG},
                                  P::LowerLeg(colors, w), lowerOrder);
}

}  // namespace

GameObject* BuildStickman(engine::Scene& scene, const StickmanDef& def, Vector3 position) {
  GameObject* root = scene.CreateObject("Stickman");
  root->tag = Tags::PLAYER;
  root->layer = def.layer;
  root->transform->SetPosition(position);
  // z keeps a scale of 1 because the figure is flat. At the default 0.7 the solid box, 2.64 body
  // units high, stands 1.848 world units tall.
  root->transform->SetLocalScale({def.scale, def.scale, 1.f});
  Transform* r = root->transform;

  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetMass(def.mass);
  // Contacts must not tip him over; the leaning and falling poses come from the animator.
  body->SetFreezeRotation(true);
  // By default the box runs from 0.12 - 1.32 = -1.2 to 1.44, just enclosing the soles and the top
  // of the head. Changing the figure's proportions means changing this size and offset as well.
  auto* solid = root->AddComponent<engine::BoxCollider2D>(def.bodySize);
  solid->SetOffset(def.bodyOffset);
  auto* trigger = root->AddComponent<engine::BoxCollider2D>(def.triggerSize);
  trigger->SetOffset(def.triggerOffset);
  trigger->SetTrigger(true);

  auto* controller = root->AddComponent<StickmanController>();
  controller->rigidBody = body;
  // The animator sits on the root because its paths begin with "Body", the root's child.
  controller->animator = root->AddComponent<engine::Animator>(A::Controller());

  controller->resurrectionLight =
      Hidden(Part(scene, "ResurrectionLight", r, {}, P::ResurrectionLight(), LIGHT_ORDER));
  BuildBody(scene, def, r, *controller);
  // Half a line width below FOOT_Y is the lower edge of the foot's stroke: -1.1 - 0.07 = -1.17 by
  // default. Being the root's child and not the body's, the shadow does not follow the body's
  // animation.
  controller->shadow =
      Part(scene, "Shadow", r, {0.f, P::FOOT_Y - def.lineWidth * 0.5f}, P::Shadow(), SHADOW_ORDER);
  BuildCanvas(scene, def, r, *controller);
  controller->shield = Hidden(Part(scene, "Shield", r, {0.32f, 0.3f}, P::Shield(), SHIELD_ORDER));
  controller->auraProtection =
      Hidden(Part(scene, "AuraProtection", r, {0.f, 0.15f}, P::AuraProtection(), AURA_ORDER));
  return root;
}

}  // namespace content
