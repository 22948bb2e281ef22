/*
 * Checks how the stickman's template is read from JSON. The shipped file must load with its known
 * values, a partial object must keep the defaults for the keys it leaves out, and a bad value must
 * be refused with an error naming the file and the key. The faults are a table of JSON texts and
 * messages, run through one parameterised test, so a new rule needs just a new row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>

#include "content/stickman/StickmanDef.h"

namespace {

using content::StickmanDef;

TEST(StickmanTemplate, TheDesignersFileHoldsTheTemplateAndLeftOutKeysKeepTheirDefaults) {
  const StickmanDef loaded = StickmanDef::Load();
  EXPECT_FLOAT_EQ(loaded.scale, 0.7f);
  EXPECT_EQ(loaded.barBackColor, engine::Color::Bytes(20, 20, 20, 200));

  // The key "stickColor" fills colors.stick, and three numbers suffice for a colour. The mass is
  // left out, so it must equal that of a default-constructed StickmanDef.
  const StickmanDef partial =
      StickmanDef::FromJson(nlohmann::json::parse(R"({"scale": 0.5, "stickColor": [1, 2, 3]})"));
  EXPECT_FLOAT_EQ(partial.scale, 0.5f);
  EXPECT_EQ(partial.colors.stick, engine::Color::Bytes(1, 2, 3));
  EXPECT_FLOAT_EQ(partial.mass, StickmanDef{}.mass);
}

struct BadValue {
  const char* json;
  const char* message;
};
// Names a failing case by its expected message, which GoogleTest prints in place of the two
// pointers.
void PrintTo(const BadValue& c, std::ostream* out) { *out << c.message; }

class StickmanTemplateFault : public ::testing::TestWithParam<BadValue> {};

TEST_P(StickmanTemplateFault, NamesTheFileAndTheKey) {
  try {
    StickmanDef::FromJson(nlohmann::json::parse(GetParam().json));
    // FAIL records the failure and returns, it does not throw, so the handler below cannot swallow
    // it.
    FAIL() << "accepted " << GetParam().json;
  } catch (const std::runtime_error& e) {
    // The full text is compared, so rewording a message or adding a physics layer means changing
    // the table below too.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// The rows cover a wrong type, a number out of range, an unknown layer name, a layer given by
// number, a list that is too short, a colour part above 255, and a root that is not an object,
// where there is no key to name.
INSTANTIATE_TEST_SUITE_P(
    Values, StickmanTemplateFault,
    ::testing::Values(
        BadValue{R"({"scale": "big"})", R"(templates/stickman.json: "scale" must be a number)"},
        BadValue{R"({"scale": 0})", R"(templates/stickman.json: "scale" must be above 0)"},
        BadValue{
            R"({"layer": "Roof"})",
            R"(templates/stickman.json: "layer" must be the name of a physics layer (Default, Player, Abilities, Zombies, Drops, PickUps, ZombieHits, Cleaners))"},
        BadValue{
            R"({"layer": 1})",
            R"(templates/stickman.json: "layer" must be the name of a physics layer (Default, Player, Abilities, Zombies, Drops, PickUps, ZombieHits, Cleaners))"},
        BadValue{R"({"bodySize": [1]})", R"(templates/stickman.json: "bodySize" must be two numbers [x, y])"},
        BadValue{
            R"({"faceColor": [255, 300, 0]})",
            R"(templates/stickman.json: "faceColor" must be a colour [r, g, b] or [r, g, b, a] of whole numbers from 0 to 255)"},
        BadValue{R"([1, 2])", R"(templates/stickman.json: the template must be an object)"}));

}  // namespace
