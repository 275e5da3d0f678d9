#pragma once
// The "Height/Weight Tables" dialog over its core (height_weight_dlg.h): the BOYS and GIRLS
// groups with 21 edits each and their Reset buttons, the note on taking effect, Save Settings
// and Cancel (the default button). The dialog hands every edit's typing to the core and shows
// the core's texts again after a Reset; Save Settings ends it only when the core wrote both
// tables.

#include <QDialog>
#include <map>

#include "settings/height_weight_dlg.h"

class QLineEdit;
class QPushButton;

namespace dietorix {

class CHeightWeightDlgUi : public QDialog {
  Q_OBJECT

 public:
  explicit CHeightWeightDlgUi(CHeightWeightDlg& core, QWidget* parent = nullptr);
  ~CHeightWeightDlgUi() override;

  // The edit of an entry (0..20) of a table.
  QLineEdit* edit(TableSex table, int entry) const;
  // Buttons 1, 2, 153, 175.
  QPushButton* button(int id) const;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  void reshow();
  void moveFocus(int controlId);

  CHeightWeightDlg& core_;
  std::map<int, QLineEdit*> edits_;
  std::map<int, QPushButton*> buttons_;
  bool shown_ = false;
};

}  // namespace dietorix
