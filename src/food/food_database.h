#pragma once
// The food database file (sr.dat): eight INI sections, one per food category. Key "0" holds the
// number N of foods, keys "1" to "N" one food line each: six texts joined by commas (name,
// serving, protein, fat, carbohydrate, calories), stored exactly as the user typed them.
//
// Each operation reads the file as it is on disk now (another program may edit it between two
// operations), and each change is one atomic rewrite of the file: an interrupted removal leaves
// the old section or the new one, never a half-shifted mix.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/records.h"
#include "platform/private_profile.h"
#include "platform/profile.h"

namespace dietorix {

enum class FoodCategory { Dairy, Fish, Meat, Fruit, Vegetables, Baby, Prepared, Misc };

struct FoodCategoryInfo {
  FoodCategory category;
  const char* section;  // the INI section, also the name shown in confirmation messages
  const char* caption;  // the category button's caption
  int buttonId;
};

// In button order: Dairy 198 ... Misc 205.
const std::array<FoodCategoryInfo, 8>& FoodCategories();
const FoodCategoryInfo& CategoryInfo(FoodCategory category);
inline const char* SectionName(FoodCategory category) { return CategoryInfo(category).section; }
std::optional<FoodCategory> CategoryFromButtonId(int buttonId);
std::optional<FoodCategory> CategoryFromSection(std::string_view section);

// The six texts of one food line.
struct FoodFields {
  std::string name, serving, protein, fat, carbohydrate, calories;
  bool operator==(const FoodFields&) const = default;
};

inline constexpr std::size_t kFoodLineChars = 149;  // a food line is read into 150 bytes
inline constexpr std::size_t kFoodNameChars = 35;
inline constexpr std::size_t kFoodValueChars = 10;  // serving and each nutrient

// The six fields joined by single commas, nothing added.
std::string ComposeFoodLine(const FoodFields& food);
// Splits a line as the stored format is read: the first line cut at 149 characters; fields 1 to
// 5 run to the next comma, field 6 is the first word after the fifth comma. A field that is
// empty, and every field after it, reads as empty text.
FoodFields SplitFoodLine(std::string_view line);

// Why the label cannot be saved as a food line, or nothing when it can: a comma in any field,
// white space in the calories, "^" in the name (menu records use it as a separator), a line
// break, an empty name, an empty field followed by a filled one (the fields after a gap could
// not be read back), a field longer than its entry limit (35 for the name, 10 for the others),
// or a filled serving or nutrient that is not one decimal number.
std::optional<std::string> ValidateFoodLabel(const FoodFields& food);
// The food's figures as numbers, each text read as a document's number is (0 when empty).
FoodLabel LabelOf(const FoodFields& food);

struct RemovedFood {
  WriteResult result;  // ok also when no food had that name (nothing was changed)
  bool found = false;
  std::string line;  // the removed food's line, whole and unchanged
};

class FoodDatabase {
 public:
  explicit FoodDatabase(std::string path = "sr.dat");

  const std::string& Path() const { return file_.Path(); }
  // The file behind the database, for tests that count its parses and looks on disk.
  const PrivateProfileFile& File() const { return file_; }

  // The reads see the file as it is when the view is taken: it is checked once, however many
  // reads follow (one operation of the dialog may read a whole category). Valid until the next
  // call on the database.
  class View {
   public:
    // N from key "0": unsigned decimal; missing, empty or non-numeric gives 0, and so does a
    // negative count (which the C library's scan would turn into four thousand million).
    unsigned GetFoodCount(std::string_view section) const;
    // Food i (1 to N) as stored; a missing key gives six empty fields.
    FoodFields GetFood(std::string_view section, unsigned i) const;
    // The names of foods 1 to N in key order. A count larger than the file has lines cannot be
    // true: then only as many positions are listed as the file has lines. The names are views
    // into the parsed file, valid as long as the view is: a list of 100,000 foods is one
    // allocation, not one per name.
    std::vector<std::string_view> ListFoods(std::string_view section) const;
    // Every food of the category whose name equals `name` exactly, in key order (for the empty
    // name, among the positions ListFoods lists).
    std::vector<FoodFields> FindFood(std::string_view section, std::string_view name) const;
    // The sum of the eight categories' counts, each read from key "0" with room for 9 characters.
    std::uint64_t CountAllFoods() const;
    // The lines of the positions ListFoods lists, whole and unchanged as stored; a missing key
    // gives an empty line.
    std::vector<std::string> ListLines(std::string_view section) const;
    // The same lines in turn, without a copy of each: valid during the call.
    void ForEachLine(std::string_view section,
                     const std::function<void(std::string_view line)>& visit) const;

   private:
    friend class FoodDatabase;
    explicit View(const IniDocument& doc) : doc_(doc) {}
    const IniDocument& doc_;
  };
  // `error` receives a message when the file is there but cannot be read.
  View Read(std::string* error = nullptr) { return View(file_.Current(error)); }
  // Why the file is there but cannot be read (a folder, a FIFO, a device, no permission), or
  // empty text; such a database reads as empty.
  std::string ReadProblem() {
    std::string problem;
    Read(&problem);
    return problem;
  }

  // Each of these is one read on its own.
  unsigned GetFoodCount(std::string_view section) { return Read().GetFoodCount(section); }
  FoodFields GetFood(std::string_view section, unsigned i) { return Read().GetFood(section, i); }
  // The names as copies of their own, for a caller that keeps them past the next call.
  std::vector<std::string> ListFoods(std::string_view section) {
    const std::vector<std::string_view> names = Read().ListFoods(section);
    return std::vector<std::string>(names.begin(), names.end());
  }
  std::vector<FoodFields> FindFood(std::string_view section, std::string_view name) {
    return Read().FindFood(section, name);
  }
  std::uint64_t CountAllFoods() { return Read().CountAllFoods(); }

  // Rewrites every food with the label's name in place; when there is none, appends the label as
  // food N + 1. A label ValidateFoodLabel refuses is not written, and neither is an append onto a
  // key N + 1 that already holds a line (a count lower than the file's foods): the message says
  // to correct the count.
  WriteResult SaveFood(std::string_view section, const FoodFields& food);
  // Saves each food as SaveFood would, in order, in one write of the file under one lock: all of
  // them or, when one cannot be saved, none. `replaced` tells, food by food, which ones rewrote a
  // food of their name.
  WriteResult SaveFoods(std::string_view section, const std::vector<FoodFields>& foods,
                        std::vector<bool>* replaced = nullptr);
  // Removes one food of that name: the last one, the food whose fields the dialog shows for the
  // name. The later foods move up one key, key N goes and "0" becomes N - 1.
  RemovedFood RemoveFood(std::string_view section, std::string_view name);
  // Writes "0" = N + 1 and key N + 1 = line, unchanged. No name check. Refused, like SaveFood's
  // append, when key N + 1 already holds a line.
  WriteResult AppendLine(std::string_view section, std::string_view line);

 private:
  PrivateProfileFile file_;
};

}  // namespace dietorix
