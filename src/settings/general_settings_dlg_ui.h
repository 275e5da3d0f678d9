#pragma once
// The "General Settings" dialog over its core (general_settings_dlg.h): the three radio pairs,
// Meals and Ratio, and Save, Cancel, Reset and Help. The dialog holds no rule: it hands the
// user's clicks and typing to the core and shows the core's values again. The dialog runs the
// core's Initialize when it is constructed; Save ends it only when the core wrote the entry.

#include "platform/dialog_support_ui.h"
#include "settings/general_settings_dlg.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace dietorix {

// The controls by the template's id, by control(id) and button(id): radio buttons 125,
// 181..187, edits 188, 189, buttons 1, 2, 190, 191.
class GeneralSettingsDialog : public CoreDialog<GeneralSettingsPresenter> {
  Q_OBJECT

 public:
  explicit GeneralSettingsDialog(GeneralSettingsPresenter& core, QWidget* parent = nullptr);

  QRadioButton* Radio(int id) const;
  QLineEdit* Edit(int id) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void Reshow() override;

  QButtonGroup* groups_[3] = {};
  bool checking_ = false;  // a field's check is running: its message takes the focus
};

}  // namespace dietorix
