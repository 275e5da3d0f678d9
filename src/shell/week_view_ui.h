#pragma once
// The week beside the form in a document window: a table of days and meals over the stored
// menus (model/week_table.h holds what it says), the day totals in a last column, and above it
// how many menus miss the prescription with the command that re-fits them. A week without food
// says so in place of the table. The view is one of the document's views: it follows every
// menu stored in any window of the document.

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>

#include "document/dietorix_doc.h"
#include "model/planner.h"
#include "model/week_table.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace dietorix {

class WeekTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetTable(WeekTable table);
  const WeekTable& Table() const { return table_; }
  // The menu a cell shows; 0 for the totals and for a cell without a menu.
  int MenuAt(const QModelIndex& index) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  WeekTable table_;
};

class WeekView : public QWidget, public DocumentView {
 public:
  // `plan`: the working copy of the window's form, whose prescription and allowance the week is
  // measured against.
  WeekView(ChildDocument& document, std::function<const Planner&()> plan,
           QWidget* parent = nullptr);
  ~WeekView() override;

  // Reads the stored menus again.
  void Rebuild();
  // A hidden week is read again when it is shown.
  void DocumentChanged() override {
    if (!isHidden()) Rebuild();
  }

  // A menu double-clicked or chosen with Enter: the window shows it on its form.
  std::function<void(int menu)> openMenu;
  // The offer to re-fit the menus that miss the prescription.
  std::function<void()> balanceAll;

  WeekTableModel& Model() { return model_; }
  QTableView* Table() const { return table_; }
  // What stands in place of the table for a week without food; the count of menus missing.
  QLabel* EmptyNote() const { return empty_; }
  QLabel* MissingNote() const { return missing_; }
  QPushButton* BalanceAllButton() const { return balanceButton_; }

 private:
  ChildDocument& document_;
  std::function<const Planner&()> plan_;
  WeekTableModel model_;
  QStackedWidget* pages_ = nullptr;
  QTableView* table_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* missing_ = nullptr;
  QPushButton* balanceButton_ = nullptr;
};

}  // namespace dietorix
