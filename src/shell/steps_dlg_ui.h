#pragma once
// Child > Prescription Steps: the document's planned prescriptions by date, edited, generated
// for the usual schedules (starting the diet, weaning) and applied one at a time.

#include <QDialog>
#include <QString>
#include <QUndoCommand>
#include <cstddef>
#include <functional>
#include <vector>

#include "document/dietorix_doc.h"
#include "model/prescription_steps.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace dietorix {

class Prompter;

// A command that changed the whole document (Apply Step: the prescription, the allowance, every
// menu, the visits): undo puts back the document as it was before, redo as it was after, and
// every window of it reads it again. The command ran before the step is pushed.
class WholeDocumentStep : public QUndoCommand {
 public:
  WholeDocumentStep(ChildDocument& doc, const QString& text, const ChildDocument& before);
  void undo() override;
  void redo() override;

 private:
  void PutBack(const ChildDocument& state);
  ChildDocument& doc_;
  ChildDocument before_, after_;
  bool done_ = true;
};

class StepsDialog : public QDialog {
  Q_OBJECT

 public:
  // `change` makes the new list the document's (one undo step named by its text); `apply`
  // applies the step at that index of the document's list.
  StepsDialog(std::function<std::vector<PrescriptionStep>()> steps,
              std::function<void(const QString& step, const std::vector<PrescriptionStep>&)> change,
              std::function<void(std::size_t index)> apply, Prompter& prompter, QString today,
              QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  // Runs the step's or the schedule's dialog: exec() unless a test fills it in.
  std::function<bool(QDialog& dialog)> runEditor;
  void AddStep();
  void AddSchedule();
  void EditSelected();
  void RemoveSelected();
  void ApplySelected();

 private:
  void Fill();
  int SelectedRow() const;
  bool Run(QDialog& dialog);

  std::function<std::vector<PrescriptionStep>()> steps_;
  std::function<void(const QString&, const std::vector<PrescriptionStep>&)> change_;
  std::function<void(std::size_t)> apply_;
  Prompter& prompter_;
  QString today_;
  QTableWidget* table_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* applyButton_ = nullptr;
};

// The fields of one step; OK keeps it only when CheckStep finds nothing wrong, and the message
// names the field. `step` holds what the user accepted.
class StepEditor : public QDialog {
  Q_OBJECT

 public:
  StepEditor(PrescriptionStep& step, std::size_t row, Prompter& prompter,
             QWidget* parent = nullptr);
  void accept() override;
  std::vector<QLineEdit*> fields;  // date, ratio, meals, kcal/kg, kcal per day, note

 private:
  PrescriptionStep& step_;
  std::size_t row_;
  Prompter& prompter_;
};

// A schedule to add: starting the diet a ratio step every few days, or weaning a step every few
// months. `steps` holds the steps on OK.
class ScheduleEditor : public QDialog {
  Q_OBJECT

 public:
  ScheduleEditor(std::vector<PrescriptionStep>& steps, Prompter& prompter, const QString& today,
                 QWidget* parent = nullptr);
  void accept() override;
  QComboBox* kind = nullptr;  // 0: start the diet, 1: wean
  QLineEdit* firstDate = nullptr;
  QLineEdit* fromRatio = nullptr;
  QLineEdit* toRatio = nullptr;
  QLineEdit* by = nullptr;
  QSpinBox* every = nullptr;  // days when starting, months when weaning
  QLineEdit* meals = nullptr;

 private:
  std::vector<PrescriptionStep>& steps_;
  Prompter& prompter_;
};

}  // namespace dietorix
