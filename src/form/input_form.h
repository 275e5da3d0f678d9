#pragma once
// The menu-planning form without its widgets: a presenter over the working copy of the document
// (model/planner.h). A handler takes what the user did to a field (the text left in it, a check
// box, a command), updates the model and the document through the rules, and shows again the
// fields whose text no longer matches the model. The Qt widget CInputView owns one and is its
// FormControls; tests use MemoryControls.
//
// Operations that take a row number take 1..6.

#include <ctime>
#include <functional>
#include <string>

#include "model/planner.h"

namespace dietorix {

class CDietorixDoc;
class CFoodSelectionDlg;
class FormControls;
class Prompter;
class Profile;

// What the form needs from its surroundings.
struct FormServices {
  Prompter& prompter;
  FormControls& controls;
  Profile& profile;
  std::function<std::time_t()> now = [] { return std::time(nullptr); };
  std::function<void(bool on)> waitCursor = [](bool) {};
  // Runs the Food Selection dialog over its core until the user ends it (the shell: modally).
  std::function<void(CFoodSelectionDlg& dialog)> runFoodSelection = [](CFoodSelectionDlg&) {};
  // The food database: sr.dat in the working folder.
  std::string foodDatabasePath = "sr.dat";
};

// A unit box's memory of its last conversion: the figure it produced, and whether the figure
// shown is still that result (so the next click falls back to the metric unit instead of
// converting twice). No height or weight is ever negative, so kNoUnitAction matches none: a field
// left untouched must not pass for a converted one.
struct UnitConversion {
  static constexpr double kNoUnitAction = -1.0;
  bool converted = false;
  double figureAtConversion = kNoUnitAction;
};

class InputForm {
 public:
  InputForm(CDietorixDoc& document, FormServices services);
  virtual ~InputForm() = default;
  InputForm(const InputForm&) = delete;
  InputForm& operator=(const InputForm&) = delete;

  CDietorixDoc& GetDocument() { return plan.document; }
  FormServices& services() { return services_; }

  Planner plan;
  UnitConversion height, weight;

  // --- data exchange (form/data_exchange.cpp) -------------------------------------------------
  // Reads the fields into the model in the exchange order, stopping at the first field whose text
  // fails (its message shown, focus on it): false then.
  bool ReadFields();
  // Shows again every field whose text differs from the model's, in the exchange order.
  void ShowFields();
  // The text a field shows for the model as it stands.
  std::string FieldText(int id);

  // --- initialisation at the first paint (form/form_init.cpp) ---------------------------------
  void InitializeForm();

  // --- field handlers (form/field_handlers.cpp) -----------------------------------------------
  void OnBoy();
  void OnGirl();
  void OnCentimeters();
  void OnInches();
  void OnKilograms();
  void OnPounds();
  void OnChangeName();
  void OnChangeBirthDate();
  void OnKillFocusBirthDate();
  void OnKillFocusHeight();
  void OnKillFocusWeight();
  void OnKillFocusRatio();
  void OnChangeMeals();
  void OnKillFocusCaloriesPerKg();
  void OnKillFocusCaloriesPerDay();
  void OnChangeMenuName();
  void OnKillFocusGrams(int row);
  void OnKillFocusMenuNumber();

  // --- menu commands and navigation (form/menu_commands.cpp) ----------------------------------
  void OnCalculateDietPlan();
  void OnResetMenu();
  void OnRecalculateBalance();
  // Balance Exactly: the grams found, or the reason none meet the prescription, told with OK.
  void OnBalanceExactly();
  void OnFirstMenu();
  void OnPreviousMenu();
  void OnNextMenu();
  void OnLastMenu();
  void OnClearMenu();
  void ChangeToMenu(int menu);
  // Food Selections: the allowance check, the dialog over the document's selections, then the
  // menu refilled, scaled and balanced when the selections changed. The two halves around the
  // dialog: the allowance check (false: message shown, stop), and the steps after the dialog
  // stored its selections into the document.
  void OnFoodSelections();
  bool CheckMealAllowance();
  void ApplyFoodSelections();
  void StoreCurrentMenuBeforeSave() { dietorix::StoreCurrentMenuBeforeSave(plan); }

  // The two steps other handlers run, open to tests that record the order of a handler's steps.
  virtual void CalculateDietPlan();
  virtual void StoreCurrentMenu();

 private:
  // The balancing at the end of a menu command, with the wait cursor, then the refresh.
  void Balance(const std::function<bool()>& command);

  FormServices services_;
};

}  // namespace dietorix
