#pragma once
// The carbohydrate a child takes in medicines and supplements (syrups, chewable tablets, powders
// in a sachet): it counts against the day's carbohydrate as any food does. Their sum is taken off
// the day's carbohydrate before the meal allowance is divided by the meals:
//   meal carbohydrate H = cut((U - P) - m / N),
// m the grams a day, U the units and P the protein of a meal (the diet plan's terms). With no
// medicines m is 0 and H is the diet plan's own figure, bit for bit.
//
// The list travels in the document's extension section "medicines": a version line, then one
// row a medicine, "name<TAB>grams". A document without medicines has no such section.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dietorix {

struct Medicine {
  std::string name;   // Windows-1252, as the user typed it
  std::string grams;  // carbohydrate a day, a number text of at most two decimals
  bool operator==(const Medicine&) const = default;
};

inline constexpr std::string_view kMedicinesTag = "medicines";
inline constexpr std::size_t kMedicineNameChars = 60;
// A medicine's carbohydrate a day, at most: more than a day's allowance of most children.
inline constexpr double kMostMedicineCarb = 50;

// The section's payload; empty (no section) for an empty list.
std::string FormatMedicinesPayload(const std::vector<Medicine>& medicines);
// nullopt for a payload this build cannot read (another version, a row that is not a medicine):
// the caller keeps it as it is.
std::optional<std::vector<Medicine>> ParseMedicinesPayload(std::string_view payload);

// What is wrong with one row, as the user is told; empty when it is fine. `row` counts from 1.
std::string MedicineProblem(const Medicine& medicine, std::size_t row);
// The grams a day of every row, summed exactly in hundredths of a gram; 0 for none.
double MedicineCarbPerDay(const std::vector<Medicine>& medicines);

// The day's carbohydrate the diet plan gives before medicines: (U - P) x N, with U from the
// calories a day, the ratio and the meals. nullopt without a plan to count it from.
std::optional<double> DailyCarbBeforeMedicines(double caloriesPerDay, double ratio, int meals,
                                               double mealProtein);
// The medicines give more carbohydrate than the day holds: the message names the first row at
// which their running sum passes it. Empty when they fit (or there is no plan to check against).
std::string MedicinesOverDayProblem(const std::vector<Medicine>& medicines,
                                    std::optional<double> dailyCarb);

// "of which 1.2 g a day from medicines"; empty for none.
std::string MedicinesLine(const std::vector<Medicine>& medicines);

}  // namespace dietorix
