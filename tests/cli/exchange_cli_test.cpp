// dietorix-cli exchange, run as a user runs it: the foods of the food database that can take a
// row's place, each with grams that meet the prescription when the menu is recomputed row by
// row, best first; usage errors and what the command cannot do.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/cli_runner.h"
#include "cli/json_value.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "food/food_database.h"
#include "menu/menu_arithmetic.h"
#include "platform/atomic_file.h"

namespace dietorix::test {
namespace {

using testing::JsonValue;

class ExchangeCli : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("DIETORIX_PROFILE", (folder_ / "absent.ini").c_str(), 1);
    ASSERT_TRUE(AtomicWriteFile(db_,
                                "[Fruit]\n0=4\n1=Blueberries,100,0.7,0.3,14.5,57\n"
                                "2=Raspberries,100,1.2,0.7,5.4,52\n3=Bad line,abc\n"
                                "4=Strawberries,100,0.7,0.3,7.7,32\n"
                                "[Dairy]\n0=2\n1=Butter,10,0.1,8.1,0.0,72\n"
                                "2=Blueberries,50,1,1,1,1\n"
                                "[Meat]\n0=1\n1=Egg white,100,11,0,0.7,52\n"));
  }

  // Egg, cream and strawberries balanced exactly for 450 kcal at 4:1 in menu 1.
  std::string Menu() {
    ChildDocument doc;
    doc.particulars.name = "Sam";
    doc.prescription.ratio = "4.";
    doc.prescription.meals = "3";
    doc.allowance = {"4.5", "45.", "6.75", "450."};
    const std::string plain = folder_ / "plain.dtx";
    std::string composed = folder_ / "sam.dtx";
    EXPECT_TRUE(SaveDocument(plain, doc));
    const testing::CliResult r =
        Run({"compose", plain, "--menu", "1", "--food", "Egg,50,6.3,5.0,0.4,72", "--food",
             "Heavy cream 36%,100,2.1,36.1,2.8,340", "--food", "Strawberries,100,0.7,0.3,7.7,32",
             "--exact", "--output", composed});
    EXPECT_EQ(r.status, 0) << r.err;
    return composed;
  }

  testing::CliResult Run(const std::vector<std::string>& args) {
    return testing::RunCli(folder_, args);
  }

  testing::ScratchFolder folder_;
  std::string db_ = folder_ / "foods.dat";
};

TEST_F(ExchangeCli, ListsFoodsWhoseGramsMeetThePrescriptionBestFirst) {
  const std::string doc = Menu();
  const testing::CliResult shown = Run({"show", doc, "--menu", "1"});
  const JsonValue menu = JsonValue::Parse(shown.out)["menu"];
  // The Selections order puts strawberries on row 3.
  ASSERT_EQ(menu["rows"].AsArray()[2]["food"].AsString(), "Strawberries");

  const testing::CliResult r =
      Run({"exchange", doc, "--menu", "1", "--row", "3", "--db", db_, "--database-only"});
  ASSERT_EQ(r.status, 0) << r.err;
  const JsonValue json = JsonValue::Parse(r.out);
  EXPECT_EQ(json["menu"].AsNumber(), 1);
  EXPECT_EQ(json["row"].AsNumber(), 3);
  const auto& exchanges = json["exchanges"].AsArray();
  ASSERT_FALSE(exchanges.empty());
  double lastMoved = 0;
  for (const JsonValue& e : exchanges) {
    const std::string line = e["food"].AsString();
    SCOPED_TRACE(line);
    // Neither a food the menu holds, nor a line the dialog refuses, nor a name met before.
    EXPECT_NE(line.rfind("Strawberries", 0), 0u);
    EXPECT_NE(line, "Bad line,abc");
    EXPECT_NE(line, "Blueberries,50,1,1,1,1");
    EXPECT_EQ(e["source"].AsString(), "database");
    EXPECT_GE(e["moved"].AsNumber(), lastMoved);
    lastMoved = e["moved"].AsNumber();
    // The menu recomputed row by row from the labels and the grams given.
    dietorix::Menu m;
    for (int r = 0; r < kRows; ++r) {
      const JsonValue& row = menu["rows"].AsArray()[r];
      if (row["food"].AsString().empty()) continue;
      const auto& per = row["perServing"].AsArray();
      m.rows[r].label = {row["food"].AsString(), row["servingGrams"].AsNumber(),
                         per[0].AsNumber(),      per[1].AsNumber(),
                         per[2].AsNumber(),      per[3].AsNumber()};
    }
    SetRowFromFood(m.rows[2], LabelOf(SplitFoodLine(line)));
    for (int r = 0; r < 3; ++r) {
      m.rows[r].grams = e["grams"].AsArray()[r].AsNumber();
      RecalculateRow(m.rows[r]);
    }
    UpdateMenuTotals(m);
    EXPECT_LE(std::fabs(m.actualRatio - 4) / 4, 0.02) << m.actualRatio;
    EXPECT_LE(std::fabs(m.totalCalories - 450) / 450, 0.02) << m.totalCalories;
    EXPECT_EQ(e["protein"].AsNumber(), m.totalProtein);
  }
  // Raspberries carry carbohydrate as strawberries do; butter would put fat where it was taken
  // away, more than a few grams of the others can even out.
  EXPECT_NE(r.out.find("\"Raspberries,100,"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Butter"), std::string::npos) << r.out;
}

TEST_F(ExchangeCli, RefusesWhatItCannotDo) {
  const std::string doc = Menu();
  ChildDocument fresh;
  const std::string none = folder_ / "none.dtx";
  ASSERT_TRUE(SaveDocument(none, fresh));
  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"exchange", doc, "--menu", "1"}, 2},
      {{"exchange", doc, "--row", "1"}, 2},
      {{"exchange", doc, "--menu", "1", "--row", "7"}, 2},
      {{"exchange", doc, "--menu", "1", "--row", "x"}, 2},
      {{"exchange", doc, "--menu", "1", "--row", "1", "--table", db_, "--database-only"}, 2},
      {{"exchange", doc, "--menu", "1", "--row", "1", "--output", doc}, 2},
      {{"exchange", doc, "--menu", "1", "--row", "4", "--database-only"}, 1},  // an empty row
      {{"exchange", doc, "--menu", "1", "--row", "1", "--table", folder_ / "no.txt"}, 1},
      {{"exchange", folder_ / "missing.dtx", "--menu", "1", "--row", "1"}, 1},
  };
  for (const Case& c : cases) {
    const testing::CliResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_TRUE(r.out.empty()) << c.args.back();
    EXPECT_FALSE(r.err.empty()) << c.args.back();
  }
}

}  // namespace
}  // namespace dietorix::test
