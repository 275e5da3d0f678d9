// A food line as sr.dat may hold it: split into its six fields, judged by the check that guards
// every save, and its figures read as numbers. A line the check lets through must read back
// field for field once written; the numbers are always finite, the strict reading agrees with
// the lenient one, and every number written with 17 digits reads back to the same double.

#include <cmath>
#include <string>

#include "domain/number_text.h"
#include "food/food_database.h"
#include "fuzz_check.h"

using namespace dietorix;

namespace {

void CheckNumberText(std::string_view text) {
  const double lenient = TextToDouble(text);
  FUZZ_CHECK(std::isfinite(lenient), "text reads as a finite number");
  if (const std::optional<double> strict = StrictTextToDouble(text)) {
    FUZZ_CHECK(std::isfinite(*strict) && *strict == lenient,
               "the strict reading agrees with the lenient one");
  }
  FUZZ_CHECK(TextToDouble(NumberText(lenient, 17)) == lenient, "17 digits give the double back");
  for (int digits : {6, 10, 15}) {
    const std::string shown = NumberText(lenient, digits);
    const double back = TextToDouble(shown);
    FUZZ_CHECK(std::isfinite(back) && (back != 0) == (lenient != 0),
               "a number written and read is zero only when it was");
    FUZZ_CHECK(lenient == 0 || std::signbit(back) == std::signbit(lenient),
               "a number written and read keeps its sign");
    // The strict reading refuses what lies beyond the range of a double either way (denormals,
    // and the largest doubles once rounded up to fewer digits); everything else the program
    // writes it must take.
    if (lenient == 0 || (std::fabs(lenient) >= 1e-300 && std::fabs(lenient) <= 1e300))
      FUZZ_CHECK(StrictTextToDouble(shown).has_value(),
                 "a number the program writes is a number to the strict reading");
  }
  TextToInteger(text);
  StrictTextToInteger(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = fuzz::BytesOf(data, size);
  const FoodFields food = SplitFoodLine(line);
  for (const std::string* field :
       {&food.serving, &food.protein, &food.fat, &food.carbohydrate, &food.calories})
    CheckNumberText(*field);
  CheckNumberText(line);

  if (!ValidateFoodLabel(food)) {
    const std::string composed = ComposeFoodLine(food);
    FUZZ_CHECK(composed.size() <= kFoodLineChars,
               "a food line the check accepts fits the line the reader takes");
    FUZZ_CHECK(SplitFoodLine(composed) == food,
               "a food line the check accepts reads back field for field");
  }
  return 0;
}
