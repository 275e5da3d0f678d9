// Balance Exactly in the window: Ctrl+Shift+R and the toolbar button beside Recalculate Balance
// reach the form of the active document; the grams fields show the grams found, or the message
// says why there are none.

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "form/input_form.h"
#include "menu/exact_balance.h"
#include "menu/menu_arithmetic.h"
#include "model/planner.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

// Rows from labels at one serving, a 4:1 allowance of 450 kcal, shown in the window.
void ShowMenu(DocumentWindow& window, const std::vector<FoodLabel>& foods) {
  Planner& plan = window.View()->Form().plan;
  plan.prescription.ratio = 4;
  const double units = 450.0 / 40;
  plan.allowance = {units * 0.4, units * 4, units * 0.6, 450};
  for (std::size_t i = 0; i < foods.size(); ++i) {
    MenuRow& row = plan.menu.rows[i];
    row.label = foods[i];
    row.grams = foods[i].servingGrams;
    RecalculateRow(row);
  }
  UpdateMenuTotals(plan.menu);
  window.View()->Refresh();
}

TEST_F(AppTest, BalanceExactlyByKeyboardAndByToolbarButton) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  const Planner& plan = window->View()->Form().plan;
  QLineEdit* grams = window->View()->Edit(ctl::kGrams[0]);
  ASSERT_NE(grams, nullptr);

  ShowMenu(*window, {{"Heavy cream", 100, 2.1, 36.1, 2.8, 340},
                     {"Egg", 50, 6.3, 5.0, 0.4, 72},
                     {"Strawberries", 100, 0.7, 0.3, 7.7, 32}});
  window->View()->Edit(ctl::kName)->setFocus();
  QTest::keyClick(window->View()->Edit(ctl::kName), Qt::Key_R,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(prompter_.Records().empty()) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(MeetsPrescription(plan.menu, plan.allowance, plan.prescription.ratio));
  EXPECT_NE(plan.menu.rows[0].grams, 100);
  EXPECT_EQ(grams->text().toStdString(), window->View()->Form().FieldText(ctl::kGrams[0]));

  // The button stands right after Recalculate Balance's.
  QToolBar* bar = Frame().ToolBar();
  const QList<QAction*> buttons = bar->actions();
  const int at = buttons.indexOf(Frame().Action(cmd::kBalanceExactly));
  ASSERT_GT(at, 0);
  EXPECT_EQ(buttons[at - 1], Frame().Action(cmd::kRecalculateBalance));
  auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(buttons[at]));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->toolTip(), QStringLiteral("Balance Exactly"));

  ShowMenu(*window, {{"Chicken breast", 100, 31, 3.6, 0, 165},
                     {"Strawberries", 100, 0.7, 0.3, 7.7, 32},
                     {"", 0, 0, 0, 0, 0}});
  const QString before = grams->text();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Even the fattiest food on this menu is too lean for a "
                                     "4:1 ratio: add a fat source such as butter or cream."});
  EXPECT_EQ(grams->text(), before);
  EXPECT_EQ(plan.menu.rows[0].grams, 100);
}

}  // namespace
}  // namespace dietorix
