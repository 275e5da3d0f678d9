#pragma once
// The vocabulary of a child's document: particulars, prescription, meal allowance, food label, menu.
// The form keeps these values as flat members (form/input_form.h); the document keeps them as text.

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

inline constexpr int kRows = 6;    // rows 1..6 of a menu
inline constexpr int kMenus = 21;  // menus 1..21 of a document

struct ChildInfo {
  std::string name;       // at most 35 characters, never "^"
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
  bool caloriesEdited = false;
};

struct MealAllowance {
  double protein = 0, fat = 0, carbohydrate = 0, calories = 0;
};

struct FoodLabel {
  std::string name;
  double servingGrams = 0;
  double protein = 0, fat = 0, carbohydrate = 0, calories = 0;
};

struct MenuRow {
  FoodLabel label;
  double grams = 0;
  double protein = 0, fat = 0, carbohydrate = 0, calories = 0;
  std::int16_t reserved = 0;
  bool empty() const { return label.name.empty(); }
};

struct Menu {
  std::int16_t number = 1;
  std::string name;
  std::array<MenuRow, kRows> rows{};
  double totalProtein = 0, totalFat = 0, totalCarbohydrate = 0, totalCalories = 0;
  double actualRatio = 0;
};

// One of the six foods chosen in the Food Selection dialog: six texts in the order serving
// grams, name, protein, fat, carbohydrate, calories. A slot is free when `used` is clear.
struct FoodSelection {
  bool used = false;
  std::array<std::string, 6> texts{};
};
inline constexpr int kSelections = 6;

}  // namespace dietorix
