#pragma once
// Builds the home panel's three tabs (Inventory with the equipment slots, the grid and the stats;
// Skill; Ability) and their detail panels, and hands the home manager every reference it needs.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class HomeManager;
struct Item;

namespace content {

// The grid's measures, in canvas units: ten rows of five cells in the frame's scrolling content.
namespace grid_layout {
inline constexpr float ROW_PITCH = 150.f;
inline constexpr float COLUMN_PITCH = 150.f;
inline constexpr float CELL_SIZE = 130.f;
inline constexpr float ITEM_SIZE = 115.f;  // a one-cell item's view; a gun's is GUN_WIDTH wide
inline constexpr float GUN_WIDTH = 250.f;
inline constexpr int ROWS = 10;
}  // namespace grid_layout

// Fills the frame's tab roots and detail cards (BuildHomePanelFrame made them) and hands the home
// manager every reference the tabs need. canvas gets the marker at whose top dragged views draw.
void BuildHomePanelTabs(engine::Scene& scene, HomeManager& home, engine::Transform* canvas);

// The parts, for the builder above.
void BuildInventoryTab(engine::Scene& scene, HomeManager& home);
void BuildSkillAndAbilityTabs(engine::Scene& scene, HomeManager& home);
void BuildHomeDetailPanels(engine::Scene& scene, HomeManager& home);
// An item's view: its picture, a fade group, its controller and its level label; named by its id.
engine::GameObject* BuildItemView(engine::Scene& scene, const Item& item, engine::Transform* parent);

}  // namespace content
