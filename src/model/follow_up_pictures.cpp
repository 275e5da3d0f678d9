/*
 * Works out the points of the follow-up charts (weight and height over growth curves, ketones,
 * ratio, seizures per week) from the document's visits and diary; it draws nothing itself. Dates
 * become day numbers counted from 1970-01-01, so the charts share one axis, and FollowUpPicturesOf
 * settles that axis before it asks for curves. An entry whose date or figure does not parse is
 * left out without affecting the others. The ketone band comes from the caller, and is read from
 * and written to the profile by the last functions.
 */
#include "model/follow_up_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "diet/diet_plan.h"
#include "diet/growth_standard.h"
#include "domain/number_text.h"

namespace dietorix {
namespace {

constexpr char kSettings[] = "Settings";
constexpr char kKetoneLowKey[] = "KetoneLow";
constexpr char kKetoneHighKey[] = "KetoneHigh";
constexpr double kMostKetones = 10;
// The curves are drawn through a point a week; a year of them is smooth at any size on screen.
constexpr double kCurveStepDays = 7;

// Stored rows are not checked when read, so each figure is tested again here; a zero, a negative
// or a NaN counts as no figure.
std::optional<double> Figure(const std::string& text) {
  const std::optional<double> value = StrictTextToDouble(text);
  if (!value || !(*value > 0)) return std::nullopt;
  return value;
}

// Any other text, an empty one included, means the sex is unknown, and then there are neither
// curves nor percentiles.
std::optional<Sex> SexOf(const std::string& text) {
  if (text == "0") return Sex::Boy;
  if (text == "1") return Sex::Girl;
  return std::nullopt;
}

// The point is always returned; only its percentile stays unset when the sex, the birth date, the
// table's entry for that age or the z-score is missing. The age is in days: the day's number less
// that of birth.
GrowthMark Mark(GrowthMeasure measure, std::optional<Sex> sex, std::optional<long> birth,
                double day, double value) {
  GrowthMark mark{day, value, std::nullopt};
  if (!sex || !birth) return mark;
  const std::optional<Lms> lms = LmsAt(measure, *sex, day - static_cast<double>(*birth));
  if (!lms) return mark;
  if (const std::optional<double> z = GrowthZScore(measure, *lms, value))
    mark.percentile = GrowthPercentile(*z);
  return mark;
}

// The curves over the axis, from birth and to the tables' last age, and what they leave out.
void DrawCurves(GrowthPicture& picture, GrowthMeasure measure, std::optional<Sex> sex,
                std::optional<long> birth, double firstDay, double lastDay) {
  if (!sex || !birth) {
    picture.gap = CurveGap::NoChild;
    return;
  }
  const double born = static_cast<double>(*birth);
  const int lastAge = GrowthTableLastDay(measure);
  picture.tablesEndDay = born + lastAge;
  // Rounded, not cut: tables ending at day 1826 give 1826 / 365.25 = 4.999, which should read as 5
  // years and not 4.
  picture.tablesEndYears = static_cast<int>(std::lround(lastAge / 365.25));
  const double from = std::max(firstDay, born);
  const double to = std::min(lastDay, picture.tablesEndDay);
  // Two ways to get here: the axis starts after the tables end, which is reported as
  // AllPastTables, or it ends before birth, which is no gap.
  if (from > to) {
    picture.gap = lastDay > picture.tablesEndDay ? CurveGap::AllPastTables : CurveGap::None;
    return;
  }
  if (lastDay > picture.tablesEndDay) picture.gap = CurveGap::PastTables;
  std::vector<double> days;
  // The end is left out of the loop and added after it, so the curve reaches it exactly and only
  // once: 0 to 20 gives 0, 7, 14, 20.
  for (double day = from; day < to; day += kCurveStepDays) days.push_back(day);
  days.push_back(to);
  for (double percentile : kGrowthPercentiles) {
    const double z = ZScoreOfPercentile(percentile);
    std::vector<PlotPoint>& curve = picture.curves.emplace_back();
    for (double day : days)
      if (const std::optional<Lms> lms = LmsAt(measure, *sex, day - born))
        curve.push_back({day, GrowthValueAt(*lms, z)});
  }
}

std::optional<double> RatioOf(const std::string& text) {
  const std::optional<double> ratio = StrictTextToDouble(text);
  if (!ratio || !(*ratio > 0)) return std::nullopt;
  return ratio;
}

}  // namespace

std::optional<long> DayNumber(std::string_view isoDate) {
  return DaysBetween("1970-01-01", isoDate);
}

// The date is rewritten with leading zeros because DayNumber takes only the ten-character ISO
// form; a day that is not in the calendar gives nothing there.
std::optional<long> BirthDayNumber(const std::string& birthDate) {
  if (!IsCompleteBirthDate(birthDate)) return std::nullopt;
  const BirthDate birth = ParseBirthDate(birthDate);
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", birth.year, birth.month, birth.day);
  return DayNumber(iso);
}

// The remainder is brought to 0..6 in two steps because % is negative for days well before 1970.
// Day 0 gives 3 and so Monday -3; Sunday -4 gives 6 and so Monday -10.
long MondayOf(long day) {
  // 1970-01-01 was a Thursday, three days after a Monday.
  const long sinceMonday = ((day + 3) % 7 + 7) % 7;
  return day - sinceMonday;
}

// The map puts the weeks in date order whatever the diary's order. A week without any readable
// count is absent, while one whose counts are all 0 is there with 0.
std::vector<SeizureWeek> SeizuresPerWeek(const std::vector<DiaryDay>& days) {
  std::map<long, long> weeks;
  for (const DiaryDay& day : days) {
    const std::optional<long> date = DayNumber(day.date);
    const std::optional<long> count = StrictTextToInteger(day.seizures);
    if (!date || !count || *count < 0) continue;
    weeks[MondayOf(*date)] += *count;
  }
  std::vector<SeizureWeek> out;
  out.reserve(weeks.size());
  for (const auto& [monday, seizures] : weeks)
    out.push_back({static_cast<double>(monday), seizures});
  return out;
}

FollowUpPictures FollowUpPicturesOf(const ChildDocument& doc, const KetoneBand& band) {
  FollowUpPictures pictures;
  pictures.ketones.band = band;
  const std::vector<Visit> visits = VisitsOf(doc.extension);
  const std::vector<DiaryDay> diary = DiaryOf(doc.extension);
  // Every dated entry widens the axis, even one without a figure to plot.
  std::vector<double> days;
  for (const Visit& visit : visits)
    if (const auto day = DayNumber(visit.date)) days.push_back(static_cast<double>(*day));
  for (const DiaryDay& entry : diary)
    if (const auto day = DayNumber(entry.date)) days.push_back(static_cast<double>(*day));
  if (days.empty()) return pictures;
  pictures.empty = false;
  // Searched for, not taken from the ends of the lists: nothing here ensures that the stored rows
  // are in date order.
  pictures.firstDay = *std::min_element(days.begin(), days.end());
  pictures.lastDay = *std::max_element(days.begin(), days.end());
  if (pictures.lastDay == pictures.firstDay) {
    // One day alone gets a week on either side, so that its point is not on the axis's edge.
    pictures.firstDay -= 7;
    pictures.lastDay += 7;
  }

  const std::optional<Sex> sex = SexOf(doc.particulars.sex);
  const std::optional<long> birth = BirthDayNumber(doc.particulars.birthDate);
  DrawCurves(pictures.weight, GrowthMeasure::WeightForAge, sex, birth, pictures.firstDay,
             pictures.lastDay);
  DrawCurves(pictures.height, GrowthMeasure::HeightForAge, sex, birth, pictures.firstDay,
             pictures.lastDay);

  std::optional<double> lastRatio;
  for (const Visit& visit : visits) {
    const std::optional<long> day = DayNumber(visit.date);
    if (!day) continue;
    const double at = static_cast<double>(*day);
    if (const auto weight = Figure(visit.weight))
      pictures.weight.visits.push_back(Mark(GrowthMeasure::WeightForAge, sex, birth, at, *weight));
    if (const auto height = Figure(visit.height))
      pictures.height.visits.push_back(Mark(GrowthMeasure::HeightForAge, sex, birth, at, *height));
    const std::optional<double> ratio = RatioOf(visit.prescription.ratio);
    // A step is added only where the ratio changes: 3, 3, 4 gives two steps. The first ratio
    // differs from the empty lastRatio, and a visit without a ratio leaves lastRatio as it was.
    if (ratio && ratio != lastRatio) pictures.ratioSteps.push_back({at, *ratio});
    if (ratio) lastRatio = ratio;
  }
  // The prescription in force now holds at the axis's end; one that differs from the last
  // visit's was changed since, on a day no visit tells, so its step is drawn there.
  const std::optional<double> current = RatioOf(doc.prescription.ratio);
  if (current) lastRatio = current;
  // An unchanged ratio gets this point too, so the steps run to the end of the axis; one that
  // already stands on the last day is not doubled.
  if (lastRatio &&
      (pictures.ratioSteps.empty() || pictures.ratioSteps.back().day < pictures.lastDay))
    pictures.ratioSteps.push_back({pictures.lastDay, *lastRatio});

  for (const DiaryDay& entry : diary) {
    const std::optional<long> day = DayNumber(entry.date);
    if (!day) continue;
    const double at = static_cast<double>(*day);
    if (const auto weight = Figure(entry.weight))
      pictures.weight.diary.push_back(Mark(GrowthMeasure::WeightForAge, sex, birth, at, *weight));
    // A urine level is plotted as its place in kUrineKetoneLevels, negative 0 to large 4, so the
    // order of that array is the chart's scale.
    const auto level = std::find(std::begin(kUrineKetoneLevels), std::end(kUrineKetoneLevels),
                                 std::string_view(entry.ketones));
    if (level != std::end(kUrineKetoneLevels))
      pictures.ketones.urine.push_back(
          {at, static_cast<double>(level - std::begin(kUrineKetoneLevels))});
    else if (const std::optional<double> blood = BloodKetones(entry.ketones))
      pictures.ketones.blood.push_back({at, *blood});
  }
  pictures.seizureWeeks = SeizuresPerWeek(diary);
  return pictures;
}

// The bounds must differ: 0 to 10 is a band, 4 to 4 is not. A NaN fails every comparison and is
// refused.
bool IsKetoneBand(const KetoneBand& band) {
  return band.low >= 0 && band.high <= kMostKetones && band.low < band.high;
}

// Both keys must be readable: a stored low is never paired with a default high. A pair that is no
// valid band also gives the default.
KetoneBand ReadKetoneBand(Profile& profile) {
  const std::optional<double> low =
      StrictTextToDouble(profile.GetProfileString(kSettings, kKetoneLowKey));
  const std::optional<double> high =
      StrictTextToDouble(profile.GetProfileString(kSettings, kKetoneHighKey));
  if (!low || !high) return {};
  const KetoneBand band{*low, *high};
  return IsKetoneBand(band) ? band : KetoneBand{};
}

// Does not check the band: one that IsKetoneBand refuses would be read back as the default.
WriteResult WriteKetoneBand(Profile& profile, const KetoneBand& band) {
  return profile.WriteProfileStrings(kSettings, {{kKetoneLowKey, ShortestText(band.low)},
                                                 {kKetoneHighKey, ShortestText(band.high)}});
}

}  // namespace dietorix
