#pragma once
// The scene-wide owner of the player's record: loads it when the scene starts, lets every other part
// read and change its fields, and writes it back at the save points.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "state/Item.h"
#include "state/PlayerStats.h"

class GameInfoManager final : public engine::Behaviour,
                              public engine::SceneInstance<GameInfoManager>,
                              public PlayerStats {
 public:
  // Runs before every other behaviour, so all Starts see the loaded record.
  static constexpr int EXECUTION_ORDER = -10000;
  int ExecutionOrder() const override { return EXECUTION_ORDER; }

  void Awake() override;
  void Start() override;

  // Fills the fields from the save file, or with the defaults of a first start.
  void LoadData();
  // Writes the fields to the save file: encoded now, written by the background writer (SaveWriter) in
  // order. A failed save is logged at a later frame; the fields keep their values.
  void SaveGame();
  // Replaces the first item with the same id; nothing when none has it. Does not save.
  void UpdateInventoryItem(const Item& updateItem);
  // Removes the first item with the same id; false when none has it. Does not save.
  bool RemoveInventoryItem(const Item& removeItem);

  bool IsLoaded() const { return loaded_; }

 protected:
  int SelectedGunSlot() const override;

 private:
  bool loaded_ = false;
};
