// The menu-planning form through the real widget: typing, leaving fields, clicking, messages.
#include "form/input_view_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "domain/ansi_text.h"
#include "form/control_ids.h"
#include "form/form_controls.h"
#include "form/form_picture_ui.h"
#include "form/input_form.h"
#include "platform/memory_profile.h"
#include "platform/message_box_ui.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using ::testing::Test;

// 15 June 2025, noon UTC: the tests never depend on today's date.
constexpr std::time_t kNow = 1749988800;

const std::string kEggRow = "50.^100.^Egg^0^12.5^10.^1.^140.^";
const std::string kButterRow = "100.^100.^Butter^0^0.85^81.11^0.06^717.^";
const std::string kEmptyRow = "0.^0.^^0^0.^0.^0.^0.^";

std::string Record(const std::vector<std::string>& rows, const std::string& name) {
  std::string text;
  for (int row = 0; row < 6; ++row)
    text += row < static_cast<int>(rows.size()) ? rows[row] : kEmptyRow;
  return text + name + "^";
}

// Types characters QTest has no key for (outside Latin-1) as key events carrying their text.
void KeyText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// --- fixture -------------------------------------------------------------------------------------

class InputViewTest : public Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    // A boy measured in centimetres and kilograms, 3 meals, ratio 4.
    profile.WriteProfileString("Settings", "Start", "1,1,1,3,4.00");
  }
  void TearDown() override { view.reset(); }

  void Show() {
    view = std::make_unique<CInputView>(doc, profile, prompter);
    view->form().services().now = [] { return kNow; };
    view->show();
    QApplication::setActiveWindow(view.get());
    QApplication::processEvents();
  }

  QLineEdit* Edit(int id) { return view->edit(id); }
  QString Text(int id) { return Edit(id)->text(); }
  double Number(int id) { return Text(id).toDouble(); }

  // Clicks into the field (as the mouse does) and types over its whole text.
  void Type(int id, const QString& text) {
    QLineEdit* e = Edit(id);
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // Leaves a tab-stop field with the Tab key.
  void Tab(int id) { QTest::keyClick(Edit(id), Qt::Key_Tab); }
  // Leaves any field by clicking into another one.
  void LeaveTo(int id) { Edit(id)->setFocus(Qt::MouseFocusReason); }
  QWidget* Focus() { return QApplication::focusWidget(); }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& r : prompter.records()) texts.push_back(r.message.text);
    return texts;
  }

  CDietorixDoc doc;
  MemoryProfile profile;
  ScriptedPrompter prompter;
  std::unique_ptr<CInputView> view;
};

// --- layout --------------------------------------------------------------------------------------

TEST_F(InputViewTest, ControlsSitOnTheirBoxesWithTheTemplatesKindsAndTabOrder) {
  Show();
  EXPECT_EQ(view->size(), QSize(600, 416));
  const QImage picture = DrawFormPicture();
  ASSERT_EQ(picture.size(), QSize(600, 416));
  const QRgb white = qRgb(255, 255, 255);
  for (const ControlPlace& place : FormControlPlaces()) {
    SCOPED_TRACE(place.id);
    if (place.kind == ControlKind::CheckBox) {
      QCheckBox* box = view->checkBox(place.id);
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->geometry().contains(place.rect.center()));
      EXPECT_TRUE(box->text().isEmpty());
      EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
      // Nothing of the picture is drawn where the check box sits.
      const QRgb ground = picture.pixel(place.rect.topLeft());
      int inked = 0;
      for (int y = place.rect.top(); y <= place.rect.bottom(); ++y)
        for (int x = place.rect.left(); x <= place.rect.right(); ++x)
          inked += picture.pixel(x, y) != ground;
      EXPECT_EQ(inked, 0);
      continue;
    }
    QLineEdit* e = Edit(place.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->geometry(), place.rect);
    EXPECT_FALSE(e->hasFrame());
    EXPECT_EQ(e->isReadOnly(), place.kind == ControlKind::ReadOnlyEdit);
    EXPECT_EQ(e->focusPolicy(), place.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // The picture's white box lies exactly under the field, framed by a line that is not white.
    // Every pixel of the box is white: no caption or frame runs into a field.
    int inked = 0;
    for (int y = place.rect.top(); y <= place.rect.bottom(); ++y)
      for (int x = place.rect.left(); x <= place.rect.right(); ++x)
        inked += picture.pixel(x, y) != white;
    EXPECT_EQ(inked, 0);
    EXPECT_NE(picture.pixel(place.rect.topLeft() - QPoint(1, 1)), white);
    EXPECT_NE(picture.pixel(place.rect.bottomRight() + QPoint(1, 1)), white);
    EXPECT_TRUE(QRect(0, 0, 600, 416).contains(place.rect));
  }
  // Tab goes through the tab stops only, in the template's order, and comes round again.
  const std::vector<int> stops{ctl::kName,          ctl::kBirthDate,      ctl::kHeight,
                               ctl::kWeight,        ctl::kRatio,          ctl::kMeals,
                               ctl::kCaloriesPerKg, ctl::kCaloriesPerDay, ctl::kMealProtein,
                               ctl::kMealFat,       ctl::kMealCarb,       ctl::kMealCalories,
                               ctl::kName};
  // Fields without a tab stop take the focus from a click.
  for (int id : {ctl::kGrams[0], ctl::kMenuNumber, ctl::kMenuName, ctl::kFood[0]}) {
    QTest::mouseClick(Edit(id), Qt::LeftButton);
    EXPECT_EQ(Focus(), Edit(id)) << id;
  }
  view->hide();
  view->show();  // shown again: the focus goes to the name
  QApplication::setActiveWindow(view.get());
  ASSERT_EQ(Focus(), Edit(ctl::kName));
  for (size_t i = 1; i < stops.size(); ++i) {
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), Edit(stops[i])) << "after " << stops[i - 1];
  }
  QTest::keyClick(Focus(), Qt::Key_Backtab);
  EXPECT_EQ(Focus(), Edit(ctl::kMealCalories));
  // From a field reached by the mouse, Tab goes on to the next tab stop in the template.
  QTest::mouseClick(Edit(ctl::kGrams[2]), Qt::LeftButton);
  QTest::keyClick(Focus(), Qt::Key_Tab);
  EXPECT_EQ(Focus(), Edit(ctl::kMealProtein));
  QTest::mouseClick(Edit(ctl::kGrams[2]), Qt::LeftButton);
  QTest::keyClick(Focus(), Qt::Key_Backtab);
  EXPECT_EQ(Focus(), Edit(ctl::kCaloriesPerDay));
}

TEST_F(InputViewTest, TabIntoAFieldMarksItsTextSoTheKeysTypedReplaceIt) {
  Show();
  ASSERT_EQ(Focus(), Edit(ctl::kName));
  QTest::keyClick(Focus(), Qt::Key_Tab);
  QTest::keyClick(Focus(), Qt::Key_Tab);
  ASSERT_EQ(Focus(), Edit(ctl::kHeight));
  EXPECT_EQ(Edit(ctl::kHeight)->selectedText(), Text(ctl::kHeight));
  QTest::keyClicks(Focus(), "100");
  QTest::keyClick(Focus(), Qt::Key_Tab);
  EXPECT_EQ(Number(ctl::kHeight), 100);
  ASSERT_EQ(Focus(), Edit(ctl::kWeight));
  EXPECT_EQ(Edit(ctl::kWeight)->selectedText(), Text(ctl::kWeight));
  QTest::keyClick(Focus(), Qt::Key_Backtab);
  EXPECT_EQ(Edit(ctl::kHeight)->selectedText(), Text(ctl::kHeight));
}

TEST_F(InputViewTest, TabGoesRoundTheFormInsideAWindowWithOtherControls) {
  QWidget window;
  auto* form = new CInputView(doc, profile, prompter, &window);
  auto* other = new QLineEdit(&window);
  other->move(0, 420);
  window.resize(600, 450);
  window.show();
  QApplication::setActiveWindow(&window);
  form->edit(ctl::kMealCalories)->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Focus(), Qt::Key_Tab);
  EXPECT_EQ(Focus(), form->edit(ctl::kName));
  QTest::keyClick(Focus(), Qt::Key_Backtab);
  EXPECT_EQ(Focus(), form->edit(ctl::kMealCalories));
}

TEST_F(InputViewTest, FieldsTakeTheTemplatesDialogUnits) {
  // The template's 325 x 243 units cover the 600 x 416 picture.
  EXPECT_EQ(DialogUnitsToPixels(0, 0, 325, 243), QRect(0, 0, 600, 416));
  EXPECT_EQ(FormControlRect(ctl::kName), DialogUnitsToPixels(9, 30, 84, 8));
  EXPECT_EQ(FormControlRect(ctl::kBirthDate), DialogUnitsToPixels(131, 30, 42, 8));
  EXPECT_EQ(FormControlRect(ctl::kFood[2]), DialogUnitsToPixels(42, 164, 108, 8));
  EXPECT_EQ(FormControlRect(ctl::kGrams[5]), DialogUnitsToPixels(13, 208, 21, 8));
  EXPECT_TRUE(FormControlRect(9999).isEmpty());
}

// --- first showing -------------------------------------------------------------------------------

TEST_F(InputViewTest, FirstShowingAppliesDefaultsWithoutMarkingTheDocumentModified) {
  Show();
  EXPECT_TRUE(view->form().m_bInitialized);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompter.records().empty());
  EXPECT_EQ(Focus(), Edit(ctl::kName));
  EXPECT_TRUE(view->checkBox(ctl::kBoy)->isChecked());
  EXPECT_FALSE(view->checkBox(ctl::kGirl)->isChecked());
  EXPECT_TRUE(view->checkBox(ctl::kCentimetres)->isChecked());
  EXPECT_TRUE(view->checkBox(ctl::kKilograms)->isChecked());
  EXPECT_EQ(Text(ctl::kMeals), "3");
  EXPECT_EQ(Number(ctl::kRatio), 4.0);
  EXPECT_EQ(doc.m_strData[doc::kSex], "0");
}

TEST_F(InputViewTest, OpenedDocumentShowsItsContentWithoutBeingMarkedModified) {
  doc.m_strData[doc::kName] = "Ann Lee";
  doc.m_strData[doc::kSex] = "1";
  doc.m_strData[doc::kBirthDate] = "04/01/2019";
  doc.m_strData[doc::kHeightUnit] = "1";
  doc.m_strData[doc::kWeightUnit] = "0";
  doc.m_strData[doc::kMeals] = "4";
  doc.m_strData[doc::MenuIndex(1)] = Record({kEggRow, kButterRow}, "Breakfast");
  doc.m_strData[doc::MenuIndex(2)] = Record({kButterRow}, "Lunch");
  const auto stored = doc.m_strData;
  Show();
  EXPECT_EQ(Text(ctl::kName), "Ann Lee");
  EXPECT_EQ(Text(ctl::kBirthDate), "04/01/2019");
  EXPECT_EQ(Text(ctl::kMeals), "4");
  EXPECT_EQ(Text(ctl::kMenuName), "Breakfast");
  EXPECT_TRUE(view->checkBox(ctl::kGirl)->isChecked());
  EXPECT_TRUE(prompter.records().empty());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.m_strData, stored);
  // Moving to a menu with another name is no edit of the name: nothing is marked, and the menu
  // changed to keeps its record (the refreshes on the way notify nobody).
  view->form().OnNextMenu();
  EXPECT_EQ(Text(ctl::kMenuName), "Lunch");
  EXPECT_EQ(Text(ctl::kFood[0]), "Butter");
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(2)], stored[doc::MenuIndex(2)]);
  EXPECT_FALSE(doc.IsModified());
  // The user's own typing is an edit.
  Type(ctl::kName, "Ann Leigh");
  EXPECT_EQ(doc.m_strData[doc::kName], "Ann Leigh");
  EXPECT_TRUE(doc.IsModified());
}

// --- typing a child ------------------------------------------------------------------------------

TEST_F(InputViewTest, TypingAChildAndLeavingTheFieldsGivesTheMealAllowance) {
  Show();
  auto typeAndTab = [&](int id, const QString& text) {
    Type(id, text);
    Tab(id);
  };
  typeAndTab(ctl::kName, "Sam Hill");
  typeAndTab(ctl::kBirthDate, "04/01/2019");
  typeAndTab(ctl::kHeight, "101.6");
  typeAndTab(ctl::kWeight, "15.2");
  typeAndTab(ctl::kRatio, "4");
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  EXPECT_EQ(doc.m_strData[doc::kName], "Sam Hill");
  EXPECT_EQ(doc.m_strData[doc::kBirthDate], "04/01/2019");
  EXPECT_EQ(doc.m_strData[doc::kHeight], "101.6");
  EXPECT_EQ(doc.m_strData[doc::kWeight], "15.2");
  EXPECT_TRUE(doc.IsModified());

  // The same child entered into the core through its handlers, field by field.
  CDietorixDoc refDoc;
  ScriptedPrompter refPrompter;
  MemoryControls controls;
  InputForm ref(refDoc, FormServices{refPrompter, controls, profile});
  ref.services().now = [] { return kNow; };
  ref.InitializeForm();
  controls.SetText(ctl::kName, "Sam Hill");
  ref.OnChangeName();
  std::string date;
  for (char c : std::string("04/01/2019")) {
    controls.SetText(ctl::kBirthDate, date += c);
    ref.OnChangeBirthDate();
  }
  ref.OnKillFocusBirthDate();
  controls.SetText(ctl::kHeight, "101.6");
  ref.OnKillFocusHeight();
  controls.SetText(ctl::kWeight, "15.2");
  ref.OnKillFocusWeight();
  controls.SetText(ctl::kRatio, "4");
  ref.OnKillFocusRatio();
  ASSERT_GT(ref.m_dMealCalories, 0) << "CalculateDietPlan gives no allowance yet";

  for (int id : {ctl::kMealProtein, ctl::kMealFat, ctl::kMealCarb, ctl::kMealCalories,
                 ctl::kCaloriesPerKg, ctl::kCaloriesPerDay}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Text(id).toStdString(), controls.GetText(id));
    EXPECT_GT(Number(id), 0);
  }
  for (int i = doc::kMealProtein; i <= doc::kMealCalories; ++i)
    EXPECT_EQ(doc.m_strData[i], refDoc.m_strData[i]) << i;
}

TEST_F(InputViewTest, NotANumberInHeightIsReportedOnceAndTheFocusGoesBack) {
  Show();
  const double height = view->form().m_dHeight;
  Type(ctl::kHeight, "abc");
  Tab(ctl::kHeight);
  ASSERT_EQ(prompter.records().size(), 1u);
  EXPECT_EQ(prompter.records()[0].message.text, "Please enter a number.");
  EXPECT_EQ(Focus(), Edit(ctl::kHeight));
  EXPECT_EQ(view->form().m_dHeight, height);
  EXPECT_EQ(Text(ctl::kHeight), "abc");
}

// A field the exchange refused keeps its whole text marked, also when its handler shows the
// member again, so the next key replaces it: deleting the 3 of the meals and typing 4 gives 4
// meals, not 34.
TEST_F(InputViewTest, TheNextKeyReplacesTheTextOfARefusedField) {
  for (const auto& [index, text] :
       std::vector<std::pair<int, std::string>>{{doc::kName, "Sam"}, {doc::kBirthDate, "04/01/2019"},
                                                {doc::kHeight, "110."}, {doc::kWeight, "20."}})
    doc.m_strData[index] = text;
  prompter.SetFallback([](const Message&) { return MessageAnswer::Ok; });
  Show();

  QLineEdit* meals = Edit(ctl::kMeals);
  meals->setFocus(Qt::MouseFocusReason);
  meals->end(false);
  QTest::keyClick(meals, Qt::Key_Backspace);
  ASSERT_FALSE(Texts().empty());
  EXPECT_EQ(Texts().front(), "Please enter an integer.");
  EXPECT_EQ(meals->text(), "3");  // the diet plan ran and showed the member again
  EXPECT_EQ(meals->selectedText(), "3");
  QTest::keyClicks(meals, "4");
  EXPECT_EQ(meals->text(), "4");
  EXPECT_EQ(view->form().m_nMeals, 4);

  prompter.Clear();
  Type(ctl::kHeight, "abc");
  Tab(ctl::kHeight);
  ASSERT_EQ(Texts(), std::vector<std::string>{"Please enter a number."});
  EXPECT_EQ(Edit(ctl::kHeight)->selectedText(), "abc");
}

TEST_F(InputViewTest, AValueTypedIntoAFieldNeverLeftReachesTheDocumentBeforeASave) {
  Show();
  Type(ctl::kHeight, "101.6");
  EXPECT_EQ(doc.m_strData[doc::kHeight], "");
  view->leaveFocusedField();
  EXPECT_EQ(doc.m_strData[doc::kHeight], "101.6");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(Focus(), Edit(ctl::kHeight));
}

TEST_F(InputViewTest, TheNameTakesAtMost35CharactersAsItIsTyped) {
  const std::string longName(40, 'x');
  doc.m_strData[doc::kName] = longName;
  Show();
  EXPECT_EQ(Text(ctl::kName).toStdString(), longName);  // shown whole, as the document has it
  Type(ctl::kName, QString(40, QLatin1Char('a')));
  EXPECT_EQ(Text(ctl::kName), QString(35, QLatin1Char('a')));
  EXPECT_EQ(doc.m_strData[doc::kName], std::string(35, 'a'));
  EXPECT_TRUE(prompter.records().empty());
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
  WindowedPrompter windowed(prompter);
  view = std::make_unique<CInputView>(doc, profile, windowed);
  view->show();
  QApplication::setActiveWindow(view.get());
  QApplication::processEvents();

  Type(ctl::kHeight, "abc");
  Tab(ctl::kHeight);  // the weight field is about to get the focus when the message opens
  WindowedPrompter::GiveActivationBack(view.get());
  EXPECT_EQ(Texts(), std::vector<std::string>{"Please enter a number."});
  EXPECT_EQ(Focus(), Edit(ctl::kHeight));
  EXPECT_TRUE(Edit(ctl::kHeight)->hasFocus());

  // A keystroke elsewhere and the repaint after it leave the focus where it is.
  Type(ctl::kHeight, "100");
  LeaveTo(ctl::kBirthDate);
  QTest::keyClicks(Edit(ctl::kBirthDate), "0");
  QApplication::processEvents();
  view->repaint();
  EXPECT_EQ(Focus(), Edit(ctl::kBirthDate));

  // Another window covering the form and going away again uncovers it: focus to the name.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QApplication::processEvents();
  other.hide();
  QApplication::setActiveWindow(view.get());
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
  ASSERT_EQ(view->focusWidget(), date);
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
  QApplication::setActiveWindow(view.get());
  QApplication::processEvents();
  EXPECT_EQ(Focus(), Edit(ctl::kWeight));
  QTest::keyClicks(Edit(ctl::kWeight), "7");
  EXPECT_EQ(Text(ctl::kName), "");

  // Coming back to the form without a click still gives the name the focus.
  QApplication::setActiveWindow(&other);
  QApplication::processEvents();
  QApplication::setActiveWindow(view.get());
  QApplication::processEvents();
  EXPECT_EQ(Focus(), Edit(ctl::kName));
}

TEST_F(InputViewTest, AReservedCharacterEmptiesTheNameAndTheDocumentFollows) {
  Show();
  Type(ctl::kName, "Ann^");
  EXPECT_EQ(Texts(), std::vector<std::string>{"Reserved Character."});
  EXPECT_EQ(Text(ctl::kName), "");
  // The handler's own reset of the field reaches it again, so the document holds what is shown.
  EXPECT_EQ(doc.m_strData[doc::kName], "");
  EXPECT_EQ(Focus(), Edit(ctl::kName));
}

TEST_F(InputViewTest, WithRealMessageBoxesTheFieldLeftIsCheckedOnce) {
  QtPrompter boxes;
  view = std::make_unique<CInputView>(doc, profile, boxes);
  view->show();
  QApplication::setActiveWindow(view.get());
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
    QApplication::setActiveWindow(view.get());
  }
  answering.stop();
  EXPECT_EQ(shown, std::vector<QString>{"Please enter a number."});
  EXPECT_EQ(Focus(), Edit(ctl::kHeight));
}

// --- birth date, character by character ----------------------------------------------------------

struct BirthDateCase {
  const char* name;
  const char* typed;
  const char* left;
  std::vector<std::string> messages;
};

class BirthDateTyping : public InputViewTest,
                        public ::testing::WithParamInterface<BirthDateCase> {};

TEST_P(BirthDateTyping, ChecksEveryKeystroke) {
  Show();
  const BirthDateCase& c = GetParam();
  Edit(ctl::kBirthDate)->setFocus();
  QTest::keyClicks(Edit(ctl::kBirthDate), QString::fromLatin1(c.typed));
  EXPECT_EQ(Text(ctl::kBirthDate).toStdString(), c.left);
  EXPECT_EQ(Texts(), c.messages);
  for (const auto& r : prompter.records()) {
    EXPECT_EQ(r.message.caption, "Stop!");
    EXPECT_EQ(r.message.icon, MessageIcon::Stop);
  }
  EXPECT_EQ(Focus(), Edit(ctl::kBirthDate));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, BirthDateTyping,
    ::testing::Values(
        BirthDateCase{"ValidDate", "04/01/1995", "04/01/1995", {}},
        // The clock says 2025: a later year is out of range.
        BirthDateCase{"YearAfterToday",
                      "04/01/2026",
                      "04/01/20",
                      {"The year is out of range:\r\r1980 to 2025 only."}},
        BirthDateCase{"Month13", "13", "1", {"The month is out of range:\r\r01 to 12 only."}},
        BirthDateCase{"February30s", "02/3", "02/", {"The day is out of range:\r\r01 to 29 only."}},
        BirthDateCase{"April31", "04/31", "04/3", {"The day is out of range:\r\r01 to 30 only."}},
        BirthDateCase{"January32", "01/32", "01/3", {"The day is out of range:\r\r01 to 31 only."}},
        BirthDateCase{
            "YearBeginning18",
            "04/01/18",
            "04/01/1",
            {"Date must be in the form mm/dd/yyyy:\r\r04/01/1995, 06.30.2000 or 10-25-2001"}}),
    [](const ::testing::TestParamInfo<BirthDateCase>& info) {
      return std::string(info.param.name);
    });

// --- the menu ------------------------------------------------------------------------------------

TEST_F(InputViewTest, AGramsEditRecomputesItsRowAndTheTotalsOnly) {
  doc.m_strData[doc::MenuIndex(1)] = Record({kEggRow, kButterRow}, "Breakfast");
  Show();
  std::vector<QString> row2;
  for (int id : {ctl::kGrams[1], ctl::kProtein[1], ctl::kFat[1], ctl::kCarb[1], ctl::kCalories[1]})
    row2.push_back(Text(id));
  Type(ctl::kGrams[0], "80");
  LeaveTo(ctl::kGrams[1]);
  EXPECT_TRUE(prompter.records().empty());
  EXPECT_EQ(Number(ctl::kGrams[0]), 80);
  EXPECT_DOUBLE_EQ(Number(ctl::kProtein[0]), 10);
  EXPECT_DOUBLE_EQ(Number(ctl::kFat[0]), 8);
  EXPECT_DOUBLE_EQ(Number(ctl::kCarb[0]), 0.8);
  EXPECT_DOUBLE_EQ(Number(ctl::kCalories[0]), 112);
  std::vector<QString> row2After;
  for (int id : {ctl::kGrams[1], ctl::kProtein[1], ctl::kFat[1], ctl::kCarb[1], ctl::kCalories[1]})
    row2After.push_back(Text(id));
  EXPECT_EQ(row2After, row2);
  EXPECT_DOUBLE_EQ(Number(ctl::kTotalProtein), 10.85);
  EXPECT_DOUBLE_EQ(Number(ctl::kTotalFat), 89.11);
  EXPECT_DOUBLE_EQ(Number(ctl::kTotalCalories), 829);
}

TEST_F(InputViewTest, NavigationStoresTheMenuAndReloadsIt) {
  doc.m_strData[doc::MenuIndex(1)] = Record({kEggRow, kButterRow}, "Breakfast");
  Show();
  Type(ctl::kGrams[0], "80");
  LeaveTo(ctl::kGrams[1]);
  view->form().OnNextMenu();
  EXPECT_EQ(Text(ctl::kMenuNumber), "2");
  EXPECT_EQ(Text(ctl::kFood[0]), "");
  EXPECT_EQ(Text(ctl::kMenuName), "");
  view->form().OnPreviousMenu();
  EXPECT_EQ(Text(ctl::kMenuNumber), "1");
  EXPECT_EQ(Text(ctl::kFood[0]), "Egg");
  EXPECT_EQ(Number(ctl::kGrams[0]), 80);
  EXPECT_EQ(Text(ctl::kMenuName), "Breakfast");

  // The menu-number field jumps to the typed menu when it is left.
  Type(ctl::kMenuNumber, "2");
  LeaveTo(ctl::kName);
  EXPECT_EQ(view->form().m_nMenu, 2);
  EXPECT_EQ(Text(ctl::kFood[0]), "");
  EXPECT_TRUE(prompter.records().empty());

  // Typing a menu name stores the menu at once.
  Type(ctl::kMenuName, "Snack");
  const std::string& menu2 = doc.m_strData[doc::MenuIndex(2)];
  ASSERT_GE(menu2.size(), 7u);
  EXPECT_EQ(menu2.substr(menu2.size() - 7), "^Snack^");
}

// --- check boxes ---------------------------------------------------------------------------------

TEST_F(InputViewTest, AClickOnAUnitBoxIsDecidedByItsHandler) {
  Show();
  Type(ctl::kWeight, "44");
  QCheckBox* kilograms = view->checkBox(ctl::kKilograms);
  QCheckBox* pounds = view->checkBox(ctl::kPounds);

  prompter.Plan(MessageAnswer::No);  // "Change To Kilograms?" - No: the weight is in pounds
  QTest::mouseClick(pounds, Qt::LeftButton);
  ASSERT_EQ(prompter.records().size(), 1u);
  EXPECT_EQ(prompter.records()[0].message.text, "Change To Kilograms?");
  EXPECT_EQ(prompter.records()[0].message.caption, "Metric Conversion Utility 1.1");
  EXPECT_TRUE(pounds->isChecked());
  EXPECT_FALSE(kilograms->isChecked());
  EXPECT_EQ(Text(ctl::kWeight), "44.");
  // The click took the focus, so the weight field was left (and stored) before the handler ran.
  EXPECT_EQ(Focus(), pounds);
  EXPECT_EQ(doc.m_strData[doc::kWeight], "44.");

  prompter.Plan(MessageAnswer::Yes);
  QTest::mouseClick(pounds, Qt::LeftButton);
  ASSERT_EQ(prompter.records().size(), 2u);
  EXPECT_FALSE(pounds->isChecked());
  EXPECT_TRUE(kilograms->isChecked());
  EXPECT_EQ(Text(ctl::kWeight), "19.95");
  EXPECT_EQ(doc.m_strData[doc::kWeight], "19.95");

  // Right after the conversion a click on Pounds asks nothing and keeps the kilograms.
  QTest::mouseClick(pounds, Qt::LeftButton);
  EXPECT_EQ(prompter.records().size(), 2u);
  EXPECT_TRUE(kilograms->isChecked());
  EXPECT_FALSE(pounds->isChecked());
  EXPECT_EQ(Text(ctl::kWeight), "19.95");

  // Girl after Boy: the handler checks one and clears the other.
  QTest::mouseClick(view->checkBox(ctl::kGirl), Qt::LeftButton);
  EXPECT_TRUE(view->checkBox(ctl::kGirl)->isChecked());
  EXPECT_FALSE(view->checkBox(ctl::kBoy)->isChecked());
  QTest::mouseClick(view->checkBox(ctl::kGirl), Qt::LeftButton);  // a second click keeps it
  EXPECT_TRUE(view->checkBox(ctl::kGirl)->isChecked());
}

// --- the document's character set ----------------------------------------------------------------

TEST_F(InputViewTest, TextTheDocumentCannotHoldIsRefusedWhereItIsTyped) {
  Show();
  Edit(ctl::kName)->setFocus();
  KeyText(Edit(ctl::kName), QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC"));  // "Zoë €": Windows-1252
  EXPECT_EQ(doc.m_strData[doc::kName], "Zo\xEB \x80");
  EXPECT_TRUE(prompter.records().empty());

  KeyText(Edit(ctl::kName), QString::fromUtf8("\xCE\xA9"));  // "Ω" is not
  ASSERT_EQ(prompter.records().size(), 1u);
  EXPECT_EQ(prompter.records()[0].message.caption, "Stop!");
  EXPECT_NE(prompter.records()[0].message.text.find("U+03A9"), std::string::npos);
  EXPECT_EQ(Text(ctl::kName), QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC"));
  EXPECT_EQ(doc.m_strData[doc::kName], "Zo\xEB \x80");
  EXPECT_EQ(view->GetText(ctl::kName), "Zo\xEB \x80");

  // The same in a field without a change handler: refused, and the field keeps its old text.
  Type(ctl::kHeight, "12");
  KeyText(Edit(ctl::kHeight), QString::fromUtf8("\xCE\xA9"));
  EXPECT_EQ(prompter.records().size(), 2u);
  EXPECT_EQ(Text(ctl::kHeight), "12");
}

}  // namespace
}  // namespace dietorix
