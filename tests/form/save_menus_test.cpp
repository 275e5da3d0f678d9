// What a save stores of the menus shown: the edited ones, whatever the order of the windows.

#include <gtest/gtest.h>

#include "document/dietorix_doc.h"
#include "form/control_ids.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

const std::string kEggMenu =
    "50.^100.^Egg^0^12.5^10.^1.^140.^" + [] {
      std::string rows;
      for (int i = 0; i < 5; ++i) rows += "0.^0.^^0^0.^0.^0.^0.^";
      return rows;
    }() + "Lunch^";

struct View {
  explicit View(CDietorixDoc& doc) : form(doc, FormServices{prompter, controls, profile}) {
    form.InitializeForm();
    form.ChangeToMenu(2);
  }
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  InputForm form;
};

TEST(SaveMenus, AnEditInOneOfTwoWindowsOnTheSameMenuIsWhatIsSaved) {
  CDietorixDoc doc;
  doc.m_strData[doc::MenuIndex(2)] = kEggMenu;
  View edited(doc), untouched(doc);

  edited.controls.SetText(ctl::kGrams[0], "20");
  edited.form.OnKillFocusGrams(1);
  ASSERT_TRUE(doc.IsModified());

  // The untouched window goes last, as the active one does on a save.
  edited.form.StoreCurrentMenuBeforeSave();
  untouched.form.StoreCurrentMenuBeforeSave();
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(2)].rfind("20.^100.^Egg^", 0), 0u)
      << doc.m_strData[doc::MenuIndex(2)];
}

TEST(SaveMenus, AMenuOnlyLookedAtIsNotStored) {
  CDietorixDoc doc;
  View view(doc);
  view.form.ChangeToMenu(5);
  doc.SetModifiedFlag();  // some other edit, of the name say
  view.form.StoreCurrentMenuBeforeSave();
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(5)], "");

  view.form.OnClearMenu();  // an edit of the menu
  view.form.StoreCurrentMenuBeforeSave();
  EXPECT_NE(doc.m_strData[doc::MenuIndex(5)], "");
}

}  // namespace
}  // namespace dietorix
