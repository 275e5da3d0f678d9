#include "menu/plan_model.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "menu/exact_balance_model.h"

namespace dietorix::plan {

namespace {

using exact::kC;
using exact::kF;
using exact::kK;
using exact::kP;

// Branch-and-bound nodes before the search keeps the best plan it has found: a count, so that
// a slower machine gives the same menus.
constexpr int kNodeLimit = 4000;
// Weights of the objective: a menu left empty outweighs every gram of protein or carbohydrate
// off its allowance in all the others; a shortfall of protein weighs more than an excess, as in
// Balance Exactly; one more appearance of the most used food weighs less than a tenth of a gram.
constexpr double kEmptyMenuWeight = 1e4, kShortfallWeight = 10, kSpreadWeight = 0.05;
// The search stops once no plan can beat its best by more than this: as many menus filled as
// can be, and no more than a gram of protein or carbohydrate to gain over all of them.
constexpr double kGap = 1;

using exact::Terms;

class Builder {
 public:
  explicit Builder(glp_prob* lp) : lp_(lp) {}
  int Column(int kind, double lower, double upper, double cost) {
    const int c = glp_add_cols(lp_, 1);
    glp_set_col_kind(lp_, c, kind);
    if (kind == GLP_BV)
      glp_set_col_bnds(lp_, c, GLP_DB, 0, 1);
    else
      glp_set_col_bnds(lp_, c, upper > lower ? GLP_DB : GLP_LO, lower, upper);
    glp_set_obj_coef(lp_, c, cost);
    return c;
  }
  void Row(const Terms& terms, int type, double lower, double upper) {
    const int r = glp_add_rows(lp_, 1);
    glp_set_row_bnds(lp_, r, type, lower, upper);
    exact::SetMatrixRow(lp_, r, terms);
  }
  void AtLeast(const Terms& terms, double lower) { Row(terms, GLP_LO, lower, 0); }
  void AtMost(const Terms& terms, double upper) { Row(terms, GLP_UP, 0, upper); }

 private:
  glp_prob* lp_;
};

struct Columns {
  std::vector<int> filled;                   // [menu]
  std::vector<std::vector<int>> has, grams;  // [menu][food]
};

// What the callback watches: the node budget, the user's cancel and the deadline.
struct Watch {
  const ModelControl* control = nullptr;
  int nodes = 0;
  bool cancelled = false, late = false, budgetSpent = false, closeEnough = false;
};

void Steer(glp_tree* tree, void* info) {
  Watch& w = *static_cast<Watch*>(info);
  if (glp_ios_reason(tree) != GLP_ISELECT) return;
  ++w.nodes;
  if (w.control->progress) w.control->progress(std::min(1.0, double(w.nodes) / kNodeLimit));
  if (w.control->cancel && w.control->cancel->load()) w.cancelled = true;
  if (w.control->deadline->Passed()) w.late = true;
  if (w.nodes > kNodeLimit) w.budgetSpent = true;
  glp_prob* lp = glp_ios_get_prob(tree);
  const int best = glp_ios_best_node(tree);
  if (glp_mip_status(lp) == GLP_FEAS && best != 0 &&
      glp_mip_obj_val(lp) - glp_ios_node_bound(tree, best) <= kGap)
    w.closeEnough = true;
  if (w.cancelled || w.late || w.budgetSpent || w.closeEnough) glp_ios_terminate(tree);
}

// The rows of one menu: its foods and grams, the targets, the roles, and how far protein and
// carbohydrate fall from their allowances.
void AddMenu(Builder& b, const PlanModel& m, const ModelMenu& menu, int filled,
             const std::vector<int>& has, const std::vector<int>& grams) {
  const ModelTargets& t = m.targets;
  const int n = static_cast<int>(m.foods.size());
  Terms count, low, high, calories, protein, carb;
  for (int f = 0; f < n; ++f) {
    const exact::Values& a = m.foods[f].perGram;
    // Chosen, the food holds at least its least grams and at most its upper grams.
    b.AtMost({{grams[f], 1}, {has[f], -m.foods[f].upper}}, 0);
    b.AtLeast({{grams[f], 1}, {has[f], -kLeastPlannedGrams}}, 0);
    b.AtMost({{has[f], 1}, {filled, -1}}, 0);
    count.push_back({has[f], 1});
    low.push_back({grams[f], a[kF] - t.ratioLow * (a[kC] + a[kP])});
    high.push_back({grams[f], a[kF] - t.ratioHigh * (a[kC] + a[kP])});
    calories.push_back({grams[f], a[kK]});
    protein.push_back({grams[f], a[kP]});
    carb.push_back({grams[f], a[kC]});
  }
  Terms most = count;
  most.push_back({filled, -m.foodsPerMenu});
  b.AtMost(most, 0);
  b.AtLeast(low, 0);
  b.AtMost(high, 0);
  calories.push_back({filled, -t.caloriesLow});
  b.AtLeast(calories, 0);
  calories.back() = {filled, -t.caloriesHigh};
  b.AtMost(calories, 0);
  for (FoodRole role : {FoodRole::Fat, FoodRole::Protein, FoodRole::Produce}) {
    Terms ofRole;
    for (int f = 0; f < n; ++f)
      if (m.foods[f].role == role) ofRole.push_back({has[f], 1});
    if (ofRole.empty()) continue;
    ofRole.push_back({filled, -1});
    b.AtLeast(ofRole, 0);
  }
  // protein + shortfall - excess = allowance when filled; the same for carbohydrate.
  const int proteinShort = b.Column(GLP_CV, 0, 0, kShortfallWeight);
  const int proteinOver = b.Column(GLP_CV, 0, 0, 1);
  const int carbShort = b.Column(GLP_CV, 0, 0, 1);
  const int carbOver = b.Column(GLP_CV, 0, 0, 1);
  protein.insert(protein.end(), {{proteinShort, 1}, {proteinOver, -1}, {filled, -t.protein}});
  b.Row(protein, GLP_FX, 0, 0);
  carb.insert(carb.end(), {{carbShort, 1}, {carbOver, -1}, {filled, -t.carbohydrate}});
  b.Row(carb, GLP_FX, 0, 0);
  // Differs from each kept menu of its day: some food of the one is not in the other.
  for (const std::set<int>& kept : menu.differFrom) {
    Terms terms;
    for (int f = 0; f < n; ++f) terms.push_back({has[f], kept.count(f) ? -1.0 : 1.0});
    b.AtLeast(terms, 1 - static_cast<double>(kept.size()));
  }
  for (const std::set<int>& set : menu.excluded) {
    Terms terms;
    for (int f = 0; f < n; ++f) terms.push_back({has[f], set.count(f) ? 1.0 : -1.0});
    b.AtMost(terms, static_cast<double>(set.size()) - 1);
  }
}

// Two menus of one day, when both are filled, differ in at least one food.
void AddDiffer(Builder& b, const Columns& c, int i, int j, int n) {
  Terms differ;
  for (int f = 0; f < n; ++f) {
    const int d = b.Column(GLP_BV, 0, 1, 0);
    b.AtMost({{d, 1}, {c.has[i][f], -1}, {c.has[j][f], -1}}, 0);
    b.AtMost({{d, 1}, {c.has[i][f], 1}, {c.has[j][f], 1}}, 2);
    differ.push_back({d, 1});
  }
  differ.insert(differ.end(), {{c.filled[i], -1}, {c.filled[j], -1}});
  b.AtLeast(differ, -1);
}

void AddVariety(Builder& b, const PlanModel& m, const Columns& c) {
  const int n = static_cast<int>(m.foods.size());
  const int menus = static_cast<int>(m.menus.size());
  const int spread = b.Column(GLP_CV, 0, 0, kSpreadWeight);
  for (int f = 0; f < n; ++f) {
    Terms week;
    for (int i = 0; i < menus; ++i) week.push_back({c.has[i][f], 1});
    b.AtMost(week, m.perWeekLeft[f]);
    week.push_back({spread, -1});
    b.AtMost(week, -m.keptWeekCount[f]);
  }
  for (std::size_t day = 0; day < m.perDayLeft.size(); ++day)
    for (int f = 0; f < n; ++f) {
      Terms inDay;
      for (int i = 0; i < menus; ++i)
        if (m.menus[i].day == static_cast<int>(day)) inDay.push_back({c.has[i][f], 1});
      if (!inDay.empty()) b.AtMost(inDay, m.perDayLeft[day][f]);
    }
  if (!m.mealsDiffer) return;
  for (int i = 0; i < menus; ++i)
    for (int j = i + 1; j < menus; ++j)
      if (m.menus[i].day == m.menus[j].day) AddDiffer(b, c, i, j, n);
}

// Deletes the problem unless GLPK's environment went with an error (see Guarded).
struct ProblemOwner {
  glp_prob* lp = glp_create_prob();
  bool failed = false;
  ~ProblemOwner() {
    if (!failed) glp_delete_prob(lp);
  }
};

}  // namespace

ModelSolution SolvePlanModel(const PlanModel& m, const ModelControl& control) {
  ModelSolution solution;
  ProblemOwner owner;
  glp_prob* lp = owner.lp;
  Builder b(lp);
  const int n = static_cast<int>(m.foods.size());
  const int menus = static_cast<int>(m.menus.size());
  Columns c;
  for (int i = 0; i < menus; ++i) {
    c.filled.push_back(b.Column(GLP_BV, 0, 1, -kEmptyMenuWeight));
    c.has.emplace_back();
    c.grams.emplace_back();
    for (int f = 0; f < n; ++f) {
      c.has[i].push_back(b.Column(GLP_BV, 0, 1, 0));
      c.grams[i].push_back(b.Column(GLP_CV, 0, m.foods[f].upper, 0));
    }
    AddMenu(b, m, m.menus[i], c.filled[i], c.has[i], c.grams[i]);
  }
  AddVariety(b, m, c);
  glp_set_obj_dir(lp, GLP_MIN);

  Watch watch;
  watch.control = &control;
  glp_iocp mip;
  glp_init_iocp(&mip);
  mip.msg_lev = GLP_MSG_OFF;
  mip.presolve = GLP_ON;
  // Depth first with the feasibility pump: plans that fill every menu come within a few
  // hundred nodes; cuts cost more time at the root than they save on these models.
  mip.fp_heur = GLP_ON;
  mip.bt_tech = GLP_BT_DFS;
  mip.mip_gap = 0;
  mip.tm_lim = control.deadline->MillisecondsLeft();
  mip.cb_func = Steer;
  mip.cb_info = &watch;
  int ret = 0;
  try {
    ret = exact::Guarded([&] { return glp_intopt(lp, &mip); });
  } catch (const exact::SolverFailed&) {
    owner.failed = true;
    return solution;
  }
  if (watch.cancelled) return {ModelStatus::Cancelled, false, {}};
  if (watch.late || ret == GLP_ETMLIM) return {ModelStatus::TimedOut, false, {}};
  const int status = glp_mip_status(lp);
  if ((ret != 0 && ret != GLP_ESTOP) || (status != GLP_OPT && status != GLP_FEAS)) return solution;
  solution.status = ModelStatus::Solved;
  // Within the gap, the menus filled are as many as can be.
  solution.proven = (ret == 0 && status == GLP_OPT) || watch.closeEnough;
  solution.grams.assign(menus, std::vector<double>(n, 0));
  for (int i = 0; i < menus; ++i) {
    if (glp_mip_col_val(lp, c.filled[i]) < 0.5) continue;
    for (int f = 0; f < n; ++f)
      if (glp_mip_col_val(lp, c.has[i][f]) > 0.5)
        solution.grams[i][f] = std::max(1.0, glp_mip_col_val(lp, c.grams[i][f]));
  }
  return solution;
}

}  // namespace dietorix::plan
