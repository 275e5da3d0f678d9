// Edit > Plan Menus: the dialog over the food database, the plan it ends with put into the
// active window's document as one step for Undo.

#include "food/food_database.h"
#include "form/input_form.h"
#include "model/plan_menus.h"
#include "shell/child_frame_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/menu_undo_ui.h"
#include "shell/plan_menus_dlg_ui.h"

namespace dietorix {

void MainWindow::PlanMenusCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (frame == nullptr || !LeaveFocusedField()) return;
  InputForm& form = frame->View()->Form();
  if (!form.CheckMealAllowance()) return;
  FoodDatabase db("sr.dat");
  PlanMenusDialog dialog(
      db, PlanRequestOf(form.plan, {}, {}).menus,
      [&form](std::vector<PlanFood> foods, const PlanRules& rules, const std::vector<int>& menus) {
        return PlanRequestOf(form.plan, std::move(foods), rules, menus);
      },
      this);
  runDialog(dialog);
  if (isVisible()) activateWindow();
  if (!dialog.Result()) return;
  undo_->RunAsOneStep(frame->Entry(), tr("Plan Menus"),
                      [&] { form.ApplyPlannedMenus(*dialog.Result()); });
  frame->View()->NotifyOtherViews();
}

}  // namespace dietorix
