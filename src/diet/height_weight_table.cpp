#include "diet/height_weight_table.h"

namespace dietorix {

const HeightWeightTable& DefaultBoysTable() { static const HeightWeightTable t{}; return t; }
const HeightWeightTable& DefaultGirlsTable() { static const HeightWeightTable t{}; return t; }
std::string FormatHeightWeightTable(const HeightWeightTable&, int) { return {}; }
int ParseHeightWeightTable(std::string_view, HeightWeightTable&) { return 0; }
void LoadHeightWeightTables(Profile&, HeightWeightTable&, HeightWeightTable&) {}

}  // namespace dietorix
