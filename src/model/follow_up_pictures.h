#pragma once
// What the Follow-up view draws, worked out from the document: the child's weights and heights
// against the WHO percentile curves for the child's sex and age, the ketones against their target
// band, the seizures counted by week and the prescribed ratio as steps, all on one time axis.
// Days are counted from 1970-01-01, so that the drawing only has to turn them into dates.
//
// The types here are plain aggregates with nothing to link: the charts module that draws them is
// loaded on first use and takes them as they are.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/dietorix_doc.h"
#include "model/follow_up.h"
#include "platform/profile.h"

namespace dietorix {

struct PlotPoint {
  double day = 0;  // days since 1970-01-01
  double value = 0;
  bool operator==(const PlotPoint&) const = default;
};

// A measurement of the child, with its percentile on the WHO table (none where the table has no
// curve for the child's sex or age).
struct GrowthMark {
  double day = 0;
  double value = 0;
  std::optional<double> percentile;
};

inline constexpr double kGrowthPercentiles[] = {3, 15, 50, 85, 97};
inline constexpr std::size_t kGrowthCurveCount = std::size(kGrowthPercentiles);

// Why the curves do not cover the whole time axis.
enum class CurveGap {
  None,
  NoChild,        // the sex or the birth date is not set: no curve at all
  PastTables,     // the tables end at `tablesEndDay`, inside the axis
  AllPastTables,  // the whole axis lies past the tables
};

struct GrowthPicture {
  // One curve per kGrowthPercentiles, empty when there is none.
  std::vector<std::vector<PlotPoint>> curves;
  std::vector<GrowthMark> visits, diary;
  CurveGap gap = CurveGap::None;
  double tablesEndDay = 0;  // the day the child reaches the tables' last age
  int tablesEndYears = 0;   // that age in years
};

struct KetoneBand {
  double low = 2, high = 5;  // blood, mmol/L
  bool operator==(const KetoneBand&) const = default;
};

struct KetonePicture {
  std::vector<PlotPoint> blood;  // mmol/L
  std::vector<PlotPoint> urine;  // the strip's level: its index in kUrineKetoneLevels
  KetoneBand band;
};

// A week's seizures: the week runs Monday to Sunday (ISO weeks); only days with a count count.
struct SeizureWeek {
  double monday = 0;
  long seizures = 0;
  bool operator==(const SeizureWeek&) const = default;
};

struct FollowUpPictures {
  bool empty = true;                 // no visit and no diary day: nothing to draw
  double firstDay = 0, lastDay = 0;  // the shared time axis
  GrowthPicture weight, height;
  KetonePicture ketones;
  std::vector<SeizureWeek> seizureWeeks;
  // The prescribed ratio from each point's day on: a point at each visit whose ratio changed
  // (the first visit's too), and the last point at the axis's end, where the document's current
  // prescription holds.
  std::vector<PlotPoint> ratioSteps;
};

// The day number of an ISO date (YYYY-MM-DD); nothing when it is not a date.
std::optional<long> DayNumber(std::string_view isoDate);
// The day number of the document's birth date ("mm/dd/yyyy"); nothing when it is not complete.
std::optional<long> BirthDayNumber(const std::string& birthDate);
// The Monday of the week that holds `day`.
long MondayOf(long day);

std::vector<SeizureWeek> SeizuresPerWeek(const std::vector<DiaryDay>& days);

FollowUpPictures FollowUpPicturesOf(const ChildDocument& doc, const KetoneBand& band);

// Settings/KetoneLow and KetoneHigh, in mmol/L; the default band (2 to 5) when either is missing
// or they do not make a band from 0 to 10.
KetoneBand ReadKetoneBand(Profile& profile);
WriteResult WriteKetoneBand(Profile& profile, const KetoneBand& band);
bool IsKetoneBand(const KetoneBand& band);

}  // namespace dietorix
