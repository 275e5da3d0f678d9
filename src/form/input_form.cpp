#include "form/input_form.h"

#include <utility>

#include "form/form_controls.h"
#include "platform/prompter.h"

namespace dietorix {

InputForm::InputForm(CDietorixDoc& document, FormServices services)
    : plan(document), services_(std::move(services)) {}

void InputForm::StoreCurrentMenu() { dietorix::StoreCurrentMenu(plan); }

void InputForm::CalculateDietPlan() {
  if (!CanCalculateDietPlan(plan)) return;
  services().waitCursor(true);
  dietorix::CalculateDietPlan(plan, services().now(),
                              AskingPrompts(services().prompter, GetDocument()));
  ShowFields();
  services().waitCursor(false);
}

}  // namespace dietorix
