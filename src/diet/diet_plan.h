#pragma once
// The diet plan apart from the form: calories per kilogram from the age curve, the age in days,
// and the whole calculation from the particulars to the six results. The form's
// CalculateDietPlan wraps it with the preconditions, the wait cursor, the messages, the refresh
// of the controls and the document strings.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "diet/height_weight_table.h"
#include "platform/prompter.h"

namespace dietorix {

class ChildDocument;

// Calories per kilogram for an age in whole days (not yet cut to hundredths).
double CaloriesPerKgForAge(long long ageDays);

// Whole days from local midnight at the start of the birth date to `now`, truncated toward zero;
// negative for a birth date in the future. Out-of-range fields roll over as mktime rolls them.
long long AgeInDays(int month, int day, int year, std::time_t now);

struct BirthDate {
  int month = 0, day = 0, year = 0;
};
// "mm/dd/yyyy"-shaped text: month from characters 1-2, day from 4-5, year from the last four.
// The separators are not looked at; a field that holds no number reads as 0.
BirthDate ParseBirthDate(const std::string& text);
// A date the plan can count an age from: ten characters with digits where month, day and year
// stand, month 1 to 12, day 1 to 31. A date left half typed ("04/0", or "04/01/20" after the year
// message) would read its year from the wrong characters and give another child's allowance.
bool IsCompleteBirthDate(const std::string& text);

struct DietPlanInputs {
  std::string name;
  std::string birthDate;
  std::int16_t sex = 3;  // 0 boy, 1 girl, 3 not set
  double height = 0;
  std::int16_t heightUnit = 3;  // 0 cm, 1 in, 3 not set
  double weight = 0;
  std::int16_t weightUnit = 3;  // 0 kg, 1 lb, 3 not set
  double ratio = 0;
  std::int16_t meals = 0;
  double caloriesPerKg = 0;  // used as given while caloriesEdited is set
  bool caloriesEdited = false;
  // The carbohydrate of the child's medicines, g a day: taken off the meal carbohydrate as
  // m / N (diet/medicines.h). 0 leaves the plan's figure exactly as it was.
  double medicineCarbPerDay = 0;
  const HeightWeightTable* boys = nullptr;
  const HeightWeightTable* girls = nullptr;
};

// Kilograms from pounds and centimetres from inches as the diet plan converts them: cut to
// hundredths with the exact constants.
double PoundsToKilograms(double pounds);
double InchesToCentimetres(double inches);

// Everything needed before anything is shown or changed. Non-finite figures and a birth date
// that is not complete count as missing.
bool DietPlanInputsComplete(const DietPlanInputs& in);

// The two advisories of the calculation: the height lies outside the table (told), and the
// weight exceeds the ideal weight (asked about the particulars given; true means use the ideal
// weight).
struct DietPlanPrompts {
  std::function<void()> heightOutOfRange;
  // Asked with the ideal weight the table gives and the child's weight, both in kilograms.
  std::function<bool(const DietPlanInputs& particulars, double idealKg, double weightKg)>
      useIdealWeight;
};

struct DietPlanResult {
  BirthDate birth;
  long long ageDays = 0;
  bool idealWeightLooked = false;  // the table lookup ran and found the height in range
  double idealWeight = 0;          // valid when idealWeightLooked
  double dietWeight = 0;           // W: kilograms, or the entered unit while caloriesEdited
  double unitsPerMeal = 0;         // U
  double caloriesPerKg = 0;        // K
  double caloriesPerDay = 0;       // D
  double mealProtein = 0;          // P
  double mealFat = 0;              // F
  double mealCarb = 0;             // H
  double mealCalories = 0;         // E
};

// The calculation proper, for inputs that are complete. Nothing in `in` is changed: weight and
// height are converted to metric for this calculation only.
DietPlanResult ComputeDietPlan(const DietPlanInputs& in, std::time_t now,
                               const DietPlanPrompts& prompts);

// The two messages as the form shows them.
Message HeightOutOfRangeMessage();
// The question, with the two weights under it for the one who answers.
Message IdealWeightQuestion(double idealKg, double weightKg);
// The check box the question offers when its answer can be kept.
inline constexpr const char* kKeepIdealWeightAnswer =
    "Do not ask again for this child while the height, weight and sex stay the same";
// The two advisories asked through `prompter` (OK to the question uses the ideal weight).
DietPlanPrompts AskingPrompts(Prompter& prompter);
// The same for the child of `document`: the question offers its check box, and while the answer
// kept with it holds (the height, weight and sex, with their units, are those it was given for)
// that answer is taken without asking. A question for other particulars drops the kept answer.
// The document must outlive the prompts.
DietPlanPrompts AskingPrompts(Prompter& prompter, ChildDocument& document);

}  // namespace dietorix
