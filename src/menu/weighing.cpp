/*
 * Turns the weighing step into units per gram for each food, cuts typed grams to that step, and
 * measures how far weighing errors can move a menu's ratio. A step is held as an integer count of
 * units per gram, so one step weighs 1 / units grams. The drift calculation works on copies of the
 * menu, and its two ends are then tested against the balancing tolerance. The step is also written
 * to and read from a short text of key=value lines.
 */
#include "menu/weighing.h"

#include <cmath>
#include <string>

#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"

namespace dietorix {

namespace {

constexpr int kTenths = 10;

// The payload's texts of the steps a scale offers.
const char* StepText(int unitsPerGram) {
  switch (unitsPerGram) {
    case 2: return "0.5";
    case kTenths: return "0.1";
    default: return "1";
  }
}

std::optional<int> StepOf(std::string_view text) {
  for (int units : {1, 2, kTenths})
    if (text == StepText(units)) return units;
  return std::nullopt;
}

}  // namespace

bool IsFatOrOil(const FoodLabel& label) {
  const double weighed = label.protein + label.fat + label.carbohydrate;
  // Fat must be above zero, or a label with all three figures at 0 would pass as 0 >= 0. With fat
  // 35, protein 2 and carbohydrate 3, the limit is 0.8 x 40 = 32, so the food counts.
  return label.fat > 0 && label.fat >= 0.8 * weighed;
}

int UnitsPerGramOf(const WeighingStep& step, const FoodLabel& label) {
  return step.fatsInTenths && IsFatOrOil(label) ? kTenths : step.unitsPerGram;
}

std::array<int, kRows> UnitsPerGramOf(const WeighingStep& step, const Menu& menu) {
  std::array<int, kRows> units{};
  for (int r = 0; r < kRows; ++r) units[r] = UnitsPerGramOf(step, menu.rows[r].label);
  return units;
}

double CutToStep(double grams, int unitsPerGram) {
  const double units = unitsPerGram;
  // A typed tenth is a trace off its decimal in binary; the trace must not cost it a step.
  const double steps = std::floor(grams * units + 1e-7);
  // At 2 units, 2.79 g gives floor(5.58) = 5 steps, or 2.5 g; 0.3 g gives 0 steps and is raised to
  // 0.5 g.
  return steps < 1 ? 1 / units : steps / units;
}

RatioDrift WorstCaseDrift(const Menu& menu, const std::array<int, kRows>& unitsPerGram) {
  // Each weighed row at one step less and one step more.
  std::array<std::array<MenuRow, 2>, kRows> off{};
  std::array<int, kRows> weighed{};
  int count = 0;
  for (int r = 0; r < kRows; ++r) {
    const MenuRow& row = menu.rows[r];
    // Skipped rows keep their grams and figures in every combination below.
    if (row.empty() || !(row.label.servingGrams > 0)) continue;
    const double step = 1.0 / unitsPerGram[r];
    for (int side = 0; side < 2; ++side) {
      MenuRow moved = row;
      moved.grams = side == 0 ? std::max(0.0, row.grams - step) : row.grams + step;
      RecalculateRow(moved);
      off[r][side] = moved;
    }
    weighed[count++] = r;
  }
  RatioDrift drift{menu.actualRatio, menu.actualRatio};
  if (count == 0) return drift;
  bool first = true;
  // Bit i of `sides` picks the side of the i-th weighed row: with three rows, 5 (binary 101) moves
  // the first and third up and the second down. Six rows make at most 64 combinations.
  for (unsigned sides = 0; sides < (1u << count); ++sides) {
    Menu m = menu;
    for (int i = 0; i < count; ++i) m.rows[weighed[i]] = off[weighed[i]][(sides >> i) & 1];
    UpdateMenuTotals(m);
    drift.lowest = first ? m.actualRatio : std::min(drift.lowest, m.actualRatio);
    drift.highest = first ? m.actualRatio : std::max(drift.highest, m.actualRatio);
    first = false;
  }
  return drift;
}

bool DriftWithinTolerance(const RatioDrift& drift, double ratio) {
  auto within = [&](double value) {
    // The ratio is tested first, so a missing prescription fails instead of dividing by zero.
    return ratio > 0 && std::fabs(ratio - value) / ratio <= kBalanceTolerance;
  };
  return within(drift.lowest) && within(drift.highest);
}

std::string FormatWeighingStep(const WeighingStep& step) {
  if (step.Whole()) return {};
  std::string payload = std::string("step=") + StepText(step.unitsPerGram) + "\n";
  if (step.fatsInTenths) payload += "fats=0.1\n";
  return payload;
}

// An empty payload yields the default whole grams, matching what FormatWeighingStep writes for
// them. A repeated key takes its last value.
std::optional<WeighingStep> ParseWeighingStep(std::string_view payload) {
  WeighingStep step;
  while (!payload.empty()) {
    const std::size_t end = payload.find('\n');
    std::string_view line = payload.substr(0, end);
    payload = end == std::string_view::npos ? std::string_view{} : payload.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "step") {
      const std::optional<int> units = StepOf(value);
      if (!units) return std::nullopt;
      step.unitsPerGram = *units;
    } else if (key == "fats") {
      if (value != StepText(kTenths) && value != StepText(1)) return std::nullopt;
      step.fatsInTenths = value == StepText(kTenths);
    }
    // A key of a later build is left to it: the step this build knows still holds.
  }
  return step;
}

}  // namespace dietorix
