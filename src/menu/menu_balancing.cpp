#include "form/input_form.h"

namespace dietorix {

void InputForm::BalanceMenu() {}
void InputForm::ScaleMenuToCalories() {}

}  // namespace dietorix
