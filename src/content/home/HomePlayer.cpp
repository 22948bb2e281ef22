/*
 * Assembles the home scene's player: the stickman, the guns' manager with its icons, and a
 * separate gun arm wired to the body. The stickman has to exist first, because the arm takes its
 * rest point, head, shooting point and reload bar from it.
 */
#include "content/home/HomePlayer.h"

#include <string>

#include "content/guns/GunArmTemplate.h"
#include "content/guns/GunsData.h"
#include "content/home/HomeHud.h"
#include "content/stickman/StickmanDef.h"
#include "content/stickman/StickmanPictures.h"
#include "content/stickman/StickmanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "player/GunsManager.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"

namespace content {

using engine::GameObject;

StickmanController* BuildHomePlayer(engine::Scene& scene, const HomeHud& hud, float startX, float groundTop) {
  // The root sits 0.9 above the ground line, so groundTop is the height of the surface and not of
  // the root.
  GameObject* root = BuildStickman(scene, StickmanDef::Load(), {startX, groundTop + 0.9f, 0.f});
  auto* stickman = root->GetComponent<StickmanController>();
  stickman->textHealth = hud.textHealth;
  stickman->textMagic = hud.textMagic;
  stickman->textLevel = hud.textLevel;
  stickman->textTotalCoins = hud.textTotalCoins;
  stickman->textTotalBrains = hud.textTotalBrains;

  const GunsData guns = GunsData::Load();
  auto* manager = scene.CreateObject("GunsManager")->AddComponent<GunsManager>();
  for (const char* gunName : GUN_ARM_GUNS) {
    // Icons are keyed by ICON_PATH plus the gun's name, so a lookup needs the same full key.
    manager->icons[std::string(GunsManager::ICON_PATH) + gunName] = GunIcon(guns.gunArm, gunName);
  }
  // The gun arm copies a rest point on the body's right arm; the body's own arm is not drawn.
  GameObject* armObject = BuildGunArm(scene, guns.gunArm);
  auto* arm = armObject->GetComponent<RightHandController>();
  // Torso, RightArm, Head and BackHead are used without a check, so the stickman's template must
  // keep these names. ReloadBackground below is optional.
  engine::Transform* torso = stickman->stickman->transform->Find("Torso");
  engine::Transform* rightArm = torso->Find("RightArm");
  GameObject* rest = scene.CreateObject("GunArmRest", rightArm);
  rest->transform->SetLocalEulerAngles({0.f, 0.f, -90.f});
  // Just the sprite is switched off; the arm's transform stays, and the rest point parented to it
  // keeps following it.
  if (auto* sprite = rightArm->gameObject->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
  // Parented to the torso rather than the arm, so the arm's own turning doesn't move it.
  GameObject* shootPos = scene.CreateObject("ShootPos", torso);
  shootPos->transform->SetLocalPosition({0.f, StickmanPictures::SHOULDER_Y, 0.f});
  arm->originalRightHand = rest->transform;
  arm->head = torso->Find("Head")->gameObject;
  arm->backHead = torso->Find("BackHead")->gameObject;
  arm->shootPos = shootPos->transform;
  arm->reloadBar = stickman->reloadBar;
  if (engine::Transform* reload = stickman->canvas->Find("ReloadBackground"))
    arm->reloadBackground = reload->gameObject;
  return stickman;
}

}  // namespace content
