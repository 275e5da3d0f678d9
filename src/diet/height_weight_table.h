#pragma once
// Height-for-weight tables: 21 ideal weights in kilograms for 50, 55, ..., 150 cm, single precision.

#include <array>
#include <string>
#include <string_view>

namespace dietorix {

class Profile;

inline constexpr int kTableEntries = 21;
using HeightWeightTable = std::array<float, kTableEntries>;

const HeightWeightTable& DefaultBoysTable();
const HeightWeightTable& DefaultGirlsTable();

// The profile line: 21 weights joined by commas, each printed "%.2f" (decimals 2) or "%f" (6).
std::string FormatHeightWeightTable(const HeightWeightTable& table, int decimals);
// Fills entries from the start of the line until the text ends or an entry fails to parse;
// returns how many entries were written. Later entries keep their values.
int ParseHeightWeightTable(std::string_view text, HeightWeightTable& table);

// Reads Settings/Boys and Settings/Girls into the two tables (each first set to its defaults).
void LoadHeightWeightTables(Profile& profile, HeightWeightTable& boys, HeightWeightTable& girls);

}  // namespace dietorix
