/*
 * Adds up the week's menu rows into one item per food name, then works out daily amounts and
 * servings and sorts the result. The category index is built beforehand from the food database,
 * and foods are matched to it by exact name.
 */
#include "model/shopping_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace dietorix {

FoodCategoryIndex IndexFoodCategories(FoodDatabase::View foods) {
  FoodCategoryIndex index;
  const auto& categories = FoodCategories();
  for (int c = 0; c < static_cast<int>(categories.size()); ++c)
    for (std::string_view name : foods.ListFoods(categories[c].section))
      index.categoryOfName.emplace(std::string(name), c);  // the first category holding it
  return index;
}

std::string CategoryName(int category) {
  const auto& categories = FoodCategories();
  if (category < 0 || category >= static_cast<int>(categories.size())) return "Other";
  return categories[category].section;
}

ShoppingList MakeShoppingList(const Week& week, const FoodCategoryIndex& categories, int days) {
  std::vector<const WeekDay*> planned;
  for (const WeekDay& day : week.days)
    if (day.AnyFood()) planned.push_back(&day);
  ShoppingList list;
  // Also keeps the modulo and the division by days below from meeting a zero.
  if (planned.empty()) return list;
  list.days = days > 0 ? days : static_cast<int>(planned.size());

  std::map<std::string, ShoppingItem> byName;
  // With 3 planned days and 7 days asked for, the indexes run 0, 1, 2, 0, 1, 2, 0, so the first
  // planned day counts three times.
  for (int d = 0; d < list.days; ++d) {
    for (const Menu& menu : planned[d % planned.size()]->meals) {
      for (const MenuRow& row : menu.rows) {
        if (row.empty()) continue;
        ShoppingItem& item = byName[row.label.name];
        // The first row of a food sets its serving size and category; later rows of that name add
        // only grams.
        if (item.food.empty()) {
          item.food = row.label.name;
          item.servingGrams = row.label.servingGrams;
          const auto found = categories.categoryOfName.find(row.label.name);
          item.category =
              found == categories.categoryOfName.end() ? FoodCategoryIndex::kOther : found->second;
        }
        item.grams += row.grams;
      }
    }
  }
  for (auto& [name, item] : byName) {
    item.gramsPerDay = item.grams / list.days;
    // 251 g at 100 g a serving is 25.1 tenths, rounded up to 2.6 servings. The 1e-9 stops binary
    // noise just above a whole tenth from adding another.
    if (item.servingGrams > 0)
      item.servings = std::ceil(item.grams / item.servingGrams * 10 - 1e-9) / 10;
    list.items.push_back(item);
  }
  std::stable_sort(list.items.begin(), list.items.end(),
                   [](const ShoppingItem& a, const ShoppingItem& b) {
                     return std::tie(a.category, a.food) < std::tie(b.category, b.food);
                   });
  return list;
}

}  // namespace dietorix
