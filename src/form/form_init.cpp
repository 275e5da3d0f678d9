#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "diet/height_weight_table.h"
#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "form/control_ids.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "settings/profile_store.h"

namespace dietorix {
namespace {

std::int16_t ToInt16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The profile keeps the ratio with two decimals and it is scanned into a float: 4.1 arrives as
// 4.0999999046. Taking the float's own shortest decimal keeps it 4.1, so the ratio field does
// not show a long fraction that leaving the field would cut to 4.09.
double RatioFromProfile(float ratio) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, ratio);
  if (written.ec != std::errc()) return ratio;
  double value = ratio;
  std::from_chars(text, written.ptr, value);
  return value;
}

// Applies a Start-entry code (1 or 2) to a pair of members and the document string, only while
// the document holds no value of its own; other codes apply nothing.
void ApplyDefault(unsigned code, std::int16_t& number, std::string& text, std::string& stored) {
  if (!stored.empty() || (code != 1 && code != 2)) return;
  const char* value = code == 1 ? "0" : "1";
  number = code == 1 ? 0 : 1;
  text = value;
  stored = value;
}

// "0" and "1" are the two choices; anything else leaves the code as it was.
void CodeFromText(const std::string& text, std::int16_t& code) {
  if (text == "0") code = 0;
  if (text == "1") code = 1;
}

void CheckPair(FormControls& controls, std::int16_t code, int first, int second) {
  controls.SetCheck(first, code == 0);
  controls.SetCheck(second, code == 1);
}

}  // namespace

void InputForm::InitializeForm() {
  CDietorixDoc& document = GetDocument();
  auto& data = document.m_strData;

  StartEntry start;  // no defaults, 3 meals, ratio 4 where the entry supplies nothing
  ReadStartEntry(services().profile, start);
  m_nMeals = ToInt16(start.meals);
  m_dRatio = RatioFromProfile(start.ratio);

  // Defaults of a new child are not edits: the modified flag stays as it is.
  ApplyDefault(start.sex, m_nSex, m_strSex, data[doc::kSex]);
  ApplyDefault(start.heightUnit, m_nHeightUnit, m_strHeightUnit, data[doc::kHeightUnit]);
  ApplyDefault(start.weightUnit, m_nWeightUnit, m_strWeightUnit, data[doc::kWeightUnit]);

  LoadHeightWeightTables(services().profile, m_fBoysWeights, m_fGirlsWeights);

  m_strName = data[doc::kName];
  m_strSex = data[doc::kSex];
  CodeFromText(m_strSex, m_nSex);
  m_strBirthDate = data[doc::kBirthDate];
  m_dHeight = TextToDouble(data[doc::kHeight]);
  m_strHeightUnit = data[doc::kHeightUnit];
  CodeFromText(m_strHeightUnit, m_nHeightUnit);
  m_dWeight = TextToDouble(data[doc::kWeight]);
  m_strWeightUnit = data[doc::kWeightUnit];
  CodeFromText(m_strWeightUnit, m_nWeightUnit);
  if (!data[doc::kRatio].empty()) m_dRatio = TextToDouble(data[doc::kRatio]);
  if (!data[doc::kMeals].empty()) m_nMeals = ToInt16(TextToInteger(data[doc::kMeals]));
  m_dCaloriesPerKg = TextToDouble(data[doc::kCaloriesPerKg]);
  m_dCaloriesPerDay = TextToDouble(data[doc::kCaloriesPerDay]);
  m_dMealProtein = TextToDouble(data[doc::kMealProtein]);
  m_dMealFat = TextToDouble(data[doc::kMealFat]);
  m_dMealCarb = TextToDouble(data[doc::kMealCarb]);
  m_dMealCalories = TextToDouble(data[doc::kMealCalories]);

  FormControls& controls = services().controls;
  CheckPair(controls, m_nSex, ctl::kBoy, ctl::kGirl);
  CheckPair(controls, m_nHeightUnit, ctl::kCentimetres, ctl::kInches);
  CheckPair(controls, m_nWeightUnit, ctl::kKilograms, ctl::kPounds);

  m_strScratch = data[doc::MenuIndex(1)];
  if (!m_strScratch.empty()) LoadMenuRecord();
  m_strScratch.clear();
  m_nMenu = 1;

  m_bInitialized = true;
  UpdateData(false);
}

}  // namespace dietorix
