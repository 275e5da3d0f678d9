// Child > Record Visit and Visits: today's particulars and prescription kept as a visit, each
// change of the visits one step of Edit > Undo, a refused figure named by row and field with
// nothing else lost, and the visits kept through a save and a reopening.

#include <gtest/gtest.h>
#include <QDate>
#include <QLineEdit>
#include <QTableWidget>

#include "model/follow_up.h"
#include "platform/command_ids.h"
#include "shell/app_fixture.h"
#include "shell/visits_dlg_ui.h"

namespace dietorix {
namespace {

using testing::AppTest;

const std::string kToday = QDate::currentDate().toString(Qt::ISODate).toStdString();

// A boy measured in inches and pounds, at 4:1.
void Particulars(ChildDocument& doc) {
  doc.particulars = {"Ben", "0", "04/01/2020", "42", "1", "40", "1"};
  doc.prescription = {"4", "3", "75", "1360.5"};
}

TEST_F(AppTest, RecordVisitKeepsTodaysFiguresAsOneUndoStepAndThroughASave) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  ChildDocument& doc = window->Entry().doc;
  Particulars(doc);
  doc.SetModifiedFlag(false);

  Trigger(cmd::kRecordVisit);
  const Visit first{kToday, "106.68", "18.14", {"classic", "4", "3", "75", "1360.5"}, ""};
  ASSERT_EQ(VisitsOf(doc.extension), std::vector<Visit>{first});
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(Frame().Action(cmd::kEditUndo)->text().startsWith("&Undo Record Visit"))
      << Frame().Action(cmd::kEditUndo)->text().toStdString();
  // The form's context menu offers it too.
  EXPECT_TRUE(window->View()->actions().contains(Frame().Action(cmd::kRecordVisit)));

  Trigger(cmd::kEditUndo);
  EXPECT_TRUE(VisitsOf(doc.extension).empty());
  EXPECT_EQ(doc.extension.Find(kVisitsTag), nullptr);
  Trigger(cmd::kEditRedo);
  EXPECT_EQ(VisitsOf(doc.extension), std::vector<Visit>{first});

  // A second visit after the child grew, the form now in cm and kg.
  doc.particulars = {"Ben", "0", "04/01/2020", "108", "0", "18.6", "0"};
  Trigger(cmd::kRecordVisit);
  ASSERT_EQ(VisitsOf(doc.extension).size(), 2U);

  fileNames_.PlanSave(Path("ben.dtx"));
  Trigger(cmd::kFileSaveAs);
  Trigger(cmd::kFileClose);
  ASSERT_TRUE(app_->Documents().Documents().empty()) << ::testing::PrintToString(Messages());
  fileNames_.PlanOpen(Path("ben.dtx"));
  Trigger(cmd::kFileOpen);
  ASSERT_NE(Frame().ActiveFrame(), nullptr);
  const std::vector<Visit> reopened = VisitsOf(Frame().ActiveFrame()->Entry().doc.extension);
  ASSERT_EQ(reopened.size(), 2U);
  EXPECT_EQ(reopened[0], first);
  EXPECT_EQ(reopened[1].height, "108");
  EXPECT_EQ(reopened[1].weight, "18.6");
}

TEST_F(AppTest, VisitsDialogEditsAndRemovesAndRefusesABadFigureByRowAndField) {
  Start("");
  ChildDocument& doc = Frame().ActiveFrame()->Entry().doc;
  Particulars(doc);
  Trigger(cmd::kRecordVisit);
  Trigger(cmd::kRecordVisit);

  std::vector<QString> shown;
  Frame().runDialog = [&](QDialog& dialog) {
    auto* visits = dynamic_cast<VisitsDialog*>(&dialog);
    ASSERT_NE(visits, nullptr);
    ASSERT_EQ(visits->Table()->rowCount(), 2);
    shown.push_back(visits->Table()->item(0, 2)->text());
    visits->Table()->selectRow(1);
    visits->runEditor = [](QDialog& d) {
      auto& editor = dynamic_cast<VisitEditor&>(d);
      editor.fields[2]->setText("0");  // weight
      editor.fields[7]->setText("Ratio kept");
      editor.accept();
      if (editor.result() == QDialog::Accepted) return false;  // the bad weight got through
      editor.fields[2]->setText("18.3");
      editor.accept();
      return editor.result() == QDialog::Accepted;
    };
    visits->EditSelected();
    shown.push_back(visits->Table()->item(1, 2)->text());
    shown.push_back(visits->Table()->item(1, 7)->text());
    visits->Table()->selectRow(0);
    visits->RemoveSelected();
    shown.push_back(QString::number(visits->Table()->rowCount()));
  };
  Trigger(cmd::kVisits);

  EXPECT_EQ(shown, (std::vector<QString>{"18.14", "18.3", "Ratio kept", "1"}));
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().rfind("Row 2, weight: ", 0), 0U) << Messages().back();
  std::vector<Visit> visits = VisitsOf(doc.extension);
  ASSERT_EQ(visits.size(), 1U);
  EXPECT_EQ(visits[0].weight, "18.3");
  EXPECT_EQ(visits[0].note, "Ratio kept");

  // Remove and Edit are a step each.
  Trigger(cmd::kEditUndo);
  EXPECT_EQ(VisitsOf(doc.extension).size(), 2U);
  Trigger(cmd::kEditUndo);
  visits = VisitsOf(doc.extension);
  ASSERT_EQ(visits.size(), 2U);
  EXPECT_EQ(visits[1].weight, "18.14");
  EXPECT_EQ(visits[1].note, "");
}

}  // namespace
}  // namespace dietorix
