/*
 * Moves values between the form's controls and the plan through one list that pairs each control
 * id with a pointer into the plan. Reading goes from control to member, showing from member to
 * control, and the pointer's type picks the conversion both ways. The list is built afresh at each
 * call and dropped after it. Showing the fields also refreshes the lines computed from the plan,
 * such as the verdict and the dietary units, and ends with the allowance marks.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "diet/dietary_units.h"
#include "domain/number_text.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "model/document_weighing.h"
#include "model/field_edits.h"
#include "model/menu_verdict.h"
#include "model/prescription_figures.h"
#include "platform/control_ids.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

constexpr int kFirstMenuNumber = 1, kLastMenuNumber = kMenus;

struct Field {
  int id;
  // Points into the Planner the list was built from, so a Field must not outlive it.
  std::variant<std::string*, double*, std::int16_t*> member;
  std::size_t maxChars = 0;  // text fields: 0 for no limit
  bool menuNumber = false;   // the integer must lie in 1..21
};

// The fields in the order the form exchanges them; reading stops at the first that fails, so
// this order decides which members a failed read has already updated.
std::vector<Field> ExchangeOrder(Planner& p) {
  ChildInfo& c = p.child;
  DietPrescription& rx = p.prescription;
  MealAllowance& a = p.allowance;
  Menu& m = p.menu;
  auto& row = m.rows;
  std::vector<Field> fields;
  // With six rows the list comes to 55 entries, so 60 spares it from growing.
  fields.reserve(60);
  fields.push_back({ctl::kName, &c.name, kChildNameChars});
  fields.push_back({ctl::kBirthDate, &c.birthDate});
  // Starts at row 1: the name of row 0 has its own place further down, after the calories.
  for (int r = 1; r < kRows; ++r) fields.push_back({ctl::kFood[r], &row[r].label.name});
  fields.push_back({ctl::kTotalCalories, &m.totalCalories});
  fields.push_back({ctl::kTotalCarb, &m.totalCarbohydrate});
  fields.push_back({ctl::kTotalFat, &m.totalFat});
  fields.push_back({ctl::kTotalProtein, &m.totalProtein});
  fields.push_back({ctl::kActualRatio, &m.actualRatio});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kCarb[r], &row[r].carbohydrate});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kFat[r], &row[r].fat});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kGrams[r], &row[r].grams});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kCalories[r], &row[r].calories});
  fields.push_back({ctl::kFood[0], &row[0].label.name});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kProtein[r], &row[r].protein});
  fields.push_back({ctl::kCaloriesPerDay, &rx.caloriesPerDay});
  fields.push_back({ctl::kCaloriesPerKg, &rx.caloriesPerKg});
  fields.push_back({ctl::kMealCalories, &a.calories});
  fields.push_back({ctl::kMealCarb, &a.carbohydrate});
  fields.push_back({ctl::kMealFat, &a.fat});
  fields.push_back({ctl::kMealProtein, &a.protein});
  fields.push_back({ctl::kMeals, &rx.mealsPerDay});
  fields.push_back({ctl::kMenuName, &m.name});
  fields.push_back({ctl::kRatio, &rx.ratio});
  fields.push_back({ctl::kWeight, &c.weight});
  fields.push_back({ctl::kHeight, &c.height});
  fields.push_back({ctl::kMenuNumber, &m.number, 0, true});
  return fields;
}

// Reads one control into its member; on failure returns the message to show.
std::string ReadField(const FormControls& controls, const Field& field) {
  const std::string text = controls.GetText(field.id);
  std::string refusal;
  if (auto* s = std::get_if<std::string*>(&field.member)) {
    // An empty refusal means success. When no name comes back, the member keeps what it held.
    if (std::optional<std::string> name = NameFromField(text, field.maxChars, refusal))
      **s = std::move(*name);
    return refusal;
  }
  if (auto* d = std::get_if<double*>(&field.member)) {
    if (std::optional<double> value = NumberFromField(text, refusal)) **d = *value;
    return refusal;
  }
  // A number that cannot be read leaves the member alone, but a menu number of 22 is stored and
  // then refused, so a message does not prove the plan unchanged.
  std::int16_t* n = std::get<std::int16_t*>(field.member);
  const std::optional<std::int16_t> value = IntegerFromField(text, refusal);
  if (!value) return refusal;
  *n = *value;
  // The range is checked after the typed number was taken, as the framework's validation does.
  if (field.menuNumber && (*n < kFirstMenuNumber || *n > kLastMenuNumber))
    return "Please enter an integer between " + std::to_string(kFirstMenuNumber) + " and " +
           std::to_string(kLastMenuNumber) + ".";
  return {};
}

std::string TextOf(const Field& field) {
  if (auto* s = std::get_if<std::string*>(&field.member)) return **s;
  if (auto* d = std::get_if<double*>(&field.member)) return ShownNumberText(**d);
  return DecimalText(*std::get<std::int16_t*>(field.member));
}

}  // namespace

// Reads the one field with this id and leaves the others as they are. An id that is not in the
// list counts as read. On a refusal the text is selected after the message, so that the next key
// replaces it.
bool InputForm::ReadField(int id) {
  FormControls& controls = Services().controls;
  for (const Field& field : ExchangeOrder(plan)) {
    if (field.id != id) continue;
    // Qualified because the member function of the same name would hide the free one here.
    const std::string failure = dietorix::ReadField(controls, field);
    if (failure.empty()) return true;
    Services().prompter.Tell(failure, kApplicationCaption, MessageIcon::Exclamation);
    controls.SetFocus(field.id);
    controls.SelectAllText(field.id);
    return false;
  }
  return true;
}

// Compares texts, not values: a number typed in another spelling than the form's own counts as a
// change, and the handlers then read it again.
bool InputForm::FieldShowsModel(int id) { return Services().controls.GetText(id) == FieldText(id); }

// Overwrites whatever was typed and not yet read, so a handler that wants the typed text must take
// it first. Controls that already show the right text are not written to.
void InputForm::ShowFields() {
  FormControls& controls = Services().controls;
  for (const Field& field : ExchangeOrder(plan)) {
    const std::string text = TextOf(field);
    if (controls.GetText(field.id) != text) controls.SetText(field.id, text);
  }
  // The verdict goes first: the note's symbol is drawn from it when the note's text changes.
  const MenuVerdict verdict = CurrentMenuVerdict(plan);
  controls.SetCheck(ctl::kMenuVerdict, verdict.within);
  if (controls.GetText(ctl::kMenuVerdict) != verdict.note)
    controls.SetText(ctl::kMenuVerdict, verdict.note);
  // Before the plan is initialised this line, like the two after it, is empty, which also clears
  // an earlier text.
  const std::string units =
      plan.initialized ? DietaryUnitsLine(DietaryUnitsOf(plan.prescription, plan.allowance)) : "";
  if (controls.GetText(ctl::kDietaryUnits) != units) controls.SetText(ctl::kDietaryUnits, units);
  const std::string medicines = plan.initialized ? MedicinesLine(plan.medicines) : "";
  if (controls.GetText(ctl::kMedicinesLine) != medicines)
    controls.SetText(ctl::kMedicinesLine, medicines);
  const std::string drift = plan.initialized ? DriftLine(plan) : "";
  if (controls.GetText(ctl::kScaleDrift) != drift) controls.SetText(ctl::kScaleDrift, drift);
  ShowAllowanceMarks();
}

// An id outside the list gives an empty text.
std::string InputForm::FieldText(int id) {
  for (const Field& field : ExchangeOrder(plan))
    if (field.id == id) return TextOf(field);
  return {};
}

}  // namespace dietorix
