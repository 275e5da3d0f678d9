// A byte-for-byte record of what dietorix-cli does over a fixed corpus of documents and commands,
// so that a change meant to leave the behaviour alone can prove that it did.
//
// The corpus: 895 runs of the cli (150 generated children with their menus, a handful of odd
// and hostile documents, unreadable files and usage errors). For each run the record holds the
// arguments, the exit status, standard output and error, the bytes of the --output file and
// whether the input document was touched; the temporary folder's path reads "$TMP" in all of
// them. Each record is reduced to its 64-bit FNV-1a hash and the list is compared with
// tests/cli/cli_corpus.expected (one line per run: case name and hash).
//
// The documents are written byte by byte here, with their own encoder and menu-record text, so
// that the corpus does not move with the document code it checks. The generator draws from a
// std::mt19937 with a fixed seed, whose raw output the standard fixes; the distributions are
// this file's own arithmetic, because the library's distributions differ between versions.
//
// Recording: with DIETORIX_CORPUS_RECORD set to a folder, the test compares nothing and instead
// writes FOLDER/cli_corpus.expected and one FOLDER/NAME.record per case (the full record that
// was hashed). To see what a change altered, record before and after it into two folders and
// diff them; to accept a deliberate change, copy the new cli_corpus.expected over the one here.
//
// The spawned cli runs with TZ=UTC (set in this process, which RunCli passes on): `plan --today`
// means noon local time and the age counts from local midnight of the birth date, so a zone that
// skipped or repeated a day could shift an age. Unpinned, the records came out the same with TZ
// unset, America/New_York and Pacific/Apia; the pin keeps it so for any zone the test runs in.
// The profile is a missing file: the built-in defaults.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "platform/scratch_folder.h"

namespace dietorix::test {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;
using Strings = std::array<std::string, 37>;

constexpr char kToday[] = "2026-07-01";
constexpr char kPlaceholder[] = "$TMP";

// ---- The document file, written without the program's own encoder ----

std::string EncodeDocument(const Strings& strings) {
  std::string bytes;
  for (const std::string& s : strings) {
    if (s.size() < 0xFF) {
      bytes += static_cast<char>(s.size());
    } else {
      bytes += static_cast<char>(0xFF);
      bytes += static_cast<char>(s.size() & 0xFF);
      bytes += static_cast<char>((s.size() >> 8) & 0xFF);
    }
    bytes += s;
  }
  return bytes;
}

// One row of a menu record: grams, serving grams, food, reserved, protein, fat, carbohydrate,
// calories per serving.
using Row = std::array<std::string, 8>;

const Row kBlankRow{};                                                    // "^^^^^^^^"
const Row kZeroRow{"0.", "0.", "", "0", "0.", "0.", "0.", "0."};  // as the program stores one

std::string MenuRecord(const std::vector<Row>& rows, const std::string& name, const Row& filler) {
  std::string record;
  for (std::size_t r = 0; r < 6; ++r)
    for (const std::string& field : r < rows.size() ? rows[r] : filler) record += field + "^";
  return record + name + "^";
}

// ---- Numbers as text ----

// scaled / 10^decimals with the trailing zeros dropped; a whole number is written "12." when
// `dot` (the program's own style) and "12" otherwise.
std::string Decimal(long long scaled, int decimals, bool dot = false) {
  long long power = 1;
  for (int i = 0; i < decimals; ++i) power *= 10;
  const bool negative = scaled < 0;
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(scaled)
                                                : static_cast<unsigned long long>(scaled);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / power);
  std::string fraction = decimals > 0 ? std::to_string(magnitude % power) : "";
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) return text + "." + fraction;
  return dot ? text + "." : text;
}

std::string Hundredths(double value, bool dot) { return Decimal(std::llround(value * 100), 2, dot); }

// ---- Dates ----

// Days since 1970-01-01 of a civil date, and back.
long long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::string BirthDateText(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", m, d, y);
  return text;
}

// ---- Foods ----

// Per serving: grams, protein, fat, carbohydrate, calories. Names are Windows-1252; the accented
// ones stay within Latin-1, so the UTF-8 of the --food lines is a simple mapping.
struct Food {
  const char* name;
  const char* serving;
  const char* protein;
  const char* fat;
  const char* carb;
  const char* calories;
};

const Food kFoods[] = {
    {"Heavy cream 36%", "100", "2.1", "36.1", "2.8", "340"},
    {"butter", "10", "0.1", "8.1", "0.0", "72"},
    {"Cream cheese", "30", "1.8", "10.3", "1.2", "102"},
    {"Cheddar cheese", "30", "7.5", "10.0", "0.4", "121"},
    {"Whole milk", "100", "3.3", "3.3", "4.8", "61"},
    {"Sour cream", "30", "0.7", "5.8", "1.4", "59"},
    {"Egg", "50", "6.3", "5.0", "0.4", "72"},
    {"egg yolk", "17", "2.7", "4.5", "0.6", "55"},
    {"Mayonnaise", "15", "0.2", "11.2", "0.1", "101"},
    {"Olive oil", "10", "0", "10", "0", "88"},
    {"coconut oil", "10", "0", "9.9", "0", "86"},
    {"Bacon", "20", "7.4", "8.4", "0.3", "108"},
    {"Chicken thigh", "100", "24.8", "10.9", "0", "209"},
    {"Salmon", "100", "20.4", "13.4", "0", "208"},
    {"Tuna in oil", "50", "14.5", "4.1", "0", "99"},
    {"Ground beef 20%", "100", "17.2", "20", "0", "254"},
    {"Pork sausage", "50", "9.7", "14.1", "0.7", "170"},
    {"Avocado", "50", "1", "7.3", "4.3", "80"},
    {"Strawberries", "100", "0.7", "0.3", "7.7", "32"},
    {"blueberries", "50", "0.4", "0.2", "7.2", "29"},
    {"Raspberries", "50", "0.6", "0.3", "6", "26"},
    {"Apple", "100", "0.3", "0.2", "13.8", "52"},
    {"Broccoli", "50", "1.4", "0.2", "3.3", "17"},
    {"Cauliflower", "50", "1", "0.1", "2.5", "13"},
    {"Green beans", "50", "0.9", "0.1", "3.5", "16"},
    {"Cucumber", "50", "0.3", "0.1", "1.8", "8"},
    {"Lettuce", "30", "0.4", "0.05", "0.9", "5"},
    {"Spinach", "30", "0.9", "0.1", "1.1", "7"},
    {"Carrots", "50", "0.5", "0.1", "4.8", "21"},
    {"Macadamia nuts", "15", "1.2", "11.4", "2.1", "108"},
    {"Walnuts", "15", "2.3", "9.8", "2.1", "98"},
    {"Almond flour", "15", "3.2", "7.5", "3.2", "86"},
    {"Parmesan", "10", "3.6", "2.9", "0.3", "43"},
    {"Cr\xE8me fra\xEE" "che", "30", "0.7", "11.3", "0.8", "108"},
    {"P\xE2t\xE9", "30", "4.3", "8.6", "0.5", "98"},
};
constexpr int kFoodCount = static_cast<int>(sizeof kFoods / sizeof kFoods[0]);

std::string Latin1ToUtf8(const std::string& text) {
  std::string out;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

std::string FoodLine(const Food& f) {
  return Latin1ToUtf8(f.name) + "," + f.serving + "," + f.protein + "," + f.fat + "," + f.carb + "," +
         f.calories;
}

// ---- The generator ----

// Draws from the raw 32-bit output; the slight bias of a remainder does not matter here, and
// nothing depends on how a library maps the numbers.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int p) { return Below(100) < p; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }
  // `count` different numbers from 0..n-1, in the order drawn.
  std::vector<int> Distinct(int count, int n) {
    std::vector<int> chosen;
    while (static_cast<int>(chosen.size()) < count) {
      int k = Below(n);
      bool seen = false;
      for (int c : chosen) seen = seen || c == k;
      if (!seen) chosen.push_back(k);
    }
    return chosen;
  }

 private:
  std::mt19937 engine_;
};

struct Ratio {
  const char* text;
  double value;
};

struct GeneratedDocument {
  Strings strings;
  std::vector<int> menus;  // the menu numbers with a record
};

Row MenuRow(Dice& dice, const Food& food) {
  const bool dot = dice.Percent(50);
  const std::string grams =
      dice.Percent(70) ? Decimal(dice.Between(1, 300), 0, dot) : Decimal(dice.Between(10, 3000), 1, dot);
  const std::string serving = dot ? std::string(food.serving) + "." : food.serving;
  const std::string reserved = dice.Percent(90) ? "0" : std::to_string(dice.Between(1, 3));
  return {grams, serving, food.name, reserved, food.protein, food.fat, food.carb, food.calories};
}

GeneratedDocument GenerateDocument(Dice& dice) {
  static const char* const kNames[] = {"Sam",  "Emma",    "Noah",         "Lucas", "Mia",
                                       "Ava",  "Ren\xE9" "e", "Chlo\xE9", "Zo\xEB", "Jos\xE9",
                                       "Fran\xE7ois", "Bj\xF6rn", "Ana Mar\xED" "a", "Liam O'Neil", ""};
  static const Ratio kRatios[] = {{"1", 1},   {"1.5", 1.5}, {"2", 2},    {"2.5", 2.5},  {"3", 3},
                                  {"3.", 3},  {"3.5", 3.5}, {"4", 4},    {"4.", 4},     {"4.5", 4.5},
                                  {"5", 5},   {"5.", 5},    {"2.75", 2.75}, {"3.25", 3.25}};
  static const char* const kMenuNames[] = {"Breakfast", "Lunch",          "Dinner", "Snack",
                                           "Morning snack", "Caf\xE9 breakfast", "Sunday lunch", ""};
  static const char* const kNotes[] = {"Seizure-free since May.", "Prefers cr\xE8me fra\xEE" "che \x96 no nuts.",
                                       "Line one\r\nLine two", "Tab\there, \"quoted\" and back\\slash"};

  GeneratedDocument g;
  Strings& s = g.strings;
  s[0] = dice.Pick(kNames);
  s[1] = dice.Percent(50) ? "0" : "1";

  const int ageDays = dice.Between(0, 16 * 365 - 1);
  const double years = ageDays / 365.25;
  const int birthRoll = dice.Below(100);
  if (birthRoll < 5) {
    s[2] = "";
  } else if (birthRoll < 8) {
    s[2] = dice.Percent(50) ? "13/45/2019" : "1/2/2020";
  } else {
    s[2] = BirthDateText(DaysFromCivil(2026, 7, 1) - ageDays);
  }

  // Height and weight follow a rough growth curve, with noise; a few heights fall outside the
  // table's 50-150 cm on purpose (the older children reach past it on their own).
  double cm = years < 1 ? 50 + 25 * years : years < 2 ? 75 + 12 * (years - 1) : 87 + 6 * (years - 2);
  long long cmTenths = std::llround(cm * 10) + dice.Between(-60, 60);
  if (dice.Percent(8)) cmTenths = 10 * dice.Pick({38, 45, 151, 163, 172});
  const bool inches = dice.Percent(35);
  const long long heightTenths = inches ? std::llround(cmTenths / 2.54) : cmTenths;
  const bool dot = dice.Percent(50);
  s[3] = dice.Percent(40) ? Decimal(heightTenths / 10, 0, dot) : Decimal(heightTenths, 1, dot);
  s[4] = inches ? "1" : "0";

  double kg = years < 1 ? 3.4 + 6.5 * years : years < 2 ? 9.9 + 2.5 * (years - 1) : 12.4 + 2.6 * (years - 2);
  kg *= dice.Between(85, 125) / 100.0;
  const bool pounds = dice.Percent(35);
  const long long weightTenths = std::llround((pounds ? kg * 2.2046 : kg) * 10);
  s[5] = dice.Percent(40) ? Decimal(weightTenths / 10, 0, dot) : Decimal(weightTenths, 1, dot);
  s[6] = pounds ? "1" : "0";

  const Ratio& ratio = dice.Pick(kRatios);
  s[7] = ratio.text;
  const int meals = dice.Between(1, 6);
  s[8] = std::to_string(meals);

  // The plan as a former Calculate Diet Plan left it: all of it, only the allowance, or none.
  const int planRoll = dice.Below(100);
  if (planRoll < 70) {
    const double perKg = dice.Between(4000, 8000) / 100.0;
    const double perDay = kg * perKg;
    const double mealCalories = perDay / meals;
    const double unit = mealCalories / (9 * ratio.value + 4);
    const double protein = unit * dice.Between(30, 90) / 100.0;
    if (planRoll < 55) {
      s[9] = Hundredths(perKg, dot);
      s[10] = Hundredths(perDay, dot);
    }
    s[11] = Hundredths(protein, dot);
    s[12] = Hundredths(unit * ratio.value, dot);
    s[13] = Hundredths(unit - protein, dot);
    s[14] = Hundredths(mealCalories, dot);
  }

  const int menuRoll = dice.Below(10);
  const int menuCount = menuRoll == 0 ? 0 : menuRoll < 5 ? 1 : menuRoll < 8 ? 2 : menuRoll < 9 ? 3 : 4;
  for (int k = 0; k < menuCount; ++k) {
    int number;
    bool used;
    do {
      number = k == 0 && dice.Percent(60) ? 1 : dice.Between(1, 21);
      used = false;
      for (int m : g.menus) used = used || m == number;
    } while (used);
    g.menus.push_back(number);
    std::vector<Row> rows;
    for (int f : dice.Distinct(dice.Between(2, 6), kFoodCount)) rows.push_back(MenuRow(dice, kFoods[f]));
    s[14 + number] = MenuRecord(rows, dice.Pick(kMenuNames), dice.Percent(50) ? kBlankRow : kZeroRow);
  }

  if (dice.Percent(25)) s[36] = dice.Pick(kNotes);
  return g;
}

// A child with a 4:1 allowance of 450 kcal per meal, as the odd documents' base.
Strings BaseChild() {
  Strings s{};
  const char* const particulars[] = {"Odd", "1", "03/15/2019", "110", "0", "19", "0", "4", "3",
                                     "60.", "1350.", "4.5", "45.", "6.75", "450."};
  for (std::size_t i = 0; i < 15; ++i) s[i] = particulars[i];
  return s;
}

Row FoodRow(const std::string& grams, const Food& f) {
  return {grams, f.serving, f.name, "0", f.protein, f.fat, f.carb, f.calories};
}

// ---- Running the cases ----

struct Case {
  std::string name;
  std::vector<std::string> args;
  std::string output;  // the --output file to read back, when there is one
};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// One line per byte string, unambiguous: backslash, line breaks and anything not printable ASCII
// as \xNN.
std::string Escaped(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F || c == '\\') {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::uint64_t Fnv1a64(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

class CliCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    ::setenv("DIETORIX_PROFILE", (folder / "profile.ini").c_str(), 1);
    ::setenv("TZ", "UTC", 1);
  }

  std::string Path(const std::string& name) const { return (folder / name); }

  std::string WriteDocument(const std::string& name, const std::string& bytes) const {
    const std::string path = Path(name);
    WriteBytes(path, bytes);
    return path;
  }

  void Add(std::string name, std::vector<std::string> args, std::string output = {}) {
    cases.push_back({std::move(name), std::move(args), std::move(output)});
  }

  // The record of one run, as hashed and as written when recording.
  std::string Record(const Case& c) {
    const std::string root = folder.path();
    // What the run could touch and must not: every argument naming a file in the folder.
    std::map<std::string, std::string> before;
    for (const std::string& a : c.args)
      if (a.rfind(root + "/", 0) == 0 && std::filesystem::is_regular_file(a)) before[a] = ReadBytes(a);

    const testing::CliResult result = testing::RunCli(folder, c.args);

    std::string record;
    for (const std::string& a : c.args) record += "arg: " + Escaped(ReplaceAll(a, root, kPlaceholder)) + "\n";
    record += "status: " + std::to_string(result.status) + "\n";
    const std::string out = ReplaceAll(result.out, root, kPlaceholder);
    const std::string err = ReplaceAll(result.err, root, kPlaceholder);
    record += "stdout (" + std::to_string(out.size()) + " bytes):\n" + out + "\n";
    record += "stderr (" + std::to_string(err.size()) + " bytes):\n" + err + "\n";
    for (const auto& [path, bytes] : before)
      if (path != c.output)
        record += ReplaceAll(path, root, kPlaceholder) +
                  (ReadBytes(path) == bytes ? ": unchanged\n" : ": CHANGED\n");
    if (!c.output.empty()) {
      if (std::filesystem::exists(c.output)) {
        const std::string bytes = ReadBytes(c.output);
        record += "output (" + std::to_string(bytes.size()) + " bytes): " + Escaped(bytes) + "\n";
        std::filesystem::remove(c.output);
      } else {
        record += "output: not written\n";
      }
    }
    return record;
  }

  void BuildGeneratedCases();
  void BuildOddCases();
  void BuildUnreadableCases();
  void BuildUsageCases();

  ScratchFolder folder;
  std::vector<Case> cases;
  int generated = 0;
};

constexpr int kGeneratedDocuments = 150;

void CliCorpus::BuildGeneratedCases() {
  Dice dice(20260701u);
  const std::string out = Path("out.dtx");
  for (int i = 0; i < kGeneratedDocuments; ++i) {
    const GeneratedDocument g = GenerateDocument(dice);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "d%03d-", i);
    const std::string p = prefix;
    const std::string doc = WriteDocument(p + "child.dtx", EncodeDocument(g.strings));
    ++generated;

    const int menu = g.menus.empty() ? 1 + dice.Below(21) : g.menus[static_cast<std::size_t>(dice.Below(
                                                                static_cast<int>(g.menus.size())))];
    const std::string m = std::to_string(menu);

    Add(p + "show", {"show", doc});
    if (i % 20 == 7) {
      Add(p + "balance-m" + m + "-out", {"balance", doc, "--menu", m, "--output", out}, out);
    } else {
      Add(p + "balance-m" + m, {"balance", doc, "--menu", m});
    }
    if (i % 2 == 0) Add(p + "exact-m" + m, {"balance", doc, "--menu", m, "--exact"});

    const bool both = i % 5 == 0;
    if (both || i % 2 == 0) {
      if (i % 20 == 10) {
        Add(p + "plan-ok-out", {"plan", doc, "--today", kToday, "--answer", "ok", "--output", out}, out);
      } else {
        Add(p + "plan-ok", {"plan", doc, "--today", kToday, "--answer", "ok"});
      }
    }
    if (both || i % 2 == 1) Add(p + "plan-cancel", {"plan", doc, "--today", kToday, "--answer", "cancel"});

    switch (i % 3) {
      case 0:
        Add(p + "reset-m" + m, {"reset", doc, "--menu", m});
        break;
      case 1: {
        const std::string target = dice.Percent(50) ? m : std::to_string(dice.Between(1, 21));
        std::vector<std::string> args{"compose", doc, "--menu", target};
        for (int f : dice.Distinct(dice.Between(1, 6), kFoodCount)) {
          args.push_back("--food");
          args.push_back(FoodLine(kFoods[f]));
        }
        if (i % 20 == 13) {
          args.insert(args.end(), {"--output", out});
          Add(p + "compose-m" + target + "-out", args, out);
        } else {
          Add(p + "compose-m" + target, args);
        }
        break;
      }
      case 2:
        Add(p + "show-m" + m, {"show", doc, "--menu", m});
        break;
    }
  }
}

void CliCorpus::BuildOddCases() {
  const Food& cream = kFoods[0];
  const Food& butter = kFoods[1];
  const Food& egg = kFoods[6];
  const Food& berries = kFoods[18];
  const Food& bacon = kFoods[11];

  struct Odd {
    std::string name;
    Strings strings;
    int menu;
    std::string extraBytes;
  };
  std::vector<Odd> odd;

  odd.push_back({"empty", Strings{}, 1, ""});

  {
    Strings s = BaseChild();
    s[16] = MenuRecord({FoodRow("40", cream), kBlankRow, FoodRow("25", egg), kZeroRow,
                        FoodRow("60", berries)},
                       "Gaps", kBlankRow);
    odd.push_back({"gap-rows", s, 2, ""});
  }
  {
    Strings s = BaseChild();
    Row a = FoodRow("30", butter), b = FoodRow("50", egg);
    a[7] = "0";
    b[7] = "0.";
    s[15] = MenuRecord({a, b}, "No calories", kBlankRow);
    odd.push_back({"zero-calories", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    Row a = FoodRow("30", cream);
    a[1] = "0";
    s[15] = MenuRecord({a, FoodRow("50", egg), FoodRow("80", berries)}, "No serving", kZeroRow);
    odd.push_back({"zero-serving", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[15] = MenuRecord({FoodRow("1000000000", cream), FoodRow("50", egg)}, "Huge", kZeroRow);
    s[17] = MenuRecord({FoodRow("1e9", bacon), FoodRow("20", butter), FoodRow("0.001", berries)}, "Exponent",
                       kBlankRow);
    odd.push_back({"huge-grams", s, 1, ""});
    odd.push_back({"huge-exponent", s, 3, ""});
  }
  {
    Strings s = BaseChild();
    s[3] = "abc";
    s[5] = " 19,5";
    s[7] = "-4";
    s[8] = "2.7";
    s[11] = "nan";
    s[14] = "inf";
    s[15] = MenuRecord({{"-20", "1e3", "Odd one", "x", "12,5", "+3", " 7", "1e400"},
                        {"abc", "50", "Other", "-1", "", "5", "0.4", "72"}},
                       "Garbage", kBlankRow);
    odd.push_back({"garbage-numbers", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[15] = "50^100^Egg^0^6.3^5^0.4^72^30^10^butter^0^0.1";  // cut off mid-record
    std::string extra = MenuRecord({FoodRow("30", egg), FoodRow("10", butter)}, "Long", kBlankRow);
    s[16] = extra + "7^8^9^Surplus^10^";
    s[17] = "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^";
    odd.push_back({"short-record", s, 1, ""});
    odd.push_back({"long-record", s, 2, ""});
    odd.push_back({"carets-only", s, 3, ""});
  }
  {
    Strings s = BaseChild();
    for (int i = 9; i <= 14; ++i) s[i].clear();
    s[15] = MenuRecord({FoodRow("40", cream), FoodRow("50", egg)}, "No allowance", kBlankRow);
    odd.push_back({"no-allowance", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[2] = "13/45/2019";
    s[3] = "0";
    s[5] = "0";
    odd.push_back({"bad-date-zero-size", s, 1, ""});
    s = BaseChild();
    s[2] = "08/01/2027";
    odd.push_back({"future-birth", s, 1, ""});
    s = BaseChild();
    s[2] = "07/01/2026";
    s[3] = "49.5";
    s[5] = "3.2";
    odd.push_back({"born-today", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[7] = "0";
    s[8] = "0";
    s[15] = MenuRecord({FoodRow("40", cream), FoodRow("50", egg)}, "Ratio 0", kBlankRow);
    odd.push_back({"ratio-0-meals-0", s, 1, ""});
    s[7] = "10";
    s[8] = "9";
    odd.push_back({"ratio-10-meals-9", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[0] = "Ren\xE9" "e \x80\x81\x8D \"R\" \\ end";
    s[36] = std::string("ctl\x01\x1F\x7F tab\t crlf\r\n lf\n quote\" back\\ ") + "\xE9\xFF";
    s[15] = MenuRecord({FoodRow("40", kFoods[33]), FoodRow("30", kFoods[34])}, "Caf\xE9 \x93quoted\x94",
                       kBlankRow);
    odd.push_back({"text-escapes", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[0] = std::string(255, 'N');
    s[36] = std::string(254, 'x');
    s[35] = std::string(1000, 'y');
    s[15] = MenuRecord({FoodRow("40", cream), FoodRow("50", egg)}, std::string(300, 'M'), kBlankRow);
    odd.push_back({"long-strings", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[15] = MenuRecord({FoodRow("40", cream), FoodRow("50", egg)}, "Trailing", kBlankRow);
    odd.push_back({"trailing-bytes", s, 1, std::string("\x05junk\x00\xFF", 8)});
  }
  {
    Strings s = BaseChild();
    for (int n = 1; n <= 21; ++n)
      s[14 + n] = MenuRecord({FoodRow(std::to_string(10 * n), kFoods[n % kFoodCount]),
                              FoodRow(std::to_string(5 + n), kFoods[(n + 7) % kFoodCount])},
                             "Menu " + std::to_string(n), n % 2 ? kBlankRow : kZeroRow);
    odd.push_back({"all-menus", s, 21, ""});
  }
  {
    Strings s = BaseChild();
    s[15] = MenuRecord({FoodRow("40", cream)}, "One food", kBlankRow);
    odd.push_back({"one-food", s, 1, ""});
  }

  const std::string out = Path("out.dtx");
  for (const Odd& o : odd) {
    const std::string p = "odd-" + o.name + "-";
    const std::string doc = WriteDocument(p + "doc.dtx", EncodeDocument(o.strings) + o.extraBytes);
    const std::string m = std::to_string(o.menu);
    Add(p + "show", {"show", doc});
    if (o.menu != 1) Add(p + "show-m" + m, {"show", doc, "--menu", m});
    Add(p + "balance-m" + m + "-out", {"balance", doc, "--menu", m, "--output", out}, out);
    Add(p + "exact-m" + m + "-out", {"balance", doc, "--menu", m, "--exact", "--output", out}, out);
    Add(p + "reset-m" + m, {"reset", doc, "--menu", m});
    Add(p + "compose-m" + m,
        {"compose", doc, "--menu", m, "--food", FoodLine(cream), "--food", FoodLine(egg), "--food",
         FoodLine(berries)});
    Add(p + "plan-ok", {"plan", doc, "--today", kToday, "--answer", "ok"});
    Add(p + "plan-cancel-out", {"plan", doc, "--today", kToday, "--answer", "cancel", "--output", out}, out);
  }
}

void CliCorpus::BuildUnreadableCases() {
  Strings base = BaseChild();
  base[36] = "Notes";
  const std::string whole = EncodeDocument(base);
  const std::string thirtySix(36, '\0');  // 36 empty strings
  struct Bad {
    const char* name;
    std::string bytes;
  };
  const Bad bad[] = {
      {"empty-file", ""},
      {"36-strings", thirtySix},
      {"cut-long-length", thirtySix + "\xFF\x01"},
      {"length-past-end", whole.substr(0, whole.size() - 1)},
  };
  for (const Bad& b : bad) {
    const std::string doc = WriteDocument(std::string("bad-") + b.name + ".dtx", b.bytes);
    Add(std::string("bad-") + b.name + "-show", {"show", doc});
  }
  const std::string cut = Path("bad-length-past-end.dtx");
  Add("bad-length-past-end-balance", {"balance", cut, "--menu", "1", "--output", Path("out.dtx")},
      Path("out.dtx"));
  Add("bad-length-past-end-plan", {"plan", cut, "--today", kToday});
  Add("bad-missing-file-show", {"show", Path("missing.dtx")});
  Add("bad-missing-file-compose", {"compose", Path("missing.dtx"), "--menu", "1", "--food", FoodLine(kFoods[6])});
  std::filesystem::create_directory(Path("folder.dtx"));
  Add("bad-directory-show", {"show", Path("folder.dtx")});
}

void CliCorpus::BuildUsageCases() {
  const std::string doc = WriteDocument("usage.dtx", EncodeDocument(BaseChild()));
  const std::string out = Path("out.dtx");
  const std::string egg = FoodLine(kFoods[6]);
  const std::string cream = FoodLine(kFoods[0]);
  std::vector<std::string> seven{"compose", doc, "--menu", "1"};
  for (int f = 0; f < 7; ++f) seven.insert(seven.end(), {"--food", FoodLine(kFoods[f])});

  Add("usage-no-command", {});
  Add("usage-unknown-command", {"frobnicate", doc});
  Add("usage-no-document", {"show"});
  Add("usage-two-documents", {"show", doc, doc});
  Add("usage-menu-0", {"show", doc, "--menu", "0"});
  Add("usage-menu-22", {"balance", doc, "--menu", "22"});
  Add("usage-menu-text", {"reset", doc, "--menu", "abc"});
  Add("usage-menu-no-value", {"show", doc, "--menu"});
  Add("usage-menu-twice", {"reset", doc, "--menu", "1", "--menu", "2"});
  Add("usage-show-output", {"show", doc, "--output", out}, out);
  Add("usage-balance-no-menu", {"balance", doc});
  Add("usage-compose-no-food", {"compose", doc, "--menu", "1"});
  Add("usage-unknown-option", {"plan", doc, "-x"});
  Add("usage-output-empty", {"plan", doc, "--output="});
  Add("usage-today-invalid", {"plan", doc, "--today", "2026-02-30"});
  Add("usage-today-short", {"plan", doc, "--today", "2026-7-1"});
  Add("usage-today-twice", {"plan", doc, "--today", kToday, "--today", kToday});
  Add("usage-answer-maybe", {"plan", doc, "--answer", "maybe"});
  Add("food-seven", seven, "");
  Add("food-same-name", {"compose", doc, "--menu", "1", "--food", egg, "--food", "EGG,60,7,6,0.5,80"});
  Add("food-few-fields", {"compose", doc, "--menu", "1", "--food", "Egg,50,6.3"});
  Add("food-spaced-calories", {"compose", doc, "--menu", "1", "--food", "Egg,50,6.3,5.0,0.4,7 2"});
  Add("food-not-1252", {"compose", doc, "--menu", "1", "--food", "\xCE\xA9 cake,50,1,2,3,40"});
  Add("food-bad-utf8", {"compose", doc, "--menu", "1", "--food", "Caf\xE9,50,1,2,3,40"});
  Add("food-utf8-accent", {"compose", doc, "--menu", "1", "--food", "Caf\xC3\xA9,50,1,2,3,40", "--food", cream});
  Add("inline-values-out", {"balance", doc, "--menu=1", "--output=" + out}, out);
  Add("output-missing-folder", {"plan", doc, "--today", kToday, "--output", Path("none/out.dtx")},
      Path("none/out.dtx"));
  Add("output-is-folder", {"reset", doc, "--menu", "1", "--output", folder.path()});
  Add("plan-default-answer", {"plan", doc, "--today", kToday});
}

std::string ExpectedFile() { return std::string(DIETORIX_TEST_DATA) + "/cli/cli_corpus.expected"; }

TEST_F(CliCorpus, OutputIsByteForByteTheRecordedOne) {
  BuildGeneratedCases();
  BuildOddCases();
  BuildUnreadableCases();
  BuildUsageCases();

  std::set<std::string> names;
  for (const Case& c : cases) ASSERT_TRUE(names.insert(c.name).second) << "two cases named " << c.name;

  std::vector<std::pair<std::string, std::string>> actual;
  const char* recordFolder = std::getenv("DIETORIX_CORPUS_RECORD");
  for (const Case& c : cases) {
    const std::string record = Record(c);
    actual.emplace_back(c.name, Hex(Fnv1a64(record)));
    if (recordFolder) WriteBytes(std::string(recordFolder) + "/" + c.name + ".record", record);
  }

  std::string listing =
      "# dietorix-cli corpus: case name and FNV-1a 64 hash of its record; tests/cli/cli_corpus_test.cpp\n";
  for (const auto& [name, hash] : actual) listing += name + " " + hash + "\n";
  if (recordFolder) {
    WriteBytes(std::string(recordFolder) + "/cli_corpus.expected", listing);
    std::printf("recorded %zu cases (%d generated documents) in %s\n", actual.size(), generated,
                recordFolder);
    return;
  }

  std::vector<std::pair<std::string, std::string>> expected;
  std::ifstream in(ExpectedFile());
  ASSERT_TRUE(in) << "cannot read " << ExpectedFile();
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, hash;
    fields >> name >> hash;
    expected.emplace_back(name, hash);
  }

  std::vector<std::string> differences;
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (expected[i] == actual[i]) continue;
    differences.push_back(expected[i].first == actual[i].first
                              ? actual[i].first + " (expected " + expected[i].second + ", got " +
                                    actual[i].second + ")"
                              : "case " + std::to_string(i + 1) + ": expected " + expected[i].first +
                                    ", got " + actual[i].first);
  }
  for (std::size_t i = common; i < expected.size(); ++i) differences.push_back("missing: " + expected[i].first);
  for (std::size_t i = common; i < actual.size(); ++i) differences.push_back("extra: " + actual[i].first);

  std::string first;
  for (std::size_t i = 0; i < differences.size() && i < 10; ++i) first += "\n  " + differences[i];
  EXPECT_TRUE(differences.empty()) << differences.size() << " of " << actual.size()
                                   << " cases differ; the first:" << first
                                   << "\nRecord with DIETORIX_CORPUS_RECORD=FOLDER to see the full records.";
}

}  // namespace
}  // namespace dietorix::test
