// The form's marks: a word and a sign in a framed box beside the block they speak of, readable
// without colour, with the reason in their tooltip.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form/form_picture_ui.h"
#include "form/input_view_ui.h"
#include "platform/control_ids.h"

namespace dietorix {

namespace {

// The Prescription button at the right end of the Ketogenic Diet block's top frame.
constexpr int kPrescriptionButtonWidth = 76;

// The notes on the Meal Allowance block's lower frame: the protein floor's under the protein and
// fat, the medicines' under the carbohydrate and calories.
QRect NotePlace(int id, bool alone) {
  constexpr int kHeight = 13;
  const int top = FormControlRect(ctl::kRatio).bottom() + 12 - kHeight / 2 - 1;
  const int left = FormControlRect(ctl::kMealProtein).left() - 8;
  const int right = FormControlRect(ctl::kMealCalories).right() + 2;
  // Alone, a note takes the frame's whole line; together the protein's mark takes two fifths
  // and the medicines' longer line the rest.
  const int split = left + (right - left) * 2 / 5;
  if (alone) return QRect(QPoint(left, top), QPoint(right, top + kHeight - 1));
  return id == ctl::kProteinFloorNote
             ? QRect(QPoint(left, top), QPoint(split - 2, top + kHeight - 1))
             : QRect(QPoint(split + 2, top), QPoint(right, top + kHeight - 1));
}

// The notes' font: a pixel smaller than the fields', to fit the frame's line.
QFont NoteFont(int zoom) {
  QFont font = FormFieldFont(zoom);
  font.setPixelSize(std::max(1, font.pixelSize() * 10 / 11));
  return font;
}

// Places on the picture at 100 %: on the top frame of the block, clear of its title.
QRect MarkPlace(FormMark mark) {
  constexpr int kHeight = 15;
  if (mark == FormMark::AllowanceOutOfDate) {
    const QRect protein = FormControlRect(ctl::kMealProtein);
    const QRect calories = FormControlRect(ctl::kMealCalories);
    const int top = FormControlRect(ctl::kRatio).top() - 34 - kHeight / 2;
    return QRect(QPoint(protein.left() + 90, top), QPoint(calories.right(), top + kHeight - 1));
  }
  if (mark == FormMark::PrescriptionKind) {
    const QRect ratio = FormControlRect(ctl::kRatio);
    const QRect day = FormControlRect(ctl::kCaloriesPerDay);
    const int top = ratio.top() - 34 - kHeight / 2;
    // Between the block's title and the Prescription button.
    return QRect(QPoint(ratio.left() + 80, top),
                 QPoint(day.right() - kPrescriptionButtonWidth - 4, top + kHeight - 1));
  }
  if (mark == FormMark::ProteinBelowFloor) return NotePlace(ctl::kProteinFloorNote, true);
  const int right = FormControlRect(ctl::kTotalCalories).right();
  const int top = FormControlRect(ctl::kGrams[0]).top() - 34 - kHeight / 2;
  return QRect(QPoint(right - 130, top), QPoint(right, top + kHeight - 1));
}

}  // namespace

QLabel* MenuFormWidget::Note(int id) const {
  auto it = notes_.find(id);
  return it == notes_.end() ? nullptr : it->second;
}

void MenuFormWidget::ShowNote(QLabel& note, const std::string& text) {
  note.setText(QString::fromStdString(text));
  note.setVisible(!text.empty());
  PlaceNotes();
}

void MenuFormWidget::PlaceNotes() {
  QLabel* protein = Mark(FormMark::ProteinBelowFloor);
  QLabel* medicines = Note(ctl::kMedicinesLine);
  const bool both =
      protein != nullptr && !protein->isHidden() && medicines != nullptr && !medicines->isHidden();
  if (protein != nullptr)
    protein->setGeometry(ZoomedRect(NotePlace(ctl::kProteinFloorNote, !both), zoom_));
  if (medicines != nullptr)
    medicines->setGeometry(ZoomedRect(NotePlace(ctl::kMedicinesLine, !both), zoom_));
}

void MenuFormWidget::CreateNotes() {
  auto* note = new QLabel(this);
  note->setObjectName(QStringLiteral("control%1").arg(ctl::kMedicinesLine));
  note->setAccessibleName(FormControlName(ctl::kMedicinesLine));
  note->setAlignment(Qt::AlignCenter);
  // A figure of the plan, no warning: the form's own colours, over the frame's line.
  note->setStyleSheet(QStringLiteral(
      "QLabel { background: palette(window); color: palette(window-text); padding: 0 2px; }"));
  note->hide();
  notes_[ctl::kMedicinesLine] = note;
}

QLabel* MenuFormWidget::Mark(FormMark mark) const {
  auto it = marks_.find(mark);
  return it == marks_.end() ? nullptr : it->second;
}

void MenuFormWidget::ShowMark(FormMark mark, const std::string& text, const std::string& tooltip) {
  QLabel* label = Mark(mark);
  if (text.empty()) {
    if (label != nullptr) label->hide();
    if (mark == FormMark::ProteinBelowFloor) {
      if (QLineEdit* protein = Edit(ctl::kMealProtein)) protein->setToolTip(QString());
      PlaceNotes();
    }
    return;
  }
  if (label == nullptr) {
    label = new QLabel(this);
    const bool kind = mark == FormMark::PrescriptionKind;
    label->setObjectName(kind                                   ? QStringLiteral("kindMark")
                         : mark == FormMark::AllowanceOutOfDate ? QStringLiteral("allowanceMark")
                         : mark == FormMark::ProteinBelowFloor
                             ? QStringLiteral("control%1").arg(ctl::kProteinFloorNote)
                             : QStringLiteral("menuMark"));
    if (mark == FormMark::ProteinBelowFloor)
      label->setAccessibleName(FormControlName(ctl::kProteinFloorNote));
    label->setAlignment(Qt::AlignCenter);
    // The kind is no warning: it reads in the form's own colours.
    label->setStyleSheet(
        kind ? QStringLiteral("QLabel { background: #e8f0ff; color: #102a5c; border: 1px solid "
                              "#102a5c; border-radius: 3px; font-weight: bold; }")
             : QStringLiteral("QLabel { background: #fff4c2; color: #7a2800; border: 1px solid "
                              "#7a2800; border-radius: 3px; font-weight: bold; }"));
    marks_[mark] = label;
    PlaceMarks();
  }
  const QString sign = mark == FormMark::PrescriptionKind ? QString() : QStringLiteral("\u26A0 ");
  label->setText(sign + QString::fromStdString(text));
  label->setToolTip(QString::fromStdString(tooltip));
  label->setAccessibleDescription(label->toolTip());
  // The protein field carries the shortfall too, for the one who points at it.
  if (mark == FormMark::ProteinBelowFloor)
    if (QLineEdit* protein = Edit(ctl::kMealProtein)) protein->setToolTip(label->toolTip());
  label->show();
  if (mark == FormMark::ProteinBelowFloor) PlaceNotes();
}

void MenuFormWidget::CreatePrescriptionButton() {
  prescriptionButton_ = new QPushButton(tr("Prescription..."), this);
  prescriptionButton_->setObjectName(QStringLiteral("control%1").arg(ctl::kPrescriptionButton));
  prescriptionButton_->setAccessibleName(FormControlName(ctl::kPrescriptionButton));
  prescriptionButton_->setToolTip(
      tr("The prescription kind (classic, MCT oil or modified Atkins), the protein floor and the "
         "carbohydrate from medicines"));
  // Tab reaches it after the calories per day, the last field of its block.
  prescriptionButton_->setFocusPolicy(Qt::StrongFocus);
  QWidget* const before = Control(ctl::kCaloriesPerDay);
  QWidget* const after = Control(ctl::kMealProtein);
  if (before != nullptr && after != nullptr) {
    QWidget::setTabOrder(before, prescriptionButton_);
    QWidget::setTabOrder(prescriptionButton_, after);
  }
  connect(prescriptionButton_, &QPushButton::clicked, this, [this] { PrescriptionCommand(); });
}

void MenuFormWidget::PlaceMarks() {
  if (prescriptionButton_ == nullptr) CreatePrescriptionButton();
  if (notes_.empty()) CreateNotes();
  for (auto& [id, note] : notes_) note->setFont(NoteFont(zoom_));
  {
    // On the Ketogenic Diet block's top frame, at its right end.
    const QRect day = FormControlRect(ctl::kCaloriesPerDay);
    const int top = FormControlRect(ctl::kRatio).top() - 34 - 9;
    prescriptionButton_->setGeometry(ZoomedRect(
        QRect(QPoint(day.right() - kPrescriptionButtonWidth, top), QPoint(day.right(), top + 17)),
        zoom_));
    prescriptionButton_->setFont(FormFieldFont(zoom_));
  }
  for (auto& [mark, label] : marks_) {
    label->setGeometry(ZoomedRect(MarkPlace(mark), zoom_));
    QFont font = mark == FormMark::ProteinBelowFloor ? NoteFont(zoom_) : FormFieldFont(zoom_);
    font.setBold(mark != FormMark::ProteinBelowFloor);
    label->setFont(font);
  }
  PlaceNotes();
}

}  // namespace dietorix
