#pragma once
// The corpus's documents, written byte by byte with their own encoder and menu-record text so
// that they do not move with the document code the corpus checks, and the generator of its
// children, drawn from a std::mt19937 with a fixed seed through this file's own arithmetic.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace dietorix::test::corpus {

using Strings = std::array<std::string, 37>;

// ---- The document file, written without the program's own encoder ----

inline std::string EncodeDocument(const Strings& strings) {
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

const Row kBlankRow{};                                            // "^^^^^^^^"
const Row kZeroRow{"0.", "0.", "", "0", "0.", "0.", "0.", "0."};  // as the program stores one

inline std::string MenuRecord(const std::vector<Row>& rows, const std::string& name,
                              const Row& filler) {
  std::string record;
  for (std::size_t r = 0; r < 6; ++r)
    for (const std::string& field : r < rows.size() ? rows[r] : filler) record += field + "^";
  return record + name + "^";
}

// ---- Numbers as text ----

// scaled / 10^decimals with the trailing zeros dropped; a whole number is written "12." when
// `dot` (the program's own style) and "12" otherwise.
inline std::string Decimal(long long scaled, int decimals, bool dot = false) {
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

inline std::string Hundredths(double value, bool dot) {
  return Decimal(std::llround(value * 100), 2, dot);
}

// ---- Dates ----

// Days since 1970-01-01 of a civil date, and back.
inline long long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

inline std::string BirthDateText(long long days) {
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
    {"Cr\xE8me fra\xEE"
     "che",
     "30", "0.7", "11.3", "0.8", "108"},
    {"P\xE2t\xE9", "30", "4.3", "8.6", "0.5", "98"},
};
constexpr int kFoodCount = static_cast<int>(sizeof kFoods / sizeof kFoods[0]);

inline std::string Latin1ToUtf8(const std::string& text) {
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

inline std::string FoodLine(const Food& f) {
  return Latin1ToUtf8(f.name) + "," + f.serving + "," + f.protein + "," + f.fat + "," + f.carb +
         "," + f.calories;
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

inline Row MenuRow(Dice& dice, const Food& food) {
  const bool dot = dice.Percent(50);
  const std::string grams = dice.Percent(70) ? Decimal(dice.Between(1, 300), 0, dot)
                                             : Decimal(dice.Between(10, 3000), 1, dot);
  const std::string serving = dot ? std::string(food.serving) + "." : food.serving;
  const std::string reserved = dice.Percent(90) ? "0" : std::to_string(dice.Between(1, 3));
  return {grams, serving, food.name, reserved, food.protein, food.fat, food.carb, food.calories};
}

inline GeneratedDocument GenerateDocument(Dice& dice) {
  static const char* const kNames[] = {
      "Sam",         "Emma",     "Noah",         "Lucas",       "Mia",
      "Ava",         "Ren\351e", "Chlo\xE9",     "Zo\xEB",      "Jos\xE9",
      "Fran\xE7ois", "Bj\xF6rn", "Ana Mar\355a", "Liam O'Neil", ""};
  static const Ratio kRatios[] = {{"1", 1},       {"1.5", 1.5},  {"2", 2},     {"2.5", 2.5},
                                  {"3", 3},       {"3.", 3},     {"3.5", 3.5}, {"4", 4},
                                  {"4.", 4},      {"4.5", 4.5},  {"5", 5},     {"5.", 5},
                                  {"2.75", 2.75}, {"3.25", 3.25}};
  static const char* const kMenuNames[] = {
      "Breakfast",         "Lunch",        "Dinner", "Snack", "Morning snack",
      "Caf\xE9 breakfast", "Sunday lunch", ""};
  static const char* const kNotes[] = {
      "Seizure-free since May.", "Prefers cr\xE8me fra\356che \x96 no nuts.",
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
  double cm = years < 1   ? 50 + 25 * years
              : years < 2 ? 75 + 12 * (years - 1)
                          : 87 + 6 * (years - 2);
  long long cmTenths = std::llround(cm * 10) + dice.Between(-60, 60);
  if (dice.Percent(8)) cmTenths = 10 * dice.Pick({38, 45, 151, 163, 172});
  const bool inches = dice.Percent(35);
  const long long heightTenths = inches ? std::llround(cmTenths / 2.54) : cmTenths;
  const bool dot = dice.Percent(50);
  s[3] = dice.Percent(40) ? Decimal(heightTenths / 10, 0, dot) : Decimal(heightTenths, 1, dot);
  s[4] = inches ? "1" : "0";

  double kg = years < 1   ? 3.4 + 6.5 * years
              : years < 2 ? 9.9 + 2.5 * (years - 1)
                          : 12.4 + 2.6 * (years - 2);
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
  const int menuCount = menuRoll == 0  ? 0
                        : menuRoll < 5 ? 1
                        : menuRoll < 8 ? 2
                        : menuRoll < 9 ? 3
                                       : 4;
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
    for (int f : dice.Distinct(dice.Between(2, 6), kFoodCount))
      rows.push_back(MenuRow(dice, kFoods[f]));
    s[14 + number] =
        MenuRecord(rows, dice.Pick(kMenuNames), dice.Percent(50) ? kBlankRow : kZeroRow);
  }

  if (dice.Percent(25)) s[36] = dice.Pick(kNotes);
  return g;
}

// A child with a 4:1 allowance of 450 kcal per meal, as the odd documents' base.
inline Strings BaseChild() {
  Strings s{};
  const char* const particulars[] = {"Odd", "1",   "03/15/2019", "110", "0",   "19",   "0",   "4",
                                     "3",   "60.", "1350.",      "4.5", "45.", "6.75", "450."};
  for (std::size_t i = 0; i < 15; ++i) s[i] = particulars[i];
  return s;
}

inline Row FoodRow(const std::string& grams, const Food& f) {
  return {grams, f.serving, f.name, "0", f.protein, f.fat, f.carb, f.calories};
}

}  // namespace dietorix::test::corpus
