// The Food Selection dialog as the user meets it: clicks, double clicks, typing, mnemonics,
// focus, Done, Escape and the close box, on a small sr.dat.
#include "food/food_selection_dlg_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Each section keeps its food count under key 0 and the foods under 1 to that count. In a line the
// serving comes second, fat fourth and carbohydrate fifth. Dairy is out of alphabetical order and
// "apple" is lower case so that the tests can see how the lists sort. There is no Meat section.
const std::string kFoods =
    "[Dairy]\n"
    "0=3\n"
    "1=Heavy cream,100,2.1,36.0,2.9,340\n"
    "2=Butter,10,0.1,8.1,0.1,72\n"
    "3=Egg,50,6.3,5.0,0.4,72\n"
    "[Fish]\n"
    "0=2\n"
    "1=Tuna,100,29.1,8.2,0.0,198\n"
    "2=Cod,100,17.8,0.7,0.0,82\n"
    "[Fruit]\n"
    "0=2\n"
    "1=apple,100,0.3,0.2,13.8,52\n"
    "2=Blueberries,100,0.7,0.3,14.5,57\n";

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// Types characters QTest has no key for as key events carrying their text.
void KeyText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// Member order matters: db_ is built from path_, path_ from dir_, and core_ from db_ and
// prompter_. The database object exists before SetUp writes the file it names. A test calls Open
// first, then drives the dialog through the helpers and checks the widgets, core_, the recorded
// prompts or the file.
class FoodSelectionDlgUiTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(path_, kFoods); }
  void TearDown() override {
    // The dialog was built on a widget that the main window owns and works on core_, so it goes
    // before either of them.
    dialog_.reset();
    owner_.reset();
  }

  // May be called again within one test: the old dialog is dropped before the assignment to owner_
  // destroys the old window. core_ is kept, so LoadSelections has to put the new starting
  // selections into it before the dialog is built.
  void Open(const FoodSelections& selections = {}) {
    dialog_.reset();
    owner_ = std::make_unique<QMainWindow>();
    owner_->setGeometry(40, 30, 1000, 720);
    auto* central = new QWidget(owner_.get());
    owner_->setCentralWidget(central);
    owner_->show();
    core_.LoadSelections(selections);
    dialog_ = std::make_unique<FoodSelectionDialog>(core_, central);
    dialog_->show();
    // QApplication::focusWidget() reports a widget only while one of the application's windows is
    // active, and the focus checks depend on it.
    QApplication::setActiveWindow(dialog_.get());
    QApplication::processEvents();
  }

  QPushButton* Button(int id) { return dialog_->FindButton(id); }
  QLineEdit* Edit(LabelField f) { return dialog_->LabelEdit(f); }
  void Click(int id) { QTest::mouseClick(Button(id), Qt::LeftButton); }
  QRect ItemRect(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    // EXPECT, not ASSERT, because ASSERT can only return from a void function; a missing or
    // repeated text therefore fails the test and yields an empty rectangle.
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.isEmpty() ? QRect() : list->visualItemRect(found[0]);
  }
  void ClickItem(QListWidget* list, const QString& text) {
    // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ItemRect(list, text).center());
  }
  void DoubleClickItem(QListWidget* list, const QString& text) {
    const QPoint at = ItemRect(list, text).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // a double click's first press
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  }
  // Types into a label edit as the user does: a click into it, then the keys.
  void Type(LabelField f, const QString& text) {
    QLineEdit* e = Edit(f);
    e->setFocus();
    // With everything selected, the first key replaces the old text, so "1.5" typed over "8.1"
    // leaves "1.5".
    e->selectAll();
    QTest::keyClicks(e, text);
  }

  ScratchFolder dir_;
  std::string path_ = dir_ / "sr.dat";
  FoodDatabase db_{path_};
  ScriptedPrompter prompter_;
  FoodSelectionPresenter core_{db_, prompter_};
  std::unique_ptr<QMainWindow> owner_;
  std::unique_ptr<FoodSelectionDialog> dialog_;
};

TEST_F(FoodSelectionDlgUiTest, ShowsTheTemplatesControlsCentredOnTheMainWindow) {
  FoodSelections doc{};
  doc[0] = LabelOf({"Egg", "50", "6.3", "5.0", "0.4", "72"});
  Open(doc);
  EXPECT_EQ(dialog_->windowTitle(), "Ketogenic Diet Food Selection");
  QStringList groups;
  for (const QGroupBox* g : dialog_->findChildren<QGroupBox*>()) groups << g->title();
  // findChildren returns the boxes in the order of the widget tree, which is not what is being
  // checked.
  groups.sort();
  EXPECT_EQ(groups, (QStringList{"Food Categories", "Food Label"}));

  // Captions as the template has them, with the letters that reach them.
  const std::pair<int, const char*> captions[] = {
      {198, "&Dairy"},      {199, "&Fish"}, {200, "&Meat"},     {201, "Fresh F&ruit"},
      {202, "&Vegetables"}, {203, "&Baby"}, {204, "&Prepared"}, {205, "M&isc."},
      {195, ">>"},          {196, "<<"},    {206, "C&lear "},   {261, "&Save"},
      {257, "Dele&te"},     {260, "C&ut"},  {258, "P&aste"},    {1, "D&one"},
  };
  for (const auto& [id, caption] : captions) {
    ASSERT_NE(Button(id), nullptr) << id;
    EXPECT_EQ(Button(id)->text(), caption) << id;
    EXPECT_TRUE(Button(id)->isVisible()) << id;
  }
  EXPECT_EQ(QApplication::focusWidget(), Button(198));

  // The file has Heavy cream, Butter, Egg; the list shows them by name.
  EXPECT_EQ(Items(dialog_->ChoicesList()), (QStringList{"Butter", "Egg", "Heavy cream"}));
  EXPECT_EQ(Items(dialog_->SelectionsList()), (QStringList{"Egg"}));
  EXPECT_EQ(Edit(LabelField::Name)->maxLength(), 35);
  EXPECT_EQ(Edit(LabelField::Calories)->maxLength(), 10);

  const QPoint centre = dialog_->frameGeometry().center();
  const QPoint ownerCentre = owner_->frameGeometry().center();
  // The centres are whole pixels, so being off by one on each axis, a Manhattan length of 2, still
  // counts as centred.
  EXPECT_LE((centre - ownerCentre).manhattanLength(), 2);

  // Done is the default button: Enter in a label edit ends the dialog.
  Edit(LabelField::Serving)->setFocus();
  EXPECT_TRUE(Button(1)->isDefault());
  QTest::keyClick(Edit(LabelField::Serving), Qt::Key_Return);
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(FoodSelectionDlgUiTest, ChoosingAFoodFillsTheLabelWithoutCountingAsAnEdit) {
  Open();
  Click(201);
  // Sorting ignores case: by character code "Blueberries" (B is 66) would come before "apple" (a
  // is 97).
  EXPECT_EQ(Items(dialog_->ChoicesList()), (QStringList{"apple", "Blueberries"}));
  ClickItem(dialog_->ChoicesList(), "Blueberries");
  EXPECT_EQ(Edit(LabelField::Name)->text(), "Blueberries");
  EXPECT_EQ(Edit(LabelField::Carbohydrate)->text(), "14.5");
  EXPECT_FALSE(core_.LabelEdited());

  // A category shown empties the label, again without an edit.
  Click(199);
  EXPECT_EQ(Edit(LabelField::Name)->text(), "");
  EXPECT_FALSE(core_.LabelEdited());

  // Thirteen digits are typed into a field limited to ten, so the last three are dropped, and the
  // core must hold the same shortened text.
  Type(LabelField::Serving, "1234567890123");
  EXPECT_EQ(Edit(LabelField::Serving)->text(), "1234567890");
  EXPECT_TRUE(core_.LabelEdited());
  EXPECT_EQ(core_.Label().serving, "1234567890");
}

TEST_F(FoodSelectionDlgUiTest, DoubleClicksAddAndRemoveAndDoneOrdersTheSelections) {
  Open();
  DoubleClickItem(dialog_->ChoicesList(), "Butter");
  Click(201);
  ClickItem(dialog_->ChoicesList(), "apple");
  Click(195);  // >>
  EXPECT_EQ(Items(dialog_->SelectionsList()), (QStringList{"apple", "Butter"}));
  // Shows a category with no foods in the file, so Butter is removed from the selections while the
  // choices list does not contain it.
  Click(200);
  DoubleClickItem(dialog_->SelectionsList(), "Butter");
  EXPECT_EQ(Items(dialog_->SelectionsList()), (QStringList{"apple"}));
  Click(198);
  // Egg goes in before Butter, so the order expected after Done cannot come from the order of
  // adding.
  DoubleClickItem(dialog_->ChoicesList(), "Egg");
  DoubleClickItem(dialog_->ChoicesList(), "Butter");

  Click(1);  // Done
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog_->isVisible());
  const std::optional<FoodSelections> stored = core_.Result();
  ASSERT_TRUE(stored);
  std::string order;
  // An empty slot prints as "-", so the string checks the places as well as the names: three foods
  // first, then the three unused slots.
  for (const FoodLabel& s : *stored) order += (s.name.empty() ? "-" : s.name) + " ";
  EXPECT_EQ(order, "apple Butter Egg - - - ");
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(FoodSelectionDlgUiTest, EscapeAndTheCloseBoxLeaveTheSelectionsAsTheyWere) {
  for (const char* how : {"Escape", "close box"}) {
    FoodSelections doc{};
    // The food sits in the third slot with empty ones before it, so a cancelled dialog that moved
    // it up to the first slot would be caught below.
    doc[2] = LabelOf({"Butter", "10", "0.1", "8.1", "0.1", "72"});
    Open(doc);
    // Clearing and then adding Egg gives the dialog changes to throw away; without them the later
    // checks would pass trivially.
    Click(206);  // Clear
    DoubleClickItem(dialog_->ChoicesList(), "Egg");
    if (std::string(how) == "Escape") {
      QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    } else {
      QCloseEvent close;
      // Sent straight to the dialog, the event does not pass through QWidget::close(), which hides
      // a window itself, so the hiding and the Rejected result come from the dialog's own
      // handling.
      QApplication::sendEvent(dialog_.get(), &close);
    }
    EXPECT_FALSE(dialog_->isVisible()) << how;
    EXPECT_EQ(dialog_->result(), QDialog::Rejected) << how;
    EXPECT_FALSE(core_.Result()) << how;
    EXPECT_EQ(core_.SelectionSlots()[2].name, "Butter") << how;
    EXPECT_TRUE(core_.SelectionSlots()[0].name.empty()) << how;
  }
}

TEST_F(FoodSelectionDlgUiTest, SaveRefusesACommaAndLeavesTheFileAlone) {
  Open();
  ClickItem(dialog_->ChoicesList(), "Butter");
  // The comma separates values in the file: Butter saved with fat "1,5" would read
  // 10,0.1,1,5,0.1,72, one value too many, with carbohydrate and calories shifted.
  Type(LabelField::Fat, "1,5");
  Click(261);
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_NE(prompter_.Records()[0].message.text.find("Fat field cannot hold a comma"),
            std::string::npos);
  // Compares the whole file byte for byte, so a change to another food would show too.
  EXPECT_EQ(ReadBytes(path_), kFoods);
  EXPECT_EQ(Edit(LabelField::Fat)->text(), "1,5");
  // Typing had moved the focus to the fat field; after the refused save it is back on the
  // category's button, while the typed text stays for correction.
  EXPECT_EQ(QApplication::focusWidget(), Button(198));

  // Corrected and saved: the food's line is rewritten in place, the label emptied.
  prompter_.Clear();
  Type(LabelField::Fat, "1.5");
  Click(261);
  EXPECT_TRUE(prompter_.Records().empty());
  // A new FoodDatabase is opened on the path so that the check does not rest on anything db_ may
  // hold. Key 2 is Butter's original key, so the line was neither moved nor appended.
  EXPECT_EQ(FoodDatabase(path_).GetFood("Dairy", 2),
            (FoodFields{"Butter", "10", "0.1", "1.5", "0.1", "72"}));
  EXPECT_EQ(Edit(LabelField::Name)->text(), "");
  EXPECT_TRUE(dialog_->ChoicesList()->selectedItems().isEmpty());
}

TEST_F(FoodSelectionDlgUiTest, ACharacterTheFileCannotHoldIsRefusedWhereItIsTyped) {
  Open();
  ClickItem(dialog_->ChoicesList(), "Egg");
  QLineEdit* name = Edit(LabelField::Name);
  name->setFocus();
  // Puts the cursor after "Egg" without selecting it, so the characters that pass are appended:
  // "Egg" and "s" make "Eggs".
  name->end(false);
  KeyText(name, QString(QChar(0x03A9)));
  EXPECT_EQ(name->text(), "Egg");
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_NE(prompter_.Records()[0].message.text.find("U+03A9"), std::string::npos);
  EXPECT_FALSE(core_.LabelEdited());

  KeyText(name, QString::fromUtf8("s \u00E0 la cr\u00E8me"));  // Western letters pass
  // The core holds one byte for each Western letter, E0 and E8 here, not the two-byte UTF-8 form
  // given to the edit.
  EXPECT_EQ(core_.Label().name, "Eggs \xE0 la cr\xE8me");
}

TEST_F(FoodSelectionDlgUiTest, MnemonicsReachTheCategoriesListsAndButtons) {
  Open();
  // A button's mnemonic presses it the way a click does, a moment later.
  auto alt = [this](Qt::Key key, const std::function<bool()>& done) {
    QTest::keyClick(dialog_.get(), key, Qt::AltModifier);
    // Processes events until the condition holds, for at most five seconds, because the press has
    // not yet taken effect when keyClick returns.
    return QTest::qWaitFor(done, 5000);
  };
  // The dialog opens on Dairy, so Fruit and Misc come first; only then does reaching Dairy by its
  // letter prove a change.
  EXPECT_TRUE(alt(Qt::Key_R, [&] { return core_.Category() == "Fruit"; }));
  EXPECT_TRUE(alt(Qt::Key_I, [&] { return core_.Category() == "Misc"; }));
  EXPECT_TRUE(alt(Qt::Key_D, [&] { return core_.Category() == "Dairy"; }));
  EXPECT_TRUE(
      alt(Qt::Key_C, [&] { return QApplication::focusWidget() == dialog_->ChoicesList(); }));
  EXPECT_TRUE(
      alt(Qt::Key_N, [&] { return QApplication::focusWidget() == Edit(LabelField::Name); }));
  // Paste with nothing cut.
  ASSERT_TRUE(alt(Qt::Key_A, [&] { return !prompter_.Records().empty(); }));
  EXPECT_EQ(prompter_.Records()[0].message.caption, "Paste?");
  // Each letter belongs to one control only.
  QSet<QChar> letters;
  int mnemonics = 0;
  auto note = [&](const QString& caption) {
    const int at = caption.indexOf(QLatin1Char('&'));
    // Captions without a mnemonic, such as ">>", are left out of the count.
    if (at < 0) return;
    ++mnemonics;
    letters.insert(caption.at(at + 1).toLower());
  };
  for (const QPushButton* b : dialog_->findChildren<QPushButton*>()) note(b->text());
  for (const QLabel* l : dialog_->findChildren<QLabel*>()) note(l->text());
  // The set drops repeats but the counter does not: two controls sharing "r" would add two to
  // mnemonics and one to letters.
  EXPECT_EQ(letters.size(), mnemonics);
}

TEST_F(FoodSelectionDlgUiTest, CutAndPasteMoveTheFoodBetweenCategoriesWithTheFocusOnTheCategory) {
  Open();
  Click(199);
  ClickItem(dialog_->ChoicesList(), "Tuna");
  // The answer has to be queued before the click, since the test gets no chance to act while the
  // click is being handled.
  prompter_.Plan(MessageAnswer::Ok);
  Click(260);  // Cut
  EXPECT_EQ(Items(dialog_->ChoicesList()), (QStringList{"Cod"}));
  EXPECT_EQ(QApplication::focusWidget(), Button(199));
  Click(198);
  Click(258);  // Paste
  EXPECT_EQ(Items(dialog_->ChoicesList()), (QStringList{"Butter", "Egg", "Heavy cream", "Tuna"}));
  // Dairy held keys 1 to 3, so the pasted food is appended as 4, read here through a newly opened
  // database.
  EXPECT_EQ(FoodDatabase(path_).GetFood("Dairy", 4).name, "Tuna");
  EXPECT_EQ(QApplication::focusWidget(), Button(198));

  // Delete, answered with the default (Cancel), changes nothing.
  ClickItem(dialog_->ChoicesList(), "Egg");
  Click(257);
  // Takes the last record, because prompts from the steps before may already stand in the list.
  EXPECT_EQ(prompter_.Records().back().message.caption, "Confirm Delete");
  EXPECT_EQ(Items(dialog_->ChoicesList()).size(), 4);
}

}  // namespace
}  // namespace dietorix
