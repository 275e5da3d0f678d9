/*
 * Searches the database and the USDA table together and turns table foods into names, food lines
 * and text for display. Database hits are copied into the result, but table hits keep a pointer
 * into the table, which must therefore outlive them. TableFoodName and TableFoodLine take such a
 * hit on to a food line.
 */
#include "food/food_search.h"

#include <algorithm>
#include <cstdio>

#include "domain/ansi_text.h"

namespace dietorix {

namespace {

// "2.84 g", "340 kcal"; "not given" where the table holds no value.
std::string Amount(const std::optional<double>& value, const char* unit) {
  if (!value) return "not given";
  char text[32];
  // Two decimals put a point before the zeros stripped below, so those of a whole number stay: 100
  // gives "100.00", then "100." and "100".
  std::snprintf(text, sizeof text, "%.2f", *value);
  std::string shown = text;
  // 36.08 stays, 2.80 shows as 2.8 and 0.00 as 0: the table's own precision, no more.
  while (shown.back() == '0') shown.pop_back();
  if (shown.back() == '.') shown.pop_back();
  return shown + " " + unit;
}

}  // namespace

FoundFoods SearchAllFoods(const FoodDatabase::View& view, const UsdaTable* table,
                          std::string_view query, std::size_t tableLimit) {
  FoundFoods found;
  const std::vector<std::string> words = SearchWords(query);
  // A query without words lists nothing.
  if (words.empty()) return found;
  for (const FoodCategoryInfo& info : FoodCategories()) {
    std::vector<std::string_view> names = view.ListFoods(info.section);
    std::stable_sort(names.begin(), names.end(), AnsiLessIgnoringCase);
    for (std::string_view name : names)
      if (HoldsAllWords(FoldCase(name), words))
        found.foods.push_back({std::string(info.section), std::string(name)});
  }
  if (!table) return found;
  // One more than the limit is asked for, to learn whether there are more: with a limit of 400, a
  // 401st hit sets the flag and is dropped.
  std::vector<const UsdaFood*> listed = table->Search(query, tableLimit + 1);
  found.moreInTable = listed.size() > tableLimit;
  if (found.moreInTable) listed.pop_back();
  for (const UsdaFood* food : listed) found.foods.push_back({{}, food->name, food});
  return found;
}

std::string TableFoodName(const UsdaFood& food) {
  std::string name = food.name;
  if (IsValidUtf8(name))
    if (std::optional<std::string> ansi = Utf8ToAnsi(name)) name = *ansi;
  return FoodLineName(name);
}

std::optional<FoodFields> TableFoodLine(const UsdaFood& food, const std::string& name, double grams,
                                        std::string* missing) {
  const char* lacking = !food.protein        ? "protein"
                        : !food.fat          ? "fat"
                        : !food.carbohydrate ? "carbohydrate"
                        : !food.energy       ? "energy"
                                             : nullptr;
  if (lacking) {
    // Written in this case alone; on success the caller's text is untouched.
    if (missing) *missing = lacking;
    return std::nullopt;
  }
  return ScaledFoodLine(name, grams, *food.protein, *food.fat, *food.NetCarbohydrate(),
                        *food.energy);
}

// Unlike TableFoodLine, a missing figure does not withhold the result: it shows as "not given".
std::string TableFiguresPer100(const UsdaFood& food) {
  std::string text = "Per 100 g: protein " + Amount(food.protein, "g") + ", fat " +
                     Amount(food.fat, "g") + ", carbohydrate " +
                     Amount(food.NetCarbohydrate(), "g");
  // Without a fibre figure the carbohydrate is counted whole: more, never less, than it is.
  if (food.carbohydrate)
    text += food.fibre ? " (net, fibre " + Amount(food.fibre, "g") + ")"
                       : " (no fibre given: counted whole)";
  return text + ", energy " + Amount(food.energy, "kcal");
}

}  // namespace dietorix
