#pragma once
// The numbers of a gun shown in the home scene; data only, nothing reads it during play.

#include <string>

#include "engine/core/Behaviour.h"

class GunController final : public engine::Behaviour {
 public:
  std::string gunName;
  float shootDuration = 0.f;
  float coolDownDuration = 0.f;
  float reloadDuration = 0.f;
  int clipCount = 0;
};
