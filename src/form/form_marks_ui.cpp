// The form's marks: a word and a sign in a framed box beside the block they speak of, readable
// without colour, with the reason in their tooltip.

#include <QLabel>
#include <QPushButton>

#include "form/form_picture_ui.h"
#include "form/input_view_ui.h"
#include "platform/control_ids.h"

namespace dietorix {

namespace {

// The Prescription button at the right end of the Ketogenic Diet block's top frame.
constexpr int kPrescriptionButtonWidth = 76;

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
  const int right = FormControlRect(ctl::kTotalCalories).right();
  const int top = FormControlRect(ctl::kGrams[0]).top() - 34 - kHeight / 2;
  return QRect(QPoint(right - 130, top), QPoint(right, top + kHeight - 1));
}

}  // namespace

QLabel* MenuFormWidget::Mark(FormMark mark) const {
  auto it = marks_.find(mark);
  return it == marks_.end() ? nullptr : it->second;
}

void MenuFormWidget::ShowMark(FormMark mark, const std::string& text, const std::string& tooltip) {
  QLabel* label = Mark(mark);
  if (text.empty()) {
    if (label != nullptr) label->hide();
    return;
  }
  if (label == nullptr) {
    label = new QLabel(this);
    const bool kind = mark == FormMark::PrescriptionKind;
    label->setObjectName(kind                                   ? QStringLiteral("kindMark")
                         : mark == FormMark::AllowanceOutOfDate ? QStringLiteral("allowanceMark")
                                                                : QStringLiteral("menuMark"));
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
  label->show();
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
    QFont font = FormFieldFont(zoom_);
    font.setBold(true);
    label->setFont(font);
  }
}

}  // namespace dietorix
