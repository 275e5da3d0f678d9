/*
 * Decides whether a menu keeps to an MCT or modified Atkins prescription and words the result for
 * the form and the printout. Target lines and verdicts compute their targets with the same
 * functions from the kind and the plan's figures, so they rest on the same numbers. An MCT menu is
 * split into oil and other foods, which are judged separately and must both pass; a modified
 * Atkins menu is judged on its stored totals, which therefore have to be up to date. Changing the
 * kind updates the working copy and the document's section together.
 */
#include "model/kind_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "menu/exact_balance_reasons.h"
#include "menu/menu_arithmetic.h"
#include "menu/prescription_check.h"
#include "menu/row_sums.h"
#include "model/planner.h"

namespace dietorix {
namespace {

std::string Prefix(const Menu& menu) { return "Menu " + std::to_string(menu.number); }

std::string Grams(double g) { return SentenceFigure(g) + " g"; }

// A share of the energy to one decimal, cut down: a share under the least prescribed never
// reads as reaching it.
std::string ShareText(double percent) {
  // The 1e-6 keeps a share such as 69.99999999, a rounding trace short of 70, from being cut to
  // 69.9; a true 69.97 still reads 69.9.
  const double tenths = std::floor(percent * 10 + 1e-6) / 10;
  std::string s = SentenceFigure(tenths);
  if (s.find('.') == std::string::npos) s += ".0";
  return s + " %";
}

long long Hundredths(double v) { return std::llround(v * kNutrientScale); }

// The menu's figures are hundredths: the limits are decided on them as on paper.
bool AtMost(double value, double limit) {
  // Below this size the hundredths fit a long long, and infinity or NaN does not reach llround. A
  // value of 10.004 meets a limit of 10, as both become 1000; 10.006 becomes 1001 and fails.
  constexpr double kLargestExact = 1e12;
  if (std::fabs(value) < kLargestExact && std::fabs(limit) < kLargestExact)
    return Hundredths(value) <= Hundredths(limit);
  return value <= limit;
}

// Cross-multiplies whole numbers, so that a share exactly at the limit passes without a division's
// rounding. With 20 g of fat, 10 of protein and 5 of carbohydrate against 75 %, fat is 2000,
// energy is 9 * 2000 + 4 * 1500 = 24000, and both sides come to 180000000.
bool ShareAtLeast(double fat, double protein, double carbohydrate, double percent) {
  constexpr double kLargestExact = 1e9;
  if (std::fabs(fat) < kLargestExact && std::fabs(protein) < kLargestExact &&
      std::fabs(carbohydrate) < kLargestExact && std::fabs(percent) < kLargestExact) {
    const long long f = Hundredths(fat),
                    energy = 9 * f + 4 * (Hundredths(protein) + Hundredths(carbohydrate));
    return 9 * f * 10000 >= Hundredths(percent) * energy;
  }
  const std::optional<double> share = FatEnergyPercent(fat, protein, carbohydrate);
  return share && *share >= percent;
}

// "5.5 % below the prescribed ratio and 3.0 % above their 240 calories"
std::string RestGaps(const MenuDeviation& d, const MealAllowance& rest) {
  std::string s;
  auto side = [](double p) { return p < 0 ? " below " : " above "; };
  if (!d.ratioWithin) s = PercentText(d.ratioPercent) + " %" + side(d.ratioPercent) + "the ratio";
  if (!d.ratioWithin && !d.caloriesWithin) s += " and ";
  if (!d.caloriesWithin)
    s += PercentText(d.caloriesPercent) + " %" + side(d.caloriesPercent) + "their " +
         SentenceFigure(rest.calories) + " calories";
  return s;
}

}  // namespace

bool IsMctOil(const FoodLabel& label) {
  std::string name = label.name;
  // std::toupper is defined only for unsigned char values and EOF, so the bytes of accented
  // letters, negative where char is signed, have to be converted first.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name.find("MCT") != std::string::npos;
}

MctSplit SplitMctOil(const Menu& menu) {
  MctSplit split;
  split.rest = menu;
  split.rest.rows = {};
  int kept = 0;
  for (int i = 0; i < kRows; ++i) {
    const MenuRow& row = menu.rows[i];
    // Only the first row that names MCT counts as the oil; a second one stays among the other
    // foods and is balanced and checked with them.
    if (split.oilRow < 0 && !row.empty() && IsMctOil(row.label)) {
      split.oilRow = i;
      continue;
    }
    if (!row.empty()) split.rest.rows[kept++] = row;
  }
  // The copy still carries the whole menu's totals, oil included, until they are worked out again
  // from the kept rows.
  UpdateMenuTotals(split.rest);
  return split;
}

KindCheck CheckMctMenu(const Menu& menu, const MctTargets& t, double ratio) {
  KindCheck c;
  if (!HoldsFood(menu)) return c;
  c.measured = true;
  const MctSplit split = SplitMctOil(menu);
  std::string oilNote, oilMiss;
  bool oilMet = false;
  if (split.oilRow < 0) {
    oilNote = "No MCT oil in this menu: add it with Food Selections";
    oilMiss = "holds no MCT oil";
  } else {
    const MenuRow& oil = menu.rows[split.oilRow];
    const double perGram =
        oil.label.servingGrams > 0 ? oil.label.calories / oil.label.servingGrams : 0;
    const double want = OilGramsFor(t.oilCaloriesPerMeal, perGram);
    // Both weights are rounded to whole grams before comparing, so 29.6 g on the menu meets a
    // wanted 30.4 g. A label that yields no wanted weight leaves the oil unmet.
    oilMet = want > 0 && std::llround(oil.grams) == std::llround(want);
    oilNote = "MCT oil " + Grams(oil.grams) +
              (oilMet ? " as prescribed" : ", " + Grams(want) + " prescribed");
    if (!oilMet)
      oilMiss = "holds " + Grams(oil.grams) + " of MCT oil, " + Grams(want) + " prescribed";
  }
  // Measured on the split menu, so that the oil's fat and calories do not count towards the other
  // foods' ratio and energy.
  const MenuDeviation d = DeviationFromPrescription(split.rest, t.rest, ratio);
  std::string restNote = "no other food";
  if (d.measured) {
    restNote = DeviationNote(d);
    // The note goes on in mid-sentence after "other foods", so its capital has to go.
    restNote[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(restNote[0])));
  }
  c.met = oilMet && d.Within();
  c.note = oilNote + "; other foods " + restNote;
  std::string restMiss;
  if (!d.measured) restMiss = "holds no food besides the MCT oil";
  if (d.measured && !d.Within()) restMiss = "its other foods are " + RestGaps(d, t.rest);
  if (!c.met) {
    c.miss = Prefix(menu) + " " + oilMiss;
    if (!oilMiss.empty() && !restMiss.empty()) c.miss += ", and ";
    c.miss += restMiss + ".";
  }
  return c;
}

std::optional<double> FatEnergyPercent(double fat, double protein, double carbohydrate) {
  const double energy = 9 * fat + 4 * (protein + carbohydrate);
  // Written as a negation so that NaN is turned away together with zero and negative energy.
  if (!(energy > 0) || !std::isfinite(energy)) return std::nullopt;
  return 9 * fat / energy * 100;
}

KindCheck CheckAtkinsMenu(const Menu& menu, const AtkinsTargets& t) {
  KindCheck c;
  if (!HoldsFood(menu)) return c;
  c.measured = true;
  const double carb = menu.totalCarbohydrate;
  const bool carbMet = AtMost(carb, t.carbPerMeal);
  const std::optional<double> share =
      FatEnergyPercent(menu.totalFat, menu.totalProtein, menu.totalCarbohydrate);
  // With no energy at all the whole-number comparison would read 0 >= 0 and pass, so the share has
  // to exist first.
  const bool fatMet =
      share && ShareAtLeast(menu.totalFat, menu.totalProtein, menu.totalCarbohydrate, t.fatPercent);
  c.met = carbMet && fatMet;
  const std::string shareText = share ? ShareText(*share) : "no";
  c.note = std::string(c.met ? "Within the limits" : "Outside the limits") + ": net carbohydrate " +
           Grams(carb) + " of " + Grams(t.carbPerMeal) + ", " + shareText +
           " of the energy from fat (" + SentenceFigure(t.fatPercent) + " % least)";
  if (c.met) return c;
  c.miss = Prefix(menu);
  // The excess is cut to hundredths. Adding 1e-9 first makes up for binary subtraction, where 5.3
  // - 5 gives 0.2999999999999998 and would read 0.29 instead of 0.3.
  if (!carbMet)
    c.miss += " has " + Grams(carb) + " of net carbohydrate, " +
              Grams(TruncateTo(carb - t.carbPerMeal + 1e-9, kNutrientScale)) + " over the " +
              Grams(t.carbPerMeal) + " a meal allows";
  if (!carbMet && !fatMet) c.miss += " and";
  if (!fatMet)
    c.miss += " takes " + shareText + " of its energy from fat, under the " +
              SentenceFigure(t.fatPercent) + " % prescribed";
  c.miss += ".";
  return c;
}

// Judges the day's sums, not the meals one by one: with limits of 15 g a day and 5 g a meal, meals
// of 6, 4 and 5 g keep to the day's carbohydrate limit although the first is over its own.
AtkinsDay CheckAtkinsDay(const std::vector<Menu>& meals, const AtkinsTargets& t) {
  AtkinsDay day;
  double fat = 0, protein = 0;
  for (const Menu& m : meals) {
    day.carbohydrate = AddFinite(day.carbohydrate, m.totalCarbohydrate);
    fat = AddFinite(fat, m.totalFat);
    protein = AddFinite(protein, m.totalProtein);
  }
  day.fatPercent = FatEnergyPercent(fat, protein, day.carbohydrate);
  day.met = AtMost(day.carbohydrate, t.carbPerDay) &&
            ShareAtLeast(fat, protein, day.carbohydrate, t.fatPercent);
  day.note = "Net carbohydrate " + Grams(day.carbohydrate) + " of " + Grams(t.carbPerDay) +
             " a day, " + (day.fatPercent ? ShareText(*day.fatPercent) : std::string("no")) +
             " of the energy from fat";
  return day;
}

PlanFigures PlanFiguresOf(const Planner& p) {
  // Filled by position: the order has to follow the fields of PlanFigures, and two swapped numbers
  // could still compile.
  return {p.prescription.caloriesPerDay, p.prescription.ratio, p.prescription.mealsPerDay,
          p.allowance.protein, MedicineCarbPerDay(p.medicines)};
}

std::vector<std::string> KindTargetLines(const KindPrescription& kind, const PlanFigures& plan) {
  switch (kind.kind) {
    case PrescriptionKind::Mct: {
      const std::optional<MctTargets> t = ComputeMctTargets(kind.mctPercent, plan);
      if (!t) return {};
      const MealAllowance& r = t->rest;
      return {"MCT diet: " + SentenceFigure(kind.mctPercent) + " % of " +
                  SentenceFigure(plan.caloriesPerDay) + " calories a day from MCT oil, " +
                  SentenceFigure(t->oilCaloriesPerDay) + " calories (" +
                  SentenceFigure(t->oilGramsPerDay) + " g of oil at 8.3 kcal/g), " +
                  Grams(t->oilGramsPerMeal) + " a meal",
              "Other foods a meal at " + SentenceFigure(plan.ratio) + ":1: protein " +
                  Grams(r.protein) + ", fat " + Grams(r.fat) + ", carbohydrate " +
                  Grams(r.carbohydrate) + ", " + SentenceFigure(r.calories) + " calories"};
    }
    case PrescriptionKind::ModifiedAtkins: {
      const std::optional<AtkinsTargets> t =
          ComputeAtkinsTargets(kind, plan.meals, plan.medicineCarbPerDay);
      if (!t) return {};
      // The day's limit shown is what the medicines leave, so the prescribed figure is spelled out
      // only when they take something from it.
      const std::string medicines = t->medicineCarbPerDay == 0
                                        ? std::string()
                                        : " from food (the prescribed " +
                                              Grams(kind.atkinsCarbPerDay) + " less " +
                                              Grams(t->medicineCarbPerDay) + " from medicines)";
      return {"Modified Atkins diet: at most " + Grams(t->carbPerDay) +
              " of net carbohydrate a day (" + Grams(t->carbPerMeal) + " a meal)" + medicines +
              ", at least " + SentenceFigure(t->fatPercent) +
              " % of the energy from fat; no calorie or ratio "
              "target"};
    }
    case PrescriptionKind::Classic: break;
  }
  return {};
}

std::optional<KindCheck> KindCheckOf(const Menu& menu, const KindPrescription& kind,
                                     const PlanFigures& plan) {
  switch (kind.kind) {
    case PrescriptionKind::Mct: {
      const std::optional<MctTargets> t = ComputeMctTargets(kind.mctPercent, plan);
      // An unmeasured check and not nullopt: the kind applies but has no targets to check with,
      // while nullopt tells the caller that the document is classic.
      if (!t) return KindCheck{};
      return CheckMctMenu(menu, *t, plan.ratio);
    }
    case PrescriptionKind::ModifiedAtkins: {
      const std::optional<AtkinsTargets> t =
          ComputeAtkinsTargets(kind, plan.meals, plan.medicineCarbPerDay);
      if (!t) return KindCheck{};
      return CheckAtkinsMenu(menu, *t);
    }
    case PrescriptionKind::Classic: break;
  }
  return std::nullopt;
}

KindPrescription KindOfDocument(const ChildDocument& document) {
  const std::string* payload = document.extension.Find(kKindSectionTag);
  if (payload == nullptr) return {};
  // A missing section and an unreadable one both end in the default kind; the section itself is
  // only read here.
  return ParseKindPayload(*payload).value_or(KindPrescription{});
}

bool ChangeKind(Planner& p, const KindPrescription& kind) {
  // Compared with the working copy's kind, not with the section's text, so choosing the same kind
  // again neither rewrites the section nor marks the document modified.
  if (kind == p.kind) return false;
  p.kind = kind;
  p.document.extension.Set(std::string(kKindSectionTag), FormatKindPayload(kind));
  p.document.SetModifiedFlag(true);
  return true;
}

KindMark KindMarkOf(const Planner& p) {
  KindMark mark;
  switch (p.kind.kind) {
    case PrescriptionKind::Mct:
      mark.text = "MCT " + SentenceFigure(p.kind.mctPercent) + " %";
      break;
    case PrescriptionKind::ModifiedAtkins:
      mark.text = "Modified Atkins " + SentenceFigure(p.kind.atkinsCarbPerDay) + " g/day";
      break;
    case PrescriptionKind::Classic: return mark;
  }
  for (const std::string& line : KindTargetLines(p.kind, PlanFiguresOf(p)))
    mark.tooltip += (mark.tooltip.empty() ? "" : "\n") + line;
  // KindTargetLines gives no lines while the targets cannot be computed, so an empty tooltip at
  // this point means that the plan does not yield them yet.
  if (mark.tooltip.empty()) mark.tooltip = "Calculate the diet plan (Ctrl+D) to see the targets.";
  return mark;
}

std::optional<KindCheck> CurrentKindCheck(const Planner& p) {
  return KindCheckOf(p.menu, p.kind, PlanFiguresOf(p));
}

}  // namespace dietorix
