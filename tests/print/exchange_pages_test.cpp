// The printed exchange list: each food of the menu with its best exchanges from the database,
// at the grams the search found and with the other foods' grams where they move; no more than
// the printed number per food; the pages carry every line once, above the closing line.
#include "print/exchange_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu/exact_balance.h"
#include "menu/menu_rig.h"
#include "print/print_text.h"

namespace dietorix {
namespace {

// Ten-point text on a half page, so that a list takes several pages.
class LinesCanvas : public PrintCanvas {
 public:
  void Text(int, int y, const std::string& text, TextAlign, int, int) override {
    lines.emplace_back(y, text);
  }
  void Line(int, int, int, int) override {}
  int LineHeight() const override { return 62; }
  int AverageCharWidth() const override { return 27; }
  int PageWidth() const override { return 2791; }
  int PageHeight() const override { return 2000; }
  std::vector<std::pair<int, std::string>> lines;
};

TEST(ExchangePages, PrintsTheBestExchangesOfEachFoodOnPagesThatEnd) {
  Menu menu;
  test::SetRow(menu, 1, {"Heavy cream", 100, 2.1, 36.1, 2.8, 340}, 100);
  test::SetRow(menu, 2, {"Egg", 50, 6.3, 5.0, 0.4, 72}, 50);
  test::SetRow(menu, 3, {"Strawberries", 100, 0.7, 0.3, 7.7, 32}, 100);
  UpdateMenuTotals(menu);
  const double units = 450.0 / 40;
  const MealAllowance allowance{units * 0.4, units * 4, units * 0.6, 450};
  const ExactBalanceResult exact = SolveExactBalance(menu, allowance, 4);
  ASSERT_TRUE(exact.Met());
  ApplyExactGrams(menu, exact.grams);
  menu.number = 2;
  menu.name = "Breakfast";

  // Berries of every sweetness, and creams of every fat: more than a food's printed share.
  std::vector<ExchangeFood> foods;
  for (int k = 0; k < 30; ++k) {
    foods.push_back(
        {{"Berry " + std::to_string(k), 100, 0.7, 0.3, 5.0 + k * 0.3, 30.0 + k}, "", false});
    foods.push_back(
        {{"Cream " + std::to_string(k), 100, 2.0, 30.0 + k * 0.3, 3.0, 290.0 + k * 3}, "", false});
  }
  const ExchangeListContent list =
      ExchangeListOf(menu, allowance, 4, foods, {"Clinic", "", "", ""}, "Sam", 0);
  for (int r = 0; r < 3; ++r) {
    EXPECT_FALSE(list.offers[r].empty()) << r;
    EXPECT_LE(list.offers[r].size(), kPrintedExchanges);
  }
  EXPECT_EQ(list.offers[2].size(), kPrintedExchanges);

  std::vector<std::string> printed;
  int from = 0, pages = 0;
  do {
    LinesCanvas page;
    from = DrawExchangeListPage(page, list, from);
    ++pages;
    ASSERT_LT(pages, 20);
    for (const auto& [y, text] : page.lines) {
      EXPECT_LE(y, 2000 - 62) << text;
      printed.push_back(text);
    }
  } while (from != 0);
  EXPECT_GT(pages, 1);

  auto count = [&](const std::string& text) {
    return std::count(printed.begin(), printed.end(), text);
  };
  EXPECT_EQ(count("Exchange List, Menu 2: Breakfast"), pages);
  const Exchange& best = list.offers[2].front().exchange;
  EXPECT_EQ(count("In place of Strawberries (" + PrintNumberText(menu.rows[2].grams) + " g):"), 1);
  EXPECT_EQ(count(best.food.name + "  " + PrintNumberText(best.grams[2]) + " g"), 1);
  // A food whose exchange moves the others gives their grams with it.
  for (int r = 0; r < 3; ++r)
    for (const ExchangeOffer& offer : list.offers[r]) {
      const Exchange& e = offer.exchange;
      EXPECT_EQ(count(e.food.name + "  " + PrintNumberText(e.grams[r]) + " g"), 1);
      if (e.moved == 0) continue;
      std::string with = "with";
      for (int o = 0; o < 3; ++o)
        if (o != r && e.grams[o] != menu.rows[o].grams)
          with += (with.size() > 4 ? ", " : " ") + menu.rows[o].label.name + " " +
                  PrintNumberText(e.grams[o]) + " g";
      EXPECT_GE(count(with), 1) << with;
    }
}

}  // namespace
}  // namespace dietorix
