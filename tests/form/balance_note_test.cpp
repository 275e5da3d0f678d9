// A balancing that runs out of its cycle budget stops short; the form says so in the status bar
// and takes the note away after the next balancing that ends normally.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/menu_record.h"
#include "form_fixture.h"

namespace dietorix::testing {
namespace {

const std::string kEmptyRows =
    "0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^"
    "0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^";

class BalanceNoteTest : public FormTest {
 protected:
  void SetUp() override {
    form_.Services().statusText = [this](const std::string& text) { notes_.push_back(text); };
    form_.plan.allowance = {10, 40, 5, 400};
    form_.plan.prescription.ratio = 4;
  }
  void Load(const std::string& rows) { LoadMenuRecord(form_.plan, rows + kEmptyRows + "Menu^"); }

  std::vector<std::string> notes_;
};

// Two foods of a billion grams without calories: the scaling cannot bring them down, and the
// drivers would need hundreds of millions of cycles.
const std::string kHostileRows =
    "1000000000.^1.^Lard^0^0.5^3.^0.2^0.^"
    "1000000000.^1.^Sugar^0^0.^0.^1.^0.^";
const std::string kRealRows =
    "100.^100.^Heavy cream^0^2.1^36.1^2.8^340.^50.^50.^Egg^0^6.3^5.^0.4^72.^";

TEST_F(BalanceNoteTest, StoppingShortIsNotedAndTheNextNormalBalancingTakesTheNoteAway) {
  Load(kHostileRows);
  form_.RecalculateBalanceCommand();
  ASSERT_EQ(notes_,
            std::vector<std::string>{"The menu could not be balanced: a food has no calories."});
  // As the scaling before the first pass left it, and stored like any balanced menu.
  EXPECT_EQ(form_.plan.menu.rows[0].grams, 1e9);
  EXPECT_EQ(form_.plan.balancePasses, 100);
  EXPECT_EQ(doc_.MenuRecord(1), EncodeMenuRecord(form_.plan.menu));
  EXPECT_TRUE(prompter_.Records().empty());

  Load(kRealRows);
  form_.ResetMenuCommand();
  // The note of the normal balancing is its outcome against the prescription.
  ASSERT_EQ(notes_.size(), 2u);
  EXPECT_EQ(notes_[0], "The menu could not be balanced: a food has no calories.");
  EXPECT_EQ(notes_[1],
            "Menu 1: ratio 3.91 is 2.3 % below 4:1. Balance Exactly (Ctrl+Shift+R) can meet it.");
  EXPECT_FALSE(form_.plan.balanceStoppedShort);
}

TEST_F(BalanceNoteTest, FoodSelectionsThatBalanceReportToo) {
  // Servings of a billion grams without calories: the drivers would walk them down ten grams a
  // cycle.
  FoodSelections foods{};
  foods[0] = {"Lard", 1000000000, 0, 3000000, 0, 0};
  foods[1] = {"Sugar", 1000000000, 0, 0, 1000000, 0};
  form_.ApplyFoodSelections(foods);
  EXPECT_EQ(notes_,
            std::vector<std::string>{"The menu could not be balanced: a food has no calories."});
}

}  // namespace
}  // namespace dietorix::testing
