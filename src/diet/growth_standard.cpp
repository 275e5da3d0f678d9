/*
 * Answers growth questions from LMS rows. The CSV texts are parsed on first use into tables shared
 * by all callers, and LmsAt interpolates a row for a sex and age. GrowthZScore and GrowthValueAt
 * convert between a measurement and a z-score with such a row, and GrowthCurve joins the steps:
 * percentile to z-score once, then a row and a value for each day.
 */
#include "diet/growth_standard.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "diet/growth_tables.h"

namespace dietorix {

namespace {

constexpr int kLastDailyDay = 1856;
constexpr double kDaysPerMonth = 365.25 / 12;

// One table's rows by age (day or month), parsed once from its CSV text.
struct GrowthTable {
  // Only the first row's age is stored, so the rows must follow each other by one day or month
  // without gaps.
  int firstAge = 0;
  std::vector<Lms> rows;  // rows[i] at age firstAge + i
};

// Text without a number gives 0. from_chars ignores the locale, so the decimal mark is a point
// everywhere.
double ParseDouble(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

GrowthTable ParseTable(std::string_view csv) {
  GrowthTable table;
  bool header = true;
  while (!csv.empty()) {
    // A last line without a newline is still read, since npos is clamped to the size.
    const std::size_t end = std::min(csv.find('\n'), csv.size());
    std::string_view line = csv.substr(0, end);
    csv.remove_prefix(std::min(end + 1, csv.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The first line is dropped whatever it holds; later blank lines are skipped.
    if (header || line.empty()) {
      header = false;
      continue;
    }
    // A missing column reads as 0 and columns past the fourth are ignored.
    double fields[4] = {};
    for (double& field : fields) {
      const std::size_t comma = std::min(line.find(','), line.size());
      field = ParseDouble(line.substr(0, comma));
      line.remove_prefix(std::min(comma + 1, line.size()));
    }
    if (table.rows.empty()) table.firstAge = static_cast<int>(fields[0]);
    table.rows.push_back({fields[1], fields[2], fields[3]});
  }
  return table;
}

struct Tables {
  // Measure 0 is weight and sex 1 is girl; AllTables, MeasureIndex and LmsAt must agree on this.
  GrowthTable daily[2][2], monthly[2][2];  // [measure][sex]
};

const Tables& AllTables() {
  // A local static is initialised once even when threads race, and references into it stay valid
  // afterwards.
  static const Tables kTables = [] {
    Tables t;
    for (int measure = 0; measure < 2; ++measure)
      for (int sex = 0; sex < 2; ++sex) {
        const GrowthTableTexts texts = GrowthTableText(measure == 0, sex == 1);
        t.daily[measure][sex] = ParseTable(texts.daily);
        // The monthly rows after the daily table's end: the 5-to-19-year reference.
        t.monthly[measure][sex] = ParseTable(texts.monthly);
      }
    return t;
  }();
  return kTables;
}

int MeasureIndex(GrowthMeasure measure) { return measure == GrowthMeasure::WeightForAge ? 0 : 1; }

Lms Between(const Lms& a, const Lms& b, double t) {
  return {a.l + (b.l - a.l) * t, a.m + (b.m - a.m) * t, a.s + (b.s - a.s) * t};
}

}  // namespace

// The boys' table answers for both sexes. A last month of 120 gives 3652.5 days, floored to 3652.
int GrowthTableLastDay(GrowthMeasure measure) {
  const GrowthTable& table = AllTables().monthly[MeasureIndex(measure)][0];
  const int lastMonth = table.firstAge + static_cast<int>(table.rows.size()) - 1;
  return static_cast<int>(std::floor(lastMonth * kDaysPerMonth));
}

std::optional<Lms> LmsAt(GrowthMeasure measure, Sex sex, double ageDays) {
  // Written so that a NaN age is refused too.
  if ((sex != Sex::Boy && sex != Sex::Girl) || !(ageDays >= 0)) return std::nullopt;
  const int s = sex == Sex::Girl ? 1 : 0;
  const Tables& tables = AllTables();
  const GrowthTable& daily = tables.daily[MeasureIndex(measure)][s];
  if (ageDays <= kLastDailyDay) {
    const std::size_t day = static_cast<std::size_t>(std::floor(ageDays));
    // The last row has no successor to interpolate towards.
    if (day + 1 >= daily.rows.size()) return daily.rows.back();
    return Between(daily.rows[day], daily.rows[day + 1], ageDays - static_cast<double>(day));
  }
  const GrowthTable& monthly = tables.monthly[MeasureIndex(measure)][s];
  const double month = ageDays / kDaysPerMonth;
  const double last = monthly.firstAge + static_cast<double>(monthly.rows.size()) - 1;
  if (month > last) return std::nullopt;
  // Between the daily table's last day and the first month of the reference, the two meet.
  if (month < monthly.firstAge) {
    // Without this bridge the offset below would be negative and could not serve as an index. If
    // the first month is 61, it starts at day 1856.69, and day 1856.5 lies about 0.73 of the way
    // across.
    const Lms& end = daily.rows.back();
    const double from = kLastDailyDay, to = monthly.firstAge * kDaysPerMonth;
    return Between(end, monthly.rows.front(), (ageDays - from) / (to - from));
  }
  const double offset = month - monthly.firstAge;
  const std::size_t i = static_cast<std::size_t>(std::floor(offset));
  // Reached at exactly the last month, which has no following row.
  if (i + 1 >= monthly.rows.size()) return monthly.rows.back();
  return Between(monthly.rows[i], monthly.rows[i + 1], offset - static_cast<double>(i));
}

double GrowthValueAt(const Lms& lms, double z) {
  if (lms.l == 0) return lms.m * std::exp(lms.s * z);
  return lms.m * std::pow(1 + lms.l * lms.s * z, 1 / lms.l);
}

// Example for weight with L = 0, M = 10, S = 0.1: 16 kg scores 4.70 at first; the third SD lies at
// 13.50 and the second at 12.21, so the result is 3 + 2.50 / 1.28, about 4.95.
std::optional<double> GrowthZScore(GrowthMeasure measure, const Lms& lms, double x) {
  if (!(x > 0) || !(lms.m > 0) || !(lms.s > 0)) return std::nullopt;
  const double z =
      lms.l == 0 ? std::log(x / lms.m) / lms.s : (std::pow(x / lms.m, lms.l) - 1) / (lms.l * lms.s);
  // At exactly 3 or -3 both forms agree, so the score does not jump there.
  if (measure != GrowthMeasure::WeightForAge || std::abs(z) <= 3) return z;
  if (z > 3) {
    const double sd3 = GrowthValueAt(lms, 3), sd23 = sd3 - GrowthValueAt(lms, 2);
    return 3 + (x - sd3) / sd23;
  }
  const double sd3 = GrowthValueAt(lms, -3), sd23 = GrowthValueAt(lms, -2) - sd3;
  return -3 + (x - sd3) / sd23;
}

// 50 × erfc is 100 times the normal distribution function, and erfc keeps its precision in the low
// tail.
double GrowthPercentile(double z) { return 50 * std::erfc(-z / std::sqrt(2.0)); }

double ZScoreOfPercentile(double percentile) {
  // The normal distribution's inverse by bisection: exact to far below a chart's pixel.
  double low = -8, high = 8;
  // A hundred halvings of a range 16 wide go below the spacing of doubles; percentiles of 0 or 100
  // settle near -8 or 8.
  for (int i = 0; i < 100; ++i) {
    const double mid = (low + high) / 2;
    (GrowthPercentile(mid) < percentile ? low : high) = mid;
  }
  return (low + high) / 2;
}

std::vector<GrowthPoint> GrowthCurve(GrowthMeasure measure, Sex sex, double percentile,
                                     double fromDay, double toDay, double stepDays) {
  std::vector<GrowthPoint> curve;
  // A step of zero or less would never reach toDay.
  if (!(stepDays > 0)) return curve;
  const double z = ZScoreOfPercentile(percentile);
  toDay = std::min(toDay, static_cast<double>(GrowthTableLastDay(measure)));
  for (double day = std::max(0.0, fromDay); day <= toDay; day += stepDays)
    if (const std::optional<Lms> lms = LmsAt(measure, sex, day))
      curve.push_back({day, GrowthValueAt(*lms, z)});
  return curve;
}

}  // namespace dietorix
