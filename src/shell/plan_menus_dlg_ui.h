#pragma once
// The Plan Menus dialog: the foods the child eats, chosen from the food database's categories as
// the Food Selection dialog lists them, each marked with its role; the menus to fill; how often
// a food may appear per day and per week; the foods per menu; whether the meals of a day must
// differ. Plan runs the planner off the window's thread, with a progress bar against the time
// limit and a Cancel button that stops it; the dialog ends accepted only with a plan, which the
// caller then puts into the document.

#include <QDialog>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "food/food_database.h"
#include "menu/menu_planner.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace dietorix {

class PlanMenusDialog : public QDialog {
  Q_OBJECT

 public:
  // `request`: builds the plan's request from what the dialog holds (foods, rules, menus).
  using RequestMaker =
      std::function<PlanRequest(std::vector<PlanFood>, const PlanRules&, const std::vector<int>&)>;
  PlanMenusDialog(FoodDatabase& database, const std::vector<int>& emptyMenus, RequestMaker request,
                  QWidget* parent = nullptr);
  ~PlanMenusDialog() override;

  // The plan, once the dialog was accepted.
  const std::optional<PlanResult>& Result() const { return result_; }

  // What the user chose, for tests and for the request.
  std::vector<PlanFood> Foods() const;
  PlanRules Rules() const;
  bool Planning() const { return worker_.joinable(); }

  // The controls, for the tests that drive the dialog.
  QComboBox* Category() const { return category_; }
  QListWidget* Choices() const { return choices_; }
  QTableWidget* Chosen() const { return chosen_; }
  QLineEdit* MenusField() const { return menus_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* PlanButton() const { return plan_; }
  QPushButton* CancelButton() const { return cancel_; }
  QProgressBar* Progress() const { return progress_; }
  QLabel* Note() const { return note_; }
  // The time limit the progress bar counts against; tests set a shorter one.
  std::chrono::milliseconds timeLimit = kPlanTimeLimit;

  void reject() override;

 private:
  void ShowCategory();
  void AddChoice();
  void RemoveChosen();
  void AddFood(const FoodLabel& food, FoodRole role);
  void StartPlan();
  void Poll();
  void SetEditable(bool editable);

  FoodDatabase& database_;
  RequestMaker request_;
  QComboBox* category_;
  QListWidget* choices_;
  QTableWidget* chosen_;
  QLineEdit* menus_;
  QSpinBox *perDay_, *perWeek_, *foodsPerMenu_;
  QCheckBox* mealsDiffer_;
  QProgressBar* progress_;
  QLabel* note_;
  QPushButton *add_, *remove_, *plan_, *cancel_;
  QTimer poll_;
  std::chrono::steady_clock::time_point startedAt_;

  std::vector<FoodLabel> labels_;  // the chosen foods' labels, in the table's order
  std::thread worker_;
  std::atomic<bool> cancelRequested_{false}, done_{false};
  std::atomic<int> progressPermille_{0};
  PlanResult pending_;  // written by the worker before done_ is set
  std::optional<PlanResult> result_;
};

}  // namespace dietorix
