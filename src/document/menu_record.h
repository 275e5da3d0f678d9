#pragma once
// The text form of one menu inside its document string: 49 fields, each followed by "^" — six
// groups of eight per row (grams, serving grams, name, reserved, protein, fat, carbohydrate,
// calories per serving), then the menu name.

#include <array>
#include <string>
#include <string_view>

#include "domain/records.h"

namespace dietorix {

// The grams fields as the reader last read them, row by row. A record whose grams field is empty
// (never one EncodeMenuRecord writes) keeps the grams last read for that row, so the reader's
// owner keeps these between reads.
using RecordGrams = std::array<double, kRows>;

std::string EncodeMenuRecord(const Menu& menu);

// Reads a record into `menu` over what it holds: a field that is present and not empty goes to
// its place, an empty field leaves the place as it was, a missing "^" ends the reading. Then the
// labels and row values are set from the fields read and the totals follow. An empty record
// changes nothing.
void DecodeMenuRecord(std::string_view record, Menu& menu, RecordGrams& recordGrams);

// The menu's six foods as the Food Selection dialog starts from them: each figure as the record
// holds it, so a food the dialog keeps comes back as reading the stored menu would give it.
FoodSelections SelectionsOf(const Menu& menu);

}  // namespace dietorix
