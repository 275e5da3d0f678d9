#pragma once
// One child's document: 37 archived strings plus the current menu's six food labels as text.
// The document has no logic of its own; the form and the dialogs read and write its strings.

#include <array>
#include <string>

namespace dietorix {

// Meaning of the archived strings, by index.
namespace doc {
inline constexpr int kName = 0, kSex = 1, kBirthDate = 2, kHeight = 3, kHeightUnit = 4, kWeight = 5,
                     kWeightUnit = 6, kRatio = 7, kMeals = 8, kCaloriesPerKg = 9, kCaloriesPerDay = 10,
                     kMealProtein = 11, kMealFat = 12, kMealCarb = 13, kMealCalories = 14,
                     kFirstMenu = 15,  // menu n (1..21) is at 14 + n
                     kNotes = 36;
inline constexpr int kStringCount = 37;
inline constexpr int kSelectionCount = 36;
inline constexpr int MenuIndex(int menu) { return 14 + menu; }
}  // namespace doc

class CDietorixDoc {
 public:
  std::array<std::string, doc::kStringCount> m_strData{};
  bool m_bChangedByDialog = false;
  // Row r (1..6) at 6*(r-1) .. 6*(r-1)+5: serving grams, name, protein, fat, carbohydrate, calories.
  std::array<std::string, doc::kSelectionCount> m_strSelection{};

  void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  bool IsModified() const { return modified_; }

 private:
  bool modified_ = false;
};

}  // namespace dietorix
