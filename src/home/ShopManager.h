#pragma once
// The shop: seven tabs of catalogue items (guns, helmets, armours, rings, necklaces, boots and
// backpacks), a detail per item that colours the required level and enables the buy button, the
// purchase with its room and coin checks, and a banner that tells what happened.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "home/HousePanel.h"
#include "state/ITEM_TYPE.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class ShopManager final : public engine::Behaviour,
                          public engine::SceneInstance<ShopManager>,
                          public HousePanel {
 public:
  static constexpr float MESSAGE_DURATION = 4.f;
  static constexpr const char* IS_SHOWING = "isShowing";

  // Scene data.
  engine::Image* houseBackground = nullptr;
  engine::Image* panelShop = nullptr;
  engine::Button* btnGun = nullptr;
  engine::Button* btnHelmet = nullptr;
  engine::Button* btnArmor = nullptr;
  engine::Button* btnRing = nullptr;
  engine::Button* btnNecklace = nullptr;
  engine::Button* btnBoot = nullptr;
  engine::Button* btnBackpack = nullptr;
  engine::Image* panelGuns = nullptr;
  engine::Image* panelHelmets = nullptr;
  engine::Image* panelArmors = nullptr;
  engine::Image* panelRings = nullptr;
  engine::Image* panelNecklaces = nullptr;
  engine::Image* panelBoots = nullptr;
  engine::Image* panelBackpacks = nullptr;
  engine::Image* detailBackground = nullptr;
  // Entry i - 1 is the detail of catalogue item i; each has "Txt-RequiredLevel" and "Btn-Buy".
  std::vector<engine::Image*> panelDetailGuns;
  std::vector<engine::Image*> panelDetailHelmets;
  std::vector<engine::Image*> panelDetailArmors;
  std::vector<engine::Image*> panelDetailRings;
  std::vector<engine::Image*> panelDetailNecklaces;
  std::vector<engine::Image*> panelDetailBoots;
  std::vector<engine::Image*> panelDetailBackpacks;
  engine::Image* imgShopAlert = nullptr;  // animated by the bool "isShowing"
  engine::Text* textShopMessage = nullptr;
  engine::Text* textTotalCoins = nullptr;

  void Awake() override { RegisterInstance(this); }

  void OpenPanel() override;
  void SwitchTab(std::string_view tabName);
  void OpenDetail(int itemIndex);
  void CloseDetail(int itemIndex);
  void BuyItem(int itemIndex);
  void HideDetails();
  void HideMessage();
  void ClosePanel() override;

  const std::string& CurrentTab() const { return currentTab; }
  bool IsAlertShowed() const { return isAlertShowed; }

  // What a tab sells: its kind, the format of its catalogue keys and the room an item takes.
  struct Tab {
    std::string_view name;
    ITEM_TYPE type;
    std::string_view keyFormat;
    int space;
  };
  static const Tab* FindTab(std::string_view tabName);
  static int Price(const Tab& tab, std::string_view key);
  static int RequiredLevel(const Tab& tab, std::string_view key);

 private:
  struct TabView {
    engine::Button* button;
    engine::Image* page;
    std::vector<engine::Image*>* details;
  };
  TabView ViewOf(std::string_view tabName);
  engine::Image* Detail(int itemIndex);
  void ShowMessage(std::string_view message, engine::Color colour);

  std::string currentTab;
  bool isAlertShowed = false;
};
