/*
 * Turns numbers into text and fills numbered placeholders in patterns. Floating-point values are
 * printed by std::to_chars in scientific form, split into a Decimal, and laid out again by Plain
 * or Exponent. Since std::to_chars ignores the locale, the decimal separator is a point
 * everywhere.
 */
#include "engine/core/TextFormat.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// A finite number split into its sign, significant digits and decimal exponent: -1.95 is
// {negative, "195", 0}; the value is 0.d1d2... times 10^(exponent + 1).
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Reads the output of std::to_chars in scientific form ("-1.95e+00").
Decimal ParseScientific(std::string_view text) {
  // "1.500e+02" gives digits "15" and exponent 2. Trailing zeros can go because the exponent
  // counts from the first digit; one digit is always kept, so zero stays "0", which Shortest tests
  // for.
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  if (i < text.size()) {
    ++i;
    // std::from_chars accepts a minus sign but not a plus, so the plus is stepped over here.
    if (i < text.size() && text[i] == '+') ++i;
    std::from_chars(text.data() + i, text.data() + text.size(), d.exponent);
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

template <typename T>
std::string Integer(T value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // std::to_chars writes no terminating null, so the end comes from result.ptr.
  return std::string(buffer, result.ptr);
}

std::string NonFinite(double value) {
  // NaN is tested first: it compares false with 0 and would come out as "Infinity".
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Digits written out with the decimal point in place, no exponent.
std::string Plain(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  // Digits "15" with exponent -3 give "0.", two zeros and "15": 0.0015.
  if (d.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += d.digits;
    return out;
  }
  const int integral = d.exponent + 1;
  // Digits "12" with exponent 3 need four integral places, so two zeros are appended: 1200.
  if (count <= integral) {
    out += d.digits;
    out.append(static_cast<std::size_t>(integral - count), '0');
    return out;
  }
  // Digits "12345" with exponent 2 split after the third digit: 123.45.
  out.append(d.digits, 0, static_cast<std::size_t>(integral));
  out += '.';
  out.append(d.digits, static_cast<std::size_t>(integral), std::string::npos);
  return out;
}

// "1.5E-05": one digit before the point, a signed exponent of at least two digits.
std::string Exponent(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  out += d.digits[0];
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1, std::string::npos);
  }
  out += d.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(d.exponent);
  // Pads to two digits: 5 becomes "05", while 12 and 123 stay as they are.
  if (magnitude < 10) out += '0';
  out += Integer(magnitude);
  return out;
}

template <typename T>
std::string Shortest(T value, int maxIntegralDigits) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buffer[64];
  // Without a precision, std::to_chars gives the fewest digits that read back as the same T.
  // Widening a float first would change the result: 0.1f gives "0.1", its double value many more
  // digits.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  Decimal d = ParseScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
  if (d.digits == "0") return d.negative ? "-0" : "0";
  const int scale = d.exponent + 1;
  // For a float, 123456789 has scale 9 and stays plain, while 1e9 has scale 10 and becomes
  // "1E+09". At the small end 0.0001 has scale -3 and stays plain; 0.00001 becomes "1E-05".
  if (scale > maxIntegralDigits || scale < -3) return Exponent(d);
  return Plain(d);
}

}  // namespace

std::string TextFormat::ShortestDecimal(float value) { return Shortest(value, 9); }

std::string TextFormat::ShortestDecimal(double value) { return Shortest(value, 15); }

// Never uses an exponent. Digits past the limit are rounded away and filled with zeros: 123456 at
// three digits gives "123000". Negative zero loses its sign, unlike in ShortestDecimal.
std::string TextFormat::PlainDecimal(float value, int maxSignificantDigits) {
  const double wide = value;
  if (!std::isfinite(wide)) return NonFinite(wide);
  if (wide == 0.0) return "0";
  if (maxSignificantDigits < 1) maxSignificantDigits = 1;
  char buffer[64];
  // The precision counts digits after the point, and one more stands before it, hence the minus
  // one.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, wide, std::chars_format::scientific,
                                    maxSignificantDigits - 1);
  return Plain(ParseScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))));
}

std::string TextFormat::ToText(int value) { return Integer(value); }
std::string TextFormat::ToText(long value) { return Integer(value); }
std::string TextFormat::ToText(long long value) { return Integer(value); }
std::string TextFormat::ToText(unsigned value) { return Integer(value); }
std::string TextFormat::ToText(unsigned long value) { return Integer(value); }
std::string TextFormat::ToText(unsigned long long value) { return Integer(value); }

std::string TextFormat::Substitute(std::string_view pattern, const std::string* args, std::size_t count) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A doubled brace stands for one literal brace: "{{{0}}}" with the argument "x" gives "{x}".
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      assert(c != '}' && "unmatched '}' in format pattern");
      out += c;
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    std::size_t index = 0;
    const char* first = pattern.data() + i + 1;
    // Without a closing brace the range is empty, so parsing fails and the check below catches it.
    const char* last = close == std::string_view::npos ? first : pattern.data() + close;
    const auto parsed = std::from_chars(first, last, index);
    // The number must fill the braces exactly: "{}" fails to parse, "{0x}" stops before last, and
    // "{2}" with two arguments is out of range.
    if (close == std::string_view::npos || parsed.ec != std::errc() || parsed.ptr != last || index >= count) {
      // A broken placeholder is a programming error; release builds keep it as written.
      assert(false && "bad placeholder in format pattern");
      out += c;
      continue;
    }
    // The argument is copied as it is and not scanned again, so braces inside it stay.
    out += args[index];
    i = close;
  }
  return out;
}

}  // namespace engine
