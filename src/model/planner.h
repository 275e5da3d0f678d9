#pragma once
// The working copy of one open document and the commands on it: the child, the prescription, the
// meal allowance and the current menu as numbers, read from the document's texts and written back
// to them at the moments the program stores them. A document window's form and dietorix-cli both
// work through these functions, so both give the same results to the last bit.
//
// The edits of single fields (a figure typed, a unit box clicked) are in field_edits.h.
//
// Nothing here asks the user anything itself: the diet plan's two advisories come in as
// callbacks, and every other message belongs to the form.

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diet/diet_plan.h"
#include "diet/height_weight_table.h"
#include "diet/medicines.h"
#include "diet/prescription_kind.h"
#include "diet/protein_floor.h"
#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "domain/records.h"
#include "menu/exact_balance.h"
#include "menu/weighing.h"
#include "platform/prompter.h"

namespace dietorix {

class Profile;

// A unit box's memory of its last conversion: the figure it produced, and whether the figure
// shown is still that result (so the next click falls back to the metric unit instead of
// converting twice). No height or weight is ever negative, so kNoUnitAction matches none: a field
// left untouched must not pass for a converted one.
struct UnitConversion {
  static constexpr double kNoUnitAction = -1.0;
  bool converted = false;
  double figureAtConversion = kNoUnitAction;
};

// The particulars and prescription the meal allowance was last calculated from: a form whose
// figures differ from them shows an allowance that no longer follows the child.
struct AllowanceBasis {
  Sex sex = Sex::NotSet;
  std::string birthDate;
  double height = 0;
  HeightUnit heightUnit = HeightUnit::NotSet;
  double weight = 0;
  WeightUnit weightUnit = WeightUnit::NotSet;
  double ratio = 0;
  std::int16_t meals = 0;
  double caloriesPerKg = 0, caloriesPerDay = 0;
  bool operator==(const AllowanceBasis&) const = default;
};

// Registered on its document while it exists, so that a save stores its edited menu first.
struct Planner final : WorkingCopy {
  explicit Planner(ChildDocument& doc) : document(doc) { doc.AddWorkingCopy(this); }
  ~Planner() { document.RemoveWorkingCopy(this); }
  Planner(const Planner&) = delete;
  Planner& operator=(const Planner&) = delete;
  void StoreEdits() override;
  void StoreEditsInto(ChildDocument& copy) const override;

  ChildDocument& document;
  ChildInfo child;
  DietPrescription prescription;
  MealAllowance allowance;
  // The kind of diet and its figures; the allowance above stays the classic plan's, which the
  // kind's targets divide (model/kind_check.h).
  KindPrescription kind;
  // The medicines and supplements the child takes, with their carbohydrate a day, which the diet
  // plan takes off the day's carbohydrate (diet/medicines.h).
  std::vector<Medicine> medicines;
  // The document's own protein floor, g per kg a day; none: the profile's (model/
  // prescription_figures.h).
  std::optional<double> proteinFloor;
  double profileProteinFloor = kDefaultProteinFloor;
  // The scale the menus are weighed on (model/document_weighing.h).
  WeighingStep weighing;
  Menu menu;
  HeightWeightTable boysWeights{}, girlsWeights{};
  RecordGrams recordGrams{};  // the menu record reader's grams, kept between reads
  UnitConversion heightConversion, weightConversion;
  // The current menu's foods as the record reader, Clear Menu or the Food Selection dialog last
  // set them: what this window's dialog starts from. Each window has its own, so a dialog never
  // offers the foods of a menu another window shows.
  FoodSelections selections{};

  bool initialized = false;
  // The current menu was edited since it was last stored: a save stores it first.
  bool menuEdited = false;
  std::int16_t balancePasses = 0;  // the pass budget the last balancing left
  // The last balancing ran out of its cycle budget and stopped short (see BalanceOutcome).
  bool balanceStoppedShort = false;
  // Food Selections ends with Balance Exactly when the menu misses the prescription (the profile's
  // choice, read with the start values).
  bool exactAfterChoosing = false;
  // What the last diet plan found besides its figures.
  BirthDate birth;
  double idealWeight = 0, dietWeight = 0;
  // What the allowance in force was calculated from (model/allowance_state.h); none while there
  // is no allowance. A document opened with an allowance that its own saved figures do not give
  // has no basis to compare with and counts as out of date until the next diet plan.
  std::optional<AllowanceBasis> allowanceBasis;
  bool savedAllowanceDisagrees = false;
  // Each menu's record as it stood when the allowance last changed: a menu still holding that
  // record was balanced for the old allowance.
  std::array<std::string, kMenus> recordsForOldAllowance{};
  // The moment the child's age is counted to when a field checks what the diet plan would give.
  std::function<std::time_t()> now = [] { return std::time(nullptr); };
};

// The profile defaults of a new child (sex, units, meals, ratio), the height-weight tables, the
// document's texts, then menu 1. Defaults fill the document's empty texts; that is no edit.
void InitializeFromDocument(Planner& p, Profile& profile);

// What another window of the document changed: the particulars, prescription and allowance
// read again from the document's texts, and the current menu from its record when that was
// stored anew (and this copy has no edit of its own waiting).
void RefreshFromDocument(Planner& p);

// The current menu into its record in the document.
void StoreCurrentMenu(Planner& p);
// Save writes what the user sees: a current menu edited since it was last stored is stored
// first. Only edited menus are stored: a menu the user only looked at would turn its empty slot
// into a used one, and a second window on the same menu would put its older copy over the edit.
void StoreCurrentMenuBeforeSave(Planner& p);
// An edit of the current menu that does not store it: marks the menu for the next save and the
// document as modified.
void MarkMenuEdited(Planner& p);
// Reads a record into the current menu over what it holds, and sets the selections from it. An
// empty record changes nothing.
void LoadMenuRecord(Planner& p, const std::string& record);
// Empties the current menu and the selections; the stored record stays.
void ClearCurrentMenu(Planner& p);
// Menu k (clamped to 1..21) becomes the current menu, read from its record.
void ChangeToMenu(Planner& p, int menu);
// The last menu in use: from the current one on, the first whose successor is empty.
int LastMenuInUse(const Planner& p);

// The balancing that ends Recalculate Balance, Reset Menu and Food Selections: scale, balance,
// store.
void ScaleBalanceAndStore(Planner& p);
// Recalculate Balance and Reset Menu on the current menu: nothing happens while row 2 is empty
// (false). The document is marked modified when the stored menu changed.
bool RecalculateBalance(Planner& p);
bool ResetMenu(Planner& p);
// Balance Exactly on the current menu: whole grams that meet the ratio and the calories, the
// rows recomputed from them. When none can, nothing changes. The menu is stored, and the
// document marked modified, only when grams changed. `message`: what the user is told (why no
// grams meet the prescription, or that protein stays short); none when the menu simply meets it.
struct ExactBalanceRun {
  ExactBalanceResult result;
  std::optional<Message> message;
};
// `timeLimit`: how long the solve may take (see SolveExactBalance).
ExactBalanceRun BalanceExactly(Planner& p,
                               std::chrono::milliseconds timeLimit = kExactBalanceTimeLimit);
// The solve behind Balance Exactly on the current menu, the balancing's follow-up and Food
// Selections: under the document's kind, on the document's scale. Changes nothing.
ExactBalanceResult SolveCurrentMenuExactly(
    const Planner& p, std::chrono::milliseconds timeLimit = kExactBalanceTimeLimit);
// All four figures of the meal allowance are above 0: Food Selections may run. Otherwise the
// command shows NoMealAllowanceMessage.
bool HasMealAllowance(const Planner& p);
Message NoMealAllowanceMessage();
// The foods the Food Selection dialog ended with become the selections and the rows, at one
// serving each; with two foods or more the menu is then scaled, balanced and stored (true),
// and, with exactAfterChoosing, balanced exactly when it misses the prescription and can meet it.
bool ApplyFoodSelections(Planner& p, const FoodSelections& foods);

// Name, birth date, units, ratio, meals and sex complete enough for the diet plan.
bool IsComplete(const Planner& p);
// The diet plan's inputs as the working copy holds them.
DietPlanInputs DietPlanInputsOf(const Planner& p);
// Calculate Diet Plan cannot run: which particular is missing, as the user is told, and the
// control that takes it. The first one missing in the form's order.
struct MissingParticular {
  std::string message;
  int control = 0;
};
std::optional<MissingParticular> FindMissingParticular(const Planner& p);
// The inputs of the diet plan are complete (the form shows the wait cursor only then).
bool CanCalculateDietPlan(const Planner& p);
// The diet plan from the particulars into the prescription, the allowance and their texts.
// Nothing happens (false) while the inputs are incomplete.
bool CalculateDietPlan(Planner& p, std::time_t now, const DietPlanPrompts& prompts);
// Calculate Diet Plan as the command: calories typed earlier give way to the age curve, and the
// document is marked modified when the figures changed.
bool RecalculateDietPlan(Planner& p, std::time_t now, const DietPlanPrompts& prompts);

}  // namespace dietorix
