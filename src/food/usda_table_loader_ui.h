#pragma once
// The USDA table for the food search, read once per run of the program, in the background: the
// first Food Selection dialog starts the reading and every later one finds it done. The reading
// touches no widget; the table reaches a dialog through the future's queued signal, in the
// interface thread.

#include <QFuture>
#include <memory>
#include <string>
#include <vector>

#include "food/usda_table.h"

namespace dietorix {

struct LoadedUsdaTable {
  std::shared_ptr<const UsdaTable> table;  // null when it could not be read
  std::string problem;                     // why not
};

// Where the table is looked for, first found wins: the data folder installed beside the
// program, then the source tree it was built from (both set when the program is configured).
std::vector<std::string> UsdaTablePaths();

// The reading of the table, started at the first call.
QFuture<LoadedUsdaTable> UsdaTableInBackground();

}  // namespace dietorix
