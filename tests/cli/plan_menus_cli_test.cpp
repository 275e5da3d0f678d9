// dietorix-cli plan-menus, run as a program: the planned menus in its JSON and, with --output,
// in the document written, each meeting the prescription when read back; a food file or a plan
// that cannot be used exits 1 with the reason, and nothing is written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "menu/exact_balance.h"
#include "menu/week_foods.h"
#include "model/week_plan.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

// Holds a document with a finished prescription and a food file that can meet it. Tests of bad
// input replace the food file and keep the document.
class PlanMenusCommand : public ::testing::Test {
 protected:
  // The figures fit together: 70 x 20 kg = 1400 calories a day, and a third of that is 466.66 a
  // meal. At 4 g of fat to 1 g of protein and carbohydrate, 40 calories, this makes about 11.67
  // such units and 46.66 g of fat.
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    doc_ = folder_ / "sam.dtx";
    ChildDocument sam;
    sam.particulars = {"Sam", "0", "01/01/2015", "110.", "0", "20.", "0"};
    sam.prescription = {"4.", "3", "70.", "1400."};
    sam.allowance = {"6.66", "46.66", "5.", "466.66"};
    ASSERT_TRUE(SaveDocument(doc_, sam));
    std::string foods;
    for (const week::LikedFood& f : week::kLiked)
      foods += std::string(f.name) + "," + Figure(f.serving) + "," + Figure(f.protein) + "," +
               Figure(f.fat) + "," + Figure(f.carb) + "," + Figure(f.calories) + "," +
               RoleWord(f.role) + "\n";
    WriteFoods(foods);
  }

  // to_string writes six decimals, and the trailing zeros are cut. The search stops at the decimal
  // point at the latest, so 100 becomes "100." and keeps its own zeros, while 36.1 becomes "36.1".
  static std::string Figure(double x) {
    std::string text = std::to_string(x);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
  }

  // Replaces the whole file; the temporary stream is closed when the statement ends, before a run
  // reads it.
  void WriteFoods(const std::string& text) { std::ofstream(folder_ / "foods.txt") << text; }

  testing::CliResult Run(const std::vector<std::string>& options) {
    ::setenv("DIETORIX_PROFILE", (folder_ / "none.ini").c_str(), 1);
    std::vector<std::string> args{"plan-menus", doc_, "--foods", folder_ / "foods.txt"};
    args.insert(args.end(), options.begin(), options.end());
    return testing::RunCli(folder_, args);
  }

  testing::ScratchFolder folder_;
  std::string doc_;
};

TEST_F(PlanMenusCommand, PlansTheMenusNamedAndWritesThemOnlyWithOutput) {
  const std::string out = folder_ / "out.dtx";
  testing::CliResult r = Run({"--menus", "1-3,5", "--output", out});
  ASSERT_EQ(r.status, 0) << r.err;
  // rfind with position 0 tests for a prefix: it can match at the very start or not at all.
  EXPECT_EQ(r.out.rfind("{\"planned\": [{\"number\": 1, \"rows\": [{\"food\": ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("{\"number\": 5, \"rows\""), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("{\"number\": 4, \"rows\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("], \"unfilled\": []}\n"), std::string::npos) << r.out;

  ChildDocument written;
  ASSERT_TRUE(LoadDocument(out, written));
  // Goes through every menu, not just those asked for, so one written outside 1-3,5 would be
  // noticed. An empty menu skips the prescription check.
  for (int k = 1; k <= kMenus; ++k) {
    const Menu menu = StoredMenu(written, k);
    EXPECT_EQ(HoldsFood(menu), k <= 3 || k == 5) << k;
    EXPECT_TRUE(!HoldsFood(menu) || MeetsPrescription(menu, week::kAllowance, 4)) << k;
  }
  ChildDocument original;
  ASSERT_TRUE(LoadDocument(doc_, original));
  // The document read from must still have no menu, though the run wrote its copy elsewhere.
  EXPECT_FALSE(HoldsFood(StoredMenu(original, 1)));

  // The same request, the same menus.
  EXPECT_EQ(Run({"--menus", "1-3,5"}).out, r.out);
}

TEST_F(PlanMenusCommand, WhatCannotBeUsedExitsWithTheReason) {
  struct Case {
    const char* what;
    std::string foods;
    std::vector<std::string> options;
    int status;
    std::string error;  // on standard error
  };
  const std::string cream = "Heavy cream,100,2.1,36.1,2.8,340,fat\n";
  // Unusable foods exit 1 and unusable options exit 2. The lean pair parses without a role, but
  // chicken has 3.6 g of fat to 31 g of protein and broccoli less in proportion, far from four to
  // one, so no mixture can reach the ratio.
  const Case cases[] = {
      {"an unknown role",
       cream + "Egg,50,6.3,5,0.4,72,meat\n",
       {},
       1,
       "foods.txt line 2: the role is fat, protein, produce or any"},
      {"a food line the dialog refuses",
       cream + "Egg,50,6.3,5,0.4\n",
       {},
       1,
       "foods.txt line 2: expected name,serving,protein,fat,carb,calories"},
      {"lean foods only",
       "Chicken,100,31,3.6,0,165\nBroccoli,100,2.8,0.4,6.6,34\n",
       {},
       1,
       "Menu 1: These foods cannot meet the prescription in a menu of at most 4 foods."},
      {"a menu list beyond 21",
       cream,
       {"--menus", "20-22"},
       2,
       "dietorix-cli: --menus takes menus 1 to 21 such as 1-7,9"},
      {"no meal a day",
       cream,
       {"--per-day", "0"},
       2,
       "dietorix-cli: --per-day takes a whole number from 1 to 21"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure in this round of the loop.
    SCOPED_TRACE(c.what);
    WriteFoods(c.foods);
    const std::string out = folder_ / "refused.dtx";
    std::vector<std::string> options = c.options;
    // Asking for an output file gives the last check its meaning: a refused run must not create
    // it.
    options.insert(options.end(), {"--output", out});
    const testing::CliResult r = Run(options);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(std::ifstream(out).good());
  }
}

}  // namespace
}  // namespace dietorix
