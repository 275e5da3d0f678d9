#pragma once
// The search that decides when the solver's model cannot: every whole gram of the free rows
// within their bounds, by the row arithmetic itself. A range of grams is left out only when its
// least and most grams show that no grams in it can meet the prescription or beat the best found,
// so when it finds nothing, there is nothing to find.

#include <optional>
#include <vector>

#include "menu/exact_rows.h"

namespace dietorix::exact {

struct SearchRegion {
  const ExactMenu* menu = nullptr;
  MealAllowance allowance;
  double ratio = 0;
  Grams start{};              // the grams of every row; the free rows' are replaced
  Grams current{};            // the menu's grams (in grams), from which the fewest are moved
  std::vector<int> freeRows;  // rows whose grams the search chooses
  Grams lower{}, upper{};     // whole grams of the free rows
};

// The best grams by the preference that meet the prescription, or nothing when none do.
// Throws OutOfTime at the deadline.
std::optional<Preference> SearchCompletely(const SearchRegion& region, const Deadline& deadline);

}  // namespace dietorix::exact
