#include "print/print_text.h"

#include <cmath>
#include <cstddef>

#include "diet/diet_plan.h"
#include "domain/number_text.h"

namespace dietorix {

namespace {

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

std::string PrintFigureText(double value) { return ShownNumberText(value, 10); }

std::string WholePartText(double value) {
  const std::string text = PrintNumberText(value);
  return text.substr(0, text.find('.'));
}

std::string PrintedGramsText(double grams, int unitsPerGram) {
  // Beyond what a kitchen weighs the tenth means nothing; the figure prints as it always did.
  if (unitsPerGram <= 1 || !(grams >= 0) || grams > 1e12) return WholePartText(grams);
  // A tenth typed is a trace off its decimal in binary; the trace must not cost it the tenth.
  const auto tenths = static_cast<long long>(std::floor(grams * 10 + 1e-7));
  return DecimalText(tenths / 10) + "." + DecimalText(tenths % 10);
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
  // A ratio of 100 or more has no fraction digits left to show.
  if (text.back() == '.') text.pop_back();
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
