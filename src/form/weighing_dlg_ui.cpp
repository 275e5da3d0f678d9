#include "form/weighing_dlg_ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace dietorix {

namespace {

struct StepPlace {
  int units;
  int id;
  const char* caption;
  int top;
};
constexpr StepPlace kSteps[] = {
    {1, weighctl::kWhole, QT_TRANSLATE_NOOP("WeighingDialog", "Whole &grams (1 g)"), 21},
    {2, weighctl::kHalf, QT_TRANSLATE_NOOP("WeighingDialog", "&Half grams (0.5 g)"), 35},
    {10, weighctl::kTenth, QT_TRANSLATE_NOOP("WeighingDialog", "&Tenths of a gram (0.1 g)"), 49},
};

}  // namespace

WeighingDialog::WeighingDialog(WeighingPresenter& core, QWidget* parent)
    : CoreDialog(core, {"Weighing", "weighing.html"}, parent) {
  CreateControls();
  Open();
}

void WeighingDialog::CreateControls() {
  const DialogUnits du(font());
  setFixedSize(du.X(200), du.Y(118));
  auto* title = new QLabel(tr("The kitchen scale weighs to:"), this);
  title->setGeometry(du.Rect(9, 7, 182, 10));
  auto* group = new QButtonGroup(this);
  std::vector<QWidget*> order;
  for (const StepPlace& s : kSteps) {
    auto* button = Keep(s.id, "control", new QRadioButton(tr(s.caption), this));
    button->setGeometry(du.Rect(15, s.top, 176, 12));
    group->addButton(button);
    connect(button, &QRadioButton::toggled, this, [this, units = s.units](bool on) {
      if (!on) return;
      core_.ChooseStep(units);
      Reshow();
    });
    order.push_back(button);
  }
  auto* fats = Keep(weighctl::kFatsInTenths, "control",
                    new QCheckBox(tr("&Fats and oils to 0.1 g (oil, butter, cream)"), this));
  fats->setGeometry(du.Rect(9, 67, 182, 12));
  connect(fats, &QCheckBox::clicked, this,
          [this](bool checked) { core_.FatsInTenthsClicked(checked); });
  order.push_back(fats);
  AddButtonRow(du, {{weighctl::kOk, "OK", 40}, {weighctl::kCancel, "Cancel", 104}}, 95);
  FindButton(weighctl::kOk)->setDefault(true);
  ConnectEnding(weighctl::kOk, weighctl::kCancel);
  order.push_back(FindButton(weighctl::kOk));
  order.push_back(FindButton(weighctl::kCancel));
  ChainTabs(order);
}

void WeighingDialog::Reshow() {
  auto* chosen = static_cast<QRadioButton*>(Control(WeighingPresenter::ChoiceOf(core_.Step())));
  if (!chosen->isChecked()) chosen->setChecked(true);
  auto* fats = static_cast<QCheckBox*>(Control(weighctl::kFatsInTenths));
  fats->setChecked(core_.FatsInTenths());
  fats->setEnabled(core_.FatsEnabled());
}

}  // namespace dietorix
