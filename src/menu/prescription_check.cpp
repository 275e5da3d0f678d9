/*
 * Measures how far a menu's ratio and calories lie from the prescription and puts the result into
 * sentences. DeviationFromPrescription does the measuring, and the note, the outcome sentence and
 * the miss statement each start from its record, so they agree on what is within tolerance.
 * Percentages keep their sign until the wording is chosen; PercentText drops it, and the words
 * "above" or "below", or a sign in the note, carry the direction. PrintQuestion builds on
 * MissStatement, whose empty string means there is nothing to ask.
 */
#include "menu/prescription_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "domain/ui_text.h"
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
  // Below this bound the scaled figures and the product with limit stay well inside a long long.
  if (std::fabs(target) < kLargestExact && std::fabs(value) < kLargestExact) {
    const long long t = std::llround(target * kNutrientScale);
    const long long v = std::llround(value * kNutrientScale);
    if (t > 0) {
      // For 3.92 against 4 the gap is 392 - 400 = -8, and 8 * 50 = 400 does not exceed 400, so it
      // is within at -2 %; 3.91 gives 9 * 50 = 450 and is outside.
      const long long gap = v - t;
      const long long limit = std::llround(1 / kBalanceTolerance);  // 2 % is 1 in 50
      return {static_cast<double>(gap) * 100 / static_cast<double>(t),
              std::llabs(gap) * limit <= t};
    }
  }
  // Reached by huge figures and by a target so small that it rounds to 0 units. The caller admits
  // only targets above 0, so the divisor is not zero; a value that is not a number fails the
  // comparison and counts as outside.
  const double fraction = (value - target) / target;
  return {fraction * 100, std::fabs(fraction) <= kBalanceTolerance};
}

std::string Signed(double percent) {
  // A deviation that reads 0.0 % takes no sign.
  std::string size = PercentText(percent);
  if (size == "0.0") return size;
  return (percent < 0 ? "-" : "+") + size;
}

std::string Prescribed(double ratio) { return SentenceFigure(ratio) + ":1"; }

std::string Number(const Menu& menu) { return std::to_string(menu.number); }

// What keeps Balance Exactly from meeting the prescription, as the end of a sentence.
std::string Obstacle(ExactOutcome outcome, double calories) {
  const std::string meal = SentenceFigure(calories);
  // With no default label, a compiler that checks enum switches can point out an outcome added
  // later without a case.
  switch (outcome) {
    case ExactOutcome::NoFat: return Tr("Verdict", "no food gives fat; add a fat source.");
    case ExactOutcome::NoProteinOrCarb:
      return Tr("Verdict",
                "no food gives protein or carbohydrate; add a food such as egg or strawberries.");
    case ExactOutcome::NoCalories:
      return Tr("Verdict", "no food gives calories; check its food labels.");
    case ExactOutcome::TooLean:
      return Tr("Verdict", "even the fattiest food is too lean; add a fat source.");
    case ExactOutcome::TooFat:
      return Tr("Verdict",
                "even the leanest food is too fat; add a food with protein or carbohydrate.");
    case ExactOutcome::OverCalories:
      return FormatText(
          Tr("Verdict",
             "one gram of each food already gives more than %1 calories; remove a food."),
          {meal});
    case ExactOutcome::LeanWithinCalories:
      return FormatText(
          Tr("Verdict", "within %1 calories its foods stay too lean; add a fat source."), {meal});
    case ExactOutcome::FatWithinCalories:
      return FormatText(Tr("Verdict",
                           "within %1 calories its foods stay too fat; add a food with "
                           "protein or carbohydrate."),
                        {meal});
    case ExactOutcome::NoWholeGrams:
      return Tr("Verdict", "no whole grams of its foods come within 2 %; change one of the foods.");
    case ExactOutcome::SolverFailed:
    case ExactOutcome::TimedOut:
      return Tr("Verdict", "the solver could not settle its grams; balance it by hand.");
    case ExactOutcome::FirstRowEmpty:
      return Tr("Verdict", "row 1 is empty; choose its foods again with Food Selections.");
    case ExactOutcome::BeyondReason:
    case ExactOutcome::NoFoods:
    case ExactOutcome::NoAllowance:
    case ExactOutcome::NoRatio:
    case ExactOutcome::Met:
    case ExactOutcome::ProteinShort: break;
  }
  return Tr("Verdict",
            "a food label or the meal allowance holds a figure beyond any real food or diet; "
            "check them.");
}

// "ratio 3.8 is 5.0 % below 4:1" and "calories 380 are 5.0 % above 400", joined by "and".
std::string Gaps(const MenuDeviation& d, const std::string& ratioSide,
                 const std::string& caloriesSide) {
  // Both sides arrive fully worded and only those outside the tolerance are kept; with both
  // within, the result is empty.
  std::string s;
  if (!d.ratioWithin) s = ratioSide;
  if (!d.ratioWithin && !d.caloriesWithin)
    s = FormatText(Tr("Verdict", "%1 and %2"), {ratioSide, caloriesSide});
  else if (!d.caloriesWithin)
    s = caloriesSide;
  return s;
}

}  // namespace

MenuDeviation DeviationFromPrescription(const Menu& menu, const MealAllowance& allowance,
                                        double ratio) {
  MenuDeviation d;
  // The form !(x > 0) refuses a figure that is not a number along with zero and negatives. The
  // record then goes back without measured being set, which callers test before they use the
  // percentages.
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
  // An enormous deviation in fixed notation can need more than 64 characters; to_chars then
  // reports an error and the text becomes a question mark.
  char text[64];
  const auto written =
      std::to_chars(text, text + sizeof text, tenths / 10, std::chars_format::fixed, 1);
  return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("?");
}

std::string DeviationNote(const MenuDeviation& d) {
  if (!d.measured) return {};
  return FormatText(d.Within() ? Tr("Verdict", "Within 2 %: ratio %1 %, calories %2 %")
                               : Tr("Verdict", "Outside 2 %: ratio %1 %, calories %2 %"),
                    {Signed(d.ratioPercent), Signed(d.caloriesPercent)});
}

// Each test returns early, so their order decides the wording: no measurement, within tolerance,
// an obstacle from the exact solve, and last the bare gaps. A menu already within is reported as
// met whatever exact holds.
std::string OutcomeSentence(const Menu& menu, const MealAllowance& allowance, double ratio,
                            std::optional<ExactOutcome> exact) {
  const MenuDeviation d = DeviationFromPrescription(menu, allowance, ratio);
  if (!d.measured) {
    if (menu.rows[0].empty())
      return FormatText(
          Tr("Verdict", "Menu %1 has no food in row 1: choose its foods with Food Selections."),
          {Number(menu)});
    return FormatText(
        Tr("Verdict", "Menu %1 has no prescription to meet: calculate the diet plan first."),
        {Number(menu)});
  }
  if (d.Within())
    return FormatText(Tr("Verdict", "Menu %1 meets %2 and %3 calories within 2 %."),
                      {Number(menu), Prescribed(ratio), SentenceFigure(allowance.calories)});
  // A solve that ran out of time knows nothing of the menu: the gaps are all there is to say.
  if (exact == ExactOutcome::TimedOut) exact.reset();
  // The outcome is wrapped in a result only to ask Met(), so the rule for what counts as met is
  // not repeated here.
  if (exact && !ExactBalanceResult{*exact, {}, {}}.Met())
    return FormatText(Tr("Verdict", "Menu %1 cannot meet %2: %3"),
                      {Number(menu), Prescribed(ratio), Obstacle(*exact, allowance.calories)});
  // A deviation of exactly 0 picks the wording for above, but that side is within tolerance and
  // Gaps leaves it out.
  const std::string ratioSide = FormatText(
      d.ratioPercent < 0 ? Tr("Verdict", "ratio %1 is %2 % below %3")
                         : Tr("Verdict", "ratio %1 is %2 % above %3"),
      {SentenceFigure(menu.actualRatio), PercentText(d.ratioPercent), Prescribed(ratio)});
  const std::string caloriesSide =
      FormatText(d.caloriesPercent < 0 ? Tr("Verdict", "calories %1 are %2 % below %3")
                                       : Tr("Verdict", "calories %1 are %2 % above %3"),
                 {SentenceFigure(menu.totalCalories), PercentText(d.caloriesPercent),
                  SentenceFigure(allowance.calories)});
  // An outcome still present here has passed Met(), so the sentence can point to Balance Exactly;
  // without one, or after a timeout, it gives the gaps alone.
  return FormatText(exact
                        ? Tr("Verdict", "Menu %1: %2. Balance Exactly (Ctrl+Shift+R) can meet it.")
                        : Tr("Verdict", "Menu %1: %2."),
                    {Number(menu), Gaps(d, ratioSide, caloriesSide)});
}

std::string MissStatement(const Menu& menu, const MealAllowance& allowance, double ratio) {
  const MenuDeviation d = DeviationFromPrescription(menu, allowance, ratio);
  // An unmeasured menu gives an empty string as well, so PrintQuestion asks nothing about it.
  if (!d.measured || d.Within()) return {};
  const std::string ratioSide =
      FormatText(d.ratioPercent < 0 ? Tr("Verdict", "%1 % below the prescribed ratio")
                                    : Tr("Verdict", "%1 % above the prescribed ratio"),
                 {PercentText(d.ratioPercent)});
  const std::string caloriesSide =
      FormatText(d.caloriesPercent < 0 ? Tr("Verdict", "%1 % below the prescribed calories")
                                       : Tr("Verdict", "%1 % above the prescribed calories"),
                 {PercentText(d.caloriesPercent)});
  return FormatText(Tr("Verdict", "Menu %1 is %2."),
                    {Number(menu), Gaps(d, ratioSide, caloriesSide)});
}

std::string PrintQuestion(const Menu& menu, const MealAllowance& allowance, double ratio) {
  const std::string miss = MissStatement(menu, allowance, ratio);
  // The miss is already a full sentence, and the question follows it.
  return miss.empty() ? miss : FormatText(Tr("Verdict", "%1 Print it anyway?"), {miss});
}

}  // namespace dietorix
