#pragma once
// A girl born 2021-03-10 on the diet for a year: six visits (3:1 from the start, 4:1 from the
// third month on) and ninety diary days straddling the change of ratio, with blood and urine
// ketones, seizures that thin out on 4:1, and a weight each week.

#include <cstdio>
#include <string>

#include "document/dietorix_doc.h"
#include "model/follow_up.h"
#include "model/follow_up_pictures.h"

namespace dietorix::test {

inline std::string IsoDateOfDay(long day) {
  // Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
  const long z = day + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp < 10 ? mp + 3 : mp - 9;
  const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  char text[64];
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", y, m, d);
  return text;
}

inline constexpr char kFollowUpFirstDiaryDay[] = "2022-02-14";  // a Monday
inline constexpr int kFollowUpDiaryDays = 90;

inline ChildDocument FollowUpChild() {
  ChildDocument doc;
  doc.particulars = {"Maya", "1", "03/10/2021", "80.6", "0", "10.2", "0"};
  doc.prescription = {"4", "3", "80", "816"};
  const auto visit = [](const char* date, const char* height, const char* weight, const char* ratio,
                        const char* note) {
    return Visit{date, height, weight, {"classic", ratio, "3", "80", "700"}, note};
  };
  StoreVisits(doc.extension, {visit("2022-01-10", "71", "8.4", "3", "Start of the diet"),
                              visit("2022-04-11", "73.5", "8.9", "4", "Ratio raised to 4:1"),
                              visit("2022-06-13", "75", "9.2", "4", ""),
                              visit("2022-08-15", "76.8", "9.5", "4", ""),
                              visit("2022-10-17", "78.5", "9.8", "4", ""),
                              visit("2023-01-09", "80.6", "10.2", "4", "A year on the diet")});
  std::vector<DiaryDay> days;
  const long first = *DayNumber(kFollowUpFirstDiaryDay);
  const long change = *DayNumber("2022-04-11");
  for (long k = 0; k < kFollowUpDiaryDays; ++k) {
    const long day = first + k;
    DiaryDay entry;
    entry.date = IsoDateOfDay(day);
    // Blood most days, a urine strip every fifth.
    if (k % 5 == 4) {
      entry.ketones = std::string(kUrineKetoneLevels[1 + k % 4]);
    } else {
      char blood[16];
      std::snprintf(blood, sizeof blood, "%.1f", (day < change ? 1.6 : 3.1) + 0.1 * (k % 7));
      entry.ketones = blood;
    }
    // Seizures most days on 3:1, a few a week on 4:1; one day in nine not counted.
    if (k % 9 != 8) entry.seizures = std::to_string(day < change ? 2 + k % 3 : k % 4 == 0 ? 1 : 0);
    if (!entry.seizures.empty() && entry.seizures != "0") entry.seizureType = "absence";
    if (k % 7 == 3) {
      const long week = k / 7;
      char weight[16];
      std::snprintf(weight, sizeof weight, "%.1f", 8.6 + 0.05 * static_cast<double>(week));
      entry.weight = weight;
    }
    days.push_back(entry);
  }
  StoreDiary(doc.extension, days);
  return doc;
}

}  // namespace dietorix::test
