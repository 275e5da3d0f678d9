/*
 * Counts the foods through a database object made for the call and formats the line shown.
 */
#include "form/about_dlg.h"

#include "domain/ui_text.h"
#include "food/food_database.h"

namespace dietorix {

void AboutPresenter::Initialize() {
  FoodDatabase database(path_);
  count_ = database.CountAllFoods();
  foodsText_ = FormatText(Tr("Dialog", "Foods: %1"), {std::to_string(count_)});
}

}  // namespace dietorix
