#include "form/input_form.h"

namespace dietorix {

void InputForm::OnCalculateDietPlan() {}
void InputForm::OnFirstMenu() {}
void InputForm::OnPreviousMenu() {}
void InputForm::OnNextMenu() {}
void InputForm::OnLastMenu() {}
void InputForm::OnClearMenu() {}
void InputForm::ChangeToMenu(int) {}
void InputForm::OnKillFocusMenuNumber() {}

}  // namespace dietorix
