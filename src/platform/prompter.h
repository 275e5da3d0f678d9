#pragma once
// Message boxes as the core asks for them. The shell shows a QMessageBox; tests and the
// command-line companion answer from a plan and record what was asked.

#include <string>

#include "domain/ui_text.h"

namespace dietorix {

// The program's name, which its windows and message boxes carry.
inline constexpr const char* kApplicationName = "Dietorix";
// The caption of the application's own messages (data exchange, files, the save question): none
// of their own, so the box carries the program's name, as every Qt program's boxes do.
inline constexpr const char* kApplicationCaption = "";
inline constexpr const char* kStopCaption = DIETORIX_TEXT("Message", "Stop!");

enum class MessageIcon { None, Stop, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
  std::string text;     // Windows-1252; "\r" is a line break
  std::string caption;  // Windows-1252
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  MessageAnswer defaultAnswer = MessageAnswer::Ok;
  // A further line the message box shows under the text, in its own paragraph: the figures
  // behind a question. Only a box shows it; the command-line companion reports `text` alone.
  std::string detail = {};
  // Captions of the Yes and No buttons where plain Yes and No would not say what happens
  // ("Convert", "Keep as Inches"); empty for the standard captions.
  std::string yesText = {};
  std::string noText = {};
  // The text of a check box under the message, unchecked when the message comes up; empty for
  // none. Asked with AskWithCheckBox, which tells whether the user checked it.
  std::string checkBox = {};
};

struct MessageReply {
  MessageAnswer answer = MessageAnswer::Ok;
  bool checked = false;  // the message's check box was checked when the user answered
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Shows the message modally and returns the button the user chose.
  virtual MessageAnswer Ask(const Message& message) = 0;
  // Shows the message with its check box: the button and the box. A prompter that shows no
  // check box answers as Ask does, the box never checked.
  virtual MessageReply AskWithCheckBox(const Message& message) { return {Ask(message), false}; }
  void Tell(std::string text, std::string caption, MessageIcon icon) {
    Ask(Message{std::move(text), std::move(caption), icon, MessageButtons::Ok, MessageAnswer::Ok});
  }
};

// Hands each message on to another prompter; a subclass does what it needs around each.
class ForwardingPrompter : public Prompter {
 public:
  explicit ForwardingPrompter(Prompter& inner) : inner_(inner) {}
  MessageAnswer Ask(const Message& message) override {
    BeforeMessage();
    const MessageAnswer answer = inner_.Ask(message);
    AfterMessage();
    return answer;
  }
  MessageReply AskWithCheckBox(const Message& message) override {
    BeforeMessage();
    const MessageReply reply = inner_.AskWithCheckBox(message);
    AfterMessage();
    return reply;
  }

 protected:
  virtual void BeforeMessage() {}
  virtual void AfterMessage() {}

 private:
  Prompter& inner_;
};

}  // namespace dietorix
