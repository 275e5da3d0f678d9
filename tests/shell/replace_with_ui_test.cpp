// Replace With... in the window: a food row's context menu opens the list of the foods that can
// take its place; choosing one by keyboard puts it on the row at grams that meet the
// prescription, and Edit > Undo gives the menu back as it was.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "form/exchange_dlg_ui.h"
#include "form/input_form.h"
#include "menu/exact_balance.h"
#include "menu/menu_arithmetic.h"
#include "model/planner.h"
#include "platform/atomic_file.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

TEST_F(AppTest, ReplaceWithFromTheContextMenuAndUndo) {
  ASSERT_TRUE(AtomicWriteFile(Path("foods.dat"),
                              "[Fruit]\n0=3\n1=Blueberries,100,0.7,0.3,14.5,57\n"
                              "2=Raspberries,100,1.2,0.7,5.4,52\n"
                              "3=Strawberries,100,0.7,0.3,7.7,32\n"
                              "[Dairy]\n0=1\n1=Butter,10,0.1,8.1,0.0,72\n"));
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  MenuFormWidget& view = *window->View();
  Planner& plan = view.Form().plan;
  view.Form().Services().foodDatabasePath = Path("foods.dat");
  view.exchangeTable = [] { return QtFuture::makeReadyFuture(LoadedUsdaTable{}); };

  // Cream, egg and strawberries balanced exactly for 450 kcal at 4:1, stored as menu 1.
  plan.prescription.ratio = 4;
  const double units = 450.0 / 40;
  plan.allowance = {units * 0.4, units * 4, units * 0.6, 450};
  const FoodLabel foods[] = {{"Heavy cream", 100, 2.1, 36.1, 2.8, 340},
                             {"Egg", 50, 6.3, 5.0, 0.4, 72},
                             {"Strawberries", 100, 0.7, 0.3, 7.7, 32}};
  for (int r = 0; r < 3; ++r) {
    plan.menu.rows[r].label = foods[r];
    plan.menu.rows[r].grams = foods[r].servingGrams;
    RecalculateRow(plan.menu.rows[r]);
  }
  const ExactBalanceResult exact =
      SolveExactBalance(plan.menu, plan.allowance, plan.prescription.ratio);
  ASSERT_TRUE(exact.Met());
  ApplyExactGrams(plan.menu, exact.grams);
  StoreCurrentMenu(plan);
  view.Refresh();
  const Menu before = plan.menu;
  const std::string record = plan.document.MenuRecord(1);

  // The dialog's list, chosen by keyboard: the filter down to raspberries, then Enter.
  bool listed = false;
  view.runDialog = [&](QDialog& dialog) {
    auto& exchanges = dynamic_cast<ExchangeDialog&>(dialog);
    exchanges.WaitForList();
    listed = true;
    EXPECT_FALSE(exchanges.Progress()->isVisible());
    EXPECT_GT(exchanges.List()->topLevelItemCount(), 0);
    QTest::keyClicks(exchanges.Filter(), "rasp");
    const QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < exchanges.List()->topLevelItemCount(); ++i)
      if (!exchanges.List()->topLevelItem(i)->isHidden() && !first)
        first = exchanges.List()->topLevelItem(i);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(0), QStringLiteral("Raspberries"));
    exchanges.List()->setCurrentItem(const_cast<QTreeWidgetItem*>(first));
    EXPECT_TRUE(exchanges.ReplaceButton()->isEnabled());
    QTest::keyClick(exchanges.List(), Qt::Key_Return);
  };
  // The row's context menu, as the Menu key or a right click opens it.
  QLineEdit* food = view.Edit(ctl::kFood[2]);
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Replace With..."));
    // Chosen by keyboard, as the Menu key leaves the user there.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  emit food->customContextMenuRequested(QPoint(2, 2));
  ASSERT_TRUE(listed);

  EXPECT_EQ(food->text(), QStringLiteral("Raspberries"));
  EXPECT_EQ(plan.menu.rows[2].label.name, "Raspberries");
  EXPECT_TRUE(MeetsPrescription(plan.menu, plan.allowance, plan.prescription.ratio));
  EXPECT_EQ(view.Edit(ctl::kGrams[2])->text().toStdString(), view.Form().FieldText(ctl::kGrams[2]));
  for (int r : {0, 1}) EXPECT_LE(std::fabs(plan.menu.rows[r].grams - before.rows[r].grams), 3);
  EXPECT_NE(plan.document.MenuRecord(1), record);
  EXPECT_TRUE(plan.document.IsModified());
  EXPECT_TRUE(Frame().Action(cmd::kEditUndo)->text().contains(QStringLiteral("Replace Food")));

  Trigger(cmd::kEditUndo);
  EXPECT_EQ(food->text(), QStringLiteral("Strawberries"));
  EXPECT_EQ(plan.document.MenuRecord(1), record);
  for (int r = 0; r < kRows; ++r) EXPECT_EQ(plan.menu.rows[r].grams, before.rows[r].grams);
  EXPECT_TRUE(prompter_.Records().empty()) << ::testing::PrintToString(Messages());
}

}  // namespace
}  // namespace dietorix
