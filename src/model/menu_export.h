#pragma once
// The week's menus as a table others can open: one row per food per menu (day, meal, menu number,
// menu name, food, grams, protein, fat, carbohydrate, calories), each menu closed by its totals and
// each day by the day's, written as CSV or as the content of an OpenDocument spreadsheet.

#include <optional>
#include <string>
#include <vector>

#include "model/shopping_list.h"
#include "model/week_plan.h"
#include "platform/zip_archive.h"

namespace dietorix {

// A cell holds a number or a text (UTF-8).
struct ExportCell {
  std::string text;
  std::optional<double> number;
};
using ExportTable = std::vector<std::vector<ExportCell>>;

inline constexpr char kMenuTotalText[] = "Menu total";
inline constexpr char kDayTotalText[] = "Day total";

// The header row, then the menus holding a food in week order; the menus after the last whole day
// come last, their day "more".
ExportTable MenuExportTable(const Week& week);

// The shopping list as a table: category, food, grams, grams a day, servings.
ExportTable ShoppingListTable(const ShoppingList& list);

// CSV as spreadsheet programs open it: UTF-8 with a byte-order mark, commas, CRLF line ends, a
// field quoted when it holds a comma, a quote or a line break; numbers in the shortest form that
// reads back to the same figure.
std::string ExportCsv(const ExportTable& table);
// The same lines without the byte-order mark, for a file whose texts keep their own encoding.
std::string CsvLines(const ExportTable& table);

// The files of an OpenDocument spreadsheet holding the table, in archive order ("mimetype" first
// and stored uncompressed, as readers of the format look for it).
std::vector<ZipEntry> ExportOdsEntries(const ExportTable& table);

enum class ExportFormat { Csv, Ods };
// The bytes of the file in that format; nullopt with `error` set when the archive cannot be made.
std::optional<std::string> ExportBytes(const ExportTable& table, ExportFormat format,
                                       std::string* error = nullptr);

}  // namespace dietorix
