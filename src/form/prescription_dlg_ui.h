#pragma once
// The "Prescription" dialog over its core (prescription_dlg.h): group boxes stacked from the top,
// the prescription kind first (three choices, each kind's figures beside it, a field taking text
// only while its kind is chosen), then OK, Cancel and Help.
//
// Another feature adds its group with AddGroup (see prescription_dlg.h): the box goes under the
// groups already there, and its reshow runs whenever the dialog shows the core again.

#include <functional>
#include <vector>

#include "form/prescription_dlg.h"
#include "platform/dialog_support_ui.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace dietorix {

class PrescriptionDialog : public CoreDialog<PrescriptionPresenter> {
  Q_OBJECT

 public:
  explicit PrescriptionDialog(PrescriptionPresenter& core, QWidget* parent = nullptr);

  // `group` under the others, before the buttons; the dialog owns it from now on. Its first
  // control follows the last one of the group above in the tab order.
  void AddGroup(QGroupBox* group, std::function<void()> reshow = {});

 private:
  void CreateControls();
  QGroupBox* CreateKindGroup();
  void Reshow() override;

  QRadioButton* Choice(PrescriptionKind kind) const;
  QLineEdit* Field(int id) const;

  QVBoxLayout* groups_ = nullptr;
  std::vector<std::function<void()>> reshows_;
};

}  // namespace dietorix
