#pragma once
// A level (or the home) with what the stickman meets, from the level kit: the record, the level
// manager, the level's camera and ground, the world canvas, pools whose effects and texts write down
// every spawn, the heads-up display and the ability buttons; and the stickman from his template.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "LevelKit.h"
#include "TestWorld.h"
#include "content/stickman/StickmanDef.h"
#include "content/stickman/StickmanTemplate.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "player/EquipmentManager.h"
#include "player/StickmanController.h"
#include "pools/EffectPooler.h"
#include "pools/IPooledObject.h"
#include "pools/UIPooler.h"
#include "scenery/CanvasWorld.h"
#include "scenery/DamageBoostEffectController.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

using levelkit::Spawn;

class StickmanFixture : public ::testing::Test {
 public:
  static constexpr float GROUND_TOP = content::LevelGround::TOP;
  static constexpr int LEVEL = 3;  // the map level the scenes play

 protected:
  // Saves the record as it stands (what the player kept), builds the scene at map level (0: home)
  // and runs its first frame.
  void StartScene(int mapLevel = LEVEL) {
    levelkit::SaveRecord(world, record);
    world.Load(2, [this, mapLevel](engine::Scene& s) { Build(s, mapLevel); });
    world.Frames(1);
    ASSERT_NE(stickman, nullptr);
  }

  // A pick-up lying at position: a trigger with the tag, found by the stickman when he overlaps it.
  engine::GameObject* DropPickUp(std::string tag, engine::Vector3 position) {
    engine::GameObject* pickUp = world.Scene().CreateObject(tag + " pick-up");
    pickUp->tag = std::move(tag);
    pickUp->transform->SetPosition(position);
    pickUp->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.4f, 0.4f})->SetTrigger(true);
    return pickUp;
  }
  engine::GameObject* DropPickUpAtStickman(std::string tag) {
    return DropPickUp(std::move(tag), stickman->transform->Position());
  }

  // The spawns of a tag, in order.
  std::vector<Spawn> SpawnsOf(std::string_view tag) const { return levelkit::SpawnsOf(spawns, tag); }
  std::vector<std::string> SpawnTags() const {
    std::vector<std::string> out;
    for (const Spawn& s : spawns) out.push_back(s.tag);
    return out;
  }

  engine::GameObject* Child(engine::GameObject* holder, std::string_view name) const {
    return holder->FindChild(name);
  }
  float Now() { return static_cast<float>(world.Engine().time.time); }
  GameInfoManager& Info() { return *GameInfoManager::Instance; }

  TestWorld world;
  GameInfo record = GameInfoConstant::GetDefaultGameInfos(world.Platform().Clock());
  std::vector<Spawn> spawns;
  StickmanController* stickman = nullptr;
  LevelManager* levelManager = nullptr;
  EquipmentManager* equipment = nullptr;
  engine::Text* textHealth = nullptr;
  engine::Text* textMagic = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textCoins = nullptr;
  engine::Text* textBrains = nullptr;
  engine::Image* healthBar = nullptr;
  engine::Image* magicBar = nullptr;
  engine::Image* expBar = nullptr;

 private:
  void Build(engine::Scene& s, int mapLevel) {
    levelManager = levelkit::AddLevelManagers(s, mapLevel);
    levelkit::AddGround(s);
    levelkit::AddWorldCanvas(s);
    s.CreateObject("EffectPooler")->AddComponent<EffectPooler>()->pools = levelkit::RecordingPools(
        spawns, {"Blood", "Smoke", "Star", "Smiley", "Heart", "ElectricAir", "ElectricBall", "RockHit"}, 3,
        [](engine::GameObject& o, const std::string& tag) {
          if (tag == "ElectricAir") o.AddComponent<DamageBoostEffectController>()->aliveDuration = 20.f;
        });
    s.CreateObject("UIPooler")->AddComponent<UIPooler>()->pools = levelkit::RecordingPools(
        spawns, {"TextMiss", "TextDamage", "TextGoldCoin", "TextSilverCoin", "TextBrain"}, 3);

    engine::GameObject* root = content::BuildStickman(s, content::StickmanDef::Load(), {0.f, 0.f, 0.f});
    stickman = root->GetComponent<StickmanController>();

    engine::Transform* hud = content::MakeScreenCanvas(s, "HUD")->transform;
    auto text = [&](const char* name) {
      return content::MakeText(s, name, hud, {0.f, 1.f}, {}, {200.f, 40.f}, "", 30.f);
    };
    auto bar = [&](const char* name) {
      return content::MakeImage(s, name, hud, {0.f, 1.f}, {}, {200.f, 20.f}, {});
    };
    stickman->textHealth = textHealth = text("TextHealth");
    stickman->textMagic = textMagic = text("TextMagic");
    stickman->textLevel = textLevel = text("TextLevel");
    stickman->textTotalCoins = textCoins = text("TextTotalCoins");
    stickman->textTotalBrains = textBrains = text("TextTotalBrains");
    stickman->UIHealthBar = healthBar = bar("UIHealthBar");
    stickman->UIMagicBar = magicBar = bar("UIMagicBar");
    stickman->UIExpBar = expBar = bar("UIExpBar");

    equipment = s.CreateObject("EquipmentManager")->AddComponent<EquipmentManager>();
    auto button = [&](const char* name) {
      return content::MakeButton(s, name, hud, {1.f, 0.f}, {}, {120.f, 120.f}, "MP : 0", {}, [] {});
    };
    equipment->btnMine = button("Btn-Mine");
    equipment->btnGrenade = button("Btn-Grenade");
    equipment->btnSUV = button("Btn-SUV");
  }
};
