#include "document/menu_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "domain/number_text.h"
#include "menu/menu_arithmetic.h"
#include "model/planner.h"

namespace dietorix {
namespace {

const std::string kEggRow = "50.^100.^Egg^0^12.5^10.^1.^140.^";
const std::string kUnusedRow = "0.^0.^^0^0.^0.^0.^0.^";

std::string Repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void SetRow(Menu& menu, int row, const std::string& food, double grams, double serving, double p,
            double f, double c, double cal, std::int16_t reserved = 0) {
  MenuRow& r = menu.rows[row - 1];
  r.label = FoodLabel{food, serving, p, f, c, cal};
  r.grams = grams;
  r.reserved = reserved;
}

// A menu as the reader fills it, with the grams the reader keeps between reads.
struct Reader {
  Menu menu;
  RecordGrams grams{};
  void Read(const std::string& record) { DecodeMenuRecord(record, menu, grams); }
};

TEST(EncodeMenuRecord, WritesTheBreakfastExample) {
  Menu menu;
  SetRow(menu, 1, "Egg", 50, 100, 12.5, 10, 1, 140);
  menu.name = "Breakfast";
  menu.number = 3;
  EXPECT_EQ(EncodeMenuRecord(menu), kEggRow + Repeat(kUnusedRow, 5) + "Breakfast^");
}

// The planner puts the record at the menu's own number and nowhere else, and storing is no edit.
TEST(StoreCurrentMenu, WritesTheRecordAtTheMenusNumberOnly) {
  ChildDocument doc;
  Planner plan(doc);
  SetRow(plan.menu, 1, "Egg", 50, 100, 12.5, 10, 1, 140);
  plan.menu.name = "Breakfast";
  plan.menu.number = 3;
  plan.menuEdited = true;
  StoreCurrentMenu(plan);
  EXPECT_EQ(doc.MenuRecord(3), kEggRow + Repeat(kUnusedRow, 5) + "Breakfast^");
  EXPECT_TRUE(doc.MenuRecord(1).empty());
  // Nothing of the record is left over anywhere else in the document.
  const DocumentStrings strings = StringsOf(doc);
  const auto used = [](const std::string& s) { return !s.empty(); };
  EXPECT_EQ(std::count_if(strings.begin(), strings.end(), used), 1);
  EXPECT_FALSE(plan.menuEdited);
  EXPECT_FALSE(doc.IsModified());
}

TEST(StoreCurrentMenu, NeverFilledMenuAndMenuNumbersOutOfRange) {
  EXPECT_EQ(EncodeMenuRecord(Menu{}), Repeat(kUnusedRow, 6) + "^");
  {
    ChildDocument doc;
    Planner plan(doc);
    StoreCurrentMenu(plan);
    EXPECT_EQ(doc.MenuRecord(1), Repeat(kUnusedRow, 6) + "^");
  }
  for (std::int16_t menu : {0, 22, -1}) {
    ChildDocument doc;
    Planner plan(doc);
    plan.menu.number = menu;
    plan.menuEdited = true;
    StoreCurrentMenu(plan);
    for (const std::string& s : StringsOf(doc)) EXPECT_TRUE(s.empty()) << menu;
    EXPECT_TRUE(plan.menuEdited) << menu;  // not stored, so still to be saved
  }
}

TEST(EncodeMenuRecord, NeverWritesACaretInsideAField) {
  Menu menu;
  SetRow(menu, 1, "Ham^Cheese", 30, 30, 5, 5, 0, 60);
  SetRow(menu, 2, "Cream", 20, 100, 2, 35, 3, 340);
  menu.name = "A^B";
  const std::string record = EncodeMenuRecord(menu);
  EXPECT_EQ(std::count(record.begin(), record.end(), '^'), 49);

  Reader back;
  back.Read(record);
  EXPECT_EQ(back.menu.rows[0].label.name, "HamCheese");
  EXPECT_EQ(back.menu.rows[1].label.name, "Cream");
  EXPECT_EQ(back.menu.rows[1].grams, 20);
  EXPECT_EQ(back.menu.name, "AB");
}

TEST(DecodeMenuRecord, ReadsTheBreakfastExampleBack) {
  Reader h;
  h.Read(kEggRow + Repeat(kUnusedRow, 5) + "Breakfast^");
  const Menu& m = h.menu;
  const MenuRow& egg = m.rows[0];
  EXPECT_EQ(egg.label.name, "Egg");
  EXPECT_EQ(egg.grams, 50);
  EXPECT_EQ(egg.label.servingGrams, 100);
  EXPECT_EQ(egg.label.protein, 12.5);
  EXPECT_EQ(egg.label.calories, 140);
  EXPECT_EQ(egg.protein, 6.25);
  EXPECT_EQ(egg.fat, 5);
  EXPECT_EQ(egg.carbohydrate, 0.5);
  EXPECT_EQ(egg.calories, 70);
  EXPECT_EQ(m.name, "Breakfast");
  EXPECT_EQ(m.totalProtein, 6.25);
  EXPECT_EQ(m.totalFat, 5);
  EXPECT_EQ(m.totalCarbohydrate, 0.5);
  EXPECT_EQ(m.totalCalories, 70);
  EXPECT_EQ(m.actualRatio, 0.74);  // 5 / 6.75, cut
  const FoodSelections selections = SelectionsOf(m);
  EXPECT_EQ(selections[0], (FoodLabel{"Egg", 100, 12.5, 10, 1, 140}));
  for (int r = 1; r < kSelections; ++r) EXPECT_EQ(selections[r].servingGrams, 0) << r;
  for (int i = 1; i < kRows; ++i) {
    EXPECT_TRUE(m.rows[i].label.name.empty());
    EXPECT_EQ(m.rows[i].grams, 0);
    EXPECT_EQ(m.rows[i].calories, 0);
  }
  // Of the text, the reader keeps only the grams it read.
  EXPECT_EQ(h.grams, (RecordGrams{50, 0, 0, 0, 0, 0}));
}

// The planner's reader sets the working copy's selections from the menu it read.
TEST(LoadMenuRecord, SetsTheSelectionsOfTheMenuRead) {
  ChildDocument doc;
  Planner plan(doc);
  LoadMenuRecord(plan, kEggRow + Repeat(kUnusedRow, 5) + "Breakfast^");
  EXPECT_EQ(plan.menu.rows[0].label.name, "Egg");
  EXPECT_EQ(plan.selections[0], SelectionsOf(plan.menu)[0]);
  EXPECT_EQ(plan.selections[0].name, "Egg");
  EXPECT_EQ(plan.selections[1].servingGrams, 0);
  EXPECT_FALSE(doc.IsModified());
}

// A label figure finer than the record's ten digits reaches the dialog as the record holds it:
// a food kept through the dialog is the food a later read of the stored menu gives.
TEST(SelectionsOf, FiguresAreTheRecordsTenDigits) {
  Menu menu;
  menu.rows[0].label = {"Lard", 12345678901.0, 0.123456789012, 1234567890.12, 0, 9};
  const FoodLabel food = SelectionsOf(menu)[0];
  Reader h;
  h.Read(EncodeMenuRecord(menu));
  EXPECT_EQ(food, h.menu.rows[0].label);
  EXPECT_EQ(food.servingGrams, 12345678900.0);
  EXPECT_EQ(food.fat, 1234567890.0);
}

TEST(DecodeMenuRecord, RowOnePieceAloneLeavesTheRestAsCleared) {
  Reader h;
  h.menu.name = "as the caller left it";
  h.Read(kEggRow);
  const MenuRow& egg = h.menu.rows[0];
  EXPECT_EQ(egg.label.name, "Egg");
  EXPECT_EQ(egg.grams, 50);
  EXPECT_EQ(egg.protein, 6.25);
  EXPECT_EQ(egg.fat, 5);
  EXPECT_EQ(egg.carbohydrate, 0.5);
  EXPECT_EQ(egg.calories, 70);
  EXPECT_EQ(h.menu.name, "as the caller left it");
  for (int i = 1; i < kRows; ++i) EXPECT_TRUE(h.menu.rows[i].label.name.empty());
  EXPECT_EQ(h.menu.totalCalories, 70);
}

TEST(DecodeMenuRecord, SmallRowValuesBecomeZero) {
  struct Case {
    const char* perServing;
    double protein;
  } cases[] = {{"0.2", 0}, {"0.24", 0.12}, {"0.22", 0.11}};
  for (const Case& c : cases) {
    Reader h;
    h.Read(std::string("50.^100.^Food^0^") + c.perServing + "^0.^0.^0.^");
    EXPECT_EQ(h.menu.rows[0].protein, c.protein) << c.perServing;
  }
}

TEST(DecodeMenuRecord, MenuNameWithoutItsCaretIsNotRead) {
  Reader h;
  h.Read(kEggRow + Repeat(kUnusedRow, 5) + "Breakfast");
  EXPECT_TRUE(h.menu.name.empty());
  EXPECT_EQ(h.menu.rows[0].label.name, "Egg");

  Reader after;
  after.Read(kEggRow + Repeat(kUnusedRow, 5) + "Lunch^trailing^text");
  EXPECT_EQ(after.menu.name, "Lunch");
}

TEST(DecodeMenuRecord, EmptyFieldsLeaveTheirTargetsAlone) {
  Reader h;
  h.menu.rows[0].label.name = "Old";
  h.menu.rows[0].reserved = 4;
  h.Read("50.^100.^^^1.^^^^");
  EXPECT_EQ(h.menu.rows[0].label.name, "Old");
  EXPECT_EQ(h.menu.rows[0].reserved, 4);
  EXPECT_EQ(h.menu.rows[0].grams, 50);
  EXPECT_EQ(h.menu.rows[0].protein, 0.5);
}

// The grams live apart from the menu between reads: an empty grams field (never one the writer
// makes) takes the grams the last record read for that row, even after the menu was cleared.
TEST(DecodeMenuRecord, AnEmptyGramsFieldKeepsTheGramsLastRead) {
  Reader h;
  h.Read(kEggRow);
  ClearMenu(h.menu);
  h.Read("^100.^Egg^0^12.5^10.^1.^140.^");
  EXPECT_EQ(h.menu.rows[0].grams, 50);
  EXPECT_EQ(h.menu.rows[0].protein, 6.25);
  EXPECT_EQ(h.grams[0], 50);
}

TEST(DecodeMenuRecord, ServingOfZeroOrLessShowsTheLabel) {
  Reader h;
  h.Read("50.^0.^Odd^0^12.5^10.^1.^140.^75.^-2.^Odder^0^0.1^1.^1.^1.^");
  EXPECT_EQ(h.menu.rows[0].grams, 0);
  EXPECT_EQ(h.menu.rows[0].protein, 12.5);
  EXPECT_EQ(h.menu.rows[0].calories, 140);
  EXPECT_EQ(h.menu.rows[1].grams, -2);
  EXPECT_EQ(h.menu.rows[1].protein, 0);
  EXPECT_EQ(h.menu.rows[1].fat, 1);
}

// Clear Menu keeps a row's label; a food whose serving was cut to 0 g must not come back as values
// of an empty row.
TEST(DecodeMenuRecord, AnEmptyRowShowsZerosWhateverLabelItKeeps) {
  Reader h;
  h.Read("0.^0.^^0^5.^3.^1.^50.^" + kEggRow + Repeat(kUnusedRow, 4) + "^");
  const MenuRow& row = h.menu.rows[0];
  EXPECT_EQ(row.label.protein, 5);  // the label stays, as Clear Menu left it
  EXPECT_EQ(SelectionsOf(h.menu)[0].protein, 5);
  for (double value : {row.grams, row.protein, row.fat, row.carbohydrate, row.calories})
    EXPECT_EQ(value, 0);
  EXPECT_EQ(h.menu.totalProtein, 6.25);  // the egg of row 2 alone
  EXPECT_EQ(h.menu.totalCalories, 70);
}

TEST(DecodeMenuRecord, EmptyTextDoesNothing) {
  Reader h;
  h.menu.totalFat = 5;
  h.Read("");
  EXPECT_EQ(h.menu.totalFat, 5);

  ChildDocument doc;
  Planner plan(doc);
  plan.menu.totalFat = 5;
  plan.selections[0].name = "kept";
  LoadMenuRecord(plan, "");
  EXPECT_EQ(plan.menu.totalFat, 5);
  EXPECT_EQ(plan.selections[0].name, "kept");
}

TEST(DecodeMenuRecord, ReservedValuesStayWithinSixteenBits) {
  Reader h;
  h.Read("0.^0.^^99999^0.^0.^0.^0.^0.^0.^^-99999^0.^0.^0.^0.^0.^0.^^-7^");
  EXPECT_EQ(h.menu.rows[0].reserved, 32767);
  EXPECT_EQ(h.menu.rows[1].reserved, -32768);
  EXPECT_EQ(h.menu.rows[2].reserved, -7);
}

// Every number of a row: grams, serving grams, the four per serving, the four values.
std::vector<double> NumbersOf(const MenuRow& row) {
  std::vector<double> numbers{row.grams, row.label.servingGrams};
  for (Nutrient n : kNutrients) numbers.push_back(PerServingOf(row.label, n));
  for (Nutrient n : kNutrients) numbers.push_back(ValueOf(row, n));
  return numbers;
}

// Whole grams and hundredths — the values the form produces — come back bit for bit.
TEST(MenuRecord, WriteThenReadGivesTheSameMenu) {
  std::uint32_t seed = 99;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 200; ++round) {
    Menu a;
    for (int row = 1; row <= kRows; ++row) {
      auto hundredths = [&] { return TruncateTo((next() % 5000000) / 100.0 + 0.001, 100); };
      SetRow(a, row, "Food " + std::to_string(row), TruncateTo(1 + next() % 2000, 1),
             TruncateTo(1 + next() % 500, 1), hundredths(), hundredths(), hundredths(),
             hundredths(), static_cast<std::int16_t>(next() % 65536 - 32768));
      RecalculateRow(a.rows[row - 1]);
    }
    UpdateMenuTotals(a);
    a.name = "Menu \xE9";
    a.number = 21;

    Reader back;
    back.Read(EncodeMenuRecord(a));
    const Menu& b = back.menu;
    for (int i = 0; i < kRows; ++i) {
      const std::vector<double> x = NumbersOf(a.rows[i]), y = NumbersOf(b.rows[i]);
      for (std::size_t k = 0; k < x.size(); ++k)
        ASSERT_TRUE(SameBits(x[k], y[k])) << "row " << i + 1 << " number " << k << " " << x[k];
      ASSERT_EQ(a.rows[i].label.name, b.rows[i].label.name);
      ASSERT_EQ(a.rows[i].reserved, b.rows[i].reserved);
    }
    for (Nutrient n : kNutrients) ASSERT_TRUE(SameBits(TotalOf(a, n), TotalOf(b, n)));
    ASSERT_TRUE(SameBits(a.actualRatio, b.actualRatio));
    ASSERT_EQ(a.name, b.name);
  }
}

// Ten digits are exact for the form's values only: an arbitrary double is not carried exactly.
TEST(MenuRecord, ArbitraryDoublesComeBackToTenDigits) {
  Menu menu;
  SetRow(menu, 1, "Third", 50, 100, 1.0 / 3, 0, 0, 0);
  Reader back;
  back.Read(EncodeMenuRecord(menu));
  EXPECT_NE(back.menu.rows[0].label.protein, 1.0 / 3);
  EXPECT_EQ(back.menu.rows[0].label.protein, 0.3333333333);
}

TEST(DecodeMenuRecord, HostileTextsNeverProduceNonFiniteValues) {
  const char alphabet[] = "0123456789.^^^^e-+ xE9";
  std::uint32_t seed = 7;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  std::vector<std::string> texts = {
      "^",
      std::string(200, '^'),
      "1e999^1e-999^x^99999999999999999999^1e308^1e308^-1e308^1e308^",
      "1e308^4.9e-324^Tiny^0^1e308^1e308^1e308^1e308^",
      "-1e308^1e-300^Neg^0^-1e308^1e308^1e308^1e308^1e308^1e-300^Neg^0^1e308^1e308^1e308^1e308^",
      std::string("50.^100.^Eg\0g^0^1^1^1^1^\0", 25),
  };
  for (int round = 0; round < 500; ++round) {
    std::string text(next() % 120, ' ');
    for (char& c : text) c = alphabet[next() % (sizeof alphabet - 1)];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    Reader h;
    h.Read(text);
    const Menu& m = h.menu;
    for (const MenuRow& row : m.rows)
      for (double v : NumbersOf(row)) ASSERT_TRUE(std::isfinite(v)) << text;
    for (Nutrient n : kNutrients) ASSERT_TRUE(std::isfinite(TotalOf(m, n))) << text;
    ASSERT_TRUE(std::isfinite(m.actualRatio)) << text;
    // What the reader keeps for the next read is finite too.
    for (double g : h.grams) ASSERT_TRUE(std::isfinite(g)) << text;
  }
}

}  // namespace
}  // namespace dietorix
