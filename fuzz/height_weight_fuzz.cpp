// The height-weight table line of the profile: read over the default table, written with two and
// with six decimals and read again, and looked up for every height of its range. Whatever the
// line, the table written reads back whole and every ideal weight is a finite number.

#include <cmath>
#include <string>

#include "diet/height_weight_table.h"
#include "fuzz_check.h"

using namespace dietorix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = fuzz::BytesOf(data, size);
  HeightWeightTable table = DefaultBoysTable();
  const int read = ParseHeightWeightTable(line, table);
  FUZZ_CHECK(read >= 0 && read <= kTableEntries, "no more entries than the table has");
  for (int i = read; i < kTableEntries; ++i)
    FUZZ_CHECK(table[i] == DefaultBoysTable()[i],
               "entries after the last one read keep their values");
  for (float entry : table) FUZZ_CHECK(std::isfinite(entry), "a table entry is finite");

  for (int decimals : {2, 6}) {
    const std::string written = FormatHeightWeightTable(table, decimals);
    HeightWeightTable again = DefaultGirlsTable();
    FUZZ_CHECK(ParseHeightWeightTable(written, again) == kTableEntries,
               "a written table reads back whole");
    if (decimals == 6) {
      for (int i = 0; i < kTableEntries; ++i)
        FUZZ_CHECK(std::fabs(again[i] - table[i]) <= 5e-7f + std::fabs(table[i]) * 1e-6f,
                   "six decimals keep an entry to a millionth");
    }
  }

  for (double height = kTableFirstHeight - 1; height <= kTableLastHeight + 1; height += 0.5) {
    double ideal = -1;
    const bool inRange = LookupIdealWeight(0, height, table, DefaultGirlsTable(), ideal);
    FUZZ_CHECK(inRange == (height >= kTableFirstHeight && height <= kTableLastHeight),
               "the lookup covers 50 to 150 cm");
    FUZZ_CHECK(!inRange || std::isfinite(ideal), "an ideal weight is finite");
  }
  return 0;
}
