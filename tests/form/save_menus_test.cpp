// What a save stores of the menus shown: the edited ones, whatever the order of the windows.

#include <gtest/gtest.h>

#include <string>

#include "document/dietorix_doc.h"
#include "form_fixture.h"

namespace dietorix::testing {
namespace {

const std::string kEggMenu =
    "50.^100.^Egg^0^12.5^10.^1.^140.^" + [] {
      std::string rows;
      for (int i = 0; i < 5; ++i) rows += "0.^0.^^0^0.^0.^0.^0.^";
      return rows;
    }() + "Lunch^";

// A window on menu 2 of the document.
struct View : FormRig {
  explicit View(CDietorixDoc& doc) : FormRig(doc) {
    form.InitializeForm();
    form.ChangeToMenu(2);
  }
};

TEST(SaveMenus, AnEditInOneOfTwoWindowsOnTheSameMenuIsWhatIsSaved) {
  CDietorixDoc doc;
  doc.MenuRecord(2) = kEggMenu;
  View edited(doc), untouched(doc);

  edited.controls.SetText(ctl::kGrams[0], "20");
  edited.form.OnKillFocusGrams(1);
  ASSERT_TRUE(doc.IsModified());

  // The untouched window goes last, as the active one does on a save.
  edited.form.StoreCurrentMenuBeforeSave();
  untouched.form.StoreCurrentMenuBeforeSave();
  EXPECT_EQ(doc.MenuRecord(2).rfind("20.^100.^Egg^", 0), 0u) << doc.MenuRecord(2);
}

TEST(SaveMenus, AMenuOnlyLookedAtIsNotStored) {
  CDietorixDoc doc;
  View view(doc);
  view.form.ChangeToMenu(5);
  doc.SetModifiedFlag();  // some other edit, of the name say
  view.form.StoreCurrentMenuBeforeSave();
  EXPECT_EQ(doc.MenuRecord(5), "");

  view.form.OnClearMenu();  // an edit of the menu
  view.form.StoreCurrentMenuBeforeSave();
  EXPECT_NE(doc.MenuRecord(5), "");
}

}  // namespace
}  // namespace dietorix::testing
