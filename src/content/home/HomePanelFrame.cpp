/*
 * Lays out the home card once and stores the widgets in HomeManager's public fields, so the
 * manager can switch between them without searching the scene. The card comes first because the
 * tabs, roots, grid and detail cards are parented to it. Creation order is also stacking order:
 * the close button, then the dim, then the detail cards above both. The click handlers lead back
 * into the manager through SwitchTab and ClosePanel.
 */
#include "content/home/HomePanelFrame.h"

#include "content/home/HomeWidgets.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/HomeManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using namespace home_ui;

constexpr Vector2 PANEL_SIZE{1760.f, 880.f};
constexpr Vector2 PANEL_POS{0.f, -70.f};
constexpr Vector2 TAB_SIZE{310.f, 90.f};
// From one tab's left edge to the next: room for a selected tab, drawn larger, beside its neighbour.
constexpr float TAB_STEP = TAB_SIZE.x * HomeManager::SELECTED_TAB_SCALE + 18.f;
constexpr float BODY_TOP = -100.f;  // below the tabs' row, from the card's top
// With BODY_TOP the body ends 100 + 750 = 850 below the card's top, leaving 30 of its 880, the
// same gap as MARGIN at the sides.
constexpr float BODY_HEIGHT = 750.f;
constexpr float GRID_HEIGHT = 1500.f;  // ten rows of cells; the tab lays them out

// Pinned by its top left corner (a corner anchor pins that corner).
engine::Image* Root(engine::Scene& scene, const char* name, engine::Transform* parent, float left,
                    float width) {
  engine::Image* root =
      MakeImage(scene, name, parent, TOP_LEFT, {left, BODY_TOP}, {width, BODY_HEIGHT}, INSET, 24.f);
  return Hidden(root);
}

engine::Image* DetailCard(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 size) {
  return Hidden(Card(scene, name, parent, {}, size, Color::Bytes(44, 52, 80, 255)));
}

}  // namespace

// Call it before the code that fills the tab roots and detail cards. The button handlers keep a
// reference to manager, so it has to outlive them.
void BuildHomePanelFrame(engine::Scene& scene, engine::Transform* canvas, engine::Image* houseBackground,
                         HomeManager& manager) {
  manager.houseBackground = houseBackground;
  engine::Image* panel = Hidden(Card(scene, "panelHome", canvas, PANEL_POS, PANEL_SIZE));
  manager.panelHome = panel;
  engine::Transform* p = panel->transform;

  // These four arrays run in parallel: index i picks one tab's key, caption, object name and the
  // manager field that receives its button. Change their order together.
  const char* tabNames[] = {HomeManager::TAB_INVENTORY, HomeManager::TAB_SKILL, HomeManager::TAB_ABILITY};
  const char* tabLabels[] = {"INVENTORY", "SKILLS", "ABILITIES"};
  const char* buttonNames[] = {"btnInventory", "btnSkill", "btnAbility"};
  engine::Button** buttons[] = {&manager.btnInventory, &manager.btnSkill, &manager.btnAbility};
  for (int i = 0; i < 3; ++i) {
    // The handler captures its own copy of the key, because it runs long after this loop variable
    // is gone.
    const std::string tab = tabNames[i];
    *buttons[i] =
        MakeButton(scene, buttonNames[i], p, TOP_LEFT, {40.f + TAB_STEP * static_cast<float>(i), 10.f},
                   TAB_SIZE, tabLabels[i], BLUE, [&manager, tab] { manager.SwitchTab(tab); });
  }
  // The unspent skill points, on the Skill tab's corner (hidden at none), clear of its label.
  manager.textSkillPoints = MakeText(scene, "textSkillPoints", manager.btnSkill->transform, TOP_RIGHT,
                                     {30.f, 20.f}, {90.f, 60.f}, "0", 46.f, GOLD);
  manager.textSkillPoints->gameObject->SetActive(false);

  constexpr float MARGIN = 30.f;
  manager.panelEquipments = Root(scene, "panelEquipments", p, MARGIN, 620.f);
  // Left edge 2 * 30 + 620 = 680 and width 1760 - 620 - 90 = 1050, so it ends at 1730, one margin
  // short of the card's right edge.
  manager.panelInventory =
      Root(scene, "panelInventory", p, MARGIN * 2.f + 620.f, PANEL_SIZE.x - 620.f - MARGIN * 3.f);
  engine::RectTransform* cells =
      engine::RectTransform::Create(scene, "panelCells", manager.panelInventory->transform);
  cells->Stretch({20.f, 20.f}, {-20.f, -20.f});
  manager.panelCells = cells->gameObject->AddComponent<engine::Image>(Color::Clear());
  engine::RectTransform* content = engine::RectTransform::Create(scene, "Content", cells->transform);
  // Anchored along the viewport's whole top edge with a top pivot: a size delta of 0 across means
  // the full viewport width, and the 1500 of height hangs downwards, so the grid opens at its
  // first row.
  content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
  content->SetPivot({0.5f, 1.f});
  content->SetAnchoredPosition({});
  content->SetSizeDelta({0.f, GRID_HEIGHT});
  auto* scroll = cells->gameObject->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->SetContent(content);
  manager.panelSkills = Root(scene, "panelSkills", p, MARGIN, PANEL_SIZE.x - MARGIN * 2.f);
  // Tied to CLOSE_X_ABILITY so the panel stays clear of the close button's place on this tab: from
  // left edge 30 it ends at 1700 + CLOSE_X_ABILITY.
  manager.panelAbilities =
      Root(scene, "panelAbilities", p, MARGIN, PANEL_SIZE.x + HomeManager::CLOSE_X_ABILITY - 90.f);

  // Under the details' backdrop: a detail is closed by its own X, never through it.
  manager.btnClose = CloseButton(scene, "btnCloseHome", p, TOP_RIGHT, {HomeManager::CLOSE_X, -5.7f},
                                 [&manager] { manager.ClosePanel(); });
  // Made before the four detail cards, so they draw over the dim rather than under it.
  manager.inventoryBackground = Hidden(MakeFullPanel(scene, "inventoryBackground", p, DIM));
  manager.panelUnlockRow = DetailCard(scene, "panelUnlockRow", p, {900.f, 520.f});
  manager.panelUpgradeSell = DetailCard(scene, "panelUpgradeSell", p, {1100.f, 700.f});
  // The bar's background is the return value; the bar itself comes back through the last argument.
  manager.itemUpgradeBackground =
      UpgradeBar(scene, "itemUpgradeBackground", manager.panelUpgradeSell->transform, {0.f, -150.f},
                 {700.f, 50.f}, &manager.itemUpgradeBar);
  manager.panelSkillUpgrade = DetailCard(scene, "panelSkillUpgrade", p, {1000.f, 620.f});
  manager.skillUpgradeBackground =
      UpgradeBar(scene, "skillUpgradeBackground", manager.panelSkillUpgrade->transform, {0.f, -120.f},
                 {700.f, 50.f}, &manager.skillUpgradeBar);
  manager.panelAbilityUpgrade = DetailCard(scene, "panelAbilityUpgrade", p, {1000.f, 620.f});
  manager.abilityUpgradeBackground =
      UpgradeBar(scene, "abilityUpgradeBackground", manager.panelAbilityUpgrade->transform, {0.f, -120.f},
                 {700.f, 50.f}, &manager.abilityUpgradeBar);
}

}  // namespace content
