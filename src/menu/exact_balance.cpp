#include "menu/exact_balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "domain/number_text.h"
#include "menu/exact_balance_model.h"
#include "menu/exact_balance_reasons.h"
#include "menu/exact_search.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"
#include "menu/row_sums.h"

namespace dietorix {

namespace {

using exact::Evaluate;
using exact::ExactMenu;
using exact::kC;
using exact::kF;
using exact::kK;
using exact::kP;
using exact::Meets;
using exact::Preference;
using exact::PreferenceOf;
using exact::Totals;
using exact::Values;
using exact::Within;
using Grams = exact::Grams;

// No menu holds ten kilograms of a food. The calories bound every other food well below this;
// it bounds the foods whose labels give no calories.
constexpr double kMostGrams = 9999;
// Figures beyond these belong to no food label and no diet.
constexpr double kMostPerGram = 1e4, kMostFigure = 1e7, kMostRatio = 1000;
// Rounds of moving single grams after the model's proposal; each round looks at every
// neighbour one gram away in each row.
constexpr int kClimbRounds = 64;

// Everything a solve works with.
struct Job {
  ExactMenu menu;
  ExactMenu steadiless;  // the menu without the preference for steady grams
  exact::LinearMenu linear;
  exact::Targets targets;
  MealAllowance allowance;
  double ratio = 0;
  Grams current{};            // the menu's grams
  Grams start{};              // the grams of rows the solver does not choose, as they will be
  std::vector<int> freeRows;  // rows whose grams the solver chooses
  const exact::Deadline* deadline = nullptr;
};

struct Best {
  bool found = false;
  Preference preference{};
};

// Looks at every set of grams within `radius` of `centre` in each free row and keeps the best
// that meets the tolerances.
void SearchAround(const Job& job, const Grams& centre, int radius, Best& best) {
  const int n = static_cast<int>(job.freeRows.size());
  // Each row's values at each of its grams looked at, computed once: the sets of grams share
  // them.
  exact::RowTable rows;
  for (int r = 0; r < kRows; ++r) rows[r] = exact::RowValuesAt(job.menu, r, centre[r]);
  const int span = 2 * radius + 1;
  std::vector<Values> near(static_cast<std::size_t>(n * span));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < span; ++k) {
      const int row = job.linear.rows[i].row;
      near[i * span + k] = exact::RowValuesAt(job.menu, row, centre[row] + k - radius);
    }
  std::vector<int> offset(n, -radius);
  Grams grams = centre;
  while (true) {
    bool inside = true;
    for (int i = 0; i < n; ++i) {
      const exact::FreeRow& row = job.linear.rows[i];
      const double g = centre[row.row] + offset[i];
      if (g < row.lower || g > row.upper) inside = false;
      grams[row.row] = g;
      rows[row.row] = near[i * span + offset[i] + radius];
    }
    if (inside) {
      const Totals t = exact::TotalsOf(job.menu, rows);
      if (Meets(t, job.allowance, job.ratio)) {
        // Steadiness is the first of the preferences but the dearest to find: looked at only
        // when the rest would not already lose to a steady best.
        Preference p =
            PreferenceOf(job.steadiless, t, job.allowance, grams, job.current, job.freeRows);
        if (job.menu.steadyRatio > 0) {
          const bool loses = best.found && best.preference.unsteady == 0 && !(p < best.preference);
          if (!loses) p.unsteady = exact::Unsteady(job.menu, grams, job.freeRows) ? 1 : 0;
        }
        if (!best.found || p < best.preference) best = {true, p};
      }
    }
    int i = 0;
    while (i < n && offset[i] == radius) offset[i++] = -radius;
    if (i == n) return;
    ++offset[i];
  }
}

// The model's grams, checked and improved one gram at a time by the menu's own arithmetic.
Best Refine(const Job& job, const std::vector<double>& proposal, int radius) {
  Grams centre = job.start;
  for (std::size_t i = 0; i < proposal.size(); ++i) centre[job.linear.rows[i].row] = proposal[i];
  Best best;
  SearchAround(job, centre, radius, best);
  for (int round = 0; best.found && round < kClimbRounds; ++round) {
    const Preference before = best.preference;
    SearchAround(job, before.grams, 1, best);
    if (!(best.preference < before)) break;
  }
  return best;
}

// The first step of the scale (`units` in a gram) at which a value of `perServing` per `serving`
// grams shows (is above 0.1 once cut), by the row arithmetic itself; `perStep` its value a step.
double FirstStepShowing(double perServing, double serving, double perStep, double units) {
  auto shows = [&](double g) {
    return RowNutrient(perServing, g / units / serving, kNutrientScale) > 0;
  };
  const double most = kMostGrams * units;
  double g = std::clamp(std::ceil(0.11 / perStep), 1.0, most + 1);
  while (g > 1 && shows(g - 1)) --g;
  while (g <= most && !shows(g)) ++g;
  return g;
}

bool Reasonable(double x, double most) { return std::isfinite(x) && std::fabs(x) <= most; }

// The menu, the allowance and the ratio as the solver needs them; false when a figure is beyond
// reason.
bool Prepare(const Menu& menu, const MealAllowance& allowance, double ratio,
             const std::array<int, kRows>& unitsPerGram, Job& job) {
  job.allowance = allowance;
  job.ratio = ratio;
  for (double x : {allowance.protein, allowance.carbohydrate, allowance.calories})
    if (!Reasonable(x, kMostFigure)) return false;
  if (!Reasonable(ratio, kMostRatio)) return false;
  ExactMenu& m = job.menu;
  exact::LinearMenu& lin = job.linear;
  m.firstEmpty = menu.rows[0].empty();
  for (int r = 0; r < kRows; ++r) {
    const MenuRow& row = menu.rows[r];
    // Grams beyond any serving (a damaged document) count as the most a row can hold: the
    // solver moves them as it moves any others.
    const double now = std::isfinite(row.grams) ? std::clamp(row.grams, 0.0, kMostGrams) : 0.0;
    job.current[r] = now;
    job.start[r] = row.grams;
    m.filled[r] = !row.empty();
    m.serving[r] = row.label.servingGrams;
    for (Nutrient n : kNutrients) {
      m.label[r][static_cast<int>(n)] = PerServingOf(row.label, n);
      m.held[r][static_cast<int>(n)] = ValueOf(row, n);
    }
    if (!m.filled[r]) {
      for (int n = 0; n < kNutrientCount; ++n) {
        if (!Reasonable(m.held[r][n], kMostFigure)) return false;
        lin.fixed[n] += m.held[r][n];
      }
      continue;
    }
    if (!Reasonable(m.serving[r], kMostFigure)) return false;
    for (double v : m.label[r])
      if (!Reasonable(v, kMostFigure)) return false;
    if (!(m.serving[r] > 0)) {
      // Without a serving size the row shows its label whatever the grams: they only need to be
      // whole and at least 1.
      job.start[r] = std::max(1.0, std::trunc(now));
      for (int n = 0; n < kNutrientCount; ++n)
        lin.fixed[n] += RowNutrient(m.label[r][n], 1, kNutrientScale);
      continue;
    }
    // From here on the row's grams count in steps of its scale.
    const double units = unitsPerGram[r] > 1 ? unitsPerGram[r] : 1;
    m.unitsPerGram[r] = units;
    if (units > 1) m.steadyRatio = ratio;
    exact::FreeRow free;
    free.row = r;
    free.current = now * units;
    for (int n = 0; n < kNutrientCount; ++n) {
      const double a = std::max(0.0, m.label[r][n] / m.serving[r]);
      if (a > kMostPerGram) return false;
      free.perGram[n] = a / units;
      if (a > 0)
        free.showsFrom[n] = FirstStepShowing(m.label[r][n], m.serving[r], free.perGram[n], units);
    }
    job.start[r] = std::max(1.0, std::trunc(now * units));
    job.freeRows.push_back(r);
    lin.rows.push_back(free);
  }
  return true;
}

// The targets the ratio shown and the calories must reach, and the grams' upper bounds.
void SetTargets(Job& job) {
  exact::LinearMenu& lin = job.linear;
  exact::Targets& t = job.targets;
  const double r = job.ratio;
  const exact::RatioWindow window = exact::ShownRatioWindow(r);
  t.ratioLow = window.low;
  t.ratioHigh = window.high;
  const double e = job.allowance.calories;
  t.caloriesLow = e * (1 - kBalanceTolerance);
  t.caloriesHigh = e * (1 + kBalanceTolerance);
  t.protein = job.allowance.protein;
  t.carbohydrate = job.allowance.carbohydrate;

  const double negativeHeld = std::min(0.0, lin.fixed[kK]);
  for (exact::FreeRow& row : lin.rows) {
    const double mostSteps = kMostGrams * job.menu.unitsPerGram[row.row];
    row.lower = 1;
    row.upper = mostSteps;
    const double a = row.perGram[kK];
    if (a > 0) {
      // Beyond this the row alone gives more calories than the meal may have, whatever the cut
      // takes off its value.
      const double most = std::floor((t.caloriesHigh - negativeHeld + 0.12) / a) + 1;
      row.upper = std::clamp(most, 1.0, mostSteps);
    }
    // A value that first shows beyond the grams the row may have is 0 at every one of them, as
    // the row arithmetic gives it (a label value far below a hundredth of a gram): the model
    // must not see it, least of all as a figure many powers of ten below the others.
    for (int n = 0; n < kNutrientCount; ++n)
      if (row.perGram[n] > 0 && row.showsFrom[n] > row.upper) row.perGram[n] = 0;
  }
}

// Where the model's grams leave a value below the first gram that shows it while the inner
// model counted it, the inner model learns that the value vanishes there. False: nothing new.
bool LearnVanishing(Job& job, const std::vector<double>& grams) {
  bool learned = false;
  for (std::size_t i = 0; i < grams.size(); ++i) {
    exact::FreeRow& row = job.linear.rows[i];
    for (int n = 0; n < kNutrientCount; ++n)
      if (row.perGram[n] > 0 && !row.vanishing[n] && grams[i] < row.showsFrom[n]) {
        row.vanishing[n] = true;
        learned = true;
      }
  }
  return learned;
}

// Grams by the inner model, checked by the menu's arithmetic, learning where values vanish;
// when the inner model finds none, the outer model shows where to look, or proves that there is
// nothing to find (`proven`).
Best SolveAndCheck(Job& job, bool& proven) {
  const exact::Deadline& deadline = *job.deadline;
  exact::ModelAnswer outer;
  bool outerSolved = false;
  for (int attempt = 0; attempt <= kRows * kNutrientCount; ++attempt) {
    const exact::ModelAnswer inner =
        exact::SolveModel(job.linear, job.targets, exact::Bounds::Inner, deadline);
    if (inner.Found()) {
      Best best = Refine(job, inner.grams, 1);
      if (best.found) return best;
      if (LearnVanishing(job, inner.grams)) continue;
    }
    if (!outerSolved) {
      outer = exact::SolveModel(job.linear, job.targets, exact::Bounds::Outer, deadline);
      outerSolved = true;
    }
    if (!outer.Found()) {
      proven = outer.verdict == exact::ModelVerdict::NoGrams;
      return {};
    }
    if (!LearnVanishing(job, outer.grams)) break;
  }
  if (!outer.Found()) return {};
  // Only the cut may stand between the model and a solution. A food kept as a garnish, below
  // the grams at which any of its small values shows, is what the lines miss most; then look
  // wider around what the outer model allows.
  for (std::size_t i = 0; i < job.linear.rows.size(); ++i) {
    exact::LinearMenu garnish = job.linear;
    exact::FreeRow& row = garnish.rows[i];
    bool changed = false;
    for (int n = 0; n < kNutrientCount; ++n)
      if (row.perGram[n] > 0 && row.showsFrom[n] > row.lower && !row.vanishing[n])
        changed = row.vanishing[n] = true;
    if (!changed) continue;
    const exact::ModelAnswer inner =
        exact::SolveModel(garnish, job.targets, exact::Bounds::Inner, deadline);
    if (inner.Found()) {
      Best best = Refine(job, inner.grams, 1);
      if (best.found) return best;
    }
  }
  return Refine(job, outer.grams, 2);
}

// Every whole gram the bounds leave, by the row arithmetic: what decides when the model could not.
Best SearchEveryGram(const Job& job) {
  exact::SearchRegion region;
  // The search that proves there are no grams must prune as on whole grams: steadiness, which
  // no range of grams can bound, is looked at only for what it finds.
  region.menu = &job.steadiless;
  region.allowance = job.allowance;
  region.ratio = job.ratio;
  region.start = job.start;
  region.current = job.current;
  region.freeRows = job.freeRows;
  for (const exact::FreeRow& row : job.linear.rows) {
    region.lower[row.row] = row.lower;
    region.upper[row.row] = row.upper;
  }
  std::optional<Preference> found = exact::SearchCompletely(region, *job.deadline);
  if (!found) return {};
  if (job.menu.steadyRatio > 0)
    found->unsteady = exact::Unsteady(job.menu, found->grams, job.freeRows) ? 1 : 0;
  return {true, *found};
}

bool GivesNothing(const Job& job, int n, int also = -1) {
  auto zero = [&](int k) {
    if (job.linear.fixed[k] != 0) return false;
    for (const exact::FreeRow& row : job.linear.rows)
      if (row.perGram[k] != 0) return false;
    return true;
  };
  return zero(n) && (also < 0 || zero(also));
}

// Why no grams meet the prescription, once the model has shown that none can.
ExactOutcome Diagnose(const Job& job) {
  if (GivesNothing(job, kF)) return ExactOutcome::NoFat;
  if (GivesNothing(job, kP, kC)) return ExactOutcome::NoProteinOrCarb;
  if (GivesNothing(job, kK)) return ExactOutcome::NoCalories;
  // Any mix has a ratio between the leanest and the fattiest of its foods.
  const double infinity = std::numeric_limits<double>::infinity();
  double fattest = -infinity, leanest = infinity;
  auto consider = [&](double fat, double denominator) {
    if (fat == 0 && denominator == 0) return;
    const double q = denominator > 0 ? fat / denominator : infinity;
    fattest = std::max(fattest, q);
    leanest = std::min(leanest, q);
  };
  for (const exact::FreeRow& row : job.linear.rows)
    consider(row.perGram[kF], row.perGram[kC] + row.perGram[kP]);
  consider(job.linear.fixed[kF], job.linear.fixed[kC] + job.linear.fixed[kP]);
  const exact::Targets& t = job.targets;
  if (fattest < t.ratioLow) return ExactOutcome::TooLean;
  if (leanest >= t.ratioHigh) return ExactOutcome::TooFat;
  // Row values grow with the grams: the least calories are those of the least grams.
  Grams least = job.start;
  for (const exact::FreeRow& row : job.linear.rows) least[row.row] = row.lower;
  const double leastCalories = Evaluate(job.menu, least).sum[kK];
  if (leastCalories > job.allowance.calories && !Within(job.allowance.calories, leastCalories))
    return ExactOutcome::OverCalories;
  if (const auto reach = exact::ReachWithinCalories(job.linear, t, *job.deadline)) {
    if (reach->mostAboveLow < 0) return ExactOutcome::LeanWithinCalories;
    if (reach->leastBelowHigh > 0) return ExactOutcome::FatWithinCalories;
  }
  return ExactOutcome::NoWholeGrams;
}

ExactBalanceResult Verdict(const Job& job, ExactOutcome outcome, const Grams& grams,
                           const Totals* totals = nullptr) {
  ExactBalanceResult result;
  result.outcome = outcome;
  result.grams = grams;
  ReasonFigures figures{job.ratio, job.allowance.calories, job.allowance.protein};
  if (totals) figures.protein = totals->sum[kP];
  result.reason = ExactReasonText(outcome, figures);
  return result;
}

ExactBalanceResult Solve(const Menu& menu, const MealAllowance& allowance, double ratio,
                         const std::array<int, kRows>& unitsPerGram,
                         const exact::Deadline& deadline) {
  Job job;
  job.deadline = &deadline;
  Grams current{};
  for (int r = 0; r < kRows; ++r) current[r] = menu.rows[r].grams;
  bool anyFood = false;
  for (const MenuRow& row : menu.rows) anyFood = anyFood || !row.empty();
  if (!anyFood) return Verdict(job, ExactOutcome::NoFoods, current);
  if (!(allowance.calories > 0)) return Verdict(job, ExactOutcome::NoAllowance, current);
  if (!(ratio > 0)) return Verdict(job, ExactOutcome::NoRatio, current);
  if (!Prepare(menu, allowance, ratio, unitsPerGram, job))
    return Verdict(job, ExactOutcome::BeyondReason, current);
  if (menu.rows[0].empty()) return Verdict(job, ExactOutcome::FirstRowEmpty, current);
  SetTargets(job);
  job.steadiless = job.menu;
  job.steadiless.steadyRatio = 0;
  if (job.targets.ratioHigh <= job.targets.ratioLow)
    return Verdict(job, ExactOutcome::BeyondReason, current);

  Best best;
  if (job.freeRows.empty()) {
    // Only foods without a serving size: their grams change nothing but their own figure.
    SearchAround(job, job.start, 0, best);
    if (!best.found) return Verdict(job, Diagnose(job), current);
  } else {
    bool proven = false;
    best = SolveAndCheck(job, proven);
    // The model could not tell whether whole grams exist: the verdict must not rest on where its
    // search started, so every gram decides.
    if (!best.found && !proven) best = SearchEveryGram(job);
    if (!best.found) return Verdict(job, Diagnose(job), current);
    if (best.preference.shortfall > 0) {
      // The inner model keeps clear of the tolerances' edges, where the protein allowance may
      // still be in reach: look there before telling the user that protein stays short.
      const exact::ModelAnswer outer =
          exact::SolveModel(job.linear, job.targets, exact::Bounds::Outer, deadline);
      if (outer.Found()) {
        const Best edge = Refine(job, outer.grams, 2);
        if (edge.found && edge.preference < best.preference) best = edge;
      }
    }
  }

  // The grams as they stand, when on the scale and meeting the prescription, give way only to
  // better figures: Balance Exactly on a menu it balanced finds that menu again.
  Grams now = job.start;
  bool whole = true;
  for (int r : job.freeRows) {
    const double units = job.menu.unitsPerGram[r], grams = menu.rows[r].grams;
    now[r] = std::round(grams * units);
    whole = whole && now[r] >= 1 && now[r] / units == grams && now[r] <= kMostGrams * units;
  }
  if (whole) {
    Best stay;
    SearchAround(job, now, 0, stay);
    if (stay.found && stay.preference < best.preference) best = stay;
  }

  const Totals totals = Evaluate(job.menu, best.preference.grams);
  // Short only by what the form can show: the allowance cut to hundredths as every figure is.
  const bool proteinShort =
      exact::Hundredths(totals.sum[kP]) < TruncateTo(allowance.protein, kNutrientScale);
  Grams grams = best.preference.grams;
  for (int r : job.freeRows) grams[r] /= job.menu.unitsPerGram[r];
  return Verdict(job, proteinShort ? ExactOutcome::ProteinShort : ExactOutcome::Met, grams,
                 &totals);
}

}  // namespace

ExactBalanceResult SolveExactBalance(const Menu& menu, const MealAllowance& allowance, double ratio,
                                     std::chrono::milliseconds timeLimit) {
  return SolveExactBalance(menu, allowance, ratio, kWholeGrams, timeLimit);
}

ExactBalanceResult SolveExactBalance(const Menu& menu, const MealAllowance& allowance, double ratio,
                                     const std::array<int, kRows>& unitsPerGram,
                                     std::chrono::milliseconds timeLimit) {
  const exact::Deadline deadline(timeLimit);
  auto unchanged = [&](ExactOutcome outcome) {
    Job job;
    job.ratio = ratio;
    job.allowance = allowance;
    Grams current{};
    for (int r = 0; r < kRows; ++r) current[r] = menu.rows[r].grams;
    return Verdict(job, outcome, current);
  };
  try {
    return Solve(menu, allowance, ratio, unitsPerGram, deadline);
  } catch (const exact::SolverFailed&) {
    return unchanged(ExactOutcome::SolverFailed);
  } catch (const exact::OutOfTime&) {
    return unchanged(ExactOutcome::TimedOut);
  }
}

void ApplyExactGrams(Menu& menu, const std::array<double, kRows>& grams) {
  for (int r = 0; r < kRows; ++r) {
    MenuRow& row = menu.rows[r];
    if (row.empty()) continue;
    row.grams = grams[r];
    RecalculateRow(row);
  }
  UpdateMenuTotals(menu);
}

bool MeetsPrescription(const Menu& menu, const MealAllowance& allowance, double ratio) {
  return Within(ratio, menu.actualRatio) && Within(allowance.calories, menu.totalCalories);
}

}  // namespace dietorix
