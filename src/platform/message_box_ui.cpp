#include "platform/message_box_ui.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "domain/ansi_text.h"

namespace dietorix {

QString MessageBoxText(const std::string& ansi) {
  QString text = QString::fromStdString(AnsiToUtf8(ansi));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

namespace {

QMessageBox::Icon ToIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return QMessageBox::Ok;
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton ToButton(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok:
      return QMessageBox::Ok;
    case MessageAnswer::Cancel:
      return QMessageBox::Cancel;
    case MessageAnswer::Yes:
      return QMessageBox::Yes;
    case MessageAnswer::No:
      return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// The answer of a box closed without a button (window closed, Escape): the one that changes
// nothing.
MessageAnswer DismissAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
      return MessageAnswer::No;
  }
  return MessageAnswer::Cancel;
}

}  // namespace

MessageAnswer QtPrompter::Ask(const Message& message) {
  const QPointer<QWidget> previous = QApplication::activeWindow();
  QMessageBox box(ToIcon(message.icon), QString::fromStdString(AnsiToUtf8(message.caption)),
                  MessageBoxText(message.text), ToButtons(message.buttons), previous.data());
  box.setWindowModality(Qt::ApplicationModal);
  if (QAbstractButton* def = box.button(ToButton(message.defaultAnswer)))
    box.setDefaultButton(qobject_cast<QPushButton*>(def));
  box.exec();
  // The window that was active before the box takes the activation back, as the user expects,
  // also where no window manager hands it back: without it the keyboard shortcuts stay dead and
  // a field left with Tab is never checked until the user clicks into the window.
  if (previous != nullptr && previous->isVisible())
    previous->activateWindow();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      break;
  }
  return DismissAnswer(message.buttons);
}

}  // namespace dietorix
