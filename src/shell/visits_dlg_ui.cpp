/*
 * Shows a child's visits in a table and lets the user edit or remove one. VisitsDialog keeps no
 * list of its own: for each action it fetches the visits, alters that copy, passes the whole list
 * to the change callback and fills the table again from the source. VisitEditor edits one visit
 * and writes it back only once its fields have been converted and checked. FollowUpStep is the
 * undo command that swaps one tagged payload of the document's extension between its old and new
 * text.
 */
#include "shell/visits_dlg_ui.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "document/dietorix_doc.h"
#include "domain/ansi_text.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

// The headings, kFieldNames and the list from FieldsOf are matched by index, so a column added,
// removed or moved in one must change in all three.
const char* const kColumns[] = {"Date",  "Height (cm)", "Weight (kg)",  "Ratio",
                                "Meals", "kcal/kg",     "kcal per day", "Note"};
// What a message calls each column's field.
const char* const kFieldNames[] = {"date",  "height",          "weight",           "ratio",
                                   "meals", "calories per kg", "calories per day", "note"};

// The visit's texts in the order of the columns.
std::vector<std::string*> FieldsOf(Visit& v) {
  // The pointers lead into `v` itself, so they serve for reading and writing, and hold only while
  // that visit stays where it is.
  VisitPrescription& rx = v.prescription;
  return {&v.date,   &v.height,         &v.weight,          &rx.ratio,
          &rx.meals, &rx.caloriesPerKg, &rx.caloriesPerDay, &v.note};
}

QString Shown(const std::string& text) { return QString::fromStdString(AnsiToUtf8(text)); }

}  // namespace

FollowUpStep::FollowUpStep(ChildDocument& doc, const QString& text, std::string_view tag,
                           std::string after)
    : QUndoCommand(text), doc_(doc), tag_(tag), after_(std::move(after)) {
  // The old payload is read here, so the step must be made before the document changes. With no
  // payload under the tag, before_ keeps its initial value, and undo sets that.
  if (const std::string* payload = doc.extension.Find(tag)) before_ = *payload;
}

// QUndoStack calls redo when the step is pushed, so the push itself makes the first change.
void FollowUpStep::redo() {
  doc_.extension.Set(tag_, after_);
  doc_.SetModifiedFlag(true);
}

void FollowUpStep::undo() {
  doc_.extension.Set(tag_, before_);
  // Undoing is a change as well: after a save it makes the document differ from its file again.
  doc_.SetModifiedFlag(true);
}

VisitsDialog::VisitsDialog(
    std::function<std::vector<Visit>()> visits,
    std::function<void(const QString& step, const std::vector<Visit>&)> change, Prompter& prompter,
    QString today, QWidget* parent)
    : QDialog(parent),
      visits_(std::move(visits)),
      change_(std::move(change)),
      prompter_(prompter),
      today_(std::move(today)) {
  setWindowTitle(QStringLiteral("Visits"));
  table_ = new QTableWidget(0, static_cast<int>(std::size(kColumns)), this);
  QStringList headers;
  for (const char* column : kColumns) headers << QString::fromLatin1(column);
  table_->setHorizontalHeaderLabels(headers);
  // Cells cannot be typed into, so text is changed only through VisitEditor and its checks.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setVisible(false);
  edit_ = new QPushButton(QStringLiteral("&Edit..."), this);
  remove_ = new QPushButton(QStringLiteral("&Remove"), this);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  connect(edit_, &QPushButton::clicked, this, &VisitsDialog::EditSelected);
  connect(remove_, &QPushButton::clicked, this, &VisitsDialog::RemoveSelected);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(table_, &QTableWidget::cellDoubleClicked, this, &VisitsDialog::EditSelected);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(edit_);
  buttons->addWidget(remove_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  resize(760, 320);
  // Comes last because it switches the Edit and Remove buttons, which must exist by then.
  Fill();
}

void VisitsDialog::Fill() {
  std::vector<Visit> visits = visits_();
  table_->setRowCount(static_cast<int>(visits.size()));
  for (int r = 0; r < static_cast<int>(visits.size()); ++r) {
    const std::vector<std::string*> texts = FieldsOf(visits[r]);
    // The table owns its items, and setting a new one deletes the item that was in the cell.
    for (int c = 0; c < static_cast<int>(texts.size()); ++c)
      table_->setItem(r, c, new QTableWidgetItem(Shown(*texts[c])));
  }
  // The first row is selected only when no row is current, so a refill after an edit leaves the
  // user's place alone.
  if (!visits.empty() && table_->currentRow() < 0) table_->selectRow(0);
  edit_->setEnabled(!visits.empty());
  remove_->setEnabled(!visits.empty());
}

void VisitsDialog::EditSelected() {
  std::vector<Visit> visits = visits_();
  const int row = table_->currentRow();
  // The row is checked against the list just fetched; with no current row it is -1.
  if (row < 0 || row >= static_cast<int>(visits.size())) return;
  Visit visit = visits[row];
  // The editor works on a copy, and its messages count rows from 1, so table row 0 is passed as 1.
  VisitEditor editor(visit, static_cast<std::size_t>(row) + 1, prompter_, today_, this);
  const bool accepted = runEditor ? runEditor(editor) : editor.exec() == QDialog::Accepted;
  // OK with nothing altered ends here too, so it leaves no undo step that does nothing.
  if (!accepted || visit == visits[row]) return;
  visits[row] = std::move(visit);
  change_(QStringLiteral("Edit Visit"), visits);
  Fill();
}

void VisitsDialog::RemoveSelected() {
  std::vector<Visit> visits = visits_();
  const int row = table_->currentRow();
  if (row < 0 || row >= static_cast<int>(visits.size())) return;
  visits.erase(visits.begin() + row);
  change_(QStringLiteral("Remove Visit"), visits);
  Fill();
}

// The editor keeps a reference to the caller's visit, which must outlive it. The line edits are
// stored in the order of FieldsOf, which accept relies on to pair them again.
VisitEditor::VisitEditor(Visit& visit, std::size_t row, Prompter& prompter, QString today,
                         QWidget* parent)
    : QDialog(parent), visit_(visit), row_(row), prompter_(prompter), today_(std::move(today)) {
  setWindowTitle(QStringLiteral("Visit"));
  auto* form = new QFormLayout;
  const std::vector<std::string*> texts = FieldsOf(visit_);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* field = new QLineEdit(Shown(*texts[i]), this);
    form->addRow(QString::fromLatin1(kColumns[i]), field);
    fields.push_back(field);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &VisitEditor::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

// All the work is done on a copy. Each failure returns before QDialog::accept, so the dialog stays
// open with what the user typed and the caller's visit is untouched.
void VisitEditor::accept() {
  Visit edited = visit_;
  const std::vector<std::string*> texts = FieldsOf(edited);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The conversion yields nothing when a character has no place in the document's character set;
    // the message names the field, which then gets the focus.
    const std::optional<std::string> text =
        Utf8ToStorableAnsi(fields[i]->text().trimmed().toStdString());
    if (!text) {
      const FollowUpProblem problem{row_, kFieldNames[i],
                                    "holds a character the document cannot keep."};
      prompter_.Tell(DescribeProblem(problem), "Visit", MessageIcon::Exclamation);
      fields[i]->setFocus();
      return;
    }
    *texts[i] = *text;
  }
  // The visit is checked as a whole, after every field has been converted.
  if (const auto problem = CheckVisit(edited, row_, today_.toStdString())) {
    prompter_.Tell(DescribeProblem(*problem), "Visit", MessageIcon::Exclamation);
    return;
  }
  // The result is stored before the dialog closes, so it is in place when the caller sees OK.
  visit_ = std::move(edited);
  QDialog::accept();
}

}  // namespace dietorix
