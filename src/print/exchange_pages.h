#pragma once
// The exchange list of a menu on paper, for the family or a school: for each food of the menu,
// the foods of the food database that can take its place, best first, each with its grams and,
// where the other foods move, their grams with it. Text only, on any PrintCanvas.

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "model/exchange_list.h"
#include "print/menu_page.h"

namespace dietorix {

// The most exchanges printed for one food: the best of them fill a few lines, the rest a list
// no family reads.
inline constexpr std::size_t kPrintedExchanges = 12;

struct ExchangeListContent {
  std::array<std::string, kHeaderLineCount> header{};
  std::string childName;
  std::time_t now = 0;
  Menu menu;
  // Per row of the menu (empty rows have none): its best exchanges.
  std::array<std::vector<ExchangeOffer>, kRows> offers{};
};

// The list of `menu` from `foods` (the database's), with the page header and the child's name.
ExchangeListContent ExchangeListOf(const Menu& menu, const MealAllowance& allowance, double ratio,
                                   const std::vector<ExchangeFood>& foods,
                                   const std::array<std::string, kHeaderLineCount>& header,
                                   const std::string& childName, std::time_t now);

// The page of the list that begins with its line `fromLine` (0 for the first page). Returns the
// line the next page begins with, or 0 when the list is complete.
int DrawExchangeListPage(PrintCanvas& canvas, const ExchangeListContent& list, int fromLine);

}  // namespace dietorix
