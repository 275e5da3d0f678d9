#pragma once
// The kind of diet a document prescribes, and the targets each kind sets for a meal.
//
// Classic: the ratio diet of the diet plan; its allowance is the plan's, untouched.
// MCT: a share of the day's energy comes from medium-chain-triglyceride oil, eaten as a row of
//   its own in each menu with its grams fixed by that share; the other foods are balanced as the
//   classic diet balances a menu, at the prescribed ratio, for the energy the oil leaves.
// Modified Atkins: no calorie or ratio target; a limit on net carbohydrate a day and a least
//   share of the energy from fat.
//
// The kind and its figures travel in the document's extension section "kind"; a classic
// document carries no such section, so it is written exactly as before the kinds existed.

#include <optional>
#include <string>
#include <string_view>

#include "domain/records.h"

namespace dietorix {

enum class PrescriptionKind { Classic, Mct, ModifiedAtkins };

// MCT oil as the targets count it: pure C8/C10 triglyceride, all fat, 8.3 kcal a gram (the
// starter database's "MCT oil" holds the same figures). A menu's oil row is weighed by its own
// label, so a product of other figures still gets the energy the share asks for.
inline constexpr double kMctOilCaloriesPerGram = 8.3;
inline constexpr double kLeastMctPercent = 30, kMostMctPercent = 60;
// Modified Atkins starts at 10 to 20 g of net carbohydrate a day; a team may go up to 30 g once
// the seizures allow it, and no further while it is this diet.
inline constexpr double kLeastAtkinsCarb = 10, kMostAtkinsCarb = 30;
inline constexpr double kLeastAtkinsFatPercent = 50, kMostAtkinsFatPercent = 90;

struct KindPrescription {
  PrescriptionKind kind = PrescriptionKind::Classic;
  double mctPercent = 40;        // of the day's energy, from MCT oil
  double atkinsCarbPerDay = 15;  // grams of net carbohydrate a day, at most
  double atkinsFatPercent = 60;  // of a menu's energy from fat, at least
  bool operator==(const KindPrescription&) const = default;
};

// The extension section that holds the kind.
inline constexpr std::string_view kKindSectionTag = "kind";

// The section's payload: "key=value" lines, a version first. Classic gives the empty payload,
// which leaves the document without the section.
std::string FormatKindPayload(const KindPrescription& kind);
// nullopt for a payload this build cannot read (another version, an unknown kind, a figure
// missing or outside its range): the caller keeps it as it is rather than guess a diet.
std::optional<KindPrescription> ParseKindPayload(std::string_view payload);

// The figure's own message when it lies outside what the kind takes; empty when it is fine.
std::string KindFigureProblem(const KindPrescription& kind);

// The kind's name as the form, the dialog and the printout show it.
std::string KindName(PrescriptionKind kind);

// What the classic diet plan gave, which the MCT targets divide.
struct PlanFigures {
  double caloriesPerDay = 0;  // D
  double ratio = 0;           // R
  int meals = 0;              // N
  double mealProtein = 0;     // P, the child's protein a meal
  // The carbohydrate of the child's medicines, g a day: the foods' carbohydrate is what it leaves.
  double medicineCarbPerDay = 0;
};

struct MctTargets {
  double oilCaloriesPerDay = 0, oilCaloriesPerMeal = 0;  // cut to hundredths
  double oilGramsPerDay = 0;                             // of pure MCT oil, cut to tenths
  double oilGramsPerMeal = 0;                            // of pure MCT oil, the whole gram nearest
  double restCaloriesPerDay = 0;
  // The other foods' meal allowance at the prescribed ratio: the diet plan's arithmetic on the
  // energy the oil leaves, protein kept at the child's. Its carbohydrate is negative when the
  // ratio leaves too little energy for the protein.
  MealAllowance rest;
};
// nullopt while there is no plan to divide (no calories, ratio or meals).
std::optional<MctTargets> ComputeMctTargets(double mctPercent, const PlanFigures& plan);

// The grams of an oil of `caloriesPerGram` that give `calories`: the whole gram nearest, at
// least 1; 0 when the oil gives no energy.
double OilGramsFor(double calories, double caloriesPerGram);

struct AtkinsTargets {
  // The foods' net carbohydrate a day: the prescribed limit less the medicines' carbohydrate.
  double carbPerDay = 0;
  double medicineCarbPerDay = 0;
  double carbPerMeal = 0;  // cut to hundredths
  double fatPercent = 0;
};
std::optional<AtkinsTargets> ComputeAtkinsTargets(const KindPrescription& kind, int meals,
                                                  double medicineCarbPerDay = 0);

}  // namespace dietorix
