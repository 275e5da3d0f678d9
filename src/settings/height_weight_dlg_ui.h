#pragma once
// The "Height/Weight Tables" dialog over its core (height_weight_dlg.h): the BOYS and GIRLS
// groups with 21 edits each and their Reset buttons, the note on taking effect, Save Settings
// and Cancel (the default button). The dialog hands every edit's typing to the core and shows
// the core's texts again after a Reset; Save Settings ends it only when the core wrote both
// tables.

#include "platform/dialog_support_ui.h"
#include "settings/height_weight_dlg.h"

class QLineEdit;

namespace dietorix {

// Buttons 1, 2, 153, 175 by button(id).
class HeightWeightDialog : public CoreDialog<HeightWeightPresenter> {
  Q_OBJECT

 public:
  explicit HeightWeightDialog(HeightWeightPresenter& core, QWidget* parent = nullptr);

  // The edit of an entry (0..20) of a table.
  QLineEdit* Edit(TableSex table, int entry) const;

 private:
  void CreateControls();
  void Reshow() override;
};

}  // namespace dietorix
