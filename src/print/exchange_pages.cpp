/*
 * Turns a menu into a printed list of exchanges: ExchangeListOf gathers the offers for each used
 * row, and DrawExchangeListPage draws them a page at a time. Pages are linked only by a line
 * number: each call returns the number to pass to the next, and 0 ends the list. The lines are
 * rebuilt on each call, so the same unchanged content must be passed for every page.
 */
#include "print/exchange_pages.h"

#include <algorithm>

#include "domain/ui_text.h"
#include "print/print_text.h"
#include "print/text_line.h"
#include "print/week_pages.h"

namespace dietorix {

namespace {

std::string GramsText(double grams) { return PrintNumberText(grams) + " g"; }

struct ListLine {
  int indent = 0;  // in characters
  std::string text;
};

// Every line of the list below its title, in order.
std::vector<ListLine> LinesOf(const ExchangeListContent& list) {
  std::vector<ListLine> lines;
  for (int r = 0; r < kRows; ++r) {
    const MenuRow& row = list.menu.rows[r];
    if (row.empty()) continue;
    if (!lines.empty()) lines.push_back({0, ""});
    lines.push_back({0, "In place of " + row.label.name + " (" + GramsText(row.grams) + "):"});
    if (list.offers[r].empty()) lines.push_back({2, "no food of the food database"});
    for (const ExchangeOffer& offer : list.offers[r]) {
      const Exchange& e = offer.exchange;
      lines.push_back({2, e.food.name + "  " + GramsText(e.grams[r])});
      if (e.moved == 0) continue;
      std::string with = "with";
      // Names only the used rows whose grams differ from the menu's. The size test picks the
      // separator: "with" alone has 4 characters, so the first food follows a space and later ones
      // a comma, as in "with Butter 12 g, Cream 30 g".
      for (int o = 0; o < kRows; ++o)
        if (o != r && !list.menu.rows[o].empty() && e.grams[o] != list.menu.rows[o].grams)
          with += (with.size() > 4 ? ", " : " ") + list.menu.rows[o].label.name + " " +
                  GramsText(e.grams[o]);
      lines.push_back({4, with});
    }
  }
  return lines;
}

}  // namespace

ExchangeListContent ExchangeListOf(const Menu& menu, const MealAllowance& allowance, double ratio,
                                   const std::vector<ExchangeFood>& foods,
                                   const std::array<std::string, kHeaderLineCount>& header,
                                   const std::string& childName, std::time_t now) {
  ExchangeListContent list;
  list.header = header;
  list.childName = childName;
  list.now = now;
  list.menu = menu;
  for (int r = 0; r < kRows; ++r) {
    if (menu.rows[r].empty()) continue;
    std::vector<ExchangeOffer> offers = ListExchanges(menu, r, allowance, ratio, foods);
    // Cuts from the end, so the order ListExchanges returns decides what is printed.
    if (offers.size() > kPrintedExchanges) offers.resize(kPrintedExchanges);
    list.offers[r] = std::move(offers);
  }
  return list;
}

int DrawExchangeListPage(PrintCanvas& c, const ExchangeListContent& list, int fromLine) {
  const int lh = c.LineHeight(), cw = c.AverageCharWidth(), width = c.PageWidth();
  std::string title = "Exchange List, Menu " + std::to_string(list.menu.number);
  if (!list.menu.name.empty()) title += ": " + list.menu.name;
  int y = DrawPageTop(c, list.header, title, list.childName, list.now) + lh;
  if (fromLine == 0) {
    TextLine(cw, y, 0, width)
        .Free(0, width, "Each food may take the place of the food above it, at the grams given.")
        .Draw(c);
    y += lh * 2;
  }
  const std::vector<ListLine> lines = LinesOf(list);
  // Room for the closing line at the foot of the page.
  const int bottom = c.PageHeight() - 2 * lh;
  std::size_t i = static_cast<std::size_t>(fromLine);
  // A page's first line is drawn even without room for it, so paging always moves on. With a line
  // height of 20 and a page height of 1000, bottom is 960: a later line is drawn at y 940 but not
  // at 941.
  for (; i < lines.size() && (y + lh <= bottom || i == static_cast<std::size_t>(fromLine)); ++i) {
    TextLine(cw, y, 0, width).Free(lines[i].indent * cw, width, lines[i].text).Draw(c);
    y += lh;
  }
  TextLine(cw, c.PageHeight() - lh, 0, width).Centred(Tr("Page", kClosingLine)).Draw(c);
  return i < lines.size() ? static_cast<int>(i) : 0;
}

}  // namespace dietorix
