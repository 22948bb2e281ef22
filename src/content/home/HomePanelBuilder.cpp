/*
 * Completes a HomeManager by running the builders for its tabs and detail cards, filling its
 * picture table and giving it a function that makes item views. That function keeps raw pointers
 * to the scene and the manager, so both must outlive its use.
 */
#include "content/home/HomePanelBuilder.h"

#include <string>

#include "content/home/ItemPictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/HomeManager.h"
#include "home/ItemCatalogue.h"
#include "inventory/CanvasUI.h"

namespace content {
namespace {

// Pictures are stored under full resource paths, such as the gun folder's path followed by
// "/gun3". Numbering starts at 1, and a lookup must spell the path identically.
void AddShopPictures(HomeManager& home) {
  struct Kind {
    ITEM_TYPE type;
    const char* prefix;
    int count;
  };
  const Kind kinds[7] = {{ITEM_TYPE::GUN, "gun", 5},           {ITEM_TYPE::HELMET, "helmet", 4},
                         {ITEM_TYPE::ARMOR, "armor", 4},       {ITEM_TYPE::RING, "ring", 4},
                         {ITEM_TYPE::NECKLACE, "necklace", 4}, {ITEM_TYPE::BOOT, "boot", 4},
                         {ITEM_TYPE::BACKPACK, "backpack", 4}};
  for (const Kind& kind : kinds) {
    for (int n = 1; n <= kind.count; ++n) {
      const std::string name = kind.prefix + std::to_string(n);
      home.pictures["Graphic/UI/Shop Items/" + std::string(ItemCatalogue::Folder(kind.type)) + "/" + name] =
          ItemPictures::Item(kind.type, name);
    }
  }
}

}  // namespace

void BuildHomePanelTabs(engine::Scene& scene, HomeManager& home, engine::Transform* canvas) {
  // A null canvas is accepted, and an existing CanvasUI isn't doubled.
  if (canvas && !canvas->gameObject->GetComponent<CanvasUI>()) canvas->gameObject->AddComponent<CanvasUI>();
  BuildInventoryTab(scene, home);
  BuildSkillAndAbilityTabs(scene, home);
  BuildHomeDetailPanels(scene, home);
  AddShopPictures(home);
  engine::Scene* s = &scene;
  HomeManager* m = &home;
  home.makeItemView = [s, m](const Item& item) {
    // The pool is read at each call, so it may be set later; without one the parent is null.
    return BuildItemView(*s, item, m->itemsPool ? m->itemsPool->transform : nullptr);
  };
}

}  // namespace content
