#pragma once
// The WHO growth standards (birth to 5 years) and growth reference (5 to 19 years) as LMS
// tables: for a child's sex and age, the Box-Cox power L, the median M and the coefficient of
// variation S, from which a measurement's z-score and percentile follow, and the measurement at
// any percentile (the curves of a growth chart). The tables are built into the program from
// data/who-growth/.

#include <optional>
#include <vector>

#include "domain/records.h"

namespace dietorix {

enum class GrowthMeasure {
  WeightForAge,  // kg; WHO gives it to 10 years
  HeightForAge,  // cm: length lying down to 2 years, height standing from 2 years, to 19 years
};

struct Lms {
  double l = 1, m = 0, s = 0;
};

// The child's ages the tables cover, in days: birth to 10 years for weight, to 19 for height.
int GrowthTableLastDay(GrowthMeasure measure);

// L, M and S at `ageDays`: to day 1856 the daily tables; after it the monthly ones, between two
// months in proportion to the days (a month being 365.25 / 12 days, as WHO counts). Nothing for a
// sex not set, a negative age or one past the table.
std::optional<Lms> LmsAt(GrowthMeasure measure, Sex sex, double ageDays);

// ((x / M)^L - 1) / (L S), or ln(x / M) / S for L = 0. For weight, WHO's restricted form beyond
// +-3: the distance past the third SD counted in the width between the second and the third, so
// that the long tail of heavy children does not shrink their z-scores. Nothing for x <= 0.
std::optional<double> GrowthZScore(GrowthMeasure measure, const Lms& lms, double x);
// The measurement at z-score `z`: M (1 + L S z)^(1/L), or M exp(S z) for L = 0.
double GrowthValueAt(const Lms& lms, double z);
// The share of children below z (0..100), the standard normal distribution's.
double GrowthPercentile(double z);
// The z-score of a percentile (0 < p < 100), e.g. 1.880794 for the 97th.
double ZScoreOfPercentile(double percentile);

// One curve of a growth chart: the measurement at a percentile for each age from `fromDay` to
// `toDay` (clamped to the table), every `stepDays`.
struct GrowthPoint {
  double ageDays, value;
};
std::vector<GrowthPoint> GrowthCurve(GrowthMeasure measure, Sex sex, double percentile,
                                     double fromDay, double toDay, double stepDays);

}  // namespace dietorix
