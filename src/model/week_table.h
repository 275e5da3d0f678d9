#pragma once
// What the week view shows, as texts: a row a day and a column a meal, each cell one stored
// menu (its name, its foods with grams, whether it meets the prescription), the day's totals
// against the daily allowance in a last column, then a row of the menus after the last whole
// day. Built from the stored records alone, so every window of the document shows the same week.
//
// The texts are in Windows-1252, as the document holds them.

#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "domain/records.h"

namespace dietorix {

struct WeekCell {
  int menu = 0;  // 1..21; 0: no menu falls here (the row of the menus after the last whole day)
  bool holdsFood = false;
  // Measured against the prescription and within both tolerances; a menu that cannot be
  // measured (no allowance, no ratio) is not within.
  bool within = false;
  std::string title;               // "Menu 4: Breakfast", or "Menu 4" without a name
  std::vector<std::string> foods;  // "Heavy cream 40 g", one a filled row, in row order
  std::string mark;                // "Within 2 %", "Outside 2 %", "No food", "Not measured"
  std::string markDetail;          // "ratio -0.3 %, calories +1.2 %", or why nothing is measured
  // All of it, a line each, as the cell shows it.
  std::string Text() const;
};

struct WeekRow {
  std::string title;            // "Day 3", or "More"
  std::vector<WeekCell> cells;  // one a meal; the "More" row's unused meals have no menu
  // The day's totals against the daily allowance, a line a nutrient; the "More" row says that
  // its menus make no whole day.
  std::vector<std::string> totals;
};

struct WeekTable {
  int meals = 1;                          // meals a day: the columns of menus
  std::vector<std::string> columnTitles;  // "Meal 1" ... "Meal N", "Day totals"
  std::vector<WeekRow> rows;
  bool anyFood = false;
  // The menus holding a food that do not meet the prescription, in menu order.
  std::vector<int> missing;

  // The cell of a row and column; null for the totals column or outside the table.
  const WeekCell* CellAt(int row, int column) const;
};

WeekTable MakeWeekTable(const ChildDocument& document, int mealsPerDay,
                        const MealAllowance& allowance, double ratio);

// What the view says in place of the table when no menu holds a food.
std::string EmptyWeekText();
// How many stored menus miss the prescription, and the command that re-fits them; empty for none.
std::string MissingMenusText(std::size_t missing);

}  // namespace dietorix
