#pragma once
// Who says which gun slot is in front on the home panel; the home panel registers itself while
// its scene lives. The damage stat counts only that slot's gun.

class GunSlotSource {
 public:
  virtual ~GunSlotSource() = default;
  virtual int SelectedGunSlot() const = 0;

  // The home panel of the scene now running, or nullptr.
  static inline const GunSlotSource* Current = nullptr;
};
