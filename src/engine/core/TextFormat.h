#pragma once
// Texts of numbers as the application shows them: "{0}" patterns, shortest decimals, plain panel decimals.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class TextFormat {
 public:
  // Replaces "{0}", "{1}", ... by the arguments' texts; "{{" and "}}" stand for braces.
  // Floats print in their shortest decimal form (ShortestDecimal), bools as "True" / "False".
  template <typename... Args>
  static std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{ToText(args)...};
    return Substitute(pattern, texts.data(), texts.size());
  }

  // The fewest digits that read back as the same float: 5 -> "5", 0.1 -> "0.1", 1.95 -> "1.95".
  // Exponent form ("1E+09", "1E-05") only beyond 9 integer digits or below 0.0001.
  static std::string ShortestDecimal(float value);
  // The same for a double; exponent form beyond 15 integer digits.
  static std::string ShortestDecimal(double value);

  // A plain decimal (never an exponent) rounded to at most maxSignificantDigits significant digits,
  // without trailing zeros: 1.95f -> "1.95", 2.9999998f -> "3".
  static std::string PlainDecimal(float value, int maxSignificantDigits = 7);

  static std::string ToText(int value);
  static std::string ToText(long value);
  static std::string ToText(long long value);
  static std::string ToText(unsigned value);
  static std::string ToText(unsigned long value);
  static std::string ToText(unsigned long long value);
  static std::string ToText(float value) { return ShortestDecimal(value); }
  static std::string ToText(double value) { return ShortestDecimal(value); }
  static std::string ToText(bool value) { return value ? "True" : "False"; }
  static std::string ToText(const char* value) { return value; }
  static std::string ToText(std::string_view value) { return std::string(value); }
  static std::string ToText(const std::string& value) { return value; }

 private:
  static std::string Substitute(std::string_view pattern, const std::string* args, std::size_t count);
};

}  // namespace engine
