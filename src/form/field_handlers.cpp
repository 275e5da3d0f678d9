#include <cmath>
#include <ctime>
#include <string>

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "form/control_ids.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

constexpr const char* kStopCaption = "Stop!";
constexpr const char* kConversionCaption = "Metric Conversion Utility 1.1";
constexpr double kInchesToCentimetres = 254;  // hundredths of a centimetre per inch
constexpr double kPoundsToKilograms = 45.359;  // hundredths of a kilogram per pound
constexpr int kFirstBirthYear = 1980;

// The cut of a figure the user typed. A figure typed with no more decimals than the precision
// keeps its value: its double lies a rounding step off the decimal, and value × scale can land a
// hair below the whole number (4.1 × 100 gives 409.99999999999994), which a plain cut would take
// a hundredth lower. Only products within a few rounding steps of a whole number are affected;
// everything else is cut toward zero as always.
double CutTyped(double value, double scale) {
  const double product = value * scale;
  if (!std::isfinite(product)) return value;
  const double whole = std::round(product);
  const double step = std::nextafter(std::fabs(product), HUGE_VAL) - std::fabs(product);
  const double cut = std::fabs(product - whole) <= 4 * step ? whole : std::trunc(product);
  return cut / scale + 0.0;
}

// Hundredths of the metric unit: t = integer part of (value × factor), result t hundredths.
// Nothing that large is a child's measurement; it stays as typed rather than become infinite.
double ToMetric(double value, double factor) {
  const double product = value * factor;
  return std::isfinite(product) ? std::trunc(product) / 100 : value;
}

int CurrentLocalYear(const FormServices& services) {
  const std::time_t now = services.now();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDateSeparator(char c) { return c == '/' || c == '.' || c == '-'; }
int TwoDigits(char tens, char units) { return (tens - '0') * 10 + (units - '0'); }

// A change handler whose refresh cuts or resets its own field's text is notified again with the
// text it has just dealt with. For the birth date and the meals that second run could only
// repeat the first (the format message for an emptied date, the diet plan and its question for
// the meals), so it is skipped. Everything runs on the user-interface thread.
struct OwnRefresh {
  const InputForm* form = nullptr;
  int field = 0;
};
OwnRefresh g_ownRefresh;

bool InOwnRefresh(const InputForm& form, int field) {
  return g_ownRefresh.form == &form && g_ownRefresh.field == field;
}

void RefreshOwnField(InputForm& form, int field) {
  const OwnRefresh outer = g_ownRefresh;
  g_ownRefresh = {&form, field};
  form.UpdateData(false);
  g_ownRefresh = outer;
}

// The inches and pounds boxes: one rule for both pairs of boxes.
struct UnitAction {
  double& figure;
  double& figureAtConversion;
  bool& converted;
  std::string& unitText;
  std::int16_t& unit;
  int figureString, unitString;  // document strings
  int metricBox, imperialBox;
  double factor;
  const char* question;
};

void ChooseImperialUnit(InputForm& form, const UnitAction& a) {
  CDietorixDoc& document = form.GetDocument();
  FormControls& controls = form.services().controls;
  auto setUnit = [&](std::int16_t unit) {
    a.unitText = unit == 0 ? "0" : "1";
    document.SetModifiedFlag();
    document.m_strData[a.unitString] = a.unitText;
    controls.SetCheck(a.metricBox, unit == 0);
    controls.SetCheck(a.imperialBox, unit == 1);
    a.unit = unit;
  };
  form.UpdateData(true);
  a.figureAtConversion = a.figure;
  if (a.converted) {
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
      document.m_strData[a.figureString] = NumberText(a.figure);
      a.figureAtConversion = a.figure;
      a.converted = true;
    } else {
      // Kept in its unit: nothing was converted, so leaving the unchanged figure must not make
      // it pass for a converted one that the next click would take as metric.
      a.figureAtConversion = InputForm::kNoUnitAction;
      setUnit(1);
    }
  }
  form.UpdateData(false);
  form.CalculateDietPlan();
}

}  // namespace

void InputForm::OnBoy() {
  m_strSex = "0";
  GetDocument().SetModifiedFlag();
  GetDocument().m_strData[doc::kSex] = "0";
  m_nSex = 0;
  services().controls.SetCheck(ctl::kBoy, true);
  services().controls.SetCheck(ctl::kGirl, false);
  UpdateData(false);
}

void InputForm::OnGirl() {
  m_strSex = "1";
  GetDocument().SetModifiedFlag();
  GetDocument().m_strData[doc::kSex] = "1";
  m_nSex = 1;
  services().controls.SetCheck(ctl::kGirl, true);
  services().controls.SetCheck(ctl::kBoy, false);
  UpdateData(false);
}

void InputForm::OnCentimeters() {
  m_strHeightUnit = "0";
  GetDocument().SetModifiedFlag();
  GetDocument().m_strData[doc::kHeightUnit] = "0";
  m_nHeightUnit = 0;
  services().controls.SetCheck(ctl::kInches, false);
  services().controls.SetCheck(ctl::kCentimetres, true);
  UpdateData(false);
  CalculateDietPlan();
}

void InputForm::OnInches() {
  ChooseImperialUnit(*this, {m_dHeight, m_dHeightAtConversion, m_bHeightConverted, m_strHeightUnit,
                             m_nHeightUnit, doc::kHeight, doc::kHeightUnit, ctl::kCentimetres,
                             ctl::kInches, kInchesToCentimetres, "Change To Centimeters?"});
}

void InputForm::OnKilograms() {
  m_strWeightUnit = "0";
  GetDocument().SetModifiedFlag();
  GetDocument().m_strData[doc::kWeightUnit] = "0";
  services().controls.SetCheck(ctl::kPounds, false);
  services().controls.SetCheck(ctl::kKilograms, true);
  m_nWeightUnit = 0;
  UpdateData(false);
  CalculateDietPlan();
}

void InputForm::OnPounds() {
  ChooseImperialUnit(*this, {m_dWeight, m_dWeightAtConversion, m_bWeightConverted, m_strWeightUnit,
                             m_nWeightUnit, doc::kWeight, doc::kWeightUnit, ctl::kKilograms,
                             ctl::kPounds, kPoundsToKilograms, "Change To Kilograms?"});
}

void InputForm::OnChangeName() {
  UpdateData(true);
  if (m_strName.find('^') != std::string::npos) {
    // "^" separates the fields of a menu record; the whole name is refused, also when pasted.
    services().prompter.Tell("Reserved Character.", kStopCaption, MessageIcon::Stop);
    m_strName.clear();
    services().controls.SetFocus(ctl::kName);
    UpdateData(false);
  } else {
    GetDocument().m_strData[doc::kName] = m_strName;
    GetDocument().SetModifiedFlag();
  }
}

void InputForm::OnChangeBirthDate() {
  if (InOwnRefresh(*this, ctl::kBirthDate)) return;
  UpdateData(true);

  // The date is checked as it is typed, one character at a time: the steps tied to an exact
  // length see each separator and the month as they arrive. Positions count from 1.
  std::string s = m_strBirthDate;
  auto L = [&s] { return s.size(); };
  auto at = [&s](std::size_t position) { return s[position - 1]; };
  auto cutTo = [&s](std::size_t n) {
    if (s.size() > n) s.resize(n);
  };
  int status = 0;

  if (!s.empty() && (at(1) == '0' || at(1) == '1'))
    status = 1;
  else
    s.clear();

  if (L() >= 2) {
    status = 0;
    if (IsDigit(at(2)))
      status = 1;
    else
      cutTo(1);
  }

  if (L() == 2) {
    const int month = TwoDigits(at(1), at(2));
    if (month == 0 || month > 12) {
      status = 3;
      cutTo(1);
    }
  }

  if (L() == 3) {
    if (IsDateSeparator(at(3))) {
      status = 1;
    } else {
      status = 0;
      cutTo(2);
    }
  }

  if (L() >= 4 && status == 1) {
    status = 0;
    const char dayTens = at(4);
    const bool valid = dayTens >= '0' && dayTens <= '3';
    if (!valid) cutTo(3);
    if (dayTens == '3' && at(1) == '0' && at(2) == '2') {
      status = 6;
      cutTo(3);
    } else {
      status = valid ? 1 : 0;
    }
  }

  if (L() >= 5 && status == 1) {
    if (!IsDigit(at(5))) {
      cutTo(4);
      status = 0;
    } else {
      const int day = TwoDigits(at(4), at(5));
      const int month = TwoDigits(at(1), at(2));
      const bool shortMonth = month == 4 || month == 6 || month == 9 || month == 11;
      int result = 1;
      if (day == 0 || (day > 31 && !shortMonth)) {
        cutTo(4);
        result = 4;
      }
      if (day == 0 || (day > 30 && shortMonth)) {
        cutTo(4);
        result = 5;
      }
      if (day == 0) {
        cutTo(4);
        status = 6;
      } else if (day <= 29) {
        status = result;
      } else {
        status = result;
        if (month == 2) {
          cutTo(4);
          status = 6;
        }
      }
    }
  }

  if (L() == 6) {
    if (IsDateSeparator(at(6))) {
      status = 1;
    } else {
      status = 0;
      cutTo(5);
    }
  }

  if (L() >= 7 && status == 1) {
    status = 0;
    if (at(7) == '1' || at(7) == '2')
      status = 1;
    else
      cutTo(6);
  }

  if (L() >= 8 && status == 1) {
    // The year must begin 19 or 20.
    const bool badSecond = at(8) != '0' && at(8) != '9';
    const bool badPair = (at(7) == '1' && at(8) == '0') || (at(7) == '2' && at(8) == '9');
    if (badSecond || badPair) {
      cutTo(7);
      status = 0;
    } else {
      status = 1;
    }
  }

  if (L() >= 9 && status == 1) {
    status = 0;
    if (IsDigit(at(9)))
      status = 1;
    else
      cutTo(8);
  }

  if (L() >= 10 && status == 1) {
    status = 0;
    if (IsDigit(at(10)))
      status = 1;
    else
      cutTo(9);
  }

  // Children are born up to this year, not beyond it.
  const int lastBirthYear = CurrentLocalYear(services());
  if (L() == 10 && status == 1) {
    const int year = TwoDigits(at(7), at(8)) * 100 + TwoDigits(at(9), at(10));
    if (year < kFirstBirthYear || year > lastBirthYear) {
      cutTo(8);
      status = 2;
    }
  }

  const bool tooLong = L() > 10;
  std::string message;
  if (status == 0 || tooLong)
    message = "Date must be in the form mm/dd/yyyy:\r\r04/01/1995, 06.30.2000 or 10-25-2001";
  if (status == 2)
    message = "The year is out of range:\r\r" + std::to_string(kFirstBirthYear) + " to " +
              std::to_string(lastBirthYear) + " only.";
  if (status == 3) message = "The month is out of range:\r\r01 to 12 only.";
  if (status == 4) message = "The day is out of range:\r\r01 to 31 only.";
  if (status == 5) message = "The day is out of range:\r\r01 to 30 only.";
  if (status == 6) message = "The day is out of range:\r\r01 to 29 only.";

  m_strBirthDate = s;
  if (status != 1 || tooLong) {
    RefreshOwnField(*this, ctl::kBirthDate);
    services().prompter.Tell(message, kStopCaption, MessageIcon::Stop);
    services().controls.SetFocus(ctl::kBirthDate);
  }
}

void InputForm::OnKillFocusBirthDate() {
  UpdateData(true);
  GetDocument().m_strData[doc::kBirthDate] = m_strBirthDate;
  GetDocument().SetModifiedFlag();
  CalculateDietPlan();
}

void InputForm::OnKillFocusHeight() {
  UpdateData(true);
  GetDocument().SetModifiedFlag();
  const double typed = m_dHeight;
  m_dHeight = CutTyped(m_dHeight, m_nHeightScale);
  GetDocument().m_strData[doc::kHeight] = NumberText(m_dHeight);
  m_bHeightConverted = m_dHeightAtConversion == m_dHeight;
  // Show the value in force, or the next read of the form would take back the uncut figure.
  if (m_dHeight != typed) UpdateData(false);
}

void InputForm::OnKillFocusWeight() {
  UpdateData(true);
  GetDocument().SetModifiedFlag();
  const double typed = m_dWeight;
  m_dWeight = CutTyped(m_dWeight, m_nWeightScale);
  GetDocument().m_strData[doc::kWeight] = NumberText(m_dWeight);
  m_bWeightConverted = m_dWeightAtConversion == m_dWeight;
  if (m_dWeight != typed) UpdateData(false);
}

void InputForm::OnKillFocusRatio() {
  UpdateData(true);
  GetDocument().SetModifiedFlag();
  const double typed = m_dRatio;
  if (m_dRatio < 1.0) m_dRatio = 1.0;
  m_dRatio = CutTyped(m_dRatio, 100);
  if (m_dRatio != typed) UpdateData(false);
  GetDocument().m_strData[doc::kRatio] = NumberText(m_dRatio);
  CalculateDietPlan();
}

void InputForm::OnChangeMeals() {
  if (InOwnRefresh(*this, ctl::kMeals)) return;
  UpdateData(true);
  StoreCurrentMenu();
  GetDocument().SetModifiedFlag();
  if (m_nMeals < 1) {
    m_nMeals = 1;
    RefreshOwnField(*this, ctl::kMeals);
  }
  GetDocument().m_strData[doc::kMeals] = DecimalText(m_nMeals);
  CalculateDietPlan();
}

void InputForm::OnKillFocusCaloriesPerKg() {
  if (IsComplete()) {
    UpdateData(true);
    GetDocument().SetModifiedFlag();
    m_bCaloriesEdited = true;
    CalculateDietPlan();
  } else {
    // Without complete particulars there is nothing to apply the figure to: it is discarded.
    UpdateData(false);
  }
}

void InputForm::OnKillFocusCaloriesPerDay() {
  if (IsComplete()) {
    UpdateData(true);
    GetDocument().SetModifiedFlag();
    if (m_dWeight > 0)
      m_dCaloriesPerKg = TruncateTo(m_dCaloriesPerDay / m_dWeight, m_nCalorieScale);
    m_bCaloriesEdited = true;
    CalculateDietPlan();
  } else {
    UpdateData(false);
  }
}

void InputForm::OnChangeMenuName() {
  UpdateData(true);
  if (m_strMenuName.find('^') == std::string::npos) {
    StoreCurrentMenu();
    GetDocument().SetModifiedFlag();
  } else {
    services().prompter.Tell("Reserved Character", kStopCaption, MessageIcon::Stop);
    m_strMenuName.clear();
    services().controls.SetFocus(ctl::kMenuName);
    UpdateData(false);
  }
}

}  // namespace dietorix
