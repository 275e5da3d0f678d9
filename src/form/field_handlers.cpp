#include <cmath>
#include <ctime>
#include <string>

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "diet/birth_date_check.h"
#include "platform/control_ids.h"
#include "diet/field_rules.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_arithmetic.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

constexpr const char* kConversionCaption = "Metric Conversion Utility 1.1";

CalendarDate Today(const FormServices& services) {
  const std::time_t now = services.now();
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A name field that refuses "^": the message names it, and the field keeps the rest of its text
// (what it held before the key).
bool RefusesReservedCharacter(InputForm& form, int field, const char* firstLine) {
  if (form.services().controls.GetText(field).find('^') == std::string::npos) return false;
  form.services().prompter.Tell(
      std::string(firstLine) +
          "\r\rThe character ^ cannot be part of a name: it separates the parts of a stored menu.",
      kStopCaption, MessageIcon::Stop);
  form.services().controls.SetFocus(field);
  form.ShowFields();
  return true;
}

const char* CodeText(int code) { return code == 0 ? "0" : "1"; }

// One pair of unit boxes: the code, its document text, the boxes, checked for the code.
template <class Unit>
void SetUnit(InputForm& form, Unit& unit, std::string& stored, int metricBox, int imperialBox,
             int code) {
  form.GetDocument().SetModifiedFlag();
  stored = CodeText(code);
  form.services().controls.SetCheck(metricBox, code == 0);
  form.services().controls.SetCheck(imperialBox, code == 1);
  unit = static_cast<Unit>(code);
}

// The inches and pounds boxes: one rule for both pairs of boxes.
template <class Unit>
struct UnitAction {
  int figureField;
  double& figure;
  UnitConversion& conversion;
  Unit& unit;
  std::string& figureText;
  std::string& unitText;  // document texts
  int metricBox, imperialBox;
  double factor;
  const char* question;
};

template <class Unit>
void ChooseImperialUnit(InputForm& form, const UnitAction<Unit>& a) {
  auto setUnit = [&](int code) { SetUnit(form, a.unit, a.unitText, a.metricBox, a.imperialBox, code); };
  // The figure as its field shows it: typed and not yet left, it is the one to convert.
  if (!form.FieldShowsModel(a.figureField) && !form.ReadField(a.figureField)) return;
  a.conversion.figureAtConversion = a.figure;
  if (a.conversion.converted) {
    // The figure is still the result of the last conversion: fall back to the metric unit
    // rather than convert it a second time.
    setUnit(0);
  } else {
    const double metric = ToMetric(a.figure, a.factor);
    const MessageAnswer answer = form.services().prompter.Ask(
        Message{a.question, kConversionCaption, MessageIcon::Question, MessageButtons::YesNo,
                MessageAnswer::Yes});
    if (answer == MessageAnswer::Yes) {
      setUnit(0);
      a.figure = metric;
      a.figureText = NumberText(a.figure);
      a.conversion.figureAtConversion = a.figure;
      a.conversion.converted = true;
    } else {
      // Kept in its unit: nothing was converted, so leaving the unchanged figure must not make
      // it pass for a converted one that the next click would take as metric.
      a.conversion.figureAtConversion = UnitConversion::kNoUnitAction;
      setUnit(1);
    }
  }
  form.ShowFields();
  form.CalculateDietPlan();
}

// A figure left in its field: cut to hundredths, stored, and shown again when the cut changed it
// (or the next read of the field would take back the uncut figure).
bool LeaveFigure(InputForm& form, int field, double& figure, std::string& stored,
                 UnitConversion& conversion) {
  if (form.FieldShowsModel(field)) return true;
  if (!form.ReadField(field)) return false;
  form.GetDocument().SetModifiedFlag();
  const double typed = figure;
  figure = CutTyped(figure, kFigureScale);
  stored = NumberText(figure);
  conversion.converted = conversion.figureAtConversion == figure;
  if (figure != typed) form.ShowFields();
  return true;
}

}  // namespace

void InputForm::OnBoy() {
  SetUnit(*this, plan.child.sex, GetDocument().particulars.sex, ctl::kBoy, ctl::kGirl, 0);
  ShowFields();
}

void InputForm::OnGirl() {
  SetUnit(*this, plan.child.sex, GetDocument().particulars.sex, ctl::kBoy, ctl::kGirl, 1);
  ShowFields();
}

void InputForm::OnCentimeters() {
  SetUnit(*this, plan.child.heightUnit, GetDocument().particulars.heightUnit, ctl::kCentimetres,
          ctl::kInches, 0);
  ShowFields();
  CalculateDietPlan();
}

void InputForm::OnInches() {
  ParticularsText& text = GetDocument().particulars;
  ChooseImperialUnit(*this, UnitAction<HeightUnit>{ctl::kHeight, plan.child.height, height, plan.child.heightUnit,
                                                   text.height, text.heightUnit, ctl::kCentimetres,
                                                   ctl::kInches, kInchesToCentimetres,
                                                   "Change To Centimeters?"});
}

void InputForm::OnKilograms() {
  SetUnit(*this, plan.child.weightUnit, GetDocument().particulars.weightUnit, ctl::kKilograms,
          ctl::kPounds, 0);
  ShowFields();
  CalculateDietPlan();
}

void InputForm::OnPounds() {
  ParticularsText& text = GetDocument().particulars;
  ChooseImperialUnit(*this, UnitAction<WeightUnit>{ctl::kWeight, plan.child.weight, weight, plan.child.weightUnit,
                                                   text.weight, text.weightUnit, ctl::kKilograms,
                                                   ctl::kPounds, kPoundsToKilograms,
                                                   "Change To Kilograms?"});
}

void InputForm::OnChangeName() {
  if (RefusesReservedCharacter(*this, ctl::kName, "Reserved Character.")) return;
  if (!ReadField(ctl::kName)) return;
  GetDocument().particulars.name = plan.child.name;
  GetDocument().SetModifiedFlag();
}

void InputForm::OnChangeBirthDate() {
  if (!ReadField(ctl::kBirthDate)) return;
  BirthDateCheck check = CheckTypedBirthDate(plan.child.birthDate, Today(services()));
  plan.child.birthDate = std::move(check.text);
  if (!check.message.empty()) {
    ShowFields();
    services().prompter.Tell(check.message, kStopCaption, MessageIcon::Stop);
    services().controls.SetFocus(ctl::kBirthDate);
  }
}

bool InputForm::OnKillFocusBirthDate() {
  // The model follows every key; what was stored tells whether the date changed.
  if (services().controls.GetText(ctl::kBirthDate) == GetDocument().particulars.birthDate)
    return true;
  if (!ReadField(ctl::kBirthDate)) return false;
  plan.child.birthDate = ExpandOneDigitParts(plan.child.birthDate);
  ShowFields();
  GetDocument().particulars.birthDate = plan.child.birthDate;
  GetDocument().SetModifiedFlag();
  CalculateDietPlan();
  return true;
}

bool InputForm::OnKillFocusHeight() {
  return LeaveFigure(*this, ctl::kHeight, plan.child.height, GetDocument().particulars.height,
                     height);
}

bool InputForm::OnKillFocusWeight() {
  return LeaveFigure(*this, ctl::kWeight, plan.child.weight, GetDocument().particulars.weight,
                     weight);
}

bool InputForm::OnKillFocusRatio() {
  if (FieldShowsModel(ctl::kRatio)) return true;
  if (!ReadField(ctl::kRatio)) return false;
  GetDocument().SetModifiedFlag();
  double& ratio = plan.prescription.ratio;
  const double typed = ratio;
  ratio = PrescribedRatio(typed);
  if (ratio != typed) ShowFields();
  GetDocument().prescription.ratio = NumberText(ratio);
  CalculateDietPlan();
  return true;
}

void InputForm::OnChangeMeals() {
  if (!ReadField(ctl::kMeals)) return;
  StoreCurrentMenu();
  GetDocument().SetModifiedFlag();
  std::int16_t& meals = plan.prescription.mealsPerDay;
  const std::int16_t typed = meals;
  meals = MealsPerDay(typed);
  if (meals != typed) ShowFields();
  GetDocument().prescription.meals = DecimalText(meals);
  CalculateDietPlan();
}

bool InputForm::OnKillFocusCaloriesPerKg() {
  if (FieldShowsModel(ctl::kCaloriesPerKg)) return true;
  if (!IsComplete(plan)) {
    // Without complete particulars there is nothing to apply the figure to: it is discarded.
    ShowFields();
    return true;
  }
  if (!ReadField(ctl::kCaloriesPerKg)) return false;
  GetDocument().SetModifiedFlag();
  plan.prescription.caloriesEdited = true;
  CalculateDietPlan();
  return true;
}

bool InputForm::OnKillFocusCaloriesPerDay() {
  if (FieldShowsModel(ctl::kCaloriesPerDay)) return true;
  if (!IsComplete(plan)) {
    ShowFields();
    return true;
  }
  if (!ReadField(ctl::kCaloriesPerDay)) return false;
  GetDocument().SetModifiedFlag();
  DietPrescription& rx = plan.prescription;
  rx.caloriesPerKg = CaloriesPerKgFromDay(rx.caloriesPerDay, plan.child.weight, rx.caloriesPerKg);
  rx.caloriesEdited = true;
  CalculateDietPlan();
  return true;
}

void InputForm::OnChangeMenuName() {
  if (RefusesReservedCharacter(*this, ctl::kMenuName, "Reserved Character")) return;
  ReadField(ctl::kMenuName);
  StoreCurrentMenu();
  GetDocument().SetModifiedFlag();
}

bool InputForm::OnKillFocusGrams(int row) {
  if (row < 1 || row > kRows) return true;
  const int field = ctl::kGrams[row - 1];
  if (FieldShowsModel(field)) return true;
  MenuRow& r = plan.menu.rows[row - 1];
  const double gramsBefore = r.grams;
  if (!ReadField(field)) return false;
  if (r.empty()) {
    // A row without a food holds no grams: the figure typed there goes.
    r.grams = gramsBefore;
    ShowFields();
    return true;
  }
  EditGrams(plan.menu, row, r.grams);
  if (r.grams != gramsBefore) MarkMenuEdited(plan);
  ShowFields();
  return true;
}

}  // namespace dietorix
