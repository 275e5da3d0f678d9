#pragma once
// Height-for-weight tables: 21 ideal weights in kilograms for 50, 55, ..., 150 cm, single precision.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dietorix {

class Profile;

inline constexpr int kTableEntries = 21;
using HeightWeightTable = std::array<float, kTableEntries>;

// The table covers 50 cm to 150 cm in steps of 5 cm.
inline constexpr double kTableFirstHeight = 50.0;
inline constexpr double kTableLastHeight = 150.0;
inline constexpr double kTableHeightStep = 5.0;

const HeightWeightTable& DefaultBoysTable();
const HeightWeightTable& DefaultGirlsTable();

// The profile line: 21 weights joined by commas, each printed "%.2f" (decimals 2) or "%f" (6).
std::string FormatHeightWeightTable(const HeightWeightTable& table, int decimals);
// Fills entries from the start of the line until the text ends or an entry fails to parse;
// returns how many entries were written. Later entries keep their values.
int ParseHeightWeightTable(std::string_view text, HeightWeightTable& table);

// Reads Settings/Boys and Settings/Girls into the two tables (each first set to its defaults).
void LoadHeightWeightTables(Profile& profile, HeightWeightTable& boys, HeightWeightTable& girls);

// The ideal weight in kilograms for a height in centimetres, interpolated between the two
// surrounding entries of the boys' table (sex 0) or the girls' table (any other sex) and cut to
// hundredths. False when the height lies outside 50 ... 150 cm; idealKg is then left alone.
bool LookupIdealWeight(std::int16_t sex, double heightCm, const HeightWeightTable& boys,
                       const HeightWeightTable& girls, double& idealKg);

}  // namespace dietorix
