/*
 * Holds the scene's live player record and moves it to and from the data directory. The manager is
 * itself the record: loading assigns over its GameInfo base, and saving passes the manager on.
 * Awake registers the instance, Start loads, and item changes stay in memory until SaveGame.
 */
#include "state/GameInfoManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "state/GameInfoConstant.h"
#include "state/GunSlotSource.h"
#include "state/SaveLoadSystem.h"

void GameInfoManager::Awake() { RegisterInstance(this); }

void GameInfoManager::Start() { LoadData(); }

void GameInfoManager::LoadData() {
  engine::Engine& engine = GetEngine();
  SaveLoadSystem saves(engine.platform.DataDirectory(), engine.log);
  // Holds nothing when LoadGame yields no record, which selects the defaults below.
  std::optional<GameInfo> stored = saves.LoadGame();
  // The manager takes the record's containers over: one copy of each while the scene runs.
  static_cast<GameInfo&>(*this) =
      stored ? std::move(*stored) : GameInfoConstant::GetDefaultGameInfos(engine.platform.Clock());
  // Set for defaults too, so it says that the fields are filled, not that a save was found.
  loaded_ = true;
}

void GameInfoManager::SaveGame() {
  engine::Engine& engine = GetEngine();
  SaveLoadSystem saves(engine.platform.DataDirectory(), engine.log);
  saves.SaveGame(*this);
}

void GameInfoManager::UpdateInventoryItem(const Item& updateItem) {
  auto it = std::find_if(inventoryItems.begin(), inventoryItems.end(),
                         [&](const Item& item) { return item.id == updateItem.id; });
  if (it != inventoryItems.end()) *it = updateItem;
}

bool GameInfoManager::RemoveInventoryItem(const Item& removeItem) {
  auto it = std::find_if(inventoryItems.begin(), inventoryItems.end(),
                         [&](const Item& item) { return item.id == removeItem.id; });
  if (it == inventoryItems.end()) return false;
  inventoryItems.erase(it);
  return true;
}

int GameInfoManager::SelectedGunSlot() const {
  // The home panel's slot in front; slot 0 where there is no home panel.
  const int slot = GunSlotSource::Current ? GunSlotSource::Current->SelectedGunSlot() : 0;
  // Folds any other number to 0, so the result is 0 or 1.
  return slot == 1 ? 1 : 0;
}
