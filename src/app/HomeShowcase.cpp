/*
 * Fills the player record with fixed progress and items, then drives the running home scene frame
 * by frame until the wanted panel or drag is on screen. Frames run between the steps, and a drag
 * goes through the engine's touch input. The ids given to items while filling are the names looked
 * up later when staging, so the two must stay in step.
 */
#include "app/HomeShowcase.h"

#include <array>

#include "backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeManager.h"
#include "home/HouseManager.h"
#include "home/ShopManager.h"
#include "state/GameInfoManager.h"

namespace {

// Repeats the names in VIEWS in the header, so a new view goes in both and gets its branch in
// Stage, where an unmatched name just leaves the home house open.
constexpr std::array<std::string_view, 8> VIEW_NAMES = {
    "inventory", "skill", "ability", "item-detail", "shop", "shop-detail", "drag-green", "drag-red"};

void Frames(engine::Engine& engine, int frames) { engine::HeadlessRunner(engine).Run(frames); }

// One of each catalogue item, a few of them equipped, and the means to upgrade.
void FillRecord(GameInfoManager& record) {
  record.totalCoins = 48000;
  record.totalBrains = 420;
  record.level = 18;
  record.skillPoints = 3;
  *record.skillUnlocked.Find("Health") = true;
  *record.skillUnlocked.Find("Magic") = true;
  *record.skillLevel.Find("Health") = 7;
  *record.abilityUnlocked.Find("Mine") = true;
  *record.abilityLevel.Find("Mine") = 4;
  *record.inventoryRowsUnlocked.Find("Row6") = true;
  int n = 0;
  // Ids count up from Show1 in order of the calls: guns take 1 to 4, helmets 5 to 8, armor 9 to
  // 12, rings 13 to 16. Adding or reordering items shifts the ids Stage looks for. Note that space
  // comes before level here but after it in the item's constructor.
  const auto add = [&](ITEM_TYPE type, const std::string& name, int space, int level, bool equipped) {
    record.inventoryItems.emplace_back("Show" + std::to_string(++n), type, name, level, space, equipped);
  };
  for (int i = 2; i <= 5; ++i) add(ITEM_TYPE::GUN, "gun" + std::to_string(i), 2, i == 3 ? 4 : 0, i == 3);
  // Must name the gun flagged as equipped above: gun3 is the second one added, hence Show2.
  record.equippedGuns[1] = "Show2";
  const std::pair<ITEM_TYPE, const char*> kinds[6] = {
      {ITEM_TYPE::HELMET, "helmet"},     {ITEM_TYPE::ARMOR, "armor"}, {ITEM_TYPE::RING, "ring"},
      {ITEM_TYPE::NECKLACE, "necklace"}, {ITEM_TYPE::BOOT, "boot"},   {ITEM_TYPE::BACKPACK, "backpack"}};
  for (const auto& [type, prefix] : kinds) {
    for (int i = 1; i <= 4; ++i) add(type, prefix + std::to_string(i), 1, i == 2 ? 3 : 0, i == 2);
  }
}

engine::Vector2 Centre(const engine::GameObject* object) {
  const engine::Rect r = object->GetComponent<engine::RectTransform>()->ScreenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// A finger takes the view and carries it over the target, and holds it there.
void HoldOver(engine::Engine& engine, const engine::GameObject* view, engine::Vector2 target) {
  const engine::Vector2 from = Centre(view);
  engine.input.TouchDown(0, from);
  Frames(engine, 1);
  // Ten equal steps, one frame each: a 200 pixel drag moves 20 pixels a frame and ends exactly on
  // the target. No touch-up follows, so the item stays in the air.
  for (int i = 1; i <= 10; ++i) {
    engine.input.TouchMove(0, from + (target - from) * (static_cast<float>(i) / 10.f));
    Frames(engine, 1);
  }
  Frames(engine, 3);
}

}  // namespace

bool HomeShowcase::IsView(std::string_view view) {
  for (std::string_view name : VIEW_NAMES) {
    if (name == view) return true;
  }
  return false;
}

bool HomeShowcase::Stage(engine::Engine& engine, std::string_view view, std::string& error) {
  Frames(engine, 5);
  GameInfoManager* record = GameInfoManager::Instance;
  HomeManager* home = HomeManager::Instance;
  HouseManager* houses = HouseManager::Instance;
  ShopManager* shop = ShopManager::Instance;
  // Checked only after the frames above have run; any one manager missing means the panels cannot
  // be staged.
  if (!record || !home || !houses || !shop) {
    error = "--home-view needs the home scene";
    return false;
  }
  FillRecord(*record);
  if (view == "shop" || view == "shop-detail") {
    houses->OpenHouse("Shop");
    if (view == "shop-detail") {
      shop->SwitchTab("Helmet");
      shop->OpenDetail(3);
    }
    Frames(engine, 30);
    return true;
  }
  houses->OpenHouse("Home");
  Frames(engine, 2);
  if (view == "skill") home->SwitchTab("Skill");
  if (view == "ability") home->SwitchTab("Ability");
  if (view == "item-detail") {
    engine::GameObject* helmet = engine.ActiveScene()->Find("Show6");  // helmet2, level 3, equipped
    home->OpenUpgradeSellPanel(helmet, record->inventoryItems[5]);
    home->UpgradeItem();  // the first press shows what the next level costs and gives
  }
  if (view == "drag-green" || view == "drag-red") {
    engine::GameObject* ring = engine.ActiveScene()->Find("Show13");  // ring1, in the grid
    // Over the free cell at the end of row 5, or over the cell a gun takes in row 2.
    const bool free = view == "drag-green";
    HoldOver(engine, ring, Centre(home->cells[free ? 4 : 1].cells[free ? 4 : 1]->gameObject));
  }
  // A drag has already had its frames in HoldOver, so one more is enough.
  Frames(engine, view.starts_with("drag") ? 1 : 30);
  return true;
}
