#pragma once
// The scene's pooler of the ability objects: mine, grenade and SUV.

#include "engine/core/SceneInstance.h"
#include "pools/ObjectPooler.h"

class EquipmentPooler final : public ObjectPooler, public engine::SceneInstance<EquipmentPooler> {
 public:
  static constexpr const char* KIND = "Equipment";

  void Awake() override { RegisterInstance(this); }
  void Start() override { Init(pools, KIND); }
};
