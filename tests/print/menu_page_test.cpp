// The printed page on a recording canvas: every text and line where the layout puts it.
#include "print/menu_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "print/print_canvas.h"

namespace dietorix {
namespace {

// Metrics that make every truncating division of the layout count: lh / 5 * 3 = 27, not 28.
constexpr int kW = 2389, kH = 3300, kLh = 47, kCw = 19;

// One recorded canvas call, either a text or a line. A text uses x and y with its string,
// alignment and room from minX to maxX; a line uses x, y and x2, y2 as its two ends. Members that
// a kind does not use keep their defaults, which lets one comparison serve both kinds.
struct Call {
  enum Kind { T, L } kind;
  int x = 0, y = 0, x2 = 0, y2 = 0;
  std::string text;
  TextAlign align = TextAlign::Left;
  int minX = 0, maxX = 0;

  // The two short constructors let the expected tables be written as plain rows, such as {kT, 57,
  // 215, "Name:"} or {kL, 0, 168, 19, 168}. The long one further down is for the canvas, which
  // also knows the alignment and the room.
  Call(Kind k, int a, int b, std::string t) : kind(k), x(a), y(b), text(std::move(t)) {}
  Call(Kind k, int a, int b, int c, int d) : kind(k), x(a), y(b), x2(c), y2(d) {}
  Call(Kind k, int a, int b, std::string t, TextAlign al, int lo, int hi)
      : kind(k), x(a), y(b), text(std::move(t)), align(al), minX(lo), maxX(hi) {}
  // Position and text, or the two ends of a line: what the page's rules fix.
  bool operator==(const Call& o) const {
    // Alignment and room are left out on purpose of the comparison: a row of an expected table
    // does not carry them, so comparing them would make recorded texts differ from it. Tests that
    // care about them read align, minX and maxX directly.
    return kind == o.kind && x == o.x && y == o.y && x2 == o.x2 && y2 == o.y2 && text == o.text;
  }
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Call. A failed comparison then shows calls nearly as the tables write them, instead of raw
// bytes.
void PrintTo(const Call& c, std::ostream* os) {
  if (c.kind == Call::T)
    *os << "{T, " << c.x << ", " << c.y << ", \"" << c.text << "\"}";
  else
    *os << "{L, " << c.x << ", " << c.y << ", " << c.x2 << ", " << c.y2 << "}";
}

// Stands in for a printer: it answers the layout's questions about size from fixed numbers and
// draws nothing, but keeps what it is told to draw. The same metrics and page therefore give
// positions that can be worked out by hand.
class RecordingCanvas : public PrintCanvas {
 public:
  explicit RecordingCanvas(int w = kW, int h = kH, int lh = kLh, int cw = kCw)
      : w_(w), h_(h), lh_(lh), cw_(cw) {}
  void Text(int x, int y, const std::string& text, TextAlign align, int minX, int maxX) override {
    calls.emplace_back(Call::T, x, y, text, align, minX, maxX);
  }
  // The ends are kept in the order given, not sorted. The bottom of a frame is drawn from right to
  // left, as in {kL, 2388, 383, 0, 383}, so code that searches for lines must not assume x <= x2.
  void Line(int x1, int y1, int x2, int y2) override {
    calls.emplace_back(Call::L, x1, y1, x2, y2);
  }
  int LineHeight() const override { return lh_; }
  int AverageCharWidth() const override { return cw_; }
  int PageWidth() const override { return w_; }
  int PageHeight() const override { return h_; }

  // In drawing order. The whole-page test compares this order as well as the positions, and
  // MealPlan and Find rely on it.
  std::vector<Call> calls;
  std::vector<Call> Texts() const {
    std::vector<Call> texts;
    for (const Call& c : calls)
      if (c.kind == Call::T) texts.push_back(c);
    return texts;
  }
  // Gives the first text that matches exactly, or null. Captions such as "Protein" occur twice on
  // a page, and the one in the meal allowance is drawn first, so that is the one found. The
  // pointer leads into calls and is no longer valid once the canvas records more or is replaced.
  const Call* Find(const std::string& text) const {
    for (const Call& c : calls)
      if (c.kind == Call::T && c.text == text) return &c;
    return nullptr;
  }

 private:
  int w_, h_, lh_, cw_;
};

// A fixed present for the page, so that the printed age does not depend on the day the tests run:
// born on 04/15/2019, the child is "7 years" old at this moment.
constexpr std::time_t k2026May10Noon = 1778414400;  // 2026-05-10 12:00 UTC

// The first figures belong to the label and hold for one serving; the last four are the row's own,
// for its grams. Nothing is calculated here, so the caller must keep them consistent. For the egg,
// 30 g of a 50 g serving with 6.3 g of protein gives 6.3 * 30 / 50 = 3.78.
MenuRow Row(const std::string& name, double grams, double serving, double p, double f, double c,
            double kcal, double rp, double rf, double rc, double rk) {
  MenuRow row;
  row.label = {name, serving, p, f, c, kcal};
  row.grams = grams;
  row.protein = rp;
  row.fat = rf;
  row.carbohydrate = rc;
  row.calories = rk;
  return row;
}

// A girl of seven with a balanced three-food breakfast.
MenuPageContent Breakfast() {
  MenuPageContent page;
  page.header = {"Ketogenic Diet Menu", "", "Dietetics Department", ""};
  page.child = {"Anna Example",          Sex::Girl, "04/15/2019",         105.5,
                HeightUnit::Centimetres, 20,        WeightUnit::Kilograms};
  // The fractions are chosen to tell cutting from rounding: 62.77 must print as "62" and 1060.5 as
  // "1060". The ratio 4 prints with two decimals, as "4.00".
  page.prescription = {4, 3, 62.77, 1060.5, false};
  page.allowance = {5.63, 35.36, 3.21, 353.4};
  Menu& m = page.menu;
  m.number = 4;
  m.name = "Breakfast";
  m.rows[0] = Row("Egg", 30, 50, 6.3, 5, 0.4, 72, 3.78, 3, 0.24, 43.2);
  m.rows[1] = Row("Heavy cream 36%", 90, 100, 2.1, 36.1, 2.8, 340, 1.89, 32.49, 2.52, 306);
  m.rows[2] = Row("Strawberries", 8, 100, 0.7, 0.3, 7.7, 32, 0, 0, 0.61, 2.56);
  m.totalProtein = 5.67;
  m.totalFat = 35.49;
  // A double just below 3.37, the kind of value that adding 0.24, 2.52 and 0.61 can leave. The
  // page must still print "3.37"; simply cutting off the further decimals would give 3.36.
  m.totalCarbohydrate = 3.3699999999999997;
  m.totalCalories = 351.76;
  m.actualRatio = 3.92;
  page.now = k2026May10Noon;
  return page;
}

class MenuPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pins local time to UTC, so that turning page.now into a calendar date does not depend on the
    // machine's zone. tzset makes the C library take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
  }
  std::vector<Call> Draw(const MenuPageContent& page) {
    // A new canvas for each drawing, so a test may draw several pages in turn without finding
    // texts of an earlier one. Pointers that Find gave before this call must not be used after it.
    canvas_ = RecordingCanvas();
    DrawMenuPage(canvas_, page);
    return canvas_.calls;
  }
  RecordingCanvas canvas_;
};

constexpr auto kT = Call::T;
constexpr auto kL = Call::L;

// Some numbers to check a change against: a centred text starts at M less half its width, so the
// 19 characters of the first header line give 1194 - 361 / 2 = 1014. A frame's top rule leaves a
// gap for its title: "Child's Information" starts at 38, is 361 wide, and the rule goes on one
// character later, at 418. Empty header lines take no space, so the first title stands at 3 * 47 =
// 141.
TEST_F(MenuPageTest, DrawsTheWholePageWhereTheLayoutPutsIt) {
  // Worked out from the page's rules with W 2389, H 3300, lh 47, cw 19: d 27, M 1194, XR 1175,
  // XL 1213, gL 113, gR 121.
  const std::vector<Call> expected{
      {kT, 1014, 0, "Ketogenic Diet Menu"},
      {kT, 1004, 47, "Dietetics Department"},
      {kT, 38, 141, "Child's Information"},
      {kL, 0, 168, 19, 168},
      {kL, 418, 168, 2388, 168},
      {kL, 0, 168, 0, 383},
      {kL, 2388, 168, 2388, 383},
      {kL, 2388, 383, 0, 383},
      {kT, 57, 215, "Name:"},
      {kT, 171, 215, "Anna Example"},
      {kT, 1004, 215, "Birthdate:"},
      {kT, 1213, 215, "04/15/2019"},
      {kT, 2009, 215, "Height:"},
      {kT, 2161, 215, "105.5 cm"},
      {kT, 76, 285, "Sex:"},
      {kT, 171, 285, "Girl"},
      {kT, 1118, 285, "Age:"},
      {kT, 1213, 285, "7 years"},
      {kT, 2009, 285, "Weight:"},
      {kT, 2161, 285, "20 kgs"},
      {kT, 38, 473, "Ketogenic Diet"},
      {kT, 1251, 473, "Meal Allowance"},
      {kL, 0, 500, 19, 500},
      {kL, 323, 500, 1175, 500},
      {kL, 0, 500, 0, 715},
      {kL, 1175, 500, 1175, 715},
      {kL, 1175, 715, 0, 715},
      {kL, 1213, 500, 1232, 500},
      {kL, 1536, 500, 2388, 500},
      {kL, 1213, 500, 1213, 715},
      {kL, 2388, 500, 2388, 715},
      {kL, 2388, 715, 1213, 715},
      {kT, 113, 547, "Ratio"},
      {kT, 321, 547, "Meals"},
      {kT, 529, 547, "Calories/Kg"},
      {kT, 851, 547, "Calories/Day"},
      {kT, 1334, 547, "Protein"},
      {kT, 1588, 547, "Fat"},
      {kT, 1766, 547, "Carbohydrate"},
      {kT, 2115, 547, "Calories"},
      {kT, 122, 617, "4.00"},
      {kT, 359, 617, "3"},
      {kT, 614, 617, "62"},
      {kT, 927, 617, "1060"},
      {kT, 1362, 617, "5.63"},
      {kT, 1569, 617, "35.36"},
      {kT, 1842, 617, "3.21"},
      {kT, 2162, 617, "353"},
      {kT, 38, 805, "Individual Meal Plan"},
      {kL, 0, 832, 19, 832},
      {kL, 437, 832, 2388, 832},
      {kL, 0, 832, 0, 3206},
      {kL, 2388, 832, 2388, 3206},
      {kL, 2388, 3206, 0, 3206},
      {kT, 113, 926, "Menu: Breakfast"},
      {kT, 113, 1067, "Grams"},
      {kT, 321, 1067, "Food Description"},
      {kT, 1334, 1067, "Protein"},
      {kT, 1588, 1067, "Fat"},
      {kT, 1766, 1067, "Carbohydrate"},
      {kT, 2115, 1067, "Calories"},
      {kL, 113, 1125, 2267, 1125},
      {kT, 151, 1161, "30"},
      {kT, 321, 1161, "Egg"},
      {kT, 1353, 1161, "3.78"},
      {kT, 1588, 1161, "3.00"},
      {kT, 1842, 1161, "0.24"},
      {kT, 2191, 1161, "43"},
      {kT, 151, 1255, "90"},
      {kT, 321, 1255, "Heavy cream 36%"},
      {kT, 1353, 1255, "1.89"},
      {kT, 1569, 1255, "32.49"},
      {kT, 1842, 1255, "2.52"},
      {kT, 2172, 1255, "306"},
      {kT, 170, 1349, "8"},
      {kT, 321, 1349, "Strawberries"},
      {kT, 1353, 1349, "0.00"},
      {kT, 1588, 1349, "0.00"},
      {kT, 1842, 1349, "0.61"},
      {kT, 2210, 1349, "2"},
      {kL, 113, 1443, 2267, 1443},
      {kT, 132, 1490, "128"},
      {kT, 321, 1490, "This Menu Total"},
      {kT, 1353, 1490, "5.67"},
      {kT, 1569, 1490, "35.49"},
      {kT, 1842, 1490, "3.37"},
      {kT, 2172, 1490, "351"},
      {kT, 321, 1584, "Actual Ratio For This Menu: 3.92"},
      {kT, 672, 3253, "This menu for use only at the direction of a physician."},

  };
  // Compares the complete sequence, so an extra call, a missing one or a changed drawing order
  // fails just as a moved text does.
  EXPECT_EQ(Draw(Breakfast()), expected);
}

TEST_F(MenuPageTest, WithoutHeaderLinesTheFirstTitleIsOneLineDown) {
  MenuPageContent page = Breakfast();
  page.header = {};
  Draw(page);
  // A copy, not a reference: Texts() returns a temporary vector that is gone at the end of this
  // statement.
  const Call first = canvas_.Texts().front();
  EXPECT_EQ(first, Call(kT, 2 * kCw, kLh, "Child's Information"));
  // Four header lines take four lines.
  page.header = {"a", "b", "c", "d"};
  Draw(page);
  // The title stands one line below the header lines that are printed: 47 with none, 141 with the
  // two of Breakfast(), and 5 * 47 = 235 with four.
  EXPECT_EQ(canvas_.Find("Child's Information")->y, 5 * kLh);
}

// The texts of the meal plan from its column headings on, with their positions.
std::vector<Call> MealPlan(const std::vector<Call>& calls) {
  // Rules are collected along with the texts, and the closing line at the foot of the page is
  // included. Without a "Grams" heading the result is empty.
  std::vector<Call> plan;
  bool in = false;
  for (const Call& c : calls) {
    if (c.kind == kT && c.text == "Grams") in = true;
    if (in) plan.push_back(c);
  }
  return plan;
}

// With no foods the two rules stand at 58 and 94 below the headings with nothing between them, and
// the totals follow at 141. Figures end at a common right edge: "0" starts at 170 and is 19 wide,
// ending at 189, just as "128" does from 132 on the full page.
TEST_F(MenuPageTest, AMenuWithoutFoodsPrintsHeadingsRulesAndZeroTotals) {
  MenuPageContent page = Breakfast();
  page.menu = Menu{};
  page.menu.name = "";
  const std::vector<Call> plan = MealPlan(Draw(page));
  const int y = 1067;  // the headings' line, as on the full page
  const std::vector<Call> expected{
      {kT, 113, y, "Grams"},
      {kT, 321, y, "Food Description"},
      {kT, 1334, y, "Protein"},
      {kT, 1588, y, "Fat"},
      {kT, 1766, y, "Carbohydrate"},
      {kT, 2115, y, "Calories"},
      {kL, 113, y + 47 + 11, 2267, y + 47 + 11},
      {kL, 113, y + 94, 2267, y + 94},
      {kT, 170, y + 141, "0"},
      {kT, 321, y + 141, "This Menu Total"},
      {kT, 1353, y + 141, "0.00"},
      {kT, 1588, y + 141, "0.00"},
      {kT, 1842, y + 141, "0.00"},
      {kT, 2210, y + 141, "0"},
      {kT, 321, y + 235, "Actual Ratio For This Menu: 0.00"},
      {kT, 672, 3253, "This menu for use only at the direction of a physician."},
  };
  EXPECT_EQ(plan, expected);
  // An empty menu name still leaves its caption on the page, with the space after the colon.
  EXPECT_NE(canvas_.Find("Menu: "), nullptr);
}

TEST_F(MenuPageTest, EmptyRowsTakeNoSpaceButTheirGramsCount) {
  MenuPageContent page = Breakfast();
  Menu& m = page.menu;
  m.rows[3] = Row("Butter", 5, 10, 0.1, 8.1, 0, 72, 0, 4.05, 0, 36);
  m.rows[5] = Row("Bacon cooked", 10, 10, 3.7, 4.2, 0.1, 54, 3.7, 4.2, 0, 54);
  // The cream has to be copied down before its old row is cleared in the next step. It takes the
  // place of the strawberries, which leaves foods in rows 0, 2, 3 and 5 and gaps at 1 and 4.
  m.rows[2] = m.rows[1];
  m.rows[1] = MenuRow{};
  m.rows[1].grams = 7;  // a row without a food that still holds grams
  m.rows[4] = MenuRow{};
  m.rows[4].grams = 11;
  Draw(page);
  const int headings = canvas_.Find("Food Description")->y;
  const char* foods[] = {"Egg", "Heavy cream 36%", "Butter", "Bacon cooked"};
  // Foods are spaced by their place among the filled rows, not by their row index: the bacon in
  // row 5 is the fourth food and stands 8 lines below the headings.
  for (int i = 0; i < 4; ++i) {
    const Call* food = canvas_.Find(foods[i]);
    ASSERT_NE(food, nullptr) << foods[i];
    EXPECT_EQ(food->y, headings + 2 * kLh * (i + 1)) << foods[i];
  }
  // 30 + 7 + 90 + 5 + 11 + 10 grams.
  const Call* total = canvas_.Find("This Menu Total");
  // Two lines for each of the four foods, then three more down to the totals. On the full page
  // three foods give 6 + 3 = 9 lines, or 1067 + 423 = 1490.
  EXPECT_EQ(total->y, headings + 8 * kLh + 3 * kLh);
  EXPECT_NE(canvas_.Find("153"), nullptr);
  EXPECT_EQ(canvas_.Find("153")->y, total->y);
}

// One set of particulars and the texts they must print as. The name becomes part of the test's
// name, so it may hold just letters and digits.
struct ParticularsCase {
  const char* name;
  Sex sex;
  HeightUnit heightUnit;
  WeightUnit weightUnit;
  double height, weight;
  const char* sexText;
  const char* heightText;
  const char* weightText;
};

// The last case fixes what is printed when nothing was chosen: "Boy" for the sex, and height and
// weight as bare numbers without a unit.
const ParticularsCase kParticulars[] = {
    {"GirlMetric", Sex::Girl, HeightUnit::Centimetres, WeightUnit::Kilograms, 105.5, 20, "Girl",
     "105.5 cm", "20 kgs"},
    {"BoyImperial", Sex::Boy, HeightUnit::Inches, WeightUnit::Pounds, 41.5, 44.25, "Boy", "41.5 in",
     "44.25 lbs"},
    {"NothingChosen", Sex::NotSet, HeightUnit::NotSet, WeightUnit::NotSet, 100, 18.5, "Boy", "100",
     "18.5"},
};

class ParticularsTexts : public MenuPageTest,
                         public ::testing::WithParamInterface<ParticularsCase> {};

TEST_P(ParticularsTexts, SexAndUnits) {
  const ParticularsCase& c = GetParam();
  MenuPageContent page = Breakfast();
  page.child.sex = c.sex;
  page.child.heightUnit = c.heightUnit;
  page.child.weightUnit = c.weightUnit;
  page.child.height = c.height;
  page.child.weight = c.weight;
  Draw(page);
  // The rows are taken from their captions, so this test checks the columns and leaves the
  // vertical layout to the whole-page test. The values start at 9 * 19 = 171 on the left and at
  // 2389 - 12 * 19 = 2161 on the right.
  const int firstRow = canvas_.Find("Name:")->y, secondRow = canvas_.Find("Sex:")->y;
  ASSERT_NE(canvas_.Find(c.sexText), nullptr);
  EXPECT_EQ(*canvas_.Find(c.sexText), Call(kT, 9 * kCw, secondRow, c.sexText));
  EXPECT_EQ(*canvas_.Find(c.heightText), Call(kT, kW - 12 * kCw, firstRow, c.heightText));
  EXPECT_EQ(*canvas_.Find(c.weightText), Call(kT, kW - 12 * kCw, secondRow, c.weightText));
}

INSTANTIATE_TEST_SUITE_P(Page, ParticularsTexts, ::testing::ValuesIn(kParticulars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPageTest, MealsPrintAsWholeNumbersCentredUnderTheirHeading) {
  MenuPageContent page = Breakfast();
  const int cL2 = 5 * kCw + 2 * 113;
  for (int meals : {3, 12}) {
    page.prescription.mealsPerDay = static_cast<std::int16_t>(meals);
    Draw(page);
    const std::string text = std::to_string(meals);
    const Call* value = canvas_.Find(text);
    ASSERT_NE(value, nullptr) << meals;
    // The number is centred in a box five characters wide that starts at 95 + 226 = 321. "3"
    // leaves four characters, 76 / 2 = 38, and starts at 359; "12" leaves three, 57 / 2 = 28 after
    // truncation, and starts at 349.
    EXPECT_EQ(value->x, cL2 + ((5 - static_cast<int>(text.size())) * kCw) / 2) << meals;
    EXPECT_EQ(value->align, TextAlign::Centre);
  }
}

TEST_F(MenuPageTest, NoTextsRoomReachesIntoItsNeighboursOrAcrossAFrame) {
  MenuPageContent page = Breakfast();
  page.child.name = std::string(35, 'W');  // the longest name a document holds
  page.menu.rows[1].label.name = std::string(35, 'M');
  page.menu.name = std::string(40, 'B');
  Draw(page);
  std::vector<Call> texts = canvas_.Texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Call& t = texts[i];
    EXPECT_LE(t.minX, t.maxX) << t.text;
    EXPECT_GE(t.minX, kCw / 4) << t.text;       // clear of the frames' left side
    EXPECT_LE(t.maxX, kW - kCw / 4) << t.text;  // and of the page's right edge
    // Compares a text with the next one drawn, which suffices where the texts of a line are drawn
    // from left to right. The test over the font sizes compares every pair instead.
    if (i + 1 < texts.size() && texts[i + 1].y == t.y) {
      EXPECT_LT(t.maxX, texts[i + 1].minX) << t.text;
    }
  }
  // Free texts stop a character short of what follows them; figures keep their whole box.
  const Call* name = canvas_.Find(page.child.name);
  // 1194 - 190 = 1004 is where the caption "Birthdate:" starts, so the longest name has to end
  // before it.
  EXPECT_LT(name->maxX, 1194 - 10 * kCw);
  const Call* food = canvas_.Find(page.menu.rows[1].label.name);
  const Call* protein = canvas_.Find("1.89");
  EXPECT_LT(food->maxX, protein->x);
  EXPECT_LE(protein->minX, protein->x);
  // "1.89" is four characters wide, so its room must reach at least to the end of the figure.
  EXPECT_GE(protein->maxX, protein->x + 4 * kCw);
  // The two small frames keep their texts to themselves.
  EXPECT_LT(canvas_.Find("Calories/Day")->maxX, 1175);
  EXPECT_GT(canvas_.Find("Protein")->minX, 1213);
}

// At every size from 8 to 24 points the fullest page either keeps every text clear of every other
// one (two texts whose lines meet have rooms apart) and inside the page, or is told too large for
// the font (the font dialog then does not offer that size). The metrics are DejaVu Sans at 384 to
// the inch; the pages A4 and Letter less half-inch margins.
TEST(MenuPageFits, AtEverySizeTheTextsKeepClearOfEachOtherOrThePageIsTooSmall) {
  // Line height and average character width for each point size. Both are needed, since a page can
  // be too low for its lines or too narrow for its columns.
  const struct {
    int points, lh, cw;
  } sizes[] = {{8, 50, 22},   {9, 56, 24},   {10, 62, 27},  {11, 69, 30},  {12, 74, 32},
               {13, 80, 35},  {14, 88, 38},  {15, 93, 41},  {16, 99, 43},  {17, 105, 46},
               {18, 112, 49}, {19, 118, 51}, {20, 124, 54}, {21, 130, 57}, {22, 137, 59},
               {23, 143, 62}, {24, 149, 65}};
  MenuPageContent page = FullestMenuPage();
  page.child = Breakfast().child;
  page.child.name = std::string(35, 'W');
  page.menu.name = std::string(40, 'B');
  // Fills all the rows with long names and wide figures, so that no column is narrow by chance and
  // the menu takes its full height.
  for (MenuRow& row : page.menu.rows)
    row = Row(std::string(35, 'M'), 999, 100, 99.9, 99.9, 99.9, 999, 99.99, 99.99, 99.99, 9999);
  const struct {
    const char* paper;
    int w, h;
    // The largest point size that must still fit. Letter is wider than A4 but 265 units lower, and
    // its limit is one point smaller. A change to the page's spacing can move these limits.
    int largestFitting;
  } papers[] = {{"A4", 2791, 4105, 14}, {"Letter", 2880, 3840, 13}};
  for (const auto& paper : papers) {
    for (const auto& size : sizes) {
      SCOPED_TRACE(std::string(paper.paper) + " " + std::to_string(size.points) + " points");
      const bool fits = MenuPageFits(paper.w, paper.h, size.lh, size.cw, page);
      // Checked in both directions: a size up to the limit must be accepted and a larger one
      // refused. Refused sizes are not drawn, since clear texts are promised for fitting pages
      // alone.
      EXPECT_EQ(fits, size.points <= paper.largestFitting);
      if (!fits) continue;
      RecordingCanvas canvas(paper.w, paper.h, size.lh, size.cw);
      DrawMenuPage(canvas, page);
      const std::vector<Call> texts = canvas.Texts();
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const Call& a = texts[i];
        EXPECT_GE(a.minX, 0) << a.text;
        EXPECT_LE(a.maxX, paper.w) << a.text;
        EXPECT_LE(a.y + size.lh, paper.h) << a.text;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          const Call& b = texts[j];
          // Two texts share some height when their tops are less than a line apart: with a line
          // height of 62, tops at 0 and 61 meet, while 0 and 62 merely touch and may share
          // columns.
          const bool linesMeet = a.y < b.y + size.lh && b.y < a.y + size.lh;
          if (linesMeet) {
            // Strict on both sides, so rooms that share even their edge position count as
            // overlapping.
            EXPECT_TRUE(a.maxX < b.minX || b.maxX < a.minX) << a.text << " / " << b.text;
          }
        }
      }
    }
  }
}

TEST(MenuPageFits, TooLargeAFontForThePageIsTold) {
  MenuPageContent page = Breakfast();
  // A4 less half-inch margins at 384 to the inch: a 10-point and a 14-point sans-serif fit.
  EXPECT_TRUE(MenuPageFits(2791, 4105, 62, 27, page));
  EXPECT_TRUE(MenuPageFits(2791, 4105, 87, 38, page));
  // Columns without room between them.
  EXPECT_FALSE(MenuPageFits(2791, 4105, 87, 43, page));
  // Six foods and four header lines need more lines than the page has.
  page.header = {"a", "b", "c", "d"};
  // The first pass assigns row 0 to itself, which changes nothing, so the later rows still copy
  // the egg.
  for (MenuRow& row : page.menu.rows) row = page.menu.rows[0];
  EXPECT_TRUE(MenuPageFits(2791, 4105, 87, 38, page));
  // The character width is the same as in the check above; the line height alone grows from 87 to
  // 95, so it is the height of the page that runs out.
  EXPECT_FALSE(MenuPageFits(2791, 4105, 95, 38, page));
}

// The medicines' carbohydrate is said under the meal allowance's figures, inside its frame, above
// the meal plan; a page without medicines draws no such line.
TEST(MenuPage, TheMedicinesLineSitsUnderTheAllowanceInsideItsFrame) {
  MenuPageContent page = Breakfast();
  RecordingCanvas without;
  DrawMenuPage(without, page);
  page.medicinesLine = "of which 1.2 g a day from medicines";
  RecordingCanvas canvas;
  DrawMenuPage(canvas, page);
  const Call* line = canvas.Find(page.medicinesLine);
  ASSERT_TRUE(line);
  EXPECT_EQ(canvas.Texts().size(), without.Texts().size() + 1);
  const Call* protein = canvas.Find("Protein");  // the allowance's caption comes first
  ASSERT_TRUE(protein);
  EXPECT_EQ(line->x, protein->x);
  // Two lines and a half under the caption: the figures' line, then this one.
  EXPECT_EQ(line->y, protein->y + kLh + kLh / 2 + kLh);
  // The frame's bottom is below the line's foot, the meal plan's title further down.
  int below = kH;  // the nearest rule under the line that runs across it: the frame's bottom
  // Takes the nearest horizontal rule that passes over the line's left end. The smaller and larger
  // x are sorted out first because frame bottoms run from right to left. If none is found, below
  // stays at the page height and the comparison with the meal plan's title fails.
  for (const Call& c : canvas.calls)
    if (c.kind == Call::L && c.y == c.y2 && std::min(c.x, c.x2) < line->x &&
        std::max(c.x, c.x2) > line->x && c.y > line->y)
      below = std::min(below, c.y);
  EXPECT_GE(below, line->y + kLh);
  EXPECT_LT(below, canvas.Find("Individual Meal Plan")->y);
  EXPECT_LT(line->y + kLh, canvas.Find("Individual Meal Plan")->y);
}

TEST(MenuPage, AKindsLinesFollowTheRatioBrokenBetweenWords) {
  MenuPageContent page = Breakfast();
  const std::string mct =
      "MCT diet: 40 % of 1200 calories a day from MCT oil, 480 calories (57.8 g of oil at 8.3 "
      "kcal/g), 19 g a meal.";  // 108 characters, one more than the 107 the frame leaves
  page.kindLines = {mct, "This menu: MCT oil 19 g as prescribed"};
  RecordingCanvas canvas;
  DrawMenuPage(canvas, page);
  const Call* ratio = canvas.Find("Actual Ratio For This Menu: 3.92");
  ASSERT_TRUE(ratio);
  const std::vector<Call> texts = canvas.Texts();
  // The last four texts without the final one: the two parts of the broken line and the second
  // kind line.
  const std::vector<Call> after(texts.end() - 4, texts.end() - 1);  // the closing line is last
  // A half line, 23, is left before each of the two entries, while the broken part follows its
  // first part a plain line later. From the ratio at 1584 this gives 1654, 1701 and 1771.
  EXPECT_EQ(after, (std::vector<Call>{
                       {Call::T, 321, 1584 + 23 + 47, mct.substr(0, mct.rfind(' '))},
                       {Call::T, 321, 1584 + 23 + 94, "meal."},
                       {Call::T, 321, 1584 + 46 + 141, "This menu: MCT oil 19 g as prescribed"},
                   }));
  EXPECT_EQ(texts.back().text, kClosingLine);
}

}  // namespace
}  // namespace dietorix
