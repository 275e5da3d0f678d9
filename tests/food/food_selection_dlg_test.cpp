// The Food Selection dialog's core on a small sr.dat: lists, selections, the Food Label and the
// database operations with every message they show.
#include "food/food_selection_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/private_profile.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Each section's key 0 holds its number of foods, and the lines after it are numbered from 1. The
// foods are out of alphabetical order, salmon is in lower case and Egg begins Eggplant, because
// the tests on sorting and on refused additions depend on that.
const std::string kFoods =
    "[Dairy]\n"
    "0=3\n"
    "1=Heavy cream,100,2.1,36.0,2.9,340\n"
    "2=Butter,10,0.1,8.1,0.1,72\n"
    "3=Egg,50,6.3,5.0,0.4,72\n"
    "[Fish]\n"
    "0=3\n"
    "1=Tuna,100,29.1,8.2,0.0,198\n"
    "2=salmon,100,20.4,13.4,0.0,208\n"
    "3=Cod,100,17.8,0.7,0.0,82\n"
    "[Fruit]\n"
    "0=2\n"
    "1=Apple,100,0.3,0.2,13.8,52\n"
    "2=Blueberries,100,0.7,0.3,14.5,57\n"
    "[Vegetables]\n"
    "0=3\n"
    "1=Eggplant,100,1.0,0.2,5.9,25\n"
    "2=Lettuce,50,0.7,0.1,1.4,8\n"
    "3=Spinach,50,1.4,0.2,1.8,12\n";

using Names = std::vector<std::string>;
using Choices = std::vector<std::string_view>;

// Takes the serving first and the name second, while LabelOf wants the name first. A slot expected
// in a test thus goes through the same conversion from text as a label that is added.
FoodLabel Slot(std::string serving, std::string name, std::string protein, std::string fat,
               std::string carb, std::string calories) {
  return LabelOf({std::move(name), std::move(serving), std::move(protein), std::move(fat),
                  std::move(carb), std::move(calories)});
}

// The order of the members matters: path_ is made from dir_, db_ from path_, and dlg_ refers to
// db_ and prompter_. Since dlg_ is declared last, it is destroyed before the objects it refers to.
class FoodSelectionDlgTest : public ::testing::Test {
 protected:
  // Runs after db_ has been constructed, so the tests rely on the database reading the file when
  // it is asked and not when it is made.
  void SetUp() override { WriteBytes(path_, kFoods); }

  // Opens the dialog on the document's six foods.
  void Open(const FoodSelections& selections = {}) {
    // The selections go in before Initialize, as in every test here. Some tests call Open again to
    // start over with the same dialog object.
    dlg_.LoadSelections(selections);
    dlg_.Initialize();
  }
  // The user clicks a food in Food Choices.
  void Choose(const std::string& name) {
    // Choosing and filling the label are two calls. ShowLabel reads the food's line from the file,
    // which is how a change made by another program is noticed.
    dlg_.SetChoice(name);
    dlg_.ShowLabel();
  }
  // AddSelection takes what the label holds, and showing a category empties the label, so the food
  // must be chosen after the category and before the addition.
  void Add(const std::string& section, const std::string& name) {
    dlg_.ShowCategory(section);
    Choose(name);
    dlg_.AddSelection();
  }
  // Free slots show as "-", so a test can see which position each food has. Selected() cannot tell
  // that, as it lists the names sorted and without gaps.
  Names SlotNames() const {
    Names names;
    for (const FoodLabel& slot : dlg_.SelectionSlots())
      names.push_back(slot.name.empty() ? "-" : slot.name);
    return names;
  }
  // For tests that expect a single message since the prompter was last cleared. A second, unwanted
  // message fails the test even if the text of the last one is right.
  const Message& Only() {
    EXPECT_EQ(prompter_.Records().size(), 1u);
    return prompter_.Records().back().message;
  }
  // Reads through a new FoodDatabase, so the result is what the file holds and not what the dialog
  // or db_ may remember. Foods are counted from 1, and each line ends with "|", which makes the
  // order in the file visible in one string.
  std::string Section(const std::string& section) {
    FoodDatabase fresh(path_);
    std::string text;
    const unsigned n = fresh.GetFoodCount(section);
    for (unsigned i = 1; i <= n; ++i) text += ComposeFoodLine(fresh.GetFood(section, i)) + "|";
    return text;
  }

  ScratchFolder dir_;
  std::string path_ = dir_ / "sr.dat";
  FoodDatabase db_{path_};
  ScriptedPrompter prompter_;
  FoodSelectionPresenter dlg_{db_, prompter_};
};

TEST_F(FoodSelectionDlgTest, OpensOnDairyWithTheDocumentsFoodsListed) {
  FoodSelections doc{};
  doc[0] = Slot("50", "Egg", "6.3", "5.0", "0.4", "72");
  doc[2] = Slot("100", "apple", "0.3", "0.2", "13.8", "52");
  doc[3] = {"", 7, 1, 1, 1, 1};  // no name: a free slot, whatever it holds
  Open(doc);

  EXPECT_EQ(dlg_.Category(), "Dairy");
  EXPECT_EQ(dlg_.FoodCount(), 3u);
  EXPECT_EQ(dlg_.Choices(), (Choices{"Butter", "Egg", "Heavy cream"}));
  // The list is sorted without regard to case, so apple precedes Egg, while the slots below keep
  // the positions the document gave them.
  EXPECT_EQ(dlg_.Selected(), (Names{"apple", "Egg"}));
  EXPECT_EQ(SlotNames(), (Names{"Egg", "-", "apple", "-", "-", "-"}));
  // The slot without a name is emptied completely: its 7 and 1s do not survive loading.
  EXPECT_EQ(dlg_.SelectionSlots()[3], FoodLabel{});
  EXPECT_EQ(dlg_.Label(), FoodFields{});
  EXPECT_FALSE(dlg_.SelectionsChanged());
  EXPECT_FALSE(dlg_.LabelEdited());
  EXPECT_EQ(dlg_.FocusedControl(), 198);
  EXPECT_TRUE(prompter_.Records().empty());

  // Done without Add, Remove or Clear: nothing for the document to apply.
  EXPECT_TRUE(dlg_.Accept());
  EXPECT_FALSE(dlg_.Result());
}

TEST_F(FoodSelectionDlgTest, CategoriesListCaseInsensitivelyAndLabelsReadTheFileNow) {
  Open();
  dlg_.ShowCategory("Fish");
  // A comparison by character codes would put salmon after Tuna, as lower-case letters follow the
  // capitals.
  EXPECT_EQ(dlg_.Choices(), (Choices{"Cod", "salmon", "Tuna"}));
  Choose("Tuna");
  EXPECT_EQ(dlg_.Label(), (FoodFields{"Tuna", "100", "29.1", "8.2", "0.0", "198"}));
  EXPECT_FALSE(dlg_.LabelEdited()) << "the dialog's own filling is not an edit";

  // Another program changes the file between two clicks.
  FoodDatabase other(path_);
  // A second database object on the same path plays the other program. Tuna's line is replaced and
  // Anchovy is new, so one change shows in the label and the other in the list.
  ASSERT_TRUE(other.SaveFood("Fish", {"Tuna", "80", "23", "6.5", "0", "158"}));
  ASSERT_TRUE(other.SaveFood("Fish", {"Anchovy", "10", "2.9", "1", "0", "21"}));
  Choose("Tuna");
  EXPECT_EQ(dlg_.Label().serving, "80");
  dlg_.ShowCategory("Fish");
  EXPECT_EQ(dlg_.Choices(), (Choices{"Anchovy", "Cod", "salmon", "Tuna"}));
  EXPECT_EQ(dlg_.Label(), FoodFields{}) << "a category shown empties the label";

  // kFoods has no Misc section: such a category is shown as an empty one.
  dlg_.ShowCategory("Misc");
  EXPECT_TRUE(dlg_.Choices().empty());
  EXPECT_EQ(dlg_.FoodCount(), 0u);
}

// The new name is refused when a selected name begins with it. Egg is therefore refused after
// Eggplant, but Eggplant is accepted after Egg, because "Egg" does not begin with "Eggplant". The
// same food twice is the case where both are equal.
TEST_F(FoodSelectionDlgTest, AddRefusesAFoodThatBeginsAnEntryAlreadySelected) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> adds;  // section, food
    Names expected;
  } cases[] = {
      {"Egg after Eggplant", {{"Vegetables", "Eggplant"}, {"Dairy", "Egg"}}, {"Eggplant"}},
      {"Eggplant after Egg", {{"Dairy", "Egg"}, {"Vegetables", "Eggplant"}}, {"Egg", "Eggplant"}},
      {"the same food twice", {{"Dairy", "Butter"}, {"Dairy", "Butter"}}, {"Butter"}},
  };
  for (const Case& c : cases) {
    dlg_.LoadSelections({});
    dlg_.Initialize();
    for (const auto& [section, food] : c.adds) Add(section, food);
    EXPECT_EQ(dlg_.Selected(), c.expected) << c.what;
    EXPECT_TRUE(dlg_.SelectionsChanged()) << c.what;
  }
  // The prefix compares without regard to case: "egg" is taken by "EGGS".
  dlg_.LoadSelections({});
  dlg_.Initialize();
  // Both foods are written behind the dialog's back, and Add finds them because it shows Misc
  // afresh. EGGS and egg are different names, so neither line replaces the other.
  FoodDatabase(path_).SaveFood("Misc", {"EGGS", "50", "6", "5", "0", "70"});
  FoodDatabase(path_).SaveFood("Misc", {"egg", "50", "6", "5", "0", "70"});
  Add("Misc", "EGGS");
  Add("Misc", "egg");
  EXPECT_EQ(dlg_.Selected(), (Names{"EGGS"}));
  // A refusal for this reason is silent, unlike the one for a full menu or an unreadable figure.
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(FoodSelectionDlgTest, AddTakesTheLabelAsItStandsIntoTheFirstFreeSlot) {
  FoodSelections doc{};
  doc[1] = Slot("50", "Lettuce", "0.7", "0.1", "1.4", "8");
  Open(doc);
  Choose("Butter");
  // For a food of the database a new serving does not rescale the other figures: the slot below
  // has 15 g with the 72 kcal of the 10 g line. Only a table food is recalculated.
  dlg_.EditLabel(LabelField::Serving, "15");  // edited, not saved
  dlg_.AddSelection();
  // Lettuce holds slot 1, so the first free slot is 0.
  EXPECT_EQ(dlg_.SelectionSlots()[0], Slot("15", "Butter", "0.1", "8.1", "0.1", "72"));
  EXPECT_EQ(dlg_.Selected(), (Names{"Butter", "Lettuce"}));
  EXPECT_EQ(ReadBytes(path_), kFoods);

  // Nothing chosen: nothing added, yet the selections count as changed.
  Open(doc);
  dlg_.AddSelection();
  EXPECT_EQ(dlg_.Selected(), (Names{"Lettuce"}));
  EXPECT_TRUE(dlg_.SelectionsChanged());
}

TEST_F(FoodSelectionDlgTest, AddRefusesALabelTheMenuWouldMisread) {
  Open();
  Choose("Butter");
  // Only the label is changed, and the refusal has to come from AddSelection itself, since Save
  // and its checks are not called.
  dlg_.EditLabel(LabelField::Fat, "8,1");
  dlg_.AddSelection();
  const Message& m = Only();
  EXPECT_NE(m.text.find("Fat field"), std::string::npos) << m.text;
  EXPECT_EQ(m.caption, "Stop!");
  EXPECT_EQ(m.icon, MessageIcon::Stop);
  EXPECT_TRUE(dlg_.Selected().empty());
  // Six copies of "-": the refused food has not taken a slot.
  EXPECT_EQ(SlotNames(), Names(6, "-"));
}

TEST_F(FoodSelectionDlgTest, ASeventhFoodIsRefused) {
  Open();
  // No two of these six names begin with one another, so the prefix rule refuses none of them and
  // the menu is really full when Apple comes.
  for (const char* food : {"Butter", "Egg", "Heavy cream"}) Add("Dairy", food);
  for (const char* food : {"Tuna", "Cod", "salmon"}) Add("Fish", food);
  EXPECT_TRUE(prompter_.Records().empty());
  Add("Fruit", "Apple");
  EXPECT_EQ(dlg_.Selected().size(), 6u);
  // The two iterators come from separate calls, which is valid only as long as Selected() returns
  // a reference to one list and not a copy.
  EXPECT_EQ(std::count(dlg_.Selected().begin(), dlg_.Selected().end(), "Apple"), 0);
  // The user is told why, and how to make room.
  EXPECT_EQ(Only().text,
            "A menu holds six foods at most, and Selections has six.\r\rRemove one of them (<<) "
            "to add Apple.");
}

TEST_F(FoodSelectionDlgTest, DeletingAFoodNotOnTheMenuAsksWithoutTheMenuNote) {
  Open();
  Add("Fish", "salmon");
  dlg_.ShowCategory("Dairy");
  Choose("Butter");
  // No answer is planned, so the question gets its default. The exact text is compared: with
  // salmon on the menu, a note about any selected food, and not just the one to be deleted, would
  // show here.
  dlg_.DeleteFood();
  EXPECT_EQ(Only().text,
            "Are you sure you want to delete\rButter from the\rDairy category?\r\r"
            "You can't undo this operation.");
}

TEST_F(FoodSelectionDlgTest, DoneOrdersTheSelectionsAlphabetically) {
  Open();
  Add("Dairy", "Butter");
  Add("Fruit", "Apple");
  // Until Done the slots are in the order of adding. Accept sorts them, so Apple moves from slot 1
  // to slot 0.
  ASSERT_EQ(SlotNames(), (Names{"Butter", "Apple", "-", "-", "-", "-"}));
  EXPECT_TRUE(dlg_.Accept());
  const std::optional<FoodSelections> stored = dlg_.Result();
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)[0], Slot("100", "Apple", "0.3", "0.2", "13.8", "52"));
  EXPECT_EQ((*stored)[1].name, "Butter");
  for (int s = 2; s < kSelections; ++s) EXPECT_EQ((*stored)[s], FoodLabel{});
}

TEST_F(FoodSelectionDlgTest, RemoveAndClearFreeTheirSlots) {
  FoodSelections doc{};
  doc[0] = Slot("50", "Egg", "6.3", "5.0", "0.4", "72");
  doc[1] = Slot("10", "Butter", "0.1", "8.1", "0.1", "72");
  // A menu may hold one food twice: both go with their entry, and no entry is left without one.
  doc[2] = Slot("20", "Egg", "2.5", "2.0", "0.2", "29");
  Open(doc);
  ASSERT_EQ(dlg_.Selected(), (Names{"Butter", "Egg", "Egg"}));

  dlg_.RemoveSelection();  // nothing chosen
  EXPECT_EQ(dlg_.Selected().size(), 3u);
  // The flag means that Add, Remove or Clear was used, not that the foods differ from those
  // loaded.
  EXPECT_TRUE(dlg_.SelectionsChanged());

  dlg_.SetSelected("Egg");
  // One call frees slots 0 and 2, since both hold an Egg. Butter stays in slot 1: the slots are
  // not closed up before Done.
  dlg_.RemoveSelection();
  EXPECT_EQ(dlg_.Selected(), (Names{"Butter"}));
  EXPECT_EQ(SlotNames(), (Names{"-", "Butter", "-", "-", "-", "-"}));
  // The figures go with the name, so nothing of the old food can appear beside the next one put in
  // this slot.
  EXPECT_EQ(dlg_.SelectionSlots()[0], FoodLabel{});

  dlg_.ClearSelections();
  EXPECT_TRUE(dlg_.Selected().empty());
  EXPECT_EQ(SlotNames(), Names(6, "-"));
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(FoodSelectionDlgTest, DoneKeepsTwoFoodsOfOneName) {
  FoodSelections doc{};
  doc[0] = Slot("50", "Egg", "6.3", "5.0", "0.4", "72");
  doc[1] = Slot("10", "Butter", "0.1", "8.1", "0.1", "72");
  doc[2] = Slot("20", "Egg", "2.5", "2.0", "0.2", "29");
  Open(doc);
  // This call is needed for the rest of the test: without Add, Remove or Clear, Accept leaves no
  // result and there would be no slots to look at.
  dlg_.RemoveSelection();  // nothing chosen: no food goes, yet Done has foods to give
  ASSERT_TRUE(dlg_.Accept());
  const std::optional<FoodSelections> s = dlg_.Result();
  ASSERT_TRUE(s);
  EXPECT_EQ((*s)[0].name, "Butter");
  // Foods of equal name keep their earlier order: the 50 g Egg from slot 0 stays ahead of the 20 g
  // Egg from slot 2. A sort that is not stable could swap them.
  EXPECT_EQ((*s)[1].servingGrams, 50);
  EXPECT_EQ((*s)[2].servingGrams, 20);
}

TEST_F(FoodSelectionDlgTest, CancelGivesTheSelectionsBackAsTheyCame) {
  FoodSelections doc{};
  doc[1] = Slot("10", "Butter", "0.1", "8.1", "0.1", "72");
  Open(doc);
  Add("Fruit", "Apple");
  dlg_.SetSelected("Butter");
  dlg_.RemoveSelection();
  EXPECT_TRUE(dlg_.Cancel());
  EXPECT_FALSE(dlg_.Result());
  // Both changes are undone, and by position: Apple is gone from slot 0 and Butter is back in slot
  // 1.
  EXPECT_EQ(dlg_.SelectionSlots(), doc);
}

// --- Save ---------------------------------------------------------------------------------------

TEST_F(FoodSelectionDlgTest, SaveWithNothingEditedSaysSoAndWritesNothing) {
  Open();
  std::vector<int> focus;
  // The handler is set before the category is shown, yet only two ids are expected below. Showing
  // a category and choosing a food must therefore not ask for the focus.
  dlg_.SetFocusHandler([&](int id) { focus.push_back(id); });
  dlg_.ShowCategory("Vegetables");
  Choose("Lettuce");
  dlg_.SaveLabel();
  const Message& m = Only();
  EXPECT_EQ(m.text,
            "There is nothing NEW to save!\r\rFirst edit the Food Label,\rthen click Save.");
  EXPECT_EQ(m.caption, "Save?");
  EXPECT_EQ(m.icon, MessageIcon::Exclamation);
  EXPECT_EQ(m.buttons, MessageButtons::Ok);
  EXPECT_EQ(focus, (std::vector<int>{212, 202}));  // the Name edit, then Vegetables
  EXPECT_EQ(ReadBytes(path_), kFoods);
  // The label is emptied only by a save that writes, so here the food stays in view.
  EXPECT_EQ(dlg_.Label().name, "Lettuce");
}

TEST_F(FoodSelectionDlgTest, SaveRewritesAFoodInPlaceOrAppendsANewName) {
  Open();
  dlg_.ShowCategory("Fish");
  Choose("salmon");
  dlg_.EditLabel(LabelField::Serving, "85");
  dlg_.SaveLabel();
  EXPECT_TRUE(prompter_.Records().empty());
  // The name is already in the category, so its line is rewritten where it stands: salmon remains
  // second and the other lines keep their text.
  EXPECT_EQ(Section("Fish"),
            "Tuna,100,29.1,8.2,0.0,198|salmon,85,20.4,13.4,0.0,208|"
            "Cod,100,17.8,0.7,0.0,82|");
  // A successful save resets the label and the edit flag. A second Save right away would thus find
  // nothing new.
  EXPECT_FALSE(dlg_.LabelEdited());
  EXPECT_EQ(dlg_.Label(), FoodFields{});
  EXPECT_EQ(dlg_.FocusedControl(), 199);

  Choose("salmon");
  // A changed name does not rename the food. The old line stays and a new one is appended, with
  // the serving of 85 that the first save stored.
  dlg_.EditLabel(LabelField::Name, "Salmon smoked");
  dlg_.SaveLabel();
  EXPECT_EQ(Section("Fish"),
            "Tuna,100,29.1,8.2,0.0,198|salmon,85,20.4,13.4,0.0,208|"
            "Cod,100,17.8,0.7,0.0,82|Salmon smoked,85,20.4,13.4,0.0,208|");
  // Without regard to case, salmon is the beginning of "Salmon smoked", and the shorter name sorts
  // first.
  EXPECT_EQ(dlg_.Choices(), (Choices{"Cod", "salmon", "Salmon smoked", "Tuna"}));
}

TEST_F(FoodSelectionDlgTest, SaveRefusesWhatTheFoodLineCannotCarryAndWritesNothing) {
  struct Case {
    LabelField field;
    std::string text;
    const char* mentions;
  } cases[] = {
      {LabelField::Fat, "1,5", "Fat field cannot hold a comma"},
      {LabelField::Calories, "1 200", "Calories field cannot hold spaces"},
      {LabelField::Serving, "30g", "Serving field does not hold a number"},
      {LabelField::Name, "", "name"},
      {LabelField::Name, "Cream^2", "^"},
      {LabelField::Name, std::string(36, 'n'), "more than 35"},
      {LabelField::Protein, "12345678901", "Protein field holds more than 10"},
  };
  // The long texts are one character over their limits, 36 for a name of 35 and 11 digits for a
  // figure of 10. The messages are matched by a part only, so their wording may change around it.
  for (const Case& c : cases) {
    // The previous case left its bad text in the label, so each case starts from a fresh dialog
    // and Butter's stored figures.
    Open();
    Choose("Butter");
    dlg_.EditLabel(c.field, c.text);
    prompter_.Clear();
    dlg_.SaveLabel();
    ASSERT_EQ(prompter_.Records().size(), 1u) << c.text;
    const Message& m = prompter_.Records()[0].message;
    EXPECT_NE(m.text.find(c.mentions), std::string::npos) << m.text;
    EXPECT_EQ(m.caption, "Stop!");
    EXPECT_EQ(m.icon, MessageIcon::Stop);
    EXPECT_EQ(ReadBytes(path_), kFoods) << c.text;
    EXPECT_TRUE(dlg_.LabelEdited()) << "the typing stays, to be corrected";
    // The field gives back exactly what was typed, neither trimmed nor cut to the limit.
    EXPECT_EQ(dlg_.GetLabelField(c.field), c.text);
  }
}

TEST_F(FoodSelectionDlgTest, AFailedWriteNamesTheFileAndTheListShowsTheFile) {
  Open();
  Choose("Butter");
  dlg_.EditLabel(LabelField::Name, "Ghee");
  {
    // The function returns the error number with which a step shall fail, or 0 to let it pass. The
    // fault ends with this block, so the later save can succeed.
    ScopedWriteFault fault([](WriteStep s) { return s == WriteStep::Rename ? EROFS : 0; });
    dlg_.SaveLabel();
  }
  const Message& m = Only();
  EXPECT_NE(m.text.find(path_), std::string::npos) << m.text;
  EXPECT_NE(m.text.find("Read-only file system"), std::string::npos) << m.text;
  EXPECT_EQ(m.icon, MessageIcon::Exclamation);
  // A failure at the rename step must leave the old file whole, byte for byte.
  EXPECT_EQ(ReadBytes(path_), kFoods);
  // The list follows the file and not the label: Ghee was never stored, so it must not be offered.
  EXPECT_EQ(dlg_.Choices(), (Choices{"Butter", "Egg", "Heavy cream"}));
  EXPECT_EQ(dlg_.Label().name, "Ghee") << "the typing is not lost";
  EXPECT_TRUE(dlg_.LabelEdited());

  prompter_.Clear();
  // The retry works without further typing only because the failed save left the edit flag set.
  // Otherwise Save would answer that there is nothing new.
  dlg_.SaveLabel();  // the disk is writable again
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_EQ(dlg_.Choices(), (Choices{"Butter", "Egg", "Ghee", "Heavy cream"}));
}

// --- Delete, Cut and Paste ----------------------------------------------------------------------

TEST_F(FoodSelectionDlgTest, DeleteAsksFirstAndKeepsLabelAndSelections) {
  Open();
  Add("Fish", "salmon");
  // Nothing is planned for this question, so the prompter gives the message's own default answer.
  dlg_.DeleteFood();  // salmon is still the choice
  ASSERT_EQ(prompter_.Records().size(), 1u);
  const Message& m = prompter_.Records()[0].message;
  EXPECT_EQ(m.text,
            "Are you sure you want to delete\rsalmon from the\rFish category?\r\r"
            "salmon is on the current menu, which keeps it.\r\r"
            "You can't undo this operation.");
  EXPECT_EQ(m.caption, "Confirm Delete");
  EXPECT_EQ(m.icon, MessageIcon::Question);
  EXPECT_EQ(m.buttons, MessageButtons::OkCancel);
  EXPECT_EQ(m.defaultAnswer, MessageAnswer::Cancel);
  EXPECT_EQ(ReadBytes(path_), kFoods) << "the default answer, Cancel, changes nothing";
  EXPECT_EQ(dlg_.FocusedControl(), 199);

  // Plans the answer to the next question only. After the deletion Cod moves up from number 3 to
  // 2, as Section reads the foods by number without a gap.
  prompter_.Plan(MessageAnswer::Ok);
  dlg_.DeleteFood();
  EXPECT_EQ(Section("Fish"), "Tuna,100,29.1,8.2,0.0,198|Cod,100,17.8,0.7,0.0,82|");
  EXPECT_EQ(dlg_.Choices(), (Choices{"Cod", "Tuna"}));
  EXPECT_EQ(dlg_.Label().name, "salmon");
  // Deleting touches the database alone. The menu has its own copy of the figures and does not
  // need the line any more.
  EXPECT_EQ(dlg_.Selected(), (Names{"salmon"}));

  prompter_.Clear();
  dlg_.DeleteFood();  // nothing chosen any more
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(FoodSelectionDlgTest, CutInFishAndPasteIntoDairyMovesTheLineUnchanged) {
  // Spaces and an extra word after the calories are part of the line and move with it.
  WriteBytes(path_, kFoods + "[Misc]\n0=1\n1=Cocoa , 5 ,1.0,0.7,2.9,12 kcal\n");
  Open();
  dlg_.ShowCategory("Misc");
  // The name is all the text up to the first comma, with its trailing space. Hence the two spaces
  // after Cocoa in the question below.
  Choose("Cocoa ");
  prompter_.Plan(MessageAnswer::Ok);
  dlg_.CutFood();
  const Message& m = Only();
  EXPECT_EQ(m.text, "Are you sure you want to remove\rCocoa  from the\rMisc category?");
  EXPECT_EQ(m.caption, "Confirm Clipboard Cut");
  EXPECT_EQ(m.icon, MessageIcon::Question);
  EXPECT_EQ(m.defaultAnswer, MessageAnswer::Cancel);
  // The clipboard holds the line as it stood in the file. Put together again from the label's
  // fields, it might lose the spaces or the "kcal".
  EXPECT_EQ(dlg_.Clipboard(), "Cocoa , 5 ,1.0,0.7,2.9,12 kcal");
  EXPECT_TRUE(dlg_.Choices().empty());

  dlg_.ShowCategory("Dairy");
  prompter_.Clear();
  // The line takes the next number in the category shown, 4, and the count in key 0 rises to
  // match.
  dlg_.PasteFood();
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_EQ(dlg_.Clipboard(), "");
  EXPECT_EQ(dlg_.FocusedControl(), 198);
  // The whole file is compared, so the other sections must be unchanged too. Misc keeps its header
  // with a count of 0 after its only food has gone.
  EXPECT_EQ(ReadBytes(path_),
            "[Dairy]\n"
            "0=4\n"
            "1=Heavy cream,100,2.1,36.0,2.9,340\n"
            "2=Butter,10,0.1,8.1,0.1,72\n"
            "3=Egg,50,6.3,5.0,0.4,72\n"
            "4=Cocoa , 5 ,1.0,0.7,2.9,12 kcal\n" +
                kFoods.substr(kFoods.find("[Fish]")) + "[Misc]\n0=0\n");
  EXPECT_EQ(dlg_.Choices(), (Choices{"Butter", "Cocoa ", "Egg", "Heavy cream"}));

  // The first paste emptied the clipboard, so one cut can be pasted once and not multiply the
  // food.
  dlg_.PasteFood();
  const Message& nothing = Only();
  EXPECT_EQ(nothing.text, "There is nothing to paste!");
  EXPECT_EQ(nothing.caption, "Paste?");
  EXPECT_EQ(nothing.icon, MessageIcon::Exclamation);
}

TEST_F(FoodSelectionDlgTest, ACutFoodNotPastedGoesBackToTheEndOfItsCategory) {
  struct Case {
    const char* what;
    // Accept and Cancel have the same signature, so one member pointer lets the same checks run
    // for both ways of closing.
    bool (FoodSelectionPresenter::*close)();
  } cases[] = {{"Done", &FoodSelectionPresenter::Accept},
               {"Cancel", &FoodSelectionPresenter::Cancel}};
  for (const Case& c : cases) {
    // The previous case changed the order of Fish, so the file is written anew to have Tuna first
    // again.
    WriteBytes(path_, kFoods);
    prompter_.Clear();
    Open();
    dlg_.ShowCategory("Fish");
    Choose("Tuna");
    prompter_.Plan(MessageAnswer::Ok);
    dlg_.CutFood();
    dlg_.ShowCategory("Fruit");  // somewhere else when the dialog ends
    EXPECT_TRUE((dlg_.*c.close)()) << c.what;
    // Tuna was first and comes back last. It must go to the category it was cut from, although
    // Fruit is the one shown when the dialog closes.
    EXPECT_EQ(Section("Fish"),
              "salmon,100,20.4,13.4,0.0,208|Cod,100,17.8,0.7,0.0,82|"
              "Tuna,100,29.1,8.2,0.0,198|")
        << c.what;
    // The question before the cut, then the notice that the food went back.
    ASSERT_EQ(prompter_.Records().size(), 2u) << c.what;
    const Message& told = prompter_.Records()[1].message;
    EXPECT_EQ(told.text,
              "The food you cut was not pasted:\r\rTuna\r\rIt is back at the end of "
              "the Fish category.");
    EXPECT_EQ(told.icon, MessageIcon::Information);
    EXPECT_EQ(dlg_.Clipboard(), "");
  }
}

TEST_F(FoodSelectionDlgTest, ASecondCutPutsTheFirstFoodBack) {
  Open();
  dlg_.ShowCategory("Fish");
  Choose("Tuna");
  prompter_.Plan(MessageAnswer::Ok);
  dlg_.CutFood();
  dlg_.ShowCategory("Dairy");
  Choose("Butter");
  prompter_.Plan(MessageAnswer::Ok);
  dlg_.CutFood();
  EXPECT_EQ(dlg_.Clipboard(), "Butter,10,0.1,8.1,0.1,72");
  // The clipboard holds one line. Before Butter takes it, Tuna must return to Fish, or it would be
  // lost from both places.
  EXPECT_EQ(Section("Fish"),
            "salmon,100,20.4,13.4,0.0,208|Cod,100,17.8,0.7,0.0,82|"
            "Tuna,100,29.1,8.2,0.0,198|");
  EXPECT_EQ(Section("Dairy"), "Heavy cream,100,2.1,36.0,2.9,340|Egg,50,6.3,5.0,0.4,72|");
  EXPECT_EQ(prompter_.Records().size(), 3u);  // cut, cut, put back
  // The two questions used up the planned answers. Only the notice about Tuna was shown without
  // one.
  EXPECT_EQ(prompter_.Unplanned(), 1);
}

TEST_F(FoodSelectionDlgTest, ACutFoodThatCannotGoBackKeepsTheDialogOpenUnlessTheUserLetsItGo) {
  Open();
  dlg_.ShowCategory("Fish");
  Choose("Tuna");
  prompter_.Plan(MessageAnswer::Ok);
  dlg_.CutFood();
  prompter_.Clear();
  // The file without Tuna: the state it must still have when every later write has failed.
  const std::string cut = ReadBytes(path_);
  {
    ScopedWriteFault fault([](WriteStep s) { return s == WriteStep::Write ? ENOSPC : 0; });
    // False means that the dialog must stay open. Closing now would drop the only copy of the
    // line, as it is no longer in the file.
    EXPECT_FALSE(dlg_.Accept()) << "the default answer stays in the dialog";
    const Message& m = Only();
    EXPECT_NE(m.text.find("No space left on device"), std::string::npos) << m.text;
    // The message quotes the full line and not just the name, so the user can still note the
    // figures down.
    EXPECT_NE(m.text.find("Tuna,100,29.1,8.2,0.0,198"), std::string::npos) << m.text;
    EXPECT_EQ(m.defaultAnswer, MessageAnswer::Cancel);
    EXPECT_EQ(dlg_.Clipboard(), "Tuna,100,29.1,8.2,0.0,198");

    // Paste fails the same way and keeps the line.
    prompter_.Clear();
    dlg_.PasteFood();
    EXPECT_EQ(dlg_.Clipboard(), "Tuna,100,29.1,8.2,0.0,198");
    EXPECT_EQ(Only().caption, kApplicationCaption);

    prompter_.Clear();
    // The write still fails here. It is the planned Ok that makes Cancel return true and give the
    // food up.
    prompter_.Plan(MessageAnswer::Ok);
    EXPECT_TRUE(dlg_.Cancel());
  }
  // None of the three failed attempts, Done, Paste and Cancel, left anything behind in the file.
  EXPECT_EQ(ReadBytes(path_), cut);
}

TEST_F(FoodSelectionDlgTest, ACutThatFailsLeavesTheFoodInTheFileAndNothingOnTheClipboard) {
  Open();
  Choose("Egg");
  prompter_.Plan(MessageAnswer::Ok);
  {
    ScopedWriteFault fault([](WriteStep s) { return s == WriteStep::Rename ? EROFS : 0; });
    // The user agreed to the cut, but the file could not be changed. The line must not stay on the
    // clipboard, or a paste would store Egg a second time.
    dlg_.CutFood();
  }
  EXPECT_EQ(dlg_.Clipboard(), "");
  EXPECT_EQ(ReadBytes(path_), kFoods);
  EXPECT_EQ(dlg_.Choices(), (Choices{"Butter", "Egg", "Heavy cream"}));
  // The question, which was answered with Ok, and then the report of the failed write.
  ASSERT_EQ(prompter_.Records().size(), 2u);
  EXPECT_NE(prompter_.Records()[1].message.text.find(path_), std::string::npos);
}

}  // namespace
}  // namespace dietorix
