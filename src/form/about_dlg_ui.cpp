#include "form/about_dlg_ui.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "platform/message_box_ui.h"

namespace dietorix {

DrawnIconButton::DrawnIconButton(QWidget* parent) : QAbstractButton(parent) {
  setEnabled(false);
  setFocusPolicy(Qt::NoFocus);
}

void DrawnIconButton::SizeToContent() { setFixedSize(2 * kIconSize + 8, 2 * kIconSize + 8); }

void DrawnIconButton::paintEvent(QPaintEvent*) {
  const QIcon icon = QApplication::windowIcon();
  if (icon.isNull()) return;
  const int cx = width(), cy = height();
  QPainter p(this);
  // The frame, white inside, and its shadow four pixels wide at the right and the bottom.
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(Qt::white);
  p.drawRect(0, 0, cx - 5, cy - 5);
  p.fillRect(QRect(QPoint(cx - 4, 4), QPoint(cx - 1, cy - 1)), Qt::darkGray);
  p.fillRect(QRect(QPoint(4, cy - 4), QPoint(cx - 1, cy - 1)), Qt::darkGray);
  // The icon at twice its size over the dialog's own background, which shows through where the
  // icon is transparent.
  const QRect picture(2, 2, cx - 8, cy - 8);
  p.fillRect(picture, palette().brush(QPalette::Window));
  // An icon without a picture that large is enlarged smoothly rather than in blocks.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(picture, icon.pixmap(picture.size()));
}

AboutDialog::AboutDialog(AboutPresenter& core, QWidget* parent)
    : CoreDialog(core, {kAboutCaption, "about.html"}, parent) {
  const DialogUnits du(font());
  // The caption is said in full: the dialog is as wide as its title bar needs.
  setFixedSize(std::max(du.X(190), CaptionWidth(*this, windowTitle())), du.Y(63));

  icon_ = Keep(aboutctl::kIcon, "button", new DrawnIconButton(this));
  icon_->setAccessibleName(tr("Dietorix icon"));
  icon_->setGeometry(du.Rect(10, 5, 38, 40));

  auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(DIETORIX_VERSION)), this);
  version->setGeometry(du.Rect(57, 6, 120, 8).adjusted(0, -du.Y(1), 0, du.Y(1)));
  auto* rule = new QFrame(this);
  rule->setGeometry(du.Rect(58, 32, 121, 1));
  rule->setAutoFillBackground(true);
  QPalette black = rule->palette();
  black.setColor(QPalette::Window, Qt::black);
  rule->setPalette(black);
  foods_ = Keep(aboutctl::kFoods, "static", new QLabel(tr("(Foods)"), this));
  foods_->setGeometry(du.Rect(58, 41, 80, 8).adjusted(0, -du.Y(1), 0, du.Y(1)));

  Open();
  icon_->SizeToContent();
}

void AboutDialog::Reshow() { foods_->setText(ShownText(core_.FoodsText())); }

void AboutDialog::keyPressEvent(QKeyEvent* event) {
  // Without buttons Enter has nothing to press; it ends the dialog as OK would.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace dietorix
