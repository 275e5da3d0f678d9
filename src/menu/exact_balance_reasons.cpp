/*
 * Turns the outcome of a balancing run and its figures into the one sentence the user reads.
 * ExactReasonText picks a translated template by outcome and fills its numbered placeholders.
 * Figures reach a template as text cut by SentenceFigure, either directly or inside a translated
 * phrase for the ratio or the calories. Advice on what food to add is a further translated piece,
 * put into the last placeholder. No state is kept between calls, so the order of calls does not
 * matter.
 */
#include "menu/exact_balance_reasons.h"

#include <charconv>
#include <cmath>

#include "domain/records.h"
#include "domain/ui_text.h"

namespace dietorix {

// A figure for a sentence: cut to hundredths as the form cuts it, without trailing zeros. A
// value already in hundredths (a total) must read as the form shows it: 0.29 is held as
// 0.28999..., so the cut allows for the last bit.
std::string SentenceFigure(double x) {
  // The cut never rounds up: 0.289 becomes 28.9, then 28, and reads 0.28. The small allowance
  // lifts only values a hair below a hundredth, so 28.999... becomes 29 and reads 0.29.
  const double cut = std::trunc(x * kNutrientScale + 1e-7) / kNutrientScale;
  char text[64];
  // to_chars ignores the locale and writes a point as the decimal mark, which the trimming below
  // searches for.
  const auto written = std::to_chars(text, text + sizeof text, cut, std::chars_format::fixed, 2);
  // When the figure does not fit the buffer its contents are unspecified, so an empty string is
  // taken instead.
  std::string s(text, written.ec == std::errc() ? written.ptr : text);
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The loop above stops at the point, so zeros of the whole part survive: 120.00 becomes "120."
    // and then "120", while 3.50 ends as 3.5.
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

namespace {

std::string Figure(double x) { return SentenceFigure(x); }

// A phrase for the middle of a sentence, with its own article: 3 gives "a 3:1 ratio".
std::string Ratio(double r) { return FormatText(Tr("Balance", "a %1:1 ratio"), {Figure(r)}); }
std::string Calories(double e) {
  return FormatText(Tr("Balance", "the meal's %1 calories"), {Figure(e)});
}

// Brings its own full stop, so the templates that end in this advice have none after their last
// placeholder.
std::string AddFat() { return Tr("Balance", "add a fat source such as butter or cream."); }
std::string AddLean() {
  return Tr("Balance", "add a food with protein or carbohydrate such as egg or strawberries.");
}

}  // namespace

std::string ExactReasonText(ExactOutcome outcome, const ReasonFigures& f) {
  switch (outcome) {
    case ExactOutcome::Met:
      // The 2 % is fixed wording, here and under NoWholeGrams; it does not follow the targets the
      // solver is given.
      return FormatText(Tr("Balance", "The menu meets %1 and %2 within 2 %."),
                        {Ratio(f.ratio), Calories(f.calories)});
    case ExactOutcome::ProteinShort:
      return FormatText(Tr("Balance",
                           "The protein allowance cannot be met without going over the "
                           "calories: the menu gives %1 g of the %2 g allowed; add a "
                           "protein source such as egg or chicken."),
                        {Figure(f.protein), Figure(f.proteinAllowance)});
    case ExactOutcome::NoFoods:
      return Tr("Balance", "This menu has no foods: choose them with Food Selections first.");
    case ExactOutcome::NoAllowance:
      return Tr("Balance",
                "There are no meal calories to balance towards: calculate the diet plan first.");
    case ExactOutcome::NoRatio:
      return Tr("Balance",
                "There is no prescribed ratio to balance towards: enter the ratio first.");
    case ExactOutcome::FirstRowEmpty:
      return Tr("Balance",
                "Row 1 of this menu is empty, so the menu has no ratio: choose its foods again "
                "with Food Selections.");
    case ExactOutcome::BeyondReason:
      return Tr("Balance",
                "A food label or the meal allowance holds a figure beyond any real food or diet: "
                "check them first.");
    case ExactOutcome::NoFat:
      return FormatText(Tr("Balance", "No food on this menu gives fat: %1"), {AddFat()});
    case ExactOutcome::NoProteinOrCarb:
      return Tr("Balance",
                "No food on this menu gives protein or carbohydrate, so it has no ratio: add a "
                "food such as egg or strawberries.");
    case ExactOutcome::NoCalories:
      return Tr("Balance",
                "No food on this menu gives calories: check the calories on its food labels.");
    case ExactOutcome::TooLean:
      return FormatText(Tr("Balance", "Even the fattiest food on this menu is too lean for %1: %2"),
                        {Ratio(f.ratio), AddFat()});
    case ExactOutcome::TooFat:
      return FormatText(Tr("Balance", "Every food on this menu is fattier than %1: %2"),
                        {Ratio(f.ratio), AddLean()});
    case ExactOutcome::OverCalories:
      return FormatText(
          Tr("Balance",
             "One gram of each food on this menu already gives more than %1: remove a "
             "food."),
          {Calories(f.calories)});
    case ExactOutcome::LeanWithinCalories:
      // Arguments fill placeholders by position: calories come first here and in the next case,
      // whereas Met and NoWholeGrams put the ratio first.
      return FormatText(Tr("Balance", "Within %1 these foods cannot reach %2: %3"),
                        {Calories(f.calories), Ratio(f.ratio), AddFat()});
    case ExactOutcome::FatWithinCalories:
      return FormatText(Tr("Balance", "Within %1 these foods cannot come down to %2: %3"),
                        {Calories(f.calories), Ratio(f.ratio), AddLean()});
    case ExactOutcome::NoWholeGrams:
      return FormatText(Tr("Balance",
                           "No whole grams of these foods come within 2 % of both %1 "
                           "and %2: change one of the foods."),
                        {Ratio(f.ratio), Calories(f.calories)});
    case ExactOutcome::SolverFailed:
      return Tr("Balance",
                "The solver could not settle the grams of this menu: balance it with Recalculate "
                "Balance or by hand.");
    case ExactOutcome::TimedOut:
      return Tr("Balance",
                "Balance Exactly could not settle this menu in time; nothing was changed.");
  }
  // Reached only by a value outside the cases above, since each of them returns; the sentence is
  // then empty.
  return {};
}

}  // namespace dietorix
