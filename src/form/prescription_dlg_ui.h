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
class QLabel;
class QTableWidget;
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

  // Add and Edit run the medicine's own small dialog: exec() unless a test fills it in.
  std::function<bool(QDialog& editor)> runEditor;
  void AddMedicine();
  void EditMedicine();
  void RemoveMedicine();

 private:
  void CreateControls();
  QGroupBox* CreateKindGroup();
  // The protein floor and the medicines (form/prescription_groups_ui.cpp).
  QGroupBox* CreateFloorGroup();
  QGroupBox* CreateMedicinesGroup();
  void ReshowMedicines();
  // The medicine's dialog over row `row` (the count: a new row); true when OK took it.
  bool RunMedicineEditor(std::size_t row);
  void Reshow() override;

  QRadioButton* Choice(PrescriptionKind kind) const;
  QLineEdit* Field(int id) const;

  QVBoxLayout* groups_ = nullptr;
  QTableWidget* medicines_ = nullptr;
  QLabel* medicinesSum_ = nullptr;
  std::vector<std::function<void()>> reshows_;
};

}  // namespace dietorix
