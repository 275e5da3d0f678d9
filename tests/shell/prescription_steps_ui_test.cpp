// Child > Prescription Steps: a schedule added through its dialog, and Apply Step making the step
// the prescription with every menu re-fitted and a visit recorded, as one step of Edit > Undo
// that gives back the whole document.

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "document/menu_record.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_rig.h"
#include "model/follow_up.h"
#include "model/prescription_steps.h"
#include "platform/command_ids.h"
#include "shell/app_fixture.h"
#include "shell/steps_dlg_ui.h"

namespace dietorix {
namespace {

using testing::AppTest;

const std::string kToday = QDate::currentDate().toString(Qt::ISODate).toStdString();

// What the document holds, to compare it whole.
struct Texts {
  ParticularsText particulars;
  PrescriptionText prescription;
  AllowanceText allowance;
  std::array<std::string, kMenus> menus;
  DocumentExtension extension;
  bool operator==(const Texts&) const = default;
};
Texts TextsOf(const ChildDocument& d) {
  return {d.particulars, d.prescription, d.allowance, d.menus, d.extension};
}

// A boy of six in cm and kg at 2:1, three menus of cream, egg and strawberries at a serving.
void Child(ChildDocument& doc) {
  doc.particulars = {"Ben", "0", "04/01/2020", "110", "0", "20", "0"};
  doc.prescription = {"2", "3", "", ""};
  const test::Food foods[] = {{"Heavy cream", 100, 2.1, 36.1, 2.8, 340},
                              {"Egg", 50, 6.3, 5.0, 0.4, 72},
                              {"Strawberries", 100, 0.7, 0.3, 7.7, 32}};
  for (int k = 1; k <= 3; ++k) {
    Menu menu;
    menu.number = static_cast<std::int16_t>(k);
    for (int row = 1; row <= 3; ++row)
      test::SetRow(menu, row, foods[row - 1], foods[row - 1].serving);
    UpdateMenuTotals(menu);
    doc.MenuRecord(k) = EncodeMenuRecord(menu);
  }
  doc.UpdateAllViews(nullptr);
}

TEST_F(AppTest, ApplyStepRefitsTheMenusRecordsAVisitAndIsOneUndoStep) {
  Start("");
  ChildDocument& doc = Frame().ActiveFrame()->Entry().doc;
  Child(doc);
  Trigger(cmd::kCalculateDietPlan);

  // The schedule through its dialog: 3:1 today, 4:1 tomorrow; then the step due is applied.
  prompter_.SetFallback([](const Message& m) {
    return m.buttons == MessageButtons::YesNo ? MessageAnswer::No : m.defaultAnswer;
  });
  Texts before;
  std::vector<QString> rows;
  Frame().runDialog = [&](QDialog& dialog) {
    auto* steps = dynamic_cast<StepsDialog*>(&dialog);
    ASSERT_NE(steps, nullptr);
    steps->runEditor = [](QDialog& d) {
      auto& editor = dynamic_cast<ScheduleEditor&>(d);
      editor.kind->setCurrentIndex(0);
      editor.fromRatio->setText("3");
      editor.toRatio->setText("4");
      editor.by->setText("1");
      editor.every->setValue(1);
      editor.accept();
      return editor.result() == QDialog::Accepted;
    };
    steps->AddSchedule();
    rows.push_back(QString::number(steps->Table()->rowCount()));
    before = TextsOf(doc);
    steps->ApplySelected();  // the step due is selected
    rows.push_back(steps->Table()->item(0, 5)->text());
  };
  Trigger(cmd::kPrescriptionSteps);
  EXPECT_EQ(rows, (std::vector<QString>{"2", QString::fromStdString(kToday)}));

  EXPECT_EQ(Frame().ActiveFrame()->View()->Form().plan.prescription.ratio, 3);
  for (int k = 1; k <= 3; ++k) {
    Menu menu;
    RecordGrams grams{};
    DecodeMenuRecord(doc.MenuRecord(k), menu, grams);
    UpdateMenuTotals(menu);
    EXPECT_NEAR(ActualRatioOf(menu.totalFat, menu.totalCarbohydrate, menu.totalProtein), 3.0, 0.06)
        << k;
  }
  ASSERT_EQ(VisitsOf(doc.extension).size(), 1U);
  EXPECT_EQ(VisitsOf(doc.extension)[0].date, kToday);
  const Texts after = TextsOf(doc);
  EXPECT_TRUE(Frame().Action(cmd::kEditUndo)->text().startsWith("&Undo Apply Step"))
      << Frame().Action(cmd::kEditUndo)->text().toStdString();

  // One undo gives back the prescription, the allowance, every menu and the visits.
  Trigger(cmd::kEditUndo);
  EXPECT_TRUE(TextsOf(doc) == before);
  EXPECT_EQ(Frame().ActiveFrame()->View()->Form().plan.prescription.ratio, 2);
  Trigger(cmd::kEditRedo);
  EXPECT_TRUE(TextsOf(doc) == after);
  EXPECT_EQ(Frame().ActiveFrame()->View()->Form().plan.prescription.ratio, 3);
}

TEST_F(AppTest, AStepThatCannotBeThePrescriptionChangesNothing) {
  Start("");
  ChildDocument& doc = Frame().ActiveFrame()->Entry().doc;
  Child(doc);
  Trigger(cmd::kCalculateDietPlan);
  // 40 kcal a day cannot hold a ratio of 5 with the child's protein: the ratio field refuses.
  doc.extension.Set(std::string(kStepsTag), StepsPayload({{kToday, "5", "3", "", "40", "", ""}}));
  const Texts before = TextsOf(doc);
  Frame().runDialog = [&](QDialog& dialog) {
    auto& steps = dynamic_cast<StepsDialog&>(dialog);
    steps.ApplySelected();
  };
  Trigger(cmd::kPrescriptionSteps);
  EXPECT_TRUE(TextsOf(doc) == before);
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages().back().find("40"), std::string::npos) << Messages().back();
}

}  // namespace
}  // namespace dietorix
