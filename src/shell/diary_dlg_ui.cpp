/*
 * Shows the diary as an editable table and lets the user add, remove, copy, paste and import days,
 * with the undo stack's own actions at hand. The dialog reads the days through one callback and
 * writes them through another, so the table model holds only a copy that Refresh renews. A cell
 * edit runs from the delegate to setData, which asks EditCell for the resulting list, takes it
 * over and then reports it to Change. The buttons build a new list and pass it to Change directly.
 * Change drops a list that alters nothing; otherwise it hands it on with a step name and refreshes
 * the model.
 */
#include "shell/diary_dlg_ui.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "domain/ansi_text.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

// Indexed by column number, so the order must match DiaryColumn. The texts are only marked for
// translation here; headerData translates them when asked.
const char* const kHeaders[kDiaryColumns] = {QT_TRANSLATE_NOOP("DiaryTableModel", "Date"),
                                             QT_TRANSLATE_NOOP("DiaryTableModel", "Ketones"),
                                             QT_TRANSLATE_NOOP("DiaryTableModel", "Seizures"),
                                             QT_TRANSLATE_NOOP("DiaryTableModel", "Seizure type"),
                                             QT_TRANSLATE_NOOP("DiaryTableModel", "Weight (kg)"),
                                             QT_TRANSLATE_NOOP("DiaryTableModel", "Note")};
// In the same column order as kHeaders.
const char* const kHeaderTips[kDiaryColumns] = {
    QT_TRANSLATE_NOOP("DiaryTableModel", "The day, as YYYY-MM-DD or as your locale writes dates"),
    QT_TRANSLATE_NOOP("DiaryTableModel",
                      "Blood ketones in mmol/L, or a urine strip's level (negative to large)"),
    QT_TRANSLATE_NOOP("DiaryTableModel", "The number of seizures that day"),
    QT_TRANSLATE_NOOP("DiaryTableModel",
                      "The kind of seizures, from the list or typed (it then joins the list)"),
    QT_TRANSLATE_NOOP("DiaryTableModel", "The child's weight in kilograms"),
    QT_TRANSLATE_NOOP("DiaryTableModel", "Anything else about the day")};

// Diary texts are held in the ANSI code page, so each goes through here before Qt shows it.
QString Shown(const std::string& ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

// A text of the window for a message box, which takes Windows-1252.
std::string Said(const QString& text) {
  // A text that does not fit the code page is passed on as UTF-8 rather than lost.
  const std::string utf8 = text.toStdString();
  return Utf8ToAnsi(utf8).value_or(utf8);
}

// A date as the user's locale writes it, short or long; a two-digit year is of this century.
std::optional<std::string> LocalDate(std::string_view text) {
  // The view need not end in a null character, so its length is passed along.
  const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QLocale locale;
  const QString shortForm = locale.dateFormat(QLocale::ShortFormat);
  // A short format with a two-digit year gets a variant with four digits: M/d/yy also gives
  // M/d/yyyy.
  QString fullYear = shortForm;
  if (!fullYear.contains(QLatin1String("yyyy")))
    fullYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  // The four-digit form comes first, so a year typed in full is taken as it stands: 3/5/1998 stays
  // in 1998.
  for (const QString& form : {fullYear, shortForm, locale.dateFormat(QLocale::LongFormat)}) {
    QDate date = locale.toDate(typed, form);
    if (!date.isValid()) continue;
    // Qt reads a two-digit year as 19xx, so with M/d/yy the text 3/5/24 gives 1924 and becomes
    // 2024 here. Forms with yyyy are left alone.
    if (!form.contains(QLatin1String("yyyy")) && date.year() < 2000) date = date.addYears(100);
    return date.toString(Qt::ISODate).toStdString();
  }
  // No form matched; the caller gets no date rather than a guess.
  return std::nullopt;
}

// The seizure type's cell: a list the user may type a new type into.
class SeizureTypeDelegate : public QStyledItemDelegate {
 public:
  // The choices come from a function, not a fixed list, so each editor opened offers the types
  // known at that moment.
  SeizureTypeDelegate(std::function<std::vector<std::string>()> choices, QObject* parent)
      : QStyledItemDelegate(parent), choices_(std::move(choices)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (index.column() != static_cast<int>(DiaryColumn::SeizureType))
      return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // The box does not add typed text to its own list; a new type joins the profile in EditCell,
    // once the edit is accepted.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The empty entry lets the user clear the type from the list.
    box->addItem(QString());
    for (const std::string& type : choices_()) box->addItem(Shown(type));
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    // The box's type tells which editor createEditor made; the other columns have Qt's standard
    // one. In an editable box setCurrentText also shows a type that is missing from the list.
    if (auto* box = qobject_cast<QComboBox*>(editor))
      box->setCurrentText(index.data(Qt::EditRole).toString());
    else
      QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor))
      model->setData(index, box->currentText(), Qt::EditRole);
    else
      QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  std::function<std::vector<std::string>()> choices_;
};

}  // namespace

DiaryTableModel::DiaryTableModel(CellEdit edit, Edited edited, QObject* parent)
    : QAbstractTableModel(parent), edit_(std::move(edit)), edited_(std::move(edited)) {}

void DiaryTableModel::SetDays(std::vector<DiaryDay> days) {
  // Refresh often runs when nothing differs, for example after setData has already taken the new
  // days. A reset would then drop the selection and close an open editor for nothing.
  if (days == days_) return;
  beginResetModel();
  days_ = std::move(days);
  endResetModel();
}

int DiaryTableModel::rowCount(const QModelIndex& parent) const {
  // A table has no child rows, so a valid parent has none; the same holds for columns.
  return parent.isValid() ? 0 : static_cast<int>(days_.size());
}

int DiaryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kDiaryColumns;
}

QVariant DiaryTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto column = static_cast<DiaryColumn>(index.column());
  // Display and edit give the same text, which setData relies on to recognise an unchanged cell.
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return Shown(DiaryCell(days_[static_cast<std::size_t>(index.row())], column));
  if (role == Qt::TextAlignmentRole &&
      (column == DiaryColumn::Seizures || column == DiaryColumn::Weight))
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant DiaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kDiaryColumns) return {};
  if (role == Qt::DisplayRole) return tr(kHeaders[section]);
  if (role == Qt::ToolTipRole) return tr(kHeaderTips[section]);
  return {};
}

Qt::ItemFlags DiaryTableModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) |
         (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

// Takes the edit over only when the callback accepts it, then tells the views which rows moved,
// and reports the new list last. False means that the cell keeps its old value.
bool DiaryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
  const auto column = static_cast<DiaryColumn>(index.column());
  const auto row = static_cast<std::size_t>(index.row());
  // Leaving a cell as it was is no edit: it is neither checked nor reported.
  if (value.toString() == data(index, Qt::EditRole).toString()) return false;
  std::optional<std::vector<DiaryDay>> after = edit_(days_, index.row(), column, value.toString());
  // An empty result is a refusal. The number of days must stay the same, since every old row is
  // mapped to a new one below.
  if (!after || after->size() != days_.size()) return false;
  // Each day's row after the edit, found by its date (one day a row); the edited day's new date
  // is the one the diary did not hold before.
  std::string edited = days_[row].date;
  if (column == DiaryColumn::Date)
    for (const DiaryDay& day : *after)
      if (std::none_of(days_.begin(), days_.end(),
                       [&](const DiaryDay& d) { return d.date == day.date; }))
        edited = day.date;
  // rowOf[r] is the new row of the day that was in row r. With 1, 2 and 3 May in rows 0 to 2,
  // changing the first to 5 May may return 2, 3 and 5 May; edited is then 5 May and rowOf becomes
  // 2, 0, 1.
  std::vector<int> rowOf(days_.size());
  for (std::size_t r = 0; r < days_.size(); ++r) {
    // The edited day is looked up by its new date, the others by the one they had.
    const std::string& date = r == row ? edited : days_[r].date;
    const auto at = std::find_if(after->begin(), after->end(),
                                 [&](const DiaryDay& d) { return d.date == date; });
    rowOf[r] = static_cast<int>(at - after->begin());
  }
  // The day kept its row, so a plain data change is enough. The whole row is announced, not only
  // the edited cell.
  if (rowOf[row] == index.row()) {
    days_ = std::move(*after);
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kDiaryColumns - 1));
    edited_(days_);
    return true;
  }
  // The day moved. A layout change with remapped indexes lets the selection and the current cell
  // follow their days, which a reset would lose. The announcement must come before days_ is
  // replaced, so that views can save their state.
  emit layoutAboutToBeChanged();
  days_ = std::move(*after);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList moved;
  // Only the row changes; the column of each index is kept.
  for (const QModelIndex& i : before) moved << this->index(rowOf[i.row()], i.column());
  changePersistentIndexList(before, moved);
  emit layoutChanged();
  // Reported after the views are up to date. The refresh that Change causes then finds equal days
  // and leaves the table alone.
  edited_(days_);
  return true;
}

DiaryDialog::DiaryDialog(
    std::function<std::vector<DiaryDay>()> days,
    std::function<void(const QString& step, const std::vector<DiaryDay>&)> change,
    QUndoStack& stack, Profile& profile, Prompter& prompter, QString today, QWidget* parent)
    : QDialog(parent),
      days_(std::move(days)),
      change_(std::move(change)),
      profile_(profile),
      prompter_(prompter),
      today_(std::move(today)) {
  setWindowTitle(tr("Diary"));
  setProperty("helpPage", QStringLiteral("follow-up.html"));
  forms_.localDate = LocalDate;
  const QString point = QLocale().decimalPoint();
  // Only a single ASCII character is taken, such as the comma of a German locale; with any other
  // decimal point forms_ keeps its default.
  if (point.size() == 1 && point[0].unicode() < 0x80) forms_.decimalPoint = point[0].toLatin1();

  // The first callback works out an edit and may refuse it, the second records one that was
  // accepted. Both run inside setData.
  model_ = new DiaryTableModel(
      [this](const std::vector<DiaryDay>& d, int row, DiaryColumn column, const QString& text) {
        return EditCell(d, row, column, text);
      },
      [this](const std::vector<DiaryDay>& d) { Change(tr("Edit Diary Day"), d); }, this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("diaryTable"));
  table_->setAccessibleName(tr("Diary"));
  table_->setModel(model_);
  table_->setItemDelegate(new SeizureTypeDelegate(
      [this] { return SeizureTypeChoices(model_->Days(), profile_); }, table_));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setTabKeyNavigation(true);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setVisible(false);
  // Lets eventFilter see the table's keys before the table handles them.
  table_->installEventFilter(this);
  // Enter opens the cell, as F2 and a double-click do.
  connect(table_, &QAbstractItemView::activated, table_,
          [this](const QModelIndex& index) { table_->edit(index); });

  auto* add = new QPushButton(tr("&Add Day"), this);
  remove_ = new QPushButton(tr("&Remove"), this);
  copy_ = new QPushButton(tr("&Copy"), this);
  auto* paste = new QPushButton(tr("&Paste"), this);
  auto* import = new QPushButton(tr("&Import..."), this);
  auto* close = new QPushButton(tr("Close"), this);
  add->setToolTip(tr("A new day: today, or the latest day before it that the diary lacks"));
  remove_->setToolTip(tr("Removes the selected days (Delete)"));
  copy_->setToolTip(tr("Copies the selected days for a spreadsheet (Ctrl+C)"));
  paste->setToolTip(tr("Adds the rows copied from a spreadsheet (Ctrl+V)"));
  import->setToolTip(
      tr("Adds the days of a CSV file with the header date,ketones,seizures,weight,note"));
  connect(add, &QPushButton::clicked, this, &DiaryDialog::AddDay);
  connect(remove_, &QPushButton::clicked, this, &DiaryDialog::RemoveSelected);
  connect(copy_, &QPushButton::clicked, this, &DiaryDialog::CopySelected);
  connect(paste, &QPushButton::clicked, this, &DiaryDialog::Paste);
  connect(import, &QPushButton::clicked, this, &DiaryDialog::ImportCsv);
  // Every change has already been handed on when it was made, so closing has nothing left to save.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // No button takes Enter: in the table it opens the cell, and must never remove a day.
  for (QPushButton* button : {add, remove_, copy_, paste, import, close})
    button->setAutoDefault(false);

  // The document's Undo and Redo, which the main window's menu cannot reach while this is open.
  QAction* undo = stack.createUndoAction(this, tr("&Undo"));
  QAction* redo = stack.createRedoAction(this, tr("&Redo"));
  undo->setShortcuts(QKeySequence::Undo);
  redo->setShortcuts(QKeySequence::Redo);
  // Adding the actions to the dialog makes their shortcuts work in it; the tool buttons alone
  // serve the mouse.
  addAction(undo);
  addAction(redo);
  auto* undoButton = new QToolButton(this);
  auto* redoButton = new QToolButton(this);
  undoButton->setDefaultAction(undo);
  redoButton->setDefaultAction(redo);
  // An undo or redo changes the days without passing through Change, so the table is renewed
  // whenever the stack moves.
  connect(&stack, &QUndoStack::indexChanged, this, &DiaryDialog::Refresh);

  auto* hint = new QLabel(tr("Enter or F2 edits a cell, Tab moves to the next; Delete removes "
                             "the selected days; Ctrl+V adds rows copied from a spreadsheet."),
                          this);
  hint->setWordWrap(true);
  auto* buttons = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{add, remove_, copy_, paste, import})
    buttons->addWidget(w);
  buttons->addStretch();
  buttons->addWidget(undoButton);
  buttons->addWidget(redoButton);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(hint);
  layout->addLayout(buttons);
  resize(760, 420);
  Refresh();
  // Connected after setModel, because the view gets a new selection model with each model set.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    remove_->setEnabled(!SelectedRows().empty());
    copy_->setEnabled(!SelectedRows().empty());
  });
  // Nothing is selected yet, and no signal has come to say so.
  remove_->setEnabled(false);
  copy_->setEnabled(false);
}

DiaryDialog::~DiaryDialog() {
  // The table goes after this object: its selection must no longer reach the buttons.
  disconnect(table_->selectionModel(), nullptr, this, nullptr);
}

// Reads the days afresh through the callback; the model ignores a list equal to its own.
void DiaryDialog::Refresh() { model_->SetDays(days_()); }

void DiaryDialog::Change(const QString& step, const std::vector<DiaryDay>& days) {
  // Compares the days in their payload form, so an action without effect makes no step.
  if (DiaryPayload(days) == DiaryPayload(days_())) return;
  change_(step, days);
  Refresh();
}

void DiaryDialog::Tell(const std::string& text, bool problem) {
  prompter_.Tell(text, Said(tr("Diary")),
                 problem ? MessageIcon::Exclamation : MessageIcon::Information);
}

// Works on a copy and returns it, so a refusal leaves the table's days untouched; the user has
// been told why by then. Column-specific reading of the text is done before the edit is checked.
std::optional<std::vector<DiaryDay>> DiaryDialog::EditCell(const std::vector<DiaryDay>& days,
                                                           int row, DiaryColumn column,
                                                           const QString& text) {
  const std::size_t index = static_cast<std::size_t>(row);
  const std::optional<std::string> ansi = Utf8ToStorableAnsi(text.toStdString());
  if (!ansi) {
    // Messages count rows from 1, so row 0 is named as 1.
    const FollowUpProblem problem{index + 1, std::string(DiaryFieldName(column)),
                                  "holds a character the document cannot keep."};
    Tell(DescribeProblem(problem), true);
    return std::nullopt;
  }
  std::vector<DiaryDay> after = days;
  const std::string cell = DiaryCellText(column, *ansi, forms_);
  if (auto problem = EditDiaryCell(after, index, column, cell, today_.toStdString())) {
    Tell(DescribeProblem(*problem), true);
    return std::nullopt;
  }
  if (column == DiaryColumn::SeizureType) {
    std::string error;
    // The edit stands even if the type could not join the list; the user is only told.
    if (!AddSeizureType(profile_, cell, &error)) Tell(error, true);
  }
  return after;
}

void DiaryDialog::AddDay() {
  std::vector<DiaryDay> days = days_();
  DiaryDay day;
  day.date = NextFreeDiaryDate(days, today_.toStdString());
  // Kept apart because day is moved away below, and the date is needed to find the row again.
  const std::string date = day.date;
  // Covers the case that no free date was found: a day already in the diary is not added again.
  if (std::any_of(days.begin(), days.end(), [&](const DiaryDay& d) { return d.date == date; }))
    return;
  AddDiaryDay(days, std::move(day));
  Change(tr("Add Diary Day"), days);
  // The new day's row depends on where its date falls, so it is searched for after the refresh.
  // Its ketones cell is then opened for typing.
  for (int r = 0; r < model_->rowCount(); ++r)
    if (model_->Days()[static_cast<std::size_t>(r)].date == date) {
      const QModelIndex cell = model_->index(r, static_cast<int>(DiaryColumn::Ketones));
      table_->setCurrentIndex(cell);
      table_->setFocus();
      table_->edit(cell);
    }
}

std::vector<int> DiaryDialog::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows())
    rows.push_back(index.row());
  // Qt promises no order for selected rows; removing and copying both need them from top to
  // bottom.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void DiaryDialog::RemoveSelected() {
  const std::vector<int> rows = SelectedRows();
  // The Delete key gets here without the button, so its disabled state is not enough.
  if (rows.empty()) return;
  std::vector<DiaryDay> days = model_->Days();
  // From the last row up, so that the remaining numbers stay valid: with rows 1 and 3, erasing 1
  // first would turn row 3 into row 2.
  for (auto r = rows.rbegin(); r != rows.rend(); ++r)
    if (*r < static_cast<int>(days.size())) days.erase(days.begin() + *r);
  // All selected days go in one change, so one undo brings them back.
  Change(rows.size() == 1 ? tr("Remove Diary Day") : tr("Remove Diary Days"), days);
}

QString DiaryDialog::SelectedRowsText() const {
  std::vector<DiaryDay> chosen;
  for (int r : SelectedRows()) chosen.push_back(model_->Days()[static_cast<std::size_t>(r)]);
  return Shown(DiaryRowsText(chosen));
}

void DiaryDialog::CopySelected() {
  // Without a selection the clipboard keeps what it held.
  if (SelectedRows().empty()) return;
  QGuiApplication::clipboard()->setText(SelectedRowsText());
}

void DiaryDialog::Paste() { PasteText(QGuiApplication::clipboard()->text()); }

void DiaryDialog::PasteText(const QString& text) {
  // Gets forms_, so that dates and decimals are read in the user's locale, as in a typed cell.
  const DiaryPaste pasted = ReadPastedDiaryRows(text.toStdString(), today_.toStdString(), forms_);
  AddRows(tr("Paste Diary Days"), pasted.days, pasted.refused, "Pasted row", tr("the pasted rows"));
}

void DiaryDialog::ImportCsv() {
  // When chooseCsvFile is set it supplies the path in place of the file dialog. An empty path
  // means cancelled.
  const QString file = chooseCsvFile
                           ? chooseCsvFile()
                           : QFileDialog::getOpenFileName(this, tr("Import Diary"), QString(),
                                                          tr("CSV files (*.csv);;All files (*)"));
  if (file.isEmpty()) return;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    Tell(Said(tr("%1 cannot be read: %2").arg(file, in.errorString())), true);
    return;
  }
  const QByteArray bytes = in.readAll();
  // Unlike a paste, the import is given no forms_, so the user's locale plays no part in reading
  // the file.
  const DiaryImport imported =
      ImportDiaryCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     today_.toStdString());
  // An error ends the import with nothing added; single refused lines are reported by AddRows
  // while the others go in.
  if (!imported.error.empty()) {
    Tell(Said(QFileInfo(file).fileName()) + ": " + imported.error, true);
    return;
  }
  AddRows(tr("Import Diary"), imported.days, imported.refused, "Line", QFileInfo(file).fileName());
}

// Shared end of paste and import: adds the accepted rows in one change, then reports. rowWord
// names a row in the refusal messages, source the origin in the summary.
void DiaryDialog::AddRows(const QString& step, const std::vector<DiaryDay>& rows,
                          const std::vector<FollowUpProblem>& refused, const char* rowWord,
                          const QString& source) {
  std::vector<DiaryDay> days = days_();
  for (const DiaryDay& day : rows) AddDiaryDay(days, day);
  Change(step, days);
  // Full success is silent, as the table shows it. An input with neither rows nor refusals is
  // still reported, as 0 days added.
  if (refused.empty() && !rows.empty()) return;
  std::string text =
      Said(rows.size() == 1
               ? tr("1 day was added from %1.").arg(source)
               : tr("%1 days were added from %2.").arg(QString::number(rows.size()), source));
  if (!refused.empty())
    text += "\r" + Said(refused.size() == 1 ? tr("This one was refused:")
                                            : tr("These %1 were refused:").arg(refused.size()));
  // One line for each refusal; the message box text uses a carriage return as its line break.
  for (const FollowUpProblem& problem : refused) text += "\r" + DescribeProblem(problem, rowWord);
  // With 3 rows added and 1 refused, or with nothing added, the box shows the exclamation icon.
  Tell(text, !refused.empty() || rows.empty());
}

bool DiaryDialog::eventFilter(QObject* watched, QEvent* event) {
  // Keys of the table itself: an open cell's editor keeps its own Delete and clipboard.
  if (watched == table_ && event->type() == QEvent::KeyPress && table_->hasFocus()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Returning true keeps the key from the table, whose own copy would put only the current cell
    // on the clipboard.
    if (key->matches(QKeySequence::Copy)) {
      CopySelected();
      return true;
    }
    if (key->matches(QKeySequence::Paste)) {
      Paste();
      return true;
    }
    // Only the bare key removes days; Delete with a modifier goes on to the default handling.
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      RemoveSelected();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dietorix
