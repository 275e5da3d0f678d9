/*
 * Builds the follow-up pictures from whole child documents and compares curves, marks, seizure
 * weeks, ratio steps and ketone points with figures worked out separately. Visits and diary days
 * are first stored in the document's extension, then FollowUpPicturesOf turns document and ketone
 * band into the pictures under test. Days are plain numbers counted from 1970-01-01, held as
 * doubles, so expected points are written as a day plus an offset. The first three tests use the
 * year-long fixture or part of it, the later ones small documents that bring out one edge each.
 * The last test leaves pictures aside and checks how the ketone band is stored and read.
 */
#include "model/follow_up_pictures.h"

#include <gtest/gtest.h>

#include "diet/growth_standard.h"
#include "model/follow_up_child.h"
#include "platform/memory_profile.h"

namespace dietorix {
namespace {

using test::FollowUpChild;

// The percentile of a measurement straight from the WHO table.
double TablePercentile(GrowthMeasure measure, double ageDays, double value) {
  // Both optionals are dereferenced unchecked, so call this only for an age the girls' table
  // covers and a value that has a z-score.
  const std::optional<Lms> lms = LmsAt(measure, Sex::Girl, ageDays);
  return GrowthPercentile(*GrowthZScore(measure, *lms, value));
}

// Every measurement of the child carries its percentile on the table, and lies between the two
// drawn curves that bracket that percentile on its day.
TEST(FollowUpPictures, TheChildsPointsSitOnTheirPercentilesBetweenTheDrawnCurves) {
  const ChildDocument doc = FollowUpChild();
  const FollowUpPictures pictures = FollowUpPicturesOf(doc, {});
  const double born = static_cast<double>(*DayNumber("2021-03-10"));
  struct Plot {
    GrowthMeasure measure;
    // Refers into pictures, which must outlive the plots.
    const GrowthPicture& picture;
    // Six visits each give a weight and a height. The diary adds weights only, on days k = 3, 10,
    // ... 87 of the ninety, which makes 13.
    std::size_t marks;
  } const plots[] = {{GrowthMeasure::WeightForAge, pictures.weight, 6 + 13},
                     {GrowthMeasure::HeightForAge, pictures.height, 6}};
  for (const Plot& plot : plots) {
    ASSERT_EQ(plot.picture.curves.size(), kGrowthCurveCount);
    EXPECT_EQ(plot.picture.gap, CurveGap::None);
    // Visit marks and diary marks are kept in separate lists; joined in a copy, they go through
    // the same checks.
    std::vector<GrowthMark> marks = plot.picture.visits;
    marks.insert(marks.end(), plot.picture.diary.begin(), plot.picture.diary.end());
    EXPECT_EQ(marks.size(), plot.marks);
    for (const GrowthMark& mark : marks) {
      const double expected = TablePercentile(plot.measure, mark.day - born, mark.value);
      // Stops here when the percentile is missing, since the next line dereferences it.
      ASSERT_TRUE(mark.percentile);
      EXPECT_DOUBLE_EQ(*mark.percentile, expected);
      // The curves at the mark's day, found among the curve's weekly points or between two.
      for (std::size_t c = 0; c < kGrowthCurveCount; ++c) {
        // The reverse route to TablePercentile: from a drawn percentile to its z-score, then to
        // the value at this age.
        const double z = ZScoreOfPercentile(kGrowthPercentiles[c]);
        const double onCurve = GrowthValueAt(*LmsAt(plot.measure, Sex::Girl, mark.day - born), z);
        // Both comparisons are strict, so a fixture measurement lying exactly on a drawn curve
        // would fail. Keep new visits and weights off the curves.
        if (kGrowthPercentiles[c] < expected) {
          EXPECT_GT(mark.value, onCurve);
        } else {
          EXPECT_LT(mark.value, onCurve);
        }
      }
    }
    // The curves span the whole axis and hold the table's value at each of their days.
    for (std::size_t c = 0; c < kGrowthCurveCount; ++c) {
      const std::vector<PlotPoint>& curve = plot.picture.curves[c];
      // The axis is 364 days long, so weekly points give 53 of them. The bound catches a curve
      // drawn from a few points only.
      ASSERT_GT(curve.size(), 50u);
      EXPECT_EQ(curve.front().day, pictures.firstDay);
      EXPECT_EQ(curve.back().day, pictures.lastDay);
      const double z = ZScoreOfPercentile(kGrowthPercentiles[c]);
      for (const PlotPoint& point : curve)
        EXPECT_DOUBLE_EQ(point.value,
                         GrowthValueAt(*LmsAt(plot.measure, Sex::Girl, point.day - born), z));
    }
  }
  // The visits set both ends here: the diary runs from 2022-02-14 to 2022-05-14, inside them.
  EXPECT_EQ(pictures.firstDay, *DayNumber("2022-01-10"));
  EXPECT_EQ(pictures.lastDay, *DayNumber("2023-01-09"));
}

TEST(FollowUpPictures, SeizuresAreSummedByMondayToSundayWeeks) {
  struct Case {
    const char* what;
    std::vector<DiaryDay> days;
    std::vector<SeizureWeek> weeks;
  };
  const auto day = [](const char* date, const char* seizures) {
    DiaryDay d;
    d.date = date;
    d.seizures = seizures;
    return d;
  };
  // The Monday the expected weeks are counted from; monday - 7 is 2021-12-27, the week that holds
  // New Year.
  const double monday = static_cast<double>(*DayNumber("2022-01-03"));
  // The rows before 1970 guard the rounding of negative days. 1969-12-28 is day -4, a Sunday, and
  // belongs to Monday -10; a remainder cut toward zero, (-4 + 3) % 7 = -1, would put it on Monday
  // -3 instead.
  const Case cases[] = {
      {"Sunday closes the week, Monday opens the next",
       {day("2022-01-03", "2"), day("2022-01-09", "3"), day("2022-01-10", "4")},
       {{monday, 5}, {monday + 7, 4}}},
      {"a week across the new year is one week",
       {day("2021-12-27", "1"), day("2022-01-02", "1")},
       {{monday - 7, 2}}},
      {"a day without a count is not a zero; a zero is",
       {day("2022-01-04", ""), day("2022-01-11", "0")},
       {{monday + 7, 0}}},
      {"weeks without a row leave a gap",
       {day("2022-01-03", "1"), day("2022-01-24", "1")},
       {{monday, 1}, {monday + 21, 1}}},
      {"before 1970 the weeks still start on Mondays",
       {day("1969-12-29", "1"), day("1969-12-28", "1")},
       {{-3, 1}, {-10, 1}}},
  };
  for (const Case& c : cases) {
    std::vector<SeizureWeek> expected = c.weeks;
    // The result comes in date order even when the diary rows do not, as in the 1969 case, whose
    // weeks are listed latest first.
    std::sort(expected.begin(), expected.end(),
              [](const SeizureWeek& a, const SeizureWeek& b) { return a.monday < b.monday; });
    EXPECT_EQ(SeizuresPerWeek(c.days), expected) << c.what;
  }
  // The fixture: every count of the ninety days is in one week or another.
  const FollowUpPictures pictures = FollowUpPicturesOf(FollowUpChild(), {});
  long total = 0, counted = 0;
  // Uncounted days are skipped, as std::stol throws on an empty string.
  for (const DiaryDay& d : DiaryOf(FollowUpChild().extension))
    if (!d.seizures.empty()) total += std::stol(d.seizures);
  for (const SeizureWeek& week : pictures.seizureWeeks) counted += week.seizures;
  EXPECT_EQ(counted, total);
  // Twelve full weeks and six days of a thirteenth.
  EXPECT_EQ(pictures.seizureWeeks.size(), 13u);  // 90 days from a Monday
}

TEST(FollowUpPictures, TheRatioStepsAtTheVisitsThatChangeItAndHoldsToTheAxisEnd) {
  ChildDocument doc = FollowUpChild();
  const double start = static_cast<double>(*DayNumber("2022-01-10"));
  const double raised = static_cast<double>(*DayNumber("2022-04-11"));
  const double end = static_cast<double>(*DayNumber("2023-01-09"));
  // Six visits give two steps, since a visit that repeats the ratio adds no point. The last point
  // closes the line at the axis's end with the document's present ratio, 4.
  EXPECT_EQ(FollowUpPicturesOf(doc, {}).ratioSteps,
            (std::vector<PlotPoint>{{start, 3}, {raised, 4}, {end, 4}}));
  // Lowered since the last visit: the new ratio is the step at the axis's end.
  doc.prescription.ratio = "3.5";
  EXPECT_EQ(FollowUpPicturesOf(doc, {}).ratioSteps,
            (std::vector<PlotPoint>{{start, 3}, {raised, 4}, {end, 3.5}}));
  // A visit under a diet without a ratio leaves the line as it was.
  std::vector<Visit> visits = VisitsOf(doc.extension);
  // The April visit, which raised the ratio, now has none, so the step to 4 moves to the next
  // visit that states it, in June.
  visits[1].prescription = {"atkins", "", "3", "", ""};
  StoreVisits(doc.extension, visits);
  // With no present ratio either, the end point repeats the last visit's 4.
  doc.prescription.ratio = "";
  const double june = static_cast<double>(*DayNumber("2022-06-13"));
  EXPECT_EQ(FollowUpPicturesOf(doc, {}).ratioSteps,
            (std::vector<PlotPoint>{{start, 3}, {june, 4}, {end, 4}}));
}

TEST(FollowUpPictures, CurvesStopWhereTheTablesDoAndNeedTheSexAndBirthDate) {
  ChildDocument doc;
  doc.particulars = {"Sam", "0", "01/15/2013", "", "", "", ""};
  // Holds doc by reference, so a change to the particulars between calls shows in the next
  // pictures, while the visits are replaced each time.
  const auto measured = [&doc](const std::vector<Visit>& visits) {
    StoreVisits(doc.extension, visits);
    return FollowUpPicturesOf(doc, {});
  };
  // From 9 1/2 to 10 1/2 years: weight's curves end at 10 years, height's go on.
  FollowUpPictures pictures =
      measured({{"2022-07-15", "135", "30", {}, ""}, {"2023-07-15", "140", "33", {}, ""}});
  EXPECT_EQ(pictures.weight.gap, CurveGap::PastTables);
  EXPECT_EQ(pictures.weight.tablesEndYears, 10);
  ASSERT_EQ(pictures.weight.curves.size(), kGrowthCurveCount);
  // The curve ends on the very day the table does, short of the axis; the height curve below runs
  // to lastDay.
  EXPECT_EQ(pictures.weight.curves[2].back().day, pictures.weight.tablesEndDay);
  EXPECT_LT(pictures.weight.tablesEndDay, pictures.lastDay);
  EXPECT_TRUE(pictures.weight.visits[0].percentile);
  // The second visit, at 10 1/2 years, keeps its point but has no percentile to carry.
  EXPECT_FALSE(pictures.weight.visits[1].percentile);
  EXPECT_EQ(pictures.height.gap, CurveGap::None);
  EXPECT_EQ(pictures.height.curves[2].back().day, pictures.lastDay);

  pictures = measured({{"2024-01-15", "150", "40", {}, ""}});
  // At 11 years the whole axis lies beyond the weight table, so no curve is drawn, unlike
  // PastTables above, where a part remains.
  EXPECT_EQ(pictures.weight.gap, CurveGap::AllPastTables);
  EXPECT_TRUE(pictures.weight.curves.empty());
  EXPECT_EQ(pictures.height.curves.size(), kGrowthCurveCount);

  doc.particulars.sex = "";
  pictures = measured({{"2022-07-15", "135", "30", {}, ""}});
  EXPECT_EQ(pictures.weight.gap, CurveGap::NoChild);
  EXPECT_TRUE(pictures.height.curves.empty());
  ASSERT_EQ(pictures.weight.visits.size(), 1u);  // the child's own points stay
  EXPECT_FALSE(pictures.weight.visits[0].percentile);
}

TEST(FollowUpPictures, KetonesSplitIntoBloodLevelsAndUrineStripLevels) {
  ChildDocument doc;
  StoreDiary(doc.extension, {{"2022-01-03", "3.4", "", "", "", ""},
                             {"2022-01-04", "trace", "", "", "", ""},
                             {"2022-01-05", "large", "", "", "", ""},
                             {"2022-01-06", "", "1", "", "", ""}});
  const FollowUpPictures pictures = FollowUpPicturesOf(doc, {1.5, 4});
  const double day = static_cast<double>(*DayNumber("2022-01-03"));
  EXPECT_EQ(pictures.ketones.blood, (std::vector<PlotPoint>{{day, 3.4}}));
  // A strip word is plotted as its place in the level list: trace is 1, large is 4. The fourth
  // row, with no ketones, gives no point in either list.
  EXPECT_EQ(pictures.ketones.urine, (std::vector<PlotPoint>{{day + 1, 1}, {day + 2, 4}}));
  EXPECT_EQ(pictures.ketones.band, (KetoneBand{1.5, 4}));
  EXPECT_FALSE(pictures.empty);
  EXPECT_TRUE(FollowUpPicturesOf(ChildDocument{}, {}).empty);
}

TEST(FollowUpPictures, TheKetoneBandComesFromTheProfileOrIsTheDefault) {
  MemoryProfile profile;
  EXPECT_EQ(ReadKetoneBand(profile), (KetoneBand{2, 5}));
  ASSERT_TRUE(WriteKetoneBand(profile, {1.5, 4.5}));
  EXPECT_EQ(ReadKetoneBand(profile), (KetoneBand{1.5, 4.5}));
  for (const KetoneBand& bad : {KetoneBand{5, 2}, KetoneBand{-1, 3}, KetoneBand{2, 12}}) {
    // Writing does not judge the band; reading does. Each bad pair (low above high, low below
    // zero, high of 12) replaces the good 1.5 to 4.5 stored before, so getting 2 to 5 back shows
    // the default and not a leftover.
    ASSERT_TRUE(WriteKetoneBand(profile, bad));
    EXPECT_EQ(ReadKetoneBand(profile), (KetoneBand{2, 5})) << bad.low << "-" << bad.high;
  }
}

}  // namespace
}  // namespace dietorix
