/*
 * Turns the text of the two USDA files into a searchable list of foods, and a chosen food's name
 * and figures into a food line. Load reads the files and hands them to Parse, which builds the
 * foods from ABBREV.txt first, then lets FOOD_DES.txt fill in names, groups and factors, and folds
 * the names last. Find goes through an index keyed by the number without leading zeros, while
 * Search scans the folded names. Both return pointers into the table's own foods, so the table
 * must outlive their use. FoodLineName and ScaledFoodLine need no table.
 */
#include "food/usda_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dietorix {

namespace {

// ABBREV.txt's fields, counted from 0.
constexpr std::size_t kAbbrevFields = 53;
// Field 0 is the NDB number in both files, so kNumber serves for either. From kFirstMeasure on,
// grams and description alternate: 48 and 49, then 50 and 51.
constexpr std::size_t kNumber = 0, kShortName = 1, kEnergy = 3, kProtein = 4, kFat = 5,
                      kCarbohydrate = 7, kFibre = 8, kFirstMeasure = 48;
// FOOD_DES.txt's.
constexpr std::size_t kDescriptionFields = 14;
constexpr std::size_t kGroup = 1, kLongName = 2, kProteinFactor = 11, kFatFactor = 12,
                      kCarbohydrateFactor = 13;

// Calls `line(text, number)` for each line that holds something, its CR taken off.
template <typename Fn>
void ForEachLine(std::string_view text, Fn line) {
  std::size_t number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view one = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank lines are counted though not handed on, so the number matches the line in the file.
    ++number;
    if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
    if (!one.empty()) line(one, number);
  }
}

// Empty fields are kept, since the callers go by position: "a^^b" gives "a", "" and "b". The views
// point into the line and live no longer than its text.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  for (;;) {
    std::size_t end = line.find('^', pos);
    // At the last field end is npos; the length is then far too large and substr cuts it to what
    // remains.
    fields.push_back(line.substr(pos, end - pos));
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return fields;
}

// A text field without its "~" marks.
std::string_view Text(std::string_view field) {
  // The size check keeps a lone "~" from counting as both opening and closing mark; "~~" gives an
  // empty text.
  if (field.size() >= 2 && field.front() == '~' && field.back() == '~')
    return field.substr(1, field.size() - 2);
  return field;
}

// Nothing for an empty field; `bad` is set for a field that is not a number.
std::optional<double> Figure(std::string_view field, bool& bad) {
  // `bad` is set but never cleared here, so a caller can read several fields with one flag and
  // test it once at the end.
  if (field.empty()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be used up, so "12.5g" is refused. from_chars also accepts "inf" and
  // "nan", which isfinite turns away.
  if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) {
    bad = true;
    return std::nullopt;
  }
  return value;
}

// "01053" becomes "1053", and a number of zeros alone becomes "0" rather than an empty key.
std::string WithoutLeadingZeros(std::string_view number) {
  std::size_t first = number.find_first_not_of('0');
  return first == std::string_view::npos ? std::string("0") : std::string(number.substr(first));
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Binary mode leaves the line ends as they are; ForEachLine takes off the CR. An empty file counts
// as read, because only the buffer's state notices that nothing was copied.
bool ReadWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bytes = std::move(buffer).str();
  return !in.bad();
}

}  // namespace

std::optional<double> UsdaFood::NetCarbohydrate() const {
  if (!carbohydrate) return std::nullopt;
  // Rounded figures can put fibre above carbohydrate: 5 g with 7 g of fibre gives 0, not -2.
  return std::max(0.0, *carbohydrate - fibre.value_or(0));
}

double UsdaFood::FactorEnergy() const {
  // A missing figure counts as 0 g. With the default factors, 3 g protein, 36 g fat and 3 g
  // carbohydrate give 12 + 324 + 12 = 348 kcal.
  return proteinFactor.value_or(4) * protein.value_or(0) + fatFactor.value_or(9) * fat.value_or(0) +
         carbohydrateFactor.value_or(4) * carbohydrate.value_or(0);
}

UsdaTable UsdaTable::Parse(std::string_view abbrev, std::string_view descriptions,
                           std::vector<std::string>* problems) {
  UsdaTable table;
  auto refuse = [&](const char* file, std::size_t line, const std::string& why) {
    if (problems)
      problems->push_back(std::string(file) + " line " + std::to_string(line) + ": " + why);
  };
  ForEachLine(abbrev, [&](std::string_view line, std::size_t number) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != kAbbrevFields) {
      refuse("ABBREV.txt", number, std::to_string(f.size()) + " fields instead of 53");
      return;
    }
    UsdaFood food;
    food.line = number;
    food.ndb = std::string(Text(f[kNumber]));
    if (!AllDigits(food.ndb)) {
      refuse("ABBREV.txt", number, "no NDB number");
      return;
    }
    std::string key = WithoutLeadingZeros(food.ndb);
    // The key has no leading zeros, so "01053" and "1053" are the same food; the first line stands
    // and the later one is refused.
    if (table.byNumber_.count(key)) {
      refuse("ABBREV.txt", number, "NDB number " + food.ndb + " twice");
      return;
    }
    food.shortName = std::string(Text(f[kShortName]));
    // The short name serves until a description line brings a longer one.
    food.name = food.shortName;
    bool bad = false;
    food.energy = Figure(f[kEnergy], bad);
    food.protein = Figure(f[kProtein], bad);
    food.fat = Figure(f[kFat], bad);
    food.carbohydrate = Figure(f[kCarbohydrate], bad);
    food.fibre = Figure(f[kFibre], bad);
    // Runs twice, for m = 48 and m = 50. A measure without a positive weight is left out, as no
    // serving could be made from it.
    for (std::size_t m = kFirstMeasure; m + 1 < kFirstMeasure + 4; m += 2) {
      std::optional<double> grams = Figure(f[m], bad);
      if (grams && *grams > 0) food.measures.push_back({*grams, std::string(Text(f[m + 1]))});
    }
    // One unreadable figure refuses the whole food. Nothing has entered the table by this point,
    // so no half-filled food remains.
    if (bad) {
      refuse("ABBREV.txt", number, "a figure that is not a number");
      return;
    }
    // The size before push_back is the index the food is about to take, so the number must be
    // entered first.
    table.byNumber_.emplace(std::move(key), table.foods_.size());
    table.foods_.push_back(std::move(food));
  });
  ForEachLine(descriptions, [&](std::string_view line, std::size_t number) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != kDescriptionFields) {
      refuse("FOOD_DES.txt", number, std::to_string(f.size()) + " fields instead of 14");
      return;
    }
    auto at = table.byNumber_.find(WithoutLeadingZeros(Text(f[kNumber])));
    if (at == table.byNumber_.end()) return;  // a description of a food the table leaves out
    UsdaFood& food = table.foods_[at->second];
    bool bad = false;
    // The factors are read into locals and stored after the check, so a refused line leaves the
    // food unchanged.
    std::optional<double> protein = Figure(f[kProteinFactor], bad);
    std::optional<double> fat = Figure(f[kFatFactor], bad);
    std::optional<double> carbohydrate = Figure(f[kCarbohydrateFactor], bad);
    if (bad) {
      refuse("FOOD_DES.txt", number, "an energy factor that is not a number");
      return;
    }
    food.group = std::string(Text(f[kGroup]));
    if (!Text(f[kLongName]).empty()) food.name = std::string(Text(f[kLongName]));
    food.proteinFactor = protein;
    food.fatFactor = fat;
    food.carbohydrateFactor = carbohydrate;
  });
  // Folding waits until the long names are in. folded_[i] belongs to foods_[i], which Search
  // relies on. The line feed between the names keeps a word from matching across their border,
  // since SearchWords never leaves one inside a word.
  table.folded_.reserve(table.foods_.size());
  for (const UsdaFood& food : table.foods_)
    table.folded_.push_back(FoldCase(food.name) + '\n' + FoldCase(food.shortName));
  return table;
}

std::optional<UsdaTable> UsdaTable::Load(const std::string& abbrevPath, std::string* error) {
  std::string abbrev, descriptions;
  if (!ReadWhole(abbrevPath, abbrev)) {
    if (error) *error = "The table " + abbrevPath + " cannot be read.";
    return std::nullopt;
  }
  const std::filesystem::path beside =
      std::filesystem::path(abbrevPath).parent_path() / "FOOD_DES.txt";
  // A partly read file is dropped as a whole, so the foods then keep their short names.
  if (!ReadWhole(beside.string(), descriptions)) descriptions.clear();
  return Parse(abbrev, descriptions);
}

const UsdaFood* UsdaTable::Find(std::string_view ndb) const {
  // Without this check an empty number would be looked up as "0".
  if (!AllDigits(ndb)) return nullptr;
  auto at = byNumber_.find(WithoutLeadingZeros(ndb));
  return at == byNumber_.end() ? nullptr : &foods_[at->second];
}

std::vector<const UsdaFood*> UsdaTable::Search(std::string_view query, std::size_t limit) const {
  std::vector<const UsdaFood*> found;
  const std::vector<std::string> words = SearchWords(query);
  // HoldsAllWords is true for an empty list of words, so without this return a blank query would
  // find every food up to the limit.
  if (words.empty()) return found;
  for (std::size_t i = 0; i < foods_.size() && found.size() < limit; ++i)
    if (HoldsAllWords(folded_[i], words)) found.push_back(&foods_[i]);
  return found;
}

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

std::vector<std::string> SearchWords(std::string_view query) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  // The comma separates words as the space does, because table names are joined by commas: "Cream,
  // heavy" gives "cream" and "heavy".
  auto space = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r'; };
  while (pos < query.size()) {
    while (pos < query.size() && space(query[pos])) ++pos;
    std::size_t end = pos;
    while (end < query.size() && !space(query[end])) ++end;
    if (end > pos) words.push_back(FoldCase(query.substr(pos, end - pos)));
    pos = end;
  }
  return words;
}

bool HoldsAllWords(std::string_view foldedText, const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
    // A part of a word is enough: "whip" finds "whipping".
    return foldedText.find(word) != std::string_view::npos;
  });
}

std::string FoodLineName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == ',' || c == '^' || c == '\t' || c == '\r' || c == '\n') c = ' ';
    // Drops leading and repeated spaces, so "CREAM,FLUID,HVY WHIPPING" becomes "CREAM FLUID HVY
    // WHIPPING".
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.size() <= kFoodNameChars) return out;
  // The search starts at the position just past the limit, so a word that ends exactly at the
  // limit is kept whole. A space in the first half would cost too much of the name, and the cut
  // then falls inside the word.
  std::size_t cut = out.rfind(' ', kFoodNameChars);
  if (cut == std::string::npos || cut < kFoodNameChars / 2) cut = kFoodNameChars;
  out.resize(cut);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

FoodFields ScaledFoodLine(const std::string& name, double grams, double protein, double fat,
                          double carbohydrate, double energy) {
  auto oneDecimal = [&](double per100) {
    char text[32];
    double value = per100 * grams / 100.0;
    std::snprintf(text, sizeof text, "%.1f", value);
    // A tiny negative value prints as "-0.0"; the line gets "0.0" instead.
    return std::string(std::string_view(text) == "-0.0" ? "0.0" : text);
  };
  char kcal[32], serving[32];
  // round takes halves away from zero, where "%.0f" alone would usually take them to the even
  // number: 50 kcal per 100 g at 25 g is 12.5 and gives "13", not "12".
  std::snprintf(kcal, sizeof kcal, "%.0f", std::round(energy * grams / 100.0));
  std::snprintf(serving, sizeof serving, "%.6g", grams);
  return {name,
          std::string(serving),
          oneDecimal(protein),
          oneDecimal(fat),
          oneDecimal(carbohydrate),
          std::string(kcal)};
}

}  // namespace dietorix
