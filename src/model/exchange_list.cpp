/*
 * Collects candidate foods, tries each in a menu row and puts the chosen one on the form.
 * ExchangeFoods does not depend on the row, so its list can serve several calls of ListExchanges,
 * which keeps what FindExchange accepts and sorts it. ReplaceWithExchange then updates the
 * selection and the menu before storing them.
 */
#include "model/exchange_list.h"

#include <algorithm>
#include <set>

#include "food/food_search.h"

namespace dietorix {

std::vector<ExchangeFood> ExchangeFoods(const FoodDatabase::View& view, const UsdaTable* table) {
  std::vector<ExchangeFood> foods;
  std::set<std::string> names;
  auto add = [&](const FoodFields& fields, bool fromTable) {
    // Validation comes first, so a refused line does not use up its name and a later food may
    // still bring it. The database is read before the table, so its entry wins.
    if (ValidateFoodLabel(fields) || !names.insert(fields.name).second) return;
    foods.push_back({LabelOf(fields), ComposeFoodLine(fields), fromTable});
  };
  for (const FoodCategoryInfo& category : FoodCategories())
    view.ForEachLine(category.section,
                     [&](std::string_view line) { add(SplitFoodLine(line), false); });
  if (table)
    for (const UsdaFood& food : table->Foods())
      if (const std::optional<FoodFields> fields = TableFoodLine(food, TableFoodName(food), 100))
        add(*fields, true);
  return foods;
}

std::vector<ExchangeOffer> ListExchanges(const Menu& menu, int row, const MealAllowance& allowance,
                                         double ratio, const std::vector<ExchangeFood>& foods,
                                         const ExchangeProgress& progress) {
  std::vector<ExchangeOffer> offers;
  std::set<std::string> held;
  for (const MenuRow& r : menu.rows)
    if (!r.empty()) held.insert(r.label.name);
  for (std::size_t i = 0; i < foods.size(); ++i) {
    const ExchangeFood& food = foods[i];
    // Compared by name, which also rules out the food being replaced.
    if (!held.count(food.label.name))
      if (std::optional<Exchange> found = FindExchange(menu, row, food.label, allowance, ratio))
        offers.push_back({std::move(*found), food.line, food.fromTable});
    // Also called for foods passed over, so the count runs on to the total. Stopping early still
    // returns the offers found so far, sorted.
    if (progress && !progress(i + 1, foods.size())) break;
  }
  std::sort(offers.begin(), offers.end(), [](const ExchangeOffer& a, const ExchangeOffer& b) {
    return BetterExchange(a.exchange, b.exchange);
  });
  return offers;
}

std::vector<ExchangeOffer> ListExchanges(const Planner& p, int row,
                                         const std::vector<ExchangeFood>& foods,
                                         const ExchangeProgress& progress) {
  return ListExchanges(p.menu, row, p.allowance, p.prescription.ratio, foods, progress);
}

void ReplaceWithExchange(Planner& p, int row, const Exchange& exchange) {
  if (row < 0 || row >= kRows) return;
  // Only menus numbered 1 to kMenus have their record compared. It has to be read before
  // StoreCurrentMenu, or there would be no earlier text to tell a real change by.
  const bool stored = p.menu.number >= 1 && p.menu.number <= kMenus;
  const std::string before = stored ? p.document.MenuRecord(p.menu.number) : std::string();
  p.selections[row] = exchange.food;
  p.menu = WithExchange(p.menu, row, exchange);
  StoreCurrentMenu(p);
  if (stored && p.document.MenuRecord(p.menu.number) != before) p.document.SetModifiedFlag();
}

}  // namespace dietorix
