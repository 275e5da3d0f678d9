// The Food Selection dialog's search of all foods, without its widgets: which foods are found and
// in what order, and what choosing a found food of the database or of the USDA table does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "food/food_selection_dlg.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

const std::string kFoods =
    "[Dairy]\n0=2\n1=Heavy cream,100,2.1,36.0,2.9,340\n2=Egg,50,6.3,5.0,0.4,72\n"
    "[Fish]\n0=1\n1=salmon,100,20.4,13.4,0.0,208\n"
    "[Vegetables]\n0=1\n1=Eggplant,100,1.0,0.2,5.9,25\n";

// The real table, read once for all tests.
std::shared_ptr<const UsdaTable> RealTable() {
  static const std::shared_ptr<const UsdaTable> kTable = [] {
    std::optional<UsdaTable> table =
        UsdaTable::Load(std::string(DIETORIX_TEST_DATA) + "/../data/usda-sr28/ABBREV.txt");
    return table ? std::make_shared<const UsdaTable>(std::move(*table)) : nullptr;
  }();
  return kTable;
}

class FoodSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteBytes(path_, kFoods);
    dlg_.LoadSelections({});
    dlg_.Initialize();
  }
  // "Dairy:Heavy cream" for a database food, "USDA 01053" for a table food.
  std::vector<std::string> Found() const {
    std::vector<std::string> found;
    for (const FoundFood& f : dlg_.Found())
      found.push_back(f.tableFood ? "USDA " + f.tableFood->ndb : f.section + ":" + f.name);
    return found;
  }
  std::size_t IndexOf(const std::string& entry) const {
    const std::vector<std::string> found = Found();
    const auto at = std::find(found.begin(), found.end(), entry);
    EXPECT_NE(at, found.end()) << entry;
    return static_cast<std::size_t>(at - found.begin());
  }
  // Searches and chooses the heavy whipping cream of the table.
  void ChooseTableCream() {
    dlg_.SetTable(RealTable());
    dlg_.Search("heavy cream");
    dlg_.ChooseFound(IndexOf("USDA 01053"));
  }

  testing::ScratchFolder dir_;
  std::string path_ = dir_ / "sr.dat";
  FoodDatabase db_{path_};
  ScriptedPrompter prompter_;
  FoodSelectionPresenter dlg_{db_, prompter_};
};

TEST_F(FoodSearchTest, DatabaseFoodsOfEveryCategoryHoldAllTheWordsInAnyOrderAndCase) {
  // The table still being read: the database's foods alone, and the list says why.
  EXPECT_EQ(dlg_.TableStatus(), "Reading the USDA table...");
  const struct {
    const char* query;
    std::vector<std::string> found;
  } cases[] = {
      {"CREAM heavy", {"Dairy:Heavy cream"}},
      {"egg", {"Dairy:Egg", "Vegetables:Eggplant"}},  // a word inside a name, across categories
      {"  Salmon  ", {"Fish:salmon"}},
      {"cream salmon", {}},  // each word must be in the one name
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) {
    dlg_.Search(c.query);
    EXPECT_EQ(Found(), c.found) << c.query;
  }
  EXPECT_EQ(dlg_.Category(), "Dairy") << "searching shows no other category";
}

TEST_F(FoodSearchTest, TheTableFoodsFollowTheDatabasesOnceTheTableArrives) {
  ASSERT_NE(RealTable(), nullptr);
  dlg_.Search("cream heavy");
  EXPECT_EQ(Found(), std::vector<std::string>{"Dairy:Heavy cream"});
  dlg_.SetTable(RealTable());  // the search typed meanwhile is run again
  EXPECT_EQ(dlg_.TableStatus(), "");
  // "CREAM,FLUID,HVY WHIPPING" is found by its long name; the database's food comes first.
  EXPECT_EQ(Found(), (std::vector<std::string>{"Dairy:Heavy cream", "USDA 01053"}));
  dlg_.Search("whipping HVY");  // the short name's words find it too
  EXPECT_EQ(Found(), std::vector<std::string>{"USDA 01053"});
  EXPECT_FALSE(dlg_.MoreFound());

  // One letter finds most of the table: a list the eye can take, and a word that there is more.
  dlg_.Search("a");
  EXPECT_TRUE(dlg_.MoreFound());
  EXPECT_LT(dlg_.Found().size(), RealTable()->Size() / 4);

  dlg_.SetTable(nullptr, "no such file");
  EXPECT_EQ(dlg_.TableStatus(), "The USDA table could not be read: no such file");
}

TEST_F(FoodSearchTest, AFoundDatabaseFoodIsChosenAsFromItsCategory) {
  dlg_.Search("salmon");
  dlg_.ChooseFound(IndexOf("Fish:salmon"));
  EXPECT_EQ(dlg_.Category(), "Fish");
  EXPECT_EQ(dlg_.Choice(), "salmon");
  EXPECT_EQ(dlg_.Label(), (FoodFields{"salmon", "100", "20.4", "13.4", "0.0", "208"}));
  EXPECT_EQ(dlg_.TableFood(), nullptr);
  dlg_.AddSelection();
  EXPECT_EQ(dlg_.SelectionSlots()[0], LabelOf(dlg_.Label()));
}

TEST_F(FoodSearchTest, ATableFoodGoesOnTheMenuAtTheServingTyped) {
  ChooseTableCream();
  ASSERT_NE(dlg_.TableFood(), nullptr);
  // Per 100 g at first, net carbohydrate; the name as a food line can hold it.
  EXPECT_EQ(dlg_.Label(),
            (FoodFields{"Cream fluid heavy whipping", "100", "2.8", "36.1", "2.7", "340"}));
  EXPECT_EQ(TableFiguresPer100(*dlg_.TableFood()),
            "Per 100 g: protein 2.84 g, fat 36.08 g, carbohydrate 2.74 g (net, fibre 0 g), "
            "energy 340 kcal");
  EXPECT_EQ(dlg_.SaveCategory(), "Dairy");

  dlg_.EditLabel(LabelField::Name, "Whipping cream");
  dlg_.SetTableServing("30");  // the name typed stays
  EXPECT_EQ(dlg_.Label(), (FoodFields{"Whipping cream", "30", "0.9", "10.8", "0.8", "102"}));
  dlg_.AddSelection();
  EXPECT_EQ(dlg_.Selected(), std::vector<std::string>{"Whipping cream"});
  EXPECT_EQ(dlg_.SelectionSlots()[0], LabelOf(dlg_.Label()));
  EXPECT_EQ(testing::ReadBytes(path_), kFoods) << "the menu only: the database is not changed";
  EXPECT_TRUE(prompter_.Records().empty());

  // A serving that is no number of grams is said, and nothing goes on the menu.
  const char* bad[] = {"", "0", "abc", "-5"};
  for (const char* grams : bad) {
    dlg_.SetTableServing(grams);
    EXPECT_EQ(dlg_.TableFoodProblem(),
              "The serving must be a number of grams above 0, for example 100.")
        << grams;
  }
  dlg_.EditLabel(LabelField::Name, "Cream again");
  dlg_.AddSelection();
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text,
            "The serving must be a number of grams above 0, for example 100.");
  EXPECT_EQ(dlg_.Selected().size(), 1u);
}

TEST_F(FoodSearchTest, SaveStoresATableFoodInTheCategoryPickedAndShowsIt) {
  ChooseTableCream();
  dlg_.SetTableServing("15");
  dlg_.SetSaveCategory("Misc");
  EXPECT_TRUE(dlg_.SaveLabel());
  FoodDatabase fresh(path_);
  EXPECT_TRUE(fresh.FindFood("Dairy", "Cream fluid heavy whipping").empty());
  EXPECT_EQ(
      fresh.FindFood("Misc", "Cream fluid heavy whipping"),
      (std::vector<FoodFields>{{"Cream fluid heavy whipping", "15", "0.4", "5.4", "0.4", "51"}}));
  EXPECT_EQ(dlg_.Category(), "Misc");
  EXPECT_EQ(dlg_.TableFood(), nullptr);
  // The found list shows the file as it now is: the saved food among the database's.
  EXPECT_EQ(Found()[1], "Misc:Cream fluid heavy whipping");

  // A name the food line cannot hold is refused by the dialog's own checks, nothing written.
  ChooseTableCream();
  dlg_.EditLabel(LabelField::Name, "Cream ^ heavy");
  const std::string before = testing::ReadBytes(path_);
  EXPECT_FALSE(dlg_.SaveLabel());
  EXPECT_EQ(testing::ReadBytes(path_), before);
  EXPECT_EQ(prompter_.Records().back().message.caption, "Stop!");
}

TEST_F(FoodSearchTest, ATableFoodWithoutAFigureCannotGoOnAMenu) {
  const std::string line = [] {
    std::string l = "~99001~^~TEST FOOD,NO FAT~^50^120^3.0^^1.0^10.0^1.0";
    for (int k = 10; k <= 48; ++k) l += "^0";
    return l + "^^^^^0\r\n";
  }();
  dlg_.SetTable(std::make_shared<const UsdaTable>(UsdaTable::Parse(line, "")));
  dlg_.Search("test food");
  dlg_.ChooseFound(IndexOf("USDA 99001"));
  EXPECT_EQ(dlg_.TableFoodProblem(),
            "The table gives no fat figure for this food: it cannot be put on a menu.");
  EXPECT_EQ(TableFiguresPer100(*dlg_.TableFood()),
            "Per 100 g: protein 3 g, fat not given, carbohydrate 9 g (net, fibre 1 g), energy "
            "120 kcal");
  dlg_.AddSelection();
  EXPECT_EQ(dlg_.Selected().size(), 0u);
  EXPECT_FALSE(dlg_.SaveLabel());
  EXPECT_EQ(testing::ReadBytes(path_), kFoods);
  EXPECT_EQ(prompter_.Records().size(), 2u);
}

}  // namespace
}  // namespace dietorix
