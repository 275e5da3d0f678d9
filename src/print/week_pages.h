#pragma once
// The family's booklet: a week overview (days by meals, each menu's foods with their grams and
// whether it meets the prescription, the day totals against the daily allowance), every menu's
// own page, then the shopping list, drawn with text and lines only on any PrintCanvas.

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "menu/weighing.h"
#include "model/shopping_list.h"
#include "model/week_plan.h"
#include "print/exchange_pages.h"
#include "print/menu_page.h"

namespace dietorix {

struct BookletContent {
  std::array<std::string, kHeaderLineCount> header{};
  ChildInfo child;
  DietPrescription prescription;
  MealAllowance allowance;
  Week week;
  WeighingStep weighing;                   // the scale the cells' grams are printed to
  std::vector<MenuPageContent> menuPages;  // the menus holding a food, in menu order
  // On request, the exchange list of each menu page, in the same order; else none.
  std::vector<ExchangeListContent> exchangeLists;
  ShoppingList shopping;
  std::time_t now = 0;  // the date printed, and the age on the menu pages
};

// The working copy's week as its window shows it (the current menu as it stands, stored or not),
// with the profile's header lines and the categories of the food database.
BookletContent BookletContentOf(const Planner& plan, Profile& profile,
                                const FoodCategoryIndex& categories, std::time_t now);

// The exchange list of each menu page from the database's `foods`, into the booklet.
void AddExchangeLists(BookletContent& booklet, const std::vector<ExchangeFood>& foods);

// The overview page that begins with day `fromDay` (1 for the first page): as many days as the
// page holds, at least one; the menus after the last whole day follow the last day. Returns the
// day the next overview page begins with, or 0 when the overview is complete.
int DrawWeekOverviewPage(PrintCanvas& canvas, const BookletContent& booklet, int fromDay);

// The shopping list page that begins with item `fromItem` (0 for the first page). Returns the
// item the next page begins with, or 0 when the list is complete.
int DrawShoppingListPage(PrintCanvas& canvas, const BookletContent& booklet, int fromItem);

// The top of a page: the header lines and `title`, centred, then the child's name and the date
// printed. Returns the top of the line after them.
int DrawPageTop(PrintCanvas& canvas, const std::array<std::string, kHeaderLineCount>& header,
                const std::string& title, const std::string& childName, std::time_t now);

// The date a page is printed on, as the form writes dates: "12/25/2026".
std::string PrintedDate(std::time_t now);

}  // namespace dietorix
