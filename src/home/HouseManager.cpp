#include "home/HouseManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "home/HomeManager.h"
#include "home/HouseController.h"
#include "home/HousePanel.h"
#include "services/SoundManager.h"

namespace {

void PlayHouseSound(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}

}  // namespace

void HouseManager::Start() {
  isHouseOpened = false;
  isPanelPauseOpened = false;
  touchPhase = engine::TouchPhase::BEGAN;
}

void HouseManager::Update() {
  const engine::Input& input = GetEngine().input;
  if (input.TouchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  // A press and release within one frame still began in it.
  if (touch.phase != touchPhase && !touch.began) return;
  TapWorld(touch);
}

void HouseManager::TapWorld(const engine::Touch& touch) {
  if (touch.overInterface || !GetScene().HasPhysics()) return;
  engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) return;
  const engine::Vector2 world = camera->ScreenToWorldPoint(touch.position - touch.deltaPosition);
  // The camera looks along the depth axis: its forward has no x or y, so the ray finds what lies
  // under the point.
  const engine::RaycastHit2D hit = GetScene().Physics().Raycast(world, {0.f, 0.f}, 0.f);
  if (!hit || !hit.collider->gameObject->CompareTag(HouseController::TAG)) return;
  if (auto* house = hit.collider->gameObject->GetComponent<HouseController>()) OpenHouse(house->houseName);
}

void HouseManager::SetPanel(std::string_view houseName, HousePanel* panel) {
  for (std::size_t i = 0; i < HOUSE_ORDER.size(); ++i) {
    if (HOUSE_ORDER[i] == houseName) panels_[i] = panel;
  }
}

HousePanel* HouseManager::Panel(std::string_view houseName) const {
  for (std::size_t i = 0; i < HOUSE_ORDER.size(); ++i) {
    if (HOUSE_ORDER[i] == houseName) return panels_[i];
  }
  return nullptr;
}

void HouseManager::OpenHouse(std::string_view houseName) {
  if (isHouseOpened || isPanelPauseOpened) return;
  HousePanel* panel = Panel(houseName);
  if (!panel) {
    // Without a panel the lock would never be released again.
    GetLog().Warning("HouseManager: no panel for the house '" + std::string(houseName) + "'");
    return;
  }
  opened_ = panel;
  panel->OpenPanel();
  isHouseOpened = true;
  PlayHouseSound("button click");
}

void HouseManager::SetHouseClosed() {
  isHouseOpened = false;
  opened_ = nullptr;
  // The shop, the gym and the miner show the purse in their own panel; the HUD follows on the way out.
  if (HomeManager::Instance) HomeManager::Instance->ShowTotals();
  PlayHouseSound("button close");
}
