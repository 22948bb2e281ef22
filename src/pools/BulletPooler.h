#pragma once
// The scene's pooler of bullets, power and machine bullets, and the ejected shells.

#include "engine/core/SceneInstance.h"
#include "pools/ObjectPooler.h"

class BulletPooler final : public ObjectPooler, public engine::SceneInstance<BulletPooler> {
 public:
  static constexpr const char* KIND = "Bullet";

  void Awake() override { RegisterInstance(this); }
  void Start() override { Init(pools, KIND); }
};
