#include "form/control_ids.h"
#include "form/form_controls.h"
#include "form/input_form.h"

namespace dietorix {
namespace {

template <class Code>
void CheckPair(FormControls& controls, Code code, int first, int second) {
  controls.SetCheck(first, static_cast<int>(code) == 0);
  controls.SetCheck(second, static_cast<int>(code) == 1);
}

}  // namespace

void InputForm::InitializeForm() {
  printFont = CreatePrintFont(services().profile, *services().printFonts);
  InitializeFromDocument(plan, services().profile);
  FormControls& controls = services().controls;
  CheckPair(controls, plan.child.sex, ctl::kBoy, ctl::kGirl);
  CheckPair(controls, plan.child.heightUnit, ctl::kCentimetres, ctl::kInches);
  CheckPair(controls, plan.child.weightUnit, ctl::kKilograms, ctl::kPounds);
  ShowFields();
}

}  // namespace dietorix
