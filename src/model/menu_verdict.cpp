#include "model/menu_verdict.h"

#include "menu/prescription_check.h"

namespace dietorix {

MenuVerdict CurrentMenuVerdict(const Planner& p) {
  const MenuDeviation d = DeviationFromPrescription(p.menu, p.allowance, p.prescription.ratio);
  return {DeviationNote(d), d.Within()};
}

std::string BalanceOutcomeText(const Planner& p, std::optional<ExactOutcome> known) {
  const double ratio = p.prescription.ratio;
  if (!known) {
    const MenuDeviation d = DeviationFromPrescription(p.menu, p.allowance, ratio);
    if (d.measured && !d.Within()) known = SolveExactBalance(p.menu, p.allowance, ratio).outcome;
  }
  return OutcomeSentence(p.menu, p.allowance, ratio, known);
}

std::string PrintQuestionText(const Planner& p) {
  return PrintQuestion(p.menu, p.allowance, p.prescription.ratio);
}

}  // namespace dietorix

namespace dietorix {

std::string PrintWarningText(const Planner& p) {
  return MissStatement(p.menu, p.allowance, p.prescription.ratio);
}

}  // namespace dietorix
