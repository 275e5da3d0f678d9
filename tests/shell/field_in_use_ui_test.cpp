// File commands given while a field is being typed in: the field's handler and its message come
// first, once; then the command goes on, unless the handler refused the text. Real message boxes,
// since what goes wrong is the activation they take.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "document/document_file.h"
#include "form/input_form.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "platform/message_box_ui.h"
#include "shell/child_frame_ui.h"
#include "shell/dietorix_app_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/shell_fixture.h"

namespace dietorix {
namespace {

using testing::ShellTest;

// Real message boxes, each answered from inside its modal loop with the next planned answer of
// the fixture's prompter (which records the message). `whenAsked` runs as each box comes up.
class AnsweredBoxes : public Prompter {
 public:
  explicit AnsweredBoxes(ScriptedPrompter& plan) : plan_(plan) {}
  std::function<void()> whenAsked;

  // The planned answer is fetched first, which also records the message. The click is queued
  // before the real box opens, because boxes_.Ask blocks in its modal loop and only that loop can
  // run the timer.
  MessageAnswer Ask(const Message& message) override {
    if (whenAsked) whenAsked();
    const MessageAnswer planned = plan_.Ask(message);
    QTimer::singleShot(0, [planned] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With no message box as the active modal window there is nothing to click.
      if (box == nullptr) return;
      const QMessageBox::StandardButton button = planned == MessageAnswer::Yes  ? QMessageBox::Yes
                                                 : planned == MessageAnswer::No ? QMessageBox::No
                                                 : planned == MessageAnswer::Cancel
                                                     ? QMessageBox::Cancel
                                                     : QMessageBox::Ok;
      // A box without the planned button gives null here, and no click is made.
      if (QAbstractButton* b = box->button(button)) b->click();
    });
    return boxes_.Ask(message);
  }

 private:
  // The fixture's prompter, not a copy: the tests read the records and the count of unplanned
  // questions from it.
  ScriptedPrompter& plan_;
  QtPrompter boxes_;
};

// The carriage returns belong to the text, as it is recorded before a box shows it.
const std::string kIdealWeightText =
    "The actual weight you entered, exceeds the ideal weight\rfrom the height-weight "
    "table.\r\rClick OK to use the ideal weight for diet calculations.";

enum class Command { Close, New, Exit };

struct CommandCase {
  const char* name;
  Command command;
};

// Each test runs once for each command. The application gets `boxes_` as its prompter, so real
// boxes take the activation, while the plan and the records stay in the fixture's `prompter_`.
class FieldInUse : public ShellTest, public ::testing::WithParamInterface<CommandCase> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // With the zone fixed here and the clock fixed below, the child's age does not depend on where
    // or when the test runs.
    setenv("TZ", "UTC", 1);
    tzset();
    // A boy of 110 cm and 30 kg: over his ideal weight, so every diet plan asks.
    ChildDocument sam;
    sam.particulars = {"Sam", "0", "04/01/2019", "110.", "0", "30.", "0"};
    sam.prescription = {"4.", "3", "", ""};
    ASSERT_TRUE(SaveDocument(Path("sam.dtx"), sam));
    app_ = std::make_unique<DietorixApplication>(profile_, boxes_, fileNames_);
    ASSERT_TRUE(app_->InitInstance(Path("sam.dtx")));
    Frame().activateWindow();
    // Focus and activation are what is tested, so nothing starts until the window really is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    first_ = Frame().ActiveFrame();
    ASSERT_NE(first_, nullptr);
    // Noon UTC on 15 June 2025, which makes the child born in 2019 six years old.
    first_->View()->Form().Services().now = [] { return std::time_t{1749988800}; };
  }
  // Clicks into the field and types over its text.
  QLineEdit* TypeInto(int id, const char* text) {
    field_ = first_->View()->Edit(id);
    field_->setFocus(Qt::MouseFocusReason);
    field_->selectAll();
    // No Enter or Tab follows, so the text is still unhandled when the command comes.
    QTest::keyClicks(field_, text);
    return field_;
  }
  void TearDown() override {
    // The hook refers to locals of a test that has ended, and closing the application could still
    // ask something.
    boxes_.whenAsked = nullptr;
    // The application uses the boxes, so it goes before them.
    app_.reset();
    FlushDeletes();
  }

  MainWindow& Frame() { return *app_->MainFrame(); }
  void Give(Command command) {
    switch (command) {
      case Command::Close: Frame().Action(cmd::kFileClose)->trigger(); break;
      // The shortcut goes to the field itself, as when the user presses it while typing. The other
      // two trigger their actions without moving the focus.
      case Command::New: QTest::keyClick(field_, Qt::Key_N, Qt::ControlModifier); break;
      case Command::Exit: Frame().Action(cmd::kAppExit)->trigger(); break;
    }
    QApplication::processEvents();
    // Windows closed by the command are really gone before a test counts them.
    FlushDeletes();
  }

  AnsweredBoxes boxes_{prompter_};
  std::unique_ptr<DietorixApplication> app_;
  DocumentWindow* first_ = nullptr;
  QLineEdit* field_ = nullptr;
};

TEST_P(FieldInUse, TheCommandGoesOnAfterTheHandlersQuestion) {
  TypeInto(ctl::kRatio, "5");
  // -1 means not asked yet. Only the first question sets the count, since Close and Exit go on to
  // ask about saving.
  int framesWhenAsked = -1;
  boxes_.whenAsked = [&] {
    if (framesWhenAsked < 0) framesWhenAsked = static_cast<int>(Frame().Frames().size());
  };
  // Answers are used in this order. New asks only the first question and leaves the second answer
  // unused.
  prompter_.Plan(MessageAnswer::Cancel);  // keep the actual weight
  prompter_.Plan(MessageAnswer::No);      // do not save the changes
  Give(GetParam().command);

  ASSERT_FALSE(prompter_.Records().empty());
  EXPECT_EQ(prompter_.Records()[0].message.text, kIdealWeightText);
  EXPECT_EQ(framesWhenAsked, 1) << "the question comes before any new window";
  EXPECT_EQ(prompter_.Unplanned(), 0) << ::testing::PrintToString(Messages());
  switch (GetParam().command) {
    case Command::Close:
      EXPECT_TRUE(Frame().Frames().isEmpty());
      // The weight question and the save question, each once.
      EXPECT_EQ(Messages().size(), 2u);
      break;
    case Command::Exit:
      EXPECT_FALSE(Frame().isVisible());
      EXPECT_EQ(Messages().size(), 2u);
      break;
    case Command::New: {
      ASSERT_EQ(Frame().Frames().size(), 2);
      DocumentWindow* created = Frame().Frames()[1];
      EXPECT_EQ(Frame().ActiveFrame(), created);
      // Being active is not enough: the new window must also lie on top, not behind the one whose
      // field asked.
      EXPECT_EQ(Frame().WorkArea()->subWindowList(QMdiArea::StackingOrder).last(), created);
      EXPECT_EQ(Messages().size(), 1u);
      // The typed 5 is stored as "5.", which shows that the handler ran before the new window
      // came.
      EXPECT_EQ(first_->Entry().doc.prescription.ratio, "5.");
      break;
    }
  }
}

// One message and nothing more: no save question, no closed or new window, and the focus still in
// the field so the text can be corrected.
TEST_P(FieldInUse, ARefusedTextStopsTheCommandAndKeepsTheField) {
  QLineEdit* height = TypeInto(ctl::kHeight, "abc");
  Give(GetParam().command);

  EXPECT_EQ(Messages(), std::vector<std::string>{"Please enter a number."});
  EXPECT_TRUE(Frame().isVisible());
  ASSERT_EQ(Frame().Frames().size(), 1);
  EXPECT_EQ(Frame().ActiveFrame(), first_);
  EXPECT_EQ(Frame().focusWidget(), height);
}

// The case names end the test names, as in
// Commands/FieldInUse.ARefusedTextStopsTheCommandAndKeepsTheField/Close.
INSTANTIATE_TEST_SUITE_P(Commands, FieldInUse,
                         ::testing::Values(CommandCase{"Close", Command::Close},
                                           CommandCase{"New", Command::New},
                                           CommandCase{"Exit", Command::Exit}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dietorix
