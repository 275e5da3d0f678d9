// The search of all foods as the user meets it in the Food Selection dialog: Ctrl+K, typing, a
// found table food chosen, its serving typed, >> and Done.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>

#include "food/food_selection_dlg_ui.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

// Headings come back as rows like the foods do, so a comparison with the result checks the
// grouping and the order as well as the names.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// Keys and clicks go in through the widgets, while the table's arrival and the final selections
// are read from the core that the dialog was built on.
TEST(FoodSearchUi, CtrlKTypingAndATableFoodPutOnTheMenuAtTheGramsTyped) {
  testing::ScratchFolder dir;
  const std::string path = dir / "sr.dat";
  testing::WriteBytes(path, "[Dairy]\n0=1\n1=Heavy cream,100,2.1,36.0,2.9,340\n");
  FoodDatabase db(path);
  ScriptedPrompter prompter;
  FoodSelectionPresenter core(db, prompter);
  core.LoadSelections({});
  FoodSelectionDialog dialog(core);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // The focus check after Ctrl+K needs an active window: focusWidget() gives null while no window
  // of the application is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // The status is empty only once the table is there. A failed read leaves its reason in the
  // status, which is printed when the 20 seconds run out.
  ASSERT_TRUE(QTest::qWaitFor([&] { return core.TableStatus().empty(); }, 20000))
      << core.TableStatus();

  QTest::keyClick(&dialog, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.SearchEdit());
  QTest::keyClicks(dialog.SearchEdit(), "cream heavy");
  QListWidget* found = dialog.FoundList();
  ASSERT_TRUE(found->isVisible());
  EXPECT_FALSE(dialog.ChoicesList()->isVisible());
  EXPECT_EQ(Items(found), (QStringList{"In the food database", "Heavy cream  (Dairy)",
                                       "In the USDA table", "Cream, fluid, heavy whipping"}));
  // A heading cannot be chosen.
  EXPECT_FALSE(found->item(0)->flags() & Qt::ItemIsSelectable);

  EXPECT_FALSE(dialog.TableFoodPanel()->isVisible());
  // visualItemRect gives viewport coordinates, so the click must go to the viewport. Row 3 is the
  // table's cream, because rows 0 and 2 are headings.
  QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                    found->visualItemRect(found->item(3)).center());
  ASSERT_TRUE(dialog.TableFoodPanel()->isVisible());
  EXPECT_EQ(dialog.LabelEdit(LabelField::Calories)->text(), "340");
  EXPECT_EQ(dialog.SaveCategoryBox()->currentText(), "Dairy");
  // The table's household measures are offered; one sets the serving.
  ASSERT_GE(dialog.MeasureBox()->count(), 2);
  EXPECT_EQ(dialog.MeasureBox()->itemText(1), "1 cup, whipped: 120 g");
  dialog.MeasureBox()->setFocus();
  // Down moves the box from item 0 to item 1, the 120 g cup. The figures follow: 340 kcal per 100
  // g times 1.2 is 408.
  QTest::keyClick(dialog.MeasureBox(), Qt::Key_Down);
  EXPECT_EQ(dialog.TableServingEdit()->text(), "120");
  EXPECT_EQ(dialog.LabelEdit(LabelField::Calories)->text(), "408");

  QLineEdit* serving = dialog.TableServingEdit();
  serving->setFocus();
  // Without the selection the typed 30 would join the 120 already there instead of replacing it.
  serving->selectAll();
  QTest::keyClicks(serving, "30");
  EXPECT_EQ(dialog.LabelEdit(LabelField::Serving)->text(), "30");
  // 36.08 g of fat per 100 g times 0.3 is 10.824, shown as 10.8.
  EXPECT_EQ(dialog.LabelEdit(LabelField::Fat)->text(), "10.8");
  QTest::mouseClick(dialog.FindButton(foodctl::kAdd), Qt::LeftButton);
  EXPECT_EQ(Items(dialog.SelectionsList()), QStringList{"Cream fluid heavy whipping"});

  QTest::mouseClick(dialog.FindButton(foodctl::kDone), Qt::LeftButton);
  const std::optional<FoodSelections> result = core.Result();
  ASSERT_TRUE(result);
  // The figures are rounded from those per 100 g, not from the 120 g serving shown before: protein
  // 2.84 times 0.3 is 0.852, so 0.9.
  EXPECT_EQ((*result)[0],
            LabelOf({"Cream fluid heavy whipping", "30", "0.9", "10.8", "0.8", "102"}));
  EXPECT_TRUE(prompter.Records().empty());
}

}  // namespace
}  // namespace dietorix
