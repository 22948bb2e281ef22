/*
 * Reads templates/guns.json into one GunsData, handing each def the nested object that bears its
 * name.
 */
#include "content/guns/GunsData.h"

#include <stdexcept>
#include <string>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {

GunsData GunsData::Load() {
  constexpr const char* FILE = "templates/guns.json";
  const nlohmann::json& json = LoadJson(FILE);
  // Checked before the wrapping, so that a top-level array or number is reported with the file's
  // name.
  if (!json.is_object()) throw std::runtime_error(std::string(FILE) + ": expected an object");
  const TemplateJson values(json, FILE);
  GunsData data;
  data.gunArm = GunArmDef::FromJson(values.Object("gunArm"));
  data.warMachine = WarMachineDef::FromJson(values.Object("warMachine"));
  data.powerArms = PowerArmsDef::FromJson(values.Object("powerArms"));
  return data;
}

}  // namespace content
