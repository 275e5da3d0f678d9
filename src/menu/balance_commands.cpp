#include "form/input_form.h"

namespace dietorix {

void InputForm::OnResetMenu() {}
void InputForm::OnRecalculateBalance() {}
bool InputForm::CheckMealAllowance() { return false; }
void InputForm::ApplyFoodSelections() {}

}  // namespace dietorix
