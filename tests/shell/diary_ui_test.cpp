// Child > Diary: cells edited by keyboard and mouse, a refused cell named by row and field with
// nothing else lost, rows pasted and imported with the bad ones named, each change one step of
// Edit > Undo restoring the stored diary byte for byte, and the diary kept through a save.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <fstream>

#include "model/follow_up.h"
#include "platform/command_ids.h"
#include "shell/app_fixture.h"
#include "shell/diary_dlg_ui.h"

namespace dietorix {
namespace {

using testing::AppTest;

QString DaysAgo(int n) { return QDate::currentDate().addDays(-n).toString(Qt::ISODate); }

std::vector<DiaryDay> ThreeDays() {
  return {{DaysAgo(3).toStdString(), "3.1", "2", "absence", "18.2", ""},
          {DaysAgo(2).toStdString(), "trace", "0", "", "", "tired"},
          {DaysAgo(1).toStdString(), "4", "1", "focal", "18.3", ""}};
}

class DiaryTest : public AppTest {
 protected:
  ChildDocument& Doc() { return Frame().ActiveFrame()->Entry().doc; }
  std::string Stored() {
    const std::string* payload = Doc().extension.Find(kDiaryTag);
    return payload ? *payload : std::string();
  }
  // Runs `steps` on the open Diary dialog, shown as the user sees it.
  void WithDialog(const std::function<void(DiaryDialog&)>& steps) {
    bool ran = false;
    Frame().runDialog = [&](QDialog& dialog) {
      auto* diary = dynamic_cast<DiaryDialog*>(&dialog);
      ASSERT_NE(diary, nullptr);
      diary->show();
      QApplication::setActiveWindow(diary);
      steps(*diary);
      ran = true;
    };
    Trigger(cmd::kDiary);
    EXPECT_TRUE(ran);
  }
  QString Cell(DiaryDialog& d, int row, DiaryColumn column) {
    return d.Model().index(row, static_cast<int>(column)).data().toString();
  }
  // Opens the cell with `open` (F2 or Enter), types `text` over it and ends with Enter.
  void TypeInto(DiaryDialog& d, int row, DiaryColumn column, const QString& text,
                Qt::Key open = Qt::Key_F2) {
    QTableView* table = d.Table();
    table->setFocus();
    table->setCurrentIndex(d.Model().index(row, static_cast<int>(column)));
    QTest::keyClick(table, open);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits a cell's Enter queued
  }
};

TEST_F(DiaryTest, CellsEditedInPlaceAndARefusedCellKeepsItsValue) {
  Start("");
  StoreDiary(Doc().extension, ThreeDays());
  Doc().SetModifiedFlag(false);
  WithDialog([&](DiaryDialog& d) {
    ASSERT_EQ(d.Model().rowCount(), 3);
    d.Table()->selectRow(1);
    TypeInto(d, 1, DiaryColumn::Ketones, "5.5", Qt::Key_Return);
    EXPECT_EQ(Cell(d, 1, DiaryColumn::Ketones), "5.5");
    EXPECT_EQ(DiaryOf(Doc().extension)[1].ketones, "5.5");
    EXPECT_TRUE(Doc().IsModified());

    const std::string before = Stored();
    const std::size_t told = Messages().size();
    TypeInto(d, 2, DiaryColumn::Ketones, "80");
    ASSERT_EQ(Messages().size(), told + 1);
    EXPECT_EQ(Messages().back().rfind("Row 3, ketones: \"80\" is not a blood ketone level", 0), 0U)
        << Messages().back();
    EXPECT_EQ(Cell(d, 2, DiaryColumn::Ketones), "4");
    EXPECT_EQ(Stored(), before);

    // A new date moves the day to its place; the selection goes with it.
    TypeInto(d, 0, DiaryColumn::Date, DaysAgo(0));
    EXPECT_EQ(Cell(d, 2, DiaryColumn::Date), DaysAgo(0));
    EXPECT_EQ(Cell(d, 2, DiaryColumn::SeizureType), "absence");
    EXPECT_EQ(d.Table()->currentIndex().row(), 2);

    // A seizure type typed into the list joins it for the next day.
    d.Table()->setCurrentIndex(d.Model().index(0, static_cast<int>(DiaryColumn::SeizureType)));
    QTest::keyClick(d.Table(), Qt::Key_F2);
    auto* box = d.Table()->viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->findText("tonic-clonic"), -1);
    box->setCurrentText("gelastic");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Cell(d, 0, DiaryColumn::SeizureType), "gelastic");
    EXPECT_NE(std::find(SeizureTypeChoices({}, profile_).begin(),
                        SeizureTypeChoices({}, profile_).end(), "gelastic"),
              SeizureTypeChoices({}, profile_).end());

    // Delete removes the selected days.
    d.Table()->setFocus();
    d.Table()->selectRow(1);
    QTest::keyClick(d.Table(), Qt::Key_Delete);
    EXPECT_EQ(d.Model().rowCount(), 2);
  });
  EXPECT_EQ(DiaryOf(Doc().extension).size(), 2U);
}

TEST_F(DiaryTest, EachChangeIsOneUndoStepRestoringTheStoredDiaryExactly) {
  Start("");
  std::vector<std::string> stored = {Stored()};  // none: the document has no diary
  WithDialog([&](DiaryDialog& d) {
    d.AddDay();
    ASSERT_EQ(d.Model().rowCount(), 1);
    EXPECT_EQ(Cell(d, 0, DiaryColumn::Date), DaysAgo(0));
    // The new row's ketones cell is open for typing.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "2.5");
    QTest::keyClick(editor, Qt::Key_Tab);  // Tab ends the cell and moves on
    QApplication::processEvents();
    stored.push_back(Stored());
    d.PasteText(DaysAgo(5) + "\tsmall\t0\t\t18.1\t\n");
    stored.push_back(Stored());
    ASSERT_EQ(d.Model().rowCount(), 2);

    // Ctrl+Z in the dialog takes back the paste, and the table shows it.
    d.Table()->setFocus();
    QTest::keyClick(d.Table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Stored(), stored[stored.size() - 2]);
    EXPECT_EQ(d.Model().rowCount(), 1);
    QTest::keyClick(d.Table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Stored(), stored.back());
    EXPECT_EQ(d.Model().rowCount(), 2);
  });
  // And Edit > Undo in the main window, one step at a time, down to no diary at all.
  for (std::size_t i = stored.size() - 1; i > 0; --i) {
    Trigger(cmd::kEditUndo);
    // The add and the edit of its ketones are two steps: undo the edit, then the add.
    if (i == 1) {
      EXPECT_EQ(DiaryOf(Doc().extension).size(), 1U);
      EXPECT_EQ(DiaryOf(Doc().extension)[0].ketones, "");
      Trigger(cmd::kEditUndo);
    }
    EXPECT_EQ(Stored(), stored[i - 1]) << i;
  }
  EXPECT_EQ(Doc().extension.Find(kDiaryTag), nullptr);
  Trigger(cmd::kEditRedo);
  Trigger(cmd::kEditRedo);
  EXPECT_EQ(Stored(), stored[1]);
}

TEST_F(DiaryTest, PasteAndImportAddTheGoodRowsAndNameTheBadOnes) {
  Start("");
  StoreDiary(Doc().extension, ThreeDays());
  {
    std::ofstream csv(Path("home.csv"), std::ios::binary);
    csv << "date,ketones,seizures,weight,note\n"
        << DaysAgo(9).toStdString() << ",3.4,1,18.0,\n"
        << DaysAgo(8).toStdString() << ",80,0,,\n"
        << DaysAgo(7).toStdString() << ",moderate,2,,\"cold, fever\"\n";
  }
  WithDialog([&](DiaryDialog& d) {
    // Three rows as a spreadsheet copies them, the second with a weight of 0.
    const QString rows = "Date\tKetones\tSeizures\tSeizure type\tWeight\tNote\n" + DaysAgo(12) +
                         "\t2.8\t3\tmyoclonic\t17.9\t\n" + DaysAgo(11) + "\t3\t1\t\t0\t\n" +
                         DaysAgo(10) + "\tlarge\t0\t\t\tparty\n";
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(rows);
    if (clipboard->text() == rows) {
      d.Table()->setFocus();
      QTest::keyClick(d.Table(), Qt::Key_V, Qt::ControlModifier);
    } else {
      d.PasteText(rows);  // a platform without a clipboard
    }
    EXPECT_EQ(d.Model().rowCount(), 5);
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("Pasted row 3, weight: \"0\" is not a weight"),
              std::string::npos)
        << Messages().back();
    EXPECT_EQ(Messages().back().find("Pasted row 2"), std::string::npos);

    d.chooseCsvFile = [&] { return QString::fromStdString(Path("home.csv")); };
    d.ImportCsv();
    EXPECT_EQ(d.Model().rowCount(), 7);
    EXPECT_NE(Messages().back().find("Line 3, ketones: \"80\""), std::string::npos)
        << Messages().back();
    EXPECT_EQ(Cell(d, 3, DiaryColumn::Note), "cold, fever");

    // Copy puts the selected rows on the clipboard as a spreadsheet takes them.
    d.Table()->selectRow(0);
    EXPECT_EQ(d.SelectedRowsText(), DaysAgo(12) + "\t2.8\t3\tmyoclonic\t17.9\t\n");
  });
  const std::vector<DiaryDay> days = DiaryOf(Doc().extension);
  ASSERT_EQ(days.size(), 7U);
  EXPECT_EQ(days.back(), ThreeDays().back());

  // Saved and opened again: every row.
  fileNames_.PlanSave(Path("diary.dtx"));
  Trigger(cmd::kFileSaveAs);
  Trigger(cmd::kFileClose);
  fileNames_.PlanOpen(Path("diary.dtx"));
  Trigger(cmd::kFileOpen);
  ASSERT_NE(Frame().ActiveFrame(), nullptr);
  EXPECT_EQ(DiaryOf(Frame().ActiveFrame()->Entry().doc.extension), days);
}

TEST_F(DiaryTest, TheLocalesDatesAndDecimalCommasAreRead) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Start("");
  const QDate day = QDate::currentDate().addDays(-4);
  WithDialog([&](DiaryDialog& d) {
    // Calc in German copies "22.12.26" (a two-digit year) and "18,4".
    const QString shortDate = QLocale().toString(day, QLocale::ShortFormat);
    d.PasteText(shortDate + "\t3,5\t1\t\t18,4\t\n");
    ASSERT_EQ(d.Model().rowCount(), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Cell(d, 0, DiaryColumn::Date), day.toString(Qt::ISODate)) << shortDate.toStdString();
    EXPECT_EQ(Cell(d, 0, DiaryColumn::Ketones), "3.5");
    EXPECT_EQ(Cell(d, 0, DiaryColumn::Weight), "18.4");
    TypeInto(d, 0, DiaryColumn::Date, QLocale().toString(day.addDays(-1), "dd.MM.yyyy"));
    EXPECT_EQ(Cell(d, 0, DiaryColumn::Date), day.addDays(-1).toString(Qt::ISODate));
  });
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace dietorix
