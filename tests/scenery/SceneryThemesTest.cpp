/*
 * Checks the scenery definitions from two sides: the loaded definition must hold the four named
 * themes and an ordered camera range, and a faulty strip or vehicle entry must be refused with an
 * exact message.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/scenery/SceneryDefs.h"
#include "content/templates/TemplateJson.h"

namespace {

TEST(SceneryThemes, EveryLevelThemeIsThere) {
  const content::SceneryDef def = content::SceneryDef::Load();
  for (const char* theme : {"meadow", "desert", "city", "night"})
    EXPECT_NE(def.Find(theme), nullptr) << theme;
  EXPECT_LE(def.cameraXMin, def.cameraXMax);
}

TEST(SceneryThemes, AFaultyStripOrVehicleIsReportedWithItsEntryAndKey) {
  struct Case {
    const char* json;
    bool vehicle;
    const char* message;
  };
  const Case cases[] = {
      {R"({"look": "volcano"})", false, "strips[0]: unknown \"look\" volcano"},
      {R"({"depth": 1})", false, "strips[0]: \"depth\" must be from 0 up to (not including) 1"},
      {R"({"partWidth": 0})", false, "strips[0]: \"partWidth\" must be above 0"},
      {R"({"speed": -2})", false,
       "strips[0]: \"speed\" must not be negative: the landscape runs to the right"},
      {R"({"look": "boat"})", true, "strips[0]: \"look\" must be train or truck"},
      {R"({"wagons": -1})", true, "strips[0]: \"wagons\" must not be negative"},
  };
  for (const Case& c : cases) {
    const nlohmann::json entry = nlohmann::json::parse(c.json);
    // The path given here is what every expected message begins with, which ties an error to its
    // entry.
    const content::TemplateJson json(entry, "strips[0]");
    try {
      if (c.vehicle) {
        content::VehicleDef::FromJson(json);
      } else {
        content::StripDef::FromJson(json);
      }
      // Reached only when FromJson returns without throwing; without this line a faulty entry that
      // is accepted would pass unnoticed.
      ADD_FAILURE() << c.json << " was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
