#pragma once
// The template values of the gun arm, the war machine and the power arms, read from
// assets/data/templates/guns.json.

#include "content/guns/GunArmTemplate.h"
#include "content/guns/PowerArmsTemplate.h"
#include "content/guns/WarMachineTemplate.h"

namespace content {

struct GunsData {
  GunArmDef gunArm;
  WarMachineDef warMachine;
  PowerArmsDef powerArms;

  // Throws std::runtime_error naming the file and the key when the file is missing or a value has
  // the wrong shape; absent keys keep their defaults.
  static GunsData Load();
};

}  // namespace content
