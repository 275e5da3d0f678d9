/*
 * Builds the Weighing group's box and wires it to its core: the radio buttons set the step, and
 * the fats' check box is set from the core again after each change of step. The connections and
 * reshow hold a reference to the core, so it must outlive the box.
 */
#include "form/weighing_dlg_ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dietorix {

namespace {

struct StepPlace {
  int units;
  int id;
  const char* caption;
};
constexpr StepPlace kSteps[] = {
    {1, weighctl::kWhole, QT_TRANSLATE_NOOP("WeighingGroup", "Whole &grams (1 g)")},
    {2, weighctl::kHalf, QT_TRANSLATE_NOOP("WeighingGroup", "&Half grams (0.5 g)")},
    {10, weighctl::kTenth, QT_TRANSLATE_NOOP("WeighingGroup", "&Tenths of a gram (0.1 g)")},
};

QString Translated(const char* text) { return QCoreApplication::translate("WeighingGroup", text); }

}  // namespace

// The box has no parent yet; PrescriptionDialog::AddGroup takes it over.
QGroupBox* CreateWeighingBox(WeighingPresenter& core, std::function<void()>& reshow) {
  auto* box = new QGroupBox(Translated(QT_TRANSLATE_NOOP("WeighingGroup", "Weighing")));
  auto* layout = new QVBoxLayout(box);
  auto* choices = new QButtonGroup(box);
  std::vector<QRadioButton*> buttons;
  auto* fats = new QCheckBox(Translated(QT_TRANSLATE_NOOP(
                                 "WeighingGroup", "&Fats and oils to 0.1 g (oil, butter, cream)")),
                             box);
  fats->setObjectName(QStringLiteral("control%1").arg(weighctl::kFatsInTenths));
  reshow = [&core, box, fats] {
    // Looked up by name at each call, since the buttons are made only after this lambda.
    auto* chosen = box->findChild<QRadioButton*>(
        QStringLiteral("control%1").arg(WeighingPresenter::ChoiceOf(core.Step())));
    if (chosen != nullptr && !chosen->isChecked()) chosen->setChecked(true);
    fats->setChecked(core.FatsInTenths());
    fats->setEnabled(core.FatsEnabled());
  };
  for (const StepPlace& s : kSteps) {
    auto* button = new QRadioButton(Translated(s.caption), box);
    button->setObjectName(QStringLiteral("control%1").arg(s.id));
    choices->addButton(button);
    layout->addWidget(button);
    QObject::connect(button, &QRadioButton::toggled, box, [&core, fats, units = s.units](bool on) {
      if (!on) return;
      core.ChooseStep(units);
      // After half grams with fats checked, tenths unchecks and disables the box; going back to
      // half grams checks it again.
      fats->setChecked(core.FatsInTenths());
      fats->setEnabled(core.FatsEnabled());
    });
  }
  layout->addWidget(fats);
  // clicked, unlike toggled, is not sent by setChecked, so unchecking the moot box leaves the
  // user's choice in the core.
  QObject::connect(fats, &QCheckBox::clicked, box,
                   [&core](bool checked) { core.FatsInTenthsClicked(checked); });
  return box;
}

}  // namespace dietorix
