#pragma once
// The home panel's frame, as the "Home" house opens it:
//
//   panelHome                 the card, hidden until opened
//     btnInventory, btnSkill, btnAbility   the tabs along its top (textSkillPoints on the Skill tab)
//     panelEquipments         Inventory tab, left: equipment slots and the six stats
//     panelInventory          Inventory tab, right
//       panelCells            the scrolling grid (ScrollRect); its child "Content" holds the rows
//     panelSkills             Skill tab
//     panelAbilities          Ability tab, narrower: the close button moves to its corner
//     inventoryBackground     the dim behind any detail panel
//     panelUnlockRow, panelUpgradeSell, panelSkillUpgrade, panelAbilityUpgrade   detail cards, each
//                             with its upgrade bar where it has one ("...UpgradeBackground"/"Bar")
//     btnClose
//
// The tab roots and detail cards are left empty here: the tabs fill them (see home/HomeTabs.h).

namespace engine {
class Image;
class Scene;
class Transform;
}  // namespace engine

class HomeManager;

namespace content {

void BuildHomePanelFrame(engine::Scene& scene, engine::Transform* canvas, engine::Image* houseBackground,
                         HomeManager& manager);

}  // namespace content
