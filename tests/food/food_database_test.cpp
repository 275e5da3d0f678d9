/*
 * Checks the food list format from the bottom up: the category table, the splitting and checking
 * of one food line, then whole files changed through FoodDatabase. In such a file a section stands
 * for a category, key 0 holds the count N, and keys 1 to N hold a name and five figures parted by
 * commas. The edit cases write a starting text, run an operation or two and compare the bytes, so
 * line endings and comments count too. Later tests cover bad counts, files changed from outside
 * and writes that fail. The tests share only constant texts, so their order does not matter.
 */
#include "food/food_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

#include "food/food_fields.h"
#include "platform/scratch_folder.h"
#include "platform/watchdog.h"

namespace dietorix {
namespace {

using testing::AgeFile;
using testing::Food;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Section names and captions are separate texts that differ for two categories: Fruit is captioned
// Fresh Fruit, and Misc has a point in its caption but none in its section name.
TEST(FoodCategories, SectionsCaptionsAndButtons) {
  const auto& c = FoodCategories();
  std::string sections, captions;
  for (const auto& info : c) {
    sections += std::string(info.section) + "|";
    captions += std::string(info.caption) + "|";
  }
  EXPECT_EQ(sections, "Dairy|Fish|Meat|Fruit|Vegetables|Baby|Prepared|Misc|");
  EXPECT_EQ(captions, "Dairy|Fish|Meat|Fresh Fruit|Vegetables|Baby|Prepared|Misc.|");
  // Button ids run without a gap in table order, from 198 for Dairy to 205 for Misc. So 201 is 198
  // + 3, the fourth entry, Fruit, while 206 is the first id past the end and gives no category.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c[static_cast<std::size_t>(i)].buttonId, 198 + i);
  EXPECT_EQ(CategoryFromButtonId(201), FoodCategory::Fruit);
  EXPECT_EQ(CategoryFromButtonId(206), std::nullopt);
  EXPECT_EQ(CategoryFromSection("Misc"), FoodCategory::Misc);
  EXPECT_STREQ(SectionName(FoodCategory::Baby), "Baby");
}

// One line and the six fields it must split into. Fields left out of the braces are empty strings,
// so {} means that not even a name was read.
struct SplitCase {
  std::string line;
  FoodFields expected;
};

TEST(SplitFoodLine, ReadsTheStoredFormat) {
  // Reading stops at the first empty field: the gap after 50 in "Egg,50,,5,0.5,70" leaves protein
  // and everything behind it empty, and a leading comma leaves even the name empty. Blanks are
  // kept in the first five fields, but calories skips leading blanks and ends at the next space or
  // tab, so "1 200" gives 1. A comma does not end calories, hence "70,extra".
  const SplitCase cases[] = {
      {"Heavy cream,100,2.1,36.0,2.9,340", {"Heavy cream", "100", "2.1", "36.0", "2.9", "340"}},
      {"Egg ,50, 6 ,5,0.5,  70", {"Egg ", "50", " 6 ", "5", "0.5", "70"}},
      {"Bread,30,2,1,15,1 200", {"Bread", "30", "2", "1", "15", "1"}},
      {"Bread,30,2,1,15,80\tkcal", {"Bread", "30", "2", "1", "15", "80"}},
      {"Egg,50,,5,0.5,70", {"Egg", "50", "", "", "", ""}},
      {",50,6,5,0.5,70", {}},
      {"Egg,50,6", {"Egg", "50", "6", "", "", ""}},
      {"Egg,50,6,5,0.5,", {"Egg", "50", "6", "5", "0.5", ""}},
      {"Egg,50,6,5,0.5,70,extra", {"Egg", "50", "6", "5", "0.5", "70,extra"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitFoodLine(c.line), c.expected) << c.line;
}

TEST(SplitFoodLine, LineIsCutAt149Characters) {
  // Name of 143 characters: the 149th character is the second digit of the protein.
  std::string line = std::string(143, 'n') + ",12,345,6,7,8" + std::string(44, 'x');
  // Guards the sum the cut depends on: 143 + 13 + 44 = 200. The part kept is the name, a comma,
  // 12, a comma and 34, or 143 + 1 + 2 + 1 + 2 = 149, so the fat field is not reached.
  ASSERT_EQ(line.size(), 200u);
  FoodFields f = SplitFoodLine(line);
  EXPECT_EQ(f.name, std::string(143, 'n'));
  EXPECT_EQ(f.serving, "12");
  EXPECT_EQ(f.protein, "34");
  EXPECT_EQ(f.fat, "");
}

// Many refusals mirror what SplitFoodLine would lose or misread. An empty figure is accepted only
// when those after it are empty too, because the reader stops at the first gap: with protein
// empty, the fat of 5 and the calories of 70 would not come back.
TEST(ValidateFoodLabel, RefusesWhatTheLineCannotCarry) {
  struct Case {
    FoodFields food;
    const char* mentions;  // nullptr: accepted
  } cases[] = {
      {Food("Heavy cream"), nullptr},
      {Food("Egg "), nullptr},  // a trailing space is part of the name
      {Food(std::string(35, 'n'), std::string(10, '1')), nullptr},
      {Food("Egg", "50", "6", "5", "0.5", ""), nullptr},  // calories left empty
      {Food("Egg", "", "", "", "", ""), nullptr},
      {Food(""), "name"},
      {Food("Egg, boiled"), "comma"},
      {Food("Egg", "50", "6,1"), "Protein field cannot hold a comma"},
      {Food("Egg", "50", "6", "5", "0.5", "1 200"), "Calories field cannot hold spaces"},
      {Food("Egg", "50", "6", "5", "0.5", " 70"), "Calories field cannot hold spaces"},
      {Food("Egg^2"), "^"},
      {Food("Egg\nX=1"), "line break"},
      {Food("Egg\x01"), "Name field cannot hold a control character"},
      {Food("Egg\tboiled"), nullptr},  // a tab is a document's character
      {Food(std::string(36, 'n')), "more than 35"},
      {Food("Egg", std::string(11, '1')), "Serving field holds more than 10"},
      {Food("Egg", "50", "", "5", "0.5", "70"), "Protein field is empty"},
      {Food("Egg", "", "", "", "", "70"), "Serving field is empty"},
      {Food("Egg", " 50 ", "6.", ".5", "+0.5", "70"), nullptr},  // blanks around, point forms
      {Food("Egg", "50g"), "Serving field does not hold a number"},
      {Food("Egg", "50", "l5"), "Protein field does not hold a number"},
      {Food("Egg", "50", "6", "1.5.2"), "Fat field does not hold a number"},
      {Food("Egg", "50", "6", "5", "inf"), "Carbohydrate field does not hold a number"},
      {Food("Egg", "50", "6", "5", "0.5", "0x46"), "Calories field does not hold a number"},
      {Food("F0", "100", "13", "1.78e-15", "1", "144"),
       "Fat field holds a number in exponent form"},
      {Food("Egg", "5E1"), "Serving field holds a number in exponent form"},
      {Food("Egg", "50", "6", "5", "0.5", "7.2e+1"), "Calories field holds a number in exponent"},
  };
  for (const auto& c : cases) {
    auto problem = ValidateFoodLabel(c.food);
    if (!c.mentions) {
      EXPECT_FALSE(problem) << ComposeFoodLine(c.food) << ": " << problem.value_or("");
    } else {
      // This has to be an ASSERT, since the next line dereferences the optional. That line looks
      // for a fragment only, so the rest of the wording may change as long as the field or the
      // reason is still named.
      ASSERT_TRUE(problem) << ComposeFoodLine(c.food);
      EXPECT_NE(problem->find(c.mentions), std::string::npos) << *problem;
    }
  }
}

// The edge cases of the file: what each operation leaves in the file, byte for byte.
struct EditCase {
  const char* what;
  std::string before;  // empty: no file
  // Receives the database already opened on the file. A failing ASSERT inside returns from this
  // function only, so the comparison of the bytes in the test body still runs after it.
  std::function<void(FoodDatabase&)> run;
  std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase. Without it a failure would print the case as raw bytes instead of its description.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

class FoodFileTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(FoodFileTest, LeavesTheFileAsExpected) {
  const EditCase& c = GetParam();
  ScratchFolder dir;
  std::string path = dir / "sr.dat";
  // A case without a starting text leaves the path missing, so its save has to create the file as
  // well as the section.
  if (!c.before.empty()) WriteBytes(path, c.before);
  FoodDatabase db(path);
  c.run(db);
  EXPECT_EQ(ReadBytes(path), c.after) << c.what;
}

// Uses LF line endings, where kFour uses CRLF, so the cases built on the two show that a change
// keeps the line ending it finds.
const char kThree[] =
    "[Dairy]\n0=3\n1=Milk,100,3,3,5,60\n2=Butter,10,0,8,0,72\n3=Cheese,30,7,9,0,110\n";
// The second category behind Fish shows that renumbering the foods of one section leaves the keys
// of the next alone.
const char kFour[] =
    "[Fish]\r\n0=4\r\n1=Cod,100,18,1,0,80\r\n2=Tuna,100,23,5,0,140\r\n3=Salmon,100,20,13,0,"
    "200\r\n4=Trout,100,19,6,0,140\r\n[Dairy]\r\n0=1\r\n1=Milk,100,3,3,5,60\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, FoodFileTest,
    ::testing::Values(
        EditCase{"save into an empty category writes 0=1 and key 1", "",
                 [](FoodDatabase& db) { ASSERT_TRUE(db.SaveFood("Dairy", Food("Milk"))); },
                 "[Dairy]\n0=1\n1=Milk,100,1,2,3,40\n"},
        EditCase{"save of food 2 of 3 rewrites key 2 only", kThree,
                 [](FoodDatabase& db) {
                   // Butter is found by its name at key 2, so that line is replaced and the count
                   // stays 3. A name the category does not hold takes key N + 1 instead and raises
                   // the count, as Yogurt does in the next case.
                   ASSERT_TRUE(db.SaveFood("Dairy", Food("Butter", "14", "0.1", "11", "0", "100")));
                 },
                 "[Dairy]\n0=3\n1=Milk,100,3,3,5,60\n2=Butter,14,0.1,11,0,100\n"
                 "3=Cheese,30,7,9,0,110\n"},
        EditCase{"save of a new name appends it as food 4", kThree,
                 [](FoodDatabase& db) { ASSERT_TRUE(db.SaveFood("Dairy", Food("Yogurt"))); },
                 "[Dairy]\n0=4\n1=Milk,100,3,3,5,60\n2=Butter,10,0,8,0,72\n"
                 "3=Cheese,30,7,9,0,110\n4=Yogurt,100,1,2,3,40\n"},
        EditCase{"a trailing space makes another name", kThree,
                 [](FoodDatabase& db) { ASSERT_TRUE(db.SaveFood("Dairy", Food("Milk "))); },
                 "[Dairy]\n0=4\n1=Milk,100,3,3,5,60\n2=Butter,10,0,8,0,72\n"
                 "3=Cheese,30,7,9,0,110\n4=Milk ,100,1,2,3,40\n"},
        EditCase{"removing food 2 of 4 shifts 3 and 4 up and drops key 4", kFour,
                 [](FoodDatabase& db) {
                   // Tuna is key 2 of 4. Salmon moves from key 3 to 2, Trout from 4 to 3, key 4
                   // goes and the count becomes 3. The line handed back is the stored text, which
                   // a later paste can use.
                   RemovedFood r = db.RemoveFood("Fish", "Tuna");
                   ASSERT_TRUE(r.result);
                   EXPECT_TRUE(r.found);
                   EXPECT_EQ(r.line, "Tuna,100,23,5,0,140");
                 },
                 "[Fish]\r\n0=3\r\n1=Cod,100,18,1,0,80\r\n2=Salmon,100,20,13,0,200\r\n"
                 "3=Trout,100,19,6,0,140\r\n[Dairy]\r\n0=1\r\n1=Milk,100,3,3,5,60\r\n"},
        EditCase{"removing the only food leaves 0=0 and no food keys",
                 "[Dairy]\n0=1\n1=Milk,100,3,3,5,60\n",
                 [](FoodDatabase& db) { ASSERT_TRUE(db.RemoveFood("Dairy", "Milk").found); },
                 "[Dairy]\n0=0\n"},
        EditCase{"removing the last of several foods", kThree,
                 [](FoodDatabase& db) { ASSERT_TRUE(db.RemoveFood("Dairy", "Cheese").found); },
                 "[Dairy]\n0=2\n1=Milk,100,3,3,5,60\n2=Butter,10,0,8,0,72\n"},
        EditCase{"removing a name that is not there changes nothing", kThree,
                 [](FoodDatabase& db) {
                   // The stored name has no trailing blank, so nothing matches. That is not an
                   // error: result is true, found is false, and callers have to look at both.
                   RemovedFood r = db.RemoveFood("Dairy", "Milk ");
                   EXPECT_TRUE(r.result);
                   EXPECT_FALSE(r.found);
                 },
                 kThree},
        EditCase{"of two foods of one name, removal takes the last and keeps the count",
                 "[Dairy]\n0=3\n1=Egg,50,6,5,0,70\n2=Milk,100,3,3,5,60\n3=Egg,60,7,6,1,80\n",
                 [](FoodDatabase& db) {
                   // Keys 1 and 3 are both Egg and key 3 is the one taken, so Milk keeps key 2 and
                   // the count goes from 3 to 2.
                   EXPECT_EQ(db.RemoveFood("Dairy", "Egg").line, "Egg,60,7,6,1,80");
                   EXPECT_EQ(db.GetFoodCount("Dairy"), 2u);
                   EXPECT_EQ(db.FindFood("Dairy", "Egg").size(), 1u);
                 },
                 "[Dairy]\n0=2\n1=Egg,50,6,5,0,70\n2=Milk,100,3,3,5,60\n"},
        EditCase{"save rewrites every food of that name",
                 "[Dairy]\n0=2\n1=Egg,1,1,1,1,1\n2=Egg,2,2,2,2,2\n",
                 [](FoodDatabase& db) { ASSERT_TRUE(db.SaveFood("Dairy", Food("Egg"))); },
                 "[Dairy]\n0=2\n1=Egg,100,1,2,3,40\n2=Egg,100,1,2,3,40\n"},
        EditCase{"cut from Fish and paste into Dairy moves the line unchanged", kFour,
                 [](FoodDatabase& db) {
                   // The stored text is passed on as it is, not split into fields and composed
                   // again. In Fish the other three foods move up to keys 1 to 3, and in Dairy the
                   // line becomes key 2 behind Milk.
                   RemovedFood cut = db.RemoveFood("Fish", "Cod");
                   ASSERT_TRUE(cut.found);
                   ASSERT_TRUE(db.AppendLine("Dairy", cut.line));
                 },
                 "[Fish]\r\n0=3\r\n1=Tuna,100,23,5,0,140\r\n2=Salmon,100,20,13,0,200\r\n"
                 "3=Trout,100,19,6,0,140\r\n[Dairy]\r\n0=2\r\n1=Milk,100,3,3,5,60\r\n"
                 "2=Cod,100,18,1,0,80\r\n"},
        EditCase{"a long line from another editor moves whole, not cut",
                 "[Misc]\n0=2\n1=A,1,1,1,1,1\n2=" + std::string(160, 'L') + "\n",
                 [](FoodDatabase& db) { ASSERT_TRUE(db.RemoveFood("Misc", "A").found); },
                 "[Misc]\n0=1\n1=" + std::string(160, 'L') + "\n"},
        EditCase{"comments and unknown lines survive a removal",
                 "; clinic list\n[Dairy]\n0=2\n1=A,1,1,1,1,1\n; checked\n2=B,2,2,2,2,2\n",
                 [](FoodDatabase& db) { ASSERT_TRUE(db.RemoveFood("Dairy", "A").found); },
                 "; clinic list\n[Dairy]\n0=1\n1=B,2,2,2,2,2\n; checked\n"},
        EditCase{"removal under a count far beyond the keys moves only the foods there",
                 "[Misc]\n0=4000000000\n1=Milk,1,1,1,1,1\n3=Egg,1,1,1,1,1\n"
                 "4000000000=Last,1,1,1,1,1\n",
                 [](FoodDatabase& db) { ASSERT_TRUE(db.RemoveFood("Misc", "Milk").found); },
                 "[Misc]\n0=3999999999\n2=Egg,1,1,1,1,1\n3999999999=Last,1,1,1,1,1\n"},
        EditCase{"save under a count far beyond the keys updates the food there",
                 "[Misc]\n0=4000000000\n4000000000=Last,1,1,1,1,1\n",
                 [](FoodDatabase& db) { ASSERT_TRUE(db.SaveFood("Misc", Food("Last"))); },
                 "[Misc]\n0=4000000000\n4000000000=Last,100,1,2,3,40\n"},
        EditCase{"a byte order mark from another editor does not hide the first category",
                 "\xEF\xBB\xBF[Dairy]\r\n0=1\r\n1=Milk,100,3,3,5,60\r\n",
                 [](FoodDatabase& db) {
                   // If the three bytes of the mark were taken as part of the first line, it would
                   // not begin with a bracket and Dairy would list nothing. The save must also
                   // keep the mark and the CRLF endings.
                   EXPECT_EQ(db.ListFoods("Dairy"), std::vector<std::string>{"Milk"});
                   ASSERT_TRUE(db.SaveFood("Dairy", Food("Egg")));
                 },
                 "\xEF\xBB\xBF[Dairy]\r\n0=2\r\n1=Milk,100,3,3,5,60\r\n2=Egg,100,1,2,3,40\r\n"},
        EditCase{"CR-only line endings", "[Fish]\r0=1\r1=Cod,100,18,1,0,80\r[Dairy]\r0=0\r",
                 [](FoodDatabase& db) {
                   // A reader that looked only for LF would take this whole file for one line. The
                   // line added by the save has to end in CR as well.
                   EXPECT_EQ(db.ListFoods("Fish"), std::vector<std::string>{"Cod"});
                   ASSERT_TRUE(db.SaveFood("Dairy", Food("Egg")));
                 },
                 "[Fish]\r0=1\r1=Cod,100,18,1,0,80\r[Dairy]\r0=1\r1=Egg,100,1,2,3,40\r"},
        EditCase{"a refused label is not written", kThree,
                 [](FoodDatabase& db) {
                   // Calories of "1 200" would be read back as 1, so the label is refused before
                   // the file is touched, and error carries the reason.
                   WriteResult r = db.SaveFood("Dairy", Food("Egg", "50", "6", "5", "0", "1 200"));
                   EXPECT_FALSE(r);
                   EXPECT_FALSE(r.error.empty());
                 },
                 kThree}));

TEST(FoodDatabase, ReadsCountsLabelsAndNames) {
  ScratchFolder dir;
  // Fish and Meat hold a food at key 1, but x is not a number and -1 is below zero, so both count
  // as having no foods. The lower-case header still answers to Dairy, and the blank before the 4
  // is skipped.
  WriteBytes(dir / "sr.dat",
             "[dairy]\n0= 4\n1=Milk,100,3,3,5,60\n2=Bread,30,2,1,15,1 200\n4=Egg,50,6,5,0.5,70\n"
             "5=Beyond,1,1,1,1,1\n[Fish]\n0=x\n1=Cod,1,1,1,1,1\n[Meat]\n0=-1\n1=Ham,1,1,1,1,1\n");
  FoodDatabase db(dir / "sr.dat");
  EXPECT_EQ(db.GetFoodCount("Dairy"), 4u);
  EXPECT_EQ(db.GetFoodCount("Fish"), 0u);
  EXPECT_EQ(db.GetFoodCount("Meat"), 0u);
  EXPECT_EQ(db.GetFoodCount("Fruit"), 0u);
  EXPECT_EQ(db.GetFood("Dairy", 2).calories, "1");
  EXPECT_EQ(db.GetFood("Dairy", 3), FoodFields{});  // missing below the count
  // The gap at key 3 stays in the list as an empty name, so a position is the key minus one: Egg
  // at index 3 is key 4. Leaving the gap out would make a position point at the wrong food.
  EXPECT_EQ(db.ListFoods("Dairy"), (std::vector<std::string>{"Milk", "Bread", "", "Egg"}));
  EXPECT_TRUE(db.ListFoods("Fish").empty());
  EXPECT_TRUE(db.FindFood("Dairy", "Beyond").empty());  // keys beyond the count are not foods
  // Must be an ASSERT, because the next line reads element 0, which an empty result does not have.
  ASSERT_EQ(db.FindFood("Dairy", "Egg").size(), 1u);
  EXPECT_EQ(db.FindFood("Dairy", "Egg")[0].serving, "50");
}

TEST(FoodDatabase, LongLineIsReadCutAt149Characters) {
  ScratchFolder dir;
  std::string line = std::string(130, 'n') + ",100,2.5,3.5,4.5," + std::string(53, '9');
  ASSERT_EQ(line.size(), 200u);
  // The limit counts the value alone. If the "1=" before it were counted too, no digit of the
  // calories would be left.
  WriteBytes(dir / "sr.dat", "[Misc]\n0=1\n1=" + line + "\n");
  FoodFields f = FoodDatabase(dir / "sr.dat").GetFood("Misc", 1);
  EXPECT_EQ(f.carbohydrate, "4.5");
  EXPECT_EQ(f.calories, std::string(2, '9'));  // 130 + 17 characters before it
}

TEST(FoodDatabase, MissingFileHasNoFoods) {
  ScratchFolder dir;
  FoodDatabase db(dir / "sr.dat");
  EXPECT_EQ(db.GetFoodCount("Dairy"), 0u);
  EXPECT_TRUE(db.ListFoods("Dairy").empty());
  EXPECT_EQ(db.CountAllFoods(), 0u);
  // Removing from a missing file finds nothing, and it must not create an empty file on the way,
  // which the next line checks.
  EXPECT_FALSE(db.RemoveFood("Dairy", "Milk").found);
  EXPECT_FALSE(std::filesystem::exists(dir / "sr.dat"));
}

// A pipe or a folder in place of sr.dat: no foods, a message that says why, and no hang.
TEST(FoodDatabase, AFileThatIsNotARegularFileIsUnavailable) {
  // Opening a pipe for reading blocks while nobody writes to it, and /dev/zero never reaches an
  // end, so a mistake here would show as a hang and not as a failed check.
  testing::Watchdog watchdog(20);
  ScratchFolder dir;
  EXPECT_EQ(FoodDatabase(dir / "sr.dat").ReadProblem(), "");  // missing is not a problem
  ASSERT_EQ(::mkfifo((dir / "sr.dat").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  struct Case {
    std::string path, problem;
  } cases[] = {
      {dir / "sr.dat", "it is a named pipe"},
      {dir / "folder", "it is a folder"},
      {"/dev/zero", "it is a device"},
  };
  for (const Case& c : cases) {
    FoodDatabase db(c.path);
    EXPECT_EQ(db.ReadProblem(), "Could not read \"" + c.path + "\": " + c.problem + ".");
    EXPECT_EQ(db.CountAllFoods(), 0u);
    EXPECT_TRUE(db.ListFoods("Dairy").empty());
    // For reading, such a path counts as having no foods, but a write must not treat it as an
    // empty file, so both ways of adding a food refuse.
    EXPECT_FALSE(db.SaveFood("Dairy", Food("Milk")));
    EXPECT_FALSE(db.AppendLine("Dairy", "Milk,1,1,1,1,1"));
  }
  // Had a save put a new file in the place of the path, the pipe would be a regular file now. The
  // two entries counted next are the pipe and the folder, so no temporary file was left either.
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "sr.dat"));
  EXPECT_EQ(dir.EntryCount(), 2);
}

TEST(FoodDatabase, CountAllFoodsAddsTheEightCounts) {
  ScratchFolder dir;
  // The counts abc, -4 and the empty one add 0, "  5kg" adds 5, and Other is not one of the eight
  // categories, so its 100 is left out. The sum is 3 + 2 + 123456789 + 5 + 7 = 123456806.
  WriteBytes(dir / "sr.dat",
             "[Dairy]\n0=3\n[Fish]\n0=2\n[Meat]\n0=abc\n[Fruit]\n0=1234567890\n"
             "[Vegetables]\n0=  5kg\n[Baby]\n0=-4\n[Prepared]\n0=\n[Misc]\n0=7\n[Other]\n0=100\n");
  // Fruit is read with room for 9 characters: 123456789.
  EXPECT_EQ(FoodDatabase(dir / "sr.dat").CountAllFoods(), 3u + 2 + 123456789 + 5 + 7);
}

TEST(FoodDatabase, SeesTheFileAsAnotherProgramLeftIt) {
  ScratchFolder dir;
  std::string path = dir / "sr.dat";
  WriteBytes(path, "[Dairy]\n0=2\n1=Milk,100,3,3,5,60\n2=Cream,100,2,36,3,340\n");
  AgeFile(path, 10);
  FoodDatabase db(path);
  // After this read the database holds the parsed text in memory, so the later read shows the new
  // name only if the change on disk is noticed.
  EXPECT_EQ(db.GetFood("Dairy", 2).name, "Cream");
  // Same size, modification time moved on by the other program.
  WriteBytes(path, "[Dairy]\n0=2\n1=Milk,100,3,3,5,60\n2=Crème,100,2,36,3,340\n");
  AgeFile(path, -10);
  EXPECT_EQ(db.GetFood("Dairy", 2).name, "Crème");
  // The next change starts from what the other program wrote.
  WriteBytes(path, "[Dairy]\n0=3\n1=Milk,100,3,3,5,60\n2=Cream,100,2,36,3,340\n3=Egg,1,1,1,1,1\n");
  // Egg exists only in the text just written. Removing Milk has to move Cream to key 1 and Egg to
  // key 2; a change based on the two foods read earlier would drop Egg from the file.
  ASSERT_TRUE(db.RemoveFood("Dairy", "Milk").found);
  EXPECT_EQ(ReadBytes(path), "[Dairy]\n0=2\n1=Cream,100,2,36,3,340\n2=Egg,1,1,1,1,1\n");
}

// A category read whole (the count, every label, the list) looks once at the file, and the
// database's own writes are not parsed again: what it keeps after them reads as the file does.
TEST(FoodDatabase, AWholeCategoryIsOneLookAtTheFileAndWritesAreNotParsedAgain) {
  ScratchFolder dir;
  const std::string path = dir / "sr.dat";
  std::string file = "[Dairy]\n0=200\n";
  for (int i = 1; i <= 200; ++i)
    file += std::to_string(i) + "=Food " + std::to_string(i) + ",1,1,1,1,1\n";
  WriteBytes(path, file + "[Fish]\n0=1\n1=Cod,100,18,1,0,80\n");
  AgeFile(path, 10);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the change time ages too
  FoodDatabase db(path);
  {
    // The calls on the view share the one look taken by Read(), so asking for 200 labels adds no
    // further check. The names it lists are string views that own no text, so they are used in
    // this block, while the view is alive.
    const FoodDatabase::View view = db.Read();
    ASSERT_EQ(view.GetFoodCount("Dairy"), 200u);
    for (unsigned i = 1; i <= 200; ++i)
      ASSERT_EQ(view.GetFood("Dairy", i).name, "Food " + std::to_string(i));
    const std::vector<std::string_view> names = view.ListFoods("Dairy");
    ASSERT_EQ(names.size(), 200u);
    EXPECT_EQ(names[0], "Food 1");
    EXPECT_EQ(names[199], "Food 200");
  }
  EXPECT_EQ(db.File().CheckCount(), 1u);

  ASSERT_TRUE(db.SaveFood("Dairy", Food("Food 7", "2")));
  ASSERT_TRUE(db.SaveFood("Dairy", Food("Butter")));
  ASSERT_TRUE(db.RemoveFood("Dairy", "Food 3").found);
  ASSERT_TRUE(db.AppendLine("Fish", "Trout,100,20,3,0,120"));
  // Still the one parse from the first read: the four changes were carried over to the copy in
  // memory.
  EXPECT_EQ(db.File().ParseCount(), 1u);

  // A second database starts with nothing in memory and has to read the disk, so any difference
  // between the two means the kept copy has drifted from the file.
  FoodDatabase fresh(path);
  for (const char* section : {"Dairy", "Fish"}) {
    EXPECT_EQ(db.ListFoods(section), fresh.ListFoods(section)) << section;
    EXPECT_EQ(db.GetFoodCount(section), fresh.GetFoodCount(section)) << section;
  }
  EXPECT_EQ(db.FindFood("Dairy", "Food 7"), fresh.FindFood("Dairy", "Food 7"));
  // Butter was appended as key 201 and moved to 200 when Food 3 was removed.
  EXPECT_EQ(db.GetFood("Dairy", 200).name, "Butter");
  EXPECT_EQ(db.GetFood("Fish", 2).name, "Trout");
}

TEST(FoodDatabase, InterruptedChangesLeaveTheOldSection) {
  const std::string before = kFour;
  // The "save" and "update" entries both call SaveFood but take different paths: Eel is a new name
  // and is appended, while Tuna exists and is rewritten in place.
  struct Op {
    const char* what;
    std::function<bool(FoodDatabase&)> run;
  } ops[] = {
      {"remove", [](FoodDatabase& db) { return db.RemoveFood("Fish", "Cod").result.ok; }},
      {"save", [](FoodDatabase& db) { return db.SaveFood("Fish", Food("Eel")).ok; }},
      {"update", [](FoodDatabase& db) { return db.SaveFood("Fish", Food("Tuna")).ok; }},
      {"append", [](FoodDatabase& db) { return db.AppendLine("Fish", "Eel,1,1,1,1,1").ok; }},
  };
  for (const Op& op : ops) {
    // Four operations by four steps make sixteen runs. Each has its own folder and database, so
    // one failure cannot affect the next run.
    for (WriteStep step :
         {WriteStep::CreateTemp, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
      ScratchFolder dir;
      std::string path = dir / "sr.dat";
      WriteBytes(path, before);
      FoodDatabase db(path);
      {
        // The hook is asked at a step and answers with the errno to fail with, or 0 to go on. It
        // lasts only to the closing brace, so the second run of the operation below is not
        // disturbed.
        ScopedWriteFault fault([step](WriteStep s) { return s == step ? EIO : 0; });
        EXPECT_FALSE(op.run(db)) << op.what << " step " << static_cast<int>(step);
      }
      EXPECT_EQ(ReadBytes(path), before) << op.what << " step " << static_cast<int>(step);
      // The copy in memory must be the old one too. If a change stayed there after its write
      // failed, the count or the first food would no longer agree with the file.
      EXPECT_EQ(db.GetFoodCount("Fish"), 4u);
      EXPECT_EQ(db.GetFood("Fish", 1).name, "Cod");
      // The same database object has to succeed once the fault is gone, and the comparison after
      // it shows that this run really changed the file.
      EXPECT_TRUE(op.run(db)) << op.what;
      EXPECT_NE(ReadBytes(path), before) << op.what;
    }
  }
}

TEST(FoodDatabase, FailedRemovalReturnsNoLine) {
  ScratchFolder dir;
  WriteBytes(dir / "sr.dat", kFour);
  FoodDatabase db(dir / "sr.dat");
  // Only the rename fails, and the system's text for EROFS has to appear in the error. The fault
  // stays in force to the end of the test, as no write needs to succeed here.
  ScopedWriteFault fault([](WriteStep s) { return s == WriteStep::Rename ? EROFS : 0; });
  RemovedFood r = db.RemoveFood("Fish", "Tuna");
  EXPECT_FALSE(r.result);
  EXPECT_NE(r.result.error.find("Read-only file system"), std::string::npos) << r.result.error;
  // A Cut that failed must not put a line on the clipboard: the food is still in the file.
  EXPECT_FALSE(r.found);
  EXPECT_TRUE(r.line.empty());
}

}  // namespace
}  // namespace dietorix
