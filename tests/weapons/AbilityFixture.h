#pragma once
// A level with the level's controls on a 1920×1080 screen, driven by fingers through the interface
// system: the record, the level manager, the level's camera and ground (from the level kit), the
// stickman on a layer of his own, the equipment manager, the real effect pools with the ability
// explosions, and the equipment pooler with one grenade, one mine and one SUV (so every spawn reuses
// the same object).

#include <gtest/gtest.h>

#include <string>

#include "LevelKit.h"
#include "TestWorld.h"
#include "content/abilities/AbilityPools.h"
#include "content/controls/ActionButtons.h"
#include "content/stickman/StickmanDef.h"
#include "content/stickman/StickmanTemplate.h"
#include "content/templates/ShotPoolers.h"
#include "content/ui/Widgets.h"
#include "controls/FunctionButtonController.h"
#include "enemies/ZombieController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "level/LevelManager.h"
#include "player/EquipmentManager.h"
#include "player/StickmanController.h"
#include "pools/EffectPooler.h"
#include "pools/EquipmentPooler.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

class AbilityFixture : public ::testing::Test {
 protected:
  static constexpr engine::Vector2 SCREEN{1920.f, 1080.f};
  static constexpr float GROUND_TOP = content::LevelGround::TOP;
  static constexpr int PLAYER_LAYER = 1;
  static constexpr int LEVEL = 3;

  // Saves the record as it stands, builds the level (map level mapLevel) with the stickman at x, and
  // lets him settle on the ground.
  void StartLevel(int mapLevel = LEVEL, float x = -4.f) {
    levelkit::SaveRecord(world, record);
    world.Engine().input.SetScreenSize(SCREEN);
    world.Engine().AddSystem(&ui);
    world.Load(2, [this, mapLevel, x](engine::Scene& s) { Build(s, mapLevel, x); });
    world.Seconds(0.5f);
    ASSERT_NE(StickmanController::Instance, nullptr);
  }
  void TearDown() override { world.Engine().RemoveSystem(&ui); }

  void UnlockAbilities() {
    for (const char* ability : {"Mine", "Grenade", "SUV"}) record.abilityUnlocked[ability] = true;
  }

  // A finger on a control's middle; each step is one frame.
  engine::Vector2 Middle(const engine::Component* control) const {
    const engine::Rect r = control->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  void Press(const engine::Component* control, int finger = 1) {
    world.Engine().input.TouchDown(finger, Middle(control));
    world.Frames(1);
  }
  void Release(const engine::Component* control, int finger = 1) {
    world.Engine().input.TouchUp(finger, Middle(control));
    world.Frames(1);
  }
  void Tap(const engine::Component* control) {
    Press(control);
    Release(control);
  }
  void Key(engine::Key key, bool down) {
    if (down) {
      world.Engine().input.KeyDown(key);
    } else {
      world.Engine().input.KeyUp(key);
    }
    world.Frames(1);
  }

  FunctionButtonController* Action(engine::Button* button) const {
    return button->gameObject->GetComponent<FunctionButtonController>();
  }
  engine::Image* Overlay(engine::Button* button) const { return Action(button)->btnDisable; }
  bool Shown(const engine::Component* c) const { return c && c->gameObject->ActiveInHierarchy(); }
  bool Shown(const engine::GameObject* o) const { return o && o->ActiveInHierarchy(); }
  engine::GameObject* Pooled(const char* tag) { return world.Scene().Find(tag); }

  // A zombie's hit box (a trigger tagged "Enemy" on a kinematic body) centred at position.
  ZombieController* Zombie(engine::Vector3 position) {
    engine::GameObject* root = world.Scene().CreateObject("Zombie");
    root->transform->SetPosition(position);
    root->AddComponent<engine::Rigidbody2D>()->SetType(engine::BodyType::KINEMATIC);
    auto* zombie = root->AddComponent<ZombieController>();
    engine::GameObject* body = world.Scene().CreateObject("body", root->transform);
    body->tag = "Enemy";
    body->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.6f, 1.4f})->SetTrigger(true);
    world.Scene().FlushPending();
    return zombie;
  }

  StickmanController& Stickman() const { return *StickmanController::Instance; }
  GameInfoManager& Info() const { return *GameInfoManager::Instance; }
  float Now() { return static_cast<float>(world.Engine().time.time); }

  TestWorld world;
  engine::UiSystem ui;
  GameInfo record = GameInfoConstant::GetDefaultGameInfos(world.Platform().Clock());
  content::LevelControls controls;
  EffectPooler* effects = nullptr;
  EquipmentPooler* equipment = nullptr;

 private:
  void Build(engine::Scene& s, int mapLevel, float x) {
    levelkit::AddLevelManagers(s, mapLevel);
    effects = content::BuildEffectPooler(s);
    levelkit::AddGround(s);

    engine::GameObject* stickman =
        content::BuildStickman(s, content::StickmanDef::Load(), {x, GROUND_TOP + 1.f, 0.f});
    stickman->layer = PLAYER_LAYER;
    engine::Canvas* canvas = content::MakeScreenCanvas(s, "Canvas");
    stickman->GetComponent<StickmanController>()->textMagic = content::MakeText(
        s, "Text-Magic", canvas->transform, {0.f, 1.f}, {200.f, -40.f}, {300.f, 60.f}, "", 40.f);
    auto* manager = s.CreateObject("EquipmentManager")->AddComponent<EquipmentManager>();

    controls = content::AddActionButtons(s, canvas->transform);
    content::ConnectActionButtons(controls, manager, nullptr, nullptr);
    equipment = content::AddAbilities(s, effects);
    for (Pool& pool : equipment->pools) pool.size = 1;
  }
};
