/*
 * Keeps a document's protein floor as a small text section and measures how far a meal's protein
 * lies under it. ProteinBelowFloor compares figures a meal, with the floor cut by
 * ProteinFloorPerMeal, and only then scales the gap up to a day for the two text functions. A
 * stored floor outside the range of ProteinFloorProblem reads as none.
 */
#include "diet/protein_floor.h"

#include <cmath>

#include "diet/scaled_cut.h"
#include "domain/number_text.h"

namespace dietorix {
namespace {

using diet_detail::CutScaledProduct;

// The line break is part of the prefix, so that "version=10" does not match.
constexpr std::string_view kVersionLine = "version=1\n";
constexpr std::string_view kFloorKey = "protein floor=";

long double X(double v) { return static_cast<long double>(v); }

}  // namespace

std::string FormatProteinFloorPayload(std::optional<double> floor) {
  if (!floor) return {};
  return std::string(kVersionLine) + std::string(kFloorKey) + ShortestText(*floor) + "\n";
}

std::optional<double> ParseProteinFloorPayload(std::string_view payload) {
  if (!payload.starts_with(kVersionLine)) return std::nullopt;
  payload.remove_prefix(kVersionLine.size());
  // Other keys a later build of the same version adds are passed over.
  while (!payload.empty()) {
    const std::size_t end = payload.find('\n');
    const std::string_view line = payload.substr(0, end);
    payload = end == std::string_view::npos ? std::string_view() : payload.substr(end + 1);
    if (!line.starts_with(kFloorKey)) continue;
    const std::optional<double> floor = StrictTextToDouble(line.substr(kFloorKey.size()));
    // The first floor line decides: if its value is unreadable or out of range, later lines are
    // not tried.
    if (floor && ProteinFloorProblem(*floor).empty()) return floor;
    return std::nullopt;
  }
  return std::nullopt;
}

std::string ProteinFloorProblem(double floor) {
  if (floor >= kLeastProteinFloor && floor <= kMostProteinFloor) return {};
  return "The protein floor must be between 0.5 and 4 g per kg a day.";
}

double ProteinFloorPerMeal(double floor, double weightKg, int meals) {
  // A floor of 0 means that no shortfall is reported for a protein of 0 or more.
  if (meals < 1 || !(weightKg > 0) || !std::isfinite(weightKg)) return 0;
  return CutScaledProduct(X(floor) * X(weightKg) / X(meals) * 100, 100);
}

std::optional<ProteinShortfall> ProteinBelowFloor(double mealProtein, double floor, double weightKg,
                                                  int meals) {
  const double perMeal = ProteinFloorPerMeal(floor, weightKg, meals);
  if (!(mealProtein < perMeal)) return std::nullopt;
  ProteinShortfall s;
  // For 1.2 g per kg, 20 kg, 3 meals and 6.66 g of protein a meal, this is 24 g; the meal floor is
  // 8 g, so perDay becomes (8 - 6.66) * 3 = 4.02 g.
  s.floorPerDay = CutScaledProduct(X(floor) * X(weightKg) * 100, 100);
  // Both figures are hundredths: their difference is one, rounded back from its binary form.
  s.perDay = CutScaledProduct((X(perMeal) - X(mealProtein)) * X(meals) * 100 + 0.5L, 100);
  return s;
}

std::string ProteinShortfallMark(const ProteinShortfall& shortfall) {
  return ShortestText(shortfall.perDay) + " g/day below floor";
}

std::string ProteinShortfallLine(const ProteinShortfall& shortfall, double floor) {
  return "Protein " + ShortestText(shortfall.perDay) + " g a day below the floor of " +
         ShortestText(floor) + " g/kg (" + ShortestText(shortfall.floorPerDay) + " g a day)";
}

}  // namespace dietorix
