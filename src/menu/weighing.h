#pragma once
// The kitchen scale a family weighs the menu on: whole grams, half grams or tenths of a gram,
// optionally tenths for the fats and oils alone (oil and cream are where a gram moves the ratio
// most). Balance Exactly finds grams on the step each food is weighed to, and the form shows how
// far the menu's ratio can drift when every food is off by one step.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "domain/records.h"

namespace dietorix {

struct WeighingStep {
  int unitsPerGram = 1;       // 1: whole grams, 2: half grams, 10: tenths of a gram
  bool fatsInTenths = false;  // fats and oils in tenths whatever the step of the rest
  bool Whole() const { return unitsPerGram == 1 && !fatsInTenths; }
  bool operator==(const WeighingStep&) const = default;
};

// A food whose fat is at least four fifths of its protein, fat and carbohydrate: oils, butter,
// cream, mayonnaise.
bool IsFatOrOil(const FoodLabel& label);

// Steps of the scale in one gram for the food: 1, 2 or 10.
int UnitsPerGramOf(const WeighingStep& step, const FoodLabel& label);
std::array<int, kRows> UnitsPerGramOf(const WeighingStep& step, const Menu& menu);

// Grams as typed, cut to the food's step (never rounded up); below one step they become one step.
// A typed 1.1 stays 1.1 on a scale of tenths although 1.1 x 10 falls a trace below 11.
double CutToStep(double grams, int unitsPerGram);

// The lowest and the highest ratio the menu shows, by the row arithmetic, when every food on it
// is off by one step of its scale, each up or down (a food of one step may go to 0 g).
struct RatioDrift {
  double lowest = 0, highest = 0;
};
RatioDrift WorstCaseDrift(const Menu& menu, const std::array<int, kRows>& unitsPerGram);
// Both ends within the balancing's tolerance of the prescribed ratio.
bool DriftWithinTolerance(const RatioDrift& drift, double ratio);

// The step as the document's extension keeps it ("step=0.5", "fats=0.1", one a line); whole grams
// keep nothing. Nothing when the payload names a step this build does not know.
std::string FormatWeighingStep(const WeighingStep& step);
std::optional<WeighingStep> ParseWeighingStep(std::string_view payload);

}  // namespace dietorix
