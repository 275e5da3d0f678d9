#pragma once
// What a family buys for the planned days: every food of the week's menus with its grams over the
// days and per day, grouped by the category the food database files it under, with the number of
// the food's servings those grams make.

#include <map>
#include <string>
#include <vector>

#include "food/food_database.h"
#include "model/week_plan.h"

namespace dietorix {

// The category of each food name of the database, in the database's own category order.
struct FoodCategoryIndex {
  std::map<std::string, int> categoryOfName;  // index into FoodCategories()
  static constexpr int kOther = 8;            // a food the database does not hold
};
FoodCategoryIndex IndexFoodCategories(FoodDatabase::View foods);
// "Dairy" ... "Misc", and "Other" for a food the database does not hold.
std::string CategoryName(int category);

struct ShoppingItem {
  int category = FoodCategoryIndex::kOther;
  std::string food;  // Windows-1252, as the menu holds it
  double grams = 0;  // over all the days
  double gramsPerDay = 0;
  double servingGrams = 0;  // the label's serving on the menus
  // Servings of the label's size, rounded up to a tenth so that the family never buys too little;
  // 0 when the label has no serving.
  double servings = 0;
};

struct ShoppingList {
  int days = 0;                     // 0: no day of the week holds a food
  std::vector<ShoppingItem> items;  // by category, then by name
};

// The list for `days` days, the planned days (those holding a food) followed in turn, as a family
// repeats the plan; `days` 0 takes the planned days once.
ShoppingList MakeShoppingList(const Week& week, const FoodCategoryIndex& categories, int days = 0);

}  // namespace dietorix
