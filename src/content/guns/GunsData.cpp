#include "content/guns/GunsData.h"

#include "content/Assets.h"
#include "content/guns/JsonValues.h"

namespace content {

GunsData GunsData::Load() {
  constexpr const char* FILE = "templates/guns.json";
  const nlohmann::json json = LoadJson(FILE);
  const JsonValues values(json, FILE);
  GunsData data;
  data.gunArm = GunArmDef::FromJson(values.Object("gunArm"));
  data.warMachine = WarMachineDef::FromJson(values.Object("warMachine"));
  data.powerArms = PowerArmsDef::FromJson(values.Object("powerArms"));
  return data;
}

}  // namespace content
