// What a save stores of the menus shown: the edited ones, whatever the order of the windows.

#include <gtest/gtest.h>

#include <string>

#include "document/dietorix_doc.h"
#include "form_fixture.h"

namespace dietorix::testing {
namespace {

const std::string kEggMenu = "50.^100.^Egg^0^12.5^10.^1.^140.^" + [] {
  std::string rows;
  for (int i = 0; i < 5; ++i) rows += "0.^0.^^0^0.^0.^0.^0.^";
  return rows;
}() + "Lunch^";

// A window on menu 2 of the document.
struct View : FormRig {
  explicit View(ChildDocument& doc) : FormRig(doc) {
    form.InitializeForm();
    form.ChangeToMenu(2);
  }
};

TEST(SaveMenus, AnEditInOneOfTwoWindowsOnTheSameMenuIsWhatIsSaved) {
  ChildDocument doc;
  doc.MenuRecord(2) = kEggMenu;
  View edited(doc), untouched(doc);

  edited.controls.SetText(ctl::kGrams[0], "20");
  edited.form.GramsLeft(1);
  ASSERT_TRUE(doc.IsModified());

  // The untouched window goes last, as the active one does on a save.
  edited.form.StoreCurrentMenuBeforeSave();
  untouched.form.StoreCurrentMenuBeforeSave();
  EXPECT_EQ(doc.MenuRecord(2).rfind("20.^100.^Egg^", 0), 0u) << doc.MenuRecord(2);
}

// The document reaches its windows' working copies itself: each edited menu is stored, the
// window in front last, so its edit is the one saved when two windows edited the same menu.
TEST(SaveMenus, TheDocumentStoresEveryEditedMenuTheWindowInFrontLast) {
  for (int front : {0, 1, 2}) {
    ChildDocument doc;
    doc.MenuRecord(2) = kEggMenu;
    View first(doc), second(doc), elsewhere(doc);
    elsewhere.form.ChangeToMenu(4);
    first.controls.SetText(ctl::kGrams[0], "20");
    first.form.GramsLeft(1);
    second.controls.SetText(ctl::kGrams[0], "30");
    second.form.GramsLeft(1);
    elsewhere.form.ClearMenuCommand();
    ASSERT_EQ(doc.MenuRecord(2), kEggMenu);  // nothing stored yet
    doc.SetFrontCopy(front == 0 ? &first.form.plan : front == 1 ? &second.form.plan : nullptr);

    doc.StoreEdits();
    // With no window of this document in front, the windows go in the order they came.
    const char* saved = front == 0 ? "20.^100.^Egg^" : "30.^100.^Egg^";
    EXPECT_EQ(doc.MenuRecord(2).rfind(saved, 0), 0u) << front << ": " << doc.MenuRecord(2);
    EXPECT_NE(doc.MenuRecord(4), "") << front;
    EXPECT_FALSE(first.form.plan.menuEdited || second.form.plan.menuEdited) << front;
  }
}

// A closed window's working copy is gone from its document.
TEST(SaveMenus, AClosedWindowIsNoLongerStored) {
  ChildDocument doc;
  doc.MenuRecord(2) = kEggMenu;
  View stays(doc);
  {
    View closed(doc);
    closed.controls.SetText(ctl::kGrams[0], "20");
    closed.form.GramsLeft(1);
    doc.SetFrontCopy(&closed.form.plan);
  }
  doc.StoreEdits();
  EXPECT_EQ(doc.MenuRecord(2), kEggMenu);
}

TEST(SaveMenus, AMenuOnlyLookedAtIsNotStored) {
  ChildDocument doc;
  View view(doc);
  view.form.ChangeToMenu(5);
  doc.SetModifiedFlag();  // some other edit, of the name say
  view.form.StoreCurrentMenuBeforeSave();
  EXPECT_EQ(doc.MenuRecord(5), "");

  view.form.ClearMenuCommand();  // an edit of the menu
  view.form.StoreCurrentMenuBeforeSave();
  EXPECT_NE(doc.MenuRecord(5), "");
}

}  // namespace
}  // namespace dietorix::testing
