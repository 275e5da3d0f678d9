#pragma once
// A form wired to in-memory controls, profile and a scripted prompter, with helpers to put foods
// on its menu. Form may be a subclass that records what the balancing calls.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {

struct Food {
  std::string name;
  double serving, protein, fat, carb, calories;
};

template <class Form = InputForm>
struct FormRig {
  CDietorixDoc doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  std::vector<bool> waitCursor;  // every call, in order
  Form form{doc, Services()};

  FormServices Services() {
    FormServices services{prompter, controls, profile};
    services.now = [] { return std::time_t{0}; };
    services.waitCursor = [this](bool on) { waitCursor.push_back(on); };
    return services;
  }

  // Row r (1..6) holds the food at the given grams, its values computed from the label.
  void SetRow(int row, const Food& food, double grams) {
    const int r = row - 1;
    form.m_strFood[r] = food.name;
    form.m_dServingGrams[r] = food.serving;
    form.m_dProteinPerServing[r] = food.protein;
    form.m_dFatPerServing[r] = food.fat;
    form.m_dCarbPerServing[r] = food.carb;
    form.m_dCaloriesPerServing[r] = food.calories;
    form.m_dGrams[r] = grams;
    form.RecalculateRow(row);
  }

  void SetAllowance(double protein, double fat, double carb, double calories) {
    form.m_dMealProtein = protein;
    form.m_dMealFat = fat;
    form.m_dMealCarb = carb;
    form.m_dMealCalories = calories;
  }
};

// Every double a balancing may write, for comparing two forms and for finiteness checks.
inline std::vector<double> MenuNumbers(const InputForm& f) {
  std::vector<double> v;
  for (const auto* rows : {&f.m_dGrams, &f.m_dProtein, &f.m_dFat, &f.m_dCarb, &f.m_dCalories,
                           &f.m_dServingGrams, &f.m_dProteinPerServing, &f.m_dFatPerServing,
                           &f.m_dCarbPerServing, &f.m_dCaloriesPerServing})
    v.insert(v.end(), rows->begin(), rows->end());
  for (double x : {f.m_dTotalProtein, f.m_dTotalFat, f.m_dTotalCarb, f.m_dTotalCalories,
                   f.m_dActualRatio})
    v.push_back(x);
  return v;
}

inline bool AllFinite(const InputForm& f) {
  for (double x : MenuNumbers(f))
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace dietorix::test
