/*
 * Converts between numbers and text without consulting a locale. Reading goes through ScanNumber,
 * which finds where a number ends, and ConvertUnsigned, which turns the part after the sign into a
 * double; the lenient readers saturate where the strict ones refuse. Writing builds on NumberText,
 * whose exact layout PlainNumberText takes apart again and ShownNumberText then trims, so a change
 * to that layout has to be carried through both.
 */
#include "domain/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace dietorix {

namespace {

bool IsSpace(char c) {  // white space as the C library's text-to-number skips it
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of `text` (from `start`) that forms a decimal number: optional sign, digits
// with at most one ".", at least one digit, optional exponent ("e"/"E", optional sign, digits).
struct NumberSpan {
  // Both stay meaningless for the caller unless found is set; end is then one past the last
  // character taken.
  std::size_t begin = 0, end = 0;  // [begin, end) of the number, sign included
  bool negative = false;
  std::size_t mantissaBegin = 0;  // first character after the sign
  bool found = false;
};

NumberSpan ScanNumber(std::string_view text, std::size_t start) {
  NumberSpan span;
  std::size_t i = start;
  span.begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    span.negative = text[i] == '-';
    ++i;
  }
  span.mantissaBegin = i;
  // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-" do
  // not.
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return span;  // not a number: found stays false
  span.found = true;
  span.end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // Looks ahead with a second index, because the exponent counts only if a digit follows: "3e+"
    // ends after the "3", "3e+2" takes all four characters.
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      span.end = j;
    }
  }
  return span;
}

// Decimal order of magnitude of an unsigned decimal number text (digits, ".", exponent), used
// only to tell an overflow from an underflow: > 0 means very large, <= 0 very small.
long long RoughMagnitude(std::string_view number) {
  // Counts the integer digits from the first non-zero one, or takes one off for each zero right
  // after the point, then adds the exponent. "1e400" gives 1 + 400 = 401, an overflow; "0.05e-400"
  // gives -1 - 400 = -401, an underflow.
  long long magnitude = 0;
  std::size_t i = 0;
  bool seenNonZero = false;
  while (i < number.size() && IsDigit(number[i])) {
    if (number[i] != '0') seenNonZero = true;
    if (seenNonZero) ++magnitude;
    ++i;
  }
  if (i < number.size() && number[i] == '.') {
    ++i;
    while (i < number.size() && IsDigit(number[i])) {
      if (seenNonZero) break;
      if (number[i] != '0') {
        seenNonZero = true;
        break;
      }
      --magnitude;
      ++i;
    }
    while (i < number.size() && IsDigit(number[i])) ++i;
  }
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    long long exponent = 0;
    while (i < number.size() && IsDigit(number[i])) {
      // Further digits are dropped once the exponent reaches a thousand million, which keeps the
      // sum within long long however long the text is.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[i] - '0');
      ++i;
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

enum class Conversion { Ok, Overflow, Underflow };

// Converts an unsigned decimal number text. Overflow gives the largest finite double, underflow
// gives 0: no infinity can come out of text.
double ConvertUnsigned(std::string_view number, Conversion& conversion) {
  double value = 0;
  // from_chars accepts no leading plus, which is why callers pass the text from mantissaBegin on
  // and apply the sign themselves.
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::general);
  (void)ptr;
  conversion = Conversion::Ok;
  if (ec == std::errc::result_out_of_range) {
    // The same error code covers both ends of the range, so the text itself has to tell which one
    // was passed.
    if (RoughMagnitude(number) > 0) {
      conversion = Conversion::Overflow;
      return std::numeric_limits<double>::max();
    }
    conversion = Conversion::Underflow;
    return 0;
  }
  if (ec != std::errc() || !std::isfinite(value)) return 0;  // cannot happen for scanned text
  return value;
}

}  // namespace

// With x = 12.987 and s = 100 the product 1298.7 is cut to 1298, giving 12.98; a negative x is cut
// toward zero as well. A zero or non-finite argument gives 0.
double TruncateTo(double x, double s) {
  if (!std::isfinite(x) || !std::isfinite(s) || s == 0) return 0;
  double product = x * s;
  // A product that overflows comes from a value far beyond 2^53, which is whole already.
  if (!std::isfinite(product)) return std::trunc(x);
  double result = std::trunc(product) / s;
  if (!std::isfinite(result)) return 0;
  return result + 0.0;  // a cut value of zero is +0, never -0
}

std::string NumberText(double value, int digits) {
  if (digits < 1) digits = 1;
  // 17 significant digits are enough to tell any two doubles apart.
  if (digits > 17) digits = 17;
  if (!std::isfinite(value) || value == 0) return "0.";

  // d.ddd...e±XX with exactly `digits` significant digits, correctly rounded.
  char buffer[64];
  // For 100 and 10 digits this writes "1.000000000e+02": the significand becomes "1000000000", the
  // exponent 2 and p 3, so the text is "100" and a point once the fraction's zeros are gone.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, digits - 1);
  if (ec != std::errc()) return "0.";
  std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t e = scientific.find('e');
  std::string significand;
  for (std::size_t i = 0; i < e; ++i)
    if (IsDigit(scientific[i])) significand += scientific[i];
  int exponent = 0;
  // Steps over a plus sign, which from_chars would reject; a minus is left for it to read.
  std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                  scientific.data() + scientific.size(), exponent);
  // The value is 0.d1d2... x 10^p.
  int p = exponent + 1;

  std::string text;
  if (value < 0) text += '-';
  // p is the number of digits before the point. 0.5 has p = 0 and stays fixed as "0.5"; 0.05 has p
  // = -1 and becomes "5.e-002". With 10 digits, 12345678901 has p = 11 and also takes the exponent
  // form.
  if (p < 0 || p > digits) {
    std::string fraction = significand.substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    text += significand[0];
    text += '.';
    text += fraction;
    text += 'e';
    int shown = p - 1;
    text += shown < 0 ? '-' : '+';
    int magnitude = shown < 0 ? -shown : shown;
    // Three digits cover the exponents of a double; the closing 0 ends the string for the append
    // below.
    char exponentDigits[4] = {static_cast<char>('0' + magnitude / 100 % 10),
                              static_cast<char>('0' + magnitude / 10 % 10),
                              static_cast<char>('0' + magnitude % 10), 0};
    text += exponentDigits;
  } else {
    std::string integer = significand.substr(0, static_cast<std::size_t>(p));
    std::string fraction = significand.substr(static_cast<std::size_t>(p));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    text += integer.empty() ? "0" : integer;
    text += '.';
    text += fraction;
  }
  return text;
}

// Rewrites only the exponent form; fixed text comes back as it is. It relies on NumberText putting
// a sign right after the "e" and nothing but digits after that.
std::string PlainNumberText(double value, int digits) {
  std::string text = NumberText(value, digits);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;

  const bool negative = text[0] == '-';
  std::string significand;  // the digits d1 d2 ... of d1.d2... x 10^exponent
  for (std::size_t i = 0; i < e; ++i)
    if (IsDigit(text[i])) significand += text[i];
  int exponent = 0;
  for (std::size_t i = e + 2; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
  if (text[e + 1] == '-') exponent = -exponent;

  std::string out = negative ? "-" : "";
  if (exponent < 0) {
    // The point moves left past the first digit: "5.e-002" has exponent -2, so one zero goes
    // between the point and the "5".
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significand;
  } else {
    // An exponent of 10 means 11 digits before the point, so "125" is filled up with 8 zeros.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (significand.size() <= whole)
      out += significand + std::string(whole - significand.size(), '0') + ".";
    else
      out += significand.substr(0, whole) + "." + significand.substr(whole);
  }
  return out;
}

std::string ShownNumberText(double value, int digits) {
  std::string text = PlainNumberText(value, digits);
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";  // nobody writes a sign on nothing
  return text;
}

std::string ShortestText(double value) {
  if (!std::isfinite(value)) return "0";
  char buffer[32];
  // Adding 0.0 turns -0 into +0, so zero never shows a sign.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0);
  return written.ec == std::errc() ? std::string(buffer, written.ptr) : std::string("0");
}

std::string DecimalText(long long value) {
  char buffer[32];
  // The longest value takes 20 characters, so the buffer suffices and the error code can be
  // ignored.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  return std::string(buffer, end);
}

// Ignores the conversion result on purpose: the saturated value is the answer here, so "-1e999"
// gives the most negative finite double. Text after the number is ignored too: "12 kg" reads as
// 12.
double TextToDouble(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  NumberSpan span = ScanNumber(text, i);
  if (!span.found) return 0;
  Conversion conversion;
  double value =
      ConvertUnsigned(text.substr(span.mantissaBegin, span.end - span.mantissaBegin), conversion);
  return span.negative ? -value : value;
}

long TextToInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulate toward the sign so that the most negative value is reachable.
  long value = 0;
  constexpr long kMax = std::numeric_limits<long>::max(), kMin = std::numeric_limits<long>::min();
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    int digit = text[i] - '0';
    if (negative) {
      // Tests before multiplying, since signed overflow is undefined. Were long 32 bits,
      // -214748364 followed by 8 would still fit as -2147483648, while a 9 would saturate; any
      // further digit then leaves the limit in place.
      value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
    } else {
      value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
  }
  return value;
}

std::optional<double> StrictTextToDouble(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  NumberSpan span = ScanNumber(text, i);
  if (!span.found) return std::nullopt;
  std::size_t j = span.end;
  while (j < text.size() && IsBlank(text[j])) ++j;
  // Anything but blanks and tabs after the number refuses the whole text, a line break included.
  if (j != text.size()) return std::nullopt;
  Conversion conversion;
  double value =
      ConvertUnsigned(text.substr(span.mantissaBegin, span.end - span.mantissaBegin), conversion);
  if (conversion != Conversion::Ok) return std::nullopt;
  if (value == 0) return 0.0;  // "-0" is plain zero
  return span.negative ? -value : value;
}

bool IsNumberText(std::string_view text) {
  const NumberSpan span = ScanNumber(text, 0);
  // found is needed as well as the end: for empty text both end and size are 0. Nothing is
  // converted, so "1e999" passes here although StrictTextToDouble refuses it.
  return span.found && span.end == text.size();
}

std::optional<long> StrictTextToInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digitsBegin = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == digitsBegin) return std::nullopt;
  std::size_t end = i;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  long value = 0;
  // from_chars reads a minus sign but not a plus, so only the plus is skipped. Reading start is
  // valid because at least one digit was found.
  std::size_t from = text[start] == '+' ? start + 1 : start;
  auto [ptr, ec] = std::from_chars(text.data() + from, text.data() + end, value);
  if (ec != std::errc() || ptr != text.data() + end) return std::nullopt;  // out of range
  return value;
}

}  // namespace dietorix
