#include "form/input_form.h"

namespace dietorix {

void InputForm::CalculateDietPlan() {}

}  // namespace dietorix
