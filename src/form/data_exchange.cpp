#include "form/input_form.h"

namespace dietorix {

bool InputForm::UpdateData(bool) { return true; }
bool InputForm::IsComplete() const { return false; }

}  // namespace dietorix
