/*
 * Builds the widgets for the two 21-entry weight tables and ties them to the presenter, which owns
 * the texts. Typing travels from an edit through StoredNumber into the core's EditEntry; the way
 * back is Reshow, which turns the core's EntryText into display text. Each edit is registered
 * under the id that EditId gives for its table and entry, and Edit finds it again by that id. The
 * controls therefore have to exist before anything is shown.
 */
#include "settings/height_weight_dlg_ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "domain/local_number_text.h"
#include "platform/dialog_support_ui.h"
#include "platform/ui_language_ui.h"

namespace dietorix {

namespace {
// The first column holds 50 to 100 cm, the second 105 to 150 cm.
constexpr int kFirstColumnEntries = 11;
}  // namespace

HeightWeightDialog::HeightWeightDialog(HeightWeightPresenter& core, QWidget* parent)
    : CoreDialog(core, {QT_TRANSLATE_NOOP("Dialog", "Height/Weight Tables"), "height-weight.html"},
                 parent) {
  // The controls come before Open because Reshow uses the pointers from Edit without a null check,
  // so all 42 edits must be registered by the time it runs.
  CreateControls();
  Open();
}

// The entry is checked before an id is formed because the id ranges lie close together: a boys'
// entry 22 would give 131 + 22 = 153, the Reset Boys button, and 23 would give the first girls'
// edit.
QLineEdit* HeightWeightDialog::Edit(TableSex table, int entry) const {
  return entry >= 0 && entry < kTableEntries
             ? qobject_cast<QLineEdit*>(Control(HeightWeightPresenter::EditId(table, entry)))
             : nullptr;
}

void HeightWeightDialog::CreateControls() {
  const DialogUnits du(font());
  const QFontMetrics fm(font());
  // The width follows the dialog's font: room for three digits, a point and three decimals, plus
  // 14 pixels.
  const int editWidth = fm.horizontalAdvance(QStringLiteral("000.000")) + 14;
  auto makeButton = [this, &du](int id, const QString& caption) {
    QPushButton* b = AddButton(id, caption);
    b->setMinimumWidth(du.X(50));
    return b;
  };

  std::vector<QWidget*> tabOrder;
  auto makeGroup = [&](TableSex table, const char* title, int resetId, const char* resetCaption) {
    auto* group = new QGroupBox(DialogText(title), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(du.X(4));
    grid->setVerticalSpacing(du.Y(1));
    // Each pass fills a pair of grid columns, 0 and 1 for the first, 3 and 4 for the second; grid
    // column 2 stays empty as the gap between them.
    for (int column = 0; column < 2; ++column) {
      auto* heights = new QLabel(tr("Heights:"), group);
      auto* weights = new QLabel(tr("Weights: (Kilograms)"), group);
      grid->addWidget(heights, 0, column * 3);
      grid->addWidget(weights, 0, column * 3 + 1);
    }
    grid->setColumnMinimumWidth(2, du.X(8));
    for (int i = 0; i < kTableEntries; ++i) {
      // Row 0 holds the captions. Entry 10 (100 cm) lands in row 11 of the first pair, entry 11
      // (105 cm) starts again at row 1 of the second, and entry 20 (150 cm) ends in row 10.
      const int column = i < kFirstColumnEntries ? 0 : 1;
      const int row = 1 + (column == 0 ? i : i - kFirstColumnEntries);
      auto* label = new QLabel(tr("%1 cm").arg(50 + 5 * i), group);
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      auto* e = Keep(HeightWeightPresenter::EditId(table, i), "edit", new QLineEdit(group));
      e->setFixedWidth(editWidth);
      // The height stands beside the field and the table's sex above both columns.
      e->setAccessibleName(tr("%1' weight at %2 cm")
                               .arg(table == TableSex::Boys ? tr("Boys") : tr("Girls"))
                               .arg(50 + 5 * i));
      grid->addWidget(label, row, column * 3);
      grid->addWidget(e, row, column * 3 + 1, Qt::AlignLeft);
      tabOrder.push_back(e);
      // textEdited fires for the user's typing but not for setText, so texts put in by Reshow do
      // not come back to the core as edits.
      connect(e, &QLineEdit::textEdited, this, [this, table, i](const QString& text) {
        // Not a number unless plain ASCII; a decimal comma of the user's language read as a point.
        core_.EditEntry(table, i, StoredNumber(text.toStdString(), UiTextLocale()));
      });
    }
    QPushButton* reset = makeButton(resetId, DialogText(resetCaption));
    // The second pair has ten entries and ends at row 10, which leaves its row 11 free for the
    // button, spanning both columns.
    grid->addWidget(reset, kFirstColumnEntries, 3, 1, 2, Qt::AlignCenter);
    tabOrder.push_back(reset);
    RunOnClick(reset, table == TableSex::Boys ? &HeightWeightPresenter::ResetBoys
                                              : &HeightWeightPresenter::ResetGirls);
    return group;
  };
  // The order of these two calls is also the tab order, since each one appends its 21 edits and
  // then its Reset button to tabOrder.
  QGroupBox* boys = makeGroup(TableSex::Boys, QT_TRANSLATE_NOOP("Dialog", "BOYS"),
                              hwctl::kResetBoys, QT_TRANSLATE_NOOP("Dialog", "Reset &Boys"));
  QGroupBox* girls = makeGroup(TableSex::Girls, QT_TRANSLATE_NOOP("Dialog", "GIRLS"),
                               hwctl::kResetGirls, QT_TRANSLATE_NOOP("Dialog", "Reset &Girls"));

  auto* note = new QLabel(tr("You may change the program defaults for the\n"
                             "height vs. weight values but, any changes\n"
                             "must first be saved in order to take effect."),
                          this);
  QPushButton* save = makeButton(hwctl::kSave, tr("&Save Settings"));
  QPushButton* cancel = makeButton(hwctl::kCancel, tr("Cancel"));
  // Enter in an edit does not save by accident (the tables decide every child's ideal weight);
  // on a focused button it presses that button.
  cancel->setDefault(true);
  ConnectEnding(hwctl::kSave, hwctl::kCancel);
  tabOrder.push_back(save);
  tabOrder.push_back(cancel);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addSpacing(du.X(8));
  buttons->addWidget(cancel);
  buttons->addStretch(1);

  auto* grid = new QGridLayout(this);
  // The window takes the size its layout asks for and cannot be resized by the user.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->setHorizontalSpacing(du.X(8));
  grid->addWidget(boys, 0, 0);
  grid->addWidget(girls, 0, 1);
  grid->addWidget(note, 1, 0);
  grid->addLayout(buttons, 1, 1, Qt::AlignVCenter);

  ChainTabs(tabOrder);
}

// An edit is touched only when its text differs from the core's, because setText moves the cursor
// to the end and clears the undo history.
void HeightWeightDialog::Reshow() {
  for (TableSex table : {TableSex::Boys, TableSex::Girls})
    for (int i = 0; i < kTableEntries; ++i) {
      QLineEdit* e = Edit(table, i);
      const QString text = ShownText(ShownNumber(core_.EntryText(table, i), UiTextLocale()));
      if (e->text() != text) e->setText(text);
    }
}

}  // namespace dietorix
