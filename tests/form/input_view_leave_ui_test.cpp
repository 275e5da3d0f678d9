// Leaving fields as a user does: passing through changes nothing, a bad text is reported where it
// stands and never costs another field its value, dates are taken as typed, and every window of a
// document shows what another one changed.

#include <QCheckBox>

#include "document/document_file.h"
#include "form/input_view_fixture.h"
#include "platform/control_ids.h"

namespace dietorix {
namespace {

// A complete child with a computed plan and a balanced menu of two foods.
void MakeCompleteDocument(ChildDocument& doc) {
  doc.particulars = {"Sam", "0", "04/01/2019", "110.", "0", "20.", "0"};
  doc.prescription = {"4.", "3", "", ""};
  doc.MenuRecord(1) = Record({kEggRow, kButterRow}, "Breakfast");
}

// Every editable field of the form, in reading order.
std::vector<int> EditableFields() {
  std::vector<int> ids = {ctl::kName,  ctl::kBirthDate, ctl::kHeight,        ctl::kWeight,
                          ctl::kRatio, ctl::kMeals,     ctl::kCaloriesPerKg, ctl::kCaloriesPerDay};
  for (int id : ctl::kGrams) ids.push_back(id);
  ids.push_back(ctl::kMenuNumber);
  ids.push_back(ctl::kMenuName);
  return ids;
}

TEST_F(InputViewTest, PassingThroughEveryFieldFiveTimesChangesNothing) {
  MakeCompleteDocument(doc_);
  prompter_.SetFallback([](const Message& m) { return m.defaultAnswer; });
  Show();
  view_->Form().CalculateDietPlanCommand();
  view_->Form().RecalculateBalanceCommand();
  doc_.SetModifiedFlag(false);
  prompter_.Clear();
  const DocumentStrings strings = StringsOf(doc_);
  std::vector<QString> shown;
  for (int id : EditableFields()) shown.push_back(Text(id));

  for (int round = 0; round < 5; ++round)
    for (int id : EditableFields()) Edit(id)->setFocus(Qt::TabFocusReason);
  Edit(ctl::kName)->setFocus(Qt::TabFocusReason);

  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_EQ(StringsOf(doc_), strings);
  EXPECT_FALSE(doc_.IsModified());
  std::size_t i = 0;
  for (int id : EditableFields()) EXPECT_EQ(Text(id), shown[i++]) << "field " << id;
}

TEST_F(InputViewTest, EachGramsFieldLeftSetsItsOwnRowAndNoOther) {
  doc_.particulars = {"Sam", "0", "04/01/2019", "110.", "0", "20.", "0"};
  doc_.prescription = {"4.", "3", "", ""};
  doc_.MenuRecord(1) = Record({kEggRow, kEggRow, kEggRow, kEggRow, kEggRow, kEggRow}, "Eggs");
  prompter_.SetFallback([](const Message& m) { return m.defaultAnswer; });
  Show();
  for (int row = 0; row < 6; ++row) {
    Type(ctl::kGrams[row], QString::number(10 + row));
    LeaveTo(ctl::kMenuName);
    const Menu& menu = view_->Form().plan.menu;
    for (int other = 0; other < 6; ++other)
      EXPECT_EQ(menu.rows[other].grams, other <= row ? 10 + other : 50) << "left row " << row + 1;
  }
}

TEST_F(InputViewTest, ABadGramsTextIsReportedWhereItIsAndNeverCostsTheRatioItsValue) {
  MakeCompleteDocument(doc_);
  prompter_.SetFallback([](const Message& m) { return m.defaultAnswer; });
  Show();
  Type(ctl::kGrams[4], "abc");  // a row without a food
  LeaveTo(ctl::kRatio);
  ASSERT_EQ(Texts(), std::vector<std::string>{"Please enter a number."});
  EXPECT_EQ(Focus(), Edit(ctl::kGrams[4]));
  Type(ctl::kGrams[4], "7");
  prompter_.Clear();
  Type(ctl::kRatio, "3.5");
  LeaveTo(ctl::kMeals);
  EXPECT_EQ(Text(ctl::kRatio), QStringLiteral("3.5"));
  EXPECT_EQ(doc_.prescription.ratio, "3.5");
  EXPECT_EQ(view_->Form().plan.prescription.ratio, 3.5);
  for (const std::string& text : Texts()) EXPECT_NE(text, "Please enter a number.");
}

TEST_F(InputViewTest, ABirthDateAfterTodayIsRefusedWhenItIsComplete) {
  Show();  // today is 15 June 2025
  Type(ctl::kBirthDate, "06/16/2025");
  EXPECT_EQ(Texts(), std::vector<std::string>{"The birth date is after today."});
  EXPECT_EQ(Text(ctl::kBirthDate), QStringLiteral("06/16/20"));
  prompter_.Clear();
  Type(ctl::kBirthDate, "06/15/2025");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(InputViewTest, AOneDigitMonthAndDayAreTakenWithTheirZerosWhenTheDateIsLeft) {
  Show();
  Type(ctl::kBirthDate, "4/1/2019");
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(Text(ctl::kBirthDate), QStringLiteral("4/1/2019"));  // as typed while typing
  LeaveTo(ctl::kHeight);
  EXPECT_EQ(Text(ctl::kBirthDate), QStringLiteral("04/01/2019"));
  EXPECT_EQ(doc_.particulars.birthDate, "04/01/2019");
}

TEST_F(InputViewTest, EveryWindowOfTheDocumentShowsWhatAnotherOneChanged) {
  MakeCompleteDocument(doc_);
  prompter_.SetFallback([](const Message& m) { return m.defaultAnswer; });
  Show();
  MenuFormWidget other(doc_, profile_, prompter_);
  other.Form().Services().now = [] { return kNow; };
  other.show();
  QApplication::processEvents();
  QApplication::setActiveWindow(view_.get());  // the user works in the first window
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), view_.get());

  Type(ctl::kName, "Samuel");
  EXPECT_EQ(other.Edit(ctl::kName)->text(), QStringLiteral("Samuel"));
  Type(ctl::kRatio, "3");
  LeaveTo(ctl::kMeals);
  EXPECT_EQ(doc_.prescription.ratio, "3.");
  EXPECT_EQ(other.Edit(ctl::kRatio)->text(), QStringLiteral("3"));
  EXPECT_EQ(other.Edit(ctl::kMealFat)->text(), Text(ctl::kMealFat));  // the new allowance
  view_->CheckBox(ctl::kGirl)->click();
  EXPECT_TRUE(other.CheckBox(ctl::kGirl)->isChecked());

  // A menu stored in one window is shown by the other on the same menu.
  Type(ctl::kGrams[0], "80");
  LeaveTo(ctl::kMenuName);
  Type(ctl::kMenuName, "Lunch");  // stores the menu
  EXPECT_EQ(other.Edit(ctl::kMenuName)->text(), QStringLiteral("Lunch"));
  EXPECT_EQ(other.Edit(ctl::kGrams[0])->text(), QStringLiteral("80"));
  EXPECT_EQ(other.Form().plan.menu.rows[0].grams, 80);
}

}  // namespace
}  // namespace dietorix
