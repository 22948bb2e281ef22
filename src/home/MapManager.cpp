/*
 * Shows the map selection and, once a map is picked, its level buttons as the player's record has
 * them. OpenPanel starts with the maps hidden; OpenMap then walks the rows of the forest map and
 * has SetUpButton read each button's level from its object name. Locks and stars are set only at
 * that moment, so a change in the record shows after the next OpenMap.
 */
#include "home/MapManager.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "home/HomeLook.h"
#include "home/HouseManager.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

namespace {

void ScrollToLeft(const engine::Image* view) {
  if (!view) return;
  if (auto* scroll = view->gameObject->GetComponent<engine::ScrollRect>()) {
    scroll->SetHorizontalNormalizedPosition(0.f);
  }
}

}  // namespace

void MapManager::OpenPanel() {
  HomeLook::SetShown(houseBackground, true);
  HomeLook::SetShown(panelMap, true);
  ScrollToLeft(panelMapSelection);
  HideMaps();
}

void MapManager::HideMaps() {
  HomeLook::SetShown(mapBackground, false);
  HomeLook::SetShown(forestBackground, false);
}

int MapManager::LevelOfButton(const std::string& name) {
  if (name.size() <= LEVEL_NAME_PREFIX) return 0;
  int level = 0;
  const char* begin = name.data() + LEVEL_NAME_PREFIX;
  const auto [end, ec] = std::from_chars(begin, name.data() + name.size(), level);
  // The digits must run to the end of the name: "Level12" gives 12, while "Level12b" stops early
  // and gives 0, as does a number too large for an int.
  return ec == std::errc() && end == name.data() + name.size() ? level : 0;
}

void MapManager::SetUpButton(engine::Transform* button) const {
  const GameInfoManager* info = GameInfoManager::Instance;
  // Both the open face and the lock are needed below, so a child with fewer than two children is
  // left as it is.
  if (!info || button->ChildCount() < 2) return;
  const int level = LevelOfButton(button->gameObject->name);
  engine::GameObject* face = button->GetChild(0)->gameObject;
  engine::GameObject* lock = button->GetChild(1)->gameObject;
  engine::GameObject* stars =
      face->transform->ChildCount() > 0 ? face->transform->GetChild(0)->gameObject : nullptr;
  // With mapLevel 3, buttons 1 to 3 are open and button 4 is locked.
  const bool locked = info->mapLevel < level;
  face->SetActive(!locked);
  if (stars) stars->SetActive(!locked);
  lock->SetActive(locked);
  if (locked || !stars) return;
  const std::size_t index = static_cast<std::size_t>(level - 1);
  // Level 1 is at index 0. Level 0 would wrap to a huge unsigned index, so the level is checked
  // first; a level beyond the end of the list counts as no stars.
  const int earned = level >= 1 && index < info->levelStars.size() ? info->levelStars[index] : 0;
  // With 2 stars earned, children 0 and 1 show and the rest are hidden.
  for (int i = 0; i < stars->transform->ChildCount(); ++i)
    stars->transform->GetChild(i)->gameObject->SetActive(i < earned);
}

void MapManager::OpenMap(const std::string& mapName) {
  HomeLook::SetShown(mapBackground, true);
  if (mapName != FOREST) return;
  HomeLook::SetShown(forestBackground, true);
  ScrollToLeft(forestBackground);
  if (forestBackground && forestBackground->transform->ChildCount() > 0) {
    engine::Transform* rows = forestBackground->transform->GetChild(0);
    for (int r = 0; r < 2 && r < rows->ChildCount(); ++r) {
      engine::Transform* row = rows->GetChild(r);
      for (int b = 0; b < row->ChildCount(); ++b) SetUpButton(row->GetChild(b));
    }
  }
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("button click");
}

// The map backgrounds are not touched here; the next OpenPanel hides them through HideMaps.
void MapManager::ClosePanel() {
  HomeLook::SetShown(houseBackground, false);
  HomeLook::SetShown(panelMap, false);
  if (HouseManager::Instance) HouseManager::Instance->SetHouseClosed();
}
