#pragma once
// Foods brought into the food database from a reference table: the USDA abbreviated file by NDB
// number, or a CSV table (a clinic's national table, downloaded by the user) whose header names
// its columns. Every food becomes a food line of one serving and passes the dialog's own check;
// a row that cannot be a food line is refused with its line number and the reason, and the rest
// are saved in one write of the food database, or none of them.
//
// The CSV header's cells are matched by their words, in any case, units and "per 100 g" aside:
//   name          a cell holding "name", else "description", else "food"
//   protein       "protein"
//   fat           "fat" or "lipid" (not "fatty", "acid", "saturated", "trans", "mono", "poly")
//   carbohydrate  "carbohydrate" or "carb"; with "net" it is net of fibre, with "total" or
//                 "difference" it holds the fibre; a bare one says neither
//   fibre         "fibre" or "fiber"
//   energy        "kcal", "calorie" or "energy"; a column in "kj" alone is converted (/ 4.184)
// The figures are per 100 g. Cells are separated by the header's separator (comma, semicolon or
// tab); with a semicolon or tab a decimal comma is read as a decimal point.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "food/food_database.h"
#include "food/usda_table.h"

namespace dietorix {

// What the table's carbohydrate figure holds, as the user says it: Unstated leaves it to the
// header's words (the USDA's carbohydrate by difference holds the fibre).
enum class CarbohydrateBasis { Unstated, Total, Net };

struct ImportOptions {
  double servingGrams = 100;
  CarbohydrateBasis carbohydrate = CarbohydrateBasis::Unstated;
};

struct ImportedFood {
  FoodFields food;
  std::size_t line = 0;  // the table's line the food comes from
  std::string ndb;       // its NDB number, for the USDA table
};

struct RefusedRow {
  std::size_t line = 0;  // 0: the food is not in the table (an NDB number it lacks)
  std::string ndb;
  std::string reason;
};

struct ImportPlan {
  std::string problem;  // why the table as a whole cannot be imported; empty when it can
  std::vector<ImportedFood> foods;
  std::vector<RefusedRow> refused;
};

// The foods of the given NDB numbers, in the order given.
ImportPlan PlanUsdaImport(const UsdaTable& table, const std::vector<std::string>& numbers,
                          const ImportOptions& options);
// The rows of a CSV table, its text as read from the file (UTF-8, or Windows-1252 bytes).
ImportPlan PlanCsvImport(std::string_view text, const ImportOptions& options);

struct ImportResult {
  ImportPlan plan;
  WriteResult written;         // the write of the food database; not ok when nothing could be
  std::vector<bool> replaced;  // per food of the plan: it rewrote a food of its name
};

// Reads the table at `tablePath` (the USDA abbreviated file when `numbers` are given, with
// FOOD_DES.txt beside it; a CSV table otherwise), plans the import and saves the foods into
// `section` of `db` in one write. Nothing is written when the table cannot be read, when the
// plan has a problem or when no row could be imported; `written` then says why.
ImportResult ImportFoods(FoodDatabase& db, const std::string& section, const std::string& tablePath,
                         const std::vector<std::string>& numbers, const ImportOptions& options);

// "line 4: the fat figure "tr" is not a number", "NDB 99999: ..."
std::string DescribeRefusal(const RefusedRow& row);

// Why `text` is not a serving for an import (a number of grams above 0 that a food line holds),
// or empty text.
std::string ServingProblem(std::string_view text, double& grams);

}  // namespace dietorix
