// The diary's table without a window: a cell's edit checked and sorted, rows pasted from a
// spreadsheet (header or none, the locale's dates and decimal commas), the date a new row gets,
// and the seizure types offered.

#include "model/diary_table.h"

#include <gtest/gtest.h>

#include "platform/memory_profile.h"

namespace dietorix {
namespace {

constexpr char kToday[] = "2026-12-26";

std::vector<DiaryDay> Week() {
  return {{"2026-12-20", "3.1", "2", "absence", "18.2", ""},
          {"2026-12-21", "trace", "0", "", "", "tired"},
          {"2026-12-22", "4", "1", "focal", "18.3", ""}};
}

// A German spreadsheet: 24.12.2026, 18,4.
DiaryTextForms GermanForms() {
  DiaryTextForms forms;
  forms.localDate = [](std::string_view text) -> std::optional<std::string> {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    return std::string(text.substr(6, 4)) + "-" + std::string(text.substr(3, 2)) + "-" +
           std::string(text.substr(0, 2));
  };
  forms.decimalPoint = ',';
  return forms;
}

TEST(DiaryTable, AnEditIsCheckedAndADayMovesToItsDate) {
  struct Case {
    std::size_t index;
    DiaryColumn column;
    std::string text;
    std::string refusal;  // empty: taken
  };
  const Case cases[] = {
      {1, DiaryColumn::Ketones, "5.5", ""},
      {0, DiaryColumn::SeizureType, "tonic-clonic", ""},
      {1, DiaryColumn::Ketones, "80",
       "Row 2, ketones: \"80\" is not a blood ketone level (0 to 10 mmol/L) nor a urine strip's "
       "(negative, trace, small, moderate, large)."},
      {2, DiaryColumn::Weight, "0",
       "Row 3, weight: \"0\" is not a weight (more than 0 and at most "
       "200 kg)."},
      {0, DiaryColumn::Date, "2026-12-27", "Row 1, date: 2026-12-27 is after today."},
      {0, DiaryColumn::Date, "2026-12-22",
       "Row 1, date: 2026-12-22 is in the diary already (row 3)."},
      {0, DiaryColumn::Seizures, "many",
       "Row 1, seizures: \"many\" is not a number of seizures (0 to "
       "1000)."},
  };
  for (const Case& c : cases) {
    std::vector<DiaryDay> days = Week();
    const auto problem = EditDiaryCell(days, c.index, c.column, c.text, kToday);
    if (c.refusal.empty()) {
      EXPECT_FALSE(problem) << c.text;
      EXPECT_EQ(DiaryCell(days[c.index], c.column), c.text);
    } else {
      ASSERT_TRUE(problem) << c.text;
      EXPECT_EQ(DescribeProblem(*problem), c.refusal);
      EXPECT_EQ(days, Week()) << "a refused edit changed the diary";
    }
  }

  // A new date takes the day to its place, with everything it held.
  std::vector<DiaryDay> days = Week();
  ASSERT_FALSE(EditDiaryCell(days, 0, DiaryColumn::Date, "2026-12-25", kToday));
  ASSERT_EQ(days.size(), 3U);
  EXPECT_EQ(days[0].date, "2026-12-21");
  EXPECT_EQ(days[2], (DiaryDay{"2026-12-25", "3.1", "2", "absence", "18.2", ""}));
}

TEST(DiaryTable, TypedCellsInTheLocalesForms) {
  const DiaryTextForms forms = GermanForms();
  EXPECT_EQ(DiaryCellText(DiaryColumn::Date, " 24.12.2026 ", forms), "2026-12-24");
  EXPECT_EQ(DiaryCellText(DiaryColumn::Date, "2026-12-24", forms), "2026-12-24");
  EXPECT_EQ(DiaryCellText(DiaryColumn::Weight, "18,4", forms), "18.4");
  EXPECT_EQ(DiaryCellText(DiaryColumn::Ketones, "3,5", forms), "3.5");
  // Only a figure's comma: a note keeps its own, and "1,2,3" stays for the check to refuse.
  EXPECT_EQ(DiaryCellText(DiaryColumn::Note, "rain, cold", forms), "rain, cold");
  EXPECT_EQ(DiaryCellText(DiaryColumn::Weight, "1,2,3", forms), "1,2,3");
  EXPECT_EQ(DiaryCellText(DiaryColumn::Weight, "18,4", DiaryTextForms{}), "18,4");
}

TEST(DiaryTable, PastedRowsAreCheckedOneByOneAndTheBadOnesNamed) {
  // As LibreOffice copies three rows under their header; the third has a ketone of 80.
  const std::string text =
      "Date\tKetones\tSeizures\tSeizure type\tWeight (kg)\tNote\n"
      "2026-12-20\t3,2\t1\tabsence\t18,4\t\"rain\tand \"\"wind\"\"\"\n"
      "21.12.2026\tsmall\t0\t\t\t\n"
      "2026-12-22\t80\t2\t\t\t\n";
  const DiaryPaste pasted = ReadPastedDiaryRows(text, kToday, GermanForms());
  ASSERT_EQ(pasted.days.size(), 2U);
  EXPECT_EQ(pasted.days[0],
            (DiaryDay{"2026-12-20", "3.2", "1", "absence", "18.4", "rain\tand \"wind\""}));
  EXPECT_EQ(pasted.days[1].date, "2026-12-21");
  ASSERT_EQ(pasted.refused.size(), 1U);
  EXPECT_EQ(pasted.refused[0].row, 4U);
  EXPECT_EQ(pasted.refused[0].field, "ketones");

  // A header in the CSV file's order says which cell is which; without one a row must hold the
  // table's six columns, or a weight could land in the seizure type.
  const DiaryPaste csvOrder = ReadPastedDiaryRows(
      "date\tketones\tseizures\tweight\tnote\n2026-12-23\t4\t0\t18.5\tok\n", kToday, {});
  ASSERT_EQ(csvOrder.days.size(), 1U);
  EXPECT_EQ(csvOrder.days[0], (DiaryDay{"2026-12-23", "4", "0", "", "18.5", "ok"}));
  const DiaryPaste bare =
      ReadPastedDiaryRows("2026-12-23\t4\t0\t18.5\tok\nnot a day\t\t\t\t\t\n", kToday, {});
  EXPECT_TRUE(bare.days.empty());
  ASSERT_EQ(bare.refused.size(), 2U);
  EXPECT_EQ(DescribeProblem(bare.refused[0], "Pasted row"),
            "Pasted row 1, row: it has 5 cells, not the diary's 6 (date, ketones, seizures, "
            "seizure type, weight, note).");
  EXPECT_EQ(bare.refused[1].field, "date");
  // A character Windows-1252 lacks is refused with its field, not mangled.
  const DiaryPaste odd = ReadPastedDiaryRows("2026-12-23\t\t\t\t\t\xE2\x9C\x93\n", kToday, {});
  ASSERT_EQ(odd.refused.size(), 1U);
  EXPECT_EQ(odd.refused[0].field, "note");
}

TEST(DiaryTable, CopiedRowsPasteBackAsTheyWere) {
  std::vector<DiaryDay> days = Week();
  days[1].note = "line one\nline \"two\"\twith a tab";
  const DiaryPaste back = ReadPastedDiaryRows(DiaryRowsText(days), kToday, {});
  EXPECT_TRUE(back.refused.empty());
  EXPECT_EQ(back.days, days);
}

TEST(DiaryTable, ANewRowTakesTodayOrTheLatestFreeDayBeforeIt) {
  EXPECT_EQ(NextFreeDiaryDate({}, kToday), kToday);
  EXPECT_EQ(NextFreeDiaryDate(Week(), kToday), kToday);
  const std::vector<DiaryDay> days = {{"2026-02-28", "", "", "", "", ""},
                                      {"2026-03-01", "", "", "", "", ""}};
  EXPECT_EQ(NextFreeDiaryDate(days, "2026-03-01"), "2026-02-27");
}

TEST(DiaryTable, SeizureTypesOfferedAndAddedToTheProfile) {
  MemoryProfile profile;
  std::vector<std::string> types = SeizureTypeChoices({}, profile);
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front(), "tonic-clonic");
  EXPECT_TRUE(AddSeizureType(profile, "gelastic"));
  EXPECT_TRUE(AddSeizureType(profile, "gelastic"));
  EXPECT_TRUE(AddSeizureType(profile, "absence"));  // already offered: not kept again
  EXPECT_TRUE(AddSeizureType(profile, "drop attack"));
  std::vector<DiaryDay> days = Week();
  days[0].seizureType = "eyelid myoclonia";
  types = SeizureTypeChoices(days, profile);
  const std::vector<std::string> tail(types.end() - 3, types.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"gelastic", "drop attack", "eyelid myoclonia"}));
  EXPECT_EQ(std::count(types.begin(), types.end(), "absence"), 1);
}

}  // namespace
}  // namespace dietorix
