#pragma once
// The menu-planning form without its widgets: every member the form holds and every operation of
// its handlers, commands, arithmetic and balancing. The Qt widget CInputView owns one and moves
// text between its controls and this class; tests and dietorix-cli drive it with MemoryControls.
//
// Row arrays are indexed 0..5 for rows 1..6; operations that take a row number take 1..6.

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "diet/height_weight_table.h"
#include "domain/records.h"

namespace dietorix {

class CDietorixDoc;
class FormControls;
class Prompter;
class Profile;

// What the form needs from its surroundings.
struct FormServices {
  Prompter& prompter;
  FormControls& controls;
  Profile& profile;
  std::function<std::time_t()> now = [] { return std::time(nullptr); };
  std::function<void(bool on)> waitCursor = [](bool) {};
};

enum class StepDirection { Decrease, Increase };

class InputForm {
 public:
  using Rows = std::array<double, kRows>;

  InputForm(CDietorixDoc& document, FormServices services);
  virtual ~InputForm() = default;
  InputForm(const InputForm&) = delete;
  InputForm& operator=(const InputForm&) = delete;

  CDietorixDoc& GetDocument() { return doc_; }
  FormServices& services() { return services_; }

  // --- members, as the form declares them ----------------------------------------------------
  std::int16_t m_nBalancePasses = 0;
  std::int16_t m_nBirthMonth = 0, m_nBirthDay = 0, m_nBirthYear = 0;
  const std::int16_t m_nHeightScale = 100, m_nWeightScale = 100;
  const std::int16_t m_nGramsScale = 1;
  const std::int16_t m_nProteinScale = 100, m_nFatScale = 100, m_nCarbScale = 100,
                     m_nCalorieScale = 100;
  bool m_bInitialized = false;
  bool m_bHeightConverted = false, m_bWeightConverted = false;
  std::int16_t m_nHeightUnit = kNotSet, m_nWeightUnit = kNotSet;
  // No height or weight is ever negative, so this value matches none until a unit action: a
  // field left untouched must not pass for a converted one.
  static constexpr double kNoUnitAction = -1.0;
  double m_dHeightAtConversion = kNoUnitAction, m_dWeightAtConversion = kNoUnitAction;
  double m_dIdealWeight = 0, m_dDietWeight = 0;
  HeightWeightTable m_fBoysWeights{}, m_fGirlsWeights{};
  std::int16_t m_nSex = kNotSet;
  std::array<std::int16_t, kRows> m_nRowReserved{};
  bool m_bCaloriesEdited = false;
  std::string m_strScratch;
  Rows m_dRecordGrams{};  // the record reader's temporaries: grams of each row's first field
  Rows m_dCarbPerServing{}, m_dFatPerServing{}, m_dServingGrams{}, m_dCaloriesPerServing{},
      m_dProteinPerServing{};
  bool m_bTargetReached = false;
  std::array<std::int16_t, kRows> m_nShare{}, m_nShareRank{};
  std::string m_strName, m_strSex, m_strBirthDate, m_strHeightUnit, m_strWeightUnit;
  std::array<std::string, kRows> m_strFood{};
  double m_dTotalCalories = 0, m_dTotalCarb = 0, m_dTotalFat = 0, m_dTotalProtein = 0,
         m_dActualRatio = 0;
  Rows m_dCarb{}, m_dFat{}, m_dGrams{}, m_dCalories{}, m_dProtein{};
  double m_dCaloriesPerDay = 0, m_dCaloriesPerKg = 0;
  double m_dMealCalories = 0, m_dMealCarb = 0, m_dMealFat = 0, m_dMealProtein = 0;
  std::int16_t m_nMeals = 0;
  std::string m_strMenuName;
  double m_dRatio = 0, m_dWeight = 0, m_dHeight = 0;
  std::int16_t m_nMenu = 1;

  // --- data exchange (form/data_exchange.cpp) -------------------------------------------------
  // true: controls into members in the exchange order, stopping at the first field that fails
  // (its message shown, focus on it) and returning false; false: members into controls.
  bool UpdateData(bool saveAndValidate = true);
  // Name, birth date, units, ratio, meals and sex complete enough for the diet plan.
  bool IsComplete() const;

  // --- diet plan (diet/diet_plan.cpp) ----------------------------------------------------------
  virtual void CalculateDietPlan();

  // --- balancing (menu/menu_balancing.cpp, menu/nutrient_adjustment.cpp) ----------------------
  virtual void BalanceMenu();
  virtual void ScaleMenuToCalories();
  virtual void BalanceCarb();
  virtual void BalanceProtein();
  virtual void BalanceFat();
  // The one step behind the 36 named steps: rank 1..6.
  void AdjustStep(Nutrient nutrient, StepDirection direction, int rank);
  // Cycles run by the most recent BalanceCarb/Protein/Fat call (for tests and benchmarks).
  int driverCycles = 0;

  // --- menu arithmetic (menu/menu_arithmetic.cpp) ----------------------------------------------
  void RecalculateRow(int row);
  virtual void UpdateMenuTotals();
  // label: serving grams, description, protein, fat, carbohydrate, calories (as text).
  void SetRowFromFood(int row, const std::array<std::string, 6>& label);
  void OnKillFocusGrams(int row);

  // --- menu record (document/menu_record.cpp) --------------------------------------------------
  virtual void LoadMenuRecord();
  virtual void StoreCurrentMenu();
  // Save writes what the user sees: a form whose current menu was edited since it was last
  // stored stores it first. Only edited menus are stored: a menu the user only looked at would
  // turn its empty slot into a used one, and a second window on the same menu would put its older
  // copy over the edit.
  void StoreCurrentMenuBeforeSave();
  // An edit of the current menu that does not store it (grams, Clear Menu, Food Selections with
  // fewer than two foods): marks the menu for the next save and the document as modified.
  void MarkMenuEdited();
  bool m_bMenuEdited = false;

  // --- menu commands and navigation (form/menu_commands.cpp) ----------------------------------
  virtual void OnCalculateDietPlan();
  virtual void OnResetMenu();
  virtual void OnRecalculateBalance();
  virtual void OnFirstMenu();
  virtual void OnPreviousMenu();
  virtual void OnNextMenu();
  virtual void OnLastMenu();
  virtual void OnClearMenu();
  void ChangeToMenu(int menu);
  void OnKillFocusMenuNumber();
  // Food Selections around its dialog: the allowance check (false: message shown, stop), and the
  // steps after the dialog stored its selections into the document.
  bool CheckMealAllowance();
  void ApplyFoodSelections();

  // --- field handlers (form/field_handlers.cpp) -----------------------------------------------
  void OnBoy();
  void OnGirl();
  void OnCentimeters();
  void OnInches();
  void OnKilograms();
  void OnPounds();
  void OnChangeName();
  void OnChangeBirthDate();
  void OnKillFocusBirthDate();
  void OnKillFocusHeight();
  void OnKillFocusWeight();
  void OnKillFocusRatio();
  void OnChangeMeals();
  void OnKillFocusCaloriesPerKg();
  void OnKillFocusCaloriesPerDay();
  void OnChangeMenuName();

  // --- initialisation at the first paint (form/form_init.cpp) ---------------------------------
  void InitializeForm();

 private:
  CDietorixDoc& doc_;
  FormServices services_;
};

}  // namespace dietorix
