/*
 * Shows a blank white widget that owns an InputForm working on in-memory controls instead of real
 * ones.
 */
#include "shell/pending_input_view.h"

#include <QPainter>

namespace dietorix {

PendingInputView::PendingInputView(CDietorixDoc& doc, Profile& profile, Prompter& prompter,
                                   QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      form_(std::make_unique<InputForm>(doc, FormServices{prompter, controls_, profile})) {
  setFixedSize(600, 416);
}

void PendingInputView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A widget can be shown many times; the flag keeps a form already set up from being initialised
  // again.
  if (!form_->m_bInitialized) form_->InitializeForm();
}

void PendingInputView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
}

}  // namespace dietorix
