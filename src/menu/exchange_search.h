#pragma once
// An exchange for one food of a menu: another food put on that row, at the whole grams at which
// the menu still meets the prescribed ratio and the meal's calories within the balancing's
// tolerance, the other foods kept where they are or moved by a few whole grams each, the new food
// giving at least half the calories the old one gave (a crumb of anything would do in place of a
// food that gave the menu next to nothing). Among such grams the fewest are moved, then protein
// comes closest to its allowance, then carbohydrate; the same menu and food give the same grams.
//
// The search walks the other foods' grams by the number moved, and leaves out a range of grams
// only when the least and the most values it can give (every row value grows with its grams)
// show that none of them can meet the prescription; the menu's own arithmetic decides every
// answer, so only grams that meet both tolerances, row by row as the form computes them, are
// ever returned.

#include <array>
#include <optional>

#include "domain/records.h"

namespace dietorix {

// How many whole grams each of the other foods may move: enough for the new food's figures to
// be evened out, too few to change the meal the family knows. The help page says the same.
inline constexpr int kExchangeMostMoved = 3;

struct Exchange {
  FoodLabel food;                     // as the row holds it: cut to the form's precisions
  std::array<double, kRows> grams{};  // rows 1..6, the new food's on its row
  double moved = 0;                   // grams the other foods moved, all together
  double protein = 0;                 // the menu's protein with these grams
  double proteinDistance = 0;         // from the allowance, in grams as the form shows them
  double carbohydrateDistance = 0;
};

// Best first: fewest grams moved, then closest protein, then closest carbohydrate, then the
// food's name.
bool BetterExchange(const Exchange& a, const Exchange& b);

// `food` in place of the food of row `row` (0..5) of `menu`: the best grams, or nothing when the
// row holds no food, the food has no serving size, no calories or a figure below 0, or no grams
// within the moves allowed meet the prescription.
std::optional<Exchange> FindExchange(const Menu& menu, int row, const FoodLabel& food,
                                     const MealAllowance& allowance, double ratio);

// The menu with the exchange made: the row's food replaced, every row at the exchange's grams
// and recomputed, then the totals, as a grams edit computes them.
Menu WithExchange(const Menu& menu, int row, const Exchange& exchange);

}  // namespace dietorix
