#pragma once
// Notes once per scene whether the device can reach the internet (advertisement offers need it).

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class NetworkManager final : public engine::Behaviour, public engine::SceneInstance<NetworkManager> {
 public:
  bool isNetworkAvailable = false;

  void Awake() override { RegisterInstance(this); }
  void Start() override;
  bool IsNetworkAvailable() const { return isNetworkAvailable; }
};
