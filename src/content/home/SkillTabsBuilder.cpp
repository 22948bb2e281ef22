/*
 * Fills two panels of the home screen with tappable upgrade cells, ten skills in a grid and three
 * abilities in a row, and records each cell and its picture in the home manager. One helper
 * assembles a cell from icon, level badge, lock and title, and the cell's tap hands its key back
 * to the manager. That key also goes into the object name, the background list and the picture
 * path, so the tables of keys drive the whole build. The manager's panelSkills and panelAbilities
 * must be set beforehand, because their transforms become the parents.
 */
#include <string>

#include "content/home/HomePanelBuilder.h"
#include "content/home/HomePanelKit.h"
#include "content/home/ItemPictures.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/HomeManager.h"

namespace content {
namespace {

namespace Kit = home_panel_kit;
using engine::Vector2;

// The index pairs a key with its caption in SKILL_TITLES, so both lists must keep the same order:
// entry 2 is "Health Regeneration" here and "HEALTH REGEN" there.
constexpr const char* SKILLS[10] = {
    "Health", "Magic", "Health Regeneration", "Magic Regeneration", "Defense", "Gold", "Exp", "Headshot",
    "Dodge",  "Speed"};
constexpr const char* SKILL_TITLES[10] = {"HEALTH", "MAGIC", "HEALTH REGEN", "MAGIC REGEN", "DEFENSE",
                                          "GOLD",   "EXP",   "HEADSHOT",     "DODGE",       "SPEED"};
constexpr const char* ABILITIES[3] = {"Mine", "Grenade", "SUV"};

// A cell: child 0 its icon, child 1 the level badge (its text as first child), child 2 the lock,
// then its title, drawn over the lock. A tap opens the detail.
engine::Image* UpgradeCell(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                           const std::string& title, Vector2 position, Vector2 size, engine::PictureRef icon,
                           std::function<void()> onTap) {
  engine::Image* cell = MakeImage(scene, name, parent, {0.5f, 0.5f}, position, size, Kit::PANEL_DARK, 20.f);
  cell->gameObject->AddComponent<engine::Button>()->onClick.AddListener(std::move(onTap));
  // The icon and the badge give up raycasts so that they do not take the tap meant for the cell,
  // whose image carries the button.
  Kit::Picture(scene, "Icon", cell->transform, {0.f, 20.f}, size * 0.5f, std::move(icon))->raycastTarget =
      false;
  // The badge's centre lies 70 above the cell's lower edge and the title's 24 above it. The 46
  // between them exceeds half of both heights (22 + 18 = 40), so the two never overlap, whatever
  // the cell's size.
  engine::Image* badge =
      MakeImage(scene, "Badge", cell->transform, {0.5f, 0.5f}, {0.f, -size.y * 0.5f + 70.f}, {120.f, 44.f},
                engine::Color::Bytes(240, 190, 50), 20.f);
  badge->raycastTarget = false;
  Kit::Label(scene, "TextLevel", badge->transform, {}, {120.f, 44.f}, "0/30", 30.f);
  // A translucent black sheet as large as the cell, dimming icon and badge alike. Nothing here
  // switches it off, so a new cell looks locked.
  engine::Image* lock = MakeImage(scene, "ImgLock", cell->transform, {0.5f, 0.5f}, {}, size,
                                  engine::Color::Bytes(0, 0, 0, 150), 20.f);
  Kit::Picture(scene, "Lock", lock->transform, {}, size * 0.4f, ItemPictures::Lock())->raycastTarget = false;
  Kit::Label(scene, "TextTitle", cell->transform, {0.f, -size.y * 0.5f + 24.f}, {size.x, 36.f}, title, 26.f);
  return cell;
}

}  // namespace

void BuildSkillAndAbilityTabs(engine::Scene& scene, HomeManager& home) {
  HomeManager* manager = &home;
  engine::Transform* skills = home.panelSkills->transform;
  for (int i = 0; i < 10; ++i) {
    const std::string key = SKILLS[i];
    const int column = i % 5;
    const int row = i / 5;
    // Five columns, two rows, counted from the panel's centre: i = 7 gives column 2 and row 1,
    // hence (0, -170). The 330 step leaves 50 between cells 280 wide.
    const Vector2 at{-660.f + 330.f * static_cast<float>(column), 180.f - 350.f * static_cast<float>(row)};
    // The callback holds copies of the pointer and the key, since both locals are gone by the time
    // of a tap. The manager itself must outlive the cells.
    engine::Image* cell =
        UpgradeCell(scene, skills, "Skill " + key, SKILL_TITLES[i], at, {280.f, 280.f},
                    ItemPictures::SkillIcon(key), [manager, key] { manager->OpenUpgradeSkillPanel(key); });
    home.skillBackgrounds.push_back({key, cell});
  }
  engine::Transform* abilities = home.panelAbilities->transform;
  for (int i = 0; i < 3; ++i) {
    const std::string key = ABILITIES[i];
    std::string title = key;
    // toupper is undefined for negative values, which a plain char can hold, hence the detour
    // through unsigned char.
    for (char& ch : title) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    engine::Image* cell =
        UpgradeCell(scene, abilities, "Ability " + key, title, {-310.f + 310.f * static_cast<float>(i), 0.f},
                    {280.f, 340.f}, ItemPictures::AbilityIcon(key),
                    [manager, key] { manager->OpenUpgradeAbilityPanel(key); });
    home.abilityBackgrounds.push_back({key, cell});
  }
  // Registers the icons under path-like names with the key's spaces kept, as in
  // "Graphic/UI/Skills/Img-Health Regeneration".
  for (const char* key : SKILLS)
    home.pictures[std::string("Graphic/UI/Skills/Img-") + key] = ItemPictures::SkillIcon(key);
  for (const char* key : ABILITIES) {
    home.pictures[std::string("Graphic/UI/Abilities/Img-") + key] = ItemPictures::AbilityIcon(key);
  }
}

}  // namespace content
