/*
 * Stores the prescribed kind of diet as key=value lines, reads it back, and works out the day and
 * meal targets for MCT and Modified Atkins. A parsed payload has to pass KindFigureProblem, so
 * what ParseKindPayload returns is within range. ComputeMctTargets is a chain in which figures
 * already cut feed later ones, so the order of its steps matters. Nothing is kept between calls.
 */
#include "diet/prescription_kind.h"

#include <cmath>
#include <map>

#include "diet/scaled_cut.h"
#include "domain/number_text.h"

namespace dietorix {
namespace {

using diet_detail::CutScaledProduct;

constexpr std::string_view kVersionLine = "version=1";
constexpr std::string_view kMctKey = "mct percent";
constexpr std::string_view kCarbKey = "net carbohydrate";
constexpr std::string_view kFatKey = "fat percent";

// These words are the stored form, which ParseKindPayload compares exactly; changing one makes
// existing sections unreadable. KindName holds the display text and can change freely of them.
std::string_view KindWord(PrescriptionKind kind) {
  switch (kind) {
    case PrescriptionKind::Mct: return "mct";
    case PrescriptionKind::ModifiedAtkins: return "modified atkins";
    case PrescriptionKind::Classic: break;
  }
  return "classic";
}

std::string Line(std::string_view key, double value) {
  return std::string(key) + "=" + ShortestText(value) + "\n";
}

// Both ends belong to the range, and NaN fails the comparisons, so it counts as outside.
bool Within(double value, double least, double most) { return value >= least && value <= most; }

// Widens a factor before the arithmetic, so that the whole chain runs in long double and is
// rounded to double once, in CutScaledProduct.
long double X(double v) { return static_cast<long double>(v); }

}  // namespace

std::string FormatKindPayload(const KindPrescription& kind) {
  if (kind.kind == PrescriptionKind::Classic) return {};
  std::string payload =
      std::string(kVersionLine) + "\nkind=" + std::string(KindWord(kind.kind)) + "\n";
  if (kind.kind == PrescriptionKind::Mct) return payload + Line(kMctKey, kind.mctPercent);
  return payload + Line(kCarbKey, kind.atkinsCarbPerDay) + Line(kFatKey, kind.atkinsFatPercent);
}

std::optional<KindPrescription> ParseKindPayload(std::string_view payload) {
  // A key given twice keeps its first value, since emplace does not overwrite. std::less<> allows
  // lookups by string_view without building a string.
  std::map<std::string, std::string, std::less<>> values;
  bool first = true;
  while (!payload.empty()) {
    const std::size_t end = payload.find('\n');
    std::string_view line = payload.substr(0, end);
    payload = end == std::string_view::npos ? std::string_view() : payload.substr(end + 1);
    // Lets a payload with CR LF line ends read the same as one with LF alone.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first && line != kVersionLine) return std::nullopt;
    first = false;
    const std::size_t eq = line.find('=');
    // Keys a later build of the same version adds are left to it.
    if (eq != std::string_view::npos)
      values.emplace(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
  }
  if (first) return std::nullopt;
  // A missing key and a value that is not a number both come back as nullopt, and either one fails
  // the payload.
  auto figure = [&values](std::string_view key) -> std::optional<double> {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return StrictTextToDouble(it->second);
  };
  // Figures of the kinds not chosen keep their defaults, even if the payload carries keys for
  // them.
  KindPrescription kind;
  const auto word = values.find(std::string_view("kind"));
  if (word == values.end()) return std::nullopt;
  if (word->second == KindWord(PrescriptionKind::Mct)) {
    kind.kind = PrescriptionKind::Mct;
    const auto percent = figure(kMctKey);
    if (!percent) return std::nullopt;
    kind.mctPercent = *percent;
  } else if (word->second == KindWord(PrescriptionKind::ModifiedAtkins)) {
    kind.kind = PrescriptionKind::ModifiedAtkins;
    const auto carb = figure(kCarbKey);
    const auto fat = figure(kFatKey);
    if (!carb || !fat) return std::nullopt;
    kind.atkinsCarbPerDay = *carb;
    kind.atkinsFatPercent = *fat;
  } else if (word->second != KindWord(PrescriptionKind::Classic)) {
    return std::nullopt;
  }
  if (!KindFigureProblem(kind).empty()) return std::nullopt;
  return kind;
}

// Checks just the figures of the chosen kind; an MCT prescription passes whatever its Atkins
// fields hold.
std::string KindFigureProblem(const KindPrescription& kind) {
  switch (kind.kind) {
    case PrescriptionKind::Mct:
      if (!Within(kind.mctPercent, kLeastMctPercent, kMostMctPercent))
        return "The share of the day's energy from MCT oil must be between 30 and 60 %.";
      break;
    case PrescriptionKind::ModifiedAtkins:
      if (!Within(kind.atkinsCarbPerDay, kLeastAtkinsCarb, kMostAtkinsCarb))
        return "The net carbohydrate a day must be between 10 and 30 g (10 to 20 g to start).";
      if (!Within(kind.atkinsFatPercent, kLeastAtkinsFatPercent, kMostAtkinsFatPercent))
        return "The least share of the energy from fat must be between 50 and 90 %.";
      break;
    case PrescriptionKind::Classic: break;
  }
  return {};
}

std::string KindName(PrescriptionKind kind) {
  switch (kind) {
    case PrescriptionKind::Mct: return "MCT";
    case PrescriptionKind::ModifiedAtkins: return "Modified Atkins";
    case PrescriptionKind::Classic: break;
  }
  return "Classic";
}

// For 1240 calories, 50 %, ratio 3, 4 meals and 4 g of protein: the oil gets 620 a day and 155 a
// meal, or 74.6 g a day and 19 g a meal. The 620 left give 620 / (31 * 4) = 5 units, hence 15 g of
// fat and 5 - 4 = 1 g of carbohydrate.
std::optional<MctTargets> ComputeMctTargets(double mctPercent, const PlanFigures& plan) {
  if (!(plan.caloriesPerDay > 0) || !(plan.ratio > 0) || plan.meals < 1 ||
      !std::isfinite(plan.caloriesPerDay) || !std::isfinite(plan.ratio))
    return std::nullopt;
  MctTargets t;
  const long double n = plan.meals;
  // Calories times percent is already in hundredths of a calorie, so this product needs no further
  // factor of 100.
  t.oilCaloriesPerDay = CutScaledProduct(X(plan.caloriesPerDay) * X(mctPercent), 100);
  t.oilCaloriesPerMeal = CutScaledProduct(X(t.oilCaloriesPerDay) / n * 100, 100);
  t.oilGramsPerDay = CutScaledProduct(X(t.oilCaloriesPerDay) / X(kMctOilCaloriesPerGram) * 10, 10);
  t.oilGramsPerMeal = OilGramsFor(t.oilCaloriesPerMeal, kMctOilCaloriesPerGram);
  // Subtracts the oil energy after its cut, so the two parts add up to the day's calories to the
  // hundredth.
  t.restCaloriesPerDay =
      CutScaledProduct((X(plan.caloriesPerDay) - X(t.oilCaloriesPerDay)) * 100, 100);
  // The diet plan's meal split on the energy the oil leaves.
  const long double units = X(t.restCaloriesPerDay) / ((X(plan.ratio) * 9 + 4) * n);
  t.rest.protein = plan.mealProtein;
  t.rest.fat = CutScaledProduct(X(plan.ratio) * units * 100, 100);
  // Medicines are a day's figure and are spread over the meals: 2 g over 4 meals takes 0.5 g from
  // each. The cut goes toward zero, so a shortage under a hundredth shows as 0.
  t.rest.carbohydrate =
      CutScaledProduct((units - X(plan.mealProtein) - X(plan.medicineCarbPerDay) / n) * 100, 100);
  t.rest.calories = CutScaledProduct(X(t.restCaloriesPerDay) / n * 100, 100);
  return t;
}

double OilGramsFor(double calories, double caloriesPerGram) {
  if (!(caloriesPerGram > 0) || !(calories > 0) || !std::isfinite(calories / caloriesPerGram))
    return 0;
  // The minimum of 1 keeps a small share from rounding away: 3 calories at 8.3 a gram is 0.36 g,
  // which would round to 0.
  return std::max(1.0, std::round(calories / caloriesPerGram));
}

// The ranges are not checked here, and medicines above the limit give negative targets. A limit of
// 15 g less 2 g of medicines is 13 g a day, or 4.33 g at each of 3 meals.
std::optional<AtkinsTargets> ComputeAtkinsTargets(const KindPrescription& kind, int meals,
                                                  double medicineCarbPerDay) {
  if (meals < 1) return std::nullopt;
  AtkinsTargets t;
  // Medicines of 0 g leave the limit exactly as prescribed.
  t.carbPerDay =
      medicineCarbPerDay == 0 ? kind.atkinsCarbPerDay : kind.atkinsCarbPerDay - medicineCarbPerDay;
  t.medicineCarbPerDay = medicineCarbPerDay;
  t.carbPerMeal = CutScaledProduct(X(t.carbPerDay) / meals * 100, 100);
  t.fatPercent = kind.atkinsFatPercent;
  return t;
}

}  // namespace dietorix
