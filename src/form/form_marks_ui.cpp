// The form's marks: a word and a sign in a framed box beside the block they speak of, readable
// without colour, with the reason in their tooltip.

#include <QLabel>

#include "form/form_picture_ui.h"
#include "form/input_view_ui.h"
#include "platform/control_ids.h"

namespace dietorix {

namespace {

// Places on the picture at 100 %: on the top frame of the block, clear of its title.
QRect MarkPlace(FormMark mark) {
  constexpr int kHeight = 15;
  if (mark == FormMark::AllowanceOutOfDate) {
    const QRect protein = FormControlRect(ctl::kMealProtein);
    const QRect calories = FormControlRect(ctl::kMealCalories);
    const int top = FormControlRect(ctl::kRatio).top() - 34 - kHeight / 2;
    return QRect(QPoint(protein.left() + 90, top), QPoint(calories.right(), top + kHeight - 1));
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
    label->setObjectName(mark == FormMark::AllowanceOutOfDate ? QStringLiteral("allowanceMark")
                                                              : QStringLiteral("menuMark"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("QLabel { background: #fff4c2; color: #7a2800; border: 1px solid #7a2800; "
                       "border-radius: 3px; font-weight: bold; }"));
    marks_[mark] = label;
    PlaceMarks();
  }
  label->setText(QStringLiteral("\u26A0 ") + QString::fromStdString(text));
  label->setToolTip(QString::fromStdString(tooltip));
  label->show();
}

void MenuFormWidget::PlaceMarks() {
  for (auto& [mark, label] : marks_) {
    label->setGeometry(ZoomedRect(MarkPlace(mark), zoom_));
    QFont font = FormFieldFont(zoom_);
    font.setBold(true);
    label->setFont(font);
  }
}

}  // namespace dietorix
