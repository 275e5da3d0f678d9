#include "form/input_form.h"

namespace dietorix {

void InputForm::LoadMenuRecord() {}
void InputForm::StoreCurrentMenu() {}

}  // namespace dietorix
