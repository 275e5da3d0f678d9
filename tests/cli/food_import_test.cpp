// dietorix-cli food import: foods of the USDA table by NDB number, and of a CSV table whose header
// names its columns, into a copy of a food database; every other line of it stays as it was.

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

const std::string kData = std::string(DIETORIX_TEST_DATA) + "/../data";
const std::string kAbbrev = kData + "/usda-sr28/ABBREV.txt";
const std::string kCsv = std::string(DIETORIX_TEST_DATA) + "/cli/food_table.csv";

class FoodImport : public ::testing::Test {
 protected:
  testing::CliResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"food", "import"});
    args.push_back("--db");
    args.push_back(db_);
    return testing::RunCli(folder_, args);
  }

  testing::ScratchFolder folder_;
  const std::string db_ = folder_ / "sr.dat";
};

std::vector<std::string> Imported(const JsonValue& json) {
  std::vector<std::string> foods;
  for (const JsonValue& f : json["imported"].AsArray()) foods.push_back(f["food"].AsString());
  return foods;
}

TEST_F(FoodImport, ThreeTableFoodsAreAppendedToACopyOfTheStarterDatabase) {
  const std::string starter = ReadBytes(kData + "/sr.dat");
  WriteBytes(db_, starter);
  // A number the table lacks, and a food without a fibre figure (its carbohydrate is total
  // carbohydrate, and the user has not said how to count it), are refused.
  const testing::CliResult r = Run({kAbbrev, "--ndb", "11233", "99999", "09316", "11107", "--ndb",
                                    "01053", "--category", "Dairy", "--serving", "30"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kAbbrev + ": NDB 99999: not in the table\n" + kAbbrev +
                       ": line 5771 (NDB 11107): the table gives no fibre for it: say how to "
                       "count its carbohydrate (total or net)\n");
  const JsonValue json = JsonValue::Parse(r.out);
  EXPECT_EQ(json["category"].AsString(), "Dairy");
  // Kale: 4.28 g protein, 0.93 g fat, 8.75 - 3.6 g net carbohydrate, 49 kcal per 100 g.
  EXPECT_EQ(Imported(json), (std::vector<std::string>{
                                "Kale raw,30,1.3,0.3,1.5,15", "Strawberries raw,30,0.2,0.1,1.7,10",
                                "Cream fluid heavy whipping,30,0.9,10.8,0.8,102"}));
  const auto& refused = json["refused"].AsArray();
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0]["ndb"].AsString(), "99999");
  EXPECT_EQ(refused[1]["ndb"].AsString(), "11107");

  // Everything else as it was: the three lines after Dairy's last food, its count three more.
  const std::string dairyCount = "[Dairy]\n0=53\n";
  ASSERT_NE(starter.find(dairyCount), std::string::npos);
  std::string expected = starter;
  expected.replace(expected.find(dairyCount), dairyCount.size(), "[Dairy]\n0=56\n");
  expected.insert(expected.find("\n[Fish]") + 1,
                  "54=Kale raw,30,1.3,0.3,1.5,15\n55=Strawberries raw,30,0.2,0.1,1.7,10\n"
                  "56=Cream fluid heavy whipping,30,0.9,10.8,0.8,102\n");
  EXPECT_EQ(ReadBytes(db_), expected);
}

TEST_F(FoodImport, ACsvTableBadRowIsNamedByItsLineAndTheRestAreImported) {
  const std::string before = "[Vegetables]\n0=1\n1=Celery,40,0.3,0.1,0.6,6\n";
  WriteBytes(db_, before);
  const testing::CliResult r = Run({kCsv, "--category", "vegetables"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kCsv + ": line 3: the fat figure \"tr\" is not a number\n");
  const JsonValue json = JsonValue::Parse(r.out);
  ASSERT_EQ(json["refused"].AsArray().size(), 1u);
  EXPECT_EQ(json["refused"].AsArray()[0]["line"].AsNumber(), 3);
  // The quoted comma and the UTF-8 name; carbohydrate net of the fibre column; the saturated
  // fat column is not the fat.
  EXPECT_EQ(ReadBytes(db_), before.substr(0, before.find("0=1")) +
                                "0=4\n1=Celery,40,0.3,0.1,0.6,6\n"
                                "2=Courgette raw,100,1.2,0.3,2.1,17\n"
                                "3=Cheese Comt\xE9,100,27.0,34.0,0.4,413\n"
                                "4=Blackcurrants raw,100,1.4,0.4,11.1,63\n");
}

TEST_F(FoodImport, CarbohydrateWithoutFibreIsImportedOnlyWhenTheUserSaysHow) {
  struct Case {
    const char* table;
    std::vector<std::string> options;
    int status;
    const char* food;  // the line imported, or the start of the message
  };
  const Case cases[] = {
      // A bare carbohydrate column: total or net?
      {"name,protein,fat,carbohydrate,fibre,kcal\nBroccoli,2.8,0.4,6.6,2.6,34\n",
       {},
       1,
       "The table's carbohydrate column does not say"},
      {"name,protein,fat,carbohydrate,fibre,kcal\nBroccoli,2.8,0.4,6.6,2.6,34\n",
       {"--carbohydrate", "total"},
       0,
       "Broccoli,100,2.8,0.4,4.0,34"},
      {"name,protein,fat,carbohydrate,fibre,kcal\nBroccoli,2.8,0.4,4.0,2.6,34\n",
       {"--carbohydrate", "net"},
       0,
       "Broccoli,100,2.8,0.4,4.0,34"},
      // Total without a fibre column.
      {"name,protein,fat,total carbohydrate,kcal\nBroccoli,2.8,0.4,6.6,34\n",
       {},
       1,
       "The table gives total carbohydrate without fibre"},
      {"name,protein,fat,total carbohydrate,kcal\nBroccoli,2.8,0.4,6.6,34\n",
       {"--carbohydrate", "total"},
       0,
       "Broccoli,100,2.8,0.4,6.6,34"},
      // A net column says it itself; semicolons with decimal commas; energy in kJ alone.
      {"Food;Protein g;Lipids g;Net carbs g;Energy kJ\nBroccoli;2,8;0,4;4,0;142,3\n",
       {"--serving", "50"},
       0,
       "Broccoli,50,1.4,0.2,2.0,17"},
      {"protein,fat,carbohydrate,kcal\n1,2,3,4\n",
       {"--carbohydrate", "net"},
       1,
       "The table's header names no name column."},
  };
  for (const Case& c : cases) {
    const std::string table = folder_ / "table.csv";
    WriteBytes(table, c.table);
    std::filesystem::remove(db_);
    std::vector<std::string> args{table, "--category", "Vegetables"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const testing::CliResult r = Run(args);
    ASSERT_EQ(r.status, c.status) << c.table << r.err;
    if (c.status == 0) {
      EXPECT_EQ(Imported(JsonValue::Parse(r.out)), std::vector<std::string>{c.food}) << c.table;
    } else {
      EXPECT_EQ(r.err.rfind(c.food, 0), 0u) << r.err;
      EXPECT_FALSE(std::filesystem::exists(db_)) << c.table;
    }
  }
}

TEST_F(FoodImport, NothingIsWrittenWhenNoRowOrNoWriteCanBeMade) {
  const std::string before = "[Fish]\n0=1\n1=Cod,100,20,1,0,90\n";
  WriteBytes(db_, before);
  // No row a food line can hold.
  const std::string table = folder_ / "table.csv";
  WriteBytes(table, "name,protein,fat,net carbohydrate,kcal\nCod,N,1,0,90\n,1,1,1,1\n");
  testing::CliResult r = Run({table, "--category", "Fish"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 2: the protein figure \"N\" is not a number"), std::string::npos);
  EXPECT_NE(r.err.find("line 3: Please enter the food's name."), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(db_), before);
  // Not a food line: a name of two rows in one table.
  WriteBytes(table, "name,protein,fat,net carbohydrate,kcal\nHake,18,1,0,85\nHake,17,1,0,80\n");
  r = Run({table, "--category", "Fish"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("line 3: a food named \"Hake\" is already among"), std::string::npos);
  EXPECT_EQ(ReadBytes(db_), "[Fish]\n0=2\n1=Cod,100,20,1,0,90\n2=Hake,100,18.0,1.0,0.0,85\n");
  // A name the category holds is rewritten in place, as Save rewrites it.
  WriteBytes(table, "name,protein,fat,net carbohydrate,kcal\nHake,17,1,0,80\n");
  r = Run({table, "--category", "Fish"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(JsonValue::Parse(r.out)["imported"][0]["replaced"].AsBoolean());
  EXPECT_EQ(ReadBytes(db_), "[Fish]\n0=2\n1=Cod,100,20,1,0,90\n2=Hake,100,17.0,1.0,0.0,80\n");
  // A lock that cannot be had: all of the foods or none.
  const std::string locked = ReadBytes(db_);
  std::filesystem::remove(folder_ / ".sr.dat.lock");
  std::filesystem::create_directory(folder_ / ".sr.dat.lock");
  r = Run({kAbbrev, "--ndb", "15015", "15016", "--category", "Fish"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot use its lock file"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(db_), locked);
}

TEST_F(FoodImport, UsageErrorsExitTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {kCsv},
           {"--category", "Fish"},
           {kCsv, "--category", "Fish", "--serving", "0"},
           {kCsv, "--category", "Fish", "--serving", "1e2"},
           {kCsv, "--category", "Fish", "--carbohydrate", "some"},
           {kAbbrev, "--ndb", "--category", "Fish"},
       }) {
    const testing::CliResult r = Run(args);
    EXPECT_EQ(r.status, 2) << args.back() << r.err;
    EXPECT_FALSE(std::filesystem::exists(db_));
  }
  EXPECT_EQ(Run({kCsv, "--category", "Sweets"}).status, 1);
}

}  // namespace
}  // namespace dietorix::test
