// Compares what two builds of Balance Exactly returned on the same menus (two files written by
// exact_sweep) by Balance Exactly's own order of preference, recomputed here from the menus and
// the grams by the row arithmetic:
//
//   exact_compare dietitian old.txt new.txt   the benchmark's 1,000 menus
//   exact_compare SEED old.txt new.txt        the mixed family drawn from SEED
//
// A menu met beats one not met; between two met menus the one with the smaller shortfall of
// protein, then excess of protein, then distance of carbohydrate from its allowance (all in
// tenths of a gram), then grams moved, then the smaller grams, is better. Prints the counts of
// better, equal and worse menus and each worse one; exits with 1 when any is worse.

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "menu/exact_balance.h"
#include "menu/exact_rows.h"
#include "menu/exact_sweep.h"

namespace dietorix {
namespace {

struct Line {
  int index = -1;
  int outcome = -1;
  std::array<double, kRows> grams{};
};

bool Read(std::istream& in, Line& line) {
  std::string text;
  if (!std::getline(in, text)) return false;
  std::istringstream fields(text);
  fields >> line.index >> line.outcome;
  for (double& g : line.grams) {
    std::string hex;
    fields >> hex;
    g = std::strtod(hex.c_str(), nullptr);
  }
  return static_cast<bool>(fields);
}

// What the order compares: whether met, then the preference's parts.
using Key = std::tuple<int, long long, long long, long long, double, std::array<double, kRows>>;

Key KeyOf(const generated::LoadedMenu& m, const Line& line) {
  const auto outcome = static_cast<ExactOutcome>(line.outcome);
  if (outcome != ExactOutcome::Met && outcome != ExactOutcome::ProteinShort)
    return {1, 0, 0, 0, 0, {}};
  Menu menu = m.menu;
  ApplyExactGrams(menu, line.grams);
  double moved = 0;
  for (int r = 0; r < kRows; ++r) {
    const MenuRow& row = m.menu.rows[r];
    if (row.empty() || !(row.label.servingGrams > 0)) continue;
    const double now = std::isfinite(row.grams) ? std::clamp(row.grams, 0.0, 9999.0) : 0.0;
    moved += std::fabs(line.grams[r] - now);
  }
  return {MeetsPrescription(menu, m.allowance, m.ratio) ? 0 : 2,
          exact::ShortfallOf(menu.totalProtein, m.allowance),
          exact::ExcessOf(menu.totalProtein, m.allowance),
          exact::CarbDistanceOf(menu.totalCarbohydrate, m.allowance),
          moved,
          line.grams};
}

}  // namespace
}  // namespace dietorix

int main(int argc, char** argv) {
  using namespace dietorix;
  if (argc != 4) {
    std::fprintf(stderr, "usage: exact_compare dietitian|SEED OLD NEW\n");
    return 2;
  }
  const bool composed = std::string(argv[1]) == "dietitian";
  const auto seed = static_cast<std::uint32_t>(composed ? 0 : std::atol(argv[1]));
  std::ifstream oldFile(argv[2]), newFile(argv[3]);
  Line before, after;
  int better = 0, equal = 0, worse = 0, sameFigures = 0;
  while (Read(oldFile, before) && Read(newFile, after)) {
    if (before.index != after.index) {
      std::fprintf(stderr, "the files list different menus at %d\n", before.index);
      return 2;
    }
    const generated::LoadedMenu m =
        composed ? sweep::DietitianMenu(before.index) : sweep::MenuOf(seed, before.index);
    const Key a = KeyOf(m, before), b = KeyOf(m, after);
    if (a == b) {
      ++equal;
      continue;
    }
    // Equal figures, other grams: better or worse by the grams alone.
    const bool figuresTie = std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b) &&
                            std::get<2>(a) == std::get<2>(b) && std::get<3>(a) == std::get<3>(b) &&
                            std::get<4>(a) == std::get<4>(b);
    sameFigures += figuresTie;
    if (b < a) {
      ++better;
      continue;
    }
    ++worse;
    std::printf(
        "worse %d: outcome %d -> %d, shortfall %lld -> %lld, excess %lld -> %lld, "
        "carbohydrate %lld -> %lld, moved %g -> %g%s\n",
        before.index, before.outcome, after.outcome, std::get<1>(a), std::get<1>(b), std::get<2>(a),
        std::get<2>(b), std::get<3>(a), std::get<3>(b), std::get<4>(a), std::get<4>(b),
        figuresTie ? " (equal figures, larger grams)" : "");
  }
  std::printf("better %d, equal %d, worse %d (%d of the changed on equal figures)\n", better, equal,
              worse, sameFigures);
  return worse > 0 ? 1 : 0;
}
