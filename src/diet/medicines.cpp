/*
 * Writes a medicines list as tab-separated rows, reads it back, and weighs its carbohydrate
 * against what the day allows. The sums add whole hundredths of a gram, so they carry no binary
 * rounding from row to row. They count grams that cannot be read as 0 and report nothing, so rows
 * have to pass MedicineProblem first, as ParseMedicinesPayload makes them do.
 */
#include "diet/medicines.h"

#include <cmath>

#include "diet/scaled_cut.h"
#include "domain/number_text.h"

namespace dietorix {
namespace {

constexpr std::string_view kVersionLine = "version=1";

// Hundredths of a gram: grams texts hold at most two decimals, so the sum is exact.
long long Hundredths(const std::string& grams) {
  const std::optional<double> value = StrictTextToDouble(grams);
  // Rounded, not cut: 0.29 * 100 gives 28.999999999999996 in binary, which a cut would turn into
  // 28.
  return value ? std::llround(*value * 100) : 0;
}

std::string GramsText(long long hundredths) {
  return ShortestText(static_cast<double>(hundredths) / 100);
}

// The digits after the point must also end the text: "1.5" passes, while "1.255" has three and
// "1.5e1" goes on after its digit.
bool AtMostTwoDecimals(const std::string& text) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return true;
  std::size_t digits = 0;
  for (std::size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    ++digits;
  return digits <= 2 && point + 1 + digits == text.size();
}

}  // namespace

std::string FormatMedicinesPayload(const std::vector<Medicine>& medicines) {
  if (medicines.empty()) return {};
  std::string payload = std::string(kVersionLine) + "\n";
  for (const Medicine& m : medicines) payload += m.name + "\t" + m.grams + "\n";
  return payload;
}

std::optional<std::vector<Medicine>> ParseMedicinesPayload(std::string_view payload) {
  std::vector<Medicine> medicines;
  bool first = true;
  while (!payload.empty()) {
    const std::size_t end = payload.find('\n');
    const std::string_view line = payload.substr(0, end);
    payload = end == std::string_view::npos ? std::string_view() : payload.substr(end + 1);
    if (first) {
      if (line != kVersionLine) return std::nullopt;
      first = false;
      continue;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    Medicine m{std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
    // One bad row turns down the whole payload, so no medicine drops out of the day's sum
    // unnoticed.
    if (!MedicineProblem(m, medicines.size() + 1).empty()) return std::nullopt;
    medicines.push_back(std::move(m));
  }
  // Still true only for an empty payload; a version line alone gives an empty list instead.
  if (first) return std::nullopt;
  return medicines;
}

std::string MedicineProblem(const Medicine& medicine, std::size_t row) {
  const std::string where = "Medicine " + std::to_string(row);
  if (medicine.name.empty()) return where + ": please enter its name.";
  if (medicine.name.size() > kMedicineNameChars)
    return where + ": the name takes at most " + std::to_string(kMedicineNameChars) +
           " characters.";
  // Without the cast, Windows-1252 letters from 0x80 up are negative where char is signed and
  // would be refused as control characters.
  for (const char c : medicine.name)
    if (static_cast<unsigned char>(c) < 0x20)
      return where + ": the name cannot hold a tab or a line break.";
  const std::optional<double> grams = StrictTextToDouble(medicine.grams);
  if (!grams || !AtMostTwoDecimals(medicine.grams))
    return where + " (" + medicine.name +
           "): please enter its carbohydrate a day in grams, to a hundredth at most.";
  if (!(*grams >= 0 && *grams <= kMostMedicineCarb))
    return where + " (" + medicine.name + "): the carbohydrate a day must be between 0 and 50 g.";
  return {};
}

double MedicineCarbPerDay(const std::vector<Medicine>& medicines) {
  long long sum = 0;
  for (const Medicine& m : medicines) sum += Hundredths(m.grams);
  return static_cast<double>(sum) / 100;
}

std::optional<double> DailyCarbBeforeMedicines(double caloriesPerDay, double ratio, int meals,
                                               double mealProtein) {
  if (!(caloriesPerDay > 0) || !(ratio > 0) || meals < 1 || !std::isfinite(caloriesPerDay) ||
      !std::isfinite(ratio))
    return std::nullopt;
  const long double n = meals;
  // 1240 calories at ratio 3 over 4 meals: 1240 / (31 * 4) = 10 units a meal. With 5 g of protein
  // that leaves (10 - 5) * 4 = 20 g a day. The result is not cut, and is negative when the protein
  // exceeds the units.
  const long double units =
      static_cast<long double>(caloriesPerDay) / ((static_cast<long double>(ratio) * 9 + 4) * n);
  return diet_detail::StoreAsDouble((units - static_cast<long double>(mealProtein)) * n);
}

std::string MedicinesOverDayProblem(const std::vector<Medicine>& medicines,
                                    std::optional<double> dailyCarb) {
  if (!dailyCarb) return {};
  long long sum = 0;
  for (std::size_t i = 0; i < medicines.size(); ++i) {
    sum += Hundredths(medicines[i].grams);
    // Reaching the limit exactly is allowed. With 20 g a day and rows of 12 and 8.5 g, the sum
    // passes it at 20.5, so row 2 is named.
    if (static_cast<double>(sum) / 100 > *dailyCarb)
      return "Medicine " + std::to_string(i + 1) + " (" + medicines[i].name +
             "): the medicines up to it give " + GramsText(sum) +
             " g of carbohydrate a day, more than the " +
             ShortestText(TruncateTo(*dailyCarb, 100)) +
             " g a day the diet plan allows. Check the grams with the pharmacist, or ask the "
             "physician to change the prescription.";
  }
  return {};
}

std::string MedicinesLine(const std::vector<Medicine>& medicines) {
  long long sum = 0;
  for (const Medicine& m : medicines) sum += Hundredths(m.grams);
  if (medicines.empty()) return {};
  return "of which " + GramsText(sum) + " g a day from medicines";
}

}  // namespace dietorix
