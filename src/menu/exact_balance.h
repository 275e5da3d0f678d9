#pragma once
// Balance Exactly: whole grams for the foods of a menu such that the menu, with its row values
// computed from those grams as a grams edit computes them (cut to hundredths, 0.1 or less shown
// as 0), lies within the balancing's tolerance of the prescribed ratio and of the meal's
// calories. Among such grams it keeps protein closest to its allowance (at or above it first),
// then carbohydrate closest to its allowance, then moves the fewest grams from the menu as it
// stands. Same menu in, same grams out.
//
// A mixed-integer model of the menu (GLPK) proposes the grams; the menu's own arithmetic decides:
// only grams that meet both tolerances when recomputed row by row are ever returned.

#include <array>
#include <chrono>
#include <string>

#include "domain/records.h"

namespace dietorix {

// What a solve found. Everything but Met and ProteinShort leaves the menu as it was.
enum class ExactOutcome {
  Met,                 // within both tolerances, protein at or above its allowance
  ProteinShort,        // within both tolerances, but protein below its allowance
  NoFoods,             // the menu holds no food
  NoAllowance,         // no meal calories to balance towards
  NoRatio,             // no prescribed ratio to balance towards
  FirstRowEmpty,       // the menu's ratio is 0 while row 1 is empty, whatever the grams
  BeyondReason,        // a label or a figure no food or diet can have
  NoFat,               // no food gives fat
  NoProteinOrCarb,     // no food gives protein or carbohydrate: the menu has no ratio
  NoCalories,          // no food gives calories
  TooLean,             // even the fattiest food is below the ratio
  TooFat,              // even the leanest food is above the ratio
  OverCalories,        // one gram of every food is already over the meal's calories
  LeanWithinCalories,  // the ratio needs more fat than the meal's calories leave room for
  FatWithinCalories,   // the ratio needs more protein and carbohydrate than the calories allow
  NoWholeGrams,        // the figures meet only between whole grams
  SolverFailed,        // the solver met an internal error on this menu
  TimedOut,            // the solve reached its time limit before a verdict
};

struct ExactBalanceResult {
  ExactOutcome outcome = ExactOutcome::NoFoods;
  // Grams of rows 1..6: the solution when met, otherwise the menu's grams unchanged. An empty
  // row keeps what it held.
  std::array<double, kRows> grams{};
  // One sentence for the user: what is missing, or what the grams leave short.
  std::string reason;

  bool Met() const { return outcome == ExactOutcome::Met || outcome == ExactOutcome::ProteinShort; }
};

// How long one solve may take before it gives up and leaves the menu as it was. Real menus take
// a few milliseconds; a command or a menu change runs at most two solves, and must end within a
// second whatever figures a document holds.
inline constexpr std::chrono::milliseconds kExactBalanceTimeLimit{300};

ExactBalanceResult SolveExactBalance(const Menu& menu, const MealAllowance& allowance, double ratio,
                                     std::chrono::milliseconds timeLimit = kExactBalanceTimeLimit);

// On a finer scale: row r's grams in steps of 1 / unitsPerGram[r] g (1, 2 or 10), at least one
// step. Among grams that meet the prescription it then prefers, before anything else, those
// whose ratio stays within the tolerance when every food is off by one step of its scale, up or
// down. Whole grams everywhere give what the call above gives.
inline constexpr std::array<int, kRows> kWholeGrams{1, 1, 1, 1, 1, 1};
ExactBalanceResult SolveExactBalance(const Menu& menu, const MealAllowance& allowance, double ratio,
                                     const std::array<int, kRows>& unitsPerGram,
                                     std::chrono::milliseconds timeLimit = kExactBalanceTimeLimit);

// The grams into the menu: every filled row recomputed from its label, then the totals and the
// actual ratio, exactly as a grams edit does.
void ApplyExactGrams(Menu& menu, const std::array<double, kRows>& grams);

// The menu's values meet the prescription: its actual ratio within the tolerance of `ratio` and
// its calories within the tolerance of the meal's calories.
bool MeetsPrescription(const Menu& menu, const MealAllowance& allowance, double ratio);

}  // namespace dietorix
