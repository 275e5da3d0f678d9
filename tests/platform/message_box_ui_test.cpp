// The program's message boxes: what the box shows and which answer each way of closing it gives.
#include "platform/message_box_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace dietorix {
namespace {

// Runs `act` on the message box once it is up, from inside its modal loop.
MessageReply ShowAndAct(const Message& message, std::function<void(QMessageBox&)> act,
                        bool withCheckBox) {
  bool acted = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    EXPECT_NE(box, nullptr);
    if (box == nullptr) return;
    acted = true;
    act(*box);
  });
  QtPrompter prompter;
  const MessageReply reply =
      withCheckBox ? prompter.AskWithCheckBox(message) : MessageReply{prompter.Ask(message), false};
  EXPECT_TRUE(acted);
  return reply;
}

MessageAnswer AskAndAct(const Message& message, std::function<void(QMessageBox&)> act) {
  return ShowAndAct(message, std::move(act), false).answer;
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
  const Message question{"Convert the weight 44 lbs to 19.95 kg?", "Dietorix",
                         MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes};
  EXPECT_EQ(AskAndAct(question, [](QMessageBox& box) { box.reject(); }), MessageAnswer::No);
  const Message okCancel{"Go on?", "Dietorix", MessageIcon::Exclamation, MessageButtons::OkCancel,
                         MessageAnswer::Ok};
  EXPECT_EQ(AskAndAct(okCancel, [](QMessageBox& box) { box.reject(); }), MessageAnswer::Cancel);
}

TEST(QtPrompter, ACheckBoxUnderTheMessageStartsUncheckedAndItsStateComesBack) {
  Message question{"Click OK to use the ideal weight.", "Height-Weight Table Advisory",
                   MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel};
  question.checkBox = "Do not ask again for this child";
  MessageReply reply = ShowAndAct(
      question,
      [](QMessageBox& box) {
        ASSERT_NE(box.checkBox(), nullptr);
        EXPECT_EQ(box.checkBox()->text(), QStringLiteral("Do not ask again for this child"));
        EXPECT_FALSE(box.checkBox()->isChecked());
        box.checkBox()->click();
        box.button(QMessageBox::Ok)->click();
      },
      true);
  EXPECT_EQ(reply.answer, MessageAnswer::Ok);
  EXPECT_TRUE(reply.checked);

  reply = ShowAndAct(
      question, [](QMessageBox& box) { box.reject(); }, true);
  EXPECT_EQ(reply.answer, MessageAnswer::Cancel);
  EXPECT_FALSE(reply.checked);

  // Asked without it, the message shows no box.
  AskAndAct(question, [](QMessageBox& box) {
    EXPECT_EQ(box.checkBox(), nullptr);
    box.reject();
  });
}

// The window manager draws the caption bold, beside the title bar's icon and buttons: the box
// leaves room for all of it, even when its text is short.
TEST(QtPrompter, TheBoxIsWideEnoughForItsWholeCaption) {
  for (const char* caption :
       {"Dietorix - The Ketogenic Diet Menu Planner", "Height-Weight Table Advisory", "Dietorix"}) {
    SCOPED_TRACE(caption);
    AskAndAct(Message{"Please enter a number.", caption, MessageIcon::Exclamation,
                      MessageButtons::Ok, MessageAnswer::Ok},
              [](QMessageBox& box) {
                QFont bold = box.font();
                bold.setBold(true);
                const int titleBarButtons = 3 * 24 + 24;
                EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(box.windowTitle()) +
                                           titleBarButtons);
                box.button(QMessageBox::Ok)->click();
              });
  }
}

// A message without a caption of its own carries the program's name; a question whose Yes and
// No would not say what happens names its buttons, and its figures stand under the text.
TEST(QtPrompter, TheProgramsNameNamedButtonsAndTheDetailLine) {
  Message question{"Convert the height 38 in to 96.52 cm?", kApplicationCaption,
                   MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes};
  question.yesText = "Convert";
  question.noText = "Keep as Inches";
  question.detail = "Nothing else changes.";
  EXPECT_EQ(AskAndAct(question,
                      [](QMessageBox& box) {
                        EXPECT_EQ(box.windowTitle(), "Dietorix");
                        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "Convert");
                        EXPECT_EQ(box.button(QMessageBox::No)->text(), "Keep as Inches");
                        EXPECT_EQ(box.informativeText(), "Nothing else changes.");
                        box.button(QMessageBox::No)->click();
                      }),
            MessageAnswer::No);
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

// A box that comes up right after a dialog, before the activation is back with the main window
// (a file that cannot be opened), still hands the activation to the main window when it goes.
TEST(QtPrompter, ABoxBetweenTwoWindowsGivesTheActivationToTheMainWindow) {
  QMainWindow window;
  window.show();
  QWidget dialog;
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QApplication::processEvents();
  dialog.hide();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  AskAndAct(Message{"Unexpected file format.", kApplicationCaption, MessageIcon::Exclamation,
                    MessageButtons::Ok, MessageAnswer::Ok},
            [&window](QMessageBox& box) {
              EXPECT_EQ(box.parentWidget(), &window);
              box.button(QMessageBox::Ok)->click();
            });
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &window);
}

}  // namespace
}  // namespace dietorix
