/*
 * Builds the Prescription dialog's widgets over its core and keeps the two in step. A choice or
 * typed text goes from the widget to the core, and Reshow carries the core's state back to the
 * widgets. Two tables drive the group of the prescription kind: each choice is followed by the
 * fields of its kind. Further groups are appended below with AddGroup, which also rebuilds the tab
 * order and shows the new group at once.
 */
#include "form/prescription_dlg_ui.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dietorix {

namespace {

constexpr int kHelp = 9;

struct ChoicePlace {
  PrescriptionKind kind;
  int id;
  const char* caption;
};
// Every kind the core can hold needs a row here: Reshow uses the button that Choice finds without
// testing it for null.
constexpr ChoicePlace kChoices[] = {
    {PrescriptionKind::Classic, kindctl::kClassic,
     QT_TRANSLATE_NOOP("PrescriptionDialog", "&Classic (the ratio of the diet plan)")},
    {PrescriptionKind::Mct, kindctl::kMct, QT_TRANSLATE_NOOP("PrescriptionDialog", "&MCT oil")},
    {PrescriptionKind::ModifiedAtkins, kindctl::kAtkins,
     QT_TRANSLATE_NOOP("PrescriptionDialog", "Modified &Atkins")},
};

struct FieldPlace {
  PrescriptionKind kind;
  int id;
  const char* label;
};
constexpr FieldPlace kFields[] = {
    {PrescriptionKind::Mct, kindctl::kMctPercent,
     QT_TRANSLATE_NOOP("PrescriptionDialog", "Share of the day's energy (30 to 60 %):")},
    {PrescriptionKind::ModifiedAtkins, kindctl::kAtkinsCarb,
     QT_TRANSLATE_NOOP("PrescriptionDialog", "Net carbohydrate a day (g, 10 to 20 to start):")},
    {PrescriptionKind::ModifiedAtkins, kindctl::kAtkinsFat,
     QT_TRANSLATE_NOOP("PrescriptionDialog", "Least energy from fat (%):")},
};

QString Translated(const char* text) {
  return QCoreApplication::translate("PrescriptionDialog", text);
}

}  // namespace

PrescriptionDialog::PrescriptionDialog(PrescriptionPresenter& core, QWidget* parent)
    : CoreDialog(core, {"Prescription", "prescription.html"}, parent) {
  setWindowTitle(tr("Prescription"));
  CreateControls();
  Open();
}

void PrescriptionDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  // A layout of its own, so that AddGroup can append boxes while the stretch and the buttons stay
  // below them.
  groups_ = new QVBoxLayout;
  layout->addLayout(groups_);
  groups_->addWidget(CreateKindGroup());
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (const auto& [id, caption] : {std::pair{kIdOk, tr("OK")}, std::pair{kIdCancel, tr("Cancel")},
                                    std::pair{kHelp, tr("&Help")}})
    buttons->addWidget(AddButton(id, caption));
  layout->addLayout(buttons);
  FindButton(kIdOk)->setDefault(true);
  ConnectEnding(kIdOk, kIdCancel);
  ConnectHelp(kHelp);
  // The dialog keeps to its layout's size hint: a group added later makes it grow, and the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox* PrescriptionDialog::CreateKindGroup() {
  auto* box = new QGroupBox(tr("Prescription kind"), this);
  auto* grid = new QGridLayout(box);
  auto* choices = new QButtonGroup(box);
  int row = 0;
  // The rows run on through both loops: Classic takes row 0, MCT row 1 with its field in 2, Atkins
  // row 3 with its fields in 4 and 5.
  for (const ChoicePlace& c : kChoices) {
    auto* button = Keep(c.id, "control", new QRadioButton(Translated(c.caption), box));
    choices->addButton(button);
    grid->addWidget(button, row++, 0, 1, 2);
    connect(button, &QRadioButton::toggled, this, [this, kind = c.kind](bool on) {
      // The button switched off sends toggled too; only the one switched on makes a choice.
      if (on) Run([kind](PrescriptionPresenter& p) { p.Kind().Choose(kind); });
    });
    for (const FieldPlace& f : kFields) {
      if (f.kind != c.kind) continue;
      auto* label = new QLabel(Translated(f.label), box);
      auto* edit = Keep(f.id, "edit", new QLineEdit(box));
      edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
      label->setBuddy(edit);
      label->setIndent(fontMetrics().horizontalAdvance(QStringLiteral("MM")));
      grid->addWidget(label, row, 0);
      grid->addWidget(edit, row++, 1);
      // textEdited comes from typing alone, so the setText in Reshow does not return here.
      connect(edit, &QLineEdit::textEdited, this, [this, id = f.id](const QString& text) {
        core_.Kind().TextChanged(id, text.toStdString());
      });
    }
  }
  return box;
}

void PrescriptionDialog::AddGroup(QGroupBox* group, std::function<void()> reshow) {
  group->setParent(this);
  groups_->addWidget(group);
  // Tab goes through the groups from the top, then to the buttons.
  std::vector<QWidget*> order;
  // The whole chain is made anew for each group, because the three buttons must stay last. Labels
  // drop out, as they take no Tab focus.
  for (int i = 0; i < groups_->count(); ++i)
    if (QWidget* box = groups_->itemAt(i)->widget())
      for (QWidget* w : box->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
  for (int id : {kIdOk, kIdCancel, kHelp}) order.push_back(FindButton(id));
  ChainTabs(order);
  // An empty function is not stored, since Reshow calls each one untested.
  if (reshow) {
    reshows_.push_back(std::move(reshow));
    reshows_.back()();
  }
}

QRadioButton* PrescriptionDialog::Choice(PrescriptionKind kind) const {
  for (const ChoicePlace& c : kChoices)
    if (c.kind == kind) return static_cast<QRadioButton*>(Control(c.id));
  return nullptr;
}

QLineEdit* PrescriptionDialog::Field(int id) const { return static_cast<QLineEdit*>(Control(id)); }

void PrescriptionDialog::Reshow() {
  const KindPresenter& kind = core_.Kind();
  if (QRadioButton* chosen = Choice(kind.Chosen()); !chosen->isChecked()) chosen->setChecked(true);
  for (const FieldPlace& f : kFields) {
    QLineEdit* edit = Field(f.id);
    const QString text = QString::fromStdString(kind.Text(f.id));
    // setText moves the cursor to the end, so equal text is left alone and typing in the middle of
    // a field is not disturbed.
    if (edit->text() != text) edit->setText(text);
    edit->setEnabled(kind.FieldEnabled(f.id));
  }
  for (const std::function<void()>& reshow : reshows_) reshow();
}

}  // namespace dietorix
