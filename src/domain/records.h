#pragma once
// The model of a child's document: particulars, prescription, meal allowance, food label, menu.
// The form works on these values; the document keeps them as text; the rules (menu arithmetic,
// balancing, the menu record, the diet plan) are functions on them.

#include <array>
#include <cstdint>
#include <string>

namespace dietorix {

// Codes as the form holds them: 0 and 1 as in the document, 3 for "not set".
enum class Sex : std::int16_t { Boy = 0, Girl = 1, NotSet = 3 };
enum class HeightUnit : std::int16_t { Centimetres = 0, Inches = 1, NotSet = 3 };
enum class WeightUnit : std::int16_t { Kilograms = 0, Pounds = 1, NotSet = 3 };
inline constexpr std::int16_t kNotSet = 3;

// Nutrients always in this order: protein, fat, carbohydrate, calories.
enum class Nutrient { Protein = 0, Fat = 1, Carb = 2, Calories = 3 };
inline constexpr int kNutrientCount = 4;

inline constexpr int kRows = 6;        // rows 1..6 of a menu
inline constexpr int kMenus = 21;      // menus 1..21 of a document
inline constexpr int kSelections = 6;  // foods chosen in the Food Selection dialog

// Fixed precisions: values are cut to 1/scale, never rounded.
inline constexpr double kGramsScale = 1;
inline constexpr double kNutrientScale = 100;  // protein, fat, carbohydrate, calories
inline constexpr double kFigureScale = 100;    // height, weight, ratio

inline constexpr int kChildNameChars = 35;

struct ChildInfo {
  std::string name;  // at most 35 characters, never "^"
  Sex sex = Sex::NotSet;
  std::string birthDate;  // "mm/dd/yyyy", separators "/", "." or "-"
  double height = 0;
  HeightUnit heightUnit = HeightUnit::NotSet;
  double weight = 0;
  WeightUnit weightUnit = WeightUnit::NotSet;
};

struct DietPrescription {
  double ratio = 0;
  std::int16_t mealsPerDay = 0;
  double caloriesPerKg = 0;
  double caloriesPerDay = 0;
  bool caloriesEdited = false;  // the user's calories stand; not stored in the document
};

struct MealAllowance {
  double protein = 0, fat = 0, carbohydrate = 0, calories = 0;
  bool operator==(const MealAllowance&) const = default;
};

struct FoodLabel {
  std::string name;
  double servingGrams = 0;
  double protein = 0, fat = 0, carbohydrate = 0, calories = 0;  // per serving
  bool operator==(const FoodLabel&) const = default;
};

struct MenuRow {
  FoodLabel label;
  double grams = 0;
  double protein = 0, fat = 0, carbohydrate = 0, calories = 0;
  std::int16_t reserved = 0;  // carried through the menu record, read by nothing
  bool empty() const { return label.name.empty(); }
};

struct Menu {
  std::int16_t number = 1;
  std::string name;
  std::array<MenuRow, kRows> rows{};
  double totalProtein = 0, totalFat = 0, totalCarbohydrate = 0, totalCalories = 0;
  double actualRatio = 0;
};

// The six foods chosen in the Food Selection dialog, in the menu's row order; a slot without a
// name is free.
using FoodSelections = std::array<FoodLabel, kSelections>;

// The nutrient fields by their nutrient, for the rules that treat the four alike.
inline double& ValueOf(MenuRow& row, Nutrient n) {
  switch (n) {
    case Nutrient::Protein: return row.protein;
    case Nutrient::Fat: return row.fat;
    case Nutrient::Carb: return row.carbohydrate;
    case Nutrient::Calories: break;
  }
  return row.calories;
}
inline double ValueOf(const MenuRow& row, Nutrient n) {
  return ValueOf(const_cast<MenuRow&>(row), n);
}
inline double& PerServingOf(FoodLabel& label, Nutrient n) {
  switch (n) {
    case Nutrient::Protein: return label.protein;
    case Nutrient::Fat: return label.fat;
    case Nutrient::Carb: return label.carbohydrate;
    case Nutrient::Calories: break;
  }
  return label.calories;
}
inline double PerServingOf(const FoodLabel& label, Nutrient n) {
  return PerServingOf(const_cast<FoodLabel&>(label), n);
}
inline double& TotalOf(Menu& menu, Nutrient n) {
  switch (n) {
    case Nutrient::Protein: return menu.totalProtein;
    case Nutrient::Fat: return menu.totalFat;
    case Nutrient::Carb: return menu.totalCarbohydrate;
    case Nutrient::Calories: break;
  }
  return menu.totalCalories;
}
inline double TotalOf(const Menu& menu, Nutrient n) { return TotalOf(const_cast<Menu&>(menu), n); }
inline double AllowanceOf(const MealAllowance& a, Nutrient n) {
  switch (n) {
    case Nutrient::Protein: return a.protein;
    case Nutrient::Fat: return a.fat;
    case Nutrient::Carb: return a.carbohydrate;
    case Nutrient::Calories: break;
  }
  return a.calories;
}
inline constexpr std::array<Nutrient, kNutrientCount> kNutrients{
    Nutrient::Protein, Nutrient::Fat, Nutrient::Carb, Nutrient::Calories};

}  // namespace dietorix
