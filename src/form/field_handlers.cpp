#include <cmath>
#include <ctime>
#include <string>

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "form/birth_date_check.h"
#include "form/control_ids.h"
#include "form/field_rules.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_arithmetic.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

constexpr const char* kConversionCaption = "Metric Conversion Utility 1.1";

int CurrentLocalYear(const FormServices& services) {
  const std::time_t now = services.now();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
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
  form.ReadFields();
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
// (or the next read of the form would take back the uncut figure).
void LeaveFigure(InputForm& form, double& figure, std::string& stored, UnitConversion& conversion) {
  form.ReadFields();
  form.GetDocument().SetModifiedFlag();
  const double typed = figure;
  figure = CutTyped(figure, kFigureScale);
  stored = NumberText(figure);
  conversion.converted = conversion.figureAtConversion == figure;
  if (figure != typed) form.ShowFields();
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
  ChooseImperialUnit(*this, UnitAction<HeightUnit>{plan.child.height, height, plan.child.heightUnit,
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
  ChooseImperialUnit(*this, UnitAction<WeightUnit>{plan.child.weight, weight, plan.child.weightUnit,
                                                   text.weight, text.weightUnit, ctl::kKilograms,
                                                   ctl::kPounds, kPoundsToKilograms,
                                                   "Change To Kilograms?"});
}

void InputForm::OnChangeName() {
  ReadFields();
  std::string& name = plan.child.name;
  if (name.find('^') != std::string::npos) {
    // "^" separates the fields of a menu record; the whole name is refused, also when pasted,
    // and the document holds the emptied name the field shows.
    services().prompter.Tell("Reserved Character.", kStopCaption, MessageIcon::Stop);
    name.clear();
    services().controls.SetFocus(ctl::kName);
    ShowFields();
  }
  GetDocument().particulars.name = name;
  GetDocument().SetModifiedFlag();
}

void InputForm::OnChangeBirthDate() {
  ReadFields();
  BirthDateCheck check = CheckTypedBirthDate(plan.child.birthDate, CurrentLocalYear(services()));
  plan.child.birthDate = std::move(check.text);
  if (!check.message.empty()) {
    ShowFields();
    services().prompter.Tell(check.message, kStopCaption, MessageIcon::Stop);
    services().controls.SetFocus(ctl::kBirthDate);
  }
}

void InputForm::OnKillFocusBirthDate() {
  ReadFields();
  GetDocument().particulars.birthDate = plan.child.birthDate;
  GetDocument().SetModifiedFlag();
  CalculateDietPlan();
}

void InputForm::OnKillFocusHeight() {
  LeaveFigure(*this, plan.child.height, GetDocument().particulars.height, height);
}

void InputForm::OnKillFocusWeight() {
  LeaveFigure(*this, plan.child.weight, GetDocument().particulars.weight, weight);
}

void InputForm::OnKillFocusRatio() {
  ReadFields();
  GetDocument().SetModifiedFlag();
  double& ratio = plan.prescription.ratio;
  const double typed = ratio;
  ratio = PrescribedRatio(typed);
  if (ratio != typed) ShowFields();
  GetDocument().prescription.ratio = NumberText(ratio);
  CalculateDietPlan();
}

void InputForm::OnChangeMeals() {
  ReadFields();
  StoreCurrentMenu();
  GetDocument().SetModifiedFlag();
  std::int16_t& meals = plan.prescription.mealsPerDay;
  const std::int16_t typed = meals;
  meals = MealsPerDay(typed);
  if (meals != typed) ShowFields();
  GetDocument().prescription.meals = DecimalText(meals);
  CalculateDietPlan();
}

void InputForm::OnKillFocusCaloriesPerKg() {
  if (IsComplete(plan)) {
    ReadFields();
    GetDocument().SetModifiedFlag();
    plan.prescription.caloriesEdited = true;
    CalculateDietPlan();
  } else {
    // Without complete particulars there is nothing to apply the figure to: it is discarded.
    ShowFields();
  }
}

void InputForm::OnKillFocusCaloriesPerDay() {
  if (IsComplete(plan)) {
    ReadFields();
    GetDocument().SetModifiedFlag();
    DietPrescription& rx = plan.prescription;
    rx.caloriesPerKg = CaloriesPerKgFromDay(rx.caloriesPerDay, plan.child.weight, rx.caloriesPerKg);
    rx.caloriesEdited = true;
    CalculateDietPlan();
  } else {
    ShowFields();
  }
}

void InputForm::OnChangeMenuName() {
  ReadFields();
  if (plan.menu.name.find('^') != std::string::npos) {
    // Refused whole; the menu is stored with the emptied name the field shows.
    services().prompter.Tell("Reserved Character", kStopCaption, MessageIcon::Stop);
    plan.menu.name.clear();
    services().controls.SetFocus(ctl::kMenuName);
    ShowFields();
  }
  StoreCurrentMenu();
  GetDocument().SetModifiedFlag();
}

void InputForm::OnKillFocusGrams(int row) {
  if (row < 1 || row > kRows) return;
  MenuRow& r = plan.menu.rows[row - 1];
  if (r.empty()) return;
  const double gramsBefore = r.grams;
  // Text that is not a number has been reported by the exchange; the grams keep their value and
  // the row is recomputed from it all the same.
  ReadFields();
  EditGrams(plan.menu, row, r.grams);
  if (r.grams != gramsBefore) MarkMenuEdited(plan);
  ShowFields();
}

}  // namespace dietorix
