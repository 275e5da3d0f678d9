/*
 * Gathers a plan's week, the pages of its filled menus and its shopping list into one
 * BookletContent, then draws the overview and shopping list pages from that content alone.
 * BookletContentOf has to run first; AddExchangeLists then derives one list from each menu page.
 * The two page functions share a protocol: the caller passes the day or item to begin with, gets
 * back the one the next page begins with, and stops at 0. Each page starts with DrawPageTop,
 * measures its rows against a bottom two line heights above the paper's end, and finishes with the
 * closing line.
 */
#include "print/week_pages.h"

#include <algorithm>
#include <cstdio>

#include "document/menu_record.h"
#include "domain/ui_text.h"
#include "menu/prescription_check.h"
#include "model/document_weighing.h"
#include "model/planner.h"
#include "print/print_text.h"
#include "print/text_line.h"

namespace dietorix {

namespace {

// Pads but never cuts: 12.5 gives "12.50" and 40 gives "40.00", while 12.345 stays "12.345".
std::string Hundredths(double value) { return PadToTwoDecimals(PrintNumberText(value)); }

int DrawTop(PrintCanvas& c, const BookletContent& b, const std::string& title) {
  return DrawPageTop(c, b.header, title, b.child.name, b.now);
}

void DrawClosing(PrintCanvas& c) {
  TextLine(c.AverageCharWidth(), c.PageHeight() - c.LineHeight(), 0, c.PageWidth())
      .Centred(Tr("Page", kClosingLine))
      .Draw(c);
}

// The text in lines of at most `chars` characters, broken after a comma where it can, else at a
// blank; a word longer than the line stays whole (the canvas narrows it).
std::vector<std::string> Wrapped(const std::string& text, int chars) {
  // With room for 12 characters, "protein 1, fat 2" has its comma at index 9, so the first line is
  // "protein 1," and the rest starts at "fat 2". The result holds at least one line, an empty one
  // for an empty text.
  std::vector<std::string> lines;
  std::string rest = text;
  while (static_cast<int>(rest.size()) > chars && chars > 0) {
    std::size_t cut = rest.rfind(", ", chars);
    if (cut != std::string::npos) {
      ++cut;  // the comma stays on its line
    } else {
      cut = rest.rfind(' ', chars);
      // Without a usable blank the loop ends, and all the text still left goes out as one line.
      if (cut == std::string::npos || cut == 0) break;
    }
    lines.push_back(rest.substr(0, cut));
    rest.erase(0, rest.find_first_not_of(' ', cut));
  }
  lines.push_back(rest);
  return lines;
}

// The lines of one menu's cell: its name, its foods with their grams, and whether it meets the
// prescription (the verdict, then how far it is off).
std::vector<std::string> CellLines(const Menu& menu, const BookletContent& b, int chars) {
  // The number of lines returned sets the cell's height, and the tallest cell of a day sets that
  // day's. Only the deviation note is wrapped to `chars`; a food or menu name keeps its single
  // line and is narrowed by the canvas.
  std::vector<std::string> lines;
  lines.push_back("Menu " + std::to_string(menu.number) + (menu.name.empty() ? "" : ": ") +
                  menu.name);
  if (!HoldsFood(menu)) {
    lines.push_back("(no foods)");
    return lines;
  }
  for (const MenuRow& row : menu.rows)
    if (!row.empty())
      lines.push_back(PrintedGramsText(row.grams, UnitsPerGramOf(b.weighing, row.label)) + " g " +
                      row.label.name);
  const std::string note =
      DeviationNote(DeviationFromPrescription(menu, b.allowance, b.prescription.ratio));
  // A note with a colon is split there, so the verdict stands on its own line above the figures; a
  // note without one is printed as it is.
  if (const std::size_t colon = note.find(": "); colon != std::string::npos) {
    lines.push_back(note.substr(0, colon));
    for (std::string& line : Wrapped(note.substr(colon + 2), chars))
      lines.push_back(std::move(line));
  } else if (!note.empty()) {
    lines.push_back(note);
  }
  return lines;
}

// One decimal, rounded: what a family reads off a shopping list.
std::string OneDecimal(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The unit brings its own leading blank: 12.5 and 40 with " g" give "12.50 of 40.00 g".
std::string FigureOf(double value, double allowance, const char* unit) {
  return Hundredths(value) + " of " + Hundredths(allowance) + unit;
}

}  // namespace

std::string PrintedDate(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  // Local time, month first; tm_mon counts from 0 and tm_year from 1900, hence the two additions.
  char text[48];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

BookletContent BookletContentOf(const Planner& plan, Profile& profile,
                                const FoodCategoryIndex& categories, std::time_t now) {
  BookletContent b;
  b.header = ReadHeaderLines(profile);
  b.child = plan.child;
  b.prescription = plan.prescription;
  b.allowance = plan.allowance;
  b.now = now;
  b.weighing = plan.weighing;
  b.week = ReadWeek(plan.document, plan.prescription.mealsPerDay, plan.allowance);
  // The current menu as the window shows it, edited or not.
  const int current = plan.menu.number;
  // The week was read from the document, which may lag behind the window, so the current menu is
  // replaced wherever its number occurs, among the days and among the menus left over.
  for (WeekDay& day : b.week.days)
    for (Menu& menu : day.meals)
      if (menu.number == current) menu = plan.menu;
  for (Menu& menu : b.week.more)
    if (menu.number == current) menu = plan.menu;
  // Summed only after the replacement, so that a day's totals agree with the foods printed above
  // them.
  for (WeekDay& day : b.week.days) day.totals = TotalsOf(day.meals);
  for (int k = 1; k <= kMenus; ++k) {
    const Menu menu = k == current ? plan.menu : StoredMenu(plan.document, k);
    // Menus without food get no page, so an index into menuPages is not a menu number.
    if (!HoldsFood(menu)) continue;
    MenuPageContent page;
    page.header = b.header;
    page.child = b.child;
    page.prescription = b.prescription;
    page.allowance = b.allowance;
    page.menu = menu;
    page.now = now;
    // On a whole-gram scale the page keeps its defaults: one unit a gram and no scale line.
    if (!plan.weighing.Whole()) {
      page.unitsPerGram = UnitsPerGramOf(plan.weighing, menu);
      if (plan.kind.kind != PrescriptionKind::ModifiedAtkins)
        page.scaleLine = DriftLine(menu, plan.weighing);
    }
    b.menuPages.push_back(std::move(page));
  }
  // Made from the week after the replacement, so the list buys what the edited menu needs.
  b.shopping = MakeShoppingList(b.week, categories);
  return b;
}

int DrawPageTop(PrintCanvas& c, const std::array<std::string, kHeaderLineCount>& header,
                const std::string& title, const std::string& childName, std::time_t now) {
  // Returns the top of the first free line. With a line height of 40 and two filled header lines,
  // the title stands at 100, the name at 160, and the result is 200.
  const int lh = c.LineHeight(), cw = c.AverageCharWidth(), width = c.PageWidth();
  int y = 0;
  for (const std::string& line : header) {
    if (line.empty()) continue;
    TextLine(cw, y, 0, width).Centred(line).Draw(c);
    y += lh;
  }
  y += lh / 2;
  TextLine(cw, y, 0, width).Centred(title).Draw(c);
  y += lh + lh / 2;
  TextLine(cw, y, 0, width)
      .At(0, "Name: " + childName)
      .EndingAt(width, "Printed: " + PrintedDate(now))
      .Draw(c);
  return y + lh;
}

void AddExchangeLists(BookletContent& b, const std::vector<ExchangeFood>& foods) {
  // Cleared first, so a second call replaces the lists. They stay parallel to menuPages:
  // PaintBooklet pairs the two by index.
  b.exchangeLists.clear();
  for (const MenuPageContent& page : b.menuPages)
    b.exchangeLists.push_back(ExchangeListOf(page.menu, b.allowance, b.prescription.ratio, foods,
                                             b.header, b.child.name, b.now));
}

int DrawWeekOverviewPage(PrintCanvas& c, const BookletContent& b, int fromDay) {
  const int lh = c.LineHeight(), cw = c.AverageCharWidth(), width = c.PageWidth();
  const int bottom = c.PageHeight() - 2 * lh;  // above the closing line
  int y = DrawTop(c, b, "Week Overview");
  const DietPrescription& rx = b.prescription;
  const int meals = b.week.layout.mealsPerDay;
  TextLine(cw, y, 0, width)
      .At(0, "Ratio " + RatioText(rx.ratio) + ":1, " + std::to_string(meals) +
                 (meals == 1 ? " meal" : " meals") + " a day, " + WholePartText(rx.caloriesPerDay) +
                 " calories a day")
      .Draw(c);
  y += lh;

  const int dayColumn = 8 * cw;
  // A width of 800 with characters of 10 and 4 meals gives a day column of 80 and meal columns of
  // 180, the third starting at 440. The lower bound keeps a column at least one character wide on
  // a very narrow page.
  const int column = std::max(cw, (width - dayColumn) / meals);
  const auto columnLeft = [&](int meal) { return dayColumn + (meal - 1) * column; };
  y += lh / 2;
  TextLine heads(cw, y, 0, width);
  heads.At(0, "Day");
  for (int m = 1; m <= meals; ++m) heads.At(columnLeft(m) + cw / 2, "Meal " + std::to_string(m));
  heads.Draw(c);
  y += lh + lh / 4;
  c.Line(0, y, width - 1, y);

  // The days after the last one holding a food would print as empty boxes.
  const int lastDay = std::max(1, b.week.LastDayWithFood());
  int day = std::max(1, fromDay);
  for (; day <= lastDay; ++day) {
    const WeekDay& d = b.week.days[day - 1];
    std::vector<std::vector<std::string>> cells;
    std::size_t tallest = 0;
    for (const Menu& menu : d.meals) {
      cells.push_back(CellLines(menu, b, (column - cw) / cw));
      tallest = std::max(tallest, cells.back().size());
    }
    // The day's height is reckoned before anything is drawn, so that a day moves to the next page
    // as a block: a tallest cell of 6 lines at a line height of 40 reserves 380.
    const int block = static_cast<int>(tallest + 3) * lh + lh / 2;
    // The first day of a page is drawn even when it is too tall; otherwise the same day would be
    // returned again and the caller's loop would not end.
    if (y + block > bottom && day != std::max(1, fromDay)) break;
    y += lh / 4;
    TextLine(cw, y, 0, dayColumn).At(0, "Day " + std::to_string(day)).Draw(c);
    for (int m = 1; m <= meals; ++m) {
      const std::vector<std::string>& lines = cells[m - 1];
      for (std::size_t i = 0; i < lines.size(); ++i)
        TextLine(cw, y + static_cast<int>(i) * lh, columnLeft(m), columnLeft(m) + column)
            .Free(columnLeft(m) + cw / 2, columnLeft(m) + column - cw / 2, lines[i])
            .Draw(c);
    }
    // The totals start below the tallest cell, whichever meal it belongs to.
    y += static_cast<int>(tallest) * lh + lh / 4;
    const std::vector<std::string> total = Wrapped(
        "protein " + FigureOf(d.totals.protein, d.allowance.protein, " g") + ", fat " +
            FigureOf(d.totals.fat, d.allowance.fat, " g") + ", carbohydrate " +
            FigureOf(d.totals.carbohydrate, d.allowance.carbohydrate, " g") + ", calories " +
            WholePartText(d.totals.calories) + " of " + WholePartText(d.allowance.calories),
        (width - dayColumn) / cw);
    for (std::size_t i = 0; i < total.size(); ++i) {
      TextLine line(cw, y, 0, width);
      if (i == 0) line.At(0, "Total:");
      line.Free(dayColumn, width, total[i]).Draw(c);
      // Moves down only between lines, leaving y on the last total line for the step after the
      // loop.
      if (i + 1 < total.size()) y += lh;
    }
    y += lh + lh / 4;
    c.Line(0, y, width - 1, y);
  }
  const bool complete = day > lastDay;
  if (complete) {
    std::string more;
    for (const Menu& menu : b.week.more) {
      if (!HoldsFood(menu)) continue;
      more += (more.empty() ? "" : ", ") + std::to_string(menu.number) +
              (menu.name.empty() ? "" : " (" + menu.name + ")");
    }
    // The further menus appear only on the last overview page, and only where two more lines fit
    // above the bottom.
    if (!more.empty() && y + 2 * lh <= bottom) {
      y += lh / 2;
      TextLine(cw, y, 0, width)
          .Free(0, width, "More menus, after the last whole day: " + more)
          .Draw(c);
    }
  }
  DrawClosing(c);
  // A break can come only after a first day was drawn, so the day returned is at least 2 and
  // cannot be taken for the 0 that means complete.
  return complete ? 0 : day;
}

int DrawShoppingListPage(PrintCanvas& c, const BookletContent& b, int fromItem) {
  const int lh = c.LineHeight(), cw = c.AverageCharWidth(), width = c.PageWidth();
  const int bottom = c.PageHeight() - 2 * lh;
  int y = DrawTop(c, b, "Shopping List");
  const ShoppingList& list = b.shopping;
  TextLine(cw, y, 0, width)
      .At(0, "For " + std::to_string(list.days) + (list.days == 1 ? " day" : " days") + " of menus")
      .Draw(c);
  y += 2 * lh;
  // Columns are fixed by their right edges, measured back from the page's: for a width of 800 and
  // characters of 10 they end at 500, 640 and 800, and food names run from 20 to 400.
  const int gramsEnd = width - 30 * cw, perDayEnd = width - 16 * cw, servingsEnd = width;
  TextLine(cw, y, 0, width)
      .At(0, "Food")
      .EndingAt(gramsEnd, "Grams")
      .EndingAt(perDayEnd, "Grams a day")
      .EndingAt(servingsEnd, "Servings")
      .Draw(c);
  y += lh + lh / 4;
  c.Line(0, y, width - 1, y);
  y += lh / 4;

  int item = std::max(0, fromItem);
  // Starts anew on each page, so a category continued from the page before gets its heading again.
  // Items of one category must be adjacent, or its heading would repeat within the page.
  int category = -1;
  const int count = static_cast<int>(list.items.size());
  for (; item < count; ++item) {
    const ShoppingItem& food = list.items[item];
    const bool heading = food.category != category;
    const int needed = (heading ? 2 : 1) * lh;
    // A heading asks for room for its first food too, so it is not left alone at the foot of a
    // page. The page's first item is exempt, which guarantees progress from page to page.
    if (y + needed > bottom && item != std::max(0, fromItem)) break;
    if (heading) {
      category = food.category;
      y += lh / 2;
      TextLine(cw, y, 0, width).At(0, CategoryName(category)).Draw(c);
      y += lh;
    }
    TextLine(cw, y, 0, width)
        .Free(2 * cw, gramsEnd - 10 * cw, food.food)
        .EndingAt(gramsEnd, WholePartText(food.grams))
        .EndingAt(perDayEnd, OneDecimal(food.gramsPerDay))
        .EndingAt(servingsEnd, food.servingGrams > 0 ? OneDecimal(food.servings) + " of " +
                                                           WholePartText(food.servingGrams) + " g"
                                                     : std::string("-"))
        .Draw(c);
    y += lh;
  }
  DrawClosing(c);
  // An empty list still gives one page with its column heads, and returns 0 at once.
  return item < count ? item : 0;
}

}  // namespace dietorix
