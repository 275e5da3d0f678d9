/*
 * Shows the document's plan on the form: both entry points bring the plan up to date before the
 * check boxes and then the fields are shown.
 */
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/control_ids.h"

namespace dietorix {
namespace {

template <class Code>
void CheckPair(FormControls& controls, Code code, int first, int second) {
  // A code other than 0 or 1 clears both boxes.
  controls.SetCheck(first, static_cast<int>(code) == 0);
  controls.SetCheck(second, static_cast<int>(code) == 1);
}

void ShowChoices(InputForm& form) {
  FormControls& controls = form.Services().controls;
  const ChildInfo& child = form.plan.child;
  CheckPair(controls, child.sex, ctl::kBoy, ctl::kGirl);
  CheckPair(controls, child.heightUnit, ctl::kCentimetres, ctl::kInches);
  CheckPair(controls, child.weightUnit, ctl::kKilograms, ctl::kPounds);
}

}  // namespace

void InputForm::InitializeForm() {
  printFont = CreatePrintFont(Services().profile, *Services().printFonts);
  InitializeFromDocument(plan, Services().profile);
  ShowChoices(*this);
  ShowFields();
}

void InputForm::RefreshFromDocument() {
  if (!plan.initialized) return;
  // Qualified because the member of the same name hides the namespace's function here.
  dietorix::RefreshFromDocument(plan);
  ShowChoices(*this);
  ShowFields();
}

}  // namespace dietorix
