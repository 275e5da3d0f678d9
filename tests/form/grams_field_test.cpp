// The grams field on the form: the text typed is cut as the menu's grams rule cuts it, marks the
// document only when the grams change, and a refused text leaves the row as it was.
#include <gtest/gtest.h>

#include <string>

#include "document/dietorix_doc.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/cream_and_beef.h"
#include "menu/menu_rig.h"
#include "platform/control_ids.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {
namespace {

// The grams field's handler on a form showing the cream and beef menu: the text typed, the
// document's modified flag, the messages.
struct GramsForm {
  ChildDocument doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  InputForm form{doc, FormServices{prompter, controls, profile}};
  Menu& menu = form.plan.menu;

  GramsForm() {
    CreamAndBeef(menu);
    form.ShowFields();
  }
  // What the user typed into the grams field of the row.
  void Type(int row, const std::string& text) { controls.SetText(ctl::kGrams[row - 1], text); }
};

TEST(GramsLeft, TypedGramsAreCutAndMarkTheDocument) {
  for (const GramsCase& c : kGramsCases) {
    GramsForm rig;
    rig.Type(2, c.typed);
    rig.form.GramsLeft(2);
    EXPECT_EQ(rig.menu.rows[1].grams, c.grams) << c.typed;
    EXPECT_EQ(rig.menu.rows[0].grams, 100) << c.typed;
    EXPECT_TRUE(rig.doc.IsModified()) << c.typed;
    EXPECT_EQ(rig.prompter.Records().size(), 0u) << c.typed;
  }
}

TEST(GramsLeft, SameGramsLeaveTheDocumentUnmodified) {
  GramsForm rig;
  rig.Type(2, "100.7");
  rig.form.GramsLeft(2);
  EXPECT_EQ(rig.menu.rows[1].grams, 100);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(GramsLeft, TextThatIsNotANumberIsRefusedAndTheRowStaysAsItWas) {
  GramsForm rig;
  rig.menu.rows[1].grams = 60;  // shown as 100 on the form, held as 60
  const auto before = MenuNumbers(rig.menu);
  rig.Type(2, "abc");
  EXPECT_FALSE(rig.form.GramsLeft(2));
  ASSERT_EQ(rig.prompter.Records().size(), 1u);
  EXPECT_EQ(rig.prompter.Records()[0].message.text, "Please enter a number.");
  EXPECT_EQ(rig.controls.Focus(), ctl::kGrams[1]);
  // Nothing is taken from the refused text: the user corrects it where it stands.
  EXPECT_EQ(rig.menu.rows[1].grams, 60);
  EXPECT_EQ(MenuNumbers(rig.menu), before);
  EXPECT_EQ(rig.controls.GetText(ctl::kGrams[1]), "abc");
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(GramsLeft, EmptyRowKeepsNoGramsAndReportsABadText) {
  GramsForm rig;
  rig.controls.SetText(ctl::kGrams[3], "40");
  const auto before = MenuNumbers(rig.menu);
  EXPECT_TRUE(rig.form.GramsLeft(4));
  EXPECT_EQ(MenuNumbers(rig.menu), before);
  EXPECT_FALSE(rig.doc.IsModified());
  EXPECT_EQ(rig.controls.GetText(ctl::kGrams[3]), "0");  // a row without a food holds none
  EXPECT_TRUE(rig.prompter.Records().empty());

  rig.controls.SetText(ctl::kGrams[3], "abc");
  EXPECT_FALSE(rig.form.GramsLeft(4));
  EXPECT_EQ(rig.prompter.Records().size(), 1u);
  EXPECT_EQ(rig.controls.Focus(), ctl::kGrams[3]);
  EXPECT_EQ(MenuNumbers(rig.menu), before);
}

}  // namespace
}  // namespace dietorix::test
