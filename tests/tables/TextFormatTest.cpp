// The formatting helpers the game's texts go through.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/TextFormat.h"

using engine::TextFormat;

namespace {

// Fixes the exact text the number and placeholder helpers produce. ShortestDecimal writes the
// fewest digits that still identify the value and may use an exponent, PlainDecimal rounds to a
// number of significant digits and never does, and Format puts arguments into numbered
// placeholders. What a broken placeholder does depends on the build, so that test has two forms.
struct FloatCase {
  float value;
  const char* text;
};

TEST(TextFormatTest, ShortestDecimalOfFloats) {
  // The switch to an exponent is bracketed from both sides: 123456790 and 0.0001 stay plain, while
  // 1e9 and 0.00001 do not.
  const FloatCase cases[] = {
      {5.f, "5"},
      {0.f, "0"},
      {-0.f, "-0"},
      {150.f, "150"},
      {0.1f, "0.1"},
      {1.95f, "1.95"},
      {-12.5f, "-12.5"},
      {0.014f, "0.014"},
      {0.267f, "0.267"},
      {2.9999998f, "2.9999998"},
      {1.f / 3.f, "0.33333334"},
      {16777216.f, "16777216"},
      {123456790.f, "123456790"},
      {1e9f, "1E+09"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {-1.5e-7f, "-1.5E-07"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const FloatCase& c : cases) EXPECT_EQ(TextFormat::ShortestDecimal(c.value), c.text) << c.text;
}

TEST(TextFormatTest, ShortestDecimalOfDoubles) {
  EXPECT_EQ(TextFormat::ShortestDecimal(0.1), "0.1");
  EXPECT_EQ(TextFormat::ShortestDecimal(1e15), "1E+15");
  EXPECT_EQ(TextFormat::ShortestDecimal(1e14), "100000000000000");
  // Widening 0.1f keeps the float's rounding error, and a double needs 17 digits to show it.
  EXPECT_EQ(TextFormat::ShortestDecimal(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(TextFormatTest, PlainDecimalKeepsSevenSignificantDigits) {
  const FloatCase cases[] = {
      {1.95f, "1.95"},
      {2.9999998f, "3"},  // a product a hair below a whole number
      {3.0000002f, "3"},  // and a hair above
      {0.015f * 10.f * 100.f, "15"},
      {2.f - 0.05f * 3.f, "1.85"},
      {0.f, "0"},
      {-0.f, "0"},
      {150.f, "150"},
      {-0.5f, "-0.5"},
      {1.f / 3.f, "0.3333333"},
      {123456789.f, "123456800"},  // never an exponent
      {0.00001f, "0.00001"},
      {0.0000012345678f, "0.000001234568"},
  };
  for (const FloatCase& c : cases) EXPECT_EQ(TextFormat::PlainDecimal(c.value), c.text) << c.text;
  // The second argument counts significant digits, not decimals: 1.95 rounds to 2.0 and the
  // trailing zero is dropped.
  EXPECT_EQ(TextFormat::PlainDecimal(1.95f, 2), "2");
}

TEST(TextFormatTest, FormatFillsPlaceholders) {
  EXPECT_EQ(TextFormat::Format("{0}", 1500), "1500");
  EXPECT_EQ(TextFormat::Format("{0}/{1}", 150.f, 195.5f), "150/195.5");
  EXPECT_EQ(TextFormat::Format("HEALTH REGEN {0} S > {1} S", 1.95f, 1.9f), "HEALTH REGEN 1.95 S > 1.9 S");
  EXPECT_EQ(TextFormat::Format("Item{0}", 1700000000123LL), "Item1700000000123");
  // Arguments are chosen by index, so they may appear out of order or more than once.
  EXPECT_EQ(TextFormat::Format("{1}, {0}, {1}", std::string("a"), "b"), "b, a, b");
  EXPECT_EQ(TextFormat::Format("{0} {1}", true, false), "True False");
  // Doubled braces give literal ones, here around the inserted -3.
  EXPECT_EQ(TextFormat::Format("{{{0}}}", -3), "{-3}");
  EXPECT_EQ(TextFormat::Format("no placeholders"), "no placeholders");
}

#ifdef NDEBUG
// With asserts compiled out, an index without an argument, a non-numeric name and an unclosed
// brace are all copied through unchanged.
TEST(TextFormatTest, BrokenPlaceholderStaysAsWritten) {
  EXPECT_EQ(TextFormat::Format("{1} {x} {0", 7), "{1} {x} {0");
}
#else
TEST(TextFormatDeathTest, BrokenPlaceholderAsserts) {
  // The call runs in a child process, which must die with "placeholder" in its error output.
  EXPECT_DEATH(TextFormat::Format("{1}", 7), "placeholder");
}
#endif

}  // namespace
