/*
 * Shows a Message as a modal QMessageBox and turns the button pressed back into a MessageAnswer.
 * Caption and text are converted for Qt, then icon, buttons and default button are mapped one by
 * one, and the call blocks until the box closes.
 */
#include "shell/pending_prompter.h"

#include <QMessageBox>

#include "domain/ansi_text.h"

namespace dietorix {

MessageAnswer PendingPrompter::Ask(const Message& message) {
  auto text = [](const std::string& ansi) {
    // Carriage returns become line feeds, so "A\rB" shows on two lines.
    return QString::fromStdString(AnsiToUtf8(ansi)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  };
  QMessageBox box;
  box.setWindowTitle(text(message.caption));
  box.setText(text(message.text));
  switch (message.icon) {
    case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::None: break;
  }
  QMessageBox::StandardButtons buttons;
  switch (message.buttons) {
    case MessageButtons::Ok: buttons = QMessageBox::Ok; break;
    case MessageButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MessageButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case MessageButtons::YesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
  }
  // The buttons go in before the default is chosen, because setDefaultButton has no effect for a
  // button the box does not hold yet.
  box.setStandardButtons(buttons);
  switch (message.defaultAnswer) {
    case MessageAnswer::Ok: box.setDefaultButton(QMessageBox::Ok); break;
    case MessageAnswer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
    case MessageAnswer::Yes: box.setDefaultButton(QMessageBox::Yes); break;
    case MessageAnswer::No: box.setDefaultButton(QMessageBox::No); break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    // QMessageBox::Cancel has no case above, so a click on Cancel also lands here and gives
    // MessageAnswer::Cancel.
    default:
      // Escape or the close box: Cancel where there is one, else the only answer there is.
      switch (message.buttons) {
        case MessageButtons::Ok: return MessageAnswer::Ok;
        case MessageButtons::YesNo: return MessageAnswer::No;
        default: return MessageAnswer::Cancel;
      }
  }
}

}  // namespace dietorix
