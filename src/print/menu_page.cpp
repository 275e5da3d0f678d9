/*
 * Gathers a plan into page content, then lays that content out as one printed menu page.
 * PageContentOf reads the plan and the profile, so the drawing needs neither. DrawMenuPage works
 * down the page with a single y, takes its columns from Geometry, and returns where its last line
 * inside the meal plan frame stands. MenuPageFits runs the same drawing on a canvas that draws
 * nothing and compares that y with the foot of the frame, so a change to the spacing changes the
 * measurement with it.
 */
#include "print/menu_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "diet/medicines.h"
#include "domain/number_text.h"
#include "domain/ui_text.h"
#include "menu/row_sums.h"
#include "model/document_weighing.h"
#include "model/kind_check.h"
#include "model/planner.h"
#include "print/print_text.h"
#include "print/text_line.h"

namespace dietorix {

// The profile numbers its header lines from 1, the array from 0.
std::array<std::string, kHeaderLineCount> ReadHeaderLines(Profile& profile) {
  std::array<std::string, kHeaderLineCount> lines;
  for (int i = 0; i < kHeaderLineCount; ++i) lines[i] = ReadHeaderLine(profile, i + 1);
  return lines;
}

MenuPageContent PageContentOf(const Planner& plan, Profile& profile, std::time_t now) {
  MenuPageContent page;
  page.header = ReadHeaderLines(profile);
  page.child = plan.child;
  page.prescription = plan.prescription;
  page.allowance = plan.allowance;
  page.menu = plan.menu;
  page.now = now;
  // Assigned before the check's note is appended below; the other way round, this would overwrite
  // the note.
  page.kindLines = KindTargetLines(plan.kind, PlanFiguresOf(plan));
  page.medicinesLine = MedicinesLine(plan.medicines);
  // When Whole() holds, the units and the scale line keep the defaults of MenuPageContent, and an
  // empty scale line prints nothing.
  if (!plan.weighing.Whole()) {
    page.unitsPerGram = MenuUnitsPerGram(plan);
    page.scaleLine = DriftLine(plan);
  }
  if (const std::optional<KindCheck> check = CurrentKindCheck(plan); check && check->measured)
    page.kindLines.push_back(FormatText(Tr("Page", "This menu: %1"), {check->note}));
  return page;
}

namespace {

// The page's measures, all from the font and the printable area. Every division truncates where
// it is written.
struct Geometry {
  explicit Geometry(const PrintCanvas& c)
      : width(c.PageWidth()),
        height(c.PageHeight()),
        lh(c.LineHeight()),
        cw(c.AverageCharWidth()) {}
  // Members are initialised in the order they are declared, so these four must stay ahead of the
  // measures derived from them.
  int width, height, lh, cw;
  // About 0.6 of a line: the drop from a title's y to its frame's top line, which makes the line
  // run level with the title. The division comes first, so a line height of 19 gives 9, where 19 *
  // 3 / 5 would give 11.
  int d = (lh / 5) * 3;
  int middle = width / 2;
  int dietRight = middle - cw;      // right edge of the Ketogenic Diet frame
  int allowanceLeft = middle + cw;  // left edge of the Meal Allowance frame
  // The space between columns, shared out after the room for their text. With a width of 1000 and
  // characters 10 wide, dietRight is 490, so gL is (490 - 320) / 5 = 34 and the left columns start
  // at 34, 118, 202 and 346.
  int gL = (dietRight - 32 * cw) / 5;
  // The 30 characters are the column headings' widths, 7 + 3 + 12 + 8. In the same example
  // allowanceLeft is 510 and gR is 189 / 5 = 37.
  int gR = (width - 1 - allowanceLeft - 30 * cw) / 5;
  int cL1 = gL, cL2 = 5 * cw + 2 * gL, cL3 = 10 * cw + 3 * gL, cL4 = 21 * cw + 4 * gL;
  int cR1 = allowanceLeft + gR, cR2 = allowanceLeft + 7 * cw + 2 * gR,
      cR3 = allowanceLeft + 10 * cw + 3 * gR,
      cR4 = allowanceLeft + 22 * cw + 4 * gR;  // measured from XL
};

// A frame from `left` to `right`, top at yF, bottom at yB, its top line broken from left + cw to
// `gapEnd` for the title that sits across it.
void Frame(PrintCanvas& c, const Geometry& g, int left, int right, int yF, int yB, int gapEnd) {
  c.Line(left, yF, left + g.cw, yF);
  c.Line(gapEnd, yF, right, yF);
  c.Line(left, yF, left, yB);
  c.Line(right, yF, right, yB);
  c.Line(right, yB, left, yB);
}

// A frame's title at x, in the gap of the frame's top line.
void Title(PrintCanvas& c, const Geometry& g, int y, int frameLeft, int gapEnd, int x,
           std::string text) {
  TextLine(g.cw, y, frameLeft + g.cw, gapEnd).At(x, std::move(text)).Draw(c);
}

std::string HeightText(const ChildInfo& child) {
  std::string text = PrintFigureText(child.height);
  if (child.heightUnit == HeightUnit::Centimetres) text += Tr("Page", " cm");
  if (child.heightUnit == HeightUnit::Inches) text += Tr("Page", " in");
  return text;
}

std::string WeightText(const ChildInfo& child) {
  std::string text = PrintFigureText(child.weight);
  if (child.weightUnit == WeightUnit::Kilograms) text += Tr("Page", " kgs");
  if (child.weightUnit == WeightUnit::Pounds) text += Tr("Page", " lbs");
  return text;
}

std::string Hundredths(double value) { return PadToTwoDecimals(PrintNumberText(value)); }

// A sentence in lines of at most `room` characters, broken between words (a word longer than a
// line stands alone on its own).
std::vector<std::string> WrapWords(const std::string& text, int room) {
  // Lengths are counted in bytes, with the joining space included. With a room of 10, "This menu:
  // fine" gives "This menu:", exactly 10, and then "fine". Empty text gives no lines.
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > room) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// Nothing here stops at the foot of the page: with too many lines the text runs on past the frame,
// so fitting is a question for MenuPageFits beforehand. The returned y is that of the last line in
// the meal plan frame, not of the closing line, and MenuPageFits depends on this.
int DrawMenuPage(PrintCanvas& canvas, const MenuPageContent& page) {
  const Geometry g(canvas);
  const int lh = g.lh, cw = g.cw, width = g.width, middle = g.middle;
  PrintCanvas& c = canvas;
  int y = 0;

  for (const std::string& line : page.header) {
    // A blank header line takes no height, so everything below moves up.
    if (line.empty()) continue;
    TextLine(g.cw, y, 0, width).Centred(line).Draw(c);
    y += lh;
  }

  // Child's Information
  const ChildInfo& child = page.child;
  y += lh;
  Title(c, g, y, 0, 22 * cw, 2 * cw, Tr("Page", "Child's Information"));
  y += g.d;
  Frame(c, g, 0, width - 1, y, y + 4 * lh + g.d, 22 * cw);
  y += lh;
  TextLine(g.cw, y, 0, width - 1)
      .EndingAt(8 * cw, Tr("Page", "Name:"))
      .Free(9 * cw, middle - 11 * cw, child.name)  // a character short of Tr("Page", "Birthdate:")
      .EndingAt(middle, Tr("Page", "Birthdate:"))
      .Free(middle + cw, width - 21 * cw, child.birthDate)
      .EndingAt(width - 13 * cw, Tr("Page", "Height:"))
      .Free(width - 12 * cw, width - 1 - cw, HeightText(child))
      .Draw(c);
  y += lh / 2 + lh;
  TextLine(g.cw, y, 0, width - 1)
      .EndingAt(8 * cw, Tr("Page", "Sex:"))
      .At(9 * cw, child.sex == Sex::Girl ? Tr("Page", "Girl") : Tr("Page", "Boy"))
      .EndingAt(middle, Tr("Page", "Age:"))
      .At(middle + cw, PrintedAge(child.birthDate, page.now))
      .EndingAt(width - 13 * cw, Tr("Page", "Weight:"))
      .Free(width - 12 * cw, width - 1 - cw, WeightText(child))
      .Draw(c);

  // Ketogenic Diet and Meal Allowance
  y += 4 * lh;
  Title(c, g, y, 0, 17 * cw, 2 * cw, Tr("Page", "Ketogenic Diet"));
  Title(c, g, y, g.allowanceLeft, g.allowanceLeft + 17 * cw, middle + 3 * cw,
        Tr("Page", "Meal Allowance"));
  y += g.d;
  // Taken before y moves on, so that both frames end at the same height.
  const int yB = y + 4 * lh + g.d;
  Frame(c, g, 0, g.dietRight, y, yB, 17 * cw);
  Frame(c, g, g.allowanceLeft, width - 1, y, yB, g.allowanceLeft + 17 * cw);
  y += lh;
  TextLine(g.cw, y, 0, g.dietRight)
      .At(g.cL1, Tr("Page", "Ratio"))
      .At(g.cL2, Tr("Page", "Meals"))
      .At(g.cL3, Tr("Page", "Calories/Kg"))
      .At(g.cL4, Tr("Page", "Calories/Day"))
      .Draw(c);
  TextLine(g.cw, y, g.allowanceLeft, width - 1)
      .At(g.cR1, Tr("Page", "Protein"))
      .At(g.cR2, Tr("Page", "Fat"))
      .At(g.cR3, Tr("Page", "Carbohydrate"))
      .At(g.cR4, Tr("Page", "Calories"))
      .Draw(c);
  y += lh / 2 + lh;
  const DietPrescription& rx = page.prescription;
  const MealAllowance& meal = page.allowance;
  // Each width is the length of the English heading above, 5 for "Ratio" or 11 for "Calories/Kg",
  // so a figure stands centred under its heading.
  TextLine(g.cw, y, 0, g.dietRight)
      .CentredIn(5, g.cL1, RatioText(rx.ratio))
      .CentredIn(5, g.cL2, DecimalText(rx.mealsPerDay))
      .CentredIn(11, g.cL3, WholePartText(rx.caloriesPerKg))
      .CentredIn(12, g.cL4, WholePartText(rx.caloriesPerDay))
      .Draw(c);
  TextLine(g.cw, y, g.allowanceLeft, width - 1)
      .CentredIn(7, g.cR1, Hundredths(meal.protein))
      .CentredIn(3, g.cR2, Hundredths(meal.fat))
      .CentredIn(12, g.cR3, Hundredths(meal.carbohydrate))
      .CentredIn(8, g.cR4, WholePartText(meal.calories))
      .Draw(c);
  // Inside the frame, whose bottom is 0.6 of a line below this line's foot.
  if (!page.medicinesLine.empty())
    TextLine(g.cw, y + lh, g.allowanceLeft, width - 1)
        .Free(g.cR1, width - 1 - g.cw, page.medicinesLine)
        .Draw(c);

  // Individual Meal Plan
  const Menu& menu = page.menu;
  y += 4 * lh;
  Title(c, g, y, 0, 23 * cw, 2 * cw, Tr("Page", "Individual Meal Plan"));
  y += g.d;
  // The bottom is fixed to the page rather than to the number of foods, and leaves two lines at
  // the foot, the last of them for the closing line.
  Frame(c, g, 0, width - 1, y, g.height - 2 * lh, 23 * cw);
  y += 2 * lh;
  TextLine(g.cw, y, 0, width - 1)
      .At(g.cL1, FormatText(Tr("Page", "Menu: %1"), {menu.name}))
      .Draw(c);
  y += 3 * lh;
  TextLine(g.cw, y, 0, width - 1)
      .At(g.cL1, Tr("Page", "Grams"))
      .At(g.cL2, Tr("Page", "Food Description"))
      .At(g.cR1, Tr("Page", "Protein"))
      .At(g.cR2, Tr("Page", "Fat"))
      .At(g.cR3, Tr("Page", "Carbohydrate"))
      .At(g.cR4, Tr("Page", "Calories"))
      .Draw(c);
  const int ruleEnd = g.cR4 + 8 * cw;
  c.Line(g.cL1, y + lh + lh / 4, ruleEnd, y + lh + lh / 4);

  // A row of the meal plan: the description ends a character short of the protein figures.
  auto row = [&](const std::string& grams, const std::string& description, double protein,
                 double fat, double carbohydrate, double calories) {
    // Figures are set by their right edge, so those with two decimals line up on the decimal point
    // whatever their length.
    TextLine(g.cw, y, 0, width - 1)
        .EndingAt(g.cL1 + 4 * cw, grams)
        .Free(g.cL2, g.cR1 - cw, description)
        .EndingAt(g.cR1 + 5 * cw, Hundredths(protein))
        .EndingAt(g.cR2 + 4 * cw, Hundredths(fat))
        .EndingAt(g.cR3 + 8 * cw, Hundredths(carbohydrate))
        .EndingAt(g.cR4 + 6 * cw, WholePartText(calories))
        .Draw(c);
  };
  double grams = 0;
  int finest = 1;  // the total is printed as finely as the finest food on the menu
  for (int i = 0; i < kRows; ++i) {
    const MenuRow& r = menu.rows[i];
    grams = AddFinite(grams, r.grams);  // every row counts, used or not
    // Empty rows are not drawn and take no height, while each used row takes two lines.
    if (r.empty()) continue;
    // With units of 1, 10 and 1 per gram the total is printed at 10.
    finest = std::max(finest, page.unitsPerGram[i]);
    y += 2 * lh;
    row(PrintedGramsText(r.grams, page.unitsPerGram[i]), r.label.name, r.protein, r.fat,
        r.carbohydrate, r.calories);
  }

  y += lh;
  c.Line(g.cL1, y + lh, ruleEnd, y + lh);
  y += 2 * lh;
  // Only the grams are summed here; the other totals are the ones the menu already carries.
  row(PrintedGramsText(grams, finest), Tr("Page", "This Menu Total"), menu.totalProtein,
      menu.totalFat, menu.totalCarbohydrate, menu.totalCalories);

  y += 2 * lh;
  TextLine(g.cw, y, 0, width - 1)
      .At(g.cL2, FormatText(Tr("Page", "Actual Ratio For This Menu: %1"),
                            {ActualRatioText(menu.actualRatio)}))
      .Draw(c);
  // The room from the description column to a character short of the frame, in average characters:
  // with the example's 1000 and 10 it is (999 - 10 - 118) / 10 = 87. The inner limit prevents a
  // division by zero, the outer one keeps the room at 1 or more on a very narrow page.
  const int room = std::max(1, (width - 1 - cw - g.cL2) / std::max(1, cw));
  std::vector<std::string> notes = page.kindLines;
  if (!page.scaleLine.empty()) notes.push_back(page.scaleLine);
  for (const std::string& line : notes) {
    // Half a line sets each note apart, and its pieces follow at full lines: at a line height of
    // 20, a note in two pieces takes 10 + 40 = 50.
    y += lh / 2;
    for (const std::string& piece : WrapWords(line, room)) {
      y += lh;
      TextLine(g.cw, y, 0, width - 1).Free(g.cL2, width - 1 - g.cw, piece).Draw(c);
    }
  }

  // Placed from the foot of the page without moving y, so it does not count in the returned
  // position.
  TextLine(g.cw, g.height - lh, 0, width).Centred(Tr("Page", kClosingLine)).Draw(c);
  return y;
}

namespace {

// Measures without drawing.
class MeasureCanvas : public PrintCanvas {
 public:
  // The sizes are handed back as given, and since DrawMenuPage takes its measures only from the
  // canvas, it reaches the same y as on a real canvas of these sizes.
  MeasureCanvas(int width, int height, int lineHeight, int charWidth)
      : w_(width), h_(height), lh_(lineHeight), cw_(charWidth) {}
  void Text(int, int, const std::string&, TextAlign, int, int) override {}
  void Line(int, int, int, int) override {}
  int LineHeight() const override { return lh_; }
  int AverageCharWidth() const override { return cw_; }
  int PageWidth() const override { return w_; }
  int PageHeight() const override { return h_; }

 private:
  int w_, h_, lh_, cw_;
};

}  // namespace

bool MenuPageFits(int width, int height, int lineHeight, int charWidth,
                  const MenuPageContent& page) {
  MeasureCanvas canvas(width, height, lineHeight, charWidth);
  const Geometry g(canvas);
  // A negative gap means that the columns need more than their frame's width; they would overlap
  // however much height is left.
  if (g.gL < 0 || g.gR < 0) return false;
  const int lastLine = DrawMenuPage(canvas, page);
  // The whole last line must lie above the frame's bottom: at a height of 1000 and a line height
  // of 20 the bottom is at 960, so the last line may start at 940 at the latest.
  return lastLine + lineHeight <= g.height - 2 * lineHeight;
}

// Sample content with every header line and food row named. The short texts are enough, because a
// row's height does not depend on its text. Note lines are left out, so a page that has them must
// be measured with its own content.
MenuPageContent FullestMenuPage() {
  MenuPageContent page;
  page.header.fill("Header");
  for (MenuRow& row : page.menu.rows) row.label.name = "Food";
  return page;
}

}  // namespace dietorix
