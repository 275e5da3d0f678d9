#pragma once
// What the diet plan's tests on the planner and on the form share: a pinned time zone, the
// moment of the calculation, the boy they calculate for and the particulars it cannot start from.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "diet/height_weight_table.h"
#include "model/planner.h"

namespace dietorix::diet_plan_fixture {

// Sets TZ for one test and puts the previous value back afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

inline std::time_t LocalTime(int year, int month, int day, int hour, int minute = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// Noon local time, `days` days after 1 January 2015 (the birth date the form tests use).
inline std::time_t NoonAfterBirth(long long days) {
  return LocalTime(2015, 1, 1, 12) + static_cast<std::time_t>(days) * 86400;
}

// The boy of the form tests: 110 cm, 20 kg, 4:1, 3 meals, born 1 January 2015.
inline void GiveBoy(Planner& p) {
  p.boysWeights = DefaultBoysTable();
  p.girlsWeights = DefaultGirlsTable();
  p.child = ChildInfo{
      "Sam", Sex::Boy, "01/01/2015", 110, HeightUnit::Centimetres, 20, WeightUnit::Kilograms};
  p.prescription.ratio = 4;
  p.prescription.mealsPerDay = 3;
}

// The same boy as the diet plan's inputs: born 1 January 2015, 110 cm (ideal weight 18.75 kg),
// 20 kg, 4:1, 3 meals.
inline DietPlanInputs Boy110() {
  DietPlanInputs in;
  in.name = "Sam";
  in.birthDate = "01/01/2015";
  in.sex = 0;
  in.height = 110;
  in.heightUnit = 0;
  in.weight = 20;
  in.weightUnit = 0;
  in.ratio = 4;
  in.meals = 3;
  in.boys = &DefaultBoysTable();
  in.girls = &DefaultGirlsTable();
  return in;
}

// Particulars the diet plan cannot start from.
inline const std::vector<void (*)(Planner&)>& IncompleteParticulars() {
  static const std::vector<void (*)(Planner&)> kCases{
      [](Planner& p) { p.child.name.clear(); },
      [](Planner& p) { p.child.birthDate.clear(); },
      // Dates left half typed: their year would be read from the wrong characters.
      [](Planner& p) { p.child.birthDate = "01/0"; },
      [](Planner& p) { p.child.birthDate = "01/01/20"; },
      [](Planner& p) { p.child.birthDate = "1/1/2015"; },
      [](Planner& p) { p.child.birthDate = "13/01/2015"; },
      [](Planner& p) { p.child.birthDate = "01/00/2015"; },
      [](Planner& p) { p.child.birthDate = "01/01/2O15"; },
      [](Planner& p) { p.child.sex = Sex::NotSet; },
      [](Planner& p) { p.child.heightUnit = HeightUnit::NotSet; },
      [](Planner& p) { p.child.weightUnit = WeightUnit::NotSet; },
      [](Planner& p) { p.child.height = 0; },
      [](Planner& p) { p.child.weight = 0; },
      [](Planner& p) { p.prescription.ratio = 0; },
      [](Planner& p) { p.prescription.mealsPerDay = 0; },
  };
  return kCases;
}

}  // namespace dietorix::diet_plan_fixture
