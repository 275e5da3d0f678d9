/*
 * Keeps the weighing step of the planner and of the document's section the same, and words how far
 * a menu's ratio can drift on that scale. ChangeWeighing writes both places, and
 * WeighingOfDocument reads the section back. DriftLine gets the steps per gram for each row,
 * passes them to WorstCaseDrift and puts the lowest and highest ratio into one sentence.
 */
#include "model/document_weighing.h"

#include <cmath>
#include <string>

#include "model/planner.h"

namespace dietorix {
namespace {

// A ratio of the row arithmetic, which holds hundredths: "3.9" is written "3.90".
std::string RatioFigure(double ratio) {
  // Rounded to whole hundredths before splitting, so the two parts agree: 4.05 gives 405, then "4"
  // and "5", and the padding makes it "4.05".
  const long long hundredths = std::llround(ratio * 100);
  const std::string cents = std::to_string(hundredths % 100);
  return std::to_string(hundredths / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

}  // namespace

WeighingStep WeighingOfDocument(const ChildDocument& document) {
  const std::string* payload = document.extension.Find(kWeighingSectionTag);
  if (payload == nullptr) return {};
  return ParseWeighingStep(*payload).value_or(WeighingStep{});
}

bool ChangeWeighing(Planner& p, const WeighingStep& step) {
  if (step == p.weighing) return false;
  p.weighing = step;
  p.document.extension.Set(kWeighingSectionTag, FormatWeighingStep(step));
  p.document.SetModifiedFlag(true);
  return true;
}

std::array<int, kRows> MenuUnitsPerGram(const Planner& p) {
  return UnitsPerGramOf(p.weighing, p.menu);
}

std::string StepWords(int unitsPerGram) {
  switch (unitsPerGram) {
    case 2: return "0.5 g";
    case 10: return "0.1 g";
    default: return "1 g";
  }
}

std::string DriftLine(const Planner& p) {
  if (p.kind.kind == PrescriptionKind::ModifiedAtkins) return {};
  return DriftLine(p.menu, p.weighing);
}

std::string DriftLine(const Menu& menu, const WeighingStep& step) {
  // Written as a negated comparison so that a ratio that is not a number gives no line either.
  if (menu.rows[0].empty() || !(menu.actualRatio > 0)) return {};
  const std::array<int, kRows> units = UnitsPerGramOf(step, menu);
  // The steps of the foods on the menu: the fats' and the others'.
  int fats = 0, others = 0;
  for (int r = 0; r < kRows; ++r) {
    const MenuRow& row = menu.rows[r];
    if (row.empty() || !(row.label.servingGrams > 0)) continue;
    (step.fatsInTenths && IsFatOrOil(row.label) ? fats : others) = units[r];
  }
  if (fats == 0 && others == 0) return {};
  const RatioDrift drift = WorstCaseDrift(menu, units);
  std::string line =
      "On the scale: " + RatioFigure(drift.lowest) + "-" + RatioFigure(drift.highest) + ":1 if ";
  // 0 marks a group with no food counted. One step then speaks for every food, as it does when
  // both groups share it; with fats at 10 and others at 1 the line names 0.1 g and 1 g separately.
  if (fats == 0 || others == 0 || fats == others)
    return line + "every food is off by " + StepWords(fats != 0 ? fats : others);
  return line + "the fats and oils are off by " + StepWords(fats) + " and the other foods by " +
         StepWords(others);
}

}  // namespace dietorix
