#pragma once
// The menu-planning form without its widgets: a presenter over the working copy of the document
// (model/planner.h). A handler takes what the user did to a field (the text left in it, a check
// box, a command), hands it to the model, which updates the figure, the document and its modified
// flag together, and shows again the fields whose text no longer matches the model. The Qt widget MenuFormWidget owns one and is its
// FormControls; tests use MemoryControls.
//
// Operations that take a row number take 1..6.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "menu/exchange_search.h"
#include "menu/menu_planner.h"
#include "model/field_edits.h"
#include "model/menu_export.h"
#include "model/menu_undo.h"
#include "model/planner.h"
#include "print/exchange_pages.h"
#include "print/menu_page.h"
#include "print/print_font.h"
#include "print/week_pages.h"

namespace dietorix {

class ChildDocument;
class FoodSelectionPresenter;
class PrescriptionPresenter;
struct DocumentStep;
class NotesPresenter;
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
  std::function<void(FoodSelectionPresenter& dialog)> runFoodSelection =
      [](FoodSelectionPresenter&) {};
  // Runs the Notes dialog over its core until the user ends it (the shell: modally).
  std::function<void(NotesPresenter& dialog)> runNotes = [](NotesPresenter&) {};
  // Runs the Prescription dialog over its core; true when the user ended it with OK.
  std::function<bool(PrescriptionPresenter& dialog)> runPrescription = [](PrescriptionPresenter&) {
    return false;
  };
  // The food database: sr.dat in the working folder.
  std::string foodDatabasePath = "sr.dat";
  // A note for the status bar; empty text takes the last note away.
  std::function<void(const std::string& text)> statusText = [](const std::string&) {};
  // The font dialog of the Printer Font command; without one the command only writes the profile.
  FontChooser chooseFont{};
  // The print-font descriptions the forms of this program share.
  PrintFontDescriptions* printFonts = &ApplicationPrintFonts();
  // What a menu command or edit just did, for Edit > Undo (the shell: the document's undo stack).
  std::function<void(const MenuStep& step)> menuStep = [](const MenuStep&) {};
  // What the Prescription dialog changed in the document, for Edit > Undo.
  std::function<void(const DocumentStep& step)> documentStep = [](const DocumentStep&) {};
};

class InputForm {
 public:
  InputForm(ChildDocument& document, FormServices services);
  virtual ~InputForm() = default;
  InputForm(const InputForm&) = delete;
  InputForm& operator=(const InputForm&) = delete;

  ChildDocument& GetDocument() { return plan.document; }
  FormServices& Services() { return services_; }

  Planner plan;
  // The print font, from the first paint on.
  std::optional<LogFont> printFont;

  // --- data exchange (form/data_exchange.cpp) -------------------------------------------------
  // Reads one field into the model. Text the field cannot hold (not a number, too long) is
  // refused: its message shown, the focus back in the field with the text marked, the model as
  // it was, false. Every other field is left alone: a bad text is reported when its own field is
  // left, and never throws away what was typed elsewhere.
  bool ReadField(int id);
  // The field shows what the model holds: leaving it unchanged has nothing to take.
  bool FieldShowsModel(int id);
  // Shows again every field whose text differs from the model's, in the exchange order.
  void ShowFields();
  // The text a field shows for the model as it stands.
  std::string FieldText(int id);
  // The out-of-date marks as the model stands; the status bar hints at Calculate Diet Plan
  // when the allowance has just gone out of date (form/allowance_marks.cpp).
  void ShowAllowanceMarks();
  // Print and Print Preview of an out-of-date allowance ask first: false when the user says no.
  bool ConfirmPrintAllowance();

  // --- initialisation at the first paint (form/form_init.cpp) ---------------------------------
  void InitializeForm();
  // Another window of the document changed it: the working copy and the fields follow.
  void RefreshFromDocument();

  // --- field handlers (form/field_handlers.cpp) -----------------------------------------------
  void BoyClicked();
  void GirlClicked();
  void CentimetersClicked();
  void InchesClicked();
  void KilogramsClicked();
  void PoundsClicked();
  // Change handlers run for each edit the user makes in the field.
  void NameChanged();
  void BirthDateChanged();
  void MealsChanged();
  void MenuNameChanged();
  // Leave handlers: a field left as the model shows it does nothing (no conversion, no
  // recalculation, no modified flag). false: the field's text was refused (its message shown, the
  // focus back in the field), so a command that left the field must not go on.
  bool BirthDateLeft();
  bool MealsLeft();
  bool HeightLeft();
  bool WeightLeft();
  bool RatioLeft();
  bool CaloriesPerKgLeft();
  bool CaloriesPerDayLeft();
  bool GramsLeft(int row);
  bool MenuNumberLeft();
  // A text the model refused: its message shown, the focus back in the field with the text
  // marked (false). true when the model took it.
  bool Taken(int field, const FieldEdit& edit);

  // --- menu commands and navigation (form/menu_commands.cpp) ----------------------------------
  void CalculateDietPlanCommand();
  void ResetMenuCommand();
  void RecalculateBalanceCommand();
  // Balance Exactly: the grams found, or the reason none meet the prescription, told with OK.
  void BalanceExactlyCommand();
  // Balance All Menus Exactly: every stored menu holding a food balanced exactly, each one an
  // undo step, then a summary of which menus meet the prescription and why the others cannot.
  void BalanceAllMenusExactlyCommand();
  // Plan Menus ended with a plan: each planned menu into its record as an undo step, then the
  // summary of the menus planned and of those that could not be filled, told with OK.
  void ApplyPlannedMenus(const PlanResult& result);
  // The week view opened menu k: the current menu is stored first, as the navigation does.
  void GoToMenuCommand(int menu);
  void FirstMenuCommand();
  void PreviousMenuCommand();
  void NextMenuCommand();
  void LastMenuCommand();
  void ClearMenuCommand();
  // Replace With...: the exchange chosen for row `row` (0..5) put on the menu as one undo step.
  void ReplaceWithExchangeCommand(int row, const Exchange& exchange);
  // Edit > Undo and Redo of a step this form or another window of the document reported: the
  // menu it changed is shown as the step left it.
  void UndoMenuStep(const MenuStep& step);
  void RedoMenuStep(const MenuStep& step);
  // Shows the menu read from its stored record; open to tests that follow each record read.
  virtual void ChangeToMenu(int menu);
  // Food Selections: the allowance check, the dialog over this window's selections, then the
  // menu refilled, scaled and balanced when the dialog changed them. The two halves around the
  // dialog: the allowance check (false: message shown, stop), and the foods the dialog ended
  // with put on the menu.
  void FoodSelectionsCommand();
  bool CheckMealAllowance();
  void ApplyFoodSelections(const FoodSelections& foods);
  void StoreCurrentMenuBeforeSave() { dietorix::StoreCurrentMenuBeforeSave(plan); }
  // Notes (form/notes_dlg.cpp): the dialog over a copy of the document's notes; the result is
  // copied back, and the document is marked modified when the dialog says it changed them.
  void NotesCommand();
  // The Prescription dialog (form/prescription_dlg.cpp): the kind and the other figures of the
  // prescription; OK puts them in force as one undo step, the form and the verdict follow.
  void PrescriptionCommand();

  // --- printing (form/form_printing.cpp) ------------------------------------------------------
  // What the printed page shows, copied from the working copy as it stands: printing and the
  // preview draw from the copy, so the form holds afterwards exactly what it held before.
  MenuPageContent PrintContent();
  // Before Print and Print Preview: a menu outside the prescription's tolerances is printed only
  // when the user says so (false: the command stops).
  bool ConfirmPrint();
  // The week's booklet as the window shows the menus, and the question before it is printed: none
  // for a week without a food (told instead: false), one when menus miss the prescription.
  BookletContent WeekBooklet();
  bool ConfirmPrintWeek(const BookletContent& booklet);
  // File > Print Exchange List: the current menu's exchanges from the food database; and the
  // same for each menu of a booklet, on request. The foods are the database's only: the ones
  // checked against the labels of the products the child eats.
  ExchangeListContent ExchangeList();
  void AddExchangeListsTo(BookletContent& booklet);
  // File > Export Menus into `path`; false when the week holds no food or the file could not be
  // written (told through the prompter).
  bool ExportMenus(const std::string& path, ExportFormat format);
  // Printer Font: the font dialog over this form's print font; the choice goes to the profile.
  void PrinterFontCommand();

  // The two steps other handlers run, open to tests that record the order of a handler's steps.
  virtual void CalculateDietPlan();
  virtual void StoreCurrentMenu();

 private:
  // The balancing at the end of a menu command, with the wait cursor, then the refresh.
  void Balance(MenuStepKind kind, const std::function<bool()>& command);
  // The status bar says how the balancing just run ended: why it stopped short, or whether the
  // menu meets the prescription.
  void ReportBalance();
  // Runs an edit of the current menu and reports what it changed as one undo step.
  void AsStep(MenuStepKind kind, const std::function<void()>& edit);
  void ShowRestoredMenu();
  // Meals taken from its field, with its checks; false when refused (message shown).
  bool ChangeMeals();

  FormServices services_;
  bool allowanceHinted_ = false;  // the status bar holds the out-of-date hint
  // The allowance and ratio the stored menus were last counted against: a change says how many
  // of them no longer meet the prescription.
  std::optional<std::pair<MealAllowance, double>> countedAllowance_;
};

}  // namespace dietorix
