#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "food/food_selection_dlg.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_balancing.h"
#include "model/balance_all.h"
#include "model/exchange_list.h"
#include "model/menu_verdict.h"
#include "model/plan_menus.h"
#include "platform/control_ids.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

int ClampMenu(int menu) { return std::clamp(menu, 1, static_cast<int>(kMenus)); }

// The number field shows the menu in force.
void ShowMenuNumber(FormControls& controls, int menu) {
  const std::string number = DecimalText(menu);
  if (controls.GetText(ctl::kMenuNumber) != number) controls.SetText(ctl::kMenuNumber, number);
}

}  // namespace

void InputForm::CalculateDietPlanCommand() {
  if (const std::optional<MissingParticular> missing = FindMissingParticular(plan)) {
    Services().prompter.Tell(missing->message, kApplicationCaption, MessageIcon::Exclamation);
    Services().controls.SetFocus(missing->control);
    return;
  }
  const DietPlanPrompts prompts = AskingPrompts(Services().prompter, GetDocument());
  const bool complete = CanCalculateDietPlan(plan);
  if (complete) Services().waitCursor(true);
  RecalculateDietPlan(plan, Services().now(), prompts);
  if (complete) {
    ShowFields();
    Services().waitCursor(false);
  }
}

void InputForm::ChangeToMenu(int menu) {
  dietorix::ChangeToMenu(plan, menu);
  // The number field is shown first: in the exchange order it comes last, and controls that
  // report the program's changes would otherwise find the old number beside the new menu.
  ShowMenuNumber(Services().controls, plan.menu.number);
  ShowFields();
}

void InputForm::GoToMenuCommand(int menu) {
  StoreCurrentMenu();
  ChangeToMenu(ClampMenu(menu));
}

void InputForm::BalanceAllMenusExactlyCommand() {
  if (!CheckMealAllowance()) return;
  Services().waitCursor(true);
  const std::vector<MenuExactVerdict> verdicts = BalanceAllMenusExactly(
      plan,
      [this](const std::function<void()>& edit) { AsStep(MenuStepKind::BalanceExactly, edit); });
  ShowMenuNumber(Services().controls, plan.menu.number);
  ShowFields();
  Services().waitCursor(false);
  const std::string summary = BalanceAllSummary(verdicts);
  Services().statusText(summary.substr(0, summary.find('\r')));
  Services().prompter.Tell(summary, kApplicationCaption, MessageIcon::Information);
}

void InputForm::ApplyPlannedMenus(const PlanResult& result) {
  ApplyPlan(plan, result,
            [this](const std::function<void()>& edit) { AsStep(MenuStepKind::PlanMenus, edit); });
  ShowMenuNumber(Services().controls, plan.menu.number);
  ShowFields();
  const std::string summary = PlanSummary(result);
  Services().statusText(summary.substr(0, summary.find('\r')));
  Services().prompter.Tell(
      summary, kApplicationCaption,
      result.unfilled.empty() ? MessageIcon::Information : MessageIcon::Exclamation);
}

void InputForm::FirstMenuCommand() {
  StoreCurrentMenu();
  ChangeToMenu(1);
}

void InputForm::PreviousMenuCommand() {
  StoreCurrentMenu();
  ChangeToMenu(std::max(plan.menu.number - 1, 1));
}

void InputForm::NextMenuCommand() {
  // Moves on from every menu, empty or not, up to the last one.
  StoreCurrentMenu();
  ChangeToMenu(std::min(plan.menu.number + 1, static_cast<int>(kMenus)));
}

void InputForm::LastMenuCommand() {
  StoreCurrentMenu();
  ChangeToMenu(LastMenuInUse(plan));
}

void InputForm::ClearMenuCommand() {
  AsStep(MenuStepKind::ClearMenu, [this] {
    ClearCurrentMenu(plan);
    // Clearing is an edit of the menu: closing the document must offer to save it.
    MarkMenuEdited(plan);
  });
  ShowFields();
}

void InputForm::ShowRestoredMenu() {
  ShowMenuNumber(Services().controls, plan.menu.number);
  ShowFields();
  ReportBalance();
}

void InputForm::UndoMenuStep(const MenuStep& step) {
  dietorix::UndoMenuStep(plan, step);
  ShowRestoredMenu();
}

void InputForm::RedoMenuStep(const MenuStep& step) {
  dietorix::RedoMenuStep(plan, step);
  ShowRestoredMenu();
}

bool InputForm::MenuNumberLeft() {
  if (FieldShowsModel(ctl::kMenuNumber)) return true;
  const int current = plan.menu.number;
  // A number out of range is taken and reported, then clamped: the user gets the nearest menu.
  // Text that is no integer at all leaves the menu as it is.
  const bool integer = ReadField(ctl::kMenuNumber) || plan.menu.number != current;
  const int k = ClampMenu(plan.menu.number);
  if (k == current) {
    // The field shows the menu in force again: a number left in it would be taken by the next
    // read of the field, and the current menu then stored under that number.
    plan.menu.number = static_cast<std::int16_t>(k);
    ShowMenuNumber(Services().controls, k);
    return integer;
  }
  // The current menu is stored under its own number before the jump, as the navigation
  // commands do, so no edit of it is lost.
  plan.menu.number = static_cast<std::int16_t>(current);
  StoreCurrentMenu();
  ChangeToMenu(k);
  return true;
}

void InputForm::Balance(MenuStepKind kind, const std::function<bool()>& command) {
  if (plan.menu.rows[1].empty()) return;
  Services().waitCursor(true);
  AsStep(kind, command);
  ShowFields();
  Services().waitCursor(false);
  ReportBalance();
}

void InputForm::ReportBalance() {
  // A balancing that stopped short says why; its menu is no figure to weigh against the
  // prescription.
  Services().statusText(plan.balanceStoppedShort ? BudgetSpentText(plan.menu)
                                                 : BalanceOutcomeText(plan));
}

void InputForm::ResetMenuCommand() {
  Balance(MenuStepKind::ResetMenu, [this] { return ResetMenu(plan); });
}

void InputForm::RecalculateBalanceCommand() {
  Balance(MenuStepKind::RecalculateBalance, [this] { return RecalculateBalance(plan); });
}

void InputForm::BalanceExactlyCommand() {
  Services().waitCursor(true);
  ExactBalanceRun run;
  AsStep(MenuStepKind::BalanceExactly, [&] { run = BalanceExactly(plan); });
  ShowFields();
  Services().waitCursor(false);
  Services().statusText(BalanceOutcomeText(plan, run.result.outcome));
  // Told after the menu is shown, so the user reads it beside the figures it speaks of.
  if (run.message) Services().prompter.Ask(*run.message);
}

void InputForm::ReplaceWithExchangeCommand(int row, const Exchange& exchange) {
  AsStep(MenuStepKind::ReplaceFood, [&] { ReplaceWithExchange(plan, row, exchange); });
  ShowFields();
  Services().statusText(BalanceOutcomeText(plan));
}

bool InputForm::CheckMealAllowance() {
  if (HasMealAllowance(plan)) return true;
  Services().prompter.Ask(NoMealAllowanceMessage());
  return false;
}

void InputForm::FoodSelectionsCommand() {
  if (!CheckMealAllowance()) return;
  FoodDatabase database(Services().foodDatabasePath);
  // The dialog still opens, empty, so that the menu's selections can be changed; every save
  // into the database is refused with its own message.
  if (std::string problem = database.ReadProblem(); !problem.empty())
    Services().prompter.Tell(problem, kApplicationCaption, MessageIcon::Exclamation);
  FoodSelectionPresenter dialog(database, Services().prompter);
  dialog.LoadSelections(plan.selections);
  Services().runFoodSelection(dialog);
  // However the dialog ended: Escape and the close box leave nothing to apply.
  if (const std::optional<FoodSelections> foods = dialog.Result()) ApplyFoodSelections(*foods);
}

void InputForm::ApplyFoodSelections(const FoodSelections& foods) {
  // Two foods or more are scaled and balanced (the wait cursor meanwhile); fewer are only shown.
  const bool balances = !foods[1].name.empty();
  if (balances) Services().waitCursor(true);
  bool balanced = false;
  AsStep(MenuStepKind::FoodSelections,
         [&] { balanced = dietorix::ApplyFoodSelections(plan, foods); });
  ShowFields();
  if (balances) Services().waitCursor(false);
  if (balanced)
    ReportBalance();
  else
    Services().statusText(plan.menu.rows[0].empty() ? std::string() : BalanceOutcomeText(plan));
}

}  // namespace dietorix
