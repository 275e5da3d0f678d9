// dietorix-cli print: the program's page into a PDF file, read back as text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/json_value.h"
#include "cli/pdf_text.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "document/menu_record.h"

namespace dietorix {
namespace {

using testing::CliResult;
using testing::InOrder;
using testing::PdfPages;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Foods take the rows from the first one on, and the rows after them keep their defaults. Nothing
// here checks the length, so foods must not hold more entries than Menu has rows.
Menu MenuOf(const std::string& name, std::vector<std::pair<FoodLabel, double>> foods) {
  Menu menu;
  menu.name = name;
  for (std::size_t i = 0; i < foods.size(); ++i) {
    menu.rows[i].label = foods[i].first;
    menu.rows[i].grams = foods[i].second;
  }
  return menu;
}

// After the name come the portion in grams and what that portion holds: protein, fat, carbohydrate
// and calories. A row scales them by grams over portion, so 30 g of this egg gives 6.3 x 30 / 50 =
// 3.78 protein and 72 x 30 / 50 = 43.2 calories, printed as 43.
const FoodLabel kEgg{"Egg", 50, 6.3, 5, 0.4, 72};
const FoodLabel kCream{"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340};
const FoodLabel kStrawberries{"Strawberries", 100, 0.7, 0.3, 7.7, 32};
const FoodLabel kButter{"Butter", 10, 0.1, 8.1, 0, 72};

// Each test gets its own scratch folder with a profile in it, and builds its documents through
// Document before running the command line on them. The expected texts rely on the header line
// that SetUp puts into that profile.
class PrintCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pages are checked as extracted text, so without pdftotext there is nothing to compare.
    // Skipping inside SetUp also keeps the test body from running.
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    WriteBytes(folder_ / "dietorix.ini", "[Header]\nLine1=Ketogenic Diet Menu\n");
    ::setenv("DIETORIX_PROFILE", (folder_ / "dietorix.ini").c_str(), 1);
  }

  // Saves one child's document holding the given menus, keyed by menu number, and returns its
  // path. The numbers need be neither in order nor consecutive. The result is checked with EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  std::string Document(const std::string& name, const std::vector<std::pair<int, Menu>>& menus) {
    ChildDocument doc;
    // The codes show on the printed page: sex 1 reads Girl, and the two unit codes 0 read cm and
    // kgs.
    doc.particulars = {"Anna Example", "1", "04/15/2019", "105.5", "0", "20.", "0"};
    doc.prescription = {"4.", "3", "62.77", "1060.5"};
    doc.allowance = {"5.63", "35.36", "3.21", "353.4"};
    for (const auto& [number, menu] : menus) doc.MenuRecord(number) = EncodeMenuRecord(menu);
    std::string path = folder_ / name;
    EXPECT_TRUE(SaveDocument(path, doc));
    return path;
  }

  ScratchFolder folder_;
};

// Built from the labels above, which are initialised first because they stand earlier in the same
// source file. Its 351 calories lie close to the allowance of 353.4 and its ratio of 3.92 close to
// 4, so printing it raises no message.
const Menu kBreakfast = MenuOf("Breakfast", {{kEgg, 30}, {kCream, 90}, {kStrawberries, 8}});

TEST_F(PrintCli, TheMenuPageReadsInTheOrderOfThePrintedPage) {
  const std::string doc = Document("anna.dtx", {{1, kBreakfast}});
  const std::string pdf = folder_ / "anna.pdf";
  const CliResult r = testing::RunCli(folder_, {"print", doc, "--menu", "1", "--pdf", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> pages = PdfPages(folder_, pdf);
  ASSERT_EQ(pages.size(), 1u);
  // The age is left open between its label and its unit because it depends on the day of the run.
  // Calorie figures lose their decimals, as 62.77 becomes 62 and 353.4 becomes 353. The total adds
  // the printed rows, with fat 3.00 + 32.49 + 0.00 = 35.49, and the ratio is 35.49 / (5.67 + 3.37)
  // = 3.925, cut to 3.92.
  EXPECT_TRUE(InOrder(pages[0],
                      {
                          "Ketogenic Diet Menu",
                          "Child's Information",
                          "Name: Anna Example",
                          "Birthdate: 04/15/2019",
                          "Height: 105.5 cm",
                          "Sex: Girl",
                          "Age: ",
                          " years",
                          "Weight: 20 kgs",
                          "Ketogenic Diet",
                          "Meal Allowance",
                          "Ratio Meals Calories/Kg Calories/Day Protein Fat Carbohydrate Calories",
                          "4.00 3 62 1060 5.63 35.36 3.21 353",
                          "Individual Meal Plan",
                          "Menu: Breakfast",
                          "Grams Food Description Protein Fat Carbohydrate Calories",
                          "30 Egg 3.78 3.00 0.24 43",
                          "90 Heavy cream 36% 1.89 32.49 2.52 306",
                          "8 Strawberries 0.00 0.00 0.61 2",
                          "128 This Menu Total 5.67 35.49 3.37 351",
                          "Actual Ratio For This Menu: 3.92",
                          "This menu for use only at the direction of a physician.",
                      }));
}

TEST_F(PrintCli, AllPrintsOnePagePerMenuWithAFoodInMenuOrder) {
  Menu cleared;  // a menu stored after Clear Menu holds a record but no food
  cleared.name = "";
  // The menus are stored out of order, so pages in the order 1, 2, 5 show that the menu number
  // decides. Menu 3 has a record without food and must not take a page, which leaves three.
  const std::string doc = Document("kid.dtx", {{5, MenuOf("Supper", {{kButter, 10}, {kCream, 40}})},
                                               {1, kBreakfast},
                                               {3, cleared},
                                               {2, MenuOf("Lunch", {{kEgg, 50}, {kButter, 20}})}});
  const std::string pdf = folder_ / "kid.pdf";
  const CliResult r = testing::RunCli(folder_, {"print", doc, "--all", "--pdf", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> pages = PdfPages(folder_, pdf);
  ASSERT_EQ(pages.size(), 3u);
  const char* names[] = {"Menu: Breakfast", "Menu: Lunch", "Menu: Supper"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(InOrder(pages[i], {"Name: Anna Example", names[i], "This Menu Total"})) << i;
    // A page that also carried another menu's name would still pass the ordered check above, so
    // the other two names are looked for and must be absent.
    for (int j = 0; j < 3; ++j) {
      if (j != i) {
        EXPECT_EQ(pages[i].find(names[j]), std::string::npos) << i << " " << j;
      }
    }
  }
  // Both foods are whole multiples of their portions: 50 g is one egg portion, and 20 g is two of
  // butter, giving fat 2 x 8.1 = 16.20 and calories 2 x 72 = 144.
  EXPECT_TRUE(InOrder(pages[1], {"50 Egg 6.30 5.00 0.40 72", "20 Butter 0.20 16.20 0.00 144"}));
  // The menus outside the prescription are printed all the same, and named on standard error;
  // the breakfast meets it.
  EXPECT_EQ(r.err,
            "Menu 2 is 23.3 % below the prescribed ratio and 38.9 % below the prescribed "
            "calories.\n"
            "Menu 5 is 188.8 % above the prescribed ratio and 41.2 % below the prescribed "
            "calories.\n");
  // Nothing but the PDF is left beside it.
  EXPECT_FALSE(std::filesystem::exists(doc + ".tmp"));
}

TEST_F(PrintCli, AnAllowanceBehindTheSavedWeightIsWarnedAboutAndStillPrinted) {
  // The stored allowance belongs to about 16.9 kg, since 1060.5 calories a day over 62.77 per kg
  // gives 16.9 and a third of that is the 5.63 g of protein. Changing only the saved weight leaves
  // that allowance in place, and this mismatch is what the warning reports.
  const std::string doc = Document("anna.dtx", {{1, kBreakfast}});
  ChildDocument lighter;
  ASSERT_TRUE(LoadDocument(doc, lighter));
  lighter.particulars.weight = "14.";  // below the ideal weight: the plan would take it as it is
  ASSERT_TRUE(SaveDocument(doc, lighter));
  const std::string pdf = folder_ / "anna.pdf";
  const CliResult r = testing::RunCli(folder_, {"print", doc, "--menu", "1", "--pdf", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Warning: the meal allowance of " + doc +
                       " is out of date (the weight or height saved is not the one it was "
                       "calculated for); dietorix-cli plan brings it up to date.\n");
  const std::vector<std::string> pages = PdfPages(folder_, pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(InOrder(pages[0], {"Anna Example", "Breakfast"}));
}

// Status 2 answers a faulty command line: no menu choice, two choices at once, no target, a menu
// number out of range, or a repeated option. Status 1 answers a well-formed command that cannot be
// carried out. Either way a message is required.
TEST_F(PrintCli, RefusedOrFailedPrintsWriteNoFile) {
  const std::string doc = Document("anna.dtx", {{1, kBreakfast}});
  const std::string empty = Document("empty.dtx", {});
  const std::string pdf = folder_ / "out.pdf";
  // The literal is split because a hex escape takes in every hex digit that follows, and a, b and
  // c are hex digits. Joined, the text would be one oversized escape instead of four bytes.
  WriteBytes(folder_ / "broken.dtx",
             "\x03"
             "abc");
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"print", doc, "--pdf", pdf}, 2},
      {{"print", doc, "--menu", "1", "--all", "--pdf", pdf}, 2},
      {{"print", doc, "--menu", "1"}, 2},
      {{"print", doc, "--menu", "22", "--pdf", pdf}, 2},
      {{"print", doc, "--all", "--pdf", pdf, "--pdf", pdf}, 2},
      {{"print", folder_ / "absent.dtx", "--menu", "1", "--pdf", pdf}, 1},
      {{"print", folder_ / "broken.dtx", "--menu", "1", "--pdf", pdf}, 1},
      {{"print", empty, "--all", "--pdf", pdf}, 1},
      {{"print", doc, "--menu", "1", "--pdf", folder_ / "no/such/folder/out.pdf"}, 1},
  };
  for (const auto& c : cases) {
    const CliResult r = testing::RunCli(folder_, c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back() << "\n" << r.err;
    EXPECT_FALSE(r.err.empty());
    // All cases share one folder, and the target must be absent after each of them, so a file left
    // by one case would also fail those after it.
    EXPECT_FALSE(std::filesystem::exists(pdf)) << c.args.back();
  }
}

TEST_F(PrintCli, ANewPrintReplacesTheOldFileWhole) {
  const std::string doc =
      Document("anna.dtx", {{1, kBreakfast}, {2, MenuOf("Lunch", {{kEgg, 50}})}});
  const std::string pdf = folder_ / "anna.pdf";
  WriteBytes(pdf, "an older file");
  // Counted after the old file is in place and again straight after the run. Replacing it leaves
  // the number unchanged, while a leftover file would raise it.
  const int entries = folder_.EntryCount();
  ASSERT_EQ(testing::RunCli(folder_, {"print", doc, "--menu", "2", "--pdf", pdf}).status, 0);
  EXPECT_EQ(folder_.EntryCount(), entries);  // no temporary file left beside it
  const std::vector<std::string> pages = PdfPages(folder_, pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(InOrder(pages[0], {"Menu: Lunch", "50 Egg 6.30 5.00 0.40 72"}));
}

// The family's booklet and what the week gives others.

TEST_F(PrintCli, TheWeekBookletIsTheOverviewThenEachMenuThenTheShoppingList) {
  // Three menus make a day, so menus 1 to 3 fill day 1 and menu 5 is the second meal of day 2.
  // Menu 3 has no name and is listed by its number alone, and the empty menu 4 gets no page.
  const Menu lunch = MenuOf("Lunch", {{kEgg, 50}, {kButter, 20}});
  const std::string doc = Document(
      "anna.dtx", {{1, kBreakfast}, {2, lunch}, {3, MenuOf("", {{kCream, 60}})}, {5, lunch}});
  const std::string pdf = folder_ / "week.pdf";
  // The default font, then 14 points (a dialog height of 19 pixels at 96 to the inch).
  for (const char* font : {"", "[Font]\nHeight=-76\n"}) {
    // The profile is written before each run, so both passes print the same document and only the
    // font setting differs. The larger font must not push any part onto an extra page.
    WriteBytes(folder_ / "dietorix.ini",
               std::string("[Header]\nLine1=Ketogenic Diet Menu\n") + font);
    const CliResult r = testing::RunCli(folder_, {"print", doc, "--week", "--pdf", pdf});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> pages = PdfPages(folder_, pdf);
    // One overview, four menus with food and one shopping list.
    ASSERT_EQ(pages.size(), 6u) << font;
    EXPECT_TRUE(
        InOrder(pages[0], {"Week Overview", "Name: Anna Example", "Day Meal 1 Meal 2 Meal 3",
                           "Day 1 Menu 1: Breakfast Menu 2: Lunch Menu 3", "30 g Egg", "50 g Egg",
                           "60 g Heavy cream 36%", "Total:", "Day 2", "Menu 5: Lunch"}))
        << font;
    EXPECT_EQ(pages[0].find("Day 3"), std::string::npos) << "no empty days after the last";
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(InOrder(pages[i], {"Individual Meal Plan", "Menu:"}));
    EXPECT_TRUE(InOrder(pages[2], {"Menu: Lunch", "50 Egg"}));
    // Week totals: egg 30 + 50 + 50, butter 20 + 20.
    EXPECT_TRUE(InOrder(pages[5], {"Shopping List", "For 2 days of menus", "Other", "Butter 40",
                                   "Egg 130 65.0 2.6 of 50 g", "Heavy cream 36% 150 75.0",
                                   "Strawberries 8 4.0 0.1 of 100 g"}))
        << font;
  }
}

TEST_F(PrintCli, TheExportHoldsTheFiguresShowGivesAndAnEmptyWeekIsSaidToBeEmpty) {
  const std::string doc =
      Document("anna.dtx", {{1, kBreakfast}, {4, MenuOf("Late", {{kEgg, 50}})}});
  const std::string csv = folder_ / "anna.csv";
  ASSERT_EQ(testing::RunCli(folder_, {"export", doc, "--csv", csv}).status, 0);
  const std::string text = ReadBytes(csv);
  const CliResult shown = testing::RunCli(folder_, {"show", doc, "--menu", "1"});
  const testing::JsonValue menu = testing::JsonValue::Parse(shown.out)["menu"];
  // Rows count from zero, so this is the cream, the second food of the breakfast. Taking the
  // expected figures from the output of show makes the two commands agree digit for digit, without
  // fixing the numbers here.
  const auto& values = menu["rows"].AsArray()[1]["values"].AsArray();
  EXPECT_NE(text.find("1,1,1,Breakfast,Heavy cream 36%,90," + values[0].NumberText() + "," +
                      values[1].NumberText() + "," + values[2].NumberText() + "," +
                      values[3].NumberText() + "\r\n"),
            std::string::npos)
      << text;
  const auto& totals = menu["totals"].AsArray();
  EXPECT_NE(text.find(",Menu total,128," + totals[0].NumberText() + "," + totals[1].NumberText()),
            std::string::npos);
  EXPECT_NE(text.find("2,1,4,Late,Egg,50,"), std::string::npos);  // menu 4 is day 2, meal 1

  const std::string ods = folder_ / "anna.ods";
  ASSERT_EQ(testing::RunCli(folder_, {"export", doc, "--ods", ods}).status, 0);
  // An ODS file is a ZIP archive, whose first local header has 30 fixed bytes followed by the
  // entry name. OpenDocument wants the mimetype entry first, so its name must start at offset 30.
  EXPECT_EQ(ReadBytes(ods).substr(30, 8), "mimetype");

  const testing::JsonValue list = testing::JsonValue::Parse(
      testing::RunCli(folder_, {"shopping-list", doc, "--days", "4"}).out);
  EXPECT_EQ(list["days"].AsNumber(), 4);
  // Egg occurs in both menus but counts once, beside cream and strawberries.
  EXPECT_EQ(list["foods"].AsArray().size(), 3u);

  const std::string empty = Document("empty.dtx", {});
  const std::string pdf = folder_ / "empty.pdf";
  // Printing or exporting a week without food fails with a message, whereas the shopping list
  // below answers the same document with an empty list.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"print", empty, "--week", "--pdf", pdf},
        std::vector<std::string>{"export", empty, "--csv", csv + ".2"}}) {
    const CliResult r = testing::RunCli(folder_, args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("holds a food"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(testing::RunCli(folder_, {"shopping-list", empty}).out,
            "{\"days\": 0, \"foods\": []}\n");
}

}  // namespace
}  // namespace dietorix
