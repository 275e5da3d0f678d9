// Balance Exactly on a menu as a document may hold it, one line per item:
//
//   ratio 3
//   allowance 6.33 38.71 6.57 400.01        protein, fat, carbohydrate, calories
//   food Walnuts,30,4.59,19.6,2.1,196 45    a food line and its grams, the row computed
//   empty 0 1.5 0 12                        an empty row that holds these values
//
// Figures as any text gives them: real labels and hostile ones (values far below a hundredth of
// a gram, figures beyond any food, grams in the millions). Every solve must end well within
// libFuzzer's -timeout=1 (`make fuzz` sets it for this harness); grams it returns as met meet the
// prescription by the row arithmetic, and a menu it does not meet keeps its grams.

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "domain/number_text.h"
#include "food/food_database.h"
#include "fuzz_check.h"
#include "menu/exact_balance.h"
#include "menu/menu_arithmetic.h"

using namespace dietorix;

namespace {

struct Case {
  Menu menu;
  MealAllowance allowance;
  double ratio = 0;
};

Case Read(std::string_view input) {
  Case c;
  int row = 0;
  while (!input.empty()) {
    std::string_view line = fuzz::TakeField(input, '\n');
    const std::string_view word = fuzz::TakeField(line, ' ');
    auto number = [&] { return TextToDouble(fuzz::TakeField(line, ' ')); };
    if (word == "ratio") {
      c.ratio = number();
    } else if (word == "allowance") {
      c.allowance.protein = number();
      c.allowance.fat = number();
      c.allowance.carbohydrate = number();
      c.allowance.calories = number();
    } else if (word == "food" && row < kRows) {
      MenuRow& r = c.menu.rows[row++];
      r.label = LabelOf(SplitFoodLine(fuzz::TakeField(line, ' ')));
      r.grams = number();
      RecalculateRow(r);
    } else if (word == "empty" && row < kRows) {
      MenuRow& r = c.menu.rows[row++];
      for (Nutrient n : kNutrients) ValueOf(r, n) = number();
    }
  }
  UpdateMenuTotals(c.menu);
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case c = Read(fuzz::BytesOf(data, size));
  const ExactBalanceResult result = SolveExactBalance(c.menu, c.allowance, c.ratio);
  FUZZ_CHECK(!result.reason.empty(), "every verdict has a sentence");
  if (!result.Met()) {
    for (int r = 0; r < kRows; ++r)
      FUZZ_CHECK(std::bit_cast<std::uint64_t>(result.grams[r]) ==
                     std::bit_cast<std::uint64_t>(c.menu.rows[r].grams),
                 "a menu not met keeps its grams, bit for bit");
    return 0;
  }
  Menu applied = c.menu;
  ApplyExactGrams(applied, result.grams);
  FUZZ_CHECK(MeetsPrescription(applied, c.allowance, c.ratio),
             "grams found meet the prescription by the row arithmetic");
  for (const MenuRow& r : applied.rows)
    FUZZ_CHECK(r.empty() || (r.grams >= 1 && r.grams == std::trunc(r.grams)),
               "every food gets whole grams, at least 1");
  return 0;
}
