#pragma once
// The USDA reference table (Standard Reference, release 28): the abbreviated file ABBREV.txt, one
// line per food with its figures per 100 g of edible portion and two household measures, joined
// with the long descriptions and energy factors of FOOD_DES.txt. Both files are the USDA's own:
// fields between "^", text between "~", CRLF line ends (blank lines between the records of some
// copies), and an empty field where the table holds no value.
//
// The table is read once and kept as it is; searching it is a pass over names folded to lower
// case at load time, so that a search typed letter by letter never waits for the disk.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "food/food_database.h"

namespace dietorix {

struct HouseholdMeasure {
  double grams = 0;
  std::string description;  // "1 tbsp", "1 cup, chopped"
};

struct UsdaFood {
  std::string ndb;        // the NDB number as the table writes it, five digits ("01053")
  std::string name;       // FOOD_DES's long description, or the short one where it has none
  std::string shortName;  // ABBREV's own description ("CREAM,FLUID,HVY WHIPPING")
  std::string group;      // the food group code ("0100")
  std::size_t line = 0;   // its line in ABBREV.txt
  // Per 100 g; nothing where the table holds no value.
  std::optional<double> energy;  // kcal
  std::optional<double> protein, fat, carbohydrate, fibre;
  // The food's own energy factors (kcal per g of protein, fat and TOTAL carbohydrate); nothing
  // where FOOD_DES gives none.
  std::optional<double> proteinFactor, fatFactor, carbohydrateFactor;
  std::vector<HouseholdMeasure> measures;  // the table's household measures, first one first

  // Carbohydrate by difference minus total dietary fibre, never below 0; nothing without a
  // carbohydrate figure. A missing fibre figure counts as no fibre.
  std::optional<double> NetCarbohydrate() const;
  // Energy per 100 g from protein, fat and total carbohydrate with the food's own factors, 4, 9
  // and 4 where it has none: the way the table computed its own energy figure.
  double FactorEnergy() const;
};

class UsdaTable {
 public:
  UsdaTable() = default;
  // Both files' text. A line that is not a food line is skipped and, when `problems` is given,
  // named there with its line number; a description line joins the food of its number only.
  static UsdaTable Parse(std::string_view abbrev, std::string_view descriptions,
                         std::vector<std::string>* problems = nullptr);
  // Reads ABBREV.txt and, beside it, FOOD_DES.txt (missing: the short descriptions serve as
  // names). Nothing, with the reason in `error`, when ABBREV.txt cannot be read.
  static std::optional<UsdaTable> Load(const std::string& abbrevPath, std::string* error = nullptr);

  const std::vector<UsdaFood>& Foods() const { return foods_; }
  std::size_t Size() const { return foods_.size(); }
  // The food of that NDB number, written with or without its leading zeros; nothing when the
  // table does not hold it.
  const UsdaFood* Find(std::string_view ndb) const;
  // The foods whose long or short name holds every word of `query`, in any order and any case,
  // in table order (at most `limit`). A query without words finds nothing.
  std::vector<const UsdaFood*> Search(std::string_view query,
                                      std::size_t limit = static_cast<std::size_t>(-1)) const;

 private:
  std::vector<UsdaFood> foods_;
  std::vector<std::string> folded_;  // name and short name, lower case, one text per food
  std::unordered_map<std::string, std::size_t> byNumber_;  // NDB number without leading zeros
};

// The words of a search, folded to lower case (ASCII letters; other bytes as they are).
std::vector<std::string> SearchWords(std::string_view query);
// Whether `foldedText` (already lower case) holds every one of `words`, each anywhere in it.
bool HoldsAllWords(std::string_view foldedText, const std::vector<std::string>& words);
// `text` with its ASCII letters in lower case.
std::string FoldCase(std::string_view text);

// A table name made into a food line's name: commas and "^" (which a food line cannot hold)
// become spaces, runs of spaces one, and the name is cut to the 35 characters a line allows, at
// a word's end where one lies in its second half.
std::string FoodLineName(std::string_view name);

// The food line of `grams` of a food given per 100 g: protein, fat and carbohydrate with one
// decimal, energy in whole kcal, the serving as a whole or decimal number as given.
FoodFields ScaledFoodLine(const std::string& name, double grams, double protein, double fat,
                          double carbohydrate, double energy);

}  // namespace dietorix
