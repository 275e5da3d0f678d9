#include "diet/growth_standard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dietorix {
namespace {

constexpr double kMonth = 365.25 / 12;

TEST(GrowthStandard, TablesGiveWhosPublishedMedians) {
  struct Case {
    GrowthMeasure measure;
    Sex sex;
    double ageDays, median, tolerance;
  } cases[] = {
      {GrowthMeasure::WeightForAge, Sex::Boy, 0, 3.3464, 0},
      {GrowthMeasure::WeightForAge, Sex::Boy, 12 * kMonth, 9.6479, 0.002},  // the monthly row
      {GrowthMeasure::HeightForAge, Sex::Girl, 0, 49.1477, 0},
      // The growth reference's own rows, past the daily tables.
      {GrowthMeasure::HeightForAge, Sex::Girl, 120 * kMonth, 138.6363, 1e-6},
      {GrowthMeasure::WeightForAge, Sex::Boy, 120 * kMonth, 31.1586, 1e-6},
  };
  for (const Case& c : cases) {
    const std::optional<Lms> lms = LmsAt(c.measure, c.sex, c.ageDays);
    ASSERT_TRUE(lms) << c.ageDays;
    EXPECT_NEAR(lms->m, c.median, c.tolerance + 1e-9) << c.ageDays;
  }
}

TEST(GrowthStandard, PercentilesAsWhoPrintsThem) {
  // Boys' weight at birth, WHO's percentile table to one decimal: P3 2.5, P50 3.3, P97 4.3 kg.
  const Lms birth = *LmsAt(GrowthMeasure::WeightForAge, Sex::Boy, 0);
  EXPECT_NEAR(GrowthValueAt(birth, ZScoreOfPercentile(3)), 2.5, 0.05);
  EXPECT_NEAR(GrowthValueAt(birth, ZScoreOfPercentile(50)), 3.3, 0.05);
  EXPECT_NEAR(GrowthValueAt(birth, ZScoreOfPercentile(97)), 4.3, 0.05);
  EXPECT_NEAR(ZScoreOfPercentile(97), 1.880794, 1e-6);
  EXPECT_NEAR(GrowthPercentile(-1.880794), 3, 1e-5);
  EXPECT_DOUBLE_EQ(GrowthPercentile(0), 50);
}

TEST(GrowthStandard, ZScoreInvertsTheCurveWithinThreeSds) {
  for (GrowthMeasure measure : {GrowthMeasure::WeightForAge, GrowthMeasure::HeightForAge})
    for (double day : {0.0, 400.0, 1800.0, 2500.0})
      for (double z = -3; z <= 3; z += 0.5) {
        const Lms lms = *LmsAt(measure, Sex::Girl, day);
        EXPECT_NEAR(*GrowthZScore(measure, lms, GrowthValueAt(lms, z)), z, 1e-9) << day;
      }
}

TEST(GrowthStandard, WeightBeyondThreeSdsCountsInTheLastSdsWidth) {
  // WHO restricts weight's z-score past +-3: each further width of the 2-to-3 SD band is one SD,
  // so a very heavy child's z keeps growing in step with the weight.
  const Lms lms = *LmsAt(GrowthMeasure::WeightForAge, Sex::Boy, 730);
  const double sd2 = GrowthValueAt(lms, 2), sd3 = GrowthValueAt(lms, 3);
  EXPECT_NEAR(*GrowthZScore(GrowthMeasure::WeightForAge, lms, sd3 + (sd3 - sd2)), 4, 1e-9);
  const double low2 = GrowthValueAt(lms, -2), low3 = GrowthValueAt(lms, -3);
  EXPECT_NEAR(*GrowthZScore(GrowthMeasure::WeightForAge, lms, low3 - (low2 - low3) / 2), -3.5,
              1e-9);
  // Height keeps the plain LMS form.
  const Lms height = *LmsAt(GrowthMeasure::HeightForAge, Sex::Boy, 730);
  const double tall = GrowthValueAt(height, 4);
  EXPECT_NEAR(*GrowthZScore(GrowthMeasure::HeightForAge, height, tall), 4, 1e-9);
}

TEST(GrowthStandard, OutsideTheTablesThereIsNothing) {
  EXPECT_FALSE(LmsAt(GrowthMeasure::WeightForAge, Sex::NotSet, 100));
  EXPECT_FALSE(LmsAt(GrowthMeasure::WeightForAge, Sex::Boy, -1));
  EXPECT_FALSE(LmsAt(GrowthMeasure::WeightForAge, Sex::Boy, 11 * 365.25));  // weight to 10 years
  EXPECT_TRUE(LmsAt(GrowthMeasure::HeightForAge, Sex::Boy, 11 * 365.25));
  EXPECT_FALSE(LmsAt(GrowthMeasure::HeightForAge, Sex::Boy, 20 * 365.25));
  EXPECT_FALSE(GrowthZScore(GrowthMeasure::WeightForAge,
                            *LmsAt(GrowthMeasure::WeightForAge, Sex::Boy, 0), 0));
  // The curve stops where the table does.
  const auto curve = GrowthCurve(GrowthMeasure::WeightForAge, Sex::Girl, 50, 3000, 5000, 100);
  ASSERT_FALSE(curve.empty());
  EXPECT_LE(curve.back().ageDays, GrowthTableLastDay(GrowthMeasure::WeightForAge));
}

// The standard (to 5 years, by day) and the reference (from 5 years, by month) are two WHO
// surveys: at 5 years their curves meet with a small step, which the chart shows as it is.
TEST(GrowthStandard, CurvesRiseSteadilyAndMeetAtFiveYearsWithinASmallStep) {
  for (GrowthMeasure measure : {GrowthMeasure::WeightForAge, GrowthMeasure::HeightForAge})
    for (double percentile : {3.0, 50.0, 97.0}) {
      const auto curve = GrowthCurve(measure, Sex::Boy, percentile, 1700, 2100, 1);
      ASSERT_GT(curve.size(), 300u);
      for (std::size_t i = 1; i < curve.size(); ++i) {
        const double step = curve[i].value - curve[i - 1].value;
        if (curve[i].ageDays > 1856 && curve[i - 1].ageDays <= 1856) {
          EXPECT_LT(std::abs(step), 0.015 * curve[i].value) << percentile;
          continue;
        }
        EXPECT_GT(step, 0) << curve[i].ageDays;
        EXPECT_LT(step, 0.05) << curve[i].ageDays;
      }
    }
}

}  // namespace
}  // namespace dietorix
