/*
 * Translates figures and birth dates between the stored form (point, month first) and the locale's
 * form, purely as text. DateParts does the parsing for both date directions and pads the day and
 * month, so the callers only reorder the parts.
 */
#include "domain/local_number_text.h"

#include <algorithm>
#include <vector>

namespace dietorix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDateSeparator(char c) { return c == '/' || c == '.' || c == '-'; }

// The three parts of a whole date: one or two digits, a separator, one or two digits, a
// separator, four digits. Empty when the text is not such a date.
std::vector<std::string> DateParts(std::string_view text) {
  // Starts with one empty part; a separator opens the next only after a digit, so "/6/2000" and
  // "6//2000" fail.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (IsDigit(c)) {
      parts.back() += c;
    } else if (IsDateSeparator(c) && parts.size() < 3 && !parts.back().empty()) {
      parts.emplace_back();
    } else {
      return {};
    }
  }
  if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() != 4)
    return {};
  // Pads to two digits: "6" becomes "06".
  for (int i = 0; i < 2; ++i)
    if (parts[i].size() == 1) parts[i].insert(0, "0");
  return parts;
}

std::string Replaced(std::string_view text, char from, char to) {
  std::string s(text);
  std::replace(s.begin(), s.end(), from, to);
  return s;
}

}  // namespace

std::string ShownNumber(std::string_view stored, const TextLocale& locale) {
  return Replaced(stored, '.', locale.decimal);
}

std::string ShownNumbersInText(std::string_view text, const TextLocale& locale) {
  std::string s(text);
  // The bounds leave out the first and last character, so both neighbours exist.
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    if (s[i] == '.' && IsDigit(s[i - 1]) && IsDigit(s[i + 1])) s[i] = locale.decimal;
  return s;
}

std::string StoredNumber(std::string_view typed, const TextLocale& locale) {
  // Nothing is translated here, so a typed comma stays for the number's own checks.
  if (locale.decimal == '.') return std::string(typed);
  return Replaced(typed, locale.decimal, '.');
}

bool IsWholeStoredDate(std::string_view text) {
  // The length is tested first so that both positions exist. They also demand two-digit parts,
  // which DateParts alone would not: it accepts "6/30/2000" and pads it.
  return text.size() == 10 && IsDateSeparator(text[2]) && IsDateSeparator(text[5]) &&
         DateParts(text).size() == 3;
}

std::string ShownBirthDate(std::string_view stored, const TextLocale& locale) {
  if (!locale.dayFirst || !IsWholeStoredDate(stored)) return std::string(stored);
  const std::vector<std::string> p = DateParts(stored);
  // Stored parts are month, day, year; swapping the first two puts the day first.
  return p[1] + "." + p[0] + "." + p[2];
}

std::optional<std::string> StoredBirthDate(std::string_view typed, const TextLocale& locale) {
  // Month-first text is already in stored order and passes through as typed.
  if (!locale.dayFirst || typed.empty()) return std::string(typed);
  const std::vector<std::string> p = DateParts(typed);
  if (p.empty()) return std::nullopt;
  return p[1] + "/" + p[0] + "/" + p[2];
}

std::string BirthDateForm(const TextLocale& locale) {
  return locale.dayFirst ? "dd.mm.yyyy" : "mm/dd/yyyy";
}

}  // namespace dietorix
