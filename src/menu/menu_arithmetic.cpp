#include "form/input_form.h"

namespace dietorix {

void InputForm::SetRowFromFood(int, const std::array<std::string, 6>&) {}
void InputForm::OnKillFocusGrams(int) {}

}  // namespace dietorix
