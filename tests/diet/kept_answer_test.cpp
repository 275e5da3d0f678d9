// The ideal-weight question for one document's child: its "Do not ask again" box, and the answer
// kept with it for as long as the height, weight and sex stay those it was given for.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "diet/diet_plan.h"
#include "diet/diet_plan_fixture.h"
#include "document/dietorix_doc.h"
#include "model/planner.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using namespace diet_plan_fixture;

class KeptIdealWeightAnswer : public testing::Test {
 protected:
  // The boy of the form tests: 110 cm and 20 kg, over his ideal 18.75 kg, so the plan asks.
  KeptIdealWeightAnswer() { GiveBoy(plan_); }

  bool Calculate() { return CalculateDietPlan(plan_, kNow, AskingPrompts(prompter_, doc_)); }
  std::size_t Asked() const { return prompter_.Records().size(); }

  static constexpr std::time_t kNow = 1749988800;  // 15 June 2025, noon UTC
  ScopedTimeZone tz_{"UTC"};
  ChildDocument doc_;
  Planner plan_{doc_};
  ScriptedPrompter prompter_;
};

TEST_F(KeptIdealWeightAnswer, TheQuestionOffersTheBoxAndAsksEveryTimeWhileItIsLeftUnchecked) {
  prompter_.Plan(MessageAnswer::Ok);
  prompter_.Plan(MessageAnswer::Cancel);
  ASSERT_TRUE(Calculate());
  EXPECT_DOUBLE_EQ(plan_.dietWeight, 18.75);
  ASSERT_TRUE(Calculate());
  EXPECT_DOUBLE_EQ(plan_.dietWeight, 20);
  ASSERT_EQ(Asked(), 2u);
  for (const auto& record : prompter_.Records()) {
    EXPECT_EQ(record.message.text, IdealWeightQuestion(0, 0).text);
    EXPECT_EQ(record.message.checkBox,
              "Do not ask again for this child while the height, weight and sex stay the same");
    EXPECT_FALSE(record.checked);
  }
  EXPECT_FALSE(doc_.keptIdealWeightAnswer.has_value());
  EXPECT_EQ(prompter_.Unplanned(), 0);
}

TEST_F(KeptIdealWeightAnswer, ACheckedAnswerHoldsForTheSameParticularsOfThisDocumentOnly) {
  for (const MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
    SCOPED_TRACE(answer == MessageAnswer::Ok ? "ideal weight" : "actual weight");
    doc_.keptIdealWeightAnswer.reset();
    prompter_.Clear();
    const double expected = answer == MessageAnswer::Ok ? 18.75 : 20;
    prompter_.Plan(answer, true);
    ASSERT_TRUE(Calculate());
    ASSERT_TRUE(Calculate());
    ASSERT_TRUE(RecalculateDietPlan(plan_, kNow, AskingPrompts(prompter_, doc_)));
    EXPECT_EQ(Asked(), 1u);
    EXPECT_DOUBLE_EQ(plan_.dietWeight, expected);
    EXPECT_EQ(prompter_.Unplanned(), 0);
  }

  // Another document (or this one opened again) has kept nothing.
  ChildDocument other;
  Planner otherPlan(other);
  GiveBoy(otherPlan);
  prompter_.Plan(MessageAnswer::Ok);
  ASSERT_TRUE(CalculateDietPlan(otherPlan, kNow, AskingPrompts(prompter_, other)));
  EXPECT_EQ(Asked(), 2u);

  // Without a document to keep it in, the question offers no box.
  prompter_.Plan(MessageAnswer::Ok, true);
  ASSERT_TRUE(CalculateDietPlan(plan_, kNow, AskingPrompts(prompter_)));
  ASSERT_EQ(Asked(), 3u);
  EXPECT_TRUE(prompter_.Records().back().message.checkBox.empty());
  EXPECT_FALSE(prompter_.Records().back().checked);
}

struct Change {
  const char* name;
  std::function<void(ChildInfo&)> apply;
};

TEST_F(KeptIdealWeightAnswer, AnotherHeightWeightOrSexAsksAgainAndDropsTheKeptAnswer) {
  const std::vector<Change> changes{
      {"weight", [](ChildInfo& c) { c.weight = 21; }},
      {"height", [](ChildInfo& c) { c.height = 112; }},
      {"sex", [](ChildInfo& c) { c.sex = Sex::Girl; }},
      {"weight in pounds",
       [](ChildInfo& c) {
         c.weight = 44;
         c.weightUnit = WeightUnit::Pounds;
       }},
      {"height in inches",
       [](ChildInfo& c) {
         c.height = 43.5;
         c.heightUnit = HeightUnit::Inches;
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    GiveBoy(plan_);
    doc_.keptIdealWeightAnswer.reset();
    prompter_.Clear();
    prompter_.Plan(MessageAnswer::Ok, true);
    ASSERT_TRUE(Calculate());
    ASSERT_TRUE(doc_.keptIdealWeightAnswer.has_value());

    change.apply(plan_.child);
    prompter_.Plan(MessageAnswer::Cancel);
    ASSERT_TRUE(Calculate());
    EXPECT_EQ(Asked(), 2u);
    EXPECT_FALSE(doc_.keptIdealWeightAnswer.has_value());
    // Back to the particulars first answered for: the dropped answer does not come back.
    GiveBoy(plan_);
    prompter_.Plan(MessageAnswer::Cancel);
    ASSERT_TRUE(Calculate());
    EXPECT_EQ(Asked(), 3u);
    EXPECT_DOUBLE_EQ(plan_.dietWeight, 20);
    EXPECT_EQ(prompter_.Unplanned(), 0);
  }
}

}  // namespace
}  // namespace dietorix
