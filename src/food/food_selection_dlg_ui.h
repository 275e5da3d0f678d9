#pragma once
// The "Ketogenic Diet Food Selection" dialog over its core (food_selection_dlg.h). The dialog
// holds no rule: it hands the user's clicks, choices and typing to the core, lets the core put
// the focus and ask its questions, and shows the core's lists and label again after each
// operation. The core must have its selections loaded; the dialog runs Initialize when it is
// constructed. Done, Escape and the close box end it only when the core agrees.
//
// Typical run:
//   core.LoadSelections(...);
//   FoodSelectionDialog dialog(core, owner);
//   dialog.exec();
//   std::optional<FoodSelections> foods = core.Result();

#include <array>

#include "food/food_selection_dlg.h"
#include "platform/dialog_support_ui.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace dietorix {

// Buttons 1, 195, 196, 198..206, 257, 258, 260, 261 by button(id). Done ends the dialog when the
// core's Accept agrees, Escape and the close box when its Cancel does; the lists and the label
// show the core again either way.
class FoodSelectionDialog : public CoreDialog<FoodSelectionPresenter> {
  Q_OBJECT

 public:
  explicit FoodSelectionDialog(FoodSelectionPresenter& core, QWidget* parent = nullptr);

  FoodSelectionPresenter& Core() { return core_; }

  QListWidget* ChoicesList() const { return choices_; }
  QListWidget* SelectionsList() const { return selections_; }
  QLineEdit* LabelEdit(LabelField field) const { return label_[static_cast<std::size_t>(field)]; }
  QLineEdit* SearchEdit() const { return search_; }
  // The found foods, shown in place of Food Choices while the search holds words.
  QListWidget* FoundList() const { return found_; }
  QLineEdit* TableServingEdit() const { return tableServing_; }
  QComboBox* MeasureBox() const { return measures_; }
  QComboBox* SaveCategoryBox() const { return saveCategory_; }
  QFrame* TableFoodPanel() const { return tablePanel_; }

 private:
  void CreateControls();
  void CreateSearch();
  QFrame* CreateTablePanel();
  void Reshow() override;
  void ReshowLabel();
  void ReshowFound();
  void ReshowTableFood();
  void LabelTyped(LabelField field);
  QString LabelShown(LabelField field) const;

  QListWidget* choices_ = nullptr;
  QListWidget* selections_ = nullptr;
  std::array<QLineEdit*, 6> label_{};
  QLineEdit* search_ = nullptr;
  QListWidget* found_ = nullptr;
  QStackedWidget* choiceStack_ = nullptr;
  QLabel* choicesCaption_ = nullptr;
  QFrame* tablePanel_ = nullptr;
  QLabel* tableName_ = nullptr;
  QLabel* tableFigures_ = nullptr;
  QLabel* tableProblem_ = nullptr;
  QLineEdit* tableServing_ = nullptr;
  QComboBox* measures_ = nullptr;
  QComboBox* saveCategory_ = nullptr;
  const UsdaFood* panelFood_ = nullptr;  // the table food the panel shows
};

}  // namespace dietorix
