/*
 * Builds a table of cells from a week's menus or a shopping list, and turns such a table into file
 * bytes. The two builders fill rows of ExportCell; the writers look only at whether `number` is
 * set to choose between a bare figure and a quoted or escaped text. ExportBytes leads from table
 * to file, either straight to CSV text or through the ODS entries into a zip archive. Menu and
 * food names become UTF-8 while the cells are made, so the writers handle plain bytes and convert
 * nothing.
 */
#include "model/menu_export.h"

#include "domain/ansi_text.h"
#include "domain/number_text.h"

namespace dietorix {

namespace {

ExportCell Text(std::string text) { return {std::move(text), std::nullopt}; }
// `text` is what both writers print; `number` marks the cell as numeric, so the two must come from
// the same value.
ExportCell Number(double value) { return {ShortestText(value), value}; }

// The cells must keep the order of the header row in MenuExportTable. `food` must arrive as UTF-8,
// while the menu's name is converted here.
std::vector<ExportCell> FigureRow(ExportCell day, ExportCell meal, const Menu& menu,
                                  std::string food, double grams, double protein, double fat,
                                  double carbohydrate, double calories) {
  return {std::move(day),        std::move(meal), Number(menu.number), Text(AnsiToUtf8(menu.name)),
          Text(std::move(food)), Number(grams),   Number(protein),     Number(fat),
          Number(carbohydrate),  Number(calories)};
}

// The menu's food rows and its total row; returns the menu's grams.
double AddMenu(ExportTable& table, const ExportCell& day, const ExportCell& meal,
               const Menu& menu) {
  // Grams are summed from the rows written; the other totals are copied from the menu.
  double grams = 0;
  for (const MenuRow& row : menu.rows) {
    if (row.empty()) continue;
    grams += row.grams;
    table.push_back(FigureRow(day, meal, menu, AnsiToUtf8(row.label.name), row.grams, row.protein,
                              row.fat, row.carbohydrate, row.calories));
  }
  table.push_back(FigureRow(day, meal, menu, kMenuTotalText, grams, menu.totalProtein,
                            menu.totalFat, menu.totalCarbohydrate, menu.totalCalories));
  return grams;
}

// Inner quotes are doubled and the whole field is wrapped in quotes: 5" roll, plain becomes "5""
// roll, plain". A numeric cell goes out bare, which relies on its text holding no comma.
std::string CsvField(const ExportCell& cell) {
  if (cell.number) return cell.text;
  if (cell.text.find_first_of(",\"\r\n") == std::string::npos) return cell.text;
  std::string quoted = "\"";
  for (char c : cell.text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// One pass over the input, so the ampersands of the entities just added are not escaped again. The
// bytes of a multi-byte UTF-8 character never equal one of these four ASCII characters and pass
// through whole.
std::string Xml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Used both as the mimetype entry and as the media type of the manifest's root entry, which have
// to agree.
constexpr char kOdsMime[] = "application/vnd.oasis.opendocument.spreadsheet";

}  // namespace

ExportTable MenuExportTable(const Week& week) {
  ExportTable table;
  table.push_back({Text("Day"), Text("Meal"), Text("Menu"), Text("Menu name"), Text("Food"),
                   Text("Grams"), Text("Protein"), Text("Fat"), Text("Carbohydrate"),
                   Text("Calories")});
  for (const WeekDay& day : week.days) {
    if (!day.AnyFood()) continue;
    double grams = 0;
    // The meal column gives the position in the day, so skipped meals leave a gap: food in the
    // first and third meal gives 1 and 3.
    for (std::size_t m = 0; m < day.meals.size(); ++m) {
      const Menu& menu = day.meals[m];
      if (!HoldsFood(menu)) continue;
      grams += AddMenu(table, Number(day.day), Number(static_cast<double>(m + 1)), menu);
    }
    // Empty texts hold the place of meal, menu and menu name, so the figures stay under their
    // headings. Grams come from the menus just added, the rest from the day's own totals.
    table.push_back({Number(day.day), Text(""), Text(""), Text(""), Text(kDayTotalText),
                     Number(grams), Number(day.totals.protein), Number(day.totals.fat),
                     Number(day.totals.carbohydrate), Number(day.totals.calories)});
  }
  // These menus belong to no whole day, so no day total follows them and the grams AddMenu returns
  // are dropped.
  for (const Menu& menu : week.more)
    if (HoldsFood(menu)) AddMenu(table, Text("more"), Text(""), menu);
  return table;
}

ExportTable ShoppingListTable(const ShoppingList& list) {
  ExportTable table;
  table.push_back(
      {Text("category"), Text("food"), Text("grams"), Text("gramsPerDay"), Text("servings")});
  for (const ShoppingItem& item : list.items)
    table.push_back({Text(CategoryName(item.category)), Text(AnsiToUtf8(item.food)),
                     Number(item.grams), Number(item.gramsPerDay), Number(item.servings)});
  return table;
}

std::string ExportCsv(const ExportTable& table) { return "\xEF\xBB\xBF" + CsvLines(table); }

// The last row ends in CRLF too, and an empty table gives an empty string.
std::string CsvLines(const ExportTable& table) {
  std::string csv;
  for (const auto& row : table) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) csv += ',';
      csv += CsvField(row[i]);
    }
    csv += "\r\n";
  }
  return csv;
}

std::vector<ZipEntry> ExportOdsEntries(const ExportTable& table) {
  std::string content =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<office:document-content"
      " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
      " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
      " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
      " office:version=\"1.2\">"
      "<office:body><office:spreadsheet><table:table table:name=\"Menus\">";
  for (const auto& row : table) {
    content += "<table:table-row>";
    for (const ExportCell& cell : row) {
      // The same text serves as the stored value and the shown one. It skips Xml because it is a
      // formatted number.
      if (cell.number) {
        content += "<table:table-cell office:value-type=\"float\" office:value=\"" + cell.text +
                   "\"><text:p>" + cell.text + "</text:p></table:table-cell>";
      } else if (cell.text.empty()) {
        // An empty cell is still written; leaving it out would shift the later cells of the row to
        // the left.
        content += "<table:table-cell/>";
      } else {
        content += "<table:table-cell office:value-type=\"string\"><text:p>" + Xml(cell.text) +
                   "</text:p></table:table-cell>";
      }
    }
    content += "</table:table-row>";
  }
  content += "</table:table></office:spreadsheet></office:body></office:document-content>\n";

  // The manifest names the package's content files, so an entry added to the returned list needs a
  // line here as well.
  const std::string manifest =
      std::string(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<manifest:manifest"
          " xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
          " manifest:version=\"1.2\">"
          "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\""
          " manifest:media-type=\"") +
      kOdsMime +
      "\"/>"
      "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
      "</manifest:manifest>\n";
  return {{"mimetype", kOdsMime, true},
          {"META-INF/manifest.xml", manifest, false},
          {"content.xml", content, false}};
}

std::optional<std::string> ExportBytes(const ExportTable& table, ExportFormat format,
                                       std::string* error) {
  // CSV cannot fail and leaves `error` untouched; only the archive can give nullopt.
  if (format == ExportFormat::Csv) return ExportCsv(table);
  return ZipArchiveBytes(ExportOdsEntries(table), error);
}

}  // namespace dietorix
