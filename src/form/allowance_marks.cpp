// The form's marks for an allowance that no longer follows the child, and for a menu balanced
// for an allowance since changed.

#include "form/form_controls.h"
#include "form/input_form.h"
#include "model/allowance_state.h"
#include "model/kind_check.h"
#include "model/prescription_figures.h"
#include "model/week_plan.h"
#include "model/week_table.h"
#include "platform/prompter.h"

namespace dietorix {

void InputForm::ShowAllowanceMarks() {
  FormControls& controls = Services().controls;
  const bool outOfDate = plan.initialized && AllowanceOutOfDate(plan);
  controls.ShowMark(FormMark::AllowanceOutOfDate, outOfDate ? Tr("Form", "Out of date") : "",
                    outOfDate ? AllowanceOutOfDateTip(plan) : "");
  const KindMark kind = KindMarkOf(plan);
  controls.ShowMark(FormMark::PrescriptionKind, kind.text, kind.tooltip);
  const std::optional<ProteinShortfall> shortfall = AllowanceProteinShortfall(plan);
  controls.ShowMark(FormMark::ProteinBelowFloor, shortfall ? ProteinShortfallMark(*shortfall) : "",
                    shortfall ? ProteinShortfallLine(*shortfall, ProteinFloorOf(plan)) : "");
  const bool oldMenu = plan.initialized && CurrentMenuBalancedForOldAllowance(plan);
  controls.ShowMark(FormMark::MenuForOldAllowance, oldMenu ? Tr("Form", "Old allowance") : "",
                    oldMenu ? Tr("Form",
                                 "This menu was balanced for the meal allowance before the diet "
                                 "plan changed it. Recalculate Balance (Ctrl+R) or Balance Exactly "
                                 "(Ctrl+Shift+R) balances it for the allowance in force.")
                            : "");
  // The hint comes once, when the allowance goes out of date, and goes when it is up to date
  // again: the status bar keeps the notes of the commands run in between.
  if (outOfDate && !allowanceHinted_) Services().statusText(AllowanceOutOfDateHint());
  if (!outOfDate && allowanceHinted_) Services().statusText("");
  allowanceHinted_ = outOfDate;
  // Once the allowance or the ratio changed, the status bar says how many stored menus it
  // leaves outside the prescription, and the command that re-fits them.
  if (!plan.initialized) return;
  const std::pair<MealAllowance, double> counted{plan.allowance, plan.prescription.ratio};
  if (countedAllowance_ && *countedAllowance_ != counted) {
    const std::string missing = MissingMenusText(
        MenusMissingPrescription(GetDocument(), plan.allowance, plan.prescription.ratio).size());
    if (!missing.empty()) Services().statusText(missing);
  }
  countedAllowance_ = counted;
}

bool InputForm::ConfirmPrintAllowance() {
  const std::optional<Message> question = OutOfDateAllowanceQuestion(plan);
  return !question || Services().prompter.Ask(*question) == MessageAnswer::Yes;
}

}  // namespace dietorix
