#pragma once
// Control ids of the menu-planning form. Row arrays are indexed 0..5 for rows 1..6.

#include <array>

namespace dietorix::ctl {

inline constexpr int kName = 128, kBirthDate = 129, kHeight = 130, kWeight = 131, kRatio = 132,
                     kMeals = 133, kCaloriesPerKg = 134, kCaloriesPerDay = 135;
inline constexpr int kMealProtein = 136, kMealFat = 137, kMealCarb = 138, kMealCalories = 139;
inline constexpr int kBoy = 119, kGirl = 120, kCentimetres = 121, kInches = 122, kKilograms = 123,
                     kPounds = 124;
inline constexpr int kMenuNumber = 250, kMenuName = 249, kActualRatio = 248;
// The note beside the actual ratio: how far the menu is from the prescription. Its check state
// is the verdict (within both tolerances), which the form shows as a symbol beside the note.
inline constexpr int kMenuVerdict = 251;
// The read-only line of the prescription in dietary units, under the meal allowance.
inline constexpr int kDietaryUnits = 252;
// The read-only line beside the actual ratio: how far the ratio can drift on the document's
// scale when every food is off by one step.
inline constexpr int kScaleDrift = 270;
// The Ketogenic Diet block's button that opens the Prescription dialog.
inline constexpr int kPrescriptionButton = 260;
// On the Meal Allowance block's lower frame: the mark of a protein allowance under the protein
// floor, and the day's carbohydrate from medicines ("of which 1.2 g a day from medicines").
inline constexpr int kProteinFloorNote = 261, kMedicinesLine = 262;
inline constexpr int kTotalProtein = 247, kTotalFat = 246, kTotalCarb = 245, kTotalCalories = 244;

inline constexpr std::array<int, 6> kFood{208, 214, 220, 230, 233, 242};
inline constexpr std::array<int, 6> kGrams{209, 215, 221, 231, 232, 243};
inline constexpr std::array<int, 6> kProtein{210, 216, 222, 229, 234, 241};
inline constexpr std::array<int, 6> kFat{211, 217, 223, 228, 235, 240};
inline constexpr std::array<int, 6> kCarb{212, 218, 224, 227, 236, 239};
inline constexpr std::array<int, 6> kCalories{213, 219, 225, 226, 237, 238};

}  // namespace dietorix::ctl
