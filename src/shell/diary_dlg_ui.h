#pragma once
// Child > Diary: the family's diary as a table, one day a row sorted by date, edited in place,
// filled from a spreadsheet's rows or a CSV file. Every change is one step of the document's
// Edit > Undo, and the table follows the document when a step is undone or redone.

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/diary_table.h"

class QPushButton;
class QTableView;
class QUndoStack;

namespace dietorix {

class Profile;
class Prompter;

// The diary's days as rows of the table. An edit goes to `edit`, which answers the days after
// it, or nothing when it refused the text (and said why): the cell keeps what it had. The table
// shows the days it answered, then hands them to `edited`, to become the document's.
class DiaryTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using CellEdit = std::function<std::optional<std::vector<DiaryDay>>(
      const std::vector<DiaryDay>& days, int row, DiaryColumn column, const QString& text)>;
  using Edited = std::function<void(const std::vector<DiaryDay>& days)>;
  DiaryTableModel(CellEdit edit, Edited edited, QObject* parent = nullptr);

  // The document's days; the table is made anew only when they differ from what it shows.
  void SetDays(std::vector<DiaryDay> days);
  const std::vector<DiaryDay>& Days() const { return days_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  CellEdit edit_;
  Edited edited_;
  std::vector<DiaryDay> days_;
};

class DiaryDialog : public QDialog {
  Q_OBJECT
 public:
  // `days` reads the document's diary; `change` makes the new days the document's (one undo step
  // named by its text) and is called only when they differ. `stack` is the document's undo
  // stack: the table follows each of its steps. `today` is YYYY-MM-DD.
  DiaryDialog(std::function<std::vector<DiaryDay>()> days,
              std::function<void(const QString& step, const std::vector<DiaryDay>&)> change,
              QUndoStack& stack, Profile& profile, Prompter& prompter, QString today,
              QWidget* parent = nullptr);
  ~DiaryDialog() override;

  QTableView* Table() const { return table_; }
  DiaryTableModel& Model() const { return *model_; }
  // Import Diary asks for its file with this: the standard file dialog unless a test names one.
  std::function<QString()> chooseCsvFile;

  // A new row dated today, or the latest free day before it; its ketones cell is opened.
  void AddDay();
  // The days of the selected rows (Delete).
  void RemoveSelected();
  // Ctrl+C: the selected rows as tab-separated text on the clipboard; Ctrl+V: rows from it.
  void CopySelected();
  void Paste();
  // Rows of a spreadsheet's copy, each checked; the bad ones named together in one message.
  void PasteText(const QString& text);
  // The selected rows as Copy puts them on the clipboard.
  QString SelectedRowsText() const;
  void ImportCsv();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<std::vector<DiaryDay>> EditCell(const std::vector<DiaryDay>& days, int row,
                                                DiaryColumn column, const QString& text);
  // Rows that came in (a paste, an import) into the diary as one step, and the rows refused.
  void AddRows(const QString& step, const std::vector<DiaryDay>& rows,
               const std::vector<FollowUpProblem>& refused, const char* rowWord,
               const QString& source);
  void Change(const QString& step, const std::vector<DiaryDay>& days);
  void Refresh();
  void Tell(const std::string& text, bool problem);
  std::vector<int> SelectedRows() const;

  std::function<std::vector<DiaryDay>()> days_;
  std::function<void(const QString&, const std::vector<DiaryDay>&)> change_;
  Profile& profile_;
  Prompter& prompter_;
  QString today_;
  DiaryTextForms forms_;
  DiaryTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* copy_ = nullptr;
};

}  // namespace dietorix
