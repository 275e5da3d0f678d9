// The Prescription dialog as the form reaches it: the button on the Ketogenic Diet block, the
// kind and its figures, the protein floor and the medicines, what the form then shows, and
// figures refused.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <functional>

#include "form/input_view_fixture.h"
#include "form/prescription_dlg_ui.h"
#include "model/planner.h"
#include "platform/control_ids.h"

namespace dietorix {
namespace {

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
    view_->runDialog = [fill](QDialog& dialog) {
      fill(dialog);
      dialog.findChild<QPushButton*>(QStringLiteral("button1"))->click();
    };
    view_->findChild<QPushButton*>(QStringLiteral("control260"))->click();
  }
  static void Set(QDialog& d, const char* edit, const QString& text) {
    QLineEdit* e = d.findChild<QLineEdit*>(QString::fromLatin1(edit));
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

  bool mctFieldEnabledBefore = true;
  ChooseInDialog([&](QDialog& d) {
    mctFieldEnabledBefore = d.findChild<QLineEdit*>(QStringLiteral("edit304"))->isEnabled();
    d.findChild<QRadioButton*>(QStringLiteral("control302"))->setChecked(true);
    Set(d, "edit304", "45");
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
  prompter_.Plan(MessageAnswer::Ok);
  bool stillOpen = false;
  view_->runDialog = [&](QDialog& d) {
    d.findChild<QRadioButton*>(QStringLiteral("control303"))->setChecked(true);
    Set(d, "edit305", "35");
    d.findChild<QPushButton*>(QStringLiteral("button1"))->click();
    stillOpen = d.result() != QDialog::Accepted;
    d.reject();
  };
  view_->findChild<QPushButton*>(QStringLiteral("control260"))->click();
  EXPECT_TRUE(stillOpen);
  ASSERT_FALSE(prompter_.Records().empty());
  EXPECT_EQ(prompter_.Records().back().message.text,
            "The net carbohydrate a day must be between 10 and 30 g (10 to 20 g to start).");
  EXPECT_EQ(view_->Form().plan.kind.kind, PrescriptionKind::Classic);
  EXPECT_FALSE(view_->Mark(FormMark::PrescriptionKind) != nullptr &&
               view_->Mark(FormMark::PrescriptionKind)->isVisible());
}

// A boy of 20 kg at 110 cm, 5 years old on the fixture's day: 66.49 kcal/kg, 1329.8 kcal a day
// at 4:1 over 3 meals, 6.66 g of protein and 4.42 g of carbohydrate a meal (the ideal weight
// refused). The medicines and the floor below are worked out by hand on those figures.
class PrescriptionDialogTest : public InputViewTest {
 protected:
  void ShowPlannedBoy() {
    doc_.particulars = {"Ben", "0", "06/15/2020", "110.", "0", "20.", "0"};
    Show();
    // The actual weight, not the ideal 18.75 kg, kept for the plans the dialog runs.
    prompter_.Plan(MessageAnswer::Cancel, true);
    view_->Form().CalculateDietPlanCommand();
    view_->NotifyOtherViews();
    ASSERT_EQ(Text(ctl::kMealCarb), QStringLiteral("4.42"));
  }
  // The dialog run through the form's button: `fill`, then OK; true when it ended accepted.
  bool RunDialog(const std::function<void(PrescriptionDialog&)>& fill) {
    bool accepted = false;
    view_->runDialog = [&](QDialog& d) {
      auto& dialog = static_cast<PrescriptionDialog&>(d);
      fill(dialog);
      dialog.findChild<QPushButton*>(QStringLiteral("button1"))->click();
      accepted = dialog.result() == QDialog::Accepted;
      if (!accepted) dialog.reject();
    };
    view_->findChild<QPushButton*>(QStringLiteral("control260"))->click();
    return accepted;
  }
  // Add... with a name and grams typed into the medicine's own dialog, then its OK.
  static void AddMedicine(PrescriptionDialog& d, const QString& name, const QString& grams) {
    d.runEditor = [&](QDialog& editor) {
      editor.findChild<QLineEdit*>(QStringLiteral("medicineName"))->setText(name);
      editor.findChild<QLineEdit*>(QStringLiteral("medicineGrams"))->setText(grams);
      editor.accept();
      return editor.result() == QDialog::Accepted;
    };
    d.findChild<QPushButton*>(QStringLiteral("button313"))->click();
  }
  QLabel* Note(int id) { return view_->findChild<QLabel*>(QStringLiteral("control%1").arg(id)); }
};

TEST_F(PrescriptionDialogTest, MedicinesTakeTheirCarbohydrateOffTheMealAllowance) {
  ShowPlannedBoy();
  ASSERT_TRUE(RunDialog([](PrescriptionDialog& d) {
    AddMedicine(d, QStringLiteral("Levetiracetam syrup"), QStringLiteral("0.9"));
    AddMedicine(d, QStringLiteral("Vitamin D drops"), QStringLiteral("0.3"));
    if (const char* shot = std::getenv("DIETORIX_DIALOG_SCREENSHOT")) d.grab().save(shot);
  }));
  // (11.0816... - 6.66) - 1.2 / 3 = 4.0216..., cut to hundredths.
  EXPECT_EQ(Text(ctl::kMealCarb), QStringLiteral("4.02"));
  EXPECT_EQ(doc_.allowance.carbohydrate, "4.02");
  EXPECT_EQ(Text(ctl::kMealProtein), QStringLiteral("6.66"));
  EXPECT_EQ(Text(ctl::kMealFat), QStringLiteral("44.32"));
  QLabel* line = Note(ctl::kMedicinesLine);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), QStringLiteral("of which 1.2 g a day from medicines"));
  EXPECT_EQ(line->accessibleName(), QStringLiteral("Carbohydrate from medicines"));
  EXPECT_EQ(*doc_.extension.Find("medicines"),
            "version=1\nLevetiracetam syrup\t0.9\nVitamin D drops\t0.3\n");
  for (const int id :
       {ctl::kMealProtein, ctl::kMealFat, ctl::kMealCarb, ctl::kMealCalories, ctl::kCaloriesPerDay})
    EXPECT_FALSE(line->geometry().intersects(view_->Control(id)->geometry())) << id;
  if (const char* shot = std::getenv("DIETORIX_SCREENSHOT")) view_->grab().save(shot);

  // Removing both gives the plan's own figure back.
  ASSERT_TRUE(RunDialog([](PrescriptionDialog& d) {
    d.RemoveMedicine();
    d.RemoveMedicine();
  }));
  EXPECT_EQ(Text(ctl::kMealCarb), QStringLiteral("4.42"));
  EXPECT_EQ(doc_.extension.Find("medicines"), nullptr);
  EXPECT_FALSE(line->isVisible());
}

TEST_F(PrescriptionDialogTest, MedicinesBeyondTheDaysCarbohydrateAreRefusedByRow) {
  ShowPlannedBoy();
  prompter_.Plan(MessageAnswer::Ok);
  // The day holds (11.0816... - 6.66) x 3 = 13.265 g; the second row passes it.
  EXPECT_FALSE(RunDialog([](PrescriptionDialog& d) {
    AddMedicine(d, QStringLiteral("Syrup"), QStringLiteral("8"));
    AddMedicine(d, QStringLiteral("Powder"), QStringLiteral("6"));
  }));
  ASSERT_FALSE(prompter_.Records().empty());
  EXPECT_EQ(prompter_.Records().back().message.text,
            "Medicine 2 (Powder): the medicines up to it give 14 g of carbohydrate a day, more "
            "than the 13.26 g a day the diet plan allows. Check the grams with the pharmacist, "
            "or ask the physician to change the prescription.");
  EXPECT_EQ(Text(ctl::kMealCarb), QStringLiteral("4.42"));
  EXPECT_EQ(doc_.extension.Find("medicines"), nullptr);

  // A row that is no medicine never reaches the list: its own dialog stays open.
  prompter_.Plan(MessageAnswer::Ok);
  bool editorOpen = false;
  RunDialog([&](PrescriptionDialog& d) {
    d.runEditor = [&](QDialog& editor) {
      editor.findChild<QLineEdit*>(QStringLiteral("medicineName"))->setText("Syrup");
      editor.findChild<QLineEdit*>(QStringLiteral("medicineGrams"))->setText("1.234");
      editor.accept();
      editorOpen = editor.result() != QDialog::Accepted;
      return false;
    };
    d.AddMedicine();
  });
  EXPECT_TRUE(editorOpen);
  EXPECT_EQ(prompter_.Records().back().message.text,
            "Medicine 1 (Syrup): please enter its carbohydrate a day in grams, to a hundredth at "
            "most.");
}

TEST_F(PrescriptionDialogTest, AProteinFloorAboveTheAllowanceIsMarkedWithTheShortfall) {
  ShowPlannedBoy();
  EXPECT_EQ(Note(ctl::kProteinFloorNote), nullptr) << "1 g/kg is the plan's own protein";
  ASSERT_TRUE(RunDialog([](PrescriptionDialog& d) {
    QLineEdit* floor = d.findChild<QLineEdit*>(QStringLiteral("edit311"));
    EXPECT_EQ(floor->text(), QStringLiteral("1"));
    floor->setText(QStringLiteral("1.2"));
    emit floor->textEdited(floor->text());
  }));
  // 1.2 x 20 / 3 = 8 g a meal against 6.66: 1.34 x 3 = 4.02 g a day short of 24 g.
  QLabel* note = Note(ctl::kProteinFloorNote);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("\u26A0 4.02 g/day below floor"));
  EXPECT_EQ(note->toolTip(),
            QStringLiteral("Protein 4.02 g a day below the floor of 1.2 g/kg (24 g a day)"));
  EXPECT_EQ(note->accessibleName(), QStringLiteral("Protein floor"));
  EXPECT_EQ(note->accessibleDescription(), note->toolTip());
  EXPECT_EQ(Edit(ctl::kMealProtein)->toolTip(), note->toolTip());
  EXPECT_EQ(*doc_.extension.Find("prescription"), "version=1\nprotein floor=1.2\n");
  for (const int id : {ctl::kMealProtein, ctl::kMealFat, ctl::kMealCarb, ctl::kCaloriesPerDay})
    EXPECT_FALSE(note->geometry().intersects(view_->Control(id)->geometry())) << id;
  if (const char* shot = std::getenv("DIETORIX_FLOOR_SCREENSHOT")) view_->grab().save(shot);

  // The profile's floor typed back into a document that has its own stays the document's.
  ASSERT_TRUE(RunDialog([](PrescriptionDialog& d) {
    QLineEdit* floor = d.findChild<QLineEdit*>(QStringLiteral("edit311"));
    floor->setText(QStringLiteral("1"));
    emit floor->textEdited(floor->text());
  }));
  EXPECT_FALSE(note->isVisible());
  EXPECT_EQ(*doc_.extension.Find("prescription"), "version=1\nprotein floor=1\n");
}

}  // namespace
}  // namespace dietorix
