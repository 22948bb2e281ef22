#pragma once
// The scene's pooler of the floating texts over heads.

#include "engine/core/SceneInstance.h"
#include "pools/ObjectPooler.h"

class UIPooler final : public ObjectPooler, public engine::SceneInstance<UIPooler> {
 public:
  static constexpr const char* KIND = "UI";

  void Awake() override { RegisterInstance(this); }
  void Start() override { Init(pools, KIND); }
};
