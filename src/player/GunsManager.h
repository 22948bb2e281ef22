#pragma once
// The guns the player has equipped (at most two), which one is in hand, and the SUV's gun that
// stands in for them while the stickman rides the SUV.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "engine/render/Picture.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class GunsManager final : public engine::Behaviour, public engine::SceneInstance<GunsManager> {
 public:
  // Before the gun arm, which asks for the current gun when it starts.
  static constexpr int EXECUTION_ORDER = -100;
  // Where the gun icons are found: this prefix and the gun's name.
  static constexpr std::string_view ICON_PATH = "Graphic/UI/Icons/Guns/";

  // One equipped gun, built from the gun tables; its magazine is kept while it is not in hand.
  struct GunInfo {
    std::string gunId;             // the inventory item's id, or "suv"
    std::string gunName;           // "gun1" ... "gun5" or "suv": the key into the gun tables
    float shootDuration = 0.f;     // a shot's length, and the shortest time between shots
    float coolDownDuration = 0.f;  // extra minimum time from one shot to the next
    float reloadDuration = 0.f;
    int remainingBulletCount = 0;
    int clipCount = 0;
    float damage = 0.f;  // the gun's own part of a shot's damage
    float criticalDamagePercent = 0.f;
    std::string bulletType;  // bullet pool tag
    std::string shellType;   // shell pool tag
  };

  // Scene data.
  engine::Button* btnSwitchGun = nullptr;
  engine::Image* imgCurrentGun = nullptr;
  // The icon pictures by resource path (ICON_PATH + gun name), given by the scene.
  std::map<std::string, engine::PictureRef, std::less<>> icons;

  std::vector<GunInfo> equippedGuns;
  int currentGunIndex = 0;
  bool isUsingSUV = false;

  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  void Awake() override { RegisterInstance(this); }
  void Start() override;

  // Rebuilds the equipped guns from the record (at start, and when the home panel closes).
  void LoadGuns();
  GunInfo GetGunInfo(std::string_view gunId, std::string_view gunName) const;
  // The SUV's gun, rebuilt with a full magazine on every call, while riding; else the gun in hand.
  GunInfo GetCurrentGun();
  // Keeps the bullets left in the gun in hand and takes the next one.
  void SwitchGun(int currentGunRemainingBulletCount);
  void SwitchToSUV(int currentGunRemainingBulletCount);
  void SwitchToLastUsedGun();
  bool CanSwitchGun() const { return equippedGuns.size() > 1; }

 private:
  void ShowIcon(std::string_view gunName);
  // The gun in hand; a stand-in when no gun is equipped at all.
  GunInfo& CurrentHandGun();

  GunInfo noGun_;
};
