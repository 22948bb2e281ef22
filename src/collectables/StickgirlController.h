#pragma once
// The stickgirl who cheers the stickman on in a level. For now only what his death needs: the
// scene-wide instance and her tears when he is lost; her fireworks come with the level's end.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class StickgirlController final : public engine::Behaviour,
                                  public engine::SceneInstance<StickgirlController> {
 public:
  bool isLost = false;  // the stickman died in front of her

  void Awake() override { RegisterInstance(this); }

  // The stickman died.
  void SetLost() { isLost = true; }
};
