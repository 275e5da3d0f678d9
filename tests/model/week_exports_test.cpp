// What the week gives others: the shopping list and the spreadsheet export.
#include <gtest/gtest.h>

#include "document/menu_record.h"
#include "domain/number_text.h"
#include "menu/menu_rig.h"
#include "model/menu_export.h"
#include "model/shopping_list.h"
#include "platform/zip_archive.h"

namespace dietorix {
namespace {

using test::Food;

const Food kButter{"Butter", 10, 0.1, 8.1, 0, 72};
// The comma in this name and the quotes in the next one force quoting in the CSV and escaping in
// the XML.
const Food kEgg{"Egg, boiled", 50, 6.3, 5.3, 0.4, 78};
const Food kHomeMade{"Grandma's \"keto\" bread", 30, 3, 9, 1, 97};

void Store(ChildDocument& doc, int k, std::vector<std::pair<Food, double>> foods,
           std::string name = "") {
  Menu menu;
  menu.number = static_cast<std::int16_t>(k);
  menu.name = std::move(name);
  // Menu rows count from 1, the list from 0.
  for (std::size_t i = 0; i < foods.size(); ++i)
    test::SetRow(menu, static_cast<int>(i) + 1, foods[i].first, foods[i].second);
  UpdateMenuTotals(menu);
  doc.MenuRecord(k) = EncodeMenuRecord(menu);
}

FoodCategoryIndex Categories() {
  FoodCategoryIndex index;
  // The home-made bread is left out on purpose, so that it lands in "Other".
  index.categoryOfName = {{"Butter", 0}, {"Egg, boiled", 7}};
  return index;
}

TEST(ShoppingListTest, GramsOverThePlannedDaysByCategoryWithServingsRoundedUp) {
  ChildDocument doc;
  Store(doc, 1, {{kButter, 25}, {kEgg, 30}});
  Store(doc, 2, {{kButter, 12}, {kHomeMade, 40}});
  Store(doc, 5, {{kEgg, 41}});  // day 2; days 3 to 7 hold nothing
  const Week week = ReadWeek(doc, 3, {});

  const ShoppingList once = MakeShoppingList(week, Categories());
  // Only days with food count: menus 1 and 2 are day 1 and menu 5 is day 2, so the averages divide
  // by 2 and not by 7.
  EXPECT_EQ(once.days, 2);
  ASSERT_EQ(once.items.size(), 3u);
  // Dairy, then Misc, then what the database does not hold.
  EXPECT_EQ(once.items[0].food, "Butter");
  // Butter is 25 + 12 = 37 g, which is 18.5 g a day and 3.7 servings of 10 g.
  EXPECT_DOUBLE_EQ(once.items[0].grams, 37);
  EXPECT_DOUBLE_EQ(once.items[0].gramsPerDay, 18.5);
  EXPECT_DOUBLE_EQ(once.items[0].servings, 3.7);
  EXPECT_EQ(once.items[1].food, "Egg, boiled");
  EXPECT_DOUBLE_EQ(once.items[1].grams, 71);
  // Egg is 30 + 41 = 71 g in servings of 50 g. Rounding goes up to the next tenth, which leaves
  // the butter's 3.7 as it is.
  EXPECT_DOUBLE_EQ(once.items[1].servings, 1.5);  // 1.42 servings: never too little
  EXPECT_EQ(CategoryName(once.items[2].category), "Other");
  EXPECT_EQ(CategoryName(once.items[0].category), "Dairy");

  // Five days repeat the two planned days: 1, 2, 1, 2, 1.
  const ShoppingList five = MakeShoppingList(week, Categories(), 5);
  EXPECT_EQ(five.days, 5);
  // Day 1 comes three times and day 2 twice. Butter is only in day 1, giving 111 g; egg gives 90 +
  // 82 = 172 g, or 34.4 g a day.
  EXPECT_DOUBLE_EQ(five.items[0].grams, 3 * 37);
  EXPECT_DOUBLE_EQ(five.items[1].grams, 3 * 30 + 2 * 41);
  EXPECT_DOUBLE_EQ(five.items[1].gramsPerDay, (3 * 30 + 2 * 41) / 5.0);

  // A document without menus must give an empty list and 0 days, not a division by zero.
  const ShoppingList none = MakeShoppingList(ReadWeek(ChildDocument{}, 3, {}), Categories());
  EXPECT_EQ(none.days, 0);
  EXPECT_TRUE(none.items.empty());
}

// The cells of the CSV text's lines, for a text this test wrote (quoted fields unquoted).
std::vector<std::vector<std::string>> CsvCells(const std::string& csv) {
  // Starts with one open row, and each line end closes a row and opens another. The text therefore
  // has to end with a line end, or the row dropped at the bottom would be a real one.
  std::vector<std::vector<std::string>> rows(1);
  std::string cell;
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one. The index skips the second, which would
      // otherwise close the field.
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
        cell += csv[++i];
      else if (c == '"')
        quoted = false;
      else
        cell += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(cell);
      cell.clear();
    } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
      // A line end also finishes the last cell of its row, since no comma follows it. A carriage
      // return without a line feed is kept as text.
      rows.back().push_back(cell);
      cell.clear();
      rows.emplace_back();
      ++i;
    } else {
      cell += c;
    }
  }
  rows.pop_back();  // after the last line end
  return rows;
}

TEST(MenuExportTest, OneRowPerFoodThenMenuAndDayTotalsInCsvThatSpreadsheetsOpen) {
  ChildDocument doc;
  Store(doc, 1, {{kButter, 25}, {kHomeMade, 30}}, "Breakfast, at home");
  Store(doc, 3, {{kEgg, 50}});
  Store(doc, 21, {{kButter, 5}});  // after the fifth whole day of four meals
  const Week week = ReadWeek(doc, 4, {});
  const std::string csv = ExportCsv(MenuExportTable(week));

  // The UTF-8 byte order mark lets spreadsheets recognise the encoding. It is cut off before
  // parsing, or it would stick to the first heading.
  ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
  const auto rows = CsvCells(csv.substr(3));
  // The heading; two foods and a total for menu 1; one food and a total for menu 3; the day total;
  // one food and a total for menu 21. Empty menus get no rows.
  ASSERT_EQ(rows.size(), 1u + 3 + 2 + 1 + 2);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Day", "Meal", "Menu", "Menu name", "Food", "Grams",
                                               "Protein", "Fat", "Carbohydrate", "Calories"}));
  const Menu breakfast = StoredMenu(doc, 1);
  // 25 g is 2.5 servings of 10 g: 0.25 g protein, 20.25 g fat and 180 calories.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "1", "1", "Breakfast, at home", "Butter", "25",
                                               "0.25", "20.25", "0", "180"}));
  EXPECT_EQ(rows[2][4], "Grandma's \"keto\" bread");
  EXPECT_EQ(rows[3][4], kMenuTotalText);
  EXPECT_EQ(rows[3][5], "55");
  EXPECT_EQ(rows[3][7], ShortestText(breakfast.totalFat));
  EXPECT_EQ(rows[4][0], "1");
  EXPECT_EQ(rows[4][1], "3");  // menu 3 is day 1, meal 3
  EXPECT_EQ(rows[6][4], kDayTotalText);
  EXPECT_EQ(rows[6][9], ShortestText(week.days[0].totals.calories));
  // Menu 21 belongs to no whole day, so the day column holds a word instead of a number and no day
  // total follows.
  EXPECT_EQ(rows[7][0], "more");
  EXPECT_EQ(rows[7][2], "21");
}

TEST(MenuExportTest, TheSpreadsheetIsAnOpenDocumentArchiveWithTheSameFigures) {
  ChildDocument doc;
  Store(doc, 2, {{kEgg, 50}, {kHomeMade, 30}}, "Lunch & <more>");
  const ExportTable table = MenuExportTable(ReadWeek(doc, 3, {}));
  std::string error;
  const std::optional<std::string> bytes = ZipArchiveBytes(ExportOdsEntries(table), &error);
  ASSERT_TRUE(bytes) << error;
  // Readers find the format by the first entry's name and its bytes at a fixed offset.
  EXPECT_EQ(bytes->substr(30, 8), "mimetype");
  // A zip local header takes 30 bytes and the name 8 more, so the type starts at 38 and is 46
  // characters long. This holds only if the entry is first, uncompressed and has no extra field.
  EXPECT_EQ(bytes->substr(38, 46), "application/vnd.oasis.opendocument.spreadsheet");

  const auto entries = ReadZipArchive(*bytes);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, "mimetype");
  EXPECT_TRUE((*entries)[0].stored);
  EXPECT_EQ((*entries)[1].name, "META-INF/manifest.xml");
  const std::string& content = (*entries)[2].bytes;
  EXPECT_NE(content.find("<text:p>Lunch &amp; &lt;more&gt;</text:p>"), std::string::npos);
  EXPECT_NE(content.find("<text:p>Grandma's &quot;keto&quot; bread</text:p>"), std::string::npos);
  // Each numeric cell must appear as a typed value with exactly the table's text, so that a
  // spreadsheet can calculate with it.
  for (const auto& row : table) {
    for (const ExportCell& cell : row) {
      if (!cell.number) continue;
      EXPECT_NE(content.find("office:value=\"" + cell.text + "\""), std::string::npos) << cell.text;
    }
  }
  // The bytes begin with a real zip signature, so the reader has to reject what follows it and not
  // just the first four bytes.
  EXPECT_FALSE(ReadZipArchive("PK\x03\x04 not an archive"));
}

}  // namespace
}  // namespace dietorix
