#include "form/input_form.h"

namespace dietorix {

void InputForm::InitializeForm() { m_bInitialized = true; }

}  // namespace dietorix
