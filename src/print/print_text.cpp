#include "print/print_text.h"

#include <cstddef>

#include "diet/diet_plan.h"
#include "domain/number_text.h"

namespace dietorix {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The general-form text of `value` with `digits` significant digits, an exponent form written
// out in full: "5.e-002" -> "0.05", "1.25e+010" -> "12500000000.".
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
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significand;
  } else {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (significand.size() <= whole)
      out += significand + std::string(whole - significand.size(), '0') + ".";
    else
      out += significand.substr(0, whole) + "." + significand.substr(whole);
  }
  return out;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsCalendarDate(const std::string& text) {
  if (!IsCompleteBirthDate(text)) return false;
  const BirthDate date = ParseBirthDate(text);
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int last = kDays[date.month - 1] + (date.month == 2 && IsLeapYear(date.year) ? 1 : 0);
  return date.year >= 1 && date.day <= last;
}

}  // namespace

std::string PrintNumberText(double value) { return PlainNumberText(value, 10); }

std::string WholePartText(double value) {
  const std::string text = PrintNumberText(value);
  return text.substr(0, text.find('.'));
}

std::string PadToTwoDecimals(std::string text) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  const std::size_t fraction = text.size() - point - 1;
  if (fraction == 0) text += "00";
  if (fraction == 1) text += "0";
  return text;
}

std::string RatioText(double ratio) {
  std::string text = PrintNumberText(ratio);
  if (text.size() == 2) text += "00";
  if (text.size() == 3) text += "0";
  return text;
}

std::string ActualRatioText(double actualRatio) {
  // The ratio is held cut to hundredths already, but as a double: 0.29 is 0.28999999999999998,
  // and cutting that once more by x 100 would print 0.28 under a form that shows 0.29. The cut is
  // made on the text the form shows (15 significant digits) instead.
  std::string text = PlainNumberText(actualRatio, 15);
  const std::size_t point = text.find('.');
  if (point != std::string::npos && text.size() > point + 3) text.resize(point + 3);
  return PadToTwoDecimals(text);
}

std::string PrintedAge(const std::string& birthDate, std::time_t now) {
  if (!IsCalendarDate(birthDate)) return {};
  const BirthDate date = ParseBirthDate(birthDate);
  const long long days = AgeInDays(date.month, date.day, date.year, now);
  const double years = static_cast<double>(days) * (1.0 / 365);
  if (years < 1.0) return "<1 year";
  return DecimalText(static_cast<long long>(years)) + " years";
}

}  // namespace dietorix
