#include "food/food_database.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>

#include "domain/ansi_text.h"
#include "domain/number_text.h"
#include "domain/ui_text.h"

namespace dietorix {

namespace {

const std::array<FoodCategoryInfo, 8> kCategories{{
    {FoodCategory::Dairy, "Dairy", DIETORIX_TEXT("Food", "Dairy"), 198},
    {FoodCategory::Fish, "Fish", DIETORIX_TEXT("Food", "Fish"), 199},
    {FoodCategory::Meat, "Meat", DIETORIX_TEXT("Food", "Meat"), 200},
    {FoodCategory::Fruit, "Fruit", DIETORIX_TEXT("Food", "Fresh Fruit"), 201},
    {FoodCategory::Vegetables, "Vegetables", DIETORIX_TEXT("Food", "Vegetables"), 202},
    {FoodCategory::Baby, "Baby", DIETORIX_TEXT("Food", "Baby"), 203},
    {FoodCategory::Prepared, "Prepared", DIETORIX_TEXT("Food", "Prepared"), 204},
    {FoodCategory::Misc, "Misc", DIETORIX_TEXT("Food", "Misc."), 205},
}};

constexpr std::size_t kCountChars = 9;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// "%u" on a count: white space, optional sign, digits. A negative count means no foods.
unsigned ScanCount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint64_t v = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    digits = true;
    v = v * 10 + static_cast<unsigned>(text[i] - '0');
    if (v > UINT_MAX) v = UINT_MAX;
  }
  if (!digits || negative) return 0;
  return static_cast<unsigned>(v);
}

std::string Key(unsigned i) { return std::to_string(i); }

unsigned CountIn(const IniDocument& doc, std::string_view section) {
  auto v = doc.Find(section, "0");
  return v ? ScanCount(*v) : 0;
}

// The line of food i as the 150-byte read gives it.
std::string_view LineIn(const IniDocument& doc, std::string_view section, unsigned i) {
  auto v = doc.Find(section, Key(i));
  if (!v) return {};
  return v->substr(0, std::min(v->size(), kFoodLineChars));
}

// Field 1 alone, as SplitFoodLine gives it, without building the other five.
std::string_view NameOf(std::string_view line) {
  line = line.substr(0, std::min(line.size(), kFoodLineChars));
  return line.substr(0, line.find(','));
}

struct PresentFood {
  unsigned position;
  std::size_t at;         // its line in the document
  std::string_view line;  // the whole value
};

// The count is only a number in the file: "0=4000000000" over three foods must not make an
// operation walk four thousand million keys. The foods that are there, 1 to n, in key order,
// each as the lookups find it (the first line of its key).
void ForEachPresentFood(const IniDocument& doc, std::string_view section, unsigned n,
                        const std::function<void(const PresentFood& food)>& visit) {
  doc.ForEachNumberedKey(section, n, [&](std::uint64_t i, const IniDocument::KeyLine& key) {
    visit({static_cast<unsigned>(i), key.line, key.value});
  });
}

// Positions 1 to n as a list shows them, a missing key as an empty food. A count above the
// number of lines in the file cannot be true, and the positions beyond those lines are not
// listed.
unsigned ListedCount(const IniDocument& doc, std::string_view section) {
  unsigned n = CountIn(doc, section);
  return static_cast<unsigned>(std::min<std::uint64_t>(n, doc.LineCount()));
}

// The line of every listed position in order, whole as stored; empty where a key is missing.
void ForEachListedLine(const IniDocument& doc, std::string_view section,
                       const std::function<void(std::string_view line)>& visit) {
  const unsigned n = ListedCount(doc, section);
  std::uint64_t next = 1;
  doc.ForEachNumberedKey(section, n, [&](std::uint64_t i, const IniDocument::KeyLine& key) {
    for (; next < i; ++next) visit({});
    visit(key.value);
    ++next;
  });
  for (; next <= n; ++next) visit({});
}

// A count lower than the keys present (a file edited by hand) puts a food the user typed at key
// n + 1; appending there would replace it without a word.
std::string HiddenFoodProblem(const IniDocument& doc, std::string_view section, unsigned n,
                              const std::string& path, const char* action) {
  auto v = doc.Find(section, Key(n + 1));
  if (!v || v->empty()) return {};
  return "The " + std::string(section) + " category of " + path +
         " lists more foods than its count (key 0) says. Correct the count in the file, then " +
         action + " again.";
}

const char* const kFieldNames[6] = {"Name", "Serving",      "Protein",
                                    "Fat",  "Carbohydrate", "Calories"};

}  // namespace

const std::array<FoodCategoryInfo, 8>& FoodCategories() { return kCategories; }

const FoodCategoryInfo& CategoryInfo(FoodCategory category) {
  for (const auto& info : kCategories)
    if (info.category == category) return info;
  return kCategories[0];
}

std::optional<FoodCategory> CategoryFromButtonId(int buttonId) {
  for (const auto& info : kCategories)
    if (info.buttonId == buttonId) return info.category;
  return std::nullopt;
}

std::optional<FoodCategory> CategoryFromSection(std::string_view section) {
  for (const auto& info : kCategories)
    if (section == info.section) return info.category;
  return std::nullopt;
}

std::string ComposeFoodLine(const FoodFields& f) {
  std::string line;
  line.reserve(f.name.size() + f.serving.size() + f.protein.size() + f.fat.size() +
               f.carbohydrate.size() + f.calories.size() + 5);
  line += f.name;
  for (const std::string* s : {&f.serving, &f.protein, &f.fat, &f.carbohydrate, &f.calories}) {
    line += ',';
    line += *s;
  }
  return line;
}

FoodFields SplitFoodLine(std::string_view line) {
  line = line.substr(0, std::min(line.size(), kFoodLineChars));
  FoodFields f;
  std::string* fields[5] = {&f.name, &f.serving, &f.protein, &f.fat, &f.carbohydrate};
  std::size_t pos = 0;
  for (std::string* field : fields) {
    std::size_t end = line.find(',', pos);
    if (end == std::string_view::npos) end = line.size();
    if (end == pos) return f;  // an empty field ends the scan
    field->assign(line.substr(pos, end - pos));
    if (end == line.size()) return f;  // no comma after it
    pos = end + 1;
  }
  while (pos < line.size() && IsSpace(line[pos])) ++pos;
  std::size_t end = pos;
  while (end < line.size() && !IsSpace(line[end])) ++end;
  f.calories.assign(line.substr(pos, end - pos));
  return f;
}

FoodLabel LabelOf(const FoodFields& food) {
  return {food.name,
          TextToDouble(food.serving),
          TextToDouble(food.protein),
          TextToDouble(food.fat),
          TextToDouble(food.carbohydrate),
          TextToDouble(food.calories)};
}

std::optional<std::string> ValidateFoodLabel(const FoodFields& food) {
  const std::string* fields[6] = {&food.name, &food.serving,      &food.protein,
                                  &food.fat,  &food.carbohydrate, &food.calories};
  if (food.name.empty()) return std::string("Please enter the food's name.");
  for (int k = 0; k < 6; ++k) {
    const std::string& text = *fields[k];
    std::string field = kFieldNames[k];
    if (text.find_first_of("\r\n") != std::string::npos)
      return "The " + field + " field cannot hold a line break.";
    // A menu takes the name from here into its document, which may hold no such character.
    if (HoldsRefusedControl(text))
      return "The " + field + " field cannot hold a control character.";
    if (text.find(',') != std::string::npos)
      return "The " + field + " field cannot hold a comma.\r\rThe food database separates " +
             "the fields of a food with commas.";
    std::size_t limit = k == 0 ? kFoodNameChars : kFoodValueChars;
    if (text.size() > limit)
      return "The " + field + " field holds more than " + std::to_string(limit) + " characters.";
  }
  if (food.name.find('^') != std::string::npos)
    return std::string("A food name cannot hold the character ^.");
  for (char c : food.calories)
    if (IsSpace(c)) return std::string("The Calories field cannot hold spaces.");
  // TextToDouble would put the leading number of "12g" or nothing of "l5" on the menu without a
  // word: a figure that is not a number is refused before it reaches the file.
  for (int k = 1; k < 6; ++k)
    if (!fields[k]->empty() && !StrictTextToDouble(*fields[k]))
      return "The " + std::string(kFieldNames[k]) + " field does not hold a number.\r\rEnter " +
             "a number with a decimal point, for example 1.5.";
  // A label's figures are typed in full; an exponent ("1.78e-15") comes from a program or a
  // paste, and carries figures far below a hundredth of a gram that no label prints.
  for (int k = 1; k < 6; ++k)
    if (fields[k]->find_first_of("eE") != std::string::npos)
      return "The " + std::string(kFieldNames[k]) + " field holds a number in exponent form." +
             "\r\rEnter the number in full, for example 0.05.";
  for (int k = 1; k < 6; ++k) {
    if (!fields[k]->empty()) continue;
    for (int later = k + 1; later < 6; ++later)
      if (!fields[later]->empty())
        return "The " + std::string(kFieldNames[k]) + " field is empty.\r\rFill it in: the " +
               "fields after an empty one cannot be read back.";
  }
  return std::nullopt;
}

FoodDatabase::FoodDatabase(std::string path) : file_(std::move(path), /*createFolder=*/false) {}

unsigned FoodDatabase::View::GetFoodCount(std::string_view section) const {
  return CountIn(doc_, section);
}

FoodFields FoodDatabase::View::GetFood(std::string_view section, unsigned i) const {
  return SplitFoodLine(LineIn(doc_, section, i));
}

std::vector<std::string_view> FoodDatabase::View::ListFoods(std::string_view section) const {
  // Straight into the list: with 100,000 foods every intermediate copy costs as much as the list
  // itself.
  std::vector<std::string_view> names(ListedCount(doc_, section));
  doc_.ForEachNumberedKey(
      section, names.size(),
      [&](std::uint64_t i, const IniDocument::KeyLine& key) { names[i - 1] = NameOf(key.value); });
  return names;
}

std::vector<FoodFields> FoodDatabase::View::FindFood(std::string_view section,
                                                     std::string_view name) const {
  std::vector<FoodFields> found;
  const auto match = [&](std::string_view line) {
    if (NameOf(line) == name) found.push_back(SplitFoodLine(line));
  };
  if (name.empty()) {
    // Missing keys read as foods without a name: the listed positions.
    ForEachListedLine(doc_, section, match);
    return found;
  }
  ForEachPresentFood(doc_, section, CountIn(doc_, section),
                     [&](const PresentFood& food) { match(food.line); });
  return found;
}

namespace {

// The edit of one Save inside a write of the file: every food of the label's name rewritten in
// place, or the label appended. The reason it cannot be made, or empty text; `replaced` tells
// which it was.
std::string SaveInto(IniDocument& doc, std::string_view section, const FoodFields& food,
                     const std::string& line, const std::string& path, bool* replaced = nullptr) {
  unsigned n = CountIn(doc, section);
  // A missing key has no name, and the label has one: only the foods that are there can match.
  std::vector<std::size_t> matches;
  ForEachPresentFood(doc, section, n, [&](const PresentFood& stored) {
    if (NameOf(stored.line) == food.name) matches.push_back(stored.at);
  });
  for (std::size_t at : matches) doc.SetValueAt(at, line);
  if (replaced) *replaced = !matches.empty();
  if (matches.empty()) {
    if (n == UINT_MAX) return std::string("The category is full.");
    if (std::string p = HiddenFoodProblem(doc, section, n, path, "save"); !p.empty()) return p;
    doc.Set(section, "0", Key(n + 1));
    doc.Set(section, Key(n + 1), line);
  }
  return std::string();
}

}  // namespace

WriteResult FoodDatabase::SaveFood(std::string_view section, const FoodFields& food) {
  if (auto problem = ValidateFoodLabel(food)) return {false, *problem};
  std::string line = ComposeFoodLine(food);
  if (std::string p = ProfileEntryProblem(section, "0", line); !p.empty()) return {false, p};
  return file_.Edit([&](IniDocument& doc) { return SaveInto(doc, section, food, line, Path()); });
}

WriteResult FoodDatabase::SaveFoods(std::string_view section, const std::vector<FoodFields>& foods,
                                    std::vector<bool>* replaced) {
  std::vector<std::string> lines;
  for (const FoodFields& food : foods) {
    if (auto problem = ValidateFoodLabel(food)) return {false, food.name + ": " + *problem};
    lines.push_back(ComposeFoodLine(food));
    if (std::string p = ProfileEntryProblem(section, "0", lines.back()); !p.empty())
      return {false, p};
  }
  std::vector<bool> was(foods.size());
  WriteResult result = file_.Edit([&](IniDocument& doc) {
    for (std::size_t i = 0; i < foods.size(); ++i) {
      bool one = false;
      if (std::string p = SaveInto(doc, section, foods[i], lines[i], Path(), &one); !p.empty())
        return p;
      was[i] = one;
    }
    return std::string();
  });
  if (replaced) *replaced = result ? was : std::vector<bool>(foods.size());
  return result;
}

RemovedFood FoodDatabase::RemoveFood(std::string_view section, std::string_view name) {
  RemovedFood removed;
  removed.result = file_.Edit([&](IniDocument& doc) {
    unsigned n = CountIn(doc, section);
    unsigned k = 0;
    if (name.empty()) {
      // A missing key reads as a food without a name; the walk down ends at the first one.
      for (unsigned i = n; i >= 1 && k == 0; --i) {
        auto v = doc.Find(section, Key(i));
        if (!v || NameOf(*v).empty()) k = i;
      }
    }
    std::vector<PresentFood> later;  // the foods that are there, k to n
    ForEachPresentFood(doc, section, n, [&](const PresentFood& stored) {
      if (!name.empty() && NameOf(stored.line) == name) {
        k = stored.position;
        later.clear();
      }
      if (k != 0 && stored.position >= k) later.push_back(stored);
    });
    if (k == 0) return std::string();
    removed.found = true;
    removed.line = std::string(doc.Find(section, Key(k)).value_or(""));
    // Each later food moves up one key; a key whose next key is missing goes, and so does key n.
    bool gapless = !later.empty() && later.front().position == k;
    for (std::size_t j = 1; j < later.size() && gapless; ++j)
      gapless = later[j].position == later[j - 1].position + 1;
    if (gapless) {
      // Every food moves into the line of the one before it, in place, in key order: each value
      // is read before its own line takes the next one.
      for (std::size_t j = 1; j < later.size(); ++j) doc.SetValueAt(later[j - 1].at, later[j].line);
      doc.Delete(section, Key(later.back().position));
    } else {
      // A gap means a new key line, which moves the other lines: the values are copied first.
      std::vector<std::pair<unsigned, std::string>> copies;
      copies.reserve(later.size());
      for (const PresentFood& food : later) copies.emplace_back(food.position, food.line);
      for (std::size_t j = 0; j < copies.size(); ++j) {
        unsigned i = copies[j].first;
        if (i > k) doc.Set(section, Key(i - 1), copies[j].second);
        bool nextThere = j + 1 < copies.size() && copies[j + 1].first == i + 1;
        if (!nextThere) doc.Delete(section, Key(i));
      }
    }
    doc.Delete(section, Key(n));
    doc.Set(section, "0", Key(n - 1));
    return std::string();
  });
  if (!removed.result) {
    removed.found = false;
    removed.line.clear();
  }
  return removed;
}

WriteResult FoodDatabase::AppendLine(std::string_view section, std::string_view line) {
  if (std::string p = ProfileEntryProblem(section, "0", ""); !p.empty()) return {false, p};
  // Only a line break would make the line two; a NUL byte that came with a cut line goes back
  // into the file as it came out, or the food would live on the clipboard only.
  if (line.find_first_of("\r\n") != std::string_view::npos)
    return {false, "The food cannot be stored in the food database: its line holds a line break."};
  return file_.Edit([&](IniDocument& doc) {
    unsigned n = CountIn(doc, section);
    if (n == UINT_MAX) return std::string("The category is full.");
    if (std::string p = HiddenFoodProblem(doc, section, n, Path(), "paste"); !p.empty()) return p;
    doc.Set(section, "0", Key(n + 1));
    doc.Set(section, Key(n + 1), line);
    return std::string();
  });
}

std::uint64_t FoodDatabase::View::CountAllFoods() const {
  static constexpr const char* kOrder[] = {"Dairy",      "Fish",     "Meat", "Fruit",
                                           "Vegetables", "Prepared", "Baby", "Misc"};
  std::uint64_t total = 0;
  for (const char* section : kOrder) {
    auto v = doc_.Find(section, "0");
    if (v) total += ScanCount(v->substr(0, std::min(v->size(), kCountChars)));
  }
  return total;
}

void FoodDatabase::View::ForEachLine(
    std::string_view section, const std::function<void(std::string_view line)>& visit) const {
  ForEachListedLine(doc_, section, visit);
}

std::vector<std::string> FoodDatabase::View::ListLines(std::string_view section) const {
  std::vector<std::string> lines;
  lines.reserve(ListedCount(doc_, section));
  ForEachLine(section, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace dietorix
