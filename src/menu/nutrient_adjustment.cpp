#include "form/input_form.h"

namespace dietorix {

void InputForm::BalanceCarb() {}
void InputForm::BalanceProtein() {}
void InputForm::BalanceFat() {}
void InputForm::AdjustStep(Nutrient, StepDirection, int) {}

}  // namespace dietorix
