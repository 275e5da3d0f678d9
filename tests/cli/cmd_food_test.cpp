// dietorix-cli food list, add and remove, run as a clinic's import script runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/json_value.h"

namespace dietorix::test {
namespace {

using testing::JsonValue;
using testing::ReadBytes;
using testing::WriteBytes;

// Fish counts three foods with key 2 missing (a file edited by hand); the Dairy line keeps what
// lies beyond its sixth field, and Brie's "\xE9" is Windows-1252's e acute.
const std::string kDatabase =
    "[Dairy]\r\n0=2\r\n1=Cheddar,30,7.5,10,0.4,120\r\n2=Cr\xE8me fra\xEE"
    "che,100,2,30,3,292 per tub\r\n"
    "[Fish]\r\n0=3\r\n1=Cod,100,20,1,0,90\r\n3=Tuna,60,15,0.5,0,70\r\n";

// gtest builds a new fixture object for each test and SetUp writes kDatabase again, so a test may
// edit, replace or delete the file without affecting the next one.
class FoodCli : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(db_, kDatabase); }

  // The arguments come in by value, so appending the option leaves the caller's list as it was. A
  // test that passes its own --db through here therefore ends up with two of them, which the usage
  // cases rely on.
  testing::CliResult Run(std::vector<std::string> args) {
    args.push_back("--db");
    args.push_back(db_);
    return testing::RunCli(folder_, args);
  }

  testing::ScratchFolder folder_;
  // Members are initialised in the order they are declared, so folder_ has to stay above this
  // path, which is built from it.
  const std::string db_ = folder_ / "sr.dat";
};

// Index i of the result is stored key i + 1: Tuna, under key 3, comes back at index 2, with an
// empty string at index 1 for the missing key.
std::vector<std::string> Foods(const JsonValue& category) {
  std::vector<std::string> foods;
  for (const JsonValue& f : category["foods"].AsArray()) foods.push_back(f.AsString());
  return foods;
}

TEST_F(FoodCli, ListGivesEveryCategoryInButtonOrderWithItsLinesAsStored) {
  const testing::CliResult r = Run({"food", "list"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The parsed value is kept in a named variable because categories is bound by reference and is
  // used down to the end of this part.
  const JsonValue json = JsonValue::Parse(r.out);
  const auto& categories = json["categories"].AsArray();
  std::vector<std::string> names;
  for (const JsonValue& c : categories) names.push_back(c["name"].AsString());
  // The file holds two sections, yet eight names are expected: the list and its order come from
  // the program, not from what the database contains.
  EXPECT_EQ(names, (std::vector<std::string>{"Dairy", "Fish", "Meat", "Fruit", "Vegetables", "Baby",
                                             "Prepared", "Misc"}));
  // The single bytes E8 and EE in the file come out as UTF-8, and the words after the figure 292
  // are kept, not trimmed to a number.
  EXPECT_EQ(Foods(categories[0]),
            (std::vector<std::string>{"Cheddar,30,7.5,10,0.4,120",
                                      "Cr\u00e8me fra\u00eeche,100,2,30,3,292 per tub"}));
  // Position 2 is listed, empty, as the dialog lists it.
  EXPECT_EQ(Foods(categories[1]),
            (std::vector<std::string>{"Cod,100,20,1,0,90", "", "Tuna,60,15,0.5,0,70"}));
  // A category without a section in the file has an empty foods array and is not left out.
  EXPECT_TRUE(Foods(categories[2]).empty());

  // One category, by its section name or its button's caption, in any case.
  for (const char* name : {"fish", "Fish", "FISH"}) {
    const testing::CliResult one = Run({"food", "list", name});
    ASSERT_EQ(one.status, 0) << one.err;
    const JsonValue json = JsonValue::Parse(one.out);
    const auto& only = json["categories"].AsArray();
    ASSERT_EQ(only.size(), 1u) << name;
    EXPECT_EQ(only[0]["name"].AsString(), "Fish");
  }
  // The caption selects the category, but the output still reports the section name, so a script
  // can match on one spelling.
  const testing::CliResult fruit = Run({"food", "list", "Fresh Fruit"});
  ASSERT_EQ(fruit.status, 0) << fruit.err;
  const JsonValue fruitJson = JsonValue::Parse(fruit.out);
  EXPECT_EQ(fruitJson["categories"].AsArray()[0]["name"].AsString(), "Fruit");
}

TEST_F(FoodCli, AddIsSaveAppendingANewNameAndRewritingAKnownOneInPlace) {
  // The name arrives as UTF-8 and must reach the file as the single byte EF. Dairy counts two
  // foods, so the new one takes key 3.
  testing::CliResult r = Run({"food", "add", "Dairy", "Br\u00efe,30,6,8,0,100"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  // The lower-case category finds the same section, and because Cheddar is already there its line
  // under key 1 is replaced.
  r = Run({"food", "add", "dairy", "Cheddar,28,7,9.5,0.4,113"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Two adds raise the count just once, from 2 to 3. Fish keeps its gap and the line ends stay
  // CRLF. The literals are split after a hex escape because a following c or e is itself a hex
  // digit and would be read as part of the escape.
  EXPECT_EQ(ReadBytes(db_),
            "[Dairy]\r\n0=3\r\n1=Cheddar,28,7,9.5,0.4,113\r\n2=Cr\xE8me fra\xEE"
            "che,100,2,30,3,292 per tub\r\n"
            "3=Br\xEF"
            "e,30,6,8,0,100\r\n"
            "[Fish]\r\n0=3\r\n1=Cod,100,20,1,0,90\r\n3=Tuna,60,15,0.5,0,70\r\n");
  // A label with its later fields left empty is one the dialog saves too.
  r = Run({"food", "add", "Misc", "Water"});
  ASSERT_EQ(r.status, 0) << r.err;
  const JsonValue misc = JsonValue::Parse(Run({"food", "list", "Misc"}).out);
  // One field was given and six are stored, hence the five commas.
  EXPECT_EQ(Foods(misc["categories"].AsArray()[0]), std::vector<std::string>{"Water,,,,,"});
}

TEST_F(FoodCli, RemoveIsDeleteAndTheLaterFoodsMoveUp) {
  const testing::CliResult r = Run({"food", "remove", "Dairy", "Cheddar"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  // Crème fraîche moves from key 2 to key 1 and the count drops from 2 to 1. The gap in Fish is
  // not closed: renumbering stays within the section that was changed.
  EXPECT_EQ(ReadBytes(db_),
            "[Dairy]\r\n0=1\r\n1=Cr\xE8me fra\xEE"
            "che,100,2,30,3,292 per tub\r\n"
            "[Fish]\r\n0=3\r\n1=Cod,100,20,1,0,90\r\n3=Tuna,60,15,0.5,0,70\r\n");
}

TEST_F(FoodCli, RefusedChangesExitWithTheMessageAndLeaveTheFileAlone) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // the start of standard error
  };
  // Seven fields are reported as a comma inside Calories, the sixth, since the surplus falls
  // there. An empty Protein is refused when a later field is filled, unlike the bare Water above.
  // Food names are matched by exact case on removal although categories are not, and an empty name
  // does not match the gap in Fish.
  const std::vector<Case> cases{
      // The dialog's own checks, with its own words.
      {{"food", "add", "Dairy", "Egg,50,6,5,0.4,72,9"},
       1,
       "The Calories field cannot hold a comma.\n\nThe food database separates"},
      {{"food", "add", "Dairy", "Egg,50,,5"}, 1, "The Protein field is empty.\n\nFill it in"},
      {{"food", "add", "Dairy", "Egg,5O,6,5,0.4,72"},
       1,
       "The Serving field does not hold a number."},
      {{"food", "add", "Dairy", ",50,6,5,0.4,72"}, 1, "Please enter the food's name."},
      {{"food", "add", "Misc", "F0,100,13,1.78e-15,1,144"},
       1,
       "The Fat field holds a number in exponent form."},
      {{"food", "add", "Dairy", "Egg^2,50,6,5,0.4,72"},
       1,
       "A food name cannot hold the character ^."},
      {{"food", "add", "Dairy", "\u0112gg,50,6,5,0.4,72"}, 1, "LINE \u0112gg"},
      {{"food", "add", "Cheese", "Egg,50,6,5,0.4,72"},
       1,
       "There is no food category \"Cheese\". The categories are Dairy, Fish, Meat, Fruit, "
       "Vegetables, Baby, Prepared and Misc."},
      {{"food", "remove", "Dairy", "Gouda"},
       1,
       "There is no food named \"Gouda\" in the Dairy category of "},
      {{"food", "remove", "Dairy", "cheddar"}, 1, "There is no food named \"cheddar\""},
      {{"food", "remove", "Fish", ""}, 1, "There is no food named \"\""},
      {{"food", "list", "Cheese"}, 1, "There is no food category \"Cheese\"."},
      // Usage errors.
      {{"food", "add", "Dairy"}, 2, "dietorix-cli: food add needs CATEGORY and LINE\nusage:"},
      {{"food", "remove", "Dairy", "Cod", "Tuna"}, 2, "dietorix-cli: food remove needs"},
      {{"food", "list", "Dairy", "Fish"}, 2, "dietorix-cli: food list takes one category at most"},
      {{"food", "sort"}, 2, "dietorix-cli: unknown food command: sort"},
      {{"food", "list", "--db", "other.dat"}, 2, "dietorix-cli: --db given more than once"},
      {{"food", "list", "--menu", "1"}, 2, "dietorix-cli: unknown option: --menu"},
  };
  // The cases share one database without rewriting it, which works because the last check of each
  // round proves the file is still as SetUp wrote it.
  for (const Case& c : cases) {
    const testing::CliResult r = Run(c.args);
    // Each case has at least two arguments, so args[1] exists; the fourth is optional and is
    // tested for first.
    const std::string what = c.args[1] + " " + (c.args.size() > 3 ? c.args[3] : "");
    EXPECT_EQ(r.status, c.status) << what << "\n" << r.err;
    // Comparing a prefix leaves the variable rest of a message out. A shorter error text is no
    // problem: substr from 0 returns what there is and the comparison fails.
    EXPECT_EQ(r.err.substr(0, c.message.size()), c.message) << what;
    EXPECT_TRUE(r.out.empty()) << what;
    EXPECT_EQ(ReadBytes(db_), kDatabase) << what;
  }
  // Run would append --db, so the bare command goes straight to RunCli.
  EXPECT_EQ(testing::RunCli(folder_, {"food"}).status, 2);
}

TEST_F(FoodCli, AStoredLineInExponentFormIsListedAsItStands) {
  // Refused when typed, a figure such as 1.78e-15 in a file written before stays readable.
  const std::string stored = "[Misc]\r\n0=1\r\n1=F0,100,13,1.78e-15,1,144\r\n";
  WriteBytes(db_, stored);
  const testing::CliResult r = Run({"food", "list", "Misc"});
  ASSERT_EQ(r.status, 0) << r.err;
  const JsonValue json = JsonValue::Parse(r.out);
  EXPECT_EQ(Foods(json["categories"].AsArray()[0]),
            (std::vector<std::string>{"F0,100,13,1.78e-15,1,144"}));
  EXPECT_EQ(ReadBytes(db_), stored);
}

TEST_F(FoodCli, ADatabaseThatCannotBeReadOrWrittenExitsOneWithTheReason) {
  // Not there: a list would look like an empty database; a removal finds nothing.
  std::filesystem::remove(db_);
  // Add is left out of this loop because it creates a missing file, as the next step shows.
  for (const auto& args : {std::vector<std::string>{"food", "list"},
                           std::vector<std::string>{"food", "remove", "Dairy", "Cheddar"}}) {
    const testing::CliResult r = Run(args);
    EXPECT_EQ(r.status, 1) << args[1];
    EXPECT_EQ(r.err, "The food database " + db_ + " does not exist.\n") << args[1];
  }
  // The first food creates the file, as the dialog's Save does.
  ASSERT_EQ(Run({"food", "add", "Fish", "Cod,100,20,1,0,90"}).status, 0);
  // A newly created file gets plain LF line ends, whereas the CRLF file in the earlier tests kept
  // its own. This content is also the baseline for the lock checks below.
  EXPECT_EQ(ReadBytes(db_), "[Fish]\n0=1\n1=Cod,100,20,1,0,90\n");

  // A lock file that cannot be used: the write's own message, nothing written.
  std::filesystem::remove(folder_ / ".sr.dat.lock");
  // A directory under the lock's name cannot be opened as a lock file. Whatever the add left there
  // had to be removed first, or the directory could not be created.
  std::filesystem::create_directory(folder_ / ".sr.dat.lock");
  // Hake is new and Cod is present, so both commands would succeed but for the lock.
  for (const auto& args : {std::vector<std::string>{"food", "add", "Fish", "Hake,100,18,1,0,85"},
                           std::vector<std::string>{"food", "remove", "Fish", "Cod"}}) {
    const testing::CliResult r = Run(args);
    EXPECT_EQ(r.status, 1) << args[1];
    EXPECT_NE(r.err.find("cannot use its lock file"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(db_), "[Fish]\n0=1\n1=Cod,100,20,1,0,90\n") << args[1];
  }

  // A folder in the database's place.
  const testing::CliResult r = testing::RunCli(folder_, {"food", "list", "--db", folder_.Path()});
  // RunCli was called directly because Run would add a second --db and turn this into a usage
  // error with status 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("it is a folder"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace dietorix::test
