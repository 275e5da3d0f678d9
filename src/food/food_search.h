#pragma once
// One search over every food the dialog can offer: the foods of every category of the food
// database and those of the USDA table, found when their names hold all the words typed, in any
// order and any case. The user's own foods come first: they are the ones already checked
// against the labels of the products the child eats.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "food/food_database.h"
#include "food/usda_table.h"

namespace dietorix {

struct FoundFood {
  std::string section;  // the database's category; empty for a table food
  std::string name;     // as the database holds it, or the table's long name
  const UsdaFood* tableFood = nullptr;
};

struct FoundFoods {
  std::vector<FoundFood> foods;
  bool moreInTable = false;  // the table holds more foods than were listed
};

// The database's foods (categories in their order, each in its list order), then at most
// `tableLimit` foods of the table (none when `table` is null), in table order.
FoundFoods SearchAllFoods(const FoodDatabase::View& view, const UsdaTable* table,
                          std::string_view query, std::size_t tableLimit);

// The name a table food takes on a food line: Windows-1252, shortened to the line's length.
std::string TableFoodName(const UsdaFood& food);

// The food line of `grams` of a table food under `name`, net carbohydrate counted; nothing when
// the table lacks one of its figures, and then `missing` names it ("fat").
std::optional<FoodFields> TableFoodLine(const UsdaFood& food, const std::string& name, double grams,
                                        std::string* missing = nullptr);

// "Per 100 g: protein 2.84 g, fat 36.08 g, carbohydrate 2.74 g (net, fibre 0 g), 340 kcal".
std::string TableFiguresPer100(const UsdaFood& food);

}  // namespace dietorix
