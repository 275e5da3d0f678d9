#include "menu/prescription_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "menu/exact_balance_reasons.h"
#include "menu/menu_balancing.h"

namespace dietorix {

namespace {

// Signed deviation of `value` from `target` in percent, and whether it lies within the
// tolerance. Ratios and calories are figures in hundredths, and the tolerance is decided on them
// as on paper: 3.92 is exactly 2 % below 4 and within it, though the division in doubles leaves
// 2.0000000000000018 %. Only figures no menu holds (a hostile document) fall back to doubles.
struct Gap {
  double percent;
  bool within;
};
Gap GapOf(double target, double value) {
  constexpr double kLargestExact = 1e12;
  if (std::fabs(target) < kLargestExact && std::fabs(value) < kLargestExact) {
    const long long t = std::llround(target * kNutrientScale);
    const long long v = std::llround(value * kNutrientScale);
    if (t > 0) {
      const long long gap = v - t;
      const long long limit = std::llround(1 / kBalanceTolerance);  // 2 % is 1 in 50
      return {static_cast<double>(gap) * 100 / static_cast<double>(t),
              std::llabs(gap) * limit <= t};
    }
  }
  const double fraction = (value - target) / target;
  return {fraction * 100, std::fabs(fraction) <= kBalanceTolerance};
}

std::string Side(double percent) { return percent < 0 ? "below" : "above"; }

std::string Signed(double percent) {
  // A deviation that reads 0.0 % takes no sign.
  std::string size = PercentText(percent);
  if (size == "0.0") return size;
  return (percent < 0 ? "-" : "+") + size;
}

std::string Prescribed(double ratio) { return SentenceFigure(ratio) + ":1"; }

std::string Prefix(const Menu& menu) { return "Menu " + std::to_string(menu.number); }

// What keeps Balance Exactly from meeting the prescription, as the end of a sentence.
std::string Obstacle(ExactOutcome outcome, double calories) {
  const std::string meal = SentenceFigure(calories) + " calories";
  switch (outcome) {
    case ExactOutcome::NoFat: return "no food gives fat; add a fat source.";
    case ExactOutcome::NoProteinOrCarb:
      return "no food gives protein or carbohydrate; add a food such as egg or strawberries.";
    case ExactOutcome::NoCalories: return "no food gives calories; check its food labels.";
    case ExactOutcome::TooLean: return "even the fattiest food is too lean; add a fat source.";
    case ExactOutcome::TooFat:
      return "even the leanest food is too fat; add a food with protein or carbohydrate.";
    case ExactOutcome::OverCalories:
      return "one gram of each food already gives more than " + meal + "; remove a food.";
    case ExactOutcome::LeanWithinCalories:
      return "within " + meal + " its foods stay too lean; add a fat source.";
    case ExactOutcome::FatWithinCalories:
      return "within " + meal +
             " its foods stay too fat; add a food with protein or "
             "carbohydrate.";
    case ExactOutcome::NoWholeGrams:
      return "no whole grams of its foods come within 2 %; change one of the foods.";
    case ExactOutcome::SolverFailed:
    case ExactOutcome::TimedOut:
      return "the solver could not settle its grams; balance it by hand.";
    case ExactOutcome::FirstRowEmpty:
      return "row 1 is empty; choose its foods again with Food Selections.";
    case ExactOutcome::BeyondReason:
    case ExactOutcome::NoFoods:
    case ExactOutcome::NoAllowance:
    case ExactOutcome::NoRatio:
    case ExactOutcome::Met:
    case ExactOutcome::ProteinShort: break;
  }
  return "a food label or the meal allowance holds a figure beyond any real food or diet; "
         "check them.";
}

}  // namespace

MenuDeviation DeviationFromPrescription(const Menu& menu, const MealAllowance& allowance,
                                        double ratio) {
  MenuDeviation d;
  if (menu.rows[0].empty() || !(ratio > 0) || !(allowance.calories > 0)) return d;
  const Gap r = GapOf(ratio, menu.actualRatio);
  const Gap e = GapOf(allowance.calories, menu.totalCalories);
  d.measured = true;
  d.ratioPercent = r.percent;
  d.ratioWithin = r.within;
  d.caloriesPercent = e.percent;
  d.caloriesWithin = e.within;
  return d;
}

std::string PercentText(double percent) {
  // Tenths rounded up, less a margin for the last bits of a division that is exact on paper
  // ((4 - 3.78) / 4 is 5.5 %, held as 5.500000000000005).
  const double tenths = std::max(0.0, std::ceil(std::fabs(percent) * 10 - 1e-6));
  char text[64];
  const auto written =
      std::to_chars(text, text + sizeof text, tenths / 10, std::chars_format::fixed, 1);
  return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("?");
}

std::string DeviationNote(const MenuDeviation& d) {
  if (!d.measured) return {};
  return std::string(d.Within() ? "Within 2 %" : "Outside 2 %") + ": ratio " +
         Signed(d.ratioPercent) + " %, calories " + Signed(d.caloriesPercent) + " %";
}

std::string OutcomeSentence(const Menu& menu, const MealAllowance& allowance, double ratio,
                            std::optional<ExactOutcome> exact) {
  const MenuDeviation d = DeviationFromPrescription(menu, allowance, ratio);
  if (!d.measured) {
    if (menu.rows[0].empty())
      return Prefix(menu) + " has no food in row 1: choose its foods with Food Selections.";
    return Prefix(menu) + " has no prescription to meet: calculate the diet plan first.";
  }
  if (d.Within())
    return Prefix(menu) + " meets " + Prescribed(ratio) + " and " +
           SentenceFigure(allowance.calories) + " calories within 2 %.";
  // A solve that ran out of time knows nothing of the menu: the gaps are all there is to say.
  if (exact == ExactOutcome::TimedOut) exact.reset();
  if (exact && !ExactBalanceResult{*exact, {}, {}}.Met())
    return Prefix(menu) + " cannot meet " + Prescribed(ratio) + ": " +
           Obstacle(*exact, allowance.calories);
  std::string s = Prefix(menu) + ":";
  if (!d.ratioWithin)
    s += " ratio " + SentenceFigure(menu.actualRatio) + " is " + PercentText(d.ratioPercent) +
         " % " + Side(d.ratioPercent) + " " + Prescribed(ratio);
  if (!d.ratioWithin && !d.caloriesWithin) s += " and";
  if (!d.caloriesWithin)
    s += " calories " + SentenceFigure(menu.totalCalories) + " are " +
         PercentText(d.caloriesPercent) + " % " + Side(d.caloriesPercent) + " " +
         SentenceFigure(allowance.calories);
  s += ".";
  if (exact) s += " Balance Exactly (Ctrl+Shift+R) can meet it.";
  return s;
}

std::string MissStatement(const Menu& menu, const MealAllowance& allowance, double ratio) {
  const MenuDeviation d = DeviationFromPrescription(menu, allowance, ratio);
  if (!d.measured || d.Within()) return {};
  std::string s = Prefix(menu) + " is";
  if (!d.ratioWithin)
    s += " " + PercentText(d.ratioPercent) + " % " + Side(d.ratioPercent) + " the prescribed ratio";
  if (!d.ratioWithin && !d.caloriesWithin) s += " and";
  if (!d.caloriesWithin)
    s += " " + PercentText(d.caloriesPercent) + " % " + Side(d.caloriesPercent) +
         " the prescribed calories";
  return s + ".";
}

std::string PrintQuestion(const Menu& menu, const MealAllowance& allowance, double ratio) {
  const std::string miss = MissStatement(menu, allowance, ratio);
  return miss.empty() ? miss : miss + " Print it anyway?";
}

}  // namespace dietorix
