#include "menu/exact_balance_model.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <functional>
#include <utility>

namespace dietorix::exact {

namespace {

// Branch-and-bound nodes per stage before the solver keeps the best grams it has found. A node
// count, not a time limit, so that a slower machine gives the same grams.
constexpr int kNodeLimit = 300;
// A stage stops once no grams can beat its best by more than this: the cut to hundredths
// makes finer differences on the straight lines meaningless (grams moved: whole grams).
constexpr double kProteinGap = 0.02, kCarbGap = 0.02, kMovedGap = 1;
// How much of a stage's best the later stages may give up: half the tenth of a gram in which
// the solver compares protein and carbohydrate.
constexpr double kProteinKeep = 0.05, kCarbKeep = 0.05, kReached = 1e-6;
// A shortfall of protein weighs this many times the same excess.
constexpr double kShortfallWeight = 100;
// The cut takes at most a hundredth off a value that shows; a value that may vanish loses all
// of itself, at most just over 0.1. Rounding of the products adds at most a trace.
constexpr double kCut = 0.01, kVanish = 0.111, kTrace = 1e-9;
// Denominators below this are no ratio at all.
constexpr double kLeastDenominator = 0.01;
// Simplex iterations per solve of the model's relaxation. The model has a few dozen rows and
// columns and a real menu takes tens of iterations; a solve that takes this many goes round in
// circles (figures of very different sizes), and only the time limit would end it.
constexpr int kIterationLimit = 5000;

// Columns: the grams of the free rows, the protein shortfall and excess, the carbohydrate
// shortfall and excess, then the grams moved up and down per row. Rows as listed.
struct Layout {
  int n = 0;
  int Grams(int i) const { return 1 + i; }
  int ProteinShort() const { return n + 1; }
  int ProteinOver() const { return n + 2; }
  int CarbShort() const { return n + 3; }
  int CarbOver() const { return n + 4; }
  int MovedUp(int i) const { return n + 5 + i; }
  int MovedDown(int i) const { return 2 * n + 5 + i; }
  int Columns() const { return 3 * n + 4; }
  static constexpr int kRatioLow = 1, kRatioHigh = 2, kDenominator = 3, kFat = 4, kCalories = 5,
                       kProtein = 6, kCarb = 7, kCarbDistance = 8;
  int Moved(int i) const { return 9 + i; }
  int Rows() const { return 8 + n; }
};

// The straight lines the model uses, with what the cut may take off and rounding may add, for
// the bounds asked for.
struct Lines {
  std::vector<std::array<double, kNutrientCount>> perGram;
  std::vector<double> upper;
  std::array<double, kNutrientCount> loss{}, gain{};
};

Lines LinesOf(const LinearMenu& m, Bounds bounds) {
  Lines lines;
  for (const FreeRow& row : m.rows) {
    std::array<double, kNutrientCount> a = row.perGram;
    double upper = row.upper;
    for (int n = 0; n < kNutrientCount; ++n) {
      if (a[n] == 0) continue;
      const bool mayVanish = row.showsFrom[n] > row.lower;
      if (bounds == Bounds::Inner && mayVanish && row.vanishing[n]) {
        // Held below the first gram that shows it, the value is 0.
        a[n] = 0;
        upper = std::min(upper, row.showsFrom[n] - 1);
        continue;
      }
      // Inner: the grams are taken to show the value, so only the cut counts; a guess the menu's
      // arithmetic then checks.
      lines.loss[n] += (bounds == Bounds::Outer && mayVanish ? kVanish : kCut) + kTrace;
      lines.gain[n] += kTrace * (1 + a[n] * row.upper);
    }
    lines.perGram.push_back(a);
    lines.upper.push_back(std::max(upper, row.lower));
  }
  return lines;
}

// GLPK ends the program on an internal error (a numerical dead end it asserts against) unless
// its error hook jumps out. A solve must never take the open documents with it: the hook jumps
// back to the routine's caller, GLPK's environment is freed whole (it cannot be used after the
// jump), and SolverFailed goes up to the caller.
std::jmp_buf* gErrorJump = nullptr;
int gEnvironment = 0;  // counts the environments freed after an error

void SolverError(void*) {
  if (gErrorJump) std::longjmp(*gErrorJump, 1);
}

// Every line GLPK would print is dropped: the cli's standard output is its JSON, and GLPK
// prints its error messages even with its terminal output off.
int Silence(void*, const char*) { return 1; }

void PrepareSolver() {
  glp_term_out(GLP_OFF);
  glp_term_hook(Silence, nullptr);
  glp_error_hook(SolverError, nullptr);
}

class Problem {
 public:
  Problem() : lp_(glp_create_prob()), environment_(gEnvironment) {}
  ~Problem() {
    if (environment_ == gEnvironment) glp_delete_prob(lp_);
  }
  Problem(const Problem&) = delete;
  Problem& operator=(const Problem&) = delete;
  glp_prob* Get() const { return lp_; }

  void SetRow(int row, const Terms& terms) { SetMatrixRow(lp_, row, terms); }

 private:
  glp_prob* lp_;
  int environment_;
};

// Sum over the free rows of (fat - k x (carbohydrate + protein)) per gram.
Terms RatioTerms(const Lines& lines, const Layout& l, double k) {
  Terms terms;
  for (int i = 0; i < l.n; ++i) {
    const auto& a = lines.perGram[i];
    terms.push_back({l.Grams(i), a[kF] - k * (a[kC] + a[kP])});
  }
  return terms;
}

Terms NutrientTerms(const Lines& lines, const Layout& l, int n, int also = -1) {
  Terms terms;
  for (int i = 0; i < l.n; ++i)
    terms.push_back({l.Grams(i), lines.perGram[i][n] + (also < 0 ? 0 : lines.perGram[i][also])});
  return terms;
}

// The ratio, denominator, fat and calorie rows: for inner bounds the worst the cut can do must
// still meet the targets; for outer bounds the best it can do must.
void SetTargetBounds(glp_prob* lp, const LinearMenu& m, const Lines& lines, const Targets& t,
                     Bounds bounds) {
  const auto& fixed = m.fixed;
  const auto& loss = lines.loss;
  const auto& gain = lines.gain;
  const double fixedD = fixed[kC] + fixed[kP];
  const double lossD = loss[kC] + loss[kP];
  const double gainD = gain[kC] + gain[kP];
  const double margin = 1e-9;
  if (bounds == Bounds::Inner) {
    glp_set_row_bnds(lp, Layout::kRatioLow, GLP_LO,
                     loss[kF] + t.ratioLow * (fixedD + gainD) - fixed[kF] + margin, 0);
    glp_set_row_bnds(lp, Layout::kRatioHigh, GLP_UP, 0,
                     t.ratioHigh * (fixedD - lossD) - fixed[kF] - gain[kF] - margin);
    glp_set_row_bnds(lp, Layout::kDenominator, GLP_LO, kLeastDenominator + lossD - fixedD, 0);
    glp_set_row_bnds(lp, Layout::kFat, GLP_FR, 0, 0);
    glp_set_row_bnds(lp, Layout::kCalories, GLP_DB, t.caloriesLow + loss[kK] - fixed[kK] + margin,
                     t.caloriesHigh - gain[kK] - fixed[kK] - margin);
    return;
  }
  glp_set_row_bnds(lp, Layout::kRatioLow, GLP_LO,
                   t.ratioLow * (fixedD - lossD) - fixed[kF] - gain[kF] - margin, 0);
  glp_set_row_bnds(lp, Layout::kRatioHigh, GLP_UP, 0,
                   loss[kF] + t.ratioHigh * (fixedD + gainD) - fixed[kF] + margin);
  // A value that shows is at least 0.11; with fixed values in the sums that need not hold.
  const double leastD = fixedD == 0 ? 0.11 : 0;
  const double leastF = fixed[kF] == 0 ? 0.11 : 0;
  glp_set_row_bnds(lp, Layout::kDenominator, GLP_LO, leastD - gainD - fixedD - margin, 0);
  glp_set_row_bnds(lp, Layout::kFat, GLP_LO, leastF - gain[kF] - fixed[kF] - margin, 0);
  glp_set_row_bnds(lp, Layout::kCalories, GLP_DB, t.caloriesLow - gain[kK] - fixed[kK] - margin,
                   t.caloriesHigh + loss[kK] - fixed[kK] + margin);
}

// For inner bounds, protein at its allowance must stay there after the cut.
double ProteinTarget(const Lines& lines, const Targets& t, Bounds bounds) {
  return t.protein + (bounds == Bounds::Inner ? lines.loss[kP] : 0);
}

void BuildModel(Problem& problem, const LinearMenu& m, const Lines& lines, const Targets& t,
                Bounds bounds, const Layout& l) {
  glp_prob* lp = problem.Get();
  glp_set_obj_dir(lp, GLP_MIN);
  glp_add_cols(lp, l.Columns());
  for (int i = 0; i < l.n; ++i) {
    const double lower = m.rows[i].lower, upper = lines.upper[i];
    glp_set_col_kind(lp, l.Grams(i), GLP_IV);
    glp_set_col_bnds(lp, l.Grams(i), lower == upper ? GLP_FX : GLP_DB, lower, upper);
    glp_set_col_bnds(lp, l.MovedUp(i), GLP_LO, 0, 0);
    glp_set_col_bnds(lp, l.MovedDown(i), GLP_LO, 0, 0);
  }
  for (int c : {l.ProteinShort(), l.ProteinOver(), l.CarbShort(), l.CarbOver()})
    glp_set_col_bnds(lp, c, GLP_LO, 0, 0);

  glp_add_rows(lp, l.Rows());
  problem.SetRow(Layout::kRatioLow, RatioTerms(lines, l, t.ratioLow));
  problem.SetRow(Layout::kRatioHigh, RatioTerms(lines, l, t.ratioHigh));
  problem.SetRow(Layout::kDenominator, NutrientTerms(lines, l, kC, kP));
  problem.SetRow(Layout::kFat, NutrientTerms(lines, l, kF));
  problem.SetRow(Layout::kCalories, NutrientTerms(lines, l, kK));
  SetTargetBounds(lp, m, lines, t, bounds);

  // protein + shortfall - excess = allowance; the same for carbohydrate.
  Terms protein = NutrientTerms(lines, l, kP);
  protein.insert(protein.end(), {{l.ProteinShort(), 1}, {l.ProteinOver(), -1}});
  problem.SetRow(Layout::kProtein, protein);
  const double proteinTarget = ProteinTarget(lines, t, bounds) - m.fixed[kP];
  glp_set_row_bnds(lp, Layout::kProtein, GLP_FX, proteinTarget, proteinTarget);
  Terms carb = NutrientTerms(lines, l, kC);
  carb.insert(carb.end(), {{l.CarbShort(), 1}, {l.CarbOver(), -1}});
  problem.SetRow(Layout::kCarb, carb);
  const double carbTarget = t.carbohydrate - m.fixed[kC];
  glp_set_row_bnds(lp, Layout::kCarb, GLP_FX, carbTarget, carbTarget);
  problem.SetRow(Layout::kCarbDistance, {{l.CarbShort(), 1}, {l.CarbOver(), 1}});
  glp_set_row_bnds(lp, Layout::kCarbDistance, GLP_FR, 0, 0);

  // grams + moved down - moved up = grams now.
  for (int i = 0; i < l.n; ++i) {
    problem.SetRow(l.Moved(i), {{l.Grams(i), 1}, {l.MovedDown(i), 1}, {l.MovedUp(i), -1}});
    glp_set_row_bnds(lp, l.Moved(i), GLP_FX, m.rows[i].current, m.rows[i].current);
  }
  Guarded([&] {
    glp_scale_prob(lp, GLP_SF_AUTO);
    return 0;
  });
}

// Every column's value for given grams, as the model's equations make them (index 0 unused).
std::vector<double> ColumnsFor(const LinearMenu& m, const Lines& lines, const Targets& t,
                               Bounds bounds, const Layout& l, const std::vector<double>& grams) {
  const double allowance = ProteinTarget(lines, t, bounds);
  std::vector<double> x(l.Columns() + 1, 0.0);
  double protein = m.fixed[kP], carb = m.fixed[kC];
  for (int i = 0; i < l.n; ++i) {
    x[l.Grams(i)] = grams[i];
    protein += lines.perGram[i][kP] * grams[i];
    carb += lines.perGram[i][kC] * grams[i];
    x[l.MovedUp(i)] = std::max(0.0, grams[i] - m.rows[i].current);
    x[l.MovedDown(i)] = std::max(0.0, m.rows[i].current - grams[i]);
  }
  x[l.ProteinShort()] = std::max(0.0, allowance - protein);
  x[l.ProteinOver()] = std::max(0.0, protein - allowance);
  x[l.CarbShort()] = std::max(0.0, t.carbohydrate - carb);
  x[l.CarbOver()] = std::max(0.0, carb - t.carbohydrate);
  return x;
}

// The solver takes an offered solution without checking its rows: only grams that satisfy
// every row and bound may be offered.
bool Satisfies(glp_prob* lp, const std::vector<double>& x) {
  const double tolerance = 1e-7;
  auto within = [&](int type, double value, double lb, double ub) {
    const double slack = tolerance * (1 + std::fabs(value));
    switch (type) {
      case GLP_LO: return value >= lb - slack;
      case GLP_UP: return value <= ub + slack;
      case GLP_DB:
      case GLP_FX: return value >= lb - slack && value <= ub + slack;
      default: return true;
    }
  };
  const int columns = glp_get_num_cols(lp);
  for (int j = 1; j <= columns; ++j)
    if (!within(glp_get_col_type(lp, j), x[j], glp_get_col_lb(lp, j), glp_get_col_ub(lp, j)))
      return false;
  std::vector<int> index(columns + 1);
  std::vector<double> value(columns + 1);
  for (int i = 1; i <= glp_get_num_rows(lp); ++i) {
    const int count = glp_get_mat_row(lp, i, index.data(), value.data());
    double sum = 0;
    for (int k = 1; k <= count; ++k) sum += value[k] * x[index[k]];
    if (!within(glp_get_row_type(lp, i), sum, glp_get_row_lb(lp, i), glp_get_row_ub(lp, i)))
      return false;
  }
  return true;
}

// What a stage's search needs in its callback.
struct Search {
  std::vector<const std::vector<double>*> seeds;  // grams offered before the search starts
  bool seeded = false;
  double gap = 0;
  int nodes = 0;
  const Deadline* deadline = nullptr;
};

void Steer(glp_tree* tree, void* info) {
  Search& s = *static_cast<Search*>(info);
  switch (glp_ios_reason(tree)) {
    case GLP_IHEUR:
      if (!s.seeded) {
        s.seeded = true;
        // The solver takes each that satisfies the rows and beats what it holds.
        for (const std::vector<double>* seed : s.seeds) glp_ios_heur_sol(tree, seed->data());
      }
      break;
    case GLP_ISELECT: {
      glp_prob* lp = glp_ios_get_prob(tree);
      const int best = glp_ios_best_node(tree);
      const bool haveGrams = glp_mip_status(lp) == GLP_FEAS;
      if (++s.nodes > kNodeLimit || s.deadline->Passed() ||
          (haveGrams && best != 0 && glp_mip_obj_val(lp) - glp_ios_node_bound(tree, best) <= s.gap))
        glp_ios_terminate(tree);
      break;
    }
    default: break;
  }
}

glp_smcp SimplexControls(const Deadline& deadline) {
  glp_smcp simplex;
  glp_init_smcp(&simplex);
  simplex.msg_lev = GLP_MSG_OFF;
  simplex.it_lim = kIterationLimit;
  simplex.tm_lim = deadline.MillisecondsLeft();
  return simplex;
}

struct StageResult {
  ModelVerdict verdict = ModelVerdict::Unsettled;
  double value = 0;  // the best value, when found
  bool Found() const { return verdict == ModelVerdict::Found; }
};

// Minimises the objective set on the problem over whole grams, starting from the seed when
// given.
StageResult SolveStage(glp_prob* lp, Search& search, const Deadline& deadline) {
  glp_smcp simplex = SimplexControls(deadline);
  if (Guarded([&] { return glp_simplex(lp, &simplex); }) != 0) {
    deadline.Check();
    // A basis the stage before left can turn singular once bounds moved: start afresh.
    glp_adv_basis(lp, 0);
    simplex.tm_lim = deadline.MillisecondsLeft();
    if (Guarded([&] { return glp_simplex(lp, &simplex); }) != 0) {
      deadline.Check();
      return {};
    }
  }
  const int relaxed = glp_get_status(lp);
  if (relaxed == GLP_NOFEAS) return {ModelVerdict::NoGrams};
  if (relaxed != GLP_OPT) return {};

  glp_iocp mip;
  glp_init_iocp(&mip);
  mip.msg_lev = GLP_MSG_OFF;
  mip.presolve = GLP_OFF;
  mip.tm_lim = deadline.MillisecondsLeft();
  mip.cb_func = Steer;
  mip.cb_info = &search;
  search.deadline = &deadline;
  const int ret = Guarded([&] { return glp_intopt(lp, &mip); });
  deadline.Check();
  const int status = glp_mip_status(lp);
  // The solver's own search of whole grams prunes by its tolerances, so even one that ran to
  // its end proves nothing here: only the relaxation above does.
  if (ret != 0 && ret != GLP_ESTOP) return {};
  if (status != GLP_OPT && status != GLP_FEAS) return {};
  return {ModelVerdict::Found, glp_mip_obj_val(lp)};
}

void SetObjective(glp_prob* lp, const Layout& l, const Terms& terms) {
  for (int c = 1; c <= l.Columns(); ++c) glp_set_obj_coef(lp, c, 0);
  for (auto [column, coefficient] : terms) glp_set_obj_coef(lp, column, coefficient);
}

}  // namespace

void SetMatrixRow(glp_prob* lp, int row, const Terms& terms) {
  std::vector<int> index{0};
  std::vector<double> value{0};
  for (auto [column, coefficient] : terms) {
    if (coefficient == 0) continue;
    index.push_back(column);
    value.push_back(coefficient);
  }
  glp_set_mat_row(lp, row, static_cast<int>(index.size()) - 1, index.data(), value.data());
}

// Only GLPK's own frames, the callback and std::function's call (none holds anything to
// destroy) lie between the setjmp here and the jump.
int Guarded(const std::function<int()>& routine) {
  PrepareSolver();
  std::jmp_buf jump;
  gErrorJump = &jump;
  if (setjmp(jump) != 0) {
    gErrorJump = nullptr;
    glp_free_env();
    ++gEnvironment;
    throw SolverFailed{};
  }
  const int result = routine();
  gErrorJump = nullptr;
  return result;
}

ModelAnswer SolveModel(const LinearMenu& m, const Targets& t, Bounds bounds,
                       const Deadline& deadline) {
  PrepareSolver();
  Layout l;
  l.n = static_cast<int>(m.rows.size());
  if (l.n == 0) return {};
  const Lines lines = LinesOf(m, bounds);
  Problem problem;
  glp_prob* lp = problem.Get();
  BuildModel(problem, m, lines, t, bounds, l);

  std::vector<double> grams(l.n);
  std::vector<double> seed;
  auto keep = [&] {
    for (int i = 0; i < l.n; ++i) grams[i] = std::round(glp_mip_col_val(lp, l.Grams(i)));
    seed = ColumnsFor(m, lines, t, bounds, l, grams);
  };
  auto stage = [&](const Terms& objective, double gap, const std::vector<double>* first = nullptr) {
    SetObjective(lp, l, objective);
    Search search;
    if (first && Satisfies(lp, *first)) search.seeds.push_back(first);
    if (!seed.empty() && Satisfies(lp, seed)) search.seeds.push_back(&seed);
    search.gap = gap;
    return SolveStage(lp, search, deadline);
  };

  StageResult best =
      stage({{l.ProteinShort(), kShortfallWeight}, {l.ProteinOver(), 1}}, kProteinGap);
  if (!best.Found()) return {best.verdict, {}};
  keep();
  // Each later stage keeps the earlier bests; should one find nothing (the solver's
  // tolerances), the grams of the stage before stand.
  // Protein that reached its allowance keeps it: only an excess or a shortfall that is there
  // may grow a little.
  for (int c : {l.ProteinShort(), l.ProteinOver()}) {
    const double value = glp_mip_col_val(lp, c);
    glp_set_col_bnds(lp, c, GLP_DB, 0, value + (value < kReached ? kReached : kProteinKeep));
  }
  if (!(best = stage({{l.CarbShort(), 1}, {l.CarbOver(), 1}}, kCarbGap)).Found())
    return {ModelVerdict::Found, grams};
  keep();
  glp_set_row_bnds(lp, Layout::kCarbDistance, GLP_UP, 0, best.value + kCarbKeep);
  Terms moved;
  for (int i = 0; i < l.n; ++i) moved.insert(moved.end(), {{l.MovedUp(i), 1}, {l.MovedDown(i), 1}});
  // The grams as they stand move nothing: when they keep the bests, nothing beats them.
  std::vector<double> now(l.n);
  for (int i = 0; i < l.n; ++i)
    now[i] = std::clamp(std::trunc(m.rows[i].current), m.rows[i].lower, lines.upper[i]);
  const std::vector<double> stay = ColumnsFor(m, lines, t, bounds, l, now);
  if (stage(moved, kMovedGap, &stay).Found()) keep();
  return {ModelVerdict::Found, grams};
}

std::optional<RatioReach> ReachWithinCalories(const LinearMenu& m, const Targets& t,
                                              const Deadline& deadline) {
  PrepareSolver();
  Layout l;
  l.n = static_cast<int>(m.rows.size());
  if (l.n == 0) return std::nullopt;
  const Lines lines = LinesOf(m, Bounds::Outer);
  Problem problem;
  glp_prob* lp = problem.Get();
  BuildModel(problem, m, lines, t, Bounds::Outer, l);
  // Only the calories and the grams' bounds stay, on continuous grams.
  for (int row : {Layout::kRatioLow, Layout::kRatioHigh, Layout::kDenominator, Layout::kFat})
    glp_set_row_bnds(lp, row, GLP_FR, 0, 0);

  const double fixedD = m.fixed[kC] + m.fixed[kP];
  auto extreme = [&](double k, int direction) -> std::optional<double> {
    SetObjective(lp, l, RatioTerms(lines, l, k));
    glp_set_obj_dir(lp, direction);
    glp_smcp simplex = SimplexControls(deadline);
    const int ret = Guarded([&] { return glp_simplex(lp, &simplex); });
    deadline.Check();
    if (ret != 0 || glp_get_status(lp) != GLP_OPT) return std::nullopt;
    return glp_get_obj_val(lp) + m.fixed[kF] - k * fixedD;
  };
  const std::optional<double> most = extreme(t.ratioLow, GLP_MAX);
  const std::optional<double> least = extreme(t.ratioHigh, GLP_MIN);
  if (!most || !least) return std::nullopt;
  return RatioReach{*most, *least};
}

}  // namespace dietorix::exact
