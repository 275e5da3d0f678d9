/*
 * Splits CSV text into rows in one pass over the characters, with quoted as the only state carried
 * from one character to the next within a row.
 */
#include "domain/csv_rows.h"

namespace dietorix {

std::vector<CsvRow> CsvRows(std::string_view text, char separator) {
  std::vector<CsvRow> rows;
  std::size_t line = 1, i = 0;
  while (i < text.size()) {
    CsvRow row{line, {}};
    std::string cell;
    bool quoted = false, end = false;
    while (i < text.size() && !end) {
      char c = text[i++];
      if (quoted) {
        if (c == '"' && i < text.size() && text[i] == '"') {
          cell += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
        } else {
          // A break inside quotes belongs to the cell but still counts, so later rows report their
          // true starting line.
          if (c == '\n') ++line;
          cell += c;
        }
      } else if (c == '"') {
        quoted = true;
      } else if (c == separator) {
        row.cells.push_back(std::move(cell));
        cell.clear();
      } else if (c == '\n') {
        end = true;
        ++line;
      } else if (c != '\r') {
        cell += c;
      }
    }
    // The last cell has no separator after it, so it is added here, also when the text ends
    // without a line break.
    row.cells.push_back(std::move(cell));
    const bool blank =
        row.cells.size() == 1 && row.cells[0].find_first_not_of(" \t") == std::string::npos;
    if (!blank) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace dietorix
