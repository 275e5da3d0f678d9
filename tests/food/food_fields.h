#pragma once
// A food as the dialog's six fields hold it, with plain figures where a test does not care.

#include <string>
#include <utility>

#include "food/food_database.h"

namespace dietorix::testing {

inline FoodFields Food(std::string name, std::string serving = "100", std::string protein = "1",
                       std::string fat = "2", std::string carb = "3", std::string calories = "40") {
  return {std::move(name), std::move(serving), std::move(protein),
          std::move(fat),  std::move(carb),    std::move(calories)};
}

}  // namespace dietorix::testing
