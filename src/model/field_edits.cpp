#include "model/field_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "diet/field_rules.h"
#include "diet/prescription_limits.h"
#include "domain/number_text.h"
#include "menu/menu_arithmetic.h"

namespace dietorix {

namespace {
// The text without the blanks and tabs a field's number may have around it.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

std::optional<double> NumberFromField(std::string_view text, std::string& refusal) {
  const std::optional<double> value = StrictTextToDouble(text);
  if (value && std::isfinite(*value)) return value;
  refusal = "Please enter a number.";
  // A decimal comma, as many keyboards and countries write it: say what the field takes.
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  if (pointed != text && StrictTextToDouble(pointed))
    refusal += "\r\rA point separates the decimals: type " + std::string(Trimmed(pointed)) +
               ", not " + std::string(Trimmed(text)) + ".";
  return std::nullopt;
}

std::optional<std::int16_t> IntegerFromField(std::string_view text, std::string& refusal) {
  const std::optional<long> value = StrictTextToInteger(text);
  if (value && *value >= std::numeric_limits<std::int16_t>::min() &&
      *value <= std::numeric_limits<std::int16_t>::max())
    return static_cast<std::int16_t>(*value);
  refusal = "Please enter an integer.";
  return std::nullopt;
}

std::optional<std::string> NameFromField(std::string_view text, std::size_t maxChars,
                                         std::string& refusal) {
  // An over-long name is refused whole: the model keeps its last accepted value.
  if (maxChars == 0 || text.size() <= maxChars) return std::string(text);
  refusal = "Please enter no more than " + std::to_string(maxChars) + " characters.";
  return std::nullopt;
}

namespace {

const char* CodeText(int code) { return code == 0 ? "0" : "1"; }

// A unit, its code in the working copy and its text in the document, set together.
template <class Unit>
void SetUnit(Planner& p, Unit& unit, std::string& stored, int code) {
  p.document.SetModifiedFlag();
  stored = CodeText(code);
  unit = static_cast<Unit>(code);
}

// One measure's figure, its unit, their document texts and the memory of the last conversion.
struct MeasureParts {
  double& figure;
  std::string& figureText;
  std::string& unitText;
  UnitConversion& conversion;
  double factor;  // imperial to hundredths of the metric unit
};

MeasureParts PartsOf(Planner& p, Measure measure) {
  ParticularsText& text = p.document.particulars;
  if (measure == Measure::Height)
    return {p.child.height, text.height, text.heightUnit, p.heightConversion, kInchesToCentimetres};
  return {p.child.weight, text.weight, text.weightUnit, p.weightConversion, kPoundsToKilograms};
}

void SetUnitCode(Planner& p, Measure measure, int code) {
  std::string& stored = PartsOf(p, measure).unitText;
  if (measure == Measure::Height)
    SetUnit(p, p.child.heightUnit, stored, code);
  else
    SetUnit(p, p.child.weightUnit, stored, code);
}

}  // namespace

FieldEdit SetChildName(Planner& p, std::string_view text) {
  FieldEdit edit;
  const std::optional<std::string> name = NameFromField(text, kChildNameChars, edit.refusal);
  if (!name) return edit;
  p.child.name = *name;
  p.document.particulars.name = *name;
  p.document.SetModifiedFlag();
  return edit;
}

void SetSex(Planner& p, Sex sex) {
  SetUnit(p, p.child.sex, p.document.particulars.sex, static_cast<int>(sex));
}

BirthDateCheck TypeBirthDate(Planner& p, std::string_view text, CalendarDate today) {
  BirthDateCheck check = CheckTypedBirthDate(std::string(text), today);
  p.child.birthDate = check.text;
  return check;
}

bool IsStoredBirthDate(const Planner& p, std::string_view text) {
  return text == p.document.particulars.birthDate;
}

FieldEdit SetBirthDate(Planner& p, std::string_view text) {
  p.child.birthDate = ExpandOneDigitParts(std::string(text));
  p.document.particulars.birthDate = p.child.birthDate;
  p.document.SetModifiedFlag();
  return {{}, p.child.birthDate != text};
}

FieldEdit SetFigure(Planner& p, Measure measure, std::string_view text) {
  FieldEdit edit;
  const std::optional<double> typed = NumberFromField(text, edit.refusal);
  if (!typed) return edit;
  const MeasureParts parts = PartsOf(p, measure);
  p.document.SetModifiedFlag();
  parts.figure = CutTyped(*typed, kFigureScale);
  parts.figureText = NumberText(parts.figure);
  parts.conversion.converted = parts.conversion.figureAtConversion == parts.figure;
  edit.reshow = parts.figure != *typed;
  return edit;
}

int UnitCode(const Planner& p, Measure measure) {
  return static_cast<int>(measure == Measure::Height
                              ? static_cast<std::int16_t>(p.child.heightUnit)
                              : static_cast<std::int16_t>(p.child.weightUnit));
}

void SetMetricUnit(Planner& p, Measure measure) { SetUnitCode(p, measure, 0); }

bool FallsBackToMetric(Planner& p, Measure measure) {
  const MeasureParts parts = PartsOf(p, measure);
  parts.conversion.figureAtConversion = parts.figure;
  if (!parts.conversion.converted) return false;
  SetMetricUnit(p, measure);
  return true;
}

Message MetricConversionQuestion(Planner& p, Measure measure) {
  const MeasureParts parts = PartsOf(p, measure);
  const bool height = measure == Measure::Height;
  Message question{std::string("Convert the ") + (height ? "height " : "weight ") +
                       ShownNumberText(parts.figure, 10) + (height ? " in" : " lbs") + " to " +
                       ShownNumberText(ToMetric(parts.figure, parts.factor), 10) +
                       (height ? " cm" : " kg") + "?",
                   kApplicationCaption, MessageIcon::Question, MessageButtons::YesNo,
                   MessageAnswer::Yes};
  question.yesText = "Convert";
  question.noText = height ? "Keep as Inches" : "Keep as Pounds";
  return question;
}

void ConvertToMetric(Planner& p, Measure measure) {
  const MeasureParts parts = PartsOf(p, measure);
  const double metric = ToMetric(parts.figure, parts.factor);
  SetMetricUnit(p, measure);
  parts.figure = metric;
  parts.figureText = NumberText(parts.figure);
  parts.conversion.figureAtConversion = parts.figure;
  parts.conversion.converted = true;
}

void KeepImperialUnit(Planner& p, Measure measure) {
  // Nothing was converted, so leaving the unchanged figure must not make it pass for a converted
  // one that the next click would take as metric.
  PartsOf(p, measure).conversion.figureAtConversion = UnitConversion::kNoUnitAction;
  SetUnitCode(p, measure, 1);
}

namespace {

// A figure its field's rule may change: the value and its document text as the rule gives them,
// the document marked modified.
template <class T, class Rule, class Text>
FieldEdit SetByRule(Planner& p, const std::optional<T>& typed, std::string refusal, T& value,
                    std::string& stored, Rule rule, Text text) {
  if (!typed) return {std::move(refusal)};
  p.document.SetModifiedFlag();
  value = rule(*typed);
  stored = text(value);
  return {{}, value != *typed};
}

}  // namespace

namespace {

std::string TwoDecimals(double value) {
  char text[64];
  // Far beyond any prescription a figure is named in a few digits, not in hundreds.
  std::snprintf(text, sizeof text, std::fabs(value) < 1e9 ? "%.2f" : "%g", value);
  return text;
}

std::string RatioText(double ratio) { return TwoDecimals(ratio) + ":1"; }

constexpr const char* kNegative =
    " the meal allowance would be negative: the energy left for protein and carbohydrate would "
    "not cover the child's protein.";

// What the child's figures allow for the ratio, as the refusals end.
std::string LargestRatioSentence(const Planner& p) {
  const std::optional<double> largest = LargestRatio(DietPlanInputsOf(p), p.now());
  if (!largest) return " Even 1:1 cannot be given on these calories: raise the calories first.";
  return " The largest ratio this child's figures allow is " + RatioText(*largest) + ".";
}

// The prescription `rx` in place of the working copy's: the refusal, or empty when its allowance
// can be eaten. A refused figure gives way to the one in force, which the field shows again.
std::string AllowanceRefusal(const Planner& p, const DietPrescription& rx) {
  DietPlanInputs in = DietPlanInputsOf(p);
  in.ratio = rx.ratio;
  in.meals = rx.mealsPerDay;
  in.caloriesPerKg = rx.caloriesPerKg;
  in.caloriesEdited = rx.caloriesEdited;
  return AllowanceCanBeEaten(in, p.now()) ? std::string() : std::string(kNegative);
}

FieldEdit Refused(std::string refusal) { return {std::move(refusal), true}; }

}  // namespace

FieldEdit SetRatio(Planner& p, std::string_view text) {
  std::string refusal;
  const std::optional<double> typed = NumberFromField(text, refusal);
  if (typed) {
    // The ratio in force is left as it is, whatever it leaves: refusing it would hold the focus
    // in a field the user did not change.
    DietPrescription rx = p.prescription;
    rx.ratio = PrescribedRatio(*typed);
    if (rx.ratio != p.prescription.ratio && rx.ratio > kLargestRatio)
      return Refused("A ratio above " + RatioText(kLargestRatio) +
                     " is not taken: clinics prescribe from 1:1 to 5:1." + LargestRatioSentence(p));
    const std::string negative =
        rx.ratio != p.prescription.ratio ? AllowanceRefusal(p, rx) : std::string();
    if (!negative.empty())
      return Refused("At a ratio of " + RatioText(rx.ratio) + "," + negative +
                     LargestRatioSentence(p));
  }
  return SetByRule(p, typed, std::move(refusal), p.prescription.ratio,
                   p.document.prescription.ratio, PrescribedRatio,
                   [](double ratio) { return NumberText(ratio); });
}

FieldEdit SetMeals(Planner& p, std::string_view text) {
  std::string refusal;
  const std::optional<std::int16_t> typed = IntegerFromField(text, refusal);
  if (typed) {
    DietPrescription rx = p.prescription;
    rx.mealsPerDay = MealsPerDay(*typed);
    const std::string negative =
        rx.mealsPerDay != p.prescription.mealsPerDay ? AllowanceRefusal(p, rx) : std::string();
    if (!negative.empty())
      return Refused("With " + DecimalText(rx.mealsPerDay) + " meals a day at " +
                     RatioText(rx.ratio) + "," + negative + LargestRatioSentence(p));
  }
  return SetByRule(p, typed, std::move(refusal), p.prescription.mealsPerDay,
                   p.document.prescription.meals, MealsPerDay,
                   [](std::int16_t meals) { return DecimalText(meals); });
}

namespace {

// Calories per kilogram typed or derived: refused when they leave the allowance negative, with
// the least the child's figures allow, in the unit of the field (`perDay`: per kilogram × weight).
std::string CaloriesRefusal(const Planner& p, double perKg, double typed, bool perDay) {
  DietPrescription rx = p.prescription;
  rx.caloriesPerKg = perKg;
  rx.caloriesEdited = true;
  const std::string negative = AllowanceRefusal(p, rx);
  if (negative.empty()) return {};
  double least = LeastCaloriesPerKg(DietPlanInputsOf(p), p.now());
  const char* unit = " Calories/Kg";
  if (perDay) {
    unit = " Calories/Day";
    // The day's figure whose cut per kilogram reaches the least per kilogram.
    auto day = static_cast<long long>(std::ceil(least * p.child.weight * 100));
    for (int step = 0; step < 100 && CaloriesPerKgFromDay(static_cast<double>(day) / 100,
                                                          p.child.weight, 0) < least;
         ++step)
      ++day;
    least = static_cast<double>(day) / 100;
  }
  return "At " + TwoDecimals(typed) + unit + "," + negative +
         " The least this child's figures allow at " + RatioText(rx.ratio) + " is " +
         TwoDecimals(least) + unit + ".";
}

}  // namespace

FieldEdit SetCaloriesPerKg(Planner& p, std::string_view text) {
  FieldEdit edit;
  const std::optional<double> typed = NumberFromField(text, edit.refusal);
  if (!typed) return edit;
  std::string refusal = CaloriesRefusal(p, *typed, *typed, false);
  if (!refusal.empty()) return Refused(std::move(refusal));
  p.prescription.caloriesPerKg = *typed;
  p.document.SetModifiedFlag();
  p.prescription.caloriesEdited = true;
  return edit;
}

FieldEdit SetCaloriesPerDay(Planner& p, std::string_view text) {
  FieldEdit edit;
  const std::optional<double> typed = NumberFromField(text, edit.refusal);
  if (!typed) return edit;
  DietPrescription& rx = p.prescription;
  const double perKg = CaloriesPerKgFromDay(*typed, p.child.weight, rx.caloriesPerKg);
  std::string refusal = CaloriesRefusal(p, perKg, *typed, true);
  if (!refusal.empty()) return Refused(std::move(refusal));
  rx.caloriesPerDay = *typed;
  p.document.SetModifiedFlag();
  rx.caloriesPerKg = perKg;
  rx.caloriesEdited = true;
  return edit;
}

void SetMenuName(Planner& p, std::string_view text) {
  p.menu.name = std::string(text);
  p.document.SetModifiedFlag();
}

FieldEdit SetGrams(Planner& p, int row, std::string_view text) {
  FieldEdit edit;
  const std::optional<double> typed = NumberFromField(text, edit.refusal);
  if (!typed) return edit;
  edit.reshow = true;
  if (row < 1 || row > kRows) return edit;
  MenuRow& r = p.menu.rows[row - 1];
  if (r.empty()) return edit;
  const double before = r.grams;
  if (p.weighing.Whole()) {
    EditGrams(p.menu, row, *typed);
  } else {
    // On a finer scale the grams typed keep what the scale weighs: 12.37 on a scale of tenths
    // is 12.3, where whole grams would cut it to 12.
    r.grams = CutToStep(*typed, UnitsPerGramOf(p.weighing, r.label));
    RecalculateRow(r);
    UpdateMenuTotals(p.menu);
  }
  if (r.grams != before) MarkMenuEdited(p);
  return edit;
}

void SetNotes(Planner& p, std::string notes, bool changed) {
  p.document.notes = std::move(notes);
  if (changed) p.document.SetModifiedFlag();
}

}  // namespace dietorix
