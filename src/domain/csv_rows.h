#pragma once
// The rows of a CSV text as spreadsheets write it: cells between separators, a cell in double
// quotes may hold the separator, a line break and "" for a quote; blank lines are skipped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dietorix {

struct CsvRow {
  std::size_t line = 0;  // the line of the text the row starts on, from 1
  std::vector<std::string> cells;
};

std::vector<CsvRow> CsvRows(std::string_view text, char separator);

}  // namespace dietorix
