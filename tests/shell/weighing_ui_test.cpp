// The scale's step in the Prescription dialog: its group takes the step, the change is the
// dialog's one step of Edit > Undo, and the form follows the step back and forth.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include "form/weighing_dlg.h"
#include "platform/command_ids.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

TEST_F(AppTest, TheScalesStepIsPartOfThePrescriptionDialogsUndoStep) {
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
    if (const char* folder = std::getenv("DIETORIX_TEST_SHOTS"))
      dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/prescription.png"));
    dialog.findChild<QPushButton*>(QStringLiteral("button1"))->click();
  };
  window->View()->findChild<QPushButton*>(QStringLiteral("control260"))->click();
  ASSERT_NE(doc.extension.Find("weighing"), nullptr);
  EXPECT_EQ(*doc.extension.Find("weighing"), "step=0.1\n");
  EXPECT_FALSE(fatsEnabled);
  EXPECT_TRUE(doc.IsModified());
  const Planner& plan = window->View()->Form().plan;
  EXPECT_EQ(plan.weighing, (WeighingStep{10, false}));
  EXPECT_TRUE(Frame().Action(cmd::kEditUndo)->text().startsWith("&Undo Prescription"))
      << Frame().Action(cmd::kEditUndo)->text().toStdString();

  Trigger(cmd::kEditUndo);
  EXPECT_EQ(doc.extension.Find("weighing"), nullptr);
  EXPECT_TRUE(plan.weighing.Whole());
  Trigger(cmd::kEditRedo);
  EXPECT_EQ(plan.weighing, (WeighingStep{10, false}));
}

}  // namespace
}  // namespace dietorix
