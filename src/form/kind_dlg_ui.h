#pragma once
// The "Prescription Kind" dialog over its core (kind_dlg.h): three choices, each kind's figures
// beside it (a field takes text only while its kind is chosen), OK and Cancel.

#include "form/kind_dlg.h"
#include "platform/dialog_support_ui.h"

class QLineEdit;
class QRadioButton;

namespace dietorix {

class KindDialog : public CoreDialog<KindPresenter> {
  Q_OBJECT

 public:
  explicit KindDialog(KindPresenter& core, QWidget* parent = nullptr);

 private:
  void CreateControls();
  void Reshow() override;

  QRadioButton* Choice(PrescriptionKind kind) const;
  QLineEdit* Field(int id) const;
};

}  // namespace dietorix
