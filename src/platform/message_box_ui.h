#pragma once
// The message boxes of the program: a modal QMessageBox over the active window.

#include <QString>

class QWidget;

#include "platform/prompter.h"

namespace dietorix {

class QtPrompter : public Prompter {
 public:
  MessageAnswer Ask(const Message& message) override;
  MessageReply AskWithCheckBox(const Message& message) override;

 private:
  MessageReply Show(const Message& message, bool withCheckBox);
};

// The width a window needs for `caption` in its title bar, with the bar's icon and buttons.
int CaptionWidth(const QWidget& window, const QString& caption);

// Windows-1252 message text as the box shows it: Unicode, with "\r" (and "\r\n") as line breaks.
QString MessageBoxText(const std::string& ansi);

}  // namespace dietorix
