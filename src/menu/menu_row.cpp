#include "menu/menu_row.h"

#include "form/input_form.h"

namespace dietorix {

// Not written yet: the foundation issue fills this in.
double RowNutrient(double, double, double) { return 0; }
double ActualRatioOf(double, double, double) { return 0; }
void InputForm::RecalculateRow(int) {}
void InputForm::UpdateMenuTotals() {}

}  // namespace dietorix
