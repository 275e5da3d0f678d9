// Child > Weighing: the scale's step chosen in its dialog, one step of Edit > Undo, with every
// window's form following the step back and forth.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>

#include "form/weighing_dlg.h"
#include "platform/command_ids.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

TEST_F(AppTest, WeighingIsOneUndoStepThatEveryWindowFollows) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  ChildDocument& doc = window->Entry().doc;
  doc.SetModifiedFlag(false);
  bool fatsEnabled = true;
  window->View()->runDialog = [&](QDialog& dialog) {
    auto* tenths =
        dialog.findChild<QRadioButton*>(QStringLiteral("control%1").arg(weighctl::kTenth));
    ASSERT_NE(tenths, nullptr);
    tenths->click();
    auto* fats =
        dialog.findChild<QCheckBox*>(QStringLiteral("control%1").arg(weighctl::kFatsInTenths));
    ASSERT_NE(fats, nullptr);
    fatsEnabled = fats->isEnabled();  // moot while every food is weighed to the tenth
    dialog.accept();
  };
  Trigger(cmd::kWeighing);
  ASSERT_NE(doc.extension.Find("weighing"), nullptr);
  EXPECT_EQ(*doc.extension.Find("weighing"), "step=0.1\n");
  EXPECT_FALSE(fatsEnabled);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(window->View()->Form().plan.weighing, (WeighingStep{10, false}));
  EXPECT_TRUE(Frame().Action(cmd::kEditUndo)->text().startsWith("&Undo Weighing"))
      << Frame().Action(cmd::kEditUndo)->text().toStdString();

  Trigger(cmd::kEditUndo);
  EXPECT_EQ(doc.extension.Find("weighing"), nullptr);
  EXPECT_TRUE(window->View()->Form().plan.weighing.Whole());
  Trigger(cmd::kEditRedo);
  EXPECT_EQ(window->View()->Form().plan.weighing, (WeighingStep{10, false}));
}

}  // namespace
}  // namespace dietorix
