// File > Import Foods... as the user meets it: a table named, the category and serving chosen,
// Import clicked; the foods land in the food database and the message names the rows refused.
#include "food/food_import_dlg_ui.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

const std::string kTests = DIETORIX_TEST_DATA;

// The database is seeded with one Fish food, so a test can tell an import that appends from one
// that replaces, and can see whether other categories were touched.
class ImportFoodsUi : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(db_.Path(), "[Fish]\n0=1\n1=Cod,100,20,1,0,90\n"); }

  // Gives the latest message only, or an empty text when nothing was said yet.
  std::string Told() const {
    return prompter_.Records().empty() ? "" : prompter_.Records().back().message.text;
  }

  ScratchFolder folder_;
  // The order of these members matters: the path needs the folder, and the dialog takes the
  // database and the prompter, so both must be built before it. The file itself is written later,
  // in SetUp.
  FoodDatabase db_{folder_ / "sr.dat"};
  ScriptedPrompter prompter_;
  ImportFoodsDialog dialog_{db_, prompter_};
};

TEST_F(ImportFoodsUi, ACsvTableIsImportedAndItsBadRowNamed) {
  dialog_.TableEdit()->setText(QString::fromStdString(kTests + "/cli/food_table.csv"));
  dialog_.CategoryBox()->setCurrentText(QStringLiteral("Vegetables"));
  // Goes through the real button, so its connection is tested as well; the other tests call
  // Import() directly.
  QTest::mouseClick(dialog_.ImportButton(), Qt::LeftButton);
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(Told(),
            "3 foods were imported into Vegetables.\r\rNot imported:\rline 3: the fat figure "
            "\"tr\" is not a number\r\rCheck the figures against the labels of the products "
            "the child eats.");
  EXPECT_EQ(db_.GetFoodCount("Vegetables"), 3u);
  EXPECT_EQ(db_.GetFoodCount("Fish"), 1u);
  // F1 opens the guide's page on food tables.
  const QString page = dialog_.property("helpPage").toString();
  EXPECT_EQ(page, QStringLiteral("food-tables.html"));
  // The page name alone could point nowhere, so the page is also looked up among the Qt resources
  // built into the program.
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + page));
}

TEST_F(ImportFoodsUi, UsdaFoodsByNumberAtTheServingTyped) {
  dialog_.TableEdit()->setText(QString::fromStdString(kTests + "/../data/usda-sr28/ABBREV.txt"));
  dialog_.NumbersEdit()->setText(QStringLiteral("15015, 15016"));
  dialog_.CategoryBox()->setCurrentText(QStringLiteral("Fish"));
  dialog_.ServingEdit()->setText(QStringLiteral("85"));
  dialog_.Import();
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  // Cod keeps key 1, and the two foods follow in the order their numbers were typed.
  EXPECT_EQ(ReadBytes(db_.Path()),
            "[Fish]\n0=3\n1=Cod,100,20,1,0,90\n2=Fish cod Atlantic raw,85,15.1,0.6,0.0,70\n"
            "3=Fish cod Atlantic cooked dry heat,85,19.4,0.7,0.0,89\n");
}

TEST_F(ImportFoodsUi, WhatCannotBeImportedKeepsTheDialogOpenAndTheDatabaseAsItWas) {
  const std::string before = ReadBytes(db_.Path());
  struct Case {
    std::string table, serving;
    int carbohydrate;
    const char* told;
  };
  // The header says only "carbohydrate", which leaves open whether fibre is included, so index 0
  // of the box is refused for this table.
  const std::string ambiguous = folder_ / "ambiguous.csv";
  WriteBytes(ambiguous, "name,protein,fat,carbohydrate,kcal\nKale,4.3,0.9,8.8,49\n");
  const Case cases[] = {
      {"", "100", 0, "Please name the food table to import."},
      {ambiguous, "0", 0, "The serving must be a number of grams above 0, for example 100."},
      {ambiguous, "100", 0, "The table's carbohydrate column does not say whether it holds"},
      {folder_ / "missing.csv", "100", 0, "The table "},
  };
  for (const Case& c : cases) {
    dialog_.TableEdit()->setText(QString::fromStdString(c.table));
    dialog_.ServingEdit()->setText(QString::fromStdString(c.serving));
    dialog_.CarbohydrateBox()->setCurrentIndex(c.carbohydrate);
    // Reset for each case, so an earlier result cannot be mistaken for this one's.
    dialog_.setResult(QDialog::Rejected);
    dialog_.Import();
    EXPECT_EQ(dialog_.result(), QDialog::Rejected) << c.told;
    // With a start position of 0, rfind returns 0 only if the message begins with the expected
    // text; what follows may vary.
    EXPECT_EQ(Told().rfind(c.told, 0), 0u) << Told();
    EXPECT_EQ(ReadBytes(db_.Path()), before);
  }
  // Said how: the same table goes in.
  dialog_.TableEdit()->setText(QString::fromStdString(ambiguous));
  dialog_.CarbohydrateBox()->setCurrentIndex(1);  // total: the fibre is in it
  dialog_.Import();
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  // This test sets no category, so Kale lands in Dairy, the first one in the table.
  EXPECT_EQ(db_.GetFoodCount("Dairy"), 1u);
}

}  // namespace
}  // namespace dietorix
