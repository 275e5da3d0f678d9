#include "form/about_dlg_ui.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include "platform/dialog_support_ui.h"

namespace dietorix {

CIconButton::CIconButton(QWidget* parent) : QAbstractButton(parent) {
  setEnabled(false);
  setFocusPolicy(Qt::NoFocus);
}

void CIconButton::SizeToContent() { setFixedSize(2 * kIconSize + 8, 2 * kIconSize + 8); }

void CIconButton::paintEvent(QPaintEvent*) {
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

CAboutDlgUi::CAboutDlgUi(CAboutDlg& core, QWidget* parent) : QDialog(parent), core_(core) {
  setWindowTitle(QString::fromLatin1(kAboutCaption));
  // The guide's page on this dialog, for F1 and the What's This texts of its controls.
  setProperty("helpPage", QStringLiteral("about.html"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  const DialogUnits du(font());
  setFixedSize(du.x(190), du.y(63));

  icon_ = new CIconButton(this);
  icon_->setObjectName(QStringLiteral("button%1").arg(aboutctl::kIcon));
  icon_->setGeometry(du.rect(10, 5, 38, 40));

  auto* version = new QLabel(QString::fromLatin1(kAboutVersionText), this);
  version->setGeometry(du.rect(57, 6, 120, 8).adjusted(0, -du.y(1), 0, du.y(1)));
  auto* rule = new QFrame(this);
  rule->setGeometry(du.rect(58, 32, 121, 1));
  rule->setAutoFillBackground(true);
  QPalette black = rule->palette();
  black.setColor(QPalette::Window, Qt::black);
  rule->setPalette(black);
  foods_ = new QLabel(QStringLiteral("(Foods)"), this);
  foods_->setObjectName(QStringLiteral("static%1").arg(aboutctl::kFoods));
  foods_->setGeometry(du.rect(58, 41, 80, 8).adjusted(0, -du.y(1), 0, du.y(1)));

  core_.OnInitDialog();
  foods_->setText(ShownText(core_.foodsText()));
  icon_->SizeToContent();
}

void CAboutDlgUi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  CentreOnOwner(*this);
}

void CAboutDlgUi::keyPressEvent(QKeyEvent* event) {
  // Without buttons Enter has nothing to press; it ends the dialog as OK would.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace dietorix
