// The menu-planning form through the real widget: where the focus goes with Tab, after a refused
// field, around message boxes and when the window is activated.
#include "form/input_view_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "form/input_form.h"
#include "form/input_view_fixture.h"
#include "platform/control_ids.h"
#include "platform/message_box_ui.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

TEST_F(InputViewTest, TabIntoAFieldMarksItsTextSoTheKeysTypedReplaceIt) {
  Show();
  Edit(ctl::kBirthDate)->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Focus(), Qt::Key_Tab);
  ASSERT_EQ(Focus(), Edit(ctl::kHeight));
  EXPECT_EQ(Edit(ctl::kHeight)->selectedText(), Text(ctl::kHeight));
  QTest::keyClicks(Focus(), "100");
  QTest::keyClick(Focus(), Qt::Key_Tab);
  EXPECT_EQ(Number(ctl::kHeight), 100);
  ASSERT_EQ(Focus(), view_->Control(ctl::kCentimetres));
  QTest::keyClick(Focus(), Qt::Key_Backtab);
  ASSERT_EQ(Focus(), Edit(ctl::kHeight));
  EXPECT_EQ(Edit(ctl::kHeight)->selectedText(), Text(ctl::kHeight));
}

TEST_F(InputViewTest, TabGoesRoundTheFormInsideAWindowWithOtherControls) {
  QWidget window;
  auto* form = new MenuFormWidget(doc_, profile_, prompter_, &window);
  auto* other = new QLineEdit(&window);
  other->move(0, 420);
  window.resize(600, 450);
  window.show();
  QApplication::setActiveWindow(&window);
  form->Edit(ctl::kMenuName)->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Focus(), Qt::Key_Tab);
  EXPECT_EQ(Focus(), form->Edit(ctl::kName));
  QTest::keyClick(Focus(), Qt::Key_Backtab);
  EXPECT_EQ(Focus(), form->Edit(ctl::kMenuName));
}

// A field the exchange refused keeps its text, marked, so the next key replaces it: deleting the
// 3 of the meals and typing 4 gives 4 meals, not 34.
TEST_F(InputViewTest, TheNextKeyReplacesTheTextOfARefusedField) {
  doc_.particulars.name = "Sam";
  doc_.particulars.birthDate = "04/01/2019";
  doc_.particulars.height = "110.";
  doc_.particulars.weight = "20.";
  prompter_.SetFallback([](const Message&) { return MessageAnswer::Ok; });
  Show();

  QLineEdit* meals = Edit(ctl::kMeals);
  meals->setFocus(Qt::MouseFocusReason);
  meals->end(false);
  QTest::keyClick(meals, Qt::Key_Backspace);
  EXPECT_TRUE(Texts().empty());  // being typed in: checked when left
  // Left empty, the field is refused: nothing taken, nothing recalculated.
  Edit(ctl::kName)->setFocus(Qt::TabFocusReason);
  ASSERT_FALSE(Texts().empty());
  EXPECT_EQ(Texts().front(), "Please enter an integer.");
  EXPECT_EQ(meals->text(), "");
  EXPECT_EQ(view_->Form().plan.prescription.mealsPerDay, 3);
  QTest::keyClicks(meals, "4");
  EXPECT_EQ(meals->text(), "4");
  EXPECT_EQ(view_->Form().plan.prescription.mealsPerDay, 4);

  prompter_.Clear();
  Type(ctl::kHeight, "abc");
  Tab(ctl::kHeight);
  ASSERT_EQ(Texts(), std::vector<std::string>{"Please enter a number."});
  EXPECT_EQ(Edit(ctl::kHeight)->selectedText(), "abc");
}

// A prompter that behaves like a real message box for the focus: its window takes the activation
// (and with it the focus) while the message is up. The window system gives the activation back
// to the form some time after the box has gone, which the test does with GiveActivationBack().
class WindowedPrompter : public Prompter {
 public:
  explicit WindowedPrompter(ScriptedPrompter& answers) : answers_(answers) {}
  MessageAnswer Ask(const Message& message) override {
    QWidget box;
    auto* button = new QLineEdit(&box);
    box.show();
    QApplication::setActiveWindow(&box);
    button->setFocus();
    QApplication::processEvents();
    const MessageAnswer answer = answers_.Ask(message);
    box.hide();
    return answer;
  }
  static void GiveActivationBack(QWidget* window) {
    QApplication::processEvents();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
  }

 private:
  ScriptedPrompter& answers_;
};

TEST_F(InputViewTest, AMessagesOwnFocusChangeDoesNotReenterAHandlerNorMoveTheFocusToTheName) {
  WindowedPrompter windowed(prompter_);
  view_ = std::make_unique<MenuFormWidget>(doc_, profile_, windowed);
  view_->show();
  QApplication::setActiveWindow(view_.get());
  QApplication::processEvents();

  Type(ctl::kHeight, "abc");
  Tab(ctl::kHeight);  // the weight field is about to get the focus when the message opens
  WindowedPrompter::GiveActivationBack(view_.get());
  EXPECT_EQ(Texts(), std::vector<std::string>{"Please enter a number."});
  EXPECT_EQ(Focus(), Edit(ctl::kHeight));
  EXPECT_TRUE(Edit(ctl::kHeight)->hasFocus());

  // A keystroke elsewhere and the repaint after it leave the focus where it is.
  Type(ctl::kHeight, "100");
  LeaveTo(ctl::kBirthDate);
  QTest::keyClicks(Edit(ctl::kBirthDate), "0");
  QApplication::processEvents();
  view_->repaint();
  EXPECT_EQ(Focus(), Edit(ctl::kBirthDate));

  // Another window covering the form and going away again uncovers it: focus to the name.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QApplication::processEvents();
  other.hide();
  QApplication::setActiveWindow(view_.get());
  QApplication::processEvents();
  EXPECT_EQ(Focus(), Edit(ctl::kName));
}

// Keys typed just after a message box went reach the field before the window system has given
// the form its activation back: a cut made then must still leave the cursor at the end.
TEST_F(InputViewTest, KeysTypedBeforeTheActivationComesBackGoOnAtTheEndOfTheField) {
  Show();
  QLineEdit* date = Edit(ctl::kBirthDate);
  date->setFocus(Qt::MouseFocusReason);
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QApplication::processEvents();
  ASSERT_FALSE(date->hasFocus());
  ASSERT_EQ(view_->focusWidget(), date);
  QTest::keyClicks(date, "13");
  EXPECT_EQ(Text(ctl::kBirthDate), "1");
  QTest::keyClicks(date, "0");
  EXPECT_EQ(Text(ctl::kBirthDate), "10");
  EXPECT_EQ(Texts(), std::vector<std::string>{"The month is out of range:\r\r01 to 12 only."});
}

// A click into a field of a window that is not active activates it: the focus stays in the
// field clicked rather than jumping to the name.
TEST_F(InputViewTest, AClickThatActivatesTheWindowKeepsTheFocusInTheFieldClicked) {
  Show();
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QApplication::processEvents();
  QTest::mouseClick(Edit(ctl::kWeight), Qt::LeftButton);
  QApplication::setActiveWindow(view_.get());
  QApplication::processEvents();
  EXPECT_EQ(Focus(), Edit(ctl::kWeight));
  QTest::keyClicks(Edit(ctl::kWeight), "7");
  EXPECT_EQ(Text(ctl::kName), "");

  // Coming back to the form without a click still gives the name the focus.
  QApplication::setActiveWindow(&other);
  QApplication::processEvents();
  QApplication::setActiveWindow(view_.get());
  QApplication::processEvents();
  EXPECT_EQ(Focus(), Edit(ctl::kName));
}

TEST_F(InputViewTest, WithRealMessageBoxesTheFieldLeftIsCheckedOnce) {
  QtPrompter boxes;
  view_ = std::make_unique<MenuFormWidget>(doc_, profile_, boxes);
  view_->show();
  QApplication::setActiveWindow(view_.get());
  QApplication::processEvents();
  // Whoever is at the keyboard answers every box that comes up with its default button.
  std::vector<QString> shown;
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.push_back(box->text());
      box->defaultButton() ? box->defaultButton()->click() : box->accept();
    }
  });
  answering.start(5);
  Type(ctl::kHeight, "abc");
  Tab(ctl::kHeight);
  for (int i = 0; i < 5; ++i) {
    QTest::qWait(10);
    QApplication::setActiveWindow(view_.get());
  }
  answering.stop();
  EXPECT_EQ(shown, std::vector<QString>{"Please enter a number."});
  EXPECT_EQ(Focus(), Edit(ctl::kHeight));
}

}  // namespace
}  // namespace dietorix
