#pragma once
// The "Ketogenic Diet Food Selection" dialog over its core (food_selection_dlg.h). The dialog
// holds no rule: it hands the user's clicks, choices and typing to the core, lets the core put
// the focus and ask its questions, and shows the core's lists and label again after each
// operation. The core must have its selections loaded; the dialog runs OnInitDialog when it is
// constructed. Done, Escape and the close box end it only when the core agrees.
//
// Typical run:
//   core.LoadSelections(...);
//   CFoodSelectionDlgUi dialog(core, owner);
//   dialog.exec();
//   std::optional<FoodSelections> foods = core.Result();

#include <QDialog>
#include <array>
#include <map>

#include "food/food_selection_dlg.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace dietorix {

class CFoodSelectionDlgUi : public QDialog {
  Q_OBJECT

 public:
  explicit CFoodSelectionDlgUi(CFoodSelectionDlg& core, QWidget* parent = nullptr);
  ~CFoodSelectionDlgUi() override;

  CFoodSelectionDlg& core() { return core_; }

  // The controls by the template's id (buttons 1, 195, 196, 198..206, 257, 258, 260, 261).
  QPushButton* button(int id) const;
  QListWidget* choicesList() const { return choices_; }
  QListWidget* selectionsList() const { return selections_; }
  QLineEdit* labelEdit(LabelField field) const { return label_[static_cast<std::size_t>(field)]; }

  // Done: ends the dialog with Accepted when the core's OnOK agrees.
  void accept() override;
  // Escape and the close box: ends it with Rejected when the core's OnCancel agrees.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  // Runs one of the core's operations and shows its state again.
  template <typename Operation>
  void run(Operation operation);
  void reshow();
  void reshowLabel();
  void onLabelEdited(LabelField field);
  void moveFocus(int controlId);

  CFoodSelectionDlg& core_;
  std::map<int, QPushButton*> buttons_;
  QListWidget* choices_ = nullptr;
  QListWidget* selections_ = nullptr;
  std::array<QLineEdit*, 6> label_{};
  bool shown_ = false;
};

}  // namespace dietorix
