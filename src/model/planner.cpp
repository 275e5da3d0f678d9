#include "model/planner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "domain/number_text.h"
#include "domain/ui_text.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"
#include "menu/prescription_check.h"
#include "menu/row_sums.h"
#include "model/allowance_state.h"
#include "model/document_weighing.h"
#include "model/kind_balance.h"
#include "model/kind_check.h"
#include "model/menu_verdict.h"
#include "model/prescription_figures.h"
#include "platform/control_ids.h"
#include "settings/profile_store.h"

namespace dietorix {

namespace {

std::int16_t ToInt16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The profile keeps the ratio with two decimals and it is scanned into a float: 4.1 arrives as
// 4.0999999046. Taking the float's own shortest decimal keeps it 4.1, so the ratio field does
// not show a long fraction that leaving the field would cut to 4.09.
double RatioFromProfile(float ratio) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, ratio);
  if (written.ec != std::errc()) return ratio;
  double value = ratio;
  std::from_chars(text, written.ptr, value);
  return value;
}

// Applies a Start-entry code (1 or 2) to a code and its document text, only while the document
// holds no value of its own; other codes apply nothing.
template <class Code>
void ApplyDefault(unsigned start, Code& code, std::string& stored) {
  if (!stored.empty() || (start != 1 && start != 2)) return;
  code = static_cast<Code>(start == 1 ? 0 : 1);
  stored = start == 1 ? "0" : "1";
}

// "0" and "1" are the two choices; anything else leaves the code as it was.
template <class Code>
void CodeFromText(const std::string& text, Code& code) {
  if (text == "0") code = static_cast<Code>(0);
  if (text == "1") code = static_cast<Code>(1);
}

bool IsSet(std::int16_t code) { return code == 0 || code == 1; }
template <class Code>
std::int16_t Raw(Code code) {
  return static_cast<std::int16_t>(code);
}

bool ValidMenu(int menu) { return menu >= 1 && menu <= kMenus; }

// The record of the current menu as the document holds it.
std::string StoredMenu(const Planner& p) {
  return ValidMenu(p.menu.number) ? p.document.MenuRecord(p.menu.number) : std::string();
}

// Balancing stores the menu it changed; a changed menu is the user's edit and must be offered for
// saving when the document is closed.
void MarkIfMenuChanged(Planner& p, const std::string& before) {
  if (StoredMenu(p) != before) p.document.SetModifiedFlag();
}

// The particulars, prescription and allowance from the document's texts. An empty ratio or meals
// text leaves the figure in force (the profile's default for a new child).
void ReadDocumentTexts(Planner& p) {
  const ChildDocument& doc = p.document;
  const ParticularsText& text = doc.particulars;
  p.child.name = text.name;
  CodeFromText(text.sex, p.child.sex);
  p.child.birthDate = text.birthDate;
  p.child.height = TextToDouble(text.height);
  CodeFromText(text.heightUnit, p.child.heightUnit);
  p.child.weight = TextToDouble(text.weight);
  CodeFromText(text.weightUnit, p.child.weightUnit);
  const PrescriptionText& rx = doc.prescription;
  if (!rx.ratio.empty()) p.prescription.ratio = TextToDouble(rx.ratio);
  if (!rx.meals.empty()) p.prescription.mealsPerDay = ToInt16(TextToInteger(rx.meals));
  p.prescription.caloriesPerKg = TextToDouble(rx.caloriesPerKg);
  p.prescription.caloriesPerDay = TextToDouble(rx.caloriesPerDay);
  p.allowance.protein = TextToDouble(doc.allowance.protein);
  p.allowance.fat = TextToDouble(doc.allowance.fat);
  p.allowance.carbohydrate = TextToDouble(doc.allowance.carbohydrate);
  p.allowance.calories = TextToDouble(doc.allowance.calories);
  p.kind = KindOfDocument(doc);
  p.medicines = MedicinesOfDocument(doc);
  p.proteinFloor = ProteinFloorOfDocument(doc);
  p.weighing = WeighingOfDocument(doc);
}

}  // namespace

void InitializeFromDocument(Planner& p, Profile& profile) {
  ChildDocument& doc = p.document;
  ParticularsText& text = doc.particulars;

  StartEntry start;  // no defaults, 3 meals, ratio 4 where the entry supplies nothing
  ReadStartEntry(profile, start);
  p.prescription.mealsPerDay = ToInt16(start.meals);
  p.prescription.ratio = RatioFromProfile(start.ratio);

  // Defaults of a new child are not edits: the modified flag stays as it is.
  ApplyDefault(start.sex, p.child.sex, text.sex);
  ApplyDefault(start.heightUnit, p.child.heightUnit, text.heightUnit);
  ApplyDefault(start.weightUnit, p.child.weightUnit, text.weightUnit);

  LoadHeightWeightTables(profile, p.boysWeights, p.girlsWeights);
  p.exactAfterChoosing = ReadExactAfterFoods(profile);
  p.profileProteinFloor = ReadProteinFloor(profile);

  ReadDocumentTexts(p);

  LoadMenuRecord(p, doc.MenuRecord(1));
  p.menu.number = 1;
  TakeSavedAllowanceBasis(p);
  p.initialized = true;
}

void RefreshFromDocument(Planner& p) {
  if (!p.initialized) return;
  const MealAllowance before = p.allowance;
  ReadDocumentTexts(p);
  // Another window calculated the diet plan: its allowance is calculated from the figures this
  // copy now reads.
  if (!(p.allowance == before)) {
    NoteAllowanceChange(p, before);
    TakeAllowanceBasis(p);
  }
  // Another window stored this menu: show what it stored, unless this window's own edit of the
  // menu waits for its save.
  if (!p.menuEdited && ValidMenu(p.menu.number) &&
      p.document.MenuRecord(p.menu.number) != EncodeMenuRecord(p.menu))
    ChangeToMenu(p, p.menu.number);
}

void StoreCurrentMenu(Planner& p) {
  if (!ValidMenu(p.menu.number)) return;
  p.document.MenuRecord(p.menu.number) = EncodeMenuRecord(p.menu);
  p.menuEdited = false;
}

void StoreCurrentMenuBeforeSave(Planner& p) {
  if (p.initialized && p.menuEdited) StoreCurrentMenu(p);
}

void Planner::StoreEdits() {
  StoreCurrentMenuBeforeSave(*this);
  StorePrescriptionTextsBeforeSave(*this);
}

void Planner::StoreEditsInto(ChildDocument& copy) const {
  if (initialized && menuEdited && ValidMenu(menu.number))
    copy.MenuRecord(menu.number) = EncodeMenuRecord(menu);
  StorePrescriptionTextsBeforeSave(*this, copy);
}

void MarkMenuEdited(Planner& p) {
  p.menuEdited = true;
  p.document.SetModifiedFlag();
}

void LoadMenuRecord(Planner& p, const std::string& record) {
  if (record.empty()) return;
  DecodeMenuRecord(record, p.menu, p.recordGrams);
  p.selections = SelectionsOf(p.menu);
}

void ClearCurrentMenu(Planner& p) {
  ClearMenu(p.menu);
  p.selections = {};
}

void ChangeToMenu(Planner& p, int menu) {
  const int k = std::clamp(menu, 1, static_cast<int>(kMenus));
  p.menu.number = static_cast<std::int16_t>(k);
  const std::string record = p.document.MenuRecord(k);
  ClearCurrentMenu(p);
  LoadMenuRecord(p, record);
  p.menuEdited = false;  // the menu shown is the one stored
}

int LastMenuInUse(const Planner& p) {
  int k = std::clamp(static_cast<int>(p.menu.number), 1, static_cast<int>(kMenus));
  while (k < kMenus && !p.document.MenuRecord(k).empty()) ++k;
  return k;
}

void ScaleBalanceAndStore(Planner& p) {
  std::optional<BalanceOutcome> kind = BalanceForKind(p.menu, p.kind, PlanFiguresOf(p));
  if (!kind) ScaleMenuToCalories(p.menu, p.allowance);
  const BalanceOutcome outcome =
      kind ? *kind : BalanceMenuWithOutcome(p.menu, p.allowance, p.prescription.ratio);
  p.balancePasses = outcome.passesLeft;
  p.balanceStoppedShort = outcome.budgetSpent;
  StoreCurrentMenu(p);
}

bool RecalculateBalance(Planner& p) {
  if (p.menu.rows[1].empty()) return false;
  const std::string before = StoredMenu(p);
  ScaleBalanceAndStore(p);
  MarkIfMenuChanged(p, before);
  return true;
}

bool ResetMenu(Planner& p) {
  if (p.menu.rows[1].empty()) return false;
  const std::string before = StoredMenu(p);
  ResetMenuRows(p.menu);
  ScaleBalanceAndStore(p);
  MarkIfMenuChanged(p, before);
  return true;
}

ExactBalanceRun BalanceExactly(Planner& p, std::chrono::milliseconds timeLimit) {
  ExactBalanceRun run;
  if (!HasMealAllowance(p)) {
    // The same check and message as Food Selections: without a diet plan there is nothing to
    // balance towards.
    run.message = NoMealAllowanceMessage();
    run.result.outcome = ExactOutcome::NoAllowance;
    run.result.reason = run.message->text;
    for (int r = 0; r < kRows; ++r) run.result.grams[r] = p.menu.rows[r].grams;
    return run;
  }
  run.result = SolveCurrentMenuExactly(p, timeLimit);
  const ExactBalanceResult& result = run.result;
  if (result.outcome != ExactOutcome::Met) {
    const MessageIcon icon = result.Met() ? MessageIcon::Information : MessageIcon::Exclamation;
    run.message =
        Message{result.reason, kApplicationCaption, icon, MessageButtons::Ok, MessageAnswer::Ok};
  }
  if (!result.Met()) return run;

  bool moved = false;
  for (int r = 0; r < kRows; ++r)
    moved = moved || (!p.menu.rows[r].empty() && p.menu.rows[r].grams != result.grams[r]);
  // The rows are recomputed from their grams even when none moved: the verdict is about the
  // values a grams edit gives, which may differ by a cut from what a balancing left.
  ApplyExactGrams(p.menu, result.grams);
  if (moved) {
    const std::string before = StoredMenu(p);
    StoreCurrentMenu(p);
    MarkIfMenuChanged(p, before);
  }
  return run;
}

ExactBalanceResult SolveCurrentMenuExactly(const Planner& p, std::chrono::milliseconds timeLimit) {
  const std::array<int, kRows> units = MenuUnitsPerGram(p);
  if (std::optional<ExactBalanceResult> kind =
          SolveExactForKind(p.menu, p.kind, PlanFiguresOf(p), timeLimit, units))
    return std::move(*kind);
  // Whole grams take the solve they always took, so their grams stay what they were.
  // The protein floor raises the protein aimed at where it lies above the allowance.
  const MealAllowance aim = ExactBalanceAllowance(p);
  if (p.weighing.Whole()) return SolveExactBalance(p.menu, aim, p.prescription.ratio, timeLimit);
  return SolveExactBalance(p.menu, aim, p.prescription.ratio, units, timeLimit);
}

bool HasMealAllowance(const Planner& p) {
  const MealAllowance& a = p.allowance;
  return a.protein > 0 && a.fat > 0 && a.carbohydrate > 0 && a.calories > 0;
}

Message NoMealAllowanceMessage() {
  return Message{Tr("Planner", "Please enter the child's information, ratio, and meals..."),
                 Tr("Planner", "No Meal Allowance!"), MessageIcon::Stop, MessageButtons::Ok,
                 MessageAnswer::Ok};
}

bool ApplyFoodSelections(Planner& p, const FoodSelections& foods) {
  MarkMenuEdited(p);  // stored by the balancing below, or by the next save
  p.selections = foods;

  for (int r = 0; r < kRows; ++r) SetRowFromFood(p.menu.rows[r], foods[r]);
  if (p.menu.rows[0].empty()) p.menu.name.clear();

  double calories = 0;
  for (const MenuRow& row : p.menu.rows) calories = AddFinite(calories, row.calories);
  p.menu.totalCalories = calories;

  if (p.menu.rows[1].empty()) {
    UpdateMenuTotals(p.menu);
    return false;
  }
  ScaleBalanceAndStore(p);
  if (p.exactAfterChoosing && p.kind.kind != PrescriptionKind::ModifiedAtkins &&
      !CurrentMenuVerdict(p).within) {
    const ExactBalanceResult exact = SolveCurrentMenuExactly(p);
    if (exact.Met()) {
      ApplyExactGrams(p.menu, exact.grams);
      StoreCurrentMenu(p);
    }
  }
  return true;
}

bool IsComplete(const Planner& p) {
  const ChildInfo& c = p.child;
  return !c.name.empty() && !c.birthDate.empty() && c.height > 0 && c.weight > 0 &&
         p.prescription.ratio > 0 && p.prescription.mealsPerDay > 0 && IsSet(Raw(c.sex)) &&
         IsSet(Raw(c.heightUnit)) && IsSet(Raw(c.weightUnit));
}

DietPlanInputs DietPlanInputsOf(const Planner& p) {
  DietPlanInputs in;
  in.name = p.child.name;
  in.birthDate = p.child.birthDate;
  in.sex = Raw(p.child.sex);
  in.height = p.child.height;
  in.heightUnit = Raw(p.child.heightUnit);
  in.weight = p.child.weight;
  in.weightUnit = Raw(p.child.weightUnit);
  in.ratio = p.prescription.ratio;
  in.meals = p.prescription.mealsPerDay;
  in.caloriesPerKg = p.prescription.caloriesPerKg;
  in.caloriesEdited = p.prescription.caloriesEdited;
  in.medicineCarbPerDay = MedicineCarbPerDay(p.medicines);
  in.boys = &p.boysWeights;
  in.girls = &p.girlsWeights;
  return in;
}

std::optional<MissingParticular> FindMissingParticular(const Planner& p) {
  const DietPlanInputs in = DietPlanInputsOf(p);
  // A figure that is no number counts as missing, as the plan takes it.
  auto given = [](double figure) { return figure > 0 && std::isfinite(figure); };
  const std::pair<bool, MissingParticular> checks[] = {
      {!in.name.empty(), {Tr("Planner", "Enter the child's name first."), ctl::kName}},
      {!in.birthDate.empty(),
       {Tr("Planner", "Enter the child's birth date first."), ctl::kBirthDate}},
      {IsCompleteBirthDate(in.birthDate),
       {Tr("Planner", "Complete the child's birth date first (mm/dd/yyyy)."), ctl::kBirthDate}},
      {IsSet(in.sex), {Tr("Planner", "Choose Boy or Girl first."), ctl::kBoy}},
      {given(in.height), {Tr("Planner", "Enter the child's height first."), ctl::kHeight}},
      {IsSet(in.heightUnit),
       {Tr("Planner", "Choose centimeters or inches first."), ctl::kCentimetres}},
      {given(in.weight), {Tr("Planner", "Enter the child's weight first."), ctl::kWeight}},
      {IsSet(in.weightUnit), {Tr("Planner", "Choose kilograms or pounds first."), ctl::kKilograms}},
      {given(in.ratio), {Tr("Planner", "Enter the ratio first."), ctl::kRatio}},
      {in.meals >= 1, {Tr("Planner", "Enter the meals per day first."), ctl::kMeals}},
  };
  for (const auto& [present, missing] : checks)
    if (!present) return missing;
  return std::nullopt;
}

bool CanCalculateDietPlan(const Planner& p) { return DietPlanInputsComplete(DietPlanInputsOf(p)); }

bool CalculateDietPlan(Planner& p, std::time_t now, const DietPlanPrompts& prompts) {
  const DietPlanInputs in = DietPlanInputsOf(p);
  if (!DietPlanInputsComplete(in)) return false;

  const DietPlanResult r = ComputeDietPlan(in, now, prompts);
  const MealAllowance before = p.allowance;
  p.birth = r.birth;
  if (r.idealWeightLooked) p.idealWeight = r.idealWeight;
  p.dietWeight = r.dietWeight;
  p.prescription.caloriesPerKg = r.caloriesPerKg;
  p.prescription.caloriesPerDay = r.caloriesPerDay;
  p.allowance = {r.mealProtein, r.mealFat, r.mealCarb, r.mealCalories};
  // The weight and height were never converted here, so the form keeps the user's figures.

  ChildDocument& doc = p.document;
  doc.prescription.caloriesPerKg = NumberText(p.prescription.caloriesPerKg);
  doc.prescription.caloriesPerDay = NumberText(p.prescription.caloriesPerDay);
  doc.allowance.protein = NumberText(p.allowance.protein);
  doc.allowance.fat = NumberText(p.allowance.fat);
  doc.allowance.carbohydrate = NumberText(p.allowance.carbohydrate);
  doc.allowance.calories = NumberText(p.allowance.calories);
  StorePrescriptionTexts(p);
  NoteAllowanceChange(p, before);
  TakeAllowanceBasis(p);
  return true;
}

bool RecalculateDietPlan(Planner& p, std::time_t now, const DietPlanPrompts& prompts) {
  p.prescription.caloriesEdited = false;
  const auto before = std::make_pair(p.document.prescription, p.document.allowance);
  const bool ran = CalculateDietPlan(p, now, prompts);
  // No field edit marks this change (the age alone moves the figures as the child grows); a new
  // allowance must not be lost by closing without the question about saving.
  if (std::make_pair(p.document.prescription, p.document.allowance) != before)
    p.document.SetModifiedFlag();
  return ran;
}

}  // namespace dietorix
