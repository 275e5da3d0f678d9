#include "form/about_dlg.h"

#include "food/food_database.h"

namespace dietorix {

void AboutPresenter::Initialize() {
  FoodDatabase database(path_);
  count_ = database.CountAllFoods();
  foodsText_ = "Foods: " + std::to_string(count_);
}

}  // namespace dietorix
