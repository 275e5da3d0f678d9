/*
 * Turns the week's numbers into the texts of a table. MakeWeekTable reads the week once, has
 * CellOf describe each menu, and collects the menus that hold food but miss the prescription as
 * the cells are made. Days come first and the leftover menus last, which keeps that collection in
 * menu order. Each row ends up with exactly `meals` cells, and CellAt relies on this.
 */
#include "model/week_table.h"

#include "domain/ui_text.h"
#include "menu/exact_balance_reasons.h"
#include "menu/prescription_check.h"
#include "model/week_plan.h"

namespace dietorix {
namespace {

WeekCell CellOf(const Menu& menu, const MealAllowance& allowance, double ratio) {
  WeekCell cell;
  cell.menu = menu.number;
  cell.title = FormatText(Tr("Week", "Menu %1"), {std::to_string(menu.number)});
  if (!menu.name.empty()) cell.title += ": " + menu.name;
  for (const MenuRow& row : menu.rows)
    if (!row.empty())
      cell.foods.push_back(
          FormatText(Tr("Week", "%1 %2 g"), {row.label.name, SentenceFigure(row.grams)}));
  cell.holdsFood = !cell.foods.empty();
  const MenuDeviation deviation = MarkOf(menu, allowance, ratio).deviation;
  cell.within = cell.holdsFood && deviation.Within();
  // Food is tested before measurement, so an empty menu reads "No food" even where there is no
  // prescription either.
  if (!cell.holdsFood) {
    cell.mark = Tr("Week", "No food");
  } else if (!deviation.measured) {
    cell.mark = Tr("Week", "Not measured");
    // Row 1 is looked at first: if it is empty, that is the reason shown, even when the
    // prescription is missing as well.
    cell.markDetail =
        menu.rows[0].empty() ? Tr("Week", "row 1 is empty") : Tr("Week", "no prescription yet");
  } else {
    // The form's note, its verdict on a line of its own so that a narrow cell keeps it whole.
    const std::string note = DeviationNote(deviation);
    // "Within 2 %: ratio -0.3 %" splits into the mark "Within 2 %" and the detail "ratio -0.3 %";
    // the 2 added below skips the colon and the space. A note without a colon becomes the mark
    // whole, since substr then takes everything.
    const std::size_t colon = note.find(": ");
    cell.mark = note.substr(0, colon);
    if (colon != std::string::npos) cell.markDetail = note.substr(colon + 2);
  }
  return cell;
}

// `nutrient` is the untranslated key, looked up here. `unit` brings its own leading space, so
// calories, passed an empty unit, end without a trailing blank.
std::string Against(const char* nutrient, double total, double allowance, const char* unit) {
  return FormatText(Tr("Week", "%1 %2 of %3%4"),
                    {Tr("Week", nutrient), SentenceFigure(total), SentenceFigure(allowance), unit});
}

// Shares its name with the week plan's function that sums menus; the argument type tells them
// apart. This one only formats sums already made.
std::vector<std::string> TotalsOf(const WeekDay& day) {
  return {
      Against(DIETORIX_TEXT("Week", "Protein"), day.totals.protein, day.allowance.protein, " g"),
      Against(DIETORIX_TEXT("Week", "Fat"), day.totals.fat, day.allowance.fat, " g"),
      Against(DIETORIX_TEXT("Week", "Carbohydrate"), day.totals.carbohydrate,
              day.allowance.carbohydrate, " g"),
      Against(DIETORIX_TEXT("Week", "Calories"), day.totals.calories, day.allowance.calories, "")};
}

}  // namespace

std::string WeekCell::Text() const {
  // Menu 0 marks a filler cell of the "More" row, which shows blank.
  if (menu == 0) return {};
  std::string text = title;
  for (const std::string& food : foods) text += "\n" + food;
  text += "\n" + mark;
  return markDetail.empty() ? text : text + "\n" + markDetail;
}

const WeekCell* WeekTable::CellAt(int row, int column) const {
  // The totals column has the index `meals`, so the column test turns it away along with anything
  // beyond the table.
  if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= meals)
    return nullptr;
  return &rows[row].cells[column];
}

WeekTable MakeWeekTable(const ChildDocument& document, int mealsPerDay,
                        const MealAllowance& allowance, double ratio) {
  const Week week = ReadWeek(document, mealsPerDay, allowance);
  WeekTable table;
  // The layout's clamped figure, at least 1, rather than the argument, so that the columns match
  // the cells of each day.
  table.meals = week.layout.mealsPerDay;
  for (int meal = 1; meal <= table.meals; ++meal)
    table.columnTitles.push_back(FormatText(Tr("Week", "Meal %1"), {std::to_string(meal)}));
  table.columnTitles.push_back(Tr("Week", "Day totals"));
  table.anyFood = week.AnyFood();

  // Empty menus are not counted as missing the prescription, though their `within` is false too.
  auto note = [&](const WeekCell& cell) {
    if (cell.holdsFood && !cell.within) table.missing.push_back(cell.menu);
  };
  for (const WeekDay& day : week.days) {
    WeekRow& row = table.rows.emplace_back();
    row.title = FormatText(Tr("Week", "Day %1"), {std::to_string(day.day)});
    for (const Menu& menu : day.meals) note(row.cells.emplace_back(CellOf(menu, allowance, ratio)));
    row.totals = TotalsOf(day);
  }
  // No such row appears when the whole days use up the menus, as at 3 or 7 meals a day.
  if (!week.more.empty()) {
    WeekRow& row = table.rows.emplace_back();
    row.title = Tr("Week", "More");
    for (const Menu& menu : week.more) note(row.cells.emplace_back(CellOf(menu, allowance, ratio)));
    // Pads the row with default cells, whose menu is 0: at 4 meals, menu 21 is followed by three
    // of them. Nothing is cut off, because the leftover menus are fewer than a day's meals.
    row.cells.resize(table.meals);
    row.totals = {Tr("Week", "Not a whole day")};
  }
  return table;
}

std::string EmptyWeekText() {
  return Tr("Week",
            "No menu of this document holds a food yet. Choose the foods of a menu with Food "
            "Selections (Ctrl+F); the week fills as the menus are stored.");
}

std::string MissingMenusText(std::size_t missing) {
  if (missing == 0) return {};
  // Singular and plural are separate whole sentences, so that each can be translated on its own.
  return FormatText(missing == 1 ? Tr("Week",
                                      "%1 stored menu no longer meets the prescription: Edit > "
                                      "Balance All Menus Exactly balances them for the allowance "
                                      "in force.")
                                 : Tr("Week",
                                      "%1 stored menus no longer meet the prescription: Edit > "
                                      "Balance All Menus Exactly balances them for the allowance "
                                      "in force."),
                    {std::to_string(missing)});
}

}  // namespace dietorix
