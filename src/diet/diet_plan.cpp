/*
 * Turns a child's particulars into the day's and each meal's figures. ComputeDietPlan reads the
 * birth date, takes an allowance from the age curve, converts the units, may swap in the ideal
 * weight, and then derives the results in turn, later ones from figures already cut. It speaks to
 * the user only through the DietPlanPrompts callbacks, which AskingPrompts builds on a Prompter,
 * so it also runs with no form. DietPlanInputsComplete has to hold first, because the calculation
 * itself checks none of its inputs.
 */
#include "diet/diet_plan.h"

#include <cmath>

#include "diet/scaled_cut.h"
#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "domain/records.h"
#include "domain/ui_text.h"

namespace dietorix {

using diet_detail::CutScaledProduct;
using diet_detail::StoreAsDouble;

namespace {

// Chains are formed in long double from the double values and constants as they stand.
long double X(double value) { return static_cast<long double>(value); }

}  // namespace

// The factor is in hundredths of a kilogram per pound, so truncation leaves whole hundredths: 50
// lb gives 2267.95, then 2267, then 22.67 kg.
double PoundsToKilograms(double pounds) {
  double whole = std::trunc(StoreAsDouble(X(pounds) * X(45.359)));
  return StoreAsDouble(X(whole) * X(0.01));
}
double InchesToCentimetres(double inches) {
  double whole = std::trunc(StoreAsDouble(X(inches) * X(254.0)));
  return StoreAsDouble(X(whole) * X(0.01));
}

// The bands do not overlap for whole days, so at most one of them replaces the starting 40. At 730
// days, 75 - 182 / 109 gives about 73.33.
double CaloriesPerKgForAge(long long a) {
  const double perYear = 1.0 / 365.0;
  // Stands from day 4016 on, where no band below matches.
  double k = 40;
  // Takes negative ages as well, so a birth date in the future gets 80.
  if (a <= 365) k = 80;
  if (a > 365 && a < 549) k = 80 - (static_cast<double>(a - 365) * 10) * perYear;
  if (a > 548 && a < 1096) k = 75 - static_cast<double>(a - 548) * (1.0 / 109.0);
  if (a > 1095 && a < 1461) k = 70 - (static_cast<double>(a - 1095) * 2) * perYear;
  if (a > 1460 && a < 2191) k = 68 - static_cast<double>(a - 1460) * (1.0 / 243.0);
  if (a > 2190 && a < 2556) k = 65 - (static_cast<double>(a - 2190) * 2) * perYear;
  if (a > 2555 && a < 2921) k = 63 - (static_cast<double>(a - 2555) * 3) * perYear;
  if (a > 2920 && a < 3286) k = 60 - (static_cast<double>(a - 2920) * 2) * perYear;
  if (a > 3285 && a < 3651) k = 58 - (static_cast<double>(a - 3285) * 3) * perYear;
  if (a > 3650 && a < 4016) k = 55 - (static_cast<double>(a - 3650) * 10) * perYear;
  return k;
}

long long AgeInDays(int month, int day, int year, std::time_t now) {
  std::tm birth{};
  // std::tm counts years from 1900 and months from 0: April 2019 is 119 and 3.
  birth.tm_year = year - 1900;
  birth.tm_mon = month - 1;
  birth.tm_mday = day;
  birth.tm_isdst = -1;  // whether daylight saving applies is the local rules' business
  birth.tm_wday = -1;   // mktime sets it on success; -1 is also a valid time_t
  std::time_t midnight = std::mktime(&birth);
  // A date mktime cannot convert counts as age 0, which the age curve answers with 80.
  if (midnight == static_cast<std::time_t>(-1) && birth.tm_wday == -1) return 0;
  long long seconds = static_cast<long long>(now) - static_cast<long long>(midnight);
  return seconds / 86400;  // toward zero, like a time span's day count
}

BirthDate ParseBirthDate(const std::string& text) {
  // substr throws when it starts past the end, so a short text yields an empty field instead.
  auto field = [&text](std::size_t pos, std::size_t count) {
    return pos < text.size() ? text.substr(pos, count) : std::string();
  };
  BirthDate date;
  date.month = static_cast<int>(TextToInteger(field(0, 2)));
  date.day = static_cast<int>(TextToInteger(field(3, 2)));
  // With four characters or fewer the whole text is the year; below four, size() - 4 would wrap
  // around.
  date.year =
      static_cast<int>(TextToInteger(text.size() > 4 ? text.substr(text.size() - 4) : text));
  return date;
}

bool IsCompleteBirthDate(const std::string& text) {
  if (text.size() != 10) return false;
  // Positions 2 and 5 hold the separators and are not tested, so "04-01-2019" passes too.
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  const BirthDate date = ParseBirthDate(text);
  // Day 31 passes in any month; AgeInDays then lets mktime roll 02/31 into March.
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

// Meals and ratio end up in divisors and both tables are dereferenced by ComputeDietPlan, hence
// these tests. The calories per kilogram matter only while edited, since otherwise the age curve
// replaces them.
bool DietPlanInputsComplete(const DietPlanInputs& in) {
  // Comparisons written so that NaN fails them; infinity is refused separately.
  return !in.name.empty() && IsCompleteBirthDate(in.birthDate) && in.height > 0 &&
         std::isfinite(in.height) && in.weight > 0 && std::isfinite(in.weight) && in.ratio > 0 &&
         std::isfinite(in.ratio) && in.meals >= 1 && in.sex != kNotSet &&
         in.weightUnit != kNotSet && in.heightUnit != kNotSet &&
         (!in.caloriesEdited || std::isfinite(in.caloriesPerKg)) && in.boys != nullptr &&
         in.girls != nullptr;
}

DietPlanResult ComputeDietPlan(const DietPlanInputs& in, std::time_t now,
                               const DietPlanPrompts& prompts) {
  DietPlanResult r;
  r.birth = ParseBirthDate(in.birthDate);
  r.ageDays = AgeInDays(r.birth.month, r.birth.day, r.birth.year, now);

  double weight = in.weight;
  double height = in.height;
  double w = weight;
  double k = in.caloriesPerKg;
  // An edited allowance goes with the weight as entered: no conversion, no table lookup and no
  // question.
  if (!in.caloriesEdited) {
    k = CutScaledProduct(X(CaloriesPerKgForAge(r.ageDays)) * 100, 100);
    if (in.weightUnit == static_cast<std::int16_t>(WeightUnit::Pounds)) {
      weight = PoundsToKilograms(weight);
    }
    if (in.heightUnit == static_cast<std::int16_t>(HeightUnit::Inches)) {
      height = InchesToCentimetres(height);
    }
    w = weight;
    // Tested before the lookup so that the user is told; the calculation then goes on with the
    // actual weight.
    if (height < kTableFirstHeight || height > kTableLastHeight) {
      if (prompts.heightOutOfRange) prompts.heightOutOfRange();
    } else {
      double ideal = 0;
      if (LookupIdealWeight(in.sex, height, *in.boys, *in.girls, ideal)) {
        r.idealWeightLooked = true;
        r.idealWeight = ideal;
        // Asked only when the ideal weight is the lower one. Without a callback, or on a refusal,
        // w stays the actual weight, while r.idealWeight keeps the table's figure.
        if (ideal < weight && prompts.useIdealWeight && prompts.useIdealWeight(in, ideal, weight))
          w = ideal;
      }
    }
  }

  const double n = in.meals;
  const double ratio = in.ratio;
  r.dietWeight = w;
  r.caloriesPerKg = k;
  // For W = 15, K = 70, R = 4, N = 4: D = 1050, U = 1050 / (40 × 4) = 6.5625, P = 3.75, F = 26.25,
  // H = 6.5625 - 3.75 cut to 2.81, and E = 262.5. U itself stays uncut, so fat and carbohydrate
  // start from its full precision.
  r.caloriesPerDay = CutScaledProduct(X(w) * X(k) * 100, 100);
  // R > 0 and N >= 1, so the divisor is above 4 and finite in long double.
  r.unitsPerMeal = StoreAsDouble(X(r.caloriesPerDay) / ((X(ratio) * 9 + 4) * X(n)));
  // One gram of protein a day for each kilogram of diet weight, shared evenly among the meals.
  r.mealProtein = CutScaledProduct(X(w) / X(n) * 100, 100);
  r.mealFat = CutScaledProduct(X(ratio) * X(r.unitsPerMeal) * 100, 100);
  // x - 0 is x exactly: without medicines the carbohydrate is the plan's to the last bit.
  r.mealCarb = CutScaledProduct(
      (X(r.unitsPerMeal) - X(r.mealProtein) - X(in.medicineCarbPerDay) / X(n)) * 100, 100);
  r.mealCalories = CutScaledProduct(X(r.caloriesPerDay) / X(n) * 100, 100);
  return r;
}

Message HeightOutOfRangeMessage() {
  return Message{
      Tr("Planner",
         "The height you entered is out of range for the height-weight\rtable. Diet calculations "
         "will be computed based on\rthe child's actual weight."),
      Tr("Planner", "Height-Weight Table Advisory"), MessageIcon::Information, MessageButtons::Ok,
      MessageAnswer::Ok};
}

Message IdealWeightQuestion(double idealKg, double weightKg) {
  Message question{
      Tr("Planner",
         "The actual weight you entered, exceeds the ideal weight\rfrom the height-weight "
         "table.\r\rClick OK to use the ideal weight for diet calculations."),
      Tr("Planner", "Height-Weight Table Advisory"), MessageIcon::Question,
      MessageButtons::OkCancel, MessageAnswer::Cancel};
  // The table holds single-precision weights: six digits say them as the table shows them.
  question.detail =
      FormatText(Tr("Planner", "Ideal weight from the table: %1 kg.\rThe child's weight: %2 kg."),
                 {ShownNumberText(idealKg, 6), ShownNumberText(weightKg, 10)});
  return question;
}

// The callbacks hold the prompter by reference, so it must outlive them.
DietPlanPrompts AskingPrompts(Prompter& prompter) {
  DietPlanPrompts prompts;
  prompts.heightOutOfRange = [&prompter] { prompter.Ask(HeightOutOfRangeMessage()); };
  prompts.useIdealWeight = [&prompter](const DietPlanInputs&, double ideal, double weight) {
    return prompter.Ask(IdealWeightQuestion(ideal, weight)) == MessageAnswer::Ok;
  };
  return prompts;
}

// Takes the height advisory from the plain version and replaces only the ideal weight question.
DietPlanPrompts AskingPrompts(Prompter& prompter, ChildDocument& document) {
  DietPlanPrompts prompts = AskingPrompts(prompter);
  prompts.useIdealWeight = [&prompter, &document](const DietPlanInputs& in, double ideal,
                                                  double weight) {
    // Records the figures and units as entered, not the converted kilograms, so switching a unit
    // also counts as a change.
    KeptIdealWeightAnswer answer;
    answer.sex = in.sex;
    answer.height = in.height;
    answer.heightUnit = in.heightUnit;
    answer.weight = in.weight;
    answer.weightUnit = in.weightUnit;
    std::optional<KeptIdealWeightAnswer>& kept = document.keptIdealWeightAnswer;
    if (kept && kept->SameParticulars(answer)) return kept->useIdealWeight;
    // Dropped before asking, so an answer given with the box unchecked leaves nothing kept.
    kept.reset();
    Message question = IdealWeightQuestion(ideal, weight);
    question.checkBox = kKeepIdealWeightAnswer;
    const MessageReply reply = prompter.AskWithCheckBox(question);
    answer.useIdealWeight = reply.answer == MessageAnswer::Ok;
    // A refusal is kept just like a consent, and either one silences the question next time.
    if (reply.checked) kept = answer;
    return answer.useIdealWeight;
  };
  return prompts;
}

}  // namespace dietorix
