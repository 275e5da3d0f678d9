#include "model/field_edits.h"

#include <cmath>
#include <limits>

#include "diet/field_rules.h"
#include "domain/number_text.h"
#include "menu/menu_arithmetic.h"

namespace dietorix {

std::optional<double> NumberFromField(std::string_view text, std::string& refusal) {
  const std::optional<double> value = StrictTextToDouble(text);
  if (value && std::isfinite(*value)) return value;
  refusal = "Please enter a number.";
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

FieldEdit SetRatio(Planner& p, std::string_view text) {
  std::string refusal;
  const std::optional<double> typed = NumberFromField(text, refusal);
  return SetByRule(p, typed, std::move(refusal), p.prescription.ratio,
                   p.document.prescription.ratio, PrescribedRatio,
                   [](double ratio) { return NumberText(ratio); });
}

FieldEdit SetMeals(Planner& p, std::string_view text) {
  std::string refusal;
  const std::optional<std::int16_t> typed = IntegerFromField(text, refusal);
  return SetByRule(p, typed, std::move(refusal), p.prescription.mealsPerDay,
                   p.document.prescription.meals, MealsPerDay,
                   [](std::int16_t meals) { return DecimalText(meals); });
}

FieldEdit SetCaloriesPerKg(Planner& p, std::string_view text) {
  FieldEdit edit;
  const std::optional<double> typed = NumberFromField(text, edit.refusal);
  if (!typed) return edit;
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
  rx.caloriesPerDay = *typed;
  p.document.SetModifiedFlag();
  rx.caloriesPerKg = CaloriesPerKgFromDay(rx.caloriesPerDay, p.child.weight, rx.caloriesPerKg);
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
  EditGrams(p.menu, row, *typed);
  if (r.grams != before) MarkMenuEdited(p);
  return edit;
}

void SetNotes(Planner& p, std::string notes, bool changed) {
  p.document.notes = std::move(notes);
  if (changed) p.document.SetModifiedFlag();
}

}  // namespace dietorix
