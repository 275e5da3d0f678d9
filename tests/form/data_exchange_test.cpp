/*
 * Checks how values pass between the plan held by the form and the text in its controls. Showing
 * writes the plan out to the fields, and ReadField takes the text of one field back into the plan,
 * or refuses it with a message and puts the focus on that field. The tests therefore show first,
 * change a control's text, read the field, and then look at the plan, the prompter's records and
 * the focus. Further tests cover stored number texts that must survive an untouched field, and the
 * conditions under which IsComplete accepts a plan.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "domain/number_text.h"
#include "form_fixture.h"

namespace dietorix::testing {
namespace {

constexpr const char* kCaption = kApplicationCaption;

// The exchange order, field by field.
const std::vector<int> kOrder = {
    128, 129, 214, 220, 230, 233, 242, 244, 245, 246, 247, 248, 212, 218, 224, 227, 236, 239, 211,
    217, 223, 228, 235, 240, 209, 215, 221, 231, 232, 243, 213, 219, 225, 226, 237, 238, 208, 210,
    216, 222, 229, 234, 241, 135, 134, 139, 138, 137, 136, 133, 249, 132, 131, 130, 250};
// Fields read as plain text. The rest of kOrder is read as numbers, so the first test gives these
// "x" and the others "7".
const std::set<int> kTextFields = {128, 129, 214, 220, 230, 233, 242, 208, 249};

// Each field, with good and with bad text, gets its own document and rig, so nothing read in one
// round can hide a wrong read in the next.
TEST(DataExchange, ReadingAFieldTakesThatFieldAloneAndARefusalChangesNothing) {
  ASSERT_EQ(kOrder.size(), 55u);
  for (const int readId : kOrder) {
    for (const bool bad : {false, true}) {
      if (bad && kTextFields.count(readId) && readId != ctl::kName) continue;  // cannot fail
      SCOPED_TRACE("field " + std::to_string(readId) + (bad ? " with bad text" : ""));
      ChildDocument doc;
      FormRig rig(doc);
      InputForm& form = rig.form;
      NotifyingControls& controls = rig.controls;
      form.ShowFields();
      // "7" is valid in each numeric field, the menu number with its 1 to 21 included, and differs
      // from the defaults "0" and "1". A field read by mistake would thus show up below.
      for (int id : kOrder) controls.SetText(id, kTextFields.count(id) ? "x" : "7");
      // 36 characters is one more than the name may hold. "7x" begins with a good digit, so a
      // reader that stopped at the first odd character would wrongly take it as 7.
      if (bad) controls.SetText(readId, readId == ctl::kName ? std::string(36, 'n') : "7x");

      EXPECT_EQ(form.ReadField(readId), !bad);
      if (bad) {
        ASSERT_EQ(rig.prompter.Records().size(), 1u);
        EXPECT_EQ(rig.prompter.Records()[0].message.caption, kCaption);
        EXPECT_EQ(rig.prompter.Records()[0].message.icon, MessageIcon::Exclamation);
        EXPECT_EQ(controls.Focus(), readId);
      } else {
        EXPECT_TRUE(rig.prompter.Records().empty());
      }
      // Showing the model again tells what the read took: the field read, nothing else.
      form.ShowFields();
      for (const int id : kOrder) {
        const bool text = kTextFields.count(id) != 0;
        // What an untouched plan shows: empty text, menu number 1, and 0 in the other numeric
        // fields.
        std::string expected = text ? "" : id == ctl::kMenuNumber ? "1" : "0";
        if (id == readId && !bad) expected = text ? "x" : "7";
        EXPECT_EQ(controls.GetText(id), expected) << "field " << id;
      }
    }
  }
}

class DataExchangeTest : public FormTest {};

TEST_F(DataExchangeTest, ShowsDoublesWithFifteenDigitsNoExponentAndIntegersAsDecimals) {
  form_.plan.child.height = 101.6;
  form_.plan.child.weight = 1.0 / 3.0;
  form_.plan.prescription.ratio = 0;
  // The grams of the row at index 5 appear in field 243, which is checked by its number below.
  form_.plan.menu.rows[5].grams = 1.5e20;
  form_.plan.prescription.mealsPerDay = -2;
  form_.plan.menu.number = 21;
  form_.plan.child.name = "Ann";
  Show();
  EXPECT_EQ(controls_.GetText(ctl::kHeight), "101.6");
  EXPECT_EQ(controls_.GetText(ctl::kWeight), "0.333333333333333");
  EXPECT_EQ(controls_.GetText(ctl::kRatio), "0");
  EXPECT_EQ(controls_.GetText(243), "150000000000000000000");
  EXPECT_EQ(controls_.GetText(ctl::kMeals), "-2");
  EXPECT_EQ(controls_.GetText(ctl::kMenuNumber), "21");
  EXPECT_EQ(controls_.GetText(ctl::kName), "Ann");

  // What is shown reads back as it stands.
  for (int id : kOrder) EXPECT_TRUE(form_.ReadField(id)) << id;
  // These come back exactly. The weight is not compared, because 0.333333333333333 has lost the
  // digits after the fifteenth and is no longer 1.0 / 3.0.
  EXPECT_EQ(form_.plan.child.height, 101.6);
  EXPECT_EQ(form_.plan.prescription.mealsPerDay, -2);
  EXPECT_EQ(form_.plan.menu.number, 21);
  EXPECT_TRUE(prompter_.Records().empty());
}

// What a document stores, what its field shows, and what leaving the field unchanged stores.
struct Shown {
  const char* stored;
  const char* shown;
};

// Runs once for each Shown, with the same stored text placed in six numeric fields.
class NumberDisplayTest : public FormTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(NumberDisplayTest, AFigureShowsAsWrittenAndLeftUnchangedKeepsItsStoredText) {
  const Shown& c = GetParam();
  doc_.particulars.height = c.stored;
  doc_.particulars.heightUnit = "0";
  doc_.particulars.weight = c.stored;
  doc_.prescription.ratio = c.stored;
  doc_.prescription.caloriesPerKg = c.stored;
  doc_.prescription.caloriesPerDay = c.stored;
  doc_.allowance.protein = c.stored;
  form_.InitializeForm();
  // Copied after InitializeForm, so the comparisons below cover only what leaving the fields does
  // to the document.
  const ChildDocument before = doc_;
  for (int id : {ctl::kHeight, ctl::kWeight, ctl::kRatio, ctl::kCaloriesPerKg, ctl::kCaloriesPerDay,
                 ctl::kMealProtein})
    EXPECT_EQ(controls_.GetText(id), c.shown) << "field " << id;
  // Each field left as it shows: nothing reaches the
  // document, and the figures read from the shown texts are the stored ones.
  EXPECT_TRUE(form_.HeightLeft());
  EXPECT_TRUE(form_.WeightLeft());
  // An unchanged ratio passes even at 0 or -2.5, although a newly typed ratio below 1 is raised to
  // 1. Applying that rule here would rewrite the document's "-2.5".
  EXPECT_TRUE(form_.RatioLeft());
  EXPECT_TRUE(form_.CaloriesPerKgLeft());
  EXPECT_TRUE(form_.CaloriesPerDayLeft());
  EXPECT_EQ(doc_.particulars, before.particulars);
  EXPECT_EQ(doc_.prescription, before.prescription);
  EXPECT_EQ(doc_.allowance, before.allowance);
  EXPECT_FALSE(doc_.IsModified());
  // Reading fills the plan from the shown text, so the exact comparisons below prove that the
  // display lost nothing: "6.e-002" shows as "0.06", and both give the same double.
  for (int id : {ctl::kHeight, ctl::kRatio}) {
    ASSERT_TRUE(form_.ReadField(id));
  }
  EXPECT_EQ(form_.plan.child.height, TextToDouble(c.stored));
  EXPECT_EQ(form_.plan.prescription.ratio, TextToDouble(c.stored));
  EXPECT_TRUE(prompter_.Records().empty());
}

// The stored forms include a bare trailing point and three-digit exponents. The shown forms have
// neither, so 1.78e-015 is written out with fourteen zeros after the point.
INSTANTIATE_TEST_SUITE_P(Texts, NumberDisplayTest,
                         ::testing::Values(Shown{"4.", "4"}, Shown{"105.", "105"},
                                           Shown{"19.5", "19.5"}, Shown{"6.e-002", "0.06"},
                                           Shown{"1.78e-015", "0.00000000000000178"},
                                           Shown{"1.5e+020", "150000000000000000000"},
                                           Shown{"0.", "0"}, Shown{"-2.5", "-2.5"},
                                           Shown{"101.6", "101.6"},
                                           Shown{"0.3333333333", "0.3333333333"}),
                         [](const auto& info) {
                           // A test name may hold only letters, digits and underscores, so
                           // "6.e-002" becomes "6_e_002". Names must also be unique: two stored
                           // texts that differ only in punctuation would collide.
                           std::string name;
                           for (const char* p = info.param.stored; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST_F(DataExchangeTest, ShowingTheModelWritesOnlyTheFieldsThatDifferInTheExchangeOrder) {
  Show();
  controls_.writes.clear();
  Show();
  EXPECT_TRUE(controls_.writes.empty());
  // The changes are made in the reverse of the expected writes, so the order recorded comes from
  // the exchange and not from the assignments.
  form_.plan.child.height = 101.6;
  form_.plan.menu.name = "Lunch";
  form_.plan.child.name = "Ann";
  Show();
  EXPECT_EQ(controls_.writes, (std::vector<int>{ctl::kName, ctl::kMenuName, ctl::kHeight}));
}

TEST_F(DataExchangeTest, LettersInTheHeightAreRefusedAndLeaveTheHeightAlone) {
  form_.plan.child.height = 95.5;
  Show();
  controls_.SetText(ctl::kWeight, "21.5");  // another field: not read with the height
  controls_.SetText(ctl::kHeight, "abc");
  EXPECT_FALSE(form_.ReadField(ctl::kHeight));
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Please enter a number."});
  EXPECT_EQ(controls_.Focus(), ctl::kHeight);
  EXPECT_EQ(form_.plan.child.height, 95.5);
  EXPECT_EQ(form_.plan.child.weight, 0);
  EXPECT_EQ(controls_.GetText(ctl::kWeight), "21.5");  // and what was typed there stays
}

// 35 characters is the longest name taken. The refused name uses another letter, so cutting it to
// its first 35 characters instead of refusing it would be noticed.
TEST_F(DataExchangeTest, NameOfThirtySixCharactersIsRefusedWhole) {
  form_.plan.child.name = "Ann";
  Show();
  controls_.SetText(ctl::kName, std::string(35, 'a'));
  EXPECT_TRUE(form_.ReadField(ctl::kName));
  EXPECT_EQ(form_.plan.child.name, std::string(35, 'a'));

  controls_.SetText(ctl::kName, std::string(36, 'b'));
  EXPECT_FALSE(form_.ReadField(ctl::kName));
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Please enter no more than 35 characters."});
  EXPECT_EQ(controls_.Focus(), ctl::kName);
  EXPECT_EQ(form_.plan.child.name, std::string(35, 'a'));
}

// The range is checked after the value is taken: ReadField returns false, yet the plan holds 25. A
// caller must not assume that false means an unchanged plan, as it does for text that is no
// number.
TEST_F(DataExchangeTest, MenuNumberOutsideOneToTwentyOneIsTakenThenReported) {
  Show();
  controls_.SetText(ctl::kMenuNumber, "25");
  EXPECT_FALSE(form_.ReadField(ctl::kMenuNumber));
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer between 1 and 21."});
  EXPECT_EQ(prompter_.Records()[0].message.caption, kCaption);
  EXPECT_EQ(form_.plan.menu.number, 25);
  EXPECT_EQ(controls_.Focus(), ctl::kMenuNumber);
}

// The cases sit on both ends of the range, -32768 and 32767, and one past the upper end. Blanks
// around the number are allowed, while an empty field or trailing words are not.
TEST_F(DataExchangeTest, IntegerFieldsRefuseWhatIsNoSixteenBitInteger) {
  struct Case {
    std::string text;
    bool accepted;
    int value;
  };
  const Case cases[] = {{"", false, 0},           {"3.5", false, 0},
                        {"2 meals", false, 0},    {" 4 ", true, 4},
                        {"-32768", true, -32768}, {"32767", true, 32767},
                        {"32768", false, 0},      {"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("meals text '" + c.text + "'");
    // Set back to 3 in each round, a value no case yields, so a refusal that still wrote to the
    // plan would show.
    form_.plan.prescription.mealsPerDay = 3;
    Show();
    prompter_.Clear();
    controls_.SetText(ctl::kMeals, c.text);
    EXPECT_EQ(form_.ReadField(ctl::kMeals), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(form_.plan.prescription.mealsPerDay, c.value);
      EXPECT_TRUE(prompter_.Records().empty());
    } else {
      EXPECT_EQ(form_.plan.prescription.mealsPerDay, 3);
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer."});
    }
  }
}

// "inf", "nan" and "0x10" are forms strtod accepts, and "1e999" overflows a double; the field
// refuses them all. A sign, an exponent and surrounding blanks or tabs are fine, so " -3e2\t"
// reads as -300.
TEST_F(DataExchangeTest, DoubleFieldsTakeOnlyOneFiniteNumber) {
  const std::pair<std::string, bool> cases[] = {{"12.5", true},   {" -3e2\t", true}, {"", false},
                                                {"1,5", false},   {"inf", false},    {"nan", false},
                                                {"1e999", false}, {"0x10", false}};
  for (const auto& [text, accepted] : cases) {
    SCOPED_TRACE("ratio text '" + text + "'");
    form_.plan.prescription.ratio = 4;
    Show();
    prompter_.Clear();
    controls_.SetText(ctl::kRatio, text);
    EXPECT_EQ(form_.ReadField(ctl::kRatio), accepted);
    if (!accepted) {
      EXPECT_EQ(form_.plan.prescription.ratio, 4);
      // A decimal comma is named as such, with the figure as the field takes it.
      EXPECT_EQ(MessageTexts(),
                std::vector<std::string>{
                    text == "1,5" ? "Please enter a number.\r\rA point separates the decimals: "
                                    "type 1.5, not 1,5."
                                  : "Please enter a number."});
    }
    EXPECT_TRUE(std::isfinite(form_.plan.prescription.ratio));
  }
}

TEST_F(DataExchangeTest, CompletenessNeedsEveryParticularAndAllThreeChoices) {
  MakeComplete();
  EXPECT_TRUE(IsComplete(form_.plan));
  // Each entry spoils a single particular. A zero or negative measure counts as missing, just like
  // an empty text or a choice not set.
  const std::vector<std::function<void(InputForm&)>> gaps = {
      [](InputForm& f) { f.plan.child.name.clear(); },
      [](InputForm& f) { f.plan.child.birthDate.clear(); },
      [](InputForm& f) { f.plan.child.height = 0; },
      [](InputForm& f) { f.plan.child.weight = -1; },
      [](InputForm& f) { f.plan.prescription.ratio = 0; },
      [](InputForm& f) { f.plan.prescription.mealsPerDay = 0; },
      [](InputForm& f) { f.plan.child.sex = Sex::NotSet; },
      [](InputForm& f) { f.plan.child.heightUnit = HeightUnit::NotSet; },
      [](InputForm& f) { f.plan.child.weightUnit = WeightUnit::NotSet; },
  };
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    // Fills in again what the previous gap removed. Without this, every later round would fail on
    // the first gap and prove nothing about its own.
    MakeComplete();
    gaps[i](form_);
    EXPECT_FALSE(IsComplete(form_.plan)) << "gap " << i;
  }
}

}  // namespace
}  // namespace dietorix::testing
