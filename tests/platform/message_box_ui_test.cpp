// The program's message boxes: what the box shows and which answer each way of closing it gives.
#include "platform/message_box_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace dietorix {
namespace {

// Runs `act` on the message box once it is up, from inside its modal loop.
MessageAnswer AskAndAct(const Message& message, std::function<void(QMessageBox&)> act) {
  bool acted = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    EXPECT_NE(box, nullptr);
    if (box == nullptr) return;
    acted = true;
    act(*box);
  });
  QtPrompter prompter;
  const MessageAnswer answer = prompter.Ask(message);
  EXPECT_TRUE(acted);
  return answer;
}

TEST(QtPrompter, ShowsTextCaptionIconButtonsAndDefault) {
  const Message message{"Save Changes to Caf\xE9.dtx?\r\rFirst\r\nSecond", "Dietorix",
                        MessageIcon::Question, MessageButtons::YesNoCancel, MessageAnswer::Yes};
  const MessageAnswer answer = AskAndAct(message, [](QMessageBox& box) {
    EXPECT_EQ(box.text(), QString::fromUtf8("Save Changes to Caf\xC3\xA9.dtx?\n\nFirst\nSecond"));
    EXPECT_EQ(box.windowTitle(), "Dietorix");
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    box.button(QMessageBox::No)->click();
  });
  EXPECT_EQ(answer, MessageAnswer::No);
}

TEST(QtPrompter, StopMessagesAndTheirAnswers) {
  const Message stop{"Please enter a number.", "Stop!", MessageIcon::Stop, MessageButtons::Ok,
                     MessageAnswer::Ok};
  EXPECT_EQ(AskAndAct(stop,
                      [](QMessageBox& box) {
                        EXPECT_EQ(box.icon(), QMessageBox::Critical);
                        box.button(QMessageBox::Ok)->click();
                      }),
            MessageAnswer::Ok);
  // Closed without a button (Escape, the window's close box): the answer that changes nothing.
  const Message question{"Change To Kilograms?", "Metric Conversion Utility 1.1",
                         MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes};
  EXPECT_EQ(AskAndAct(question, [](QMessageBox& box) { box.reject(); }), MessageAnswer::No);
  const Message okCancel{"Go on?", "Dietorix", MessageIcon::Exclamation, MessageButtons::OkCancel,
                         MessageAnswer::Ok};
  EXPECT_EQ(AskAndAct(okCancel, [](QMessageBox& box) { box.reject(); }), MessageAnswer::Cancel);
}

TEST(QtPrompter, MessageTextTurnsCarriageReturnsIntoLineBreaks) {
  EXPECT_EQ(MessageBoxText("The year is out of range:\r\r1980 to 2026 only."),
            "The year is out of range:\n\n1980 to 2026 only.");
  EXPECT_EQ(MessageBoxText("a\r\nb"), "a\nb");
  EXPECT_EQ(MessageBoxText("\x80 5"), QString::fromUtf8("\xE2\x82\xAC 5"));
}

// Closing a box gives the activation back to the window that had it, so its shortcuts and focus
// handling work again at once, with or without a window manager to hand it back.
TEST(QtPrompter, TheWindowActiveBeforeTheBoxIsActiveAgainAfterIt) {
  QLineEdit window;
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  window.setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &window);
  AskAndAct(Message{"The month is out of range:", "Stop!", MessageIcon::Stop, MessageButtons::Ok,
                    MessageAnswer::Ok},
            [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &window);
  EXPECT_TRUE(window.hasFocus());
}

}  // namespace
}  // namespace dietorix
