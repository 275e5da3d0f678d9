#include "menu/exact_balance_reasons.h"

#include <charconv>
#include <cmath>

#include "domain/records.h"

namespace dietorix {

// A figure for a sentence: cut to hundredths as the form cuts it, without trailing zeros. A
// value already in hundredths (a total) must read as the form shows it: 0.29 is held as
// 0.28999..., so the cut allows for the last bit.
std::string SentenceFigure(double x) {
  const double cut = std::trunc(x * kNutrientScale + 1e-7) / kNutrientScale;
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, cut, std::chars_format::fixed, 2);
  std::string s(text, written.ec == std::errc() ? written.ptr : text);
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

namespace {

std::string Figure(double x) { return SentenceFigure(x); }

std::string Ratio(double r) { return "a " + Figure(r) + ":1 ratio"; }
std::string Calories(double e) { return "the meal's " + Figure(e) + " calories"; }

const char kAddFat[] = "add a fat source such as butter or cream.";
const char kAddLean[] = "add a food with protein or carbohydrate such as egg or strawberries.";

}  // namespace

std::string ExactReasonText(ExactOutcome outcome, const ReasonFigures& f) {
  switch (outcome) {
    case ExactOutcome::Met:
      return "The menu meets " + Ratio(f.ratio) + " and " + Calories(f.calories) + " within 2 %.";
    case ExactOutcome::ProteinShort:
      return "The protein allowance cannot be met without going over the calories: the menu "
             "gives " +
             Figure(f.protein) + " g of the " + Figure(f.proteinAllowance) +
             " g allowed; add a protein source such as egg or chicken.";
    case ExactOutcome::NoFoods:
      return "This menu has no foods: choose them with Food Selections first.";
    case ExactOutcome::NoAllowance:
      return "There are no meal calories to balance towards: calculate the diet plan first.";
    case ExactOutcome::NoRatio:
      return "There is no prescribed ratio to balance towards: enter the ratio first.";
    case ExactOutcome::FirstRowEmpty:
      return "Row 1 of this menu is empty, so the menu has no ratio: choose its foods again with "
             "Food Selections.";
    case ExactOutcome::BeyondReason:
      return "A food label or the meal allowance holds a figure beyond any real food or diet: "
             "check them first.";
    case ExactOutcome::NoFat: return std::string("No food on this menu gives fat: ") + kAddFat;
    case ExactOutcome::NoProteinOrCarb:
      return "No food on this menu gives protein or carbohydrate, so it has no ratio: add a food "
             "such as egg or strawberries.";
    case ExactOutcome::NoCalories:
      return "No food on this menu gives calories: check the calories on its food labels.";
    case ExactOutcome::TooLean:
      return "Even the fattiest food on this menu is too lean for " + Ratio(f.ratio) + ": " +
             kAddFat;
    case ExactOutcome::TooFat:
      return "Every food on this menu is fattier than " + Ratio(f.ratio) + ": " + kAddLean;
    case ExactOutcome::OverCalories:
      return "One gram of each food on this menu already gives more than " + Calories(f.calories) +
             ": remove a food.";
    case ExactOutcome::LeanWithinCalories:
      return "Within " + Calories(f.calories) + " these foods cannot reach " + Ratio(f.ratio) +
             ": " + kAddFat;
    case ExactOutcome::FatWithinCalories:
      return "Within " + Calories(f.calories) + " these foods cannot come down to " +
             Ratio(f.ratio) + ": " + kAddLean;
    case ExactOutcome::NoWholeGrams:
      return "No whole grams of these foods come within 2 % of both " + Ratio(f.ratio) + " and " +
             Calories(f.calories) + ": change one of the foods.";
    case ExactOutcome::SolverFailed:
      return "The solver could not settle the grams of this menu: balance it with Recalculate "
             "Balance or by hand.";
    case ExactOutcome::TimedOut:
      return "Balance Exactly could not settle this menu in time; nothing was changed.";
  }
  return {};
}

}  // namespace dietorix
