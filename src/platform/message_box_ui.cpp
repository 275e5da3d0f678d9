#include "platform/message_box_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

#include "domain/ansi_text.h"

namespace dietorix {

// The window manager draws the caption in its own font, often bold, beside the title bar's icon
// and buttons. A box's own allowance for it (the caption in the box's font and 50 pixels) cut
// a long caption short: a window is made at least as wide as the caption in a bold, slightly
// larger font with room for the icon and three buttons.
int CaptionWidth(const QWidget& window, const QString& caption) {
  // What a title bar holds besides the caption: the window icon and three buttons with margins.
  constexpr int kTitleBarRoom = 4 * 28 + 24;
  QFont font = window.font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.15);
  const int width = QFontMetrics(font).horizontalAdvance(caption) + kTitleBarRoom;
  const QScreen* screen = window.screen();
  return screen != nullptr ? std::min(width, screen->availableGeometry().width() * 9 / 10) : width;
}

QString MessageBoxText(const std::string& ansi) {
  QString text = QString::fromStdString(AnsiToUtf8(ansi));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

namespace {

QMessageBox::Icon ToIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton ToButton(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// The answer of a box closed without a button (window closed, Escape): the one that changes
// nothing.
MessageAnswer DismissAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
  }
  return MessageAnswer::Cancel;
}

// The window the box belongs to: the active one, or, when a dialog has just gone and the
// activation has not come back yet, the program's main window.
QWidget* OwnerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && qobject_cast<QMainWindow*>(top) != nullptr) return top;
  return nullptr;
}

// A spacer as wide as the caption needs, across the box's last row: QMessageBox sizes itself from
// its layout whenever it is shown, so a minimum width set on the box would not hold. Added last,
// since the box rebuilds its layout when its parts change.
void MakeRoomForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(CaptionWidth(box, box.windowTitle()), 0, QSizePolicy::Minimum,
                                QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

MessageAnswer QtPrompter::Ask(const Message& message) { return Show(message, false).answer; }

MessageReply QtPrompter::AskWithCheckBox(const Message& message) {
  return Show(message, !message.checkBox.empty());
}

MessageReply QtPrompter::Show(const Message& message, bool withCheckBox) {
  const QPointer<QWidget> previous = OwnerWindow();
  const QString caption = message.caption.empty()
                              ? QString::fromLatin1(kApplicationName)
                              : QString::fromStdString(AnsiToUtf8(message.caption));
  QMessageBox box(ToIcon(message.icon), caption, MessageBoxText(message.text),
                  ToButtons(message.buttons), previous.data());
  if (!message.detail.empty()) box.setInformativeText(MessageBoxText(message.detail));
  if (!message.yesText.empty())
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
      yes->setText(MessageBoxText(message.yesText));
  if (!message.noText.empty())
    if (QAbstractButton* no = box.button(QMessageBox::No))
      no->setText(MessageBoxText(message.noText));
  box.setWindowModality(Qt::ApplicationModal);
  if (QAbstractButton* def = box.button(ToButton(message.defaultAnswer)))
    box.setDefaultButton(qobject_cast<QPushButton*>(def));
  if (withCheckBox) box.setCheckBox(new QCheckBox(MessageBoxText(message.checkBox)));
  MakeRoomForCaption(box);
  box.exec();
  const bool checked = box.checkBox() != nullptr && box.checkBox()->isChecked();
  // The window that was active before the box takes the activation back, as the user expects,
  // also where no window manager hands it back: without it the keyboard shortcuts stay dead and
  // a field left with Tab is never checked until the user clicks into the window.
  if (previous != nullptr && previous->isVisible()) previous->activateWindow();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return {MessageAnswer::Ok, checked};
    case QMessageBox::Cancel: return {MessageAnswer::Cancel, checked};
    case QMessageBox::Yes: return {MessageAnswer::Yes, checked};
    case QMessageBox::No: return {MessageAnswer::No, checked};
    default: break;
  }
  return {DismissAnswer(message.buttons), checked};
}

}  // namespace dietorix
