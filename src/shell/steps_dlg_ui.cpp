/*
 * Shows a prescription's steps in a table and lets the user add, schedule, edit, remove and apply
 * them. StepsDialog keeps no list of its own: a command that alters the list takes a fresh copy
 * from steps_(), changes it, hands the whole of it to change_ and then refills the table. The two
 * editors work on a reference their caller gives them and write to it only when the input has
 * passed its checks, so a cancelled editor leaves nothing behind. WholeDocumentStep makes a change
 * undoable by swapping whole document states.
 */
#include "shell/steps_dlg_ui.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "domain/ansi_text.h"
#include "domain/number_text.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

// What a message calls each column's field, in the order of the columns.
const char* const kFieldNames[] = {
    "date", "ratio", "meals", "calories per kg", "calories per day", "applied", "note"};

// Gives pointers into `s` in the order of the table's columns, so they are good only while `s`
// lives. The count must match kFieldNames, from which the table takes its number of columns.
std::vector<std::string*> FieldsOf(PrescriptionStep& s) {
  return {&s.date, &s.ratio, &s.meals, &s.caloriesPerKg, &s.caloriesPerDay, &s.applied, &s.note};
}

QString Shown(const std::string& text) { return QString::fromStdString(AnsiToUtf8(text)); }

}  // namespace

// Build this after the command has changed `doc`: after_ is taken from `doc` as it stands now,
// while `before` must hold the state from before the change.
WholeDocumentStep::WholeDocumentStep(ChildDocument& doc, const QString& text,
                                     const ChildDocument& before)
    : QUndoCommand(text), doc_(doc), before_(before), after_(doc) {}

// The flag is set after the assignment, so the document counts as modified whatever the restored
// state held. The views are told last, when there is a complete state to draw.
void WholeDocumentStep::PutBack(const ChildDocument& state) {
  doc_ = state;
  doc_.SetModifiedFlag(true);
  doc_.UpdateAllViews(nullptr);
}

void WholeDocumentStep::undo() { PutBack(before_); }

// The exchange clears done_ as it reads it, so only a call that finds it set is skipped; a redo
// after an undo goes on to restore after_.
void WholeDocumentStep::redo() {
  // Pushing the step redoes it: the command did that already.
  if (std::exchange(done_, false)) return;
  PutBack(after_);
}

StepsDialog::StepsDialog(
    std::function<std::vector<PrescriptionStep>()> steps,
    std::function<void(const QString& step, const std::vector<PrescriptionStep>&)> change,
    std::function<void(std::size_t index)> apply, Prompter& prompter, QString today,
    QWidget* parent)
    : QDialog(parent),
      steps_(std::move(steps)),
      change_(std::move(change)),
      apply_(std::move(apply)),
      prompter_(prompter),
      today_(std::move(today)) {
  // Fill() comes last in this constructor because it needs the table and the three buttons that
  // depend on a selection.
  setWindowTitle(tr("Prescription Steps"));
  setProperty("helpPage", QStringLiteral("prescription-steps.html"));
  table_ = new QTableWidget(0, static_cast<int>(std::size(kFieldNames)), this);
  table_->setHorizontalHeaderLabels({tr("Date"), tr("Ratio"), tr("Meals"), tr("kcal/kg"),
                                     tr("kcal per day"), tr("Applied"), tr("Note")});
  // Cells are not edited in place: a change goes through StepEditor, which checks it first.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setVisible(false);
  table_->setAccessibleName(tr("Prescription steps"));
  auto* add = new QPushButton(tr("&Add..."), this);
  auto* schedule = new QPushButton(tr("&Schedule..."), this);
  edit_ = new QPushButton(tr("&Edit..."), this);
  remove_ = new QPushButton(tr("&Remove"), this);
  applyButton_ = new QPushButton(tr("A&pply Step"), this);
  auto* close = new QPushButton(tr("Close"), this);
  connect(add, &QPushButton::clicked, this, &StepsDialog::AddStep);
  connect(schedule, &QPushButton::clicked, this, &StepsDialog::AddSchedule);
  connect(edit_, &QPushButton::clicked, this, &StepsDialog::EditSelected);
  connect(remove_, &QPushButton::clicked, this, &StepsDialog::RemoveSelected);
  connect(applyButton_, &QPushButton::clicked, this, &StepsDialog::ApplySelected);
  // Close has nothing to save or cancel, as each change went out through its callback when it was
  // made.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // The slot leaves out the signal's row and column and uses the selected row.
  connect(table_, &QTableWidget::cellDoubleClicked, this, &StepsDialog::EditSelected);
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
    const int row = SelectedRow();
    edit_->setEnabled(row >= 0);
    remove_->setEnabled(row >= 0);
    applyButton_->setEnabled(row >= 0);
  });
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add, schedule, edit_, remove_, applyButton_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  resize(760, 360);
  Fill();
}

// Rebuilds the table from steps_() so that it shows what the callbacks really stored. Table row r
// is step r, and the other methods rely on this when they use the selected row as an index.
void StepsDialog::Fill() {
  const std::vector<PrescriptionStep> steps = steps_();
  // Empty when no step is due; an empty optional equals no row number, so no row is then bold.
  const std::optional<std::size_t> next = NextStep(steps);
  table_->setRowCount(static_cast<int>(steps.size()));
  for (std::size_t r = 0; r < steps.size(); ++r) {
    // A copy, as FieldsOf() takes a step it could change.
    PrescriptionStep step = steps[r];
    const std::vector<std::string*> texts = FieldsOf(step);
    for (std::size_t c = 0; c < texts.size(); ++c) {
      auto* item = new QTableWidgetItem(Shown(*texts[c]));
      // The step due next stands out: it is the one a visit applies.
      if (next == r) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      // The table owns the item from here on and deletes the one that was in the cell.
      table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  table_->resizeColumnsToContents();
  if (next) table_->selectRow(static_cast<int>(*next));
  // Set here as well as on the selection signal, which does not come when the selection stays as
  // it was. A first fill with no steps gives row -1 and turns all three buttons off.
  const int row = SelectedRow();
  edit_->setEnabled(row >= 0);
  remove_->setEnabled(row >= 0);
  applyButton_->setEnabled(row >= 0);
}

// Gives the selected row, or -1 for none. Selection is by single rows, so the selected items share
// one row and the first will do; this needs Fill() to put an item in each cell.
int StepsDialog::SelectedRow() const {
  const QList<QTableWidgetItem*> selected = table_->selectedItems();
  return selected.isEmpty() ? -1 : selected.front()->row();
}

// True when the editor was accepted. A runEditor that is set answers in place of the modal loop,
// so an editor can be driven without a user.
bool StepsDialog::Run(QDialog& dialog) {
  return runEditor ? runEditor(dialog) : dialog.exec() == QDialog::Accepted;
}

// Starts from today's date and the last step's ratio and meals, as a new step often continues the
// one before.
void StepsDialog::AddStep() {
  std::vector<PrescriptionStep> steps = steps_();
  PrescriptionStep step;
  step.date = today_.toStdString();
  if (!steps.empty()) {
    step.ratio = steps.back().ratio;
    step.meals = steps.back().meals;
  }
  // The editor numbers steps from 1 in its messages: with 3 steps in the list the new one is step
  // 4. It writes into `step`, which is therefore moved into the list only after Run().
  StepEditor editor(step, steps.size() + 1, prompter_, this);
  if (!Run(editor)) return;
  steps.push_back(std::move(step));
  change_(tr("Add Prescription Step"), steps);
  Fill();
}

void StepsDialog::AddSchedule() {
  std::vector<PrescriptionStep> added;
  ScheduleEditor editor(added, prompter_, today_, this);
  // The empty check also covers a runEditor that accepts without filling `added`; no change is
  // then recorded.
  if (!Run(editor) || added.empty()) return;
  std::vector<PrescriptionStep> steps = steps_();
  // The new steps go to the end as one change, whatever their dates.
  steps.insert(steps.end(), added.begin(), added.end());
  change_(tr("Add Prescription Steps"), steps);
  Fill();
}

void StepsDialog::EditSelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  std::vector<PrescriptionStep> steps = steps_();
  // Refers into the local copy, so `steps` must not grow or shrink while the editor is open. The
  // stored steps stay as they were until change_ gets the copy.
  PrescriptionStep& step = steps[static_cast<std::size_t>(row)];
  StepEditor editor(step, static_cast<std::size_t>(row) + 1, prompter_, this);
  if (!Run(editor)) return;
  change_(tr("Edit Prescription Step"), steps);
  Fill();
}

void StepsDialog::RemoveSelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  std::vector<PrescriptionStep> steps = steps_();
  steps.erase(steps.begin() + row);
  change_(tr("Remove Prescription Step"), steps);
  Fill();
}

void StepsDialog::ApplySelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  // The index counts from 0 here, unlike the step number given to StepEditor. The refill then
  // shows what apply_ altered, such as the next step due.
  apply_(static_cast<std::size_t>(row));
  Fill();
}

// Keeps a reference to `step`, which must outlive the dialog.
StepEditor::StepEditor(PrescriptionStep& step, std::size_t row, Prompter& prompter, QWidget* parent)
    : QDialog(parent), step_(step), row_(row), prompter_(prompter) {
  setWindowTitle(tr("Prescription Step"));
  setProperty("helpPage", QStringLiteral("prescription-steps.html"));
  auto* form = new QFormLayout;
  const QString labels[] = {tr("&Date (YYYY-MM-DD):"), tr("&Ratio:"),
                            tr("&Meals a day:"),       tr("Calories per &kg:"),
                            tr("Calories per d&ay:"),  tr("&Note:")};
  // Labels, texts and fields go by the same index, and accept() reads the fields back in this
  // order. The applied text has no field here.
  const std::string* texts[] = {&step.date,          &step.ratio,          &step.meals,
                                &step.caloriesPerKg, &step.caloriesPerDay, &step.note};
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    auto* field = new QLineEdit(Shown(*texts[i]), this);
    form->addRow(labels[i], field);
    fields.push_back(field);
  }
  // Fields 3 and 4 are the two calorie figures; the hint shows while they are empty.
  fields[3]->setPlaceholderText(tr("as now"));
  fields[4]->setPlaceholderText(tr("as now"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &StepEditor::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

// Takes over from QDialog::accept(), which is called only when all is in order; an early return
// keeps the dialog open with the user's input.
void StepEditor::accept() {
  // Work goes on in a copy, so a failed check leaves step_ whole and the applied text, which has
  // no field, is carried over.
  PrescriptionStep edited = step_;
  std::string* texts[] = {&edited.date,          &edited.ratio,          &edited.meals,
                          &edited.caloriesPerKg, &edited.caloriesPerDay, &edited.note};
  const char* names[] = {"date", "ratio", "meals", "calories per kg", "calories per day", "note"};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    // Empty when a character does not fit the document's encoding. The message then names the
    // field, for example "ratio" for i = 1, and the cursor goes there.
    const std::optional<std::string> text =
        Utf8ToStorableAnsi(fields[i]->text().trimmed().toStdString());
    if (!text) {
      const FollowUpProblem problem{row_, names[i], "holds a character the document cannot keep."};
      prompter_.Tell(DescribeProblem(problem), "Prescription Step", MessageIcon::Exclamation);
      fields[i]->setFocus();
      return;
    }
    *texts[i] = *text;
  }
  // Checked only once all six texts are converted, as the step is judged as a whole.
  if (const std::optional<FollowUpProblem> problem = CheckStep(edited, row_)) {
    prompter_.Tell(DescribeProblem(*problem), "Prescription Step", MessageIcon::Exclamation);
    return;
  }
  step_ = std::move(edited);
  QDialog::accept();
}

ScheduleEditor::ScheduleEditor(std::vector<PrescriptionStep>& steps, Prompter& prompter,
                               const QString& today, QWidget* parent)
    : QDialog(parent), steps_(steps), prompter_(prompter) {
  setWindowTitle(tr("Schedule"));
  setProperty("helpPage", QStringLiteral("prescription-steps.html"));
  kind = new QComboBox(this);
  kind->addItems(
      {tr("Start the diet (a step every few days)"), tr("Wean (a step every few months)")});
  firstDate = new QLineEdit(today, this);
  fromRatio = new QLineEdit(QStringLiteral("2"), this);
  toRatio = new QLineEdit(QStringLiteral("4"), this);
  by = new QLineEdit(QStringLiteral("1"), this);
  every = new QSpinBox(this);
  // The same limits serve days and months. The box starts at 1, since the range lifts its initial
  // 0.
  every->setRange(1, 90);
  meals = new QLineEdit(QStringLiteral("3"), this);
  // The index is 0 for starting and 1 for weaning, so it serves as the condition. A switch
  // overwrites both ratios, typed ones too, but keeps the step size, interval and meals.
  connect(kind, &QComboBox::currentIndexChanged, this, [this](int weaning) {
    fromRatio->setText(weaning ? QStringLiteral("4") : QStringLiteral("2"));
    toRatio->setText(weaning ? QStringLiteral("2") : QStringLiteral("4"));
    every->setSuffix(weaning ? tr(" months") : tr(" days"));
  });
  // The handler was connected after the items were added and has not run yet, so the first suffix
  // is set by hand.
  every->setSuffix(tr(" days"));
  auto* form = new QFormLayout;
  form->addRow(tr("&Schedule:"), kind);
  form->addRow(tr("&First step (YYYY-MM-DD):"), firstDate);
  form->addRow(tr("From &ratio:"), fromRatio);
  form->addRow(tr("&To ratio:"), toRatio);
  form->addRow(tr("In steps of:"), by);
  form->addRow(tr("&Every:"), every);
  form->addRow(tr("&Meals a day:"), meals);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &ScheduleEditor::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

// Makes the steps, checks each of them and hands them over only if all pass; otherwise the dialog
// stays open and steps_ is untouched.
void ScheduleEditor::accept() {
  const auto number = [](const QLineEdit* field) {
    return StrictTextToDouble(field->text().trimmed().toStdString());
  };
  const std::optional<double> from = number(fromRatio), to = number(toRatio), step = number(by);
  const std::string date = firstDate->text().trimmed().toStdString();
  const std::string mealsText = meals->text().trimmed().toStdString();
  // Stays empty when one of the three numbers cannot be read, which leads to the same message as
  // figures that give no schedule.
  std::vector<PrescriptionStep> made;
  if (from && to && step)
    made = kind->currentIndex() == 0
               ? StartSchedule(date, *from, *to, *step, every->value(), mealsText)
               : WeanSchedule(date, *from, *to, *step, every->value(), mealsText);
  for (std::size_t k = 0; k < made.size(); ++k) {
    // Numbered within the new schedule, not the table: its first step is 1 even when the list
    // already has five.
    if (const std::optional<FollowUpProblem> problem = CheckStep(made[k], k + 1)) {
      prompter_.Tell(DescribeProblem(*problem), "Schedule", MessageIcon::Exclamation);
      return;
    }
  }
  if (made.empty()) {
    prompter_.Tell(
        "These figures make no schedule: give a date (YYYY-MM-DD), two ratios and a step above "
        "0 that reach the second ratio in at most 21 steps.",
        "Schedule", MessageIcon::Exclamation);
    return;
  }
  // Replaces what the caller's vector held; AddSchedule() does the appending.
  steps_ = std::move(made);
  QDialog::accept();
}

}  // namespace dietorix
