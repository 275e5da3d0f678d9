// Scaling the menu to the calorie allowance, and the pass loop that balances it to the
// prescribed ratio by driving one nutrient after another towards its allowance.

#include <cmath>

#include "domain/number_text.h"
#include "form/input_form.h"
#include "menu/menu_row.h"
#include "menu/row_sums.h"

namespace dietorix {

namespace {

constexpr std::int16_t kPassBudget = 100;
constexpr double kTolerance = 0.02;

// Relative deviation of the actual ratio from the prescribed one. Without a prescribed ratio
// there is nothing to balance towards, so the menu counts as balanced (it is still scaled).
double DeviationOf(double prescribed, double actual) {
  if (!(prescribed > 0)) return 0;
  return std::fabs(prescribed - actual) / prescribed;
}

// Distance of a total from its allowance in whole hundredths of a gram.
double GapOf(double allowance, double total, double scale) {
  return std::fabs(std::trunc((allowance - total) * scale));
}

}  // namespace

void InputForm::ScaleMenuToCalories() {
  // A menu without calories gives no factor; its grams stay as they are.
  double k = m_dMealCalories / m_dTotalCalories;
  if (!std::isfinite(k)) k = 1.0;

  double protein = 0, fat = 0, carb = 0, calories = 0;
  for (int r = 0; r < kRows; ++r) {
    if (m_strFood[r].empty()) continue;
    const double old = m_dGrams[r];
    // A food below one gram per serving sits at 0 grams; no factor can be formed from it, so it
    // stays as the user sees it until its grams are edited.
    if (old > 0) {
      double grams = TruncateTo(old * k, m_nGramsScale);
      if (grams < 1.0) grams = 1.0;
      const double f = grams / old;
      const double p = RowNutrient(m_dProtein[r], f, m_nProteinScale);
      const double ft = RowNutrient(m_dFat[r], f, m_nFatScale);
      const double c = RowNutrient(m_dCarb[r], f, m_nCarbScale);
      const double cal = RowNutrient(m_dCalories[r], f, m_nCalorieScale);
      if (std::isfinite(grams) && std::isfinite(p) && std::isfinite(ft) && std::isfinite(c) &&
          std::isfinite(cal)) {
        m_dGrams[r] = grams;
        m_dProtein[r] = p;
        m_dFat[r] = ft;
        m_dCarb[r] = c;
        m_dCalories[r] = cal;
      }
    }
    protein = AddFinite(protein, m_dProtein[r]);
    fat = AddFinite(fat, m_dFat[r]);
    carb = AddFinite(carb, m_dCarb[r]);
    calories = AddFinite(calories, m_dCalories[r]);
  }
  m_dTotalProtein = protein;
  m_dTotalFat = fat;
  m_dTotalCarb = carb;
  m_dTotalCalories = calories;
}

void InputForm::BalanceMenu() {
  services().waitCursor(true);
  m_nBalancePasses = kPassBudget;
  m_dActualRatio = ActualRatioOf(m_dTotalFat, m_dTotalCarb, m_dTotalProtein);
  double d = DeviationOf(m_dRatio, m_dActualRatio);

  if (!m_strFood[1].empty() && !(d <= kTolerance)) {
    do {
      const double gP = GapOf(m_dMealProtein, m_dTotalProtein, m_nProteinScale);
      const double gF = GapOf(m_dMealFat, m_dTotalFat, m_nFatScale);
      const double gC = GapOf(m_dMealCarb, m_dTotalCarb, m_nCarbScale);

      // Every test that holds runs its sequence: a tie for the largest gap runs both.
      if (gC >= gP && gC >= gF) {
        BalanceCarb();
        ScaleMenuToCalories();
        if (gF < gP) {
          BalanceProtein();
          ScaleMenuToCalories();
          BalanceFat();
        } else {
          BalanceFat();
          ScaleMenuToCalories();
          BalanceProtein();
        }
        ScaleMenuToCalories();
      }
      if (gP >= gF && gP >= gC) {
        BalanceProtein();
        ScaleMenuToCalories();
        if (gF <= gC) {
          BalanceCarb();
          ScaleMenuToCalories();
          BalanceFat();
        } else {
          BalanceFat();
          ScaleMenuToCalories();
          BalanceCarb();
        }
        ScaleMenuToCalories();
      }
      if (gF >= gP && gF >= gC) {
        BalanceFat();
        ScaleMenuToCalories();
        if (gP <= gC) {
          BalanceCarb();
          ScaleMenuToCalories();
          BalanceProtein();
        } else {
          BalanceProtein();
          ScaleMenuToCalories();
          BalanceCarb();
        }
        ScaleMenuToCalories();
      }

      --m_nBalancePasses;
      m_dActualRatio = ActualRatioOf(m_dTotalFat, m_dTotalCarb, m_dTotalProtein);
      d = DeviationOf(m_dRatio, m_dActualRatio);
    } while (!(d <= kTolerance) && m_nBalancePasses != 0);
  }

  StoreCurrentMenu();
  UpdateData(false);
  services().waitCursor(false);
}

}  // namespace dietorix
