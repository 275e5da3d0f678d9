// View > Week in a document window: the table of days and meals beside the form over the stored
// menus, a menu opened on the form by double-click or Enter, the week following a menu stored
// in another window of the document, the count of menus a new prescription leaves out with its
// offer, Balance All Menus Exactly as one undo step, and a week without food saying so.

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "form/input_form.h"
#include "menu/exact_balance.h"
#include "menu/exact_balance_reasons.h"
#include "menu/menu_arithmetic.h"
#include "model/planner.h"
#include "model/week_plan.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "shell/app_fixture.h"
#include "shell/week_view_ui.h"

namespace dietorix {
namespace {

using testing::AppTest;

const FoodLabel kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
const FoodLabel kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};
const FoodLabel kStrawberries{"Strawberries", 100, 0.7, 0.3, 7.7, 32};

// A girl of six at 4:1 with her diet plan calculated, and menus 1, 2, 3 and 5 balanced exactly
// for it; the window shows menu 1.
void FourMenus(MainWindow& frame, DocumentWindow& window) {
  Planner& plan = window.View()->Form().plan;
  plan.child = {
      "Ann", Sex::Girl, "04/01/2020", 110, HeightUnit::Centimetres, 20, WeightUnit::Kilograms};
  plan.prescription.ratio = 4;
  plan.prescription.mealsPerDay = 3;
  frame.Action(cmd::kCalculateDietPlan)->trigger();
  ASSERT_GT(plan.allowance.calories, 0);
  for (int k : {1, 2, 3, 5}) {
    ChangeToMenu(plan, k);
    const FoodLabel* foods[] = {&kCream, &kEgg, &kStrawberries};
    for (int r = 0; r < 3; ++r) {
      plan.menu.rows[r].label = *foods[r];
      plan.menu.rows[r].grams = 40.0 + 10 * r + k;
      RecalculateRow(plan.menu.rows[r]);
    }
    UpdateMenuTotals(plan.menu);
    ASSERT_TRUE(BalanceExactly(plan).result.Met()) << k;
    StoreCurrentMenu(plan);
  }
  ChangeToMenu(plan, 1);
  window.View()->Refresh();
  window.View()->NotifyOtherViews();
}

QPoint CellCentre(QTableView* table, int row, int column) {
  return table->visualRect(table->model()->index(row, column)).center();
}

TEST_F(AppTest, TheWeekShowsTheMenusByDayAndOpensOneOnTheForm) {
  Start("");
  Frame().resize(1400, 900);
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  FourMenus(Frame(), *window);
  QAction* week = Frame().Action(cmd::kViewWeek);
  EXPECT_FALSE(week->isChecked());

  Trigger(cmd::kViewWeek);
  ASSERT_TRUE(window->WeekShown());
  EXPECT_TRUE(week->isChecked());
  WeekView* view = window->Week();
  QTableView* table = view->Table();
  ASSERT_TRUE(table->isVisible());
  EXPECT_FALSE(view->EmptyNote()->isVisible());
  EXPECT_TRUE(window->View()->isVisible());  // the form stays beside it
  EXPECT_EQ(view->Model().rowCount(), 7);
  EXPECT_EQ(view->Model().headerData(3, Qt::Horizontal).toString(), "Day totals");
  const QString cell = view->Model().index(1, 1).data().toString();  // day 2 meal 2
  EXPECT_TRUE(cell.startsWith("Menu 5\nHeavy cream ")) << cell.toStdString();
  EXPECT_TRUE(cell.contains(QString::fromUtf8("\n\u2713 Within 2 %\nratio ")))
      << cell.toStdString();
  EXPECT_EQ(view->Model().index(1, 0).data().toString(), "Menu 4\nNo food");
  const Week days =
      ReadWeek(window->View()->Form().GetDocument(), 3, window->View()->Form().plan.allowance);
  EXPECT_TRUE(view->Model().index(0, 3).data().toString().contains(
      QString::fromStdString("Calories " + SentenceFigure(days.days[0].totals.calories) + " of ")));
  // The picture the user sees, once the window has laid the week out beside the form.
  QTest::qWait(50);
  const QImage shot = window->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  if (const char* path = std::getenv("DIETORIX_WEEK_SHOT")) shot.save(path);

  // Double-click on menu 5, Enter on menu 3: each is shown on the form.
  table->scrollTo(view->Model().index(1, 1));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 1, 1));
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 1, 1));
  EXPECT_EQ(window->View()->Edit(ctl::kMenuNumber)->text(), "5");
  table->setCurrentIndex(view->Model().index(0, 2));
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(window->View()->Edit(ctl::kMenuNumber)->text(), "3");
  EXPECT_EQ(window->View()->Form().plan.menu.number, 3);

  // A menu stored in another window of the document shows in this one's week.
  Trigger(cmd::kWindowNew);
  DocumentWindow* other = Frame().ActiveFrame();
  ASSERT_NE(other, window);
  Planner& otherPlan = other->View()->Form().plan;
  ChangeToMenu(otherPlan, 4);
  otherPlan.menu.rows[0].label = kCream;
  otherPlan.menu.rows[0].grams = 30;
  RecalculateRow(otherPlan.menu.rows[0]);
  UpdateMenuTotals(otherPlan.menu);
  StoreCurrentMenu(otherPlan);
  other->View()->NotifyOtherViews();
  EXPECT_TRUE(view->Model().index(1, 0).data().toString().startsWith("Menu 4\nHeavy cream 30 g"));
  EXPECT_FALSE(week->isChecked());  // the other window shows no week
}

TEST_F(AppTest, ANewRatioIsCountedAndBalanceAllMeetsItInOneUndoStep) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  FourMenus(Frame(), *window);
  Trigger(cmd::kViewWeek);
  WeekView* view = window->Week();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->BalanceAllButton()->isVisible());
  ChildDocument& doc = window->View()->Form().GetDocument();
  const std::array<std::string, kMenus> balanced = doc.menus;
  doc.SetModifiedFlag(false);

  // The ratio lowered from 4 to 3.5 and the diet plan calculated again.
  window->View()->Form().plan.prescription.ratio = 3.5;
  Trigger(cmd::kCalculateDietPlan);
  const QString missing = QStringLiteral(
      "4 stored menus no longer meet the prescription: Edit > Balance All Menus Exactly balances "
      "them for the allowance in force.");
  EXPECT_EQ(Frame().statusBar()->currentMessage(), missing);
  EXPECT_EQ(view->MissingNote()->text(), missing);
  ASSERT_TRUE(view->BalanceAllButton()->isVisible());
  const std::array<std::string, kMenus> beforeAll = doc.menus;
  EXPECT_EQ(beforeAll, balanced);  // a new allowance moves no grams by itself
  const bool modifiedBefore = doc.IsModified();

  QTest::mouseClick(view->BalanceAllButton(), Qt::LeftButton);
  FlushDeletes();
  const Planner& plan = window->View()->Form().plan;
  EXPECT_TRUE(MenusMissingPrescription(doc, plan.allowance, 3.5).empty());
  EXPECT_FALSE(view->BalanceAllButton()->isVisible());
  EXPECT_NE(doc.menus, beforeAll);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "All 4 menus with food meet the prescription: menus 1, 2, 3 and 5.");
  EXPECT_EQ(Frame().MenuItems("&Edit").first(), "&Undo Balance All Menus Exactly\tCtrl+Z");

  Trigger(cmd::kEditUndo);
  EXPECT_EQ(doc.menus, beforeAll);
  EXPECT_EQ(doc.IsModified(), modifiedBefore);
  EXPECT_EQ(view->Model().Table().missing, (std::vector<int>{1, 2, 3, 5}));
  Trigger(cmd::kEditRedo);
  EXPECT_TRUE(MenusMissingPrescription(doc, plan.allowance, 3.5).empty());
}

TEST_F(AppTest, AWeekWithoutFoodSaysSoInPlaceOfTheTable) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  Trigger(cmd::kViewWeek);
  ASSERT_TRUE(window->WeekShown());
  EXPECT_TRUE(window->Week()->EmptyNote()->isVisible());
  EXPECT_FALSE(window->Week()->Table()->isVisible());
  EXPECT_EQ(window->Week()->EmptyNote()->text().toStdString(), EmptyWeekText());
  Trigger(cmd::kViewWeek);
  EXPECT_FALSE(window->WeekShown());
  EXPECT_FALSE(Frame().Action(cmd::kViewWeek)->isChecked());
}

}  // namespace
}  // namespace dietorix
