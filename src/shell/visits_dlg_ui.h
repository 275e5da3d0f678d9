#pragma once
// Child > Visits: the document's visits in a table, each edited or removed; and the undo step
// that every change of the visits makes, so that Edit > Undo takes a recorded, edited or removed
// visit back as it takes back a change of a menu.

#include <QDialog>
#include <QUndoCommand>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/follow_up.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dietorix {

class ChildDocument;
class Prompter;

// One change of a follow-up section of the document's extension (the visits, the diary): its
// payload before and after. Either way the document is left marked modified: the step cannot
// tell whether anything else changed it meanwhile.
class FollowUpStep : public QUndoCommand {
 public:
  FollowUpStep(ChildDocument& doc, const QString& text, std::string_view tag, std::string after);
  void undo() override;
  void redo() override;

 private:
  ChildDocument& doc_;
  std::string tag_, before_, after_;
};

class VisitsDialog : public QDialog {
 public:
  // `change` makes the new list the document's (one undo step named by its text).
  VisitsDialog(std::function<std::vector<Visit>()> visits,
               std::function<void(const QString& step, const std::vector<Visit>&)> change,
               Prompter& prompter, QString today, QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  // Edit runs the visit's dialog: exec() unless a test fills it in.
  std::function<bool(QDialog& dialog)> runEditor;
  void EditSelected();
  void RemoveSelected();

 private:
  void Fill();

  std::function<std::vector<Visit>()> visits_;
  std::function<void(const QString&, const std::vector<Visit>&)> change_;
  Prompter& prompter_;
  QString today_;
  QTableWidget* table_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* remove_ = nullptr;
};

// The fields of one visit in a dialog; OK keeps it only when CheckVisit finds nothing wrong, and
// the message names the field. `visit` holds what the user accepted.
class VisitEditor : public QDialog {
 public:
  VisitEditor(Visit& visit, std::size_t row, Prompter& prompter, QString today,
              QWidget* parent = nullptr);
  void accept() override;
  // The line edits in the order of the table's columns.
  std::vector<QLineEdit*> fields;

 private:
  Visit& visit_;
  std::size_t row_;
  Prompter& prompter_;
  QString today_;
};

}  // namespace dietorix
