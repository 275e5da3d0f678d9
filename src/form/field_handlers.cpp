#include "form/input_form.h"

namespace dietorix {

void InputForm::OnBoy() {}
void InputForm::OnGirl() {}
void InputForm::OnCentimeters() {}
void InputForm::OnInches() {}
void InputForm::OnKilograms() {}
void InputForm::OnPounds() {}
void InputForm::OnChangeName() {}
void InputForm::OnChangeBirthDate() {}
void InputForm::OnKillFocusBirthDate() {}
void InputForm::OnKillFocusHeight() {}
void InputForm::OnKillFocusWeight() {}
void InputForm::OnKillFocusRatio() {}
void InputForm::OnChangeMeals() {}
void InputForm::OnKillFocusCaloriesPerKg() {}
void InputForm::OnKillFocusCaloriesPerDay() {}
void InputForm::OnChangeMenuName() {}

}  // namespace dietorix
