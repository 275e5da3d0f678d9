/*
 * Builds the kind dialog from two tables of captions and positions and links it to the presenter
 * in both directions. Clicks and typing go to the core through signals, and Reshow copies the
 * core's choice, texts and enabled states back into the widgets.
 */
#include "form/kind_dlg_ui.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dietorix {

namespace {

struct ChoicePlace {
  PrescriptionKind kind;
  int id;
  const char* caption;
  int top;
};
constexpr ChoicePlace kChoices[] = {
    {PrescriptionKind::Classic, kindctl::kClassic,
     QT_TRANSLATE_NOOP("Dialog", "&Classic (the ratio of the diet plan)"), 9},
    {PrescriptionKind::Mct, kindctl::kMct, QT_TRANSLATE_NOOP("Dialog", "&MCT oil"), 27},
    {PrescriptionKind::ModifiedAtkins, kindctl::kAtkins,
     QT_TRANSLATE_NOOP("Dialog", "Modified &Atkins"), 63},
};

struct FieldPlace {
  int id;
  const char* label;
  int top;
};
// Within one choice, the order of these rows is also the tab order of its fields.
constexpr FieldPlace kFields[] = {
    {kindctl::kMctPercent, QT_TRANSLATE_NOOP("Dialog", "Share of the day's energy (30 to 60 %):"),
     43},
    {kindctl::kAtkinsCarb,
     QT_TRANSLATE_NOOP("Dialog", "Net carbohydrate a day (g, 10 to 20 to start):"), 79},
    {kindctl::kAtkinsFat, QT_TRANSLATE_NOOP("Dialog", "Least energy from fat (%):"), 95},
};

}  // namespace

KindDialog::KindDialog(KindPresenter& core, QWidget* parent)
    : CoreDialog(core, {QT_TRANSLATE_NOOP("Dialog", "Prescription Kind"), "mct-diet.html"},
                 parent) {
  CreateControls();
  Open();
}

void KindDialog::CreateControls() {
  const DialogUnits du(font());
  setFixedSize(du.X(230), du.Y(136));
  auto* group = new QButtonGroup(this);
  // Collects the tab order as the widgets are made: each radio button, then its own fields, and OK
  // and Cancel at the end.
  std::vector<QWidget*> order;
  for (const ChoicePlace& c : kChoices) {
    auto* button = Keep(c.id, "control", new QRadioButton(DialogText(c.caption), this));
    button->setGeometry(du.Rect(9, c.top, 210, 12));
    group->addButton(button);
    connect(button, &QRadioButton::toggled, this, [this, kind = c.kind](bool on) {
      // Switching choices toggles two buttons, one off and one on; only the one going on names the
      // new kind.
      if (on) Run([kind](KindPresenter& p) { p.Choose(kind); });
    });
    order.push_back(button);
    for (const FieldPlace& f : kFields) {
      // A field belongs to the choice it stands under, judged by its top. The field at 43 lies
      // between MCT at 27 and Atkins at 63, so MCT gets it; 79 and 95 lie below the last choice. A
      // field must not share its top with a later choice, or it would be created under both.
      if (f.top < c.top || (&c + 1 != std::end(kChoices) && f.top > (&c + 1)->top)) continue;
      auto* label = new QLabel(DialogText(f.label), this);
      label->setGeometry(du.Rect(21, f.top + 2, 160, 10));
      auto* edit = Keep(f.id, "edit", new QLineEdit(this));
      edit->setGeometry(du.Rect(183, f.top, 36, 13));
      label->setBuddy(edit);
      // textEdited reports only the user's edits, so the setText in Reshow does not come back to
      // the core.
      connect(edit, &QLineEdit::textEdited, this, [this, id = f.id](const QString& text) {
        core_.TextChanged(id, text.toStdString());
      });
      order.push_back(edit);
    }
  }
  AddButtonRow(du,
               {{kindctl::kOk, QT_TRANSLATE_NOOP("Dialog", "OK"), 58},
                {kindctl::kCancel, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 122}},
               115);
  FindButton(kindctl::kOk)->setDefault(true);
  ConnectEnding(kindctl::kOk, kindctl::kCancel);
  order.push_back(FindButton(kindctl::kOk));
  order.push_back(FindButton(kindctl::kCancel));
  ChainTabs(order);
}

// Reshow uses the result without a null check, so every kind that can be chosen needs a row in
// kChoices.
QRadioButton* KindDialog::Choice(PrescriptionKind kind) const {
  for (const ChoicePlace& c : kChoices)
    if (c.kind == kind) return static_cast<QRadioButton*>(Control(c.id));
  return nullptr;
}

QLineEdit* KindDialog::Field(int id) const { return static_cast<QLineEdit*>(Control(id)); }

void KindDialog::Reshow() {
  if (QRadioButton* chosen = Choice(core_.Chosen()); !chosen->isChecked()) chosen->setChecked(true);
  for (const FieldPlace& f : kFields) {
    QLineEdit* edit = Field(f.id);
    const QString text = QString::fromStdString(core_.Text(f.id));
    // setText moves the cursor to the end, so a field that already shows the core's text is left
    // alone while the user types in it.
    if (edit->text() != text) edit->setText(text);
    edit->setEnabled(core_.FieldEnabled(f.id));
  }
}

}  // namespace dietorix
