#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

const std::string kEggRow = "50.^100.^Egg^0^12.5^10.^1.^140.^";
const std::string kUnusedRow = "0.^0.^^0^0.^0.^0.^0.^";

std::string Repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct FormHarness {
  CDietorixDoc doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  InputForm form{doc, FormServices{prompter, controls, profile}};

  void SetRow(int row, const std::string& food, double grams, double serving, double p, double f,
              double c, double cal, std::int16_t reserved = 0) {
    int i = row - 1;
    form.m_strFood[i] = food;
    form.m_dGrams[i] = grams;
    form.m_dServingGrams[i] = serving;
    form.m_dProteinPerServing[i] = p;
    form.m_dFatPerServing[i] = f;
    form.m_dCarbPerServing[i] = c;
    form.m_dCaloriesPerServing[i] = cal;
    form.m_nRowReserved[i] = reserved;
  }
  void Read(const std::string& record) {
    form.m_strScratch = record;
    form.LoadMenuRecord();
  }
};

TEST(StoreCurrentMenu, WritesTheBreakfastExample) {
  FormHarness h;
  h.SetRow(1, "Egg", 50, 100, 12.5, 10, 1, 140);
  h.form.m_strMenuName = "Breakfast";
  h.form.m_nMenu = 3;
  h.form.m_strScratch = "left over";
  h.form.StoreCurrentMenu();
  EXPECT_EQ(h.doc.m_strData[doc::MenuIndex(3)], kEggRow + Repeat(kUnusedRow, 5) + "Breakfast^");
  EXPECT_TRUE(h.form.m_strScratch.empty());
  EXPECT_TRUE(h.doc.m_strData[doc::MenuIndex(1)].empty());
  EXPECT_FALSE(h.doc.IsModified());
}

TEST(StoreCurrentMenu, NeverFilledMenuAndMenuNumbersOutOfRange) {
  FormHarness h;
  h.form.StoreCurrentMenu();
  EXPECT_EQ(h.doc.m_strData[doc::MenuIndex(1)], Repeat(kUnusedRow, 6) + "^");

  for (std::int16_t menu : {0, 22, -1}) {
    FormHarness other;
    other.form.m_nMenu = menu;
    other.form.m_strScratch = "x";
    other.form.StoreCurrentMenu();
    for (const std::string& s : other.doc.m_strData) EXPECT_TRUE(s.empty()) << menu;
    EXPECT_TRUE(other.form.m_strScratch.empty());
  }
}

TEST(StoreCurrentMenu, NeverWritesACaretInsideAField) {
  FormHarness h;
  h.SetRow(1, "Ham^Cheese", 30, 30, 5, 5, 0, 60);
  h.SetRow(2, "Cream", 20, 100, 2, 35, 3, 340);
  h.form.m_strMenuName = "A^B";
  h.form.StoreCurrentMenu();
  const std::string& record = h.doc.m_strData[doc::MenuIndex(1)];
  EXPECT_EQ(std::count(record.begin(), record.end(), '^'), 49);

  FormHarness back;
  back.Read(record);
  EXPECT_EQ(back.form.m_strFood[0], "HamCheese");
  EXPECT_EQ(back.form.m_strFood[1], "Cream");
  EXPECT_EQ(back.form.m_dGrams[1], 20);
  EXPECT_EQ(back.form.m_strMenuName, "AB");
}

TEST(LoadMenuRecord, ReadsTheBreakfastExampleBack) {
  FormHarness h;
  h.Read(kEggRow + Repeat(kUnusedRow, 5) + "Breakfast^");
  InputForm& f = h.form;
  EXPECT_EQ(f.m_strFood[0], "Egg");
  EXPECT_EQ(f.m_dGrams[0], 50);
  EXPECT_EQ(f.m_dServingGrams[0], 100);
  EXPECT_EQ(f.m_dProteinPerServing[0], 12.5);
  EXPECT_EQ(f.m_dCaloriesPerServing[0], 140);
  EXPECT_EQ(f.m_dProtein[0], 6.25);
  EXPECT_EQ(f.m_dFat[0], 5);
  EXPECT_EQ(f.m_dCarb[0], 0.5);
  EXPECT_EQ(f.m_dCalories[0], 70);
  EXPECT_EQ(f.m_strMenuName, "Breakfast");
  EXPECT_EQ(f.m_dTotalProtein, 6.25);
  EXPECT_EQ(f.m_dTotalFat, 5);
  EXPECT_EQ(f.m_dTotalCarb, 0.5);
  EXPECT_EQ(f.m_dTotalCalories, 70);
  EXPECT_EQ(f.m_dActualRatio, 0.74);  // 5 / 6.75, cut
  const std::string selection[] = {"100.", "Egg", "12.5", "10.", "1.", "140."};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(h.doc.m_strSelection[k], selection[k]) << k;
  for (int k = 6; k < 36; k += 6) EXPECT_EQ(h.doc.m_strSelection[k], "0.") << k;
  for (int i = 1; i < kRows; ++i) {
    EXPECT_TRUE(f.m_strFood[i].empty());
    EXPECT_EQ(f.m_dGrams[i], 0);
    EXPECT_EQ(f.m_dCalories[i], 0);
  }
  EXPECT_TRUE(f.m_strScratch.empty());
}

TEST(LoadMenuRecord, RowOnePieceAloneLeavesTheRestAsCleared) {
  FormHarness h;
  h.form.m_strMenuName = "as the caller left it";
  h.Read(kEggRow);
  EXPECT_EQ(h.form.m_strFood[0], "Egg");
  EXPECT_EQ(h.form.m_dGrams[0], 50);
  EXPECT_EQ(h.form.m_dProtein[0], 6.25);
  EXPECT_EQ(h.form.m_dFat[0], 5);
  EXPECT_EQ(h.form.m_dCarb[0], 0.5);
  EXPECT_EQ(h.form.m_dCalories[0], 70);
  EXPECT_EQ(h.form.m_strMenuName, "as the caller left it");
  for (int i = 1; i < kRows; ++i) EXPECT_TRUE(h.form.m_strFood[i].empty());
  EXPECT_EQ(h.form.m_dTotalCalories, 70);
}

TEST(LoadMenuRecord, SmallRowValuesBecomeZero) {
  struct Case {
    const char* perServing;
    double protein;
  } cases[] = {{"0.2", 0}, {"0.24", 0.12}, {"0.22", 0.11}};
  for (const Case& c : cases) {
    FormHarness h;
    h.Read(std::string("50.^100.^Food^0^") + c.perServing + "^0.^0.^0.^");
    EXPECT_EQ(h.form.m_dProtein[0], c.protein) << c.perServing;
  }
}

TEST(LoadMenuRecord, MenuNameWithoutItsCaretIsNotRead) {
  FormHarness h;
  h.Read(kEggRow + Repeat(kUnusedRow, 5) + "Breakfast");
  EXPECT_TRUE(h.form.m_strMenuName.empty());
  EXPECT_EQ(h.form.m_strFood[0], "Egg");

  FormHarness after;
  after.Read(kEggRow + Repeat(kUnusedRow, 5) + "Lunch^trailing^text");
  EXPECT_EQ(after.form.m_strMenuName, "Lunch");
}

TEST(LoadMenuRecord, EmptyFieldsLeaveTheirTargetsAlone) {
  FormHarness h;
  h.form.m_strFood[0] = "Old";
  h.form.m_nRowReserved[0] = 4;
  h.Read("50.^100.^^^1.^^^^");
  EXPECT_EQ(h.form.m_strFood[0], "Old");
  EXPECT_EQ(h.form.m_nRowReserved[0], 4);
  EXPECT_EQ(h.form.m_dGrams[0], 50);
  EXPECT_EQ(h.form.m_dProtein[0], 0.5);
}

TEST(LoadMenuRecord, ServingOfZeroOrLessShowsTheLabel) {
  FormHarness h;
  h.Read("50.^0.^Odd^0^12.5^10.^1.^140.^75.^-2.^Odder^0^0.1^1.^1.^1.^");
  EXPECT_EQ(h.form.m_dGrams[0], 0);
  EXPECT_EQ(h.form.m_dProtein[0], 12.5);
  EXPECT_EQ(h.form.m_dCalories[0], 140);
  EXPECT_EQ(h.form.m_dGrams[1], -2);
  EXPECT_EQ(h.form.m_dProtein[1], 0);
  EXPECT_EQ(h.form.m_dFat[1], 1);
}

// Clear Menu keeps a row's label; a food whose serving was cut to 0 g must not come back as values
// of an empty row.
TEST(LoadMenuRecord, AnEmptyRowShowsZerosWhateverLabelItKeeps) {
  FormHarness h;
  h.Read("0.^0.^^0^5.^3.^1.^50.^" + kEggRow + Repeat(kUnusedRow, 4) + "^");
  EXPECT_EQ(h.form.m_dProteinPerServing[0], 5);  // the label stays, as Clear Menu left it
  EXPECT_EQ(h.doc.m_strSelection[2], "5.");
  for (double value : {h.form.m_dGrams[0], h.form.m_dProtein[0], h.form.m_dFat[0],
                       h.form.m_dCarb[0], h.form.m_dCalories[0]})
    EXPECT_EQ(value, 0);
  EXPECT_EQ(h.form.m_dTotalProtein, 6.25);  // the egg of row 2 alone
  EXPECT_EQ(h.form.m_dTotalCalories, 70);
}

TEST(LoadMenuRecord, EmptyTextDoesNothing) {
  FormHarness h;
  h.form.m_dTotalFat = 5;
  h.doc.m_strSelection[0] = "kept";
  h.Read("");
  EXPECT_EQ(h.form.m_dTotalFat, 5);
  EXPECT_EQ(h.doc.m_strSelection[0], "kept");
}

TEST(LoadMenuRecord, ReservedValuesStayWithinSixteenBits) {
  FormHarness h;
  h.Read("0.^0.^^99999^0.^0.^0.^0.^0.^0.^^-99999^0.^0.^0.^0.^0.^0.^^-7^");
  EXPECT_EQ(h.form.m_nRowReserved[0], 32767);
  EXPECT_EQ(h.form.m_nRowReserved[1], -32768);
  EXPECT_EQ(h.form.m_nRowReserved[2], -7);
}

// Whole grams and hundredths — the values the form produces — come back bit for bit.
TEST(MenuRecord, WriteThenReadGivesTheSameMembers) {
  std::uint32_t seed = 99;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 200; ++round) {
    FormHarness h;
    for (int row = 1; row <= kRows; ++row) {
      auto hundredths = [&] { return TruncateTo((next() % 5000000) / 100.0 + 0.001, 100); };
      h.SetRow(row, "Food " + std::to_string(row), TruncateTo(1 + next() % 2000, 1),
               TruncateTo(1 + next() % 500, 1), hundredths(), hundredths(), hundredths(),
               hundredths(), static_cast<std::int16_t>(next() % 65536 - 32768));
      h.form.RecalculateRow(row);
    }
    h.form.UpdateMenuTotals();
    h.form.m_strMenuName = "Menu \xE9";
    h.form.m_nMenu = 21;
    h.form.StoreCurrentMenu();

    FormHarness back;
    back.Read(h.doc.m_strData[doc::MenuIndex(21)]);
    const InputForm& a = h.form;
    const InputForm& b = back.form;
    for (int i = 0; i < kRows; ++i) {
      for (auto member : {&InputForm::m_dGrams, &InputForm::m_dServingGrams,
                          &InputForm::m_dProteinPerServing, &InputForm::m_dFatPerServing,
                          &InputForm::m_dCarbPerServing, &InputForm::m_dCaloriesPerServing,
                          &InputForm::m_dProtein, &InputForm::m_dFat, &InputForm::m_dCarb,
                          &InputForm::m_dCalories})
        ASSERT_TRUE(SameBits((a.*member)[i], (b.*member)[i])) << "row " << i + 1 << " " << (a.*member)[i];
      ASSERT_EQ(a.m_strFood[i], b.m_strFood[i]);
      ASSERT_EQ(a.m_nRowReserved[i], b.m_nRowReserved[i]);
    }
    for (auto member : {&InputForm::m_dTotalProtein, &InputForm::m_dTotalFat, &InputForm::m_dTotalCarb,
                        &InputForm::m_dTotalCalories, &InputForm::m_dActualRatio})
      ASSERT_TRUE(SameBits(a.*member, b.*member));
    ASSERT_EQ(a.m_strMenuName, b.m_strMenuName);
  }
}

// Ten digits are exact for the form's values only: an arbitrary double is not carried exactly.
TEST(MenuRecord, ArbitraryDoublesComeBackToTenDigits) {
  FormHarness h;
  h.SetRow(1, "Third", 50, 100, 1.0 / 3, 0, 0, 0);
  h.form.StoreCurrentMenu();
  FormHarness back;
  back.Read(h.doc.m_strData[doc::MenuIndex(1)]);
  EXPECT_NE(back.form.m_dProteinPerServing[0], 1.0 / 3);
  EXPECT_EQ(back.form.m_dProteinPerServing[0], 0.3333333333);
}

TEST(LoadMenuRecord, HostileTextsNeverProduceNonFiniteValues) {
  const char alphabet[] = "0123456789.^^^^e-+ xE9";
  std::uint32_t seed = 7;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  std::vector<std::string> texts = {
      "^",
      std::string(200, '^'),
      "1e999^1e-999^x^99999999999999999999^1e308^1e308^-1e308^1e308^",
      "1e308^4.9e-324^Tiny^0^1e308^1e308^1e308^1e308^",
      "-1e308^1e-300^Neg^0^-1e308^1e308^1e308^1e308^1e308^1e-300^Neg^0^1e308^1e308^1e308^1e308^",
      std::string("50.^100.^Eg\0g^0^1^1^1^1^", 25),
  };
  for (int round = 0; round < 500; ++round) {
    std::string text(next() % 120, ' ');
    for (char& c : text) c = alphabet[next() % (sizeof alphabet - 1)];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    FormHarness h;
    h.Read(text);
    const InputForm& f = h.form;
    for (int i = 0; i < kRows; ++i)
      for (double v : {f.m_dGrams[i], f.m_dServingGrams[i], f.m_dProtein[i], f.m_dFat[i], f.m_dCarb[i],
                       f.m_dCalories[i], f.m_dProteinPerServing[i], f.m_dFatPerServing[i],
                       f.m_dCarbPerServing[i], f.m_dCaloriesPerServing[i]})
        ASSERT_TRUE(std::isfinite(v)) << text;
    for (double v : {f.m_dTotalProtein, f.m_dTotalFat, f.m_dTotalCarb, f.m_dTotalCalories, f.m_dActualRatio})
      ASSERT_TRUE(std::isfinite(v)) << text;
    ASSERT_TRUE(f.m_strScratch.empty());
  }
}

}  // namespace
}  // namespace dietorix
