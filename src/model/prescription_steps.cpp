/*
 * Keeps the dated steps of a prescription: reads and writes them as rows of a document section,
 * checks them, builds schedules that raise or lower the ratio, and applies one step to the working
 * copy. Steps hold their figures as text, so CheckStep parses them before ApplyPrescriptionStep
 * passes them to the field edits. Applying then runs the diet plan, balances the menus, records a
 * visit and marks the step applied, in that order. Reading and writing sort by date alike, so an
 * index into StepsOf's result keeps its meaning.
 */
#include "model/prescription_steps.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "diet/prescription_limits.h"
#include "domain/number_text.h"
#include "model/field_edits.h"
#include "model/visit_record.h"

namespace dietorix {

namespace {

// The fields of a stored step. StepsOf and StepsPayload must list the same seven in the same
// order, or saved steps are read into the wrong fields.
constexpr std::size_t kColumns = 7;
constexpr long kMostMeals = 6;
constexpr double kMostCaloriesPerKg = 200;
constexpr double kMostCaloriesPerDay = 6000;
// Counts the final ratio as well, so a ladder has at most 20 steps before its end.
constexpr std::size_t kMostScheduleSteps = 21;

FollowUpProblem Problem(std::size_t row, std::string field, std::string message) {
  return {row, std::move(field), std::move(message)};
}

// A figure as a person writes it: "2", "2.5", "200".
std::string Plain(double value) {
  char text[32];
  // %g keeps six significant digits, which drops the rounding noise of repeated steps:
  // 2.3000000000000003 is written "2.3".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// An empty text, or a number in (0, most].
bool IsCalories(std::string_view text, double most) {
  // Both calorie figures of a step are optional, so an empty one passes.
  if (text.empty()) return true;
  const std::optional<double> value = StrictTextToDouble(text);
  return value && *value > 0 && *value <= most;
}

std::string IsoText(std::chrono::year_month_day date) {
  char text[16];
  // Zero padding to a fixed width makes the order of the texts the order of the dates, which the
  // sorting and NextStep rely on.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// The months after `date`; the 31st of a shorter month falls on its last day.
std::chrono::year_month_day MonthsAfter(std::chrono::year_month_day date, int months) {
  const std::chrono::year_month ym =
      std::chrono::year_month(date.year(), date.month()) + std::chrono::months(months);
  // The last day is looked up for the target month and year, so 2024-01-31 plus one month gives
  // 2024-02-29, and 2023-01-31 gives 2023-02-28.
  const std::chrono::day last =
      std::chrono::year_month_day_last(ym.year(), std::chrono::month_day_last(ym.month())).day();
  return {ym.year(), ym.month(), std::min(date.day(), last)};
}

// Ratios from `from` to `to` by `by`, whichever way `to` lies; the last is `to` itself.
std::vector<double> RatioLadder(double from, double to, double by) {
  std::vector<double> ratios;
  // Written as !(by > 0) so that a NaN step is turned away along with zero and negative ones.
  if (!(by > 0) || !std::isfinite(from) || !std::isfinite(to)) return ratios;
  const double direction = to >= from ? 1 : -1;
  // Rounding up gives an uneven distance a shorter last step: 4 to 2.5 by 1 is 1.5 steps, so count
  // is 2 and the ladder is 4, 3, 2.5. The 1e-9 stops a quotient a hair above a whole number from
  // adding a step. Equal ends give count 0 and just the one ratio.
  const long count = std::lround(std::ceil(std::abs(to - from) / by - 1e-9));
  // Too long a ladder comes back empty rather than cut off, and so does the schedule made from it.
  if (count + 1 > static_cast<long>(kMostScheduleSteps)) return ratios;
  for (long k = 0; k < count; ++k) ratios.push_back(from + direction * by * static_cast<double>(k));
  // Added as given, not computed, so the ladder ends on the exact target.
  ratios.push_back(to);
  return ratios;
}

std::vector<PrescriptionStep> Schedule(const std::vector<double>& ratios,
                                       const std::vector<std::chrono::year_month_day>& dates,
                                       std::string_view meals) {
  std::vector<PrescriptionStep> steps;
  // Pairs ratio and date by position. Calories, applied date and note are not set here.
  for (std::size_t k = 0; k < ratios.size() && k < dates.size(); ++k) {
    PrescriptionStep step;
    step.date = IsoText(dates[k]);
    step.ratio = Plain(ratios[k]);
    step.meals = std::string(meals);
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace

// Checks the fields in column order and reports the first that fails; the note is not checked.
// `row` only labels the message, and ApplyPrescriptionStep passes it counted from 1.
std::optional<FollowUpProblem> CheckStep(const PrescriptionStep& step, std::size_t row) {
  if (!IsIsoDate(step.date))
    return Problem(row, "date", Quoted(step.date) + " is not a date (YYYY-MM-DD).");
  const std::optional<double> ratio = StrictTextToDouble(step.ratio);
  if (!ratio || *ratio < 1 || *ratio > kLargestRatio)
    return Problem(row, "ratio",
                   Quoted(step.ratio) + " is not a ratio (1 to " + Plain(kLargestRatio) + ").");
  const std::optional<long> meals = StrictTextToInteger(step.meals);
  if (!meals || *meals < 1 || *meals > kMostMeals)
    return Problem(row, "meals",
                   Quoted(step.meals) + " is not a number of meals (1 to " +
                       std::to_string(kMostMeals) + " a day).");
  if (!IsCalories(step.caloriesPerKg, kMostCaloriesPerKg))
    return Problem(row, "calories per kg",
                   Quoted(step.caloriesPerKg) +
                       " is not calories per kg (more than 0 and at most " +
                       Plain(kMostCaloriesPerKg) + ").");
  if (!IsCalories(step.caloriesPerDay, kMostCaloriesPerDay))
    return Problem(row, "calories per day",
                   Quoted(step.caloriesPerDay) +
                       " is not calories per day (more than 0 and at most " +
                       Plain(kMostCaloriesPerDay) + ").");
  // Each figure alone is valid by now; a step may carry one of them or neither.
  if (!step.caloriesPerKg.empty() && !step.caloriesPerDay.empty())
    return Problem(row, "calories per day", "give the calories per kg or per day, not both.");
  // An empty applied date marks a step still to come.
  if (!step.applied.empty() && !IsIsoDate(step.applied))
    return Problem(row, "applied", Quoted(step.applied) + " is not a date (YYYY-MM-DD).");
  return std::nullopt;
}

std::vector<PrescriptionStep> StepsOf(const DocumentExtension& extension) {
  std::vector<PrescriptionStep> steps;
  const auto rows = SectionRows(extension.Find(kStepsTag), kColumns);
  if (!rows) return steps;
  for (const std::vector<std::string>& r : *rows)
    steps.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6]});
  // The stable sort keeps steps of the same date in their stored order, so their indexes do not
  // change from one read to the next.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const auto& a, const auto& b) { return a.date < b.date; });
  return steps;
}

std::string StepsPayload(std::vector<PrescriptionStep> steps) {
  std::stable_sort(steps.begin(), steps.end(),
                   [](const auto& a, const auto& b) { return a.date < b.date; });
  std::vector<std::vector<std::string>> rows;
  rows.reserve(steps.size());
  for (const PrescriptionStep& s : steps)
    rows.push_back(
        {s.date, s.ratio, s.meals, s.caloriesPerKg, s.caloriesPerDay, s.applied, s.note});
  return SectionPayload(rows);
}

std::optional<std::size_t> NextStep(const std::vector<PrescriptionStep>& steps) {
  // Holds the earliest unapplied step so far, so the list need not be sorted. The strict
  // comparison lets the first of equal dates win, and the result stays empty when every step is
  // applied.
  std::optional<std::size_t> next;
  for (std::size_t k = 0; k < steps.size(); ++k)
    if (steps[k].applied.empty() && (!next || steps[k].date < steps[*next].date)) next = k;
  return next;
}

std::vector<PrescriptionStep> StartSchedule(std::string_view firstDate, double fromRatio,
                                            double toRatio, double by, int days,
                                            std::string_view meals) {
  const std::optional<std::chrono::year_month_day> first = IsoDateOf(firstDate);
  const std::vector<double> ratios = RatioLadder(fromRatio, toRatio, by);
  if (!first || days < 1) return {};
  std::vector<std::chrono::year_month_day> dates;
  for (std::size_t k = 0; k < ratios.size(); ++k)
    dates.emplace_back(std::chrono::sys_days(*first) +
                       std::chrono::days(static_cast<int>(k) * days));
  return Schedule(ratios, dates, meals);
}

std::vector<PrescriptionStep> WeanSchedule(std::string_view firstDate, double fromRatio,
                                           double toRatio, double by, int months,
                                           std::string_view meals) {
  const std::optional<std::chrono::year_month_day> first = IsoDateOf(firstDate);
  const std::vector<double> ratios = RatioLadder(fromRatio, toRatio, by);
  if (!first || months < 1) return {};
  std::vector<std::chrono::year_month_day> dates;
  // Each date is counted from the first, not from the one before, so a short month does not pull
  // later dates forward: every 3 months from 2024-01-31 gives 01-31, 04-30, 07-31.
  for (std::size_t k = 0; k < ratios.size(); ++k)
    dates.push_back(MonthsAfter(*first, static_cast<int>(k) * months));
  return Schedule(ratios, dates, meals);
}

AppliedStep ApplyPrescriptionStep(Planner& p, std::size_t index, std::string_view today,
                                  std::time_t now, const DietPlanPrompts& prompts) {
  // `index` counts in this date-sorted order. The checks that follow return their refusal before
  // anything in the working copy or the document has changed.
  std::vector<PrescriptionStep> steps = StepsOf(p.document.extension);
  if (index >= steps.size()) return {"There is no such step.", {}};
  PrescriptionStep& step = steps[index];
  if (std::optional<FollowUpProblem> problem = CheckStep(step, index + 1))
    return {DescribeProblem(*problem), {}};
  if (std::optional<MissingParticular> missing = FindMissingParticular(p))
    return {missing->message, {}};
  // Puts a waiting menu edit into its record while the old prescription still holds, before the
  // balancing of all menus.
  StoreCurrentMenuBeforeSave(p);
  FieldEdit edit = SetRatio(p, step.ratio);
  // Each edit runs only if the one before was taken, so `edit` ends up holding the first refusal.
  // Empty calories are not passed on.
  if (edit.IsTaken()) edit = SetMeals(p, step.meals);
  if (edit.IsTaken() && !step.caloriesPerKg.empty()) edit = SetCaloriesPerKg(p, step.caloriesPerKg);
  if (edit.IsTaken() && !step.caloriesPerDay.empty())
    edit = SetCaloriesPerDay(p, step.caloriesPerDay);
  if (!edit.IsTaken()) return {edit.refusal, {}};
  if (!CalculateDietPlan(p, now, prompts))
    return {"The meal allowance cannot be calculated for this step.", {}};

  AppliedStep applied;
  // Must follow the diet plan, so that the menus are balanced for the new allowance and not the
  // old one.
  applied.verdicts = BalanceAllMenusExactly(p);
  std::vector<Visit> visits = VisitsOf(p.document.extension);
  // The visit is made from the document, so it comes after the plan has written the new figures
  // there.
  visits.push_back(VisitOfToday(p.document, std::string(today)));
  StoreVisits(p.document.extension, visits);
  // `step` refers into `steps`, so this date is part of the payload stored next, and NextStep then
  // passes over the step. Nothing may resize `steps` in between.
  step.applied = std::string(today);
  p.document.extension.Set(std::string(kStepsTag), StepsPayload(steps));
  p.document.SetModifiedFlag();
  return applied;
}

std::string AppliedStepSummary(const PrescriptionStep& step, const AppliedStep& applied) {
  // An empty refusal is the sign of success; otherwise the verdicts were never filled and the
  // refusal is the whole text.
  if (!applied.refusal.empty()) return applied.refusal;
  std::string text = "The prescription is now " + step.ratio + ":1, " + step.meals +
                     (step.meals == "1" ? " meal" : " meals") + " a day; a visit was recorded.";
  return text + "\r\n\r\n" + BalanceAllSummary(applied.verdicts);
}

}  // namespace dietorix
