#pragma once
// The "Weighing" dialog over its core (weighing_dlg.h): the scale's three steps, tenths for the
// fats and oils alone, OK and Cancel.

#include "form/weighing_dlg.h"
#include "platform/dialog_support_ui.h"

class QCheckBox;
class QRadioButton;

namespace dietorix {

class WeighingDialog : public CoreDialog<WeighingPresenter> {
  Q_OBJECT

 public:
  explicit WeighingDialog(WeighingPresenter& core, QWidget* parent = nullptr);

 private:
  void CreateControls();
  void Reshow() override;
};

}  // namespace dietorix
