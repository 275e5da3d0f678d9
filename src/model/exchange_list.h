#pragma once
// The exchange list of one food of the current menu: every food of the food database and of the
// USDA table that can take its place (see menu/exchange_search.h), best first; and the exchange
// chosen put on the form.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "food/food_database.h"
#include "food/usda_table.h"
#include "menu/exchange_search.h"
#include "model/planner.h"

namespace dietorix {

// A food an exchange may bring: its label, and its food line as sr.dat holds it.
struct ExchangeFood {
  FoodLabel label;
  std::string line;
  bool fromTable = false;  // the USDA table's, at 100 g, rather than the database's
};

// The database's foods (categories in their order, each in its list order) that are food lines
// the Food Selection dialog would accept, then the table's foods (none when `table` is null) at
// 100 g, net carbohydrate counted; a name met before is left out.
std::vector<ExchangeFood> ExchangeFoods(const FoodDatabase::View& view, const UsdaTable* table);

struct ExchangeOffer {
  Exchange exchange;
  std::string line;
  bool fromTable = false;
};

// Called after each food looked at with how many have been and how many there are; the list
// stops early when it returns false.
using ExchangeProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The foods of `foods` that can take the place of row `row`'s food (0..5) in `menu`, best first.
// A food the menu holds already is not offered.
std::vector<ExchangeOffer> ListExchanges(const Menu& menu, int row, const MealAllowance& allowance,
                                         double ratio, const std::vector<ExchangeFood>& foods,
                                         const ExchangeProgress& progress = {});

// The exchange list of the working copy's current menu.
std::vector<ExchangeOffer> ListExchanges(const Planner& p, int row,
                                         const std::vector<ExchangeFood>& foods,
                                         const ExchangeProgress& progress = {});

// The exchange into the current menu: the row's food and every row's grams, the selections
// following; the menu is stored and the document marked modified when its record changed.
void ReplaceWithExchange(Planner& p, int row, const Exchange& exchange);

}  // namespace dietorix
