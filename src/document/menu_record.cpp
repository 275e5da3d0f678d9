#include "document/menu_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "domain/number_text.h"
#include "menu/menu_arithmetic.h"

namespace dietorix {

namespace {

constexpr char kSeparator = '^';
constexpr int kFieldsPerRow = 8;
constexpr int kFieldCount = kRows * kFieldsPerRow + 1;

// "^" ends a field, so a field never holds one: dropping it keeps every later field in place
// (names typed into the form and food labels refuse it already; this covers anything else).
void AppendField(std::string& record, const std::string& field) {
  for (char c : field)
    if (c != kSeparator) record += c;
  record += kSeparator;
}

std::int16_t ToInt16(long value) {
  return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::string EncodeMenuRecord(const Menu& menu) {
  std::string record;
  for (const MenuRow& row : menu.rows) {
    AppendField(record, NumberText(row.grams));
    AppendField(record, NumberText(row.label.servingGrams));
    AppendField(record, row.label.name);
    AppendField(record, DecimalText(row.reserved));
    for (Nutrient n : kNutrients) AppendField(record, NumberText(PerServingOf(row.label, n)));
  }
  AppendField(record, menu.name);
  return record;
}

void DecodeMenuRecord(std::string_view text, Menu& menu, RecordGrams& recordGrams) {
  if (text.empty()) return;

  // Stage 1: the fields to their places. Until stage 2 the row's grams hold its serving grams
  // and the row values its per-serving values: an empty field leaves what the row showed.
  std::size_t start = 0;
  for (int field = 0; field < kFieldCount; ++field) {
    std::size_t end = text.find(kSeparator, start);
    if (end == std::string_view::npos) break;
    if (end > start) {
      std::string_view value = text.substr(start, end - start);
      if (field == kFieldCount - 1) {
        menu.name.assign(value);
      } else {
        const int i = field / kFieldsPerRow;
        MenuRow& row = menu.rows[i];
        switch (field % kFieldsPerRow) {
          case 0: recordGrams[i] = TextToDouble(value); break;
          case 1: row.grams = TextToDouble(value); break;  // serving grams, for now
          case 2: row.label.name.assign(value); break;
          case 3: row.reserved = ToInt16(TextToInteger(value)); break;
          case 4: row.protein = TextToDouble(value); break;
          case 5: row.fat = TextToDouble(value); break;
          case 6: row.carbohydrate = TextToDouble(value); break;
          case 7: row.calories = TextToDouble(value); break;
        }
      }
    }
    start = end + 1;
  }

  // Stage 2: labels into place, row values from grams.
  for (int i = 0; i < kRows; ++i) {
    MenuRow& row = menu.rows[i];
    row.label.servingGrams = row.grams;
    if (row.label.servingGrams > 0) row.grams = recordGrams[i];
    double factor = 1;
    if (row.label.servingGrams > 0) factor = row.grams / row.label.servingGrams;
    for (Nutrient n : kNutrients) {
      PerServingOf(row.label, n) = ValueOf(row, n);
      ValueOf(row, n) = RowNutrient(PerServingOf(row.label, n), factor, kNutrientScale);
    }
    // An empty row shows 0 in every number. A cleared food keeps its label in the record, and
    // one whose serving is below a gram would otherwise come back with its label's values and
    // count in the totals of a menu it is no longer on.
    if (row.empty()) {
      row.grams = 0;
      for (Nutrient n : kNutrients) ValueOf(row, n) = 0;
    }
  }
  UpdateMenuTotals(menu);
}

FoodSelections SelectionsOf(const Menu& menu) {
  FoodSelections selections{};
  for (int i = 0; i < kRows; ++i) {
    const FoodLabel& label = menu.rows[i].label;
    FoodLabel& food = selections[i];
    food.name = label.name;
    food.servingGrams = TextToDouble(NumberText(label.servingGrams));
    for (Nutrient n : kNutrients)
      PerServingOf(food, n) = TextToDouble(NumberText(PerServingOf(label, n)));
  }
  return selections;
}

}  // namespace dietorix
