#include "content/home/HomePanelBuilder.h"

#include <string>

#include "content/home/HomePanelKit.h"
#include "content/home/ItemPictures.h"
#include "content/ui/Widgets.h"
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

namespace Kit = HomePanelKit;

void BuildTabButtons(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome) {
  HomeManager* m = &home;
  const float top = HomeLayout::PANEL_SIZE.y * 0.5f - 60.f;
  if (!home.btnInventory) {
    home.btnInventory = Kit::Button(scene, "btnInventory", panelHome, {-360.f, top}, {320.f, 90.f}, "INVENTORY",
                                    Kit::BUTTON, [m] { m->SwitchTab("Inventory"); });
  }
  if (!home.btnSkill) {
    home.btnSkill = Kit::Button(scene, "btnSkill", panelHome, {0.f, top}, {320.f, 90.f}, "SKILL", Kit::BUTTON,
                                [m] { m->SwitchTab("Skill"); });
  }
  if (!home.btnAbility) {
    home.btnAbility = Kit::Button(scene, "btnAbility", panelHome, {360.f, top}, {320.f, 90.f}, "ABILITY",
                                  Kit::BUTTON, [m] { m->SwitchTab("Ability"); });
  }
  if (!home.textSkillPoints) {
    engine::Image* dot = MakeImage(scene, "ImgSkillPoints", home.btnSkill->transform, {1.f, 1.f}, {-10.f, -10.f},
                                   {56.f, 56.f}, engine::Color::Bytes(220, 50, 50), 28.f);
    dot->raycastTarget = false;
    home.textSkillPoints = Kit::Label(scene, "TextSkillPoints", dot->transform, {}, {56.f, 56.f}, "0", 34.f);
  }
  if (!home.btnClose) {
    engine::RectTransform* corner = engine::RectTransform::Create(scene, "CloseCorner", panelHome);
    corner->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    corner->SetSizeDelta({0.f, 0.f});
    home.btnClose = Kit::Button(scene, "btnClose", corner->transform, {-5.7f, -55.f}, {90.f, 90.f}, "X", Kit::CLOSE,
                                [m] { m->ClosePanel(); });
  }
}

// The counters of the home screen, when the scene has none.
void BuildCounters(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome) {
  const float bottom = -HomeLayout::PANEL_SIZE.y * 0.5f + 45.f;
  struct Counter {
    engine::Text** field;
    const char* name;
    engine::PictureRef icon;
    float x;
  };
  const Counter counters[4] = {{&home.textTotalCoins, "TextTotalCoins", ItemPictures::Coin(), -760.f},
                               {&home.textTotalBrains, "TextTotalBrains", ItemPictures::Brain(), -480.f},
                               {&home.textHealth, "TextHealth", ItemPictures::SkillIcon("Health"), -200.f},
                               {&home.textMagic, "TextMagic", ItemPictures::SkillIcon("Magic"), 80.f}};
  for (const Counter& c : counters) {
    if (*c.field) continue;
    Kit::Picture(scene, std::string("Icon") + c.name, panelHome, {c.x, bottom}, {50.f, 50.f}, c.icon)->raycastTarget =
        false;
    *c.field = Kit::Label(scene, c.name, panelHome, {c.x + 130.f, bottom}, {200.f, 50.f}, "0", 36.f);
    (*c.field)->alignment = engine::TextAlign::MIDDLE_LEFT;
  }
}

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

void BuildHomePanelTabs(engine::Scene& scene, HomeManager& home, engine::Transform* canvas,
                        engine::Transform* panelHome) {
  if (canvas && !canvas->gameObject->GetComponent<CanvasUI>()) canvas->gameObject->AddComponent<CanvasUI>();
  BuildInventoryTab(scene, home, panelHome);
  BuildSkillAndAbilityTabs(scene, home, panelHome);
  BuildTabButtons(scene, home, panelHome);
  BuildCounters(scene, home, panelHome);
  BuildHomeDetailPanels(scene, home, panelHome);
  AddShopPictures(home);
  engine::Scene* s = &scene;
  HomeManager* m = &home;
  home.makeItemView = [s, m](const Item& item) { return BuildItemView(*s, item, m->itemsPool); };
}

}  // namespace content
