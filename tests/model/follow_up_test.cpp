/*
 * Takes visits and diary days through storage in the document extension, field checks, CSV import
 * and export, and insertion by date. Rows hold their figures as text, as typed, and the checks
 * decide whether that text is acceptable. The import applies the checks line by line, collecting
 * good days in one list and refusals in another, while a header it cannot use is reported as an
 * error of the whole import.
 */
#include "model/follow_up.h"

#include <gtest/gtest.h>

namespace dietorix {
namespace {

// The checks take today as an argument, so the tests give the same answer whatever the clock says;
// dates after this one are refused.
constexpr char kToday[] = "2026-12-26";

TEST(FollowUp, VisitsAndDiaryRoundTripThroughTheExtension) {
  const std::vector<Visit> visits = {
      {"2026-01-10", "104.5", "16.2", {"classic", "3", "3", "75", "1215"}, "Start of the diet"},
      {"2026-04-10",
       "106",
       "16.9",
       {"classic", "4", "3", "72", "1217"},
       "Ratio raised:\n\tfewer seizures \\ tired"},
  };
  const std::vector<DiaryDay> days = {
      {"2026-04-11", "3.2", "2", "absence", "16.8", "a note, with a comma"},
      {"2026-04-12", "moderate", "", "", "", ""},
  };
  DocumentExtension extension;
  extension.Set("prescription", "kind=classic");  // another feature's section stays
  StoreVisits(extension, visits);
  StoreDiary(extension, days);
  // Equality covers the second note too, whose line break, tab and backslash must come back
  // unchanged although the stored form uses the first two as separators.
  EXPECT_EQ(VisitsOf(extension), visits);
  EXPECT_EQ(DiaryOf(extension), days);
  EXPECT_NE(extension.Find("prescription"), nullptr);
  // No line break or tab of a note reaches the rows.
  const std::string payload = VisitsPayload(visits);
  // A raw line break from the note would make a third and split its visit into two rows.
  EXPECT_EQ(std::count(payload.begin(), payload.end(), '\n'), 2);

  // Empty lists remove their sections: a document without follow-up keeps its bytes.
  StoreVisits(extension, {});
  StoreDiary(extension, {});
  EXPECT_EQ(extension.Find(kVisitsTag), nullptr);
  EXPECT_EQ(extension.Find(kDiaryTag), nullptr);
}

TEST(FollowUp, ASectionOfAnotherVersionReadsAsNothingAndStaysAsItIs) {
  DocumentExtension extension;
  // The leading 2 is the version. Its row has seven fields where a DiaryDay has six, so reading it
  // by the present layout would misplace figures.
  extension.Set(std::string(kDiaryTag), "2\n2026-01-01\t1\t2\t3\t4\t5\t6");
  EXPECT_TRUE(DiaryOf(extension).empty());
  // Reading must not rewrite or drop the section, or rows stored by a program that knows that
  // version would be lost.
  EXPECT_EQ(*extension.Find(kDiaryTag), "2\n2026-01-01\t1\t2\t3\t4\t5\t6");
}

TEST(FollowUp, BadFiguresAreRefusedNamingTheRowAndTheField) {
  struct Case {
    DiaryDay day;
    const char* field;  // nullptr: the day is good
  } cases[] = {
      {{"2026-05-01", "3.5", "0", "", "17", ""}, nullptr},
      {{"2026-05-01", "large", "12", "", "", ""}, nullptr},
      {{"2026-05-01", "0", "", "", "", ""}, nullptr},
      {{"2026-05-01", "80", "", "", "", ""}, "ketones"},
      {{"2026-05-01", "high", "", "", "", ""}, "ketones"},
      {{"2026-05-01", "-1", "", "", "", ""}, "ketones"},
      {{"2026-05-01", "", "2.5", "", "", ""}, "seizures"},
      {{"2026-05-01", "", "", "", "0", ""}, "weight"},
      {{"2026-05-01", "", "", "", "16,5", ""}, "weight"},
      {{"2027-01-02", "", "", "", "", ""}, "date"},  // after today
      {{"2026-02-30", "", "", "", "", ""}, "date"},  // no such day
      {{"05/01/2026", "", "", "", "", ""}, "date"},
  };
  for (const Case& c : cases) {
    // The row number plays no part in the check; it is carried into the problem for the message.
    const auto problem = CheckDiaryDay(c.day, 7, kToday);
    if (!c.field) {
      EXPECT_FALSE(problem) << c.day.ketones << " " << problem->message;
      // A good day has no problem to dereference below.
      continue;
    }
    ASSERT_TRUE(problem) << c.field;
    EXPECT_EQ(problem->field, c.field);
    // rfind from position 0 matches a prefix only, which leaves the explanation after the field
    // name free to change.
    EXPECT_EQ(DescribeProblem(*problem).rfind(std::string("Row 7, ") + c.field + ": ", 0), 0u)
        << DescribeProblem(*problem);
  }
  EXPECT_EQ(CheckVisit({"2026-05-01", "0", "16", {}, ""}, 2, kToday)->field, "height");
  // An empty prescription does not make a visit bad.
  EXPECT_FALSE(CheckVisit({"2026-05-01", "104", "16", {}, ""}, 2, kToday));
}

TEST(FollowUp, ImportKeepsTheGoodRowsAndNamesEachBadLine) {
  const std::string csv =
      "\xEF\xBB\xBF"
      "date,ketones,seizures,weight,note\r\n"
      "2026-03-01,3.1,1,17.2,\r\n"
      "2026-03-02,80,0,,\"typed, wrongly\"\r\n"
      "\r\n"
      "March 3,2.0,0,,\r\n"
      "2026-03-04,trace,2,,\"two\nlines\"\r\n"
      "2026-03-05,2.2\r\n";
  const DiaryImport imported = ImportDiaryCsv(csv, kToday);
  EXPECT_TRUE(imported.error.empty());
  ASSERT_EQ(imported.days.size(), 2u);
  EXPECT_EQ(imported.days[1].note, "two\nlines");
  ASSERT_EQ(imported.refused.size(), 3u);
  EXPECT_EQ(imported.refused[0].row, 3u);
  EXPECT_EQ(imported.refused[0].field, "ketones");
  EXPECT_EQ(imported.refused[1].row, 5u);  // the blank line counts
  EXPECT_EQ(imported.refused[1].field, "date");
  EXPECT_EQ(imported.refused[2].row, 8u);  // after a note over two lines
  EXPECT_EQ(DescribeProblem(imported.refused[0], "Line").rfind("Line 3, ketones: ", 0), 0u);

  // The row itself would be good; it is the header that makes the import fail.
  EXPECT_FALSE(ImportDiaryCsv("day,ketones\n2026-01-01,1\n", kToday).error.empty());
  // What the diary writes, it reads back.
  const DiaryImport again = ImportDiaryCsv(DiaryCsv(imported.days), kToday);
  EXPECT_TRUE(again.refused.empty());
  EXPECT_EQ(again.days, imported.days);

  // A UTF-8 file's note comes in as the document's code page, a file in the code page as it is;
  // a character the document cannot keep refuses its row by field.
  const char kHeader[] = "date,ketones,seizures,weight,note\n";
  const DiaryImport utf8 = ImportDiaryCsv(
      std::string(kHeader) + "2026-03-01,,,,caf\xC3\xA9\n2026-03-02,,,,\xE2\x9C\x93\n", kToday);
  ASSERT_EQ(utf8.days.size(), 1u);
  EXPECT_EQ(utf8.days[0].note, "caf\xE9");
  ASSERT_EQ(utf8.refused.size(), 1u);
  EXPECT_EQ(utf8.refused[0].row, 3u);
  EXPECT_EQ(utf8.refused[0].field, "note");
  const DiaryImport ansi =
      ImportDiaryCsv(std::string(kHeader) + "2026-03-01,,,,caf\xE9\n2026-03-02,,,,\x01\n", kToday);
  ASSERT_EQ(ansi.days.size(), 1u);
  EXPECT_EQ(ansi.days[0].note, "caf\xE9");
  ASSERT_EQ(ansi.refused.size(), 1u);
  EXPECT_EQ(ansi.refused[0].field, "note");
}

TEST(FollowUp, ADayAddedTakesItsPlaceByDate) {
  std::vector<DiaryDay> days;
  AddDiaryDay(days, {"2026-03-05", "1", "", "", "", ""});
  AddDiaryDay(days, {"2026-03-01", "2", "", "", "", ""});
  // The same date again replaces the earlier entry as a whole: two days remain, and ketones read 3
  // instead of 1.
  AddDiaryDay(days, {"2026-03-05", "3", "", "", "", "again"});
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].date, "2026-03-01");
  EXPECT_EQ(days[1].ketones, "3");
  // 2026 is not a leap year, so the way from 27 February to 1 March is two days.
  EXPECT_EQ(*DaysBetween("2026-02-27", "2026-03-01"), 2);
  EXPECT_EQ(*BloodKetones("3.2"), 3.2);
  EXPECT_FALSE(BloodKetones("trace"));
}

}  // namespace
}  // namespace dietorix
