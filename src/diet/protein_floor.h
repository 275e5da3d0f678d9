#pragma once
// The least protein a child's prescription may give, in grams per kilogram of the child's weight
// a day (1.0 unless the profile or the document says otherwise). The diet plan gives 1 g per kg
// of the weight it was calculated for, cut to hundredths a meal; a plan on the ideal weight of a
// heavier child, a floor the physician raised, or a menu short of protein can leave the child
// below it, and the form says by how much.
//
// The floor of a meal is floor x kg / meals, cut to hundredths as the meal's protein is: a floor
// of 1.0 on the weight the plan used gives the plan's own protein, never a shortfall of a
// rounding step.
//
// A document's own floor travels in the extension section "prescription" ("protein floor=1.2"
// after a version line); a document that never set one has no such section and takes the
// profile's.

#include <optional>
#include <string>
#include <string_view>

namespace dietorix {

inline constexpr std::string_view kPrescriptionTag = "prescription";
inline constexpr double kDefaultProteinFloor = 1.0;
inline constexpr double kLeastProteinFloor = 0.5, kMostProteinFloor = 4;

// The section's payload for a document's own floor; empty (no section) for none.
std::string FormatProteinFloorPayload(std::optional<double> floor);
// The floor the section holds; nullopt when it holds none or cannot be read.
std::optional<double> ParseProteinFloorPayload(std::string_view payload);
// The message for a floor outside its range; empty when it is fine.
std::string ProteinFloorProblem(double floor);

// Floor x kg / meals cut to hundredths; 0 without a weight or meals.
double ProteinFloorPerMeal(double floor, double weightKg, int meals);

// How far the meal allowance's protein lies under the floor, a day; nullopt when it does not.
struct ProteinShortfall {
  double floorPerDay = 0;  // floor x kg, cut to hundredths
  double perDay = 0;       // (floor per meal - meal protein) x meals, to the hundredth
};
std::optional<ProteinShortfall> ProteinBelowFloor(double mealProtein, double floor, double weightKg,
                                                  int meals);
// The form's mark under the allowance's protein, "4.02 g/day below floor", and what it says in
// full (its tooltip): "Protein 4.02 g a day below the floor of 1.2 g/kg (24 g a day)".
std::string ProteinShortfallMark(const ProteinShortfall& shortfall);
std::string ProteinShortfallLine(const ProteinShortfall& shortfall, double floor);

}  // namespace dietorix
