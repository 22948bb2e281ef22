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

// The home panel's layout, in canvas units from the screen's centre (the panel sits there).
namespace HomeLayout {
inline constexpr engine::Vector2 PANEL_SIZE{1840.f, 1000.f};
inline constexpr engine::Vector2 GRID_CENTRE{520.f, -55.f};
inline constexpr engine::Vector2 GRID_VIEW{660.f, 690.f};  // its top at 290, its bottom at -400
inline constexpr float CELL_PITCH = 130.f;
inline constexpr float CELL_SIZE = 115.f;
inline constexpr float GUN_WIDTH = 250.f;
inline constexpr int ROWS = 10;
}  // namespace HomeLayout

// Everything under panelHome; the frame's fields the manager already holds are kept. canvas gets the
// marker under which dragged item views draw.
void BuildHomePanelTabs(engine::Scene& scene, HomeManager& home, engine::Transform* canvas,
                        engine::Transform* panelHome);

// The parts, for the builder above.
void BuildInventoryTab(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome);
void BuildSkillAndAbilityTabs(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome);
void BuildHomeDetailPanels(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome);
// An item's view: its picture, a fade group, its controller and its level label; named by its id.
engine::GameObject* BuildItemView(engine::Scene& scene, const Item& item, engine::Transform* parent);

}  // namespace content
