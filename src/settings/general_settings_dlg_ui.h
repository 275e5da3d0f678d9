#pragma once
// The "General Settings" dialog over its core (general_settings_dlg.h): the three radio pairs,
// Meals and Ratio, and Save, Cancel, Reset and Help. The dialog holds no rule: it hands the
// user's clicks and typing to the core and shows the core's values again. The dialog runs the
// core's OnInitDialog when it is constructed; Save ends it only when the core wrote the entry.

#include <QDialog>
#include <map>

#include "settings/general_settings_dlg.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dietorix {

class CGeneralSettingsDlgUi : public QDialog {
  Q_OBJECT

 public:
  explicit CGeneralSettingsDlgUi(CGeneralSettingsDlg& core, QWidget* parent = nullptr);
  ~CGeneralSettingsDlgUi() override;

  // The controls by the template's id (radio buttons 125, 181..187, edits 188, 189, buttons 1,
  // 2, 190, 191); nullptr for another id.
  QWidget* control(int id) const;
  QRadioButton* radio(int id) const;
  QLineEdit* edit(int id) const;
  QPushButton* button(int id) const;

  // Save: ends the dialog with Accepted when the core wrote the entry.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  void reshow();
  void moveFocus(int controlId);

  CGeneralSettingsDlg& core_;
  std::map<int, QWidget*> controls_;
  QButtonGroup* groups_[3] = {};
  bool shown_ = false;
};

}  // namespace dietorix
