#pragma once
// Twelve foods a child on a 4:1 diet likes, each with its role, and the meal allowance of that
// child at three meals a day (1,400 kcal a day): the planning tests and the planning benchmark
// plan from the same list. Also food sets drawn from a wider list, for the share of sets a whole
// week can be planned from.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "domain/records.h"
#include "menu/menu_planner.h"

namespace dietorix::week {

struct LikedFood {
  const char* name;
  double serving, protein, fat, carb, calories;
  FoodRole role;
};

// Typical label values per serving.
inline constexpr LikedFood kLiked[] = {
    {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340, FoodRole::Fat},
    {"Butter", 10, 0.1, 8.1, 0.0, 72, FoodRole::Fat},
    {"Olive oil", 10, 0.0, 10.0, 0.0, 88, FoodRole::Fat},
    {"Mayonnaise", 15, 0.1, 10.0, 0.1, 94, FoodRole::Fat},
    {"Egg", 50, 6.3, 5.0, 0.4, 72, FoodRole::Protein},
    {"Chicken breast", 100, 31.0, 3.6, 0.0, 165, FoodRole::Protein},
    {"Salmon raw", 100, 20.4, 13.4, 0.0, 208, FoodRole::Protein},
    {"Cheddar cheese", 30, 7.5, 10.0, 0.4, 121, FoodRole::Protein},
    {"Bacon cooked", 10, 3.7, 4.2, 0.1, 54, FoodRole::Protein},
    {"Strawberries", 100, 0.7, 0.3, 7.7, 32, FoodRole::Produce},
    {"Broccoli raw", 100, 2.8, 0.4, 6.6, 34, FoodRole::Produce},
    {"Cucumber", 100, 0.7, 0.1, 3.6, 15, FoodRole::Produce},
};

// A wider list the benchmark draws food sets from.
inline constexpr LikedFood kMore[] = {
    {"Cream cheese", 30, 1.8, 10.3, 1.2, 102, FoodRole::Fat},
    {"Coconut oil", 10, 0.0, 10.0, 0.0, 86, FoodRole::Fat},
    {"Sour cream", 30, 0.7, 5.8, 1.4, 59, FoodRole::Fat},
    {"Macadamia nuts", 30, 2.2, 22.8, 4.1, 215, FoodRole::Fat},
    {"Ground beef 80/20", 100, 25.9, 17.4, 0.0, 270, FoodRole::Protein},
    {"Tuna in oil", 100, 29.1, 8.2, 0.0, 198, FoodRole::Protein},
    {"Pork sausage", 100, 19.4, 27.3, 1.4, 325, FoodRole::Protein},
    {"Avocado", 100, 2.0, 14.7, 8.5, 160, FoodRole::Produce},
    {"Lettuce iceberg", 100, 0.9, 0.1, 3.0, 14, FoodRole::Produce},
    {"Green beans", 100, 1.8, 0.2, 7.0, 31, FoodRole::Produce},
    {"Cauliflower", 100, 1.9, 0.3, 5.0, 25, FoodRole::Produce},
    {"Spinach", 100, 2.9, 0.4, 3.6, 23, FoodRole::Produce},
    {"Tomato", 100, 0.9, 0.2, 3.9, 18, FoodRole::Produce},
    {"Blueberries", 100, 0.7, 0.3, 14.5, 57, FoodRole::Produce},
};

inline PlanFood ToPlanFood(const LikedFood& f) {
  return {{f.name, f.serving, f.protein, f.fat, f.carb, f.calories}, f.role};
}

inline std::vector<PlanFood> LikedFoods() {
  std::vector<PlanFood> foods;
  for (const LikedFood& f : kLiked) foods.push_back(ToPlanFood(f));
  return foods;
}

// Ratio 4, three meals, 1,400 kcal a day: what the diet plan gives a 20-kg child at 70 kcal/kg.
inline constexpr double kRatio = 4;
inline const MealAllowance kAllowance{6.66, 46.66, 5.00, 466.66};

// A week of `menus` menus (1..menus) planned from `foods` for that child, one food at most once a
// day and seven times in all, four foods a menu at most, the meals of a day different.
inline PlanRequest WeekRequest(std::vector<PlanFood> foods, int menus = kMenus) {
  PlanRequest r;
  r.foods = std::move(foods);
  for (int k = 1; k <= menus; ++k) r.menus.push_back(k);
  for (int k = 1; k <= kMenus; ++k) r.document[k - 1].number = static_cast<std::int16_t>(k);
  r.mealsPerDay = 3;
  r.allowance = kAllowance;
  r.ratio = kRatio;
  r.rules = {.perDay = 1, .perWeek = 7, .foodsPerMenu = 4, .mealsDiffer = true};
  return r;
}

// Twelve foods drawn from both lists by `seed`, four of each role, as a dietitian would list
// the foods a child eats: fat sources, proteins, fruit and vegetables.
inline std::vector<PlanFood> DrawnFoods(std::uint32_t seed) {
  std::vector<LikedFood> all(std::begin(kLiked), std::end(kLiked));
  all.insert(all.end(), std::begin(kMore), std::end(kMore));
  std::mt19937 random(seed);
  std::shuffle(all.begin(), all.end(), random);
  std::vector<PlanFood> foods;
  for (FoodRole role : {FoodRole::Fat, FoodRole::Protein, FoodRole::Produce}) {
    int taken = 0;
    for (const LikedFood& f : all)
      if (f.role == role && taken < 4) {
        foods.push_back(ToPlanFood(f));
        ++taken;
      }
  }
  return foods;
}

}  // namespace dietorix::week
