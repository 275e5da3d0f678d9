// The prescription kind's dialog as the form reaches it: the button on the Ketogenic Diet block,
// the choice and its figures, the mark the form then shows, and a figure out of range refused.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <functional>

#include "form/input_view_fixture.h"
#include "model/planner.h"
#include "platform/control_ids.h"

namespace dietorix {
namespace {

// Takes the prescription kind's dialog from the form's button to the stored result, finding
// widgets by their object names. ShowPlannedChild gives the form a calculated plan; a runDialog
// hook then fills in the dialog and clicks its OK button in place of a user. The outcome is read
// from the form's plan, the document's modified flag, the recorded messages and the mark on the
// form.
class KindDialogTest : public InputViewTest {
 protected:
  void ShowPlannedChild() {
    doc_.particulars = {"Lily", "1", "03/10/2022", "80.", "0", "9.", "0"};
    Show();
    view_->Form().CalculateDietPlanCommand();
    view_->NotifyOtherViews();
  }
  // Clicks the form's button; the dialog gets `fill`, then OK.
  void ChooseInDialog(const std::function<void(QDialog&)>& fill) {
    // `fill` is captured by copy, so the hook does not depend on this function's argument after it
    // returns. click() acts at once, so the dialog has its result when the hook ends.
    view_->runDialog = [fill](QDialog& dialog) {
      fill(dialog);
      dialog.findChild<QPushButton*>(QStringLiteral("button1"))->click();
    };
    view_->findChild<QPushButton*>(QStringLiteral("control260"))->click();
  }
  static void Set(QDialog& d, const char* edit, const QString& text) {
    QLineEdit* e = d.findChild<QLineEdit*>(QString::fromLatin1(edit));
    // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal is
    // sent by hand to reach code that listens for it. The edit must exist, as the pointer is used
    // unchecked.
    e->setText(text);
    emit e->textEdited(text);
  }
};

TEST_F(KindDialogTest, MctChosenOnTheBlockPutsItsShareInForce) {
  ShowPlannedChild();
  const QPushButton* button = view_->findChild<QPushButton*>(QStringLiteral("control260"));
  ASSERT_TRUE(button != nullptr);
  for (const int id : {ctl::kRatio, ctl::kMeals, ctl::kCaloriesPerKg, ctl::kCaloriesPerDay})
    EXPECT_FALSE(button->geometry().intersects(view_->Control(id)->geometry())) << id;

  // Starts as true so that the check after the dialog fails if the hook never ran.
  bool mctFieldEnabledBefore = true;
  ChooseInDialog([&](QDialog& d) {
    // Read before the choice below, because the share's field is disabled while the classic kind
    // is selected.
    mctFieldEnabledBefore = d.findChild<QLineEdit*>(QStringLiteral("edit304"))->isEnabled();
    d.findChild<QRadioButton*>(QStringLiteral("control302"))->setChecked(true);
    Set(d, "edit304", "45");
    // Saves a picture only when the environment variable names a file; the test's result does not
    // depend on it.
    if (const char* shot = std::getenv("DIETORIX_DIALOG_SCREENSHOT")) d.grab().save(shot);
  });
  EXPECT_FALSE(mctFieldEnabledBefore) << "classic: the share takes no text";
  EXPECT_EQ(view_->Form().plan.kind.kind, PrescriptionKind::Mct);
  EXPECT_EQ(view_->Form().plan.kind.mctPercent, 45);
  EXPECT_TRUE(doc_.IsModified());
  const QLabel* mark = view_->Mark(FormMark::PrescriptionKind);
  ASSERT_TRUE(mark != nullptr && mark->isVisible());
  EXPECT_EQ(mark->text(), QStringLiteral("MCT 45 %"));
  EXPECT_TRUE(mark->toolTip().startsWith("MCT diet: 45 % of ")) << mark->toolTip().toStdString();
  EXPECT_FALSE(mark->geometry().intersects(button->geometry()));
  if (const char* shot = std::getenv("DIETORIX_SCREENSHOT")) view_->grab().save(shot);
}

TEST_F(KindDialogTest, AFigureOutOfRangeKeepsTheDialogOpenAndTheKindAsItWas) {
  ShowPlannedChild();
  // The refusal shows a message, so its answer is planned before the dialog is opened.
  prompter_.Plan(MessageAnswer::Ok);
  bool stillOpen = false;
  view_->runDialog = [&](QDialog& d) {
    d.findChild<QRadioButton*>(QStringLiteral("control303"))->setChecked(true);
    // 35 g lies above the upper limit of 30 g, so OK has to be refused.
    Set(d, "edit305", "35");
    d.findChild<QPushButton*>(QStringLiteral("button1"))->click();
    // The result is read before reject(), which then ends the dialog as cancelled, so the plan
    // must still be classic afterwards.
    stillOpen = d.result() != QDialog::Accepted;
    d.reject();
  };
  view_->findChild<QPushButton*>(QStringLiteral("control260"))->click();
  EXPECT_TRUE(stillOpen);
  ASSERT_FALSE(prompter_.Records().empty());
  EXPECT_EQ(prompter_.Records().back().message.text,
            "The net carbohydrate a day must be between 10 and 30 g (10 to 20 g to start).");
  EXPECT_EQ(view_->Form().plan.kind.kind, PrescriptionKind::Classic);
  // The mark may be missing or merely hidden; either one means that no kind is shown.
  EXPECT_FALSE(view_->Mark(FormMark::PrescriptionKind) != nullptr &&
               view_->Mark(FormMark::PrescriptionKind)->isVisible());
}

}  // namespace
}  // namespace dietorix
