#pragma once
// What a house's panel offers the hub: it opens when its house is tapped and closes by its own close
// button (or the desktop's Esc). The gym, miner, map, home panel and shop managers are house panels.

class HousePanel {
 public:
  virtual ~HousePanel() = default;
  virtual void OpenPanel() = 0;
  // Hides the panel and tells the hub the house is closed.
  virtual void ClosePanel() = 0;
};
