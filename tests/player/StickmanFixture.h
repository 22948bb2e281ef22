#pragma once
// A level (or the home) with what the stickman meets: the record, the level manager, the ground
// tagged "TrainGround", the world canvas, pools whose effects and texts write down every spawn, the
// heads-up display and the ability buttons; and the stickman from his template.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

// One effect or floating text taken from a pool.
struct Spawn {
  std::string tag;
  std::string text;  // floating texts only
  engine::Vector3 position;
  engine::Transform* parent;
};

// Writes down its object's spawns.
class SpawnRecorder final : public engine::Behaviour, public IPooledObject {
 public:
  SpawnRecorder(std::vector<Spawn>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void OnObjectSpawn() override {
    std::string text;
    if (transform->ChildCount() > 0) {
      if (auto* label = transform->GetChild(0)->gameObject->GetComponent<engine::Text>()) text = label->text;
    }
    log_.push_back({tag_, text, transform->Position(), transform->Parent()});
  }

 private:
  std::vector<Spawn>& log_;
  std::string tag_;
};

class StickmanFixture : public ::testing::Test {
 public:
  static constexpr float GROUND_TOP = -0.9f;
  static constexpr int LEVEL = 3;  // the map level the scenes play

 protected:
  // Saves the record as it stands (what the player kept), builds the scene at map level (0: home)
  // and runs its first frame.
  void StartScene(int mapLevel = LEVEL) {
    SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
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
  std::vector<Spawn> SpawnsOf(std::string_view tag) const {
    std::vector<Spawn> out;
    for (const Spawn& s : spawns) {
      if (s.tag == tag) out.push_back(s);
    }
    return out;
  }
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
  static constexpr const char* EFFECTS[] = {"Blood", "Smoke",       "Star",         "Smiley",
                                            "Heart", "ElectricAir", "ElectricBall", "RockHit"};
  static constexpr const char* TEXTS[] = {"TextMiss", "TextDamage", "TextGoldCoin", "TextSilverCoin",
                                          "TextBrain"};

  std::vector<Pool> Pools(const char* const* tags, std::size_t count) {
    std::vector<Pool> pools;
    for (std::size_t i = 0; i < count; ++i) {
      std::string tag = tags[i];
      pools.push_back({tag,
                       [this, tag](engine::Scene& s) {
                         engine::GameObject* o = s.CreateObject(tag);
                         s.CreateObject("Label", o->transform)->AddComponent<engine::Text>("");
                         o->AddComponent<SpawnRecorder>(spawns, tag);
                         if (tag == "ElectricAir")
                           o->AddComponent<DamageBoostEffectController>()->aliveDuration = 20.f;
                         return o;
                       },
                       3});
    }
    return pools;
  }

  void Build(engine::Scene& s, int mapLevel) {
    s.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
    levelManager = s.CreateObject("LevelManager")->AddComponent<LevelManager>();
    levelManager->level = mapLevel;
    engine::GameObject* worldCanvas = s.CreateObject("CanvasWorld");
    worldCanvas->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE);
    worldCanvas->AddComponent<CanvasWorld>();
    s.CreateObject("EffectPooler")->AddComponent<EffectPooler>()->pools = Pools(EFFECTS, std::size(EFFECTS));
    s.CreateObject("UIPooler")->AddComponent<UIPooler>()->pools = Pools(TEXTS, std::size(TEXTS));

    engine::GameObject* ground = s.CreateObject("Ground");
    ground->tag = "TrainGround";
    ground->transform->SetPosition({0.f, GROUND_TOP - 0.5f, 0.f});
    ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{40.f, 1.f});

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
