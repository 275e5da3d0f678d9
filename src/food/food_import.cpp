/*
 * Turns rows of a reference table into food lines of one serving and saves them. ImportFoods reads
 * the table and picks a planner by whether numbers were given. The planner sorts foods into
 * accepted and refused without touching the database, and the accepted ones then go to one
 * SaveFoods call. Both planners share AddFood, which scales the per-100 g figures, validates the
 * line and rejects repeated names through a set that lives as long as the plan. On the CSV path
 * the header is matched to columns and the carbohydrate basis is settled before a data row is
 * read.
 */
#include "food/food_import.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "domain/ansi_text.h"
#include "domain/csv_rows.h"
#include "domain/number_text.h"

namespace dietorix {

namespace {

using Row = CsvRow;

// Text of blanks alone gives an empty string. Line ends are not stripped here, as the set holds
// just space and tab.
std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// The header cell's words, lower case: letters and digits, everything else a break.
std::vector<std::string> Words(std::string_view cell) {
  // "Carbohydrate, by difference (g)" gives carbohydrate, by, difference, g. Bytes outside ASCII
  // also break a word, since the test below takes a-z and 0-9 alone.
  std::vector<std::string> words;
  std::string word;
  for (char c : FoldCase(cell)) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string has no guaranteed content, so it is emptied before the next word is
      // built.
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Whole words are compared, so "fat" does not match a cell that says "fatty".
bool HasWord(const std::vector<std::string>& words, std::initializer_list<const char*> any) {
  for (const std::string& w : words)
    for (const char* a : any)
      if (w == a) return true;
  return false;
}

// Matches the start of a word, which lets "carb" cover both "carbs" and "carbohydrate". A word
// shorter than the prefix cannot match.
bool HasPrefix(const std::vector<std::string>& words, const char* prefix) {
  const std::string_view p(prefix);
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
    return std::string_view(w).substr(0, p.size()) == p;
  });
}

// The largest index value stands for "no such column". It lies past the end of any row, so a
// lookup with it reads as an empty cell instead of a wrong one.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

struct Columns {
  std::size_t name = kNone, protein = kNone, fat = kNone, carbohydrate = kNone, fibre = kNone,
              energy = kNone;
  bool energyInKj = false;
  CarbohydrateBasis carbohydrateSays = CarbohydrateBasis::Unstated;
};

// Walks the header once and keeps the leftmost match for a figure, except for carbohydrate, where
// a higher rank replaces an earlier column. Name and energy are collected by the wording used and
// settled after the loop, because the preferred wording may stand further right. A column that was
// not found stays kNone for the caller to report.
Columns MatchHeader(const std::vector<std::string>& header) {
  Columns c;
  std::size_t description = kNone, food = kNone, kilocalories = kNone, energy = kNone,
              kilojoules = kNone;
  int carbohydrateRank = -1;  // net 2, total 1, bare 0: the clearest column wins
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::vector<std::string> w = Words(header[i]);
    auto first = [&](std::size_t& column) {
      if (column == kNone) column = i;
    };
    // These tests are independent, so one cell may serve several: "Food name" sets both the name
    // and the food candidate.
    if (HasWord(w, {"name"})) first(c.name);
    if (HasWord(w, {"description"})) first(description);
    if (HasWord(w, {"food"})) first(food);
    if (HasPrefix(w, "protein")) first(c.protein);
    if (HasWord(w, {"fat", "fats", "lipid", "lipids"}) &&
        !HasWord(w, {"fatty", "acid", "acids", "saturated", "trans", "mono", "poly", "fa"}))
      first(c.fat);
    // Fibre is tested before carbohydrate, so a cell that mentions both is taken as the fibre
    // column.
    if (HasPrefix(w, "fibre") || HasPrefix(w, "fiber")) {
      first(c.fibre);
    } else if (HasPrefix(w, "carb")) {
      const int rank = HasWord(w, {"net"}) ? 2 : HasWord(w, {"total", "difference"}) ? 1 : 0;
      // Strictly greater keeps the leftmost of equal columns. With "Carbohydrate, total" followed
      // by "Net carbs" the rank goes from 1 to 2 and the second column wins; in the reverse order
      // the net column stays.
      if (rank > carbohydrateRank) {
        carbohydrateRank = rank;
        c.carbohydrate = i;
        c.carbohydrateSays = rank == 2   ? CarbohydrateBasis::Net
                             : rank == 1 ? CarbohydrateBasis::Total
                                         : CarbohydrateBasis::Unstated;
      }
    }
    // A cell naming both units, such as "Energy (kcal/kJ)", counts as kcal because that test comes
    // first.
    if (HasWord(w, {"kcal"}) || HasPrefix(w, "calor")) {
      first(kilocalories);
    } else if (HasWord(w, {"kj"})) {
      first(kilojoules);
    } else if (HasWord(w, {"energy"})) {
      first(energy);
    }
  }
  // A column in kcal first, then one that names no unit, then kJ.
  c.energy = kilocalories != kNone ? kilocalories : energy;
  if (c.name == kNone) c.name = description != kNone ? description : food;
  // The kJ column is used when neither other candidate exists, and the flag is set along with it
  // so that the caller converts exactly this case.
  if (c.energy == kNone && kilojoules != kNone) {
    c.energy = kilojoules;
    c.energyInKj = true;
  }
  return c;
}

// A figure of the table: digits with one decimal point (or, with `decimalComma`, comma), blanks
// around it. Nothing for anything else: "tr", "<0.5", "N", an exponent, a sign.
std::optional<double> Figure(std::string_view cell, bool decimalComma) {
  std::string text = Trimmed(cell);
  // After this step a cell has one notation: "12,5" becomes "12.5". "1.234,5" becomes "1.234.5"
  // and is refused below for its second point.
  if (decimalComma) std::replace(text.begin(), text.end(), ',', '.');
  bool digits = false, point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Catches an empty cell and a lone ".", which pass the character loop without a digit.
  if (!digits) return std::nullopt;
  return StrictTextToDouble(text);
}

// The name as a food line holds it: Windows-1252 (a UTF-8 name converted, other bytes taken as
// they are), cut to a line's length.
std::string NameOfRow(std::string_view cell) {
  std::string name = Trimmed(cell);
  // The validity test comes first because Windows-1252 bytes would otherwise be converted as if
  // they were UTF-8. If the conversion gives nothing, the name stays as it was.
  if (IsValidUtf8(name))
    if (std::optional<std::string> ansi = Utf8ToAnsi(name)) name = *ansi;
  return FoodLineName(name);
}

// The food line of one food given per 100 g; its problem, or empty text.
std::string AddFood(ImportPlan& plan, ImportedFood food, std::set<std::string>& names,
                    double protein, double fat, double carbohydrate, double energy, double grams) {
  const std::string name = food.food.name;
  // Replaces all the label fields at once; the line and NDB number beside them in ImportedFood are
  // kept for the plan.
  food.food = ScaledFoodLine(name, grams, protein, fat, carbohydrate, energy);
  if (std::optional<std::string> refused = ValidateFoodLabel(food.food)) {
    std::string reason = *refused;
    // The validator's text may hold carriage returns, which the report uses to separate refusals,
    // so they become blanks.
    std::replace(reason.begin(), reason.end(), '\r', ' ');
    return reason;
  }
  // The name is entered after validation, so a refused food does not block a later one of the same
  // name. Names are compared in their food-line form: two long names that shorten to the same text
  // count as one, and the first stays.
  if (!names.insert(name).second)
    return "a food named \"" + name + "\" is already among the foods imported";
  plan.foods.push_back(std::move(food));
  return {};
}

}  // namespace

std::string ServingProblem(std::string_view text, double& grams) {
  // A decimal comma is not accepted here: "1,5" is refused, "1.5" passes. `grams` is written on
  // success alone, so a caller's default survives a refusal.
  std::optional<double> value = Figure(text, false);
  if (!value || *value <= 0 || Trimmed(text).size() > kFoodValueChars)
    return "The serving must be a number of grams above 0, for example 100.";
  grams = *value;
  return {};
}

ImportPlan PlanUsdaImport(const UsdaTable& table, const std::vector<std::string>& numbers,
                          const ImportOptions& options) {
  ImportPlan plan;
  // Shared by all foods of this plan: a number given twice is refused the second time, because its
  // name is already taken.
  std::set<std::string> names;
  for (const std::string& number : numbers) {
    const UsdaFood* food = table.Find(number);
    if (!food) {
      plan.refused.push_back({0, number, "not in the table"});
      continue;
    }
    auto refuse = [&](const std::string& reason) {
      plan.refused.push_back({food->line, food->ndb, reason});
    };
    // Names the first figure absent. Getting past this check is what makes the dereferences below
    // valid.
    const char* missing = !food->protein        ? "protein"
                          : !food->fat          ? "fat"
                          : !food->carbohydrate ? "carbohydrate"
                          : !food->energy       ? "energy"
                                                : nullptr;
    if (missing) {
      refuse(std::string("the table holds no ") + missing + " figure for it");
      continue;
    }
    // Without a fibre figure the carbohydrate is total carbohydrate, fibre unknown.
    if (!food->fibre && *food->carbohydrate > 0 &&
        options.carbohydrate == CarbohydrateBasis::Unstated) {
      // A carbohydrate figure of 0 does not get here, as no fibre could lower it. A food with 12 g
      // and no fibre figure waits until the user states a basis.
      refuse("the table gives no fibre for it: say how to count its carbohydrate (total or net)");
      continue;
    }
    ImportedFood imported{{FoodLineName(food->name), "", "", "", "", ""}, food->line, food->ndb};
    if (std::string reason = AddFood(plan, std::move(imported), names, *food->protein, *food->fat,
                                     *food->NetCarbohydrate(), *food->energy, options.servingGrams);
        !reason.empty())
      refuse(reason);
  }
  return plan;
}

ImportPlan PlanCsvImport(std::string_view text, const ImportOptions& options) {
  ImportPlan plan;
  // The UTF-8 byte order mark belongs to no cell, so it is dropped before the text is split.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::string_view first = text.substr(0, text.find('\n'));
  const auto count = [&](char c) { return std::count(first.begin(), first.end(), c); };
  // The header line alone decides, and ties fall to the comma. "Name;Protein,
  // total;Fat;Carbs;kcal" has 4 semicolons against 1 comma, so the semicolon separates and a
  // decimal comma is allowed in the figures.
  const char separator = count('\t') > std::max(count(','), count(';')) ? '\t'
                         : count(';') > count(',')                      ? ';'
                                                                        : ',';
  const bool decimalComma = separator != ',';
  std::vector<Row> rows = CsvRows(text, separator);
  if (rows.empty()) {
    plan.problem = "The table is empty.";
    return plan;
  }
  const Columns c = MatchHeader(rows.front().cells);
  // Fibre is left out because a table may do without it; whether that matters depends on the basis
  // settled below. With several columns absent, the message names the first in this order.
  const std::pair<std::size_t, const char*> needed[] = {{c.name, "name"},
                                                        {c.protein, "protein"},
                                                        {c.fat, "fat"},
                                                        {c.carbohydrate, "carbohydrate"},
                                                        {c.energy, "energy"}};
  for (const auto& [column, what] : needed) {
    if (column == kNone) {
      plan.problem = std::string("The table's header names no ") + what + " column.";
      return plan;
    }
  }
  // The user's statement overrides the header's wording.
  CarbohydrateBasis basis = options.carbohydrate != CarbohydrateBasis::Unstated
                                ? options.carbohydrate
                                : c.carbohydrateSays;
  if (basis == CarbohydrateBasis::Unstated) {
    plan.problem =
        "The table's carbohydrate column does not say whether it holds the fibre: import it "
        "with the carbohydrate counted as total (fibre included) or as net (fibre left out).";
    return plan;
  }
  // For a net basis a fibre column is ignored, since taking it off would count the fibre twice.
  const bool subtractFibre = basis == CarbohydrateBasis::Total && c.fibre != kNone;
  // A total that comes from the header needs fibre to become net. When the user has stated the
  // total, the import goes on and the whole figure counts as carbohydrate.
  if (basis == CarbohydrateBasis::Total && c.fibre == kNone &&
      options.carbohydrate == CarbohydrateBasis::Unstated) {
    plan.problem =
        "The table gives total carbohydrate without fibre: import it with the carbohydrate "
        "counted as total (all of it as carbohydrate) or as net.";
    return plan;
  }
  std::set<std::string> names;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const Row& row = rows[r];
    auto cell = [&](std::size_t column) {
      // A row shorter than the header gives an empty cell here, which is then refused as a figure
      // not given instead of being read out of range.
      return column < row.cells.size() ? std::string_view(row.cells[column]) : std::string_view();
    };
    auto refuse = [&](const std::string& reason) {
      plan.refused.push_back({row.line, "", reason});
    };
    // The order fixes the indexes used below: values[2] is carbohydrate and values[4] is fibre.
    // Fibre stands last so that the loop can stop before it.
    const std::pair<std::size_t, const char*> figures[] = {{c.protein, "protein"},
                                                           {c.fat, "fat"},
                                                           {c.carbohydrate, "carbohydrate"},
                                                           {c.energy, "energy"},
                                                           {c.fibre, "fibre"}};
    double values[5] = {0, 0, 0, 0, 0};
    std::string reason;
    for (int k = 0; k < 5 && reason.empty(); ++k) {
      // Fibre cells that are not used are not read either, so a "tr" there does not refuse the
      // row.
      if (k == 4 && !subtractFibre) break;
      std::optional<double> value = Figure(cell(figures[k].first), decimalComma);
      if (!value) {
        const std::string shown = Trimmed(cell(figures[k].first));
        reason = shown.empty() ? std::string("no ") + figures[k].second + " figure"
                               : std::string("the ") + figures[k].second + " figure \"" + shown +
                                     "\" is not a number";
      } else {
        values[k] = *value;
      }
    }
    if (!reason.empty()) {
      refuse(reason);
      continue;
    }
    // Rounded figures can put the fibre above the total: 2.1 less 2.3 would give -0.2 and counts
    // as 0.
    const double carbohydrate = std::max(0.0, values[2] - (subtractFibre ? values[4] : 0));
    // For example, 1046 kJ / 4.184 = 250 kcal.
    const double energy = c.energyInKj ? values[3] / 4.184 : values[3];
    ImportedFood imported{{NameOfRow(cell(c.name)), "", "", "", "", ""}, row.line, ""};
    if (reason = AddFood(plan, std::move(imported), names, values[0], values[1], carbohydrate,
                         energy, options.servingGrams);
        !reason.empty())
      refuse(reason);
  }
  return plan;
}

ImportResult ImportFoods(FoodDatabase& db, const std::string& section, const std::string& tablePath,
                         const std::vector<std::string>& numbers, const ImportOptions& options) {
  ImportResult result;
  auto fail = [&](std::string why) {
    result.written = {false, std::move(why)};
    return result;
  };
  // The numbers alone choose the format: with none, the file is read as CSV whatever its name.
  if (!numbers.empty()) {
    std::string error;
    std::optional<UsdaTable> table = UsdaTable::Load(tablePath, &error);
    if (!table) return fail(error);
    result.plan = PlanUsdaImport(*table, numbers, options);
  } else {
    std::ifstream in(tablePath, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    // The input stream is tested, not `bytes`: copying an empty file marks `bytes` as failed
    // although the reading worked. Such a file goes on to the plan, which reports an empty table.
    if (!in || in.bad()) return fail("The table " + tablePath + " cannot be read.");
    result.plan = PlanCsvImport(bytes.str(), options);
  }
  if (!result.plan.problem.empty()) return fail(result.plan.problem);
  // The plan stays in the result, so the caller can still list why the rows were refused.
  if (result.plan.foods.empty()) return fail("No food of " + tablePath + " could be imported.");
  std::vector<FoodFields> foods;
  // Copied in plan order, so entry i of `replaced` belongs to plan.foods[i].
  for (const ImportedFood& food : result.plan.foods) foods.push_back(food.food);
  result.written = db.SaveFoods(section, foods, &result.replaced);
  return result;
}

std::string DescribeRefusal(const RefusedRow& row) {
  std::string where = row.line ? "line " + std::to_string(row.line) : std::string();
  if (!row.ndb.empty())
    where += (where.empty() ? "NDB " : " (NDB ") + row.ndb + (row.line ? ")" : "");
  return where + ": " + row.reason;
}

}  // namespace dietorix
