// The booklet's overview and shopping list pages: every day and food on some page, each once, no
// text's room reaching into another's, nothing below the closing line, at 10 and at 14 points.
#include "print/week_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_rig.h"

namespace dietorix {
namespace {

// One text as drawn: the y its line starts at and the room from minX to maxX it may fill. The
// anchor x and the alignment are dropped, because the checks compare rooms, not glyph positions.
struct Placed {
  int y, minX, maxX;
  std::string text;
};

// Keeps each Text call in drawing order and draws nothing. The metrics are fixed numbers, so where
// texts land does not depend on an installed font.
class RoomsCanvas : public PrintCanvas {
 public:
  RoomsCanvas(int w, int h, int lh, int cw) : w_(w), h_(h), lh_(lh), cw_(cw) {}
  void Text(int, int y, const std::string& text, TextAlign, int minX, int maxX) override {
    texts.push_back({y, minX, maxX, text});
  }
  void Line(int, int, int, int) override {}
  int LineHeight() const override { return lh_; }
  int AverageCharWidth() const override { return cw_; }
  int PageWidth() const override { return w_; }
  int PageHeight() const override { return h_; }
  std::vector<Placed> texts;

 private:
  int w_, h_, lh_, cw_;
};

struct Metrics {
  int lh, cw;
};
// A4 less half-inch margins at 384 to the inch, a 10-point and a 14-point sans-serif.
constexpr int kW = 2791, kH = 4105;
// At 2791 wide, a line holds about 103 average characters at 10 points (2791 / 27) and 73 at 14
// (2791 / 38), so the larger size is the harder fit.
constexpr Metrics kTen{62, 27}, kFourteen{87, 38};

// Six foods with the longest names a food line holds on every menu of the document.
BookletContent FullBooklet(int meals) {
  BookletContent b;
  b.header = {"Ketogenic Diet Menu", "Children's Hospital", "", ""};
  b.child.name = std::string(35, 'W');
  b.prescription = {4, static_cast<std::int16_t>(meals), 80, 1000, false};
  b.allowance = {5, 33, 3.3, 1000.0 / meals};
  // The layout comes first, since the loops below take the number of days and the menu numbers
  // from it.
  b.week.layout = LayOutWeek(meals);
  for (int day = 1; day <= b.week.layout.days; ++day) {
    WeekDay& d = b.week.days.emplace_back();
    d.day = day;
    for (int m = 1; m <= meals; ++m) {
      Menu& menu = d.meals.emplace_back();
      menu.number = static_cast<std::int16_t>(b.week.layout.MenuAt(day, m));
      menu.name = std::string(30, 'N');
      for (int r = 1; r <= kRows; ++r)
        test::SetRow(menu, r, {std::string(34, 'A' + r) + std::to_string(r), 100, 3, 30, 2, 300},
                     123);
      UpdateMenuTotals(menu);
    }
    d.totals = TotalsOf(d.meals);
  }
  // These extra menus are copies of day 1's first meal with only the number changed, so they carry
  // the same food texts.
  for (int k : b.week.layout.MoreMenus()) {
    b.week.more.push_back(b.week.days[0].meals[0]);
    b.week.more.back().number = static_cast<std::int16_t>(k);
  }
  for (int i = 0; i < 70; ++i)
    b.shopping.items.push_back(
        {i % 9, std::string(35, 'F') + std::to_string(i), 1234, 176.3, 100, 12.4});
  b.shopping.days = 7;
  return b;
}

// The page's texts keep to their rooms and stay above the closing line.
void ExpectClean(const RoomsCanvas& page, const Metrics& m) {
  const std::vector<Placed>& t = page.texts;
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_LE(t[i].minX, t[i].maxX) << t[i].text;
    EXPECT_GE(t[i].minX, 0) << t[i].text;
    EXPECT_LE(t[i].maxX, kW) << t[i].text;
    // The closing line sits in the last line height, at 10 points y 4105 - 62 = 4043. Other texts
    // must end by there, so they start at 3981 or higher up.
    const bool closing = t[i].y == kH - m.lh;
    if (!closing) {
      EXPECT_LE(t[i].y + m.lh, kH - m.lh) << t[i].text;
    }
    for (std::size_t j = i + 1; j < t.size(); ++j) {
      // Texts a full line height apart cannot touch. Closer ones, such as y 100 and 150 at height
      // 62, need rooms without a shared x.
      if (std::abs(t[i].y - t[j].y) >= m.lh) continue;
      EXPECT_TRUE(t[i].maxX < t[j].minX || t[j].maxX < t[i].minX)
          << "\"" << t[i].text << "\" and \"" << t[j].text << "\" share room at y " << t[i].y;
    }
  }
}

int Count(const std::vector<RoomsCanvas>& pages, const std::string& text) {
  int n = 0;
  for (const RoomsCanvas& page : pages)
    for (const Placed& p : page.texts) n += p.text == text;
  return n;
}

TEST(WeekPagesTest, EveryDayOnceAndNoTextInAnothersRoomAtTenAndFourteenPoints) {
  for (const Metrics& m : {kTen, kFourteen}) {
    for (int meals : {3, 4, 6}) {
      const BookletContent b = FullBooklet(meals);
      std::vector<RoomsCanvas> pages;
      int day = 1;
      do {
        pages.emplace_back(kW, kH, m.lh, m.cw);
        day = DrawWeekOverviewPage(pages.back(), b, day);
        // Checked before the loop condition, so a return value that never becomes 0 stops the test
        // at page 22.
        ASSERT_LE(pages.size(), 21u) << "the overview never ends";
      } while (day != 0);
      for (const RoomsCanvas& page : pages) ExpectClean(page, m);
      for (int d = 1; d <= b.week.layout.days; ++d)
        EXPECT_EQ(Count(pages, "Day " + std::to_string(d)), 1) << meals << " meals, day " << d;
      // Row 1 of a menu is 34 times 'B' and a 1, once in each meal. The extra menus hold the same
      // text and would push the count past days x meals if they were drawn here.
      EXPECT_EQ(Count(pages, "123 g " + std::string(34, 'B') + "1"), b.week.layout.days * meals);
    }
  }
}

TEST(WeekPagesTest, TheShoppingListRunsOnToAsManyPagesAsItNeedsEachFoodOnce) {
  for (const Metrics& m : {kTen, kFourteen}) {
    const BookletContent b = FullBooklet(3);
    std::vector<RoomsCanvas> pages;
    // 0 is both the first item and the answer for a finished list, so a page is drawn before the
    // value is tested.
    int item = 0;
    do {
      pages.emplace_back(kW, kH, m.lh, m.cw);
      item = DrawShoppingListPage(pages.back(), b, item);
      ASSERT_LE(pages.size(), 70u);
    } while (item != 0);
    EXPECT_GT(pages.size(), 1u);
    for (const RoomsCanvas& page : pages) ExpectClean(page, m);
    for (const ShoppingItem& food : b.shopping.items) EXPECT_EQ(Count(pages, food.food), 1);
    EXPECT_EQ(Count(pages, "12.4 of 100 g"), 70);
  }
}

}  // namespace
}  // namespace dietorix
