// The form's field handlers: each reads its field, hands the text to the model's edit of it
// (model/field_edits.h) and shows what changed.

#include <ctime>
#include <string>

#include "diet/birth_date_check.h"
#include "domain/number_text.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "model/field_edits.h"
#include "platform/control_ids.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

CalendarDate Today(const FormServices& services) {
  const std::time_t now = services.now();
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A name field that refuses "^": the message names it, and the field keeps the rest of its text
// (what it held before the key).
bool RefusesReservedCharacter(InputForm& form, int field, const char* firstLine) {
  if (form.Services().controls.GetText(field).find('^') == std::string::npos) return false;
  form.Services().prompter.Tell(
      Tr("Form", firstLine) + "\r\r" +
          Tr("Form",
             "The character ^ cannot be part of a name: it separates the parts of a stored menu."),
      Tr("Message", kStopCaption), MessageIcon::Stop);
  form.Services().controls.SetFocus(field);
  form.ShowFields();
  return true;
}

// The pair of boxes of a unit shows the code the model holds.
void ShowUnitBoxes(InputForm& form, int code, int metricBox, int imperialBox) {
  form.Services().controls.SetCheck(metricBox, code == 0);
  form.Services().controls.SetCheck(imperialBox, code == 1);
}

struct UnitBoxes {
  Measure measure;
  int figureField, metricBox, imperialBox;
};
constexpr UnitBoxes kHeightBoxes{Measure::Height, ctl::kHeight, ctl::kCentimetres, ctl::kInches};
constexpr UnitBoxes kWeightBoxes{Measure::Weight, ctl::kWeight, ctl::kKilograms, ctl::kPounds};

void ChooseMetricUnit(InputForm& form, const UnitBoxes& boxes) {
  SetMetricUnit(form.plan, boxes.measure);
  ShowUnitBoxes(form, 0, boxes.metricBox, boxes.imperialBox);
  form.ShowFields();
  form.CalculateDietPlan();
}

// The inches and pounds boxes: one rule for both pairs of boxes.
void ChooseImperialUnit(InputForm& form, const UnitBoxes& boxes) {
  // The figure as its field shows it: typed and not yet left, it is the one to convert. It is
  // taken as typed, as every field's text is read; what becomes of it is the conversion's.
  if (!form.FieldShowsModel(boxes.figureField) && !form.ReadField(boxes.figureField)) return;
  if (!FallsBackToMetric(form.plan, boxes.measure)) {
    const MessageAnswer answer =
        form.Services().prompter.Ask(MetricConversionQuestion(form.plan, boxes.measure));
    if (answer == MessageAnswer::Yes)
      ConvertToMetric(form.plan, boxes.measure);
    else
      KeepImperialUnit(form.plan, boxes.measure);
  }
  ShowUnitBoxes(form, UnitCode(form.plan, boxes.measure), boxes.metricBox, boxes.imperialBox);
  form.ShowFields();
  form.CalculateDietPlan();
}

// A figure left in its field: the model takes it, and the field shows it again when the model's
// rule changed it.
bool LeaveFigure(InputForm& form, int field, Measure measure) {
  if (form.FieldShowsModel(field)) return true;
  const FieldEdit edit = SetFigure(form.plan, measure, form.Services().controls.GetText(field));
  if (!form.Taken(field, edit)) return false;
  if (edit.reshow) form.ShowFields();
  // No diet plan follows the height or the weight: the allowance now lags behind them.
  form.ShowAllowanceMarks();
  return true;
}

}  // namespace

void InputForm::BoyClicked() {
  SetSex(plan, Sex::Boy);
  ShowUnitBoxes(*this, 0, ctl::kBoy, ctl::kGirl);
  ShowFields();
}

void InputForm::GirlClicked() {
  SetSex(plan, Sex::Girl);
  ShowUnitBoxes(*this, 1, ctl::kBoy, ctl::kGirl);
  ShowFields();
}

void InputForm::CentimetersClicked() { ChooseMetricUnit(*this, kHeightBoxes); }
void InputForm::InchesClicked() { ChooseImperialUnit(*this, kHeightBoxes); }
void InputForm::KilogramsClicked() { ChooseMetricUnit(*this, kWeightBoxes); }
void InputForm::PoundsClicked() { ChooseImperialUnit(*this, kWeightBoxes); }

bool InputForm::Taken(int field, const FieldEdit& edit) {
  if (edit.IsTaken()) return true;
  Services().prompter.Tell(edit.refusal, kApplicationCaption, MessageIcon::Exclamation);
  if (edit.reshow) ShowFields();  // the value in force replaces the refused one
  Services().controls.SetFocus(field);
  Services().controls.SelectAllText(field);
  return false;
}

void InputForm::NameChanged() {
  if (RefusesReservedCharacter(*this, ctl::kName, DIETORIX_TEXT("Form", "Reserved Character.")))
    return;
  Taken(ctl::kName, SetChildName(plan, Services().controls.GetText(ctl::kName)));
}

void InputForm::BirthDateChanged() {
  // Day first, the beginning of a date does not tell its month: the date is checked whole, when
  // the field is left.
  if (Services().locale.dayFirst) return;
  const std::string typed = Services().controls.GetText(ctl::kBirthDate);
  const BirthDateCheck check = TypeBirthDate(plan, typed, Today(Services()));
  // A field emptied is being typed in again: whether a date is missing is said when it is left.
  if (!check.message.empty() && !typed.empty()) {
    ShowFields();
    Services().prompter.Tell(check.message, Tr("Message", kStopCaption), MessageIcon::Stop);
    Services().controls.SetFocus(ctl::kBirthDate);
  }
}

bool InputForm::BirthDateLeft() {
  // The model follows every key; what was stored tells whether the date changed.
  const std::string text = Services().controls.GetText(ctl::kBirthDate);
  if (IsStoredBirthDate(plan, text)) return true;
  if (Services().locale.dayFirst && !text.empty() && !DayFirstDateTaken(text)) return false;
  SetBirthDate(plan, text);
  ShowFields();
  // "1.6.2019" and "01.06.2019" are one stored date: the field shows it in the locale's form.
  if (Services().locale.dayFirst)
    Services().controls.SetText(ctl::kBirthDate, plan.child.birthDate);
  if (text.empty()) {
    // The date was emptied and left so: the format it takes, and the field to type it in. The
    // date stays empty, so leaving the field again asks nothing more.
    Services().prompter.Tell(TypeBirthDate(plan, text, Today(Services())).message,
                             Tr("Message", kStopCaption), MessageIcon::Stop);
    Services().controls.SetFocus(ctl::kBirthDate);
  }
  CalculateDietPlan();
  return true;
}

bool InputForm::DayFirstDateTaken(const std::string& text) {
  // The controls give a whole date in the stored order; anything else is still as typed.
  std::string message = DateFormMessage(true);
  if (IsWholeStoredDate(text)) {
    // Checked as if typed key by key, so that the month and the separators are looked at too.
    std::size_t n = 1;
    BirthDateCheck check;
    for (; n <= text.size(); ++n) {
      check = CheckTypedBirthDate(text.substr(0, n), Today(Services()));
      if (!check.message.empty() || check.text.size() != n) break;
    }
    if (n > text.size()) return true;
    if (!check.message.empty() && check.message != DateFormMessage(false)) message = check.message;
  }
  Services().prompter.Tell(message, kStopCaption, MessageIcon::Stop);
  Services().controls.SetFocus(ctl::kBirthDate);
  Services().controls.SelectAllText(ctl::kBirthDate);
  return false;
}

bool InputForm::HeightLeft() { return LeaveFigure(*this, ctl::kHeight, Measure::Height); }

bool InputForm::WeightLeft() { return LeaveFigure(*this, ctl::kWeight, Measure::Weight); }

bool InputForm::RatioLeft() {
  if (FieldShowsModel(ctl::kRatio)) return true;
  const FieldEdit edit = SetRatio(plan, Services().controls.GetText(ctl::kRatio));
  if (!Taken(ctl::kRatio, edit)) return false;
  if (edit.reshow) ShowFields();
  CalculateDietPlan();
  return true;
}

void InputForm::MealsChanged() {
  const std::string text = Services().controls.GetText(ctl::kMeals);
  // Not yet a number (the last digit deleted to type another): checked when the field is left.
  if (!StrictTextToInteger(text)) return;
  ChangeMeals();
}

bool InputForm::MealsLeft() {
  if (StrictTextToInteger(Services().controls.GetText(ctl::kMeals))) return true;
  return ChangeMeals();
}

bool InputForm::ChangeMeals() {
  const FieldEdit edit = SetMeals(plan, Services().controls.GetText(ctl::kMeals));
  if (!Taken(ctl::kMeals, edit)) return false;
  StoreCurrentMenu();
  if (edit.reshow) ShowFields();
  CalculateDietPlan();
  return true;
}

bool InputForm::CaloriesPerKgLeft() {
  if (FieldShowsModel(ctl::kCaloriesPerKg)) return true;
  if (!IsComplete(plan)) {
    // Without complete particulars there is nothing to apply the figure to: it is discarded.
    ShowFields();
    return true;
  }
  if (!Taken(ctl::kCaloriesPerKg,
             SetCaloriesPerKg(plan, Services().controls.GetText(ctl::kCaloriesPerKg))))
    return false;
  CalculateDietPlan();
  return true;
}

bool InputForm::CaloriesPerDayLeft() {
  if (FieldShowsModel(ctl::kCaloriesPerDay)) return true;
  if (!IsComplete(plan)) {
    ShowFields();
    return true;
  }
  if (!Taken(ctl::kCaloriesPerDay,
             SetCaloriesPerDay(plan, Services().controls.GetText(ctl::kCaloriesPerDay))))
    return false;
  CalculateDietPlan();
  return true;
}

void InputForm::MenuNameChanged() {
  if (RefusesReservedCharacter(*this, ctl::kMenuName, DIETORIX_TEXT("Form", "Reserved Character")))
    return;
  AsStep(MenuStepKind::MenuName, [this] {
    SetMenuName(plan, Services().controls.GetText(ctl::kMenuName));
    StoreCurrentMenu();  // the record takes the name at once
  });
}

bool InputForm::GramsLeft(int row) {
  if (row < 1 || row > kRows) return true;
  const int field = ctl::kGrams[row - 1];
  if (FieldShowsModel(field)) return true;
  bool taken = false;
  AsStep(MenuStepKind::Grams,
         [&] { taken = Taken(field, SetGrams(plan, row, Services().controls.GetText(field))); });
  if (!taken) return false;
  ShowFields();
  return true;
}

}  // namespace dietorix
