#include "model/allowance_state.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "diet/diet_plan.h"
#include "domain/number_text.h"

namespace dietorix {

namespace {

// The shortest text that reads back as the figure: 9, 12.5, 4.1.
std::string Figure(double value) { return ShortestText(value); }

std::string SexName(Sex sex) {
  if (sex == Sex::Boy) return "boy";
  if (sex == Sex::Girl) return "girl";
  return "not set";
}

std::string UnitName(int code, std::string_view metric, std::string_view imperial) {
  if (code == 0) return std::string(metric);
  if (code == 1) return std::string(imperial);
  return "no unit";
}

void AddChange(std::vector<std::string>& changes, std::string_view what, const std::string& now,
               const std::string& then) {
  if (now != then) changes.push_back(std::string(what) + " " + now + " (was " + then + ")");
}

// Every particular but the height and the weight runs the diet plan when it changes, so a saved
// allowance can only be behind these two. Protein, 1 g per kg of diet weight and meal, shows
// which weight the plan took: as entered, in kilograms, or the ideal weight for the height.
// The weight that gives the allowance's protein, and whether it is the figure as entered.
struct AllowanceWeight {
  double weight = 0;
  bool asEntered = false;
};
std::optional<AllowanceWeight> FindAllowanceWeight(const Planner& p) {
  const ChildInfo& c = p.child;
  const DietPrescription& rx = p.prescription;
  if (!(c.weight > 0) || !(rx.ratio > 0) || rx.mealsPerDay < 1) return std::nullopt;
  std::vector<double> weights{c.weight};
  const double kilograms = ChildWeightKg(p);
  if (c.weightUnit == WeightUnit::Pounds) weights.push_back(kilograms);
  const double height =
      c.heightUnit == HeightUnit::Inches ? InchesToCentimetres(c.height) : c.height;
  double ideal = 0;
  if (LookupIdealWeight(static_cast<std::int16_t>(c.sex), height, p.boysWeights, p.girlsWeights,
                        ideal) &&
      ideal < kilograms)
    weights.push_back(ideal);

  DietPlanInputs in;
  in.ratio = rx.ratio;
  in.meals = rx.mealsPerDay;
  in.caloriesPerKg = rx.caloriesPerKg;
  in.caloriesEdited = true;  // the saved calories per kilogram, the weight exactly as given
  for (const double w : weights) {
    in.weight = w;
    const DietPlanResult r = ComputeDietPlan(in, 0, {});
    if (r.mealProtein == p.allowance.protein) return AllowanceWeight{w, w == weights.front()};
  }
  return std::nullopt;
}

bool SavedAllowanceFollows(const Planner& p) { return FindAllowanceWeight(p).has_value(); }

}  // namespace

double ChildWeightKg(const Planner& p) {
  const ChildInfo& c = p.child;
  return c.weightUnit == WeightUnit::Pounds ? PoundsToKilograms(c.weight) : c.weight;
}

std::optional<double> AllowanceWeightKg(const Planner& p) {
  const std::optional<AllowanceWeight> found = FindAllowanceWeight(p);
  if (!found) return std::nullopt;
  // A plan on the pound figure itself (calories typed in) still fed a child of so many kg.
  return found->asEntered ? ChildWeightKg(p) : found->weight;
}

AllowanceBasis CurrentAllowanceBasis(const Planner& p) {
  const ChildInfo& c = p.child;
  const DietPrescription& rx = p.prescription;
  // The birth date as the document took it: the field's text while it is typed is no date yet.
  return AllowanceBasis{c.sex,
                        p.document.particulars.birthDate,
                        c.height,
                        c.heightUnit,
                        c.weight,
                        c.weightUnit,
                        rx.ratio,
                        rx.mealsPerDay,
                        rx.caloriesPerKg,
                        rx.caloriesPerDay};
}

void TakeAllowanceBasis(Planner& p) {
  p.savedAllowanceDisagrees = false;
  if (HasMealAllowance(p))
    p.allowanceBasis = CurrentAllowanceBasis(p);
  else
    p.allowanceBasis.reset();
}

void TakeSavedAllowanceBasis(Planner& p) {
  TakeAllowanceBasis(p);
  if (p.allowanceBasis && !SavedAllowanceFollows(p)) {
    p.allowanceBasis.reset();
    p.savedAllowanceDisagrees = true;
  }
}

void NoteAllowanceChange(Planner& p, const MealAllowance& before) {
  if (before == p.allowance) return;
  for (int k = 1; k <= kMenus; ++k) p.recordsForOldAllowance[k - 1] = p.document.MenuRecord(k);
  // An edit of the current menu not yet stored is what the user sees of it.
  if (p.menuEdited && p.menu.number >= 1 && p.menu.number <= kMenus)
    p.recordsForOldAllowance[p.menu.number - 1] = EncodeMenuRecord(p.menu);
}

std::vector<std::string> AllowanceChanges(const Planner& p) {
  std::vector<std::string> changes;
  if (p.savedAllowanceDisagrees) {
    changes.push_back("the weight or height saved is not the one it was calculated for");
    return changes;
  }
  if (!p.allowanceBasis || !HasMealAllowance(p)) return changes;
  const AllowanceBasis& then = *p.allowanceBasis;
  const AllowanceBasis now = CurrentAllowanceBasis(p);
  if (now == then) return changes;
  const auto height = [](const AllowanceBasis& b) {
    return Figure(b.height) + " " + UnitName(static_cast<int>(b.heightUnit), "cm", "in");
  };
  const auto weight = [](const AllowanceBasis& b) {
    return Figure(b.weight) + " " + UnitName(static_cast<int>(b.weightUnit), "kg", "lb");
  };
  AddChange(changes, "sex", SexName(now.sex), SexName(then.sex));
  AddChange(changes, "birth date", now.birthDate, then.birthDate);
  AddChange(changes, "height", height(now), height(then));
  AddChange(changes, "weight", weight(now), weight(then));
  AddChange(changes, "ratio", Figure(now.ratio) + ":1", Figure(then.ratio) + ":1");
  AddChange(changes, "meals", Figure(now.meals), Figure(then.meals));
  AddChange(changes, "calories/kg", Figure(now.caloriesPerKg), Figure(then.caloriesPerKg));
  AddChange(changes, "calories/day", Figure(now.caloriesPerDay), Figure(then.caloriesPerDay));
  return changes;
}

bool AllowanceOutOfDate(const Planner& p) { return !AllowanceChanges(p).empty(); }

std::string AllowanceOutOfDateTip(const Planner& p) {
  const std::vector<std::string> changes = AllowanceChanges(p);
  if (changes.empty()) return {};
  std::string tip = "The meal allowance is out of date: ";
  for (std::size_t i = 0; i < changes.size(); ++i) tip += (i > 0 ? ", " : "") + changes[i];
  return tip + ". " + AllowanceOutOfDateHint();
}

std::string AllowanceOutOfDateHint() {
  return "Calculate Diet Plan (Ctrl+D) brings the meal allowance up to date.";
}

std::optional<Message> OutOfDateAllowanceQuestion(const Planner& p) {
  const std::vector<std::string> changes = AllowanceChanges(p);
  if (changes.empty()) return std::nullopt;
  std::string text = "The meal allowance is out of date (";
  for (std::size_t i = 0; i < changes.size(); ++i) text += (i > 0 ? ", " : "") + changes[i];
  text += ").\r\rPrint it anyway?";
  return Message{text, kApplicationCaption, MessageIcon::Question, MessageButtons::YesNo,
                 MessageAnswer::No};
}

bool CurrentMenuBalancedForOldAllowance(const Planner& p) {
  const int k = p.menu.number;
  if (k < 1 || k > kMenus || p.menu.rows[0].empty()) return false;
  const std::string& old = p.recordsForOldAllowance[k - 1];
  return !old.empty() && EncodeMenuRecord(p.menu) == old;
}

std::vector<int> MenusBalancedForOldAllowance(const Planner& p) {
  std::vector<int> menus;
  for (int k = 1; k <= kMenus; ++k) {
    const std::string& old = p.recordsForOldAllowance[k - 1];
    const bool same = k == p.menu.number ? CurrentMenuBalancedForOldAllowance(p)
                                         : !old.empty() && p.document.MenuRecord(k) == old;
    if (same) menus.push_back(k);
  }
  return menus;
}

namespace {

void StorePrescriptionTextsInto(const Planner& p, ChildDocument& target) {
  ParticularsText& text = target.particulars;
  const auto code = [](auto value, std::string& stored) {
    const auto raw = static_cast<int>(value);
    if ((raw == 0 || raw == 1) && stored != (raw == 0 ? "0" : "1")) stored = raw == 0 ? "0" : "1";
  };
  code(p.child.sex, text.sex);
  code(p.child.heightUnit, text.heightUnit);
  code(p.child.weightUnit, text.weightUnit);
  PrescriptionText& rx = target.prescription;
  // A stored text that reads as the figure shown stays byte for byte.
  if (p.prescription.ratio > 0 &&
      (rx.ratio.empty() || TextToDouble(rx.ratio) != p.prescription.ratio))
    rx.ratio = NumberText(p.prescription.ratio);
  if (p.prescription.mealsPerDay > 0 &&
      (rx.meals.empty() || TextToInteger(rx.meals) != p.prescription.mealsPerDay))
    rx.meals = DecimalText(p.prescription.mealsPerDay);
}

}  // namespace

void StorePrescriptionTextsBeforeSave(Planner& p) {
  StorePrescriptionTextsBeforeSave(p, p.document);
}

void StorePrescriptionTextsBeforeSave(const Planner& p, ChildDocument& target) {
  // A document that holds nothing of a child yet is saved empty, as File New left it.
  const ParticularsText& text = target.particulars;
  const bool blank = text.name.empty() && text.birthDate.empty() && text.height.empty() &&
                     text.weight.empty() && target.prescription == PrescriptionText{} &&
                     target.allowance == AllowanceText{} && target.notes.empty() &&
                     target.extension.empty() &&
                     std::all_of(target.menus.begin(), target.menus.end(),
                                 [](const std::string& menu) { return menu.empty(); });
  if (p.initialized && !blank) StorePrescriptionTextsInto(p, target);
}

void StorePrescriptionTexts(Planner& p) { StorePrescriptionTextsInto(p, p.document); }

}  // namespace dietorix
