// The menu-planning form through the real widget: its layout, the first showing, typing a child,
// the menu, the check boxes and the document's character set.
#include "form/input_view_ui.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "form/form_controls.h"
#include "form/form_picture_ui.h"
#include "form/input_form.h"
#include "form/input_view_fixture.h"
#include "platform/control_ids.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

// --- layout --------------------------------------------------------------------------------------

TEST_F(InputViewTest, ControlsSitOnTheirBoxesWithTheTemplatesKinds) {
  Show();
  EXPECT_EQ(view_->size(), QSize(600, 432));
  // The place rectangles serve both as widget geometry and as pixel coordinates in this picture,
  // which works only while both are 600 x 432.
  const QImage picture = DrawFormPicture();
  ASSERT_EQ(picture.size(), QSize(600, 432));
  const QRgb white = qRgb(255, 255, 255);
  for (const ControlPlace& place : FormControlPlaces()) {
    SCOPED_TRACE(place.id);
    if (place.kind == ControlKind::CheckBox) {
      QCheckBox* box = view_->CheckBox(place.id);
      ASSERT_NE(box, nullptr);
      // Fields must match their rectangle exactly, but a check box only has to cover the
      // rectangle's centre, so its own size may differ.
      EXPECT_TRUE(box->geometry().contains(place.rect.center()));
      EXPECT_TRUE(box->text().isEmpty());
      EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
      // Nothing of the picture is drawn where the check box sits.
      const QRgb ground = picture.pixel(place.rect.topLeft());
      // Counts the pixels that differ from the corner pixel. The background may have any colour,
      // as long as it is the same over the whole box.
      int inked = 0;
      // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
      // both loops.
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
    // One step diagonally out of the top left and bottom right corners is the first pixel outside
    // the field, where the frame has to be.
    EXPECT_NE(picture.pixel(place.rect.topLeft() - QPoint(1, 1)), white);
    EXPECT_NE(picture.pixel(place.rect.bottomRight() + QPoint(1, 1)), white);
    EXPECT_TRUE(QRect(0, 0, 600, 432).contains(place.rect));
  }
}

// Tab and Shift+Tab reach every field the user fills in, the sex and unit boxes, the grams and
// the menu number and name included, in reading order, and come round again; the computed
// figures of the rows and totals are reached with the mouse only.
TEST_F(InputViewTest, TabGoesThroughEveryFieldInReadingOrder) {
  Show();
  // The name stands at both ends of the list, so the first and last steps of the two loops below
  // also check the wrap from menu name to name and back.
  const std::vector<int> stops{ctl::kName,          ctl::kBoy,
                               ctl::kGirl,          ctl::kBirthDate,
                               ctl::kHeight,        ctl::kCentimetres,
                               ctl::kInches,        ctl::kWeight,
                               ctl::kKilograms,     ctl::kPounds,
                               ctl::kRatio,         ctl::kMeals,
                               ctl::kCaloriesPerKg, ctl::kCaloriesPerDay,
                               ctl::kMealProtein,   ctl::kMealFat,
                               ctl::kMealCarb,      ctl::kMealCalories,
                               ctl::kGrams[0],      ctl::kGrams[1],
                               ctl::kGrams[2],      ctl::kGrams[3],
                               ctl::kGrams[4],      ctl::kGrams[5],
                               ctl::kMenuNumber,    ctl::kMenuName,
                               ctl::kName};
  // A few samples of the computed figures. ClickFocus lets the mouse put the cursor there while
  // Tab passes them by.
  for (int id : {ctl::kFood[0], ctl::kCalories[5], ctl::kTotalFat, ctl::kActualRatio}) {
    QTest::mouseClick(Edit(id), Qt::LeftButton);
    EXPECT_EQ(Focus(), Edit(id)) << id;
    EXPECT_EQ(Edit(id)->focusPolicy(), Qt::ClickFocus);
  }
  view_->hide();
  view_->show();  // shown again: the focus goes to the name
  QApplication::setActiveWindow(view_.get());
  ASSERT_EQ(Focus(), Edit(ctl::kName));
  // Starts at 1 because the name already has the focus: 27 entries make 26 presses of Tab, the
  // last one from the menu name back to the name.
  for (size_t i = 1; i < stops.size(); ++i) {
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), view_->Control(stops[i])) << "after " << stops[i - 1];
  }
  // The focus is on the name again, which is also the last entry, so the first Shift+Tab has to
  // give the menu name.
  for (size_t i = stops.size() - 1; i > 0; --i) {
    QTest::keyClick(Focus(), Qt::Key_Backtab);
    EXPECT_EQ(Focus(), view_->Control(stops[i - 1])) << "before " << stops[i];
  }
  // From a field reached by the mouse, Tab goes on to the next tab stop in reading order.
  QTest::mouseClick(Edit(ctl::kFat[2]), Qt::LeftButton);
  // The fat of the third row lies between the grams of rows 3 and 4 in the order, so Tab gives
  // kGrams[3] and Shift+Tab gives kGrams[2].
  QTest::keyClick(Focus(), Qt::Key_Tab);
  EXPECT_EQ(Focus(), Edit(ctl::kGrams[3]));
  QTest::mouseClick(Edit(ctl::kFat[2]), Qt::LeftButton);
  QTest::keyClick(Focus(), Qt::Key_Backtab);
  EXPECT_EQ(Focus(), Edit(ctl::kGrams[2]));
  // No tab stop follows the total calories, so Tab from there wraps round to the name.
  QTest::mouseClick(Edit(ctl::kTotalCalories), Qt::LeftButton);
  QTest::keyClick(Focus(), Qt::Key_Tab);
  EXPECT_EQ(Focus(), Edit(ctl::kName));
}

// Space on a sex or unit box reached with Tab does what a click does: its handler decides.
TEST_F(InputViewTest, SpaceOnABoxActsAsAClick) {
  Show();
  Type(ctl::kName, "Sam");
  // Two tabs lead from the name over Boy to Girl. Boy is checked at this point, from the profile,
  // so the Space below really changes something.
  QTest::keyClick(Focus(), Qt::Key_Tab);
  QTest::keyClick(Focus(), Qt::Key_Tab);
  ASSERT_EQ(Focus(), view_->Control(ctl::kGirl));
  QTest::keyClick(Focus(), Qt::Key_Space);
  EXPECT_TRUE(view_->CheckBox(ctl::kGirl)->isChecked());
  EXPECT_FALSE(view_->CheckBox(ctl::kBoy)->isChecked());
  EXPECT_EQ(doc_.particulars.sex, "1");
  QTest::keyClick(Focus(), Qt::Key_Space);  // a second press keeps it, as a second click does
  EXPECT_TRUE(view_->CheckBox(ctl::kGirl)->isChecked());

  Type(ctl::kWeight, "44");
  QTest::keyClick(Focus(), Qt::Key_Tab);
  QTest::keyClick(Focus(), Qt::Key_Tab);
  ASSERT_EQ(Focus(), view_->Control(ctl::kPounds));
  // The answer has to be planned before the key is pressed, because the question is asked while
  // the key is being handled.
  prompter_.Plan(MessageAnswer::Yes);
  QTest::keyClick(Focus(), Qt::Key_Space);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Convert the weight 44 lbs to 19.95 kg?"});
  // Space was pressed on Pounds, yet Kilograms stays checked: after Yes the field holds the
  // converted weight, which is in kilograms.
  EXPECT_TRUE(view_->CheckBox(ctl::kKilograms)->isChecked());
  EXPECT_EQ(Text(ctl::kWeight), "19.95");
}

TEST_F(InputViewTest, FieldsTakeTheTemplatesDialogUnits) {
  // The template's 325 x 243 units cover the top 600 x 416 pixels of the picture.
  EXPECT_EQ(DialogUnitsToPixels(0, 0, 325, 243), QRect(0, 0, 600, 416));
  // At that scale one unit is 600/325, about 1.85 pixels, across and 416/243, about 1.71, down.
  // The name's 84 units come to about 155 pixels.
  EXPECT_EQ(FormControlRect(ctl::kName), DialogUnitsToPixels(9, 30, 84, 8));
  EXPECT_EQ(FormControlRect(ctl::kBirthDate), DialogUnitsToPixels(131, 30, 42, 8));
  EXPECT_EQ(FormControlRect(ctl::kFood[2]), DialogUnitsToPixels(42, 164, 108, 8));
  EXPECT_EQ(FormControlRect(ctl::kGrams[5]), DialogUnitsToPixels(13, 208, 21, 8));
  // An id that belongs to no control gives an empty rectangle.
  EXPECT_TRUE(FormControlRect(9999).isEmpty());
}

// --- first showing -------------------------------------------------------------------------------

TEST_F(InputViewTest, FirstShowingAppliesDefaultsWithoutMarkingTheDocumentModified) {
  Show();
  EXPECT_TRUE(view_->Form().plan.initialized);
  // The defaults taken from the profile are written into the document, as the sex "0" below shows,
  // and still must not count as a change by the user.
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_EQ(Focus(), Edit(ctl::kName));
  EXPECT_TRUE(view_->CheckBox(ctl::kBoy)->isChecked());
  EXPECT_FALSE(view_->CheckBox(ctl::kGirl)->isChecked());
  EXPECT_TRUE(view_->CheckBox(ctl::kCentimetres)->isChecked());
  EXPECT_TRUE(view_->CheckBox(ctl::kKilograms)->isChecked());
  EXPECT_EQ(Text(ctl::kMeals), "3");
  EXPECT_EQ(Number(ctl::kRatio), 4.0);
  EXPECT_EQ(doc_.particulars.sex, "0");
}

TEST_F(InputViewTest, TheVerdictBesideTheRatioShowsASymbolAndWordsAndFollowsTheGrams) {
  // Protein, fat, carbohydrate and calories of one meal. 45 / (4.5 + 6.75) is the ratio 4, and 45
  // x 9 + 11.25 x 4 gives the 450 kcal.
  doc_.allowance = {"4.5", "45.", "6.75", "450."};
  // The nutrients in a record are for 100 g, so the 50 g of egg count half. Fat is 36.1 + 5 + 0.3
  // = 41.4 g, protein and carbohydrate together 20.05 g: a ratio of about 2.06, far outside 2 % of
  // 4.
  doc_.MenuRecord(1) = Record({"100.^100.^Heavy cream^0^2.1^36.1^2.8^340.^", kEggRow,
                               "100.^100.^Strawberries^0^0.7^0.3^7.7^32.^"},
                              "Breakfast");
  Show();
  // The label is found by its object name, "control" followed by its id. It is neither a field nor
  // a check box, so Edit() and CheckBox() do not serve here.
  auto* verdict = view_->findChild<QLabel*>(QStringLiteral("control%1").arg(ctl::kMenuVerdict));
  ASSERT_NE(verdict, nullptr);
  EXPECT_TRUE(verdict->isVisible());
  EXPECT_TRUE(verdict->text().startsWith(QStringLiteral("\u2717 Outside 2 %: ratio ")))
      << verdict->text().toStdString();
  // Over the totals, right of the ratio's caption, clear of every field.
  const QRect place = verdict->geometry();
  EXPECT_GT(place.left(), Edit(ctl::kActualRatio)->geometry().right());
  for (const ControlPlace& control : FormControlPlaces())
    EXPECT_FALSE(place.intersects(view_->Control(control.id)->geometry())) << control.id;
  // The whole note fits.
  EXPECT_LE(verdict->fontMetrics().horizontalAdvance(verdict->text()), place.width());

  // Balancing changes the grams. The verdict pointer is used on afterwards, so the form has to
  // update this same label rather than make a new one.
  view_->Form().BalanceExactlyCommand();
  EXPECT_TRUE(verdict->text().startsWith(QStringLiteral("\u2713 Within 2 %: ratio ")))
      << verdict->text().toStdString();
  // A picture for looking at, saved only when the environment variable names a folder. Nothing in
  // the test depends on it.
  if (const char* folder = std::getenv("DIETORIX_TEST_SHOTS"))
    view_->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/form-verdict.png"));
  // No food in row 1: no verdict, no symbol.
  view_->Form().ClearMenuCommand();
  EXPECT_EQ(verdict->text(), QString());
}

TEST_F(InputViewTest, TheScaleLineSitsUnderTheActualRatioClearOfEveryField) {
  doc_.allowance = {"4.5", "45.", "6.75", "450."};
  doc_.MenuRecord(1) = Record({"124.^100.^Heavy cream^0^2.1^36.1^2.8^340.^", kEggRow,
                               "42.^100.^Strawberries^0^0.7^0.3^7.7^32.^"},
                              "Breakfast");
  // Supplies the two tolerances the line quotes at its end: 0.1 g for fats and oils, 1 g for the
  // other foods. They are set before Show() so that the first showing already has them.
  doc_.extension.Set("weighing", "step=1\nfats=0.1\n");
  Show();
  auto* line = view_->findChild<QLabel*>(QStringLiteral("control%1").arg(ctl::kScaleDrift));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->accessibleName(), QStringLiteral("Ratio on the scale"));
  // Only the beginning and the end of the sentence are fixed here. The figures between them are
  // left open, so this test does not check the computed ratios.
  EXPECT_TRUE(line->text().startsWith(QStringLiteral("On the scale: ")))
      << line->text().toStdString();
  EXPECT_TRUE(line->text().endsWith(
      QStringLiteral("if the fats and oils are off by 0.1 g and the other foods by 1 g")));
  const QRect place = line->geometry();
  EXPECT_GT(place.top(), Edit(ctl::kActualRatio)->geometry().bottom());
  EXPECT_LE(place.bottom(), view_->height());
  for (const ControlPlace& control : FormControlPlaces())
    EXPECT_FALSE(place.intersects(view_->Control(control.id)->geometry())) << control.id;
  // Measured with the label's own font: a text wider than the label would be cut off on the
  // screen.
  EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), place.width());
  if (const char* folder = std::getenv("DIETORIX_TEST_SHOTS"))
    view_->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/form-scale.png"));
}

TEST_F(InputViewTest, TheDietaryUnitsLineFitsBetweenTheBlocksClearOfEveryField) {
  // Ratio, meals a day, calories per kilogram and calories per day. The 3 meals turn the meal's
  // figures into the day's in the text expected below.
  doc_.prescription = {"4.", "3", "66.49", "1329.8"};
  doc_.allowance = {"6.66", "44.32", "4.42", "443.26"};
  Show();
  auto* units = view_->findChild<QLabel*>(QStringLiteral("control%1").arg(ctl::kDietaryUnits));
  ASSERT_NE(units, nullptr);
  EXPECT_TRUE(units->isVisible());
  // At ratio 4 a unit is 4 g of fat at 9 kcal and 1 g of protein and carbohydrate at 4 kcal, so 40
  // kcal. A meal has 443.26 / 40 = 11.08 units, and the day's grams are three times the meal's,
  // such as 44.32 x 3 = 132.96 g of fat.
  EXPECT_EQ(units->text().toStdString(),
            "Dietary unit 40 kcal: 33.24 a day, 11.08 a meal; a day 132.96 g fat, 19.98 g "
            "protein, 13.26 g carbohydrate");
  const QRect place = units->geometry();
  for (const ControlPlace& control : FormControlPlaces())
    EXPECT_FALSE(place.intersects(view_->Control(control.id)->geometry())) << control.id;
  EXPECT_LE(units->fontMetrics().horizontalAdvance(units->text()), place.width());
  if (const char* folder = std::getenv("DIETORIX_TEST_SHOTS"))
    view_->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/form-units.png"));
}

TEST_F(InputViewTest, OpenedDocumentShowsItsContentWithoutBeingMarkedModified) {
  doc_.particulars.name = "Ann Lee";
  // A girl and 4 meals, where the profile says a boy and 3: the document's own values have to win
  // over the defaults.
  doc_.particulars.sex = "1";
  doc_.particulars.birthDate = "04/01/2019";
  doc_.particulars.heightUnit = "1";
  doc_.particulars.weightUnit = "0";
  doc_.prescription.meals = "4";
  doc_.MenuRecord(1) = Record({kEggRow, kButterRow}, "Breakfast");
  doc_.MenuRecord(2) = Record({kButterRow}, "Lunch");
  // Both copies are taken before the form is shown, because the showing itself is what might
  // rewrite the strings, for instance by storing a number again in another format.
  const DocumentStrings stored = StringsOf(doc_);
  const std::string lunch = doc_.MenuRecord(2);
  Show();
  EXPECT_EQ(Text(ctl::kName), "Ann Lee");
  EXPECT_EQ(Text(ctl::kBirthDate), "04/01/2019");
  EXPECT_EQ(Text(ctl::kMeals), "4");
  EXPECT_EQ(Text(ctl::kMenuName), "Breakfast");
  EXPECT_TRUE(view_->CheckBox(ctl::kGirl)->isChecked());
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(StringsOf(doc_), stored);
  // Moving to a menu with another name is no edit of the name: nothing is marked, and the menu
  // changed to keeps its record (the refreshes on the way notify nobody).
  view_->Form().NextMenuCommand();
  // Loading this name sets the text of a field that stores the menu whenever the user types in it.
  // If the refresh counted as typing, the record would be written again and the document marked.
  EXPECT_EQ(Text(ctl::kMenuName), "Lunch");
  EXPECT_EQ(Text(ctl::kFood[0]), "Butter");
  EXPECT_EQ(doc_.MenuRecord(2), lunch);
  EXPECT_FALSE(doc_.IsModified());
  // The user's own typing is an edit.
  Type(ctl::kName, "Ann Leigh");
  EXPECT_EQ(doc_.particulars.name, "Ann Leigh");
  EXPECT_TRUE(doc_.IsModified());
}

// --- typing a child ------------------------------------------------------------------------------

TEST_F(InputViewTest, TypingAChildAndLeavingTheFieldsGivesTheMealAllowance) {
  Show();
  // Typing alone runs only the change handlers. The Tab is needed to leave the field, which is
  // when height, weight and ratio are read and the plan is calculated.
  auto typeAndTab = [&](int id, const QString& text) {
    Type(id, text);
    Tab(id);
  };
  typeAndTab(ctl::kName, "Sam Hill");
  typeAndTab(ctl::kBirthDate, "04/01/2019");
  typeAndTab(ctl::kHeight, "101.6");
  typeAndTab(ctl::kWeight, "15.2");
  typeAndTab(ctl::kRatio, "3.5");  // a ratio other than the one shown
  // Every value was accepted. A refusal on the way would have put the focus back and spoilt the
  // fields that follow.
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  EXPECT_EQ(doc_.particulars.name, "Sam Hill");
  EXPECT_EQ(doc_.particulars.birthDate, "04/01/2019");
  EXPECT_EQ(doc_.particulars.height, "101.6");
  EXPECT_EQ(doc_.particulars.weight, "15.2");
  EXPECT_TRUE(doc_.IsModified());

  // The same child entered into the core through its handlers, field by field.
  ChildDocument refDoc;
  // The reference form works on controls held in memory and on a document and prompter of its own,
  // but shares the profile, so both forms start from the same defaults. The clock is set before
  // InitializeForm() so that both also use the same day.
  ScriptedPrompter refPrompter;
  MemoryControls controls;
  InputForm ref(refDoc, FormServices{refPrompter, controls, profile_});
  ref.Services().now = [] { return kNow; };
  ref.InitializeForm();
  controls.SetText(ctl::kName, "Sam Hill");
  ref.NameChanged();
  std::string date;
  // The date grows by one character for each call, as the widget reports each keystroke. Setting
  // it whole would skip the checks of the unfinished text.
  for (char c : std::string("04/01/2019")) {
    controls.SetText(ctl::kBirthDate, date += c);
    ref.BirthDateChanged();
  }
  ref.BirthDateLeft();
  controls.SetText(ctl::kHeight, "101.6");
  ref.HeightLeft();
  controls.SetText(ctl::kWeight, "15.2");
  ref.WeightLeft();
  controls.SetText(ctl::kRatio, "3.5");
  ref.RatioLeft();
  // Without an allowance the comparison below could pass with two empty results, so the test stops
  // here if nothing was calculated.
  ASSERT_GT(ref.plan.allowance.calories, 0) << "CalculateDietPlan gives no allowance yet";

  for (int id : {ctl::kMealProtein, ctl::kMealFat, ctl::kMealCarb, ctl::kMealCalories,
                 ctl::kCaloriesPerKg, ctl::kCaloriesPerDay}) {
    SCOPED_TRACE(id);
    // The texts are compared as well as the values, so both forms must also format the figures
    // alike.
    EXPECT_EQ(Text(id).toStdString(), controls.GetText(id));
    EXPECT_GT(Number(id), 0);
  }
  EXPECT_EQ(doc_.allowance, refDoc.allowance);
}

TEST_F(InputViewTest, NotANumberInHeightIsReportedOnceAndTheFocusGoesBack) {
  Show();
  // Remembered before the typing, to show that a refused text leaves the value the plan works with
  // untouched.
  const double height = view_->Form().plan.child.height;
  Type(ctl::kHeight, "abc");
  Tab(ctl::kHeight);
  // Returning the focus to the field moves it once more, and that must not run the check a second
  // time. Exactly one message is expected.
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, "Please enter a number.");
  EXPECT_EQ(Focus(), Edit(ctl::kHeight));
  EXPECT_EQ(view_->Form().plan.child.height, height);
  // The bad text stays for the user to correct, although the plan still has the old height. Field
  // and plan differ until a number is accepted.
  EXPECT_EQ(Text(ctl::kHeight), "abc");
}

TEST_F(InputViewTest, AValueTypedIntoAFieldNeverLeftReachesTheDocumentBeforeASave) {
  Show();
  Type(ctl::kHeight, "101.6");
  // The height is stored when its field is left, not as it is typed. A save made now would miss
  // it.
  EXPECT_EQ(doc_.particulars.height, "");
  // Does what leaving the field would do without moving the focus, so the user can go on typing in
  // the same place after a save.
  view_->LeaveFocusedField();
  EXPECT_EQ(doc_.particulars.height, "101.6");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(Focus(), Edit(ctl::kHeight));
}

TEST_F(InputViewTest, TheNameTakesAtMost35CharactersAsItIsTyped) {
  const std::string longName(40, 'x');
  doc_.particulars.name = longName;
  Show();
  // The limit holds for typing only. Cutting a longer name on loading would lose part of the
  // document's content without the user having touched it.
  EXPECT_EQ(Text(ctl::kName).toStdString(), longName);  // shown whole, as the document has it
  // Type() marks the old text first, so the first key replaces all 40 characters. Keys 36 to 40
  // are then dropped without a message.
  Type(ctl::kName, QString(40, QLatin1Char('a')));
  EXPECT_EQ(Text(ctl::kName), QString(35, QLatin1Char('a')));
  EXPECT_EQ(doc_.particulars.name, std::string(35, 'a'));
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(InputViewTest, AReservedCharacterIsRefusedWhereItIsTypedAndTheRestOfTheNameStays) {
  Show();
  Type(ctl::kName, "Ann^");
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "Reserved Character.\r\rThe character ^ cannot be part of a name: it "
                         "separates the parts of a stored menu."});
  EXPECT_EQ(Text(ctl::kName), "Ann");
  EXPECT_EQ(doc_.particulars.name, "Ann");
  EXPECT_EQ(Focus(), Edit(ctl::kName));
  // The cursor stays where the key was refused: typing goes on in place.
  QLineEdit* name = Edit(ctl::kName);
  // Puts the cursor between "A" and "nn". Restoring the text with a plain setText() would move it
  // to the end, and the "e" typed below would give "Anne" instead of "Aenn".
  name->setCursorPosition(1);
  QTest::keyClicks(name, "^");
  EXPECT_EQ(name->text(), QStringLiteral("Ann"));
  EXPECT_EQ(name->cursorPosition(), 1);
  QTest::keyClicks(name, "e");
  EXPECT_EQ(doc_.particulars.name, "Aenn");
}

// --- birth date, character by character ----------------------------------------------------------

struct BirthDateCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  const char* typed;
  // The text still in the field after the last key, which is shorter than the typed one when a
  // check has cut it.
  const char* left;
  // The messages expected, in order; empty for a date that is accepted.
  std::vector<std::string> messages;
};

// The fixture is a plain Test, so the parameter interface is added to it for TEST_P to have
// GetParam().
class BirthDateTyping : public InputViewTest,
                        public ::testing::WithParamInterface<BirthDateCase> {};

TEST_P(BirthDateTyping, ChecksEveryKeystroke) {
  Show();
  const BirthDateCase& c = GetParam();
  Edit(ctl::kBirthDate)->setFocus();
  // Sends one key event for each character, so the check runs on every unfinished text on the way,
  // and a cut takes effect before the next key arrives.
  QTest::keyClicks(Edit(ctl::kBirthDate), QString::fromLatin1(c.typed));
  EXPECT_EQ(Text(ctl::kBirthDate).toStdString(), c.left);
  EXPECT_EQ(Texts(), c.messages);
  for (const auto& r : prompter_.Records()) {
    EXPECT_EQ(r.message.caption, "Stop!");
    EXPECT_EQ(r.message.icon, MessageIcon::Stop);
  }
  EXPECT_EQ(Focus(), Edit(ctl::kBirthDate));
}

// A key is refused as soon as no valid date can follow. For "13" the 1 is kept and the 3 goes. For
// "02/3" the first digit of the day is enough, since no day of February begins with 3; the limit
// is 29 because the year is not known yet. A year past the clock's loses its last two digits, so
// "04/01/2026" goes back to "04/01/20", while "04/01/18" loses only the 8.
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
  doc_.MenuRecord(1) = Record({kEggRow, kButterRow}, "Breakfast");
  Show();
  // The second row is remembered as text, so that even a change of format in a row nobody edited
  // would be noticed.
  std::vector<QString> row2;
  for (int id : {ctl::kGrams[1], ctl::kProtein[1], ctl::kFat[1], ctl::kCarb[1], ctl::kCalories[1]})
    row2.push_back(Text(id));
  Type(ctl::kGrams[0], "80");
  // The row is recalculated when the grams field is left, not at each key; otherwise the 8 of "80"
  // would count as 8 g for a moment.
  LeaveTo(ctl::kGrams[1]);
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_EQ(Number(ctl::kGrams[0]), 80);
  // 80 g is 0.8 of the 100 g the record's figures stand for: 12.5 x 0.8 = 10 g of protein and 140
  // x 0.8 = 112 kcal.
  EXPECT_DOUBLE_EQ(Number(ctl::kProtein[0]), 10);
  EXPECT_DOUBLE_EQ(Number(ctl::kFat[0]), 8);
  EXPECT_DOUBLE_EQ(Number(ctl::kCarb[0]), 0.8);
  EXPECT_DOUBLE_EQ(Number(ctl::kCalories[0]), 112);
  std::vector<QString> row2After;
  for (int id : {ctl::kGrams[1], ctl::kProtein[1], ctl::kFat[1], ctl::kCarb[1], ctl::kCalories[1]})
    row2After.push_back(Text(id));
  EXPECT_EQ(row2After, row2);
  // The new egg row plus the unchanged butter row: 10 + 0.85, 8 + 81.11 and 112 + 717.
  EXPECT_DOUBLE_EQ(Number(ctl::kTotalProtein), 10.85);
  EXPECT_DOUBLE_EQ(Number(ctl::kTotalFat), 89.11);
  EXPECT_DOUBLE_EQ(Number(ctl::kTotalCalories), 829);
}

TEST_F(InputViewTest, NavigationStoresTheMenuAndReloadsIt) {
  doc_.MenuRecord(1) = Record({kEggRow, kButterRow}, "Breakfast");
  Show();
  Type(ctl::kGrams[0], "80");
  LeaveTo(ctl::kGrams[1]);
  // Going on stores menu 1 with its 80 g before menu 2 is loaded. Menu 2 has no record yet, so its
  // fields have to come up empty rather than keep the values of menu 1.
  view_->Form().NextMenuCommand();
  EXPECT_EQ(Text(ctl::kMenuNumber), "2");
  EXPECT_EQ(Text(ctl::kFood[0]), "");
  EXPECT_EQ(Text(ctl::kMenuName), "");
  view_->Form().PreviousMenuCommand();
  EXPECT_EQ(Text(ctl::kMenuNumber), "1");
  EXPECT_EQ(Text(ctl::kFood[0]), "Egg");
  // 80 rather than the 50 of the original record proves that the edit went through the document
  // and back.
  EXPECT_EQ(Number(ctl::kGrams[0]), 80);
  EXPECT_EQ(Text(ctl::kMenuName), "Breakfast");

  // The menu-number field jumps to the typed menu when it is left.
  Type(ctl::kMenuNumber, "2");
  // The jump happens when the number field is left. Until then the typed number has no effect on
  // the menu shown.
  LeaveTo(ctl::kName);
  EXPECT_EQ(view_->Form().plan.menu.number, 2);
  EXPECT_EQ(Text(ctl::kFood[0]), "");
  EXPECT_TRUE(prompter_.Records().empty());

  // Typing a menu name stores the menu at once.
  Type(ctl::kMenuName, "Snack");
  const std::string& menu2 = doc_.MenuRecord(2);
  // Checked with ASSERT because size() - 7 would wrap round for a shorter string and substr()
  // would throw.
  ASSERT_GE(menu2.size(), 7u);
  // A record ends with the menu's name between two separators, and "^Snack^" is exactly 7
  // characters long.
  EXPECT_EQ(menu2.substr(menu2.size() - 7), "^Snack^");
}

// --- check boxes ---------------------------------------------------------------------------------

TEST_F(InputViewTest, AClickOnAUnitBoxIsDecidedByItsHandler) {
  Show();
  Type(ctl::kWeight, "44");
  QCheckBox* kilograms = view_->CheckBox(ctl::kKilograms);
  QCheckBox* pounds = view_->CheckBox(ctl::kPounds);

  // Planned before the click, since the handler asks its question while the click is being
  // handled.
  prompter_.Plan(MessageAnswer::No);  // Keep as Pounds: the weight is in pounds
  QTest::mouseClick(pounds, Qt::LeftButton);
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, "Convert the weight 44 lbs to 19.95 kg?");
  EXPECT_TRUE(pounds->isChecked());
  EXPECT_FALSE(kilograms->isChecked());
  EXPECT_EQ(Text(ctl::kWeight), "44");
  // The click took the focus, so the weight field was left (and stored) before the handler ran.
  EXPECT_EQ(Focus(), pounds);
  // The stored form of a whole number ends in a point, while the field goes on showing "44".
  EXPECT_EQ(doc_.particulars.weight, "44.");

  // The weight now counts as pounds, so a click on the box already checked offers the conversion
  // again. Yes replaces the number and moves the check to Kilograms.
  prompter_.Plan(MessageAnswer::Yes);
  QTest::mouseClick(pounds, Qt::LeftButton);
  ASSERT_EQ(prompter_.Records().size(), 2u);
  EXPECT_FALSE(pounds->isChecked());
  EXPECT_TRUE(kilograms->isChecked());
  EXPECT_EQ(Text(ctl::kWeight), "19.95");
  EXPECT_EQ(doc_.particulars.weight, "19.95");

  // Right after the conversion a click on Pounds asks nothing and keeps the kilograms.
  QTest::mouseClick(pounds, Qt::LeftButton);
  // Still two records: no third question was asked. Nor did Qt's own toggling of the clicked box
  // stand, because the handler put both boxes back.
  EXPECT_EQ(prompter_.Records().size(), 2u);
  EXPECT_TRUE(kilograms->isChecked());
  EXPECT_FALSE(pounds->isChecked());
  EXPECT_EQ(Text(ctl::kWeight), "19.95");

  // Girl after Boy: the handler checks one and clears the other.
  QTest::mouseClick(view_->CheckBox(ctl::kGirl), Qt::LeftButton);
  EXPECT_TRUE(view_->CheckBox(ctl::kGirl)->isChecked());
  EXPECT_FALSE(view_->CheckBox(ctl::kBoy)->isChecked());
  QTest::mouseClick(view_->CheckBox(ctl::kGirl), Qt::LeftButton);  // a second click keeps it
  EXPECT_TRUE(view_->CheckBox(ctl::kGirl)->isChecked());
}

// --- the document's character set ----------------------------------------------------------------

TEST_F(InputViewTest, TextTheDocumentCannotHoldIsRefusedWhereItIsTyped) {
  Show();
  Edit(ctl::kName)->setFocus();
  // These characters are sent as key events that carry their text, because QTest has no key for
  // the euro sign.
  KeyText(Edit(ctl::kName), QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC"));  // "Zoë €": Windows-1252
  // The document holds one Windows-1252 byte for each character: EB for the e with diaeresis and
  // 80 for the euro sign, where UTF-8 would need two and three.
  EXPECT_EQ(doc_.particulars.name, "Zo\xEB \x80");
  EXPECT_TRUE(prompter_.Records().empty());

  // Omega has no Windows-1252 byte, so it could not be stored. The key is refused with a message
  // that names the code point, and both the field and the document keep what they had.
  KeyText(Edit(ctl::kName), QString::fromUtf8("\xCE\xA9"));  // "Ω" is not
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.caption, "Stop!");
  EXPECT_NE(prompter_.Records()[0].message.text.find("U+03A9"), std::string::npos);
  EXPECT_EQ(Text(ctl::kName), QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC"));
  EXPECT_EQ(doc_.particulars.name, "Zo\xEB \x80");
  // GetText() gives the text in the document's bytes, not in UTF-8, so the form's handlers can
  // store it as it is.
  EXPECT_EQ(view_->GetText(ctl::kName), "Zo\xEB \x80");

  // The same in a field without a change handler: refused, and the field keeps its old text.
  Type(ctl::kHeight, "12");
  KeyText(Edit(ctl::kHeight), QString::fromUtf8("\xCE\xA9"));
  EXPECT_EQ(prompter_.Records().size(), 2u);
  EXPECT_EQ(Text(ctl::kHeight), "12");

  // A control character pasted in: Windows-1252 has it, a document may not hold it.
  Edit(ctl::kName)->setFocus();
  // insert() brings the character in without a key event, as pasting does, so the check has to sit
  // on the change of the text and not on the keyboard.
  Edit(ctl::kName)->insert(QString(QChar(0x1B)));
  // The third message in all: the two omegas, in the name and in the height, came before it.
  ASSERT_EQ(prompter_.Records().size(), 3u);
  EXPECT_NE(prompter_.Records()[2].message.text.find("U+001B"), std::string::npos);
  EXPECT_EQ(doc_.particulars.name, "Zo\xEB \x80");
}

}  // namespace
}  // namespace dietorix
