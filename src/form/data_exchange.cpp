#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "domain/number_text.h"
#include "form/control_ids.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

// The data-exchange messages are the framework's: they carry the application's title.
constexpr const char* kExchangeCaption = "DIETORIX Windows Application";
constexpr std::size_t kNameLimit = 35;
constexpr int kFirstMenuNumber = 1, kLastMenuNumber = kMenus;

struct Field {
  int id;
  std::variant<std::string*, double*, std::int16_t*> member;
  std::size_t maxChars = 0;  // text fields: 0 for no limit
  bool menuNumber = false;   // the integer must lie in 1..21
};

// The fields in the order the form exchanges them; reading stops at the first that fails, so
// this order decides which members a failed read has already updated.
std::vector<Field> ExchangeOrder(InputForm& f) {
  std::vector<Field> fields;
  fields.reserve(60);
  fields.push_back({ctl::kName, &f.m_strName, kNameLimit});
  fields.push_back({ctl::kBirthDate, &f.m_strBirthDate});
  for (int r = 1; r < kRows; ++r) fields.push_back({ctl::kFood[r], &f.m_strFood[r]});
  fields.push_back({ctl::kTotalCalories, &f.m_dTotalCalories});
  fields.push_back({ctl::kTotalCarb, &f.m_dTotalCarb});
  fields.push_back({ctl::kTotalFat, &f.m_dTotalFat});
  fields.push_back({ctl::kTotalProtein, &f.m_dTotalProtein});
  fields.push_back({ctl::kActualRatio, &f.m_dActualRatio});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kCarb[r], &f.m_dCarb[r]});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kFat[r], &f.m_dFat[r]});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kGrams[r], &f.m_dGrams[r]});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kCalories[r], &f.m_dCalories[r]});
  fields.push_back({ctl::kFood[0], &f.m_strFood[0]});
  for (int r = 0; r < kRows; ++r) fields.push_back({ctl::kProtein[r], &f.m_dProtein[r]});
  fields.push_back({ctl::kCaloriesPerDay, &f.m_dCaloriesPerDay});
  fields.push_back({ctl::kCaloriesPerKg, &f.m_dCaloriesPerKg});
  fields.push_back({ctl::kMealCalories, &f.m_dMealCalories});
  fields.push_back({ctl::kMealCarb, &f.m_dMealCarb});
  fields.push_back({ctl::kMealFat, &f.m_dMealFat});
  fields.push_back({ctl::kMealProtein, &f.m_dMealProtein});
  fields.push_back({ctl::kMeals, &f.m_nMeals});
  fields.push_back({ctl::kMenuName, &f.m_strMenuName});
  fields.push_back({ctl::kRatio, &f.m_dRatio});
  fields.push_back({ctl::kWeight, &f.m_dWeight});
  fields.push_back({ctl::kHeight, &f.m_dHeight});
  fields.push_back({ctl::kMenuNumber, &f.m_nMenu, 0, true});
  return fields;
}

// Reads one control into its member; on failure returns the message to show.
std::string ReadField(const FormControls& controls, const Field& field) {
  const std::string text = controls.GetText(field.id);
  if (auto* s = std::get_if<std::string*>(&field.member)) {
    // An over-long name is refused whole: the member keeps its last accepted value.
    if (field.maxChars != 0 && text.size() > field.maxChars)
      return "Please enter no more than " + std::to_string(field.maxChars) + " characters.";
    **s = text;
    return {};
  }
  if (auto* d = std::get_if<double*>(&field.member)) {
    const std::optional<double> value = StrictTextToDouble(text);
    if (!value || !std::isfinite(*value)) return "Please enter a number.";
    **d = *value;
    return {};
  }
  auto* n = std::get<std::int16_t*>(field.member);
  const std::optional<long> value = StrictTextToInteger(text);
  if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
      *value > std::numeric_limits<std::int16_t>::max())
    return "Please enter an integer.";
  *n = static_cast<std::int16_t>(*value);
  // The range is checked after the typed number was taken, as the framework's validation does.
  if (field.menuNumber && (*n < kFirstMenuNumber || *n > kLastMenuNumber))
    return "Please enter an integer between " + std::to_string(kFirstMenuNumber) + " and " +
           std::to_string(kLastMenuNumber) + ".";
  return {};
}

std::string FieldText(const Field& field) {
  if (auto* s = std::get_if<std::string*>(&field.member)) return **s;
  if (auto* d = std::get_if<double*>(&field.member)) return ControlNumberText(**d);
  return DecimalText(*std::get<std::int16_t*>(field.member));
}

bool IsSet(std::int16_t code) { return code == 0 || code == 1; }

}  // namespace

bool InputForm::UpdateData(bool saveAndValidate) {
  FormControls& controls = services().controls;
  for (const Field& field : ExchangeOrder(*this)) {
    if (saveAndValidate) {
      const std::string failure = ReadField(controls, field);
      if (!failure.empty()) {
        services().prompter.Tell(failure, kExchangeCaption, MessageIcon::Exclamation);
        controls.SetFocus(field.id);
        controls.SelectAllText(field.id);
        return false;
      }
    } else {
      // Member values are taken at the moment each field is written: a change notification of
      // an earlier field may have run a handler in between.
      const std::string text = FieldText(field);
      if (controls.GetText(field.id) != text) controls.SetText(field.id, text);
    }
  }
  return true;
}

bool InputForm::IsComplete() const {
  return !m_strName.empty() && !m_strBirthDate.empty() && m_dHeight > 0 && m_dWeight > 0 &&
         m_dRatio > 0 && m_nMeals > 0 && IsSet(m_nSex) && IsSet(m_nHeightUnit) &&
         IsSet(m_nWeightUnit);
}

}  // namespace dietorix
