/*
 * Keeps the height-weight tables as comma-separated text and looks up ideal weights in them.
 * Loading fills both tables with the defaults and then lays the profile's text over them entry by
 * entry. LookupIdealWeight interpolates between two neighbouring entries.
 */
#include "diet/height_weight_table.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "diet/scaled_cut.h"
#include "domain/records.h"
#include "platform/profile.h"

namespace dietorix {

const HeightWeightTable& DefaultBoysTable() {
  static const HeightWeightTable kTable{3.25f,  4.35f,  5.50f,  7.00f,  8.50f,  9.75f,  11.00f,
                                        12.00f, 13.00f, 14.25f, 15.50f, 17.25f, 18.75f, 20.50f,
                                        22.25f, 24.50f, 26.75f, 29.50f, 33.00f, 37.00f, 40.75f};
  return kTable;
}

const HeightWeightTable& DefaultGirlsTable() {
  static const HeightWeightTable kTable{3.50f,  4.50f,  5.75f,  7.50f,  8.50f,  9.50f,  10.50f,
                                        11.50f, 12.50f, 13.75f, 15.25f, 16.75f, 18.25f, 20.00f,
                                        21.75f, 24.00f, 26.75f, 30.00f, 34.00f, 37.50f, 41.00f};
  return kTable;
}

std::string FormatHeightWeightTable(const HeightWeightTable& table, int decimals) {
  // A count outside 0 to 6 falls back to six decimals.
  if (decimals < 0 || decimals > 6) decimals = 6;
  std::string line;
  char buffer[400];  // fixed form of the largest float with six decimals fits with room to spare
  for (int i = 0; i < kTableEntries; ++i) {
    if (i > 0) line += ',';
    // Printed from the float's exact double value, as "%f" does after promotion.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(table[i]),
                                   std::chars_format::fixed, decimals);
    if (ec == std::errc()) line.append(buffer, end);
  }
  return line;
}

namespace {

// Spelled out instead of isspace, so the locale has no say.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One "%f" conversion at pos: blanks skipped, optional sign, a decimal number with optional
// exponent. No "inf", "nan" or hexadecimal, and a value outside the float range fails rather
// than turning infinite.
bool ScanFloat(std::string_view text, std::size_t& pos, float& value) {
  // Works on a copy: on failure both pos and value stay as they were.
  std::size_t p = pos;
  while (p < text.size() && IsBlank(text[p])) ++p;
  bool negative = false;
  // from_chars takes no plus sign, so the sign is read here and applied at the end.
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
    negative = text[p] == '-';
    ++p;
  }
  if (p >= text.size()) return false;
  // Accepts "5" and ".5" but not a lone point, and keeps out the "inf" and "nan" that from_chars
  // would accept.
  bool startsNumber =
      IsDigit(text[p]) || (text[p] == '.' && p + 1 < text.size() && IsDigit(text[p + 1]));
  if (!startsNumber) return false;
  float parsed = 0;
  // The general format stops at the x of "0x10" and yields 0.
  auto [end, ec] = std::from_chars(text.data() + p, text.data() + text.size(), parsed,
                                   std::chars_format::general);
  if (ec != std::errc() || !std::isfinite(parsed)) return false;
  value = negative ? -parsed : parsed;
  pos = static_cast<std::size_t>(end - text.data());
  return true;
}

}  // namespace

// Stops at the first entry that does not parse; entries before it are already written and the rest
// keep their values. "4,5,x" changes two entries and returns 2.
int ParseHeightWeightTable(std::string_view text, HeightWeightTable& table) {
  std::size_t pos = 0;
  int written = 0;
  for (int i = 0; i < kTableEntries; ++i) {
    if (i > 0) {
      // The comma must follow the number directly, while blanks after it are skipped: "4 ,5"
      // yields one entry.
      if (pos >= text.size() || text[pos] != ',') break;
      ++pos;
    }
    float value = 0;
    if (!ScanFloat(text, pos, value)) break;
    table[i] = value;
    ++written;
  }
  return written;
}

void LoadHeightWeightTables(Profile& profile, HeightWeightTable& boys, HeightWeightTable& girls) {
  // Defaults go in first because the parser may write only part of a table.
  boys = DefaultBoysTable();
  ParseHeightWeightTable(profile.GetProfileString("Settings", "Boys"), boys);
  girls = DefaultGirlsTable();
  ParseHeightWeightTable(profile.GetProfileString("Settings", "Girls"), girls);
}

bool LookupIdealWeight(std::int16_t sex, double heightCm, const HeightWeightTable& boys,
                       const HeightWeightTable& girls, double& idealKg) {
  // Any value other than Boy uses the girls' table.
  const HeightWeightTable& table = sex == static_cast<std::int16_t>(Sex::Boy) ? boys : girls;
  // Written so that a NaN height is out of range too.
  if (!(heightCm >= kTableFirstHeight && heightCm <= kTableLastHeight)) return false;
  // The 0.2 must stay the inverse of kTableHeightStep. A height 12.5 cm above the first gives 2.5,
  // so i = 2 and f = 0.5; for a boy that lies midway between 5.50 and 7.00, or 6.25 kg.
  int i = static_cast<int>(std::floor((heightCm - kTableFirstHeight) * 0.2));
  if (i < 0) i = 0;
  // Keeps the index inside the table whatever the rounding.
  if (i > kTableEntries - 1) i = kTableEntries - 1;
  double f = (heightCm - (kTableFirstHeight + kTableHeightStep * i)) * 0.2;
  long double w = table[i];
  // At the last height there is no next entry, so its own weight stands.
  if (i < kTableEntries - 1) {
    double step = static_cast<double>(table[i + 1]) - static_cast<double>(table[i]);
    w = static_cast<long double>(table[i]) +
        static_cast<long double>(step) * static_cast<long double>(f);
  }
  idealKg = diet_detail::CutScaledProduct(w * 100.0L, 100.0);
  return true;
}

}  // namespace dietorix
