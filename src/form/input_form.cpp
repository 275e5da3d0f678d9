/*
 * Sets the planner's clock to that of the services and runs model work for the form's commands:
 * menu edits, reported as undo steps, and the diet plan calculation, after which the fields are
 * shown again.
 */
#include "form/input_form.h"

#include <utility>

#include "form/form_controls.h"
#include "platform/prompter.h"

namespace dietorix {

InputForm::InputForm(ChildDocument& document, FormServices services)
    : plan(document), services_(std::move(services)) {
  // The fields check the prescription on the clock the diet plan counts the age to.
  plan.now = [this] { return Services().now(); };
}

void InputForm::StoreCurrentMenu() { dietorix::StoreCurrentMenu(plan); }

void InputForm::AsStep(MenuStepKind kind, const std::function<void()>& edit) {
  // Must come before the edit: the step is made from this state and the plan afterwards, and
  // without a step nothing is reported.
  MenuSnapshot before = TakeMenuSnapshot(plan);
  edit();
  if (std::optional<MenuStep> step = MakeMenuStep(kind, std::move(before), plan))
    Services().menuStep(*step);
}

void InputForm::CalculateDietPlan() {
  if (!CanCalculateDietPlan(plan)) return;
  Services().waitCursor(true);
  dietorix::CalculateDietPlan(plan, Services().now(),
                              AskingPrompts(Services().prompter, GetDocument()));
  ShowFields();
  Services().waitCursor(false);
}

}  // namespace dietorix
