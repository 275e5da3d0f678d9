/*
 * Words the verdict on the current menu for the form, the status bar and printing. Each function
 * asks CurrentKindCheck first, and a check it returns settles the answer alone; otherwise the
 * ratio and allowance decide. The planner is only read, even where a solve is run.
 */
#include "model/menu_verdict.h"

#include "domain/ui_text.h"
#include "menu/prescription_check.h"
#include "model/kind_check.h"

namespace dietorix {

MenuVerdict CurrentMenuVerdict(const Planner& p) {
  if (const std::optional<KindCheck> kind = CurrentKindCheck(p)) return {kind->note, kind->met};
  const MenuDeviation d = DeviationFromPrescription(p.menu, p.allowance, p.prescription.ratio);
  return {DeviationNote(d), d.Within()};
}

std::string BalanceOutcomeText(const Planner& p, std::optional<ExactOutcome> known) {
  if (const std::optional<KindCheck> kind = CurrentKindCheck(p)) {
    // Nothing was measured, so there is no verdict to tell and the sentence is empty.
    if (!kind->measured) return {};
    if (!kind->met) return kind->miss;
    return FormatText(Tr("Verdict", "Menu %1 meets its %2 prescription."),
                      {std::to_string(p.menu.number), KindName(p.kind.kind)});
  }
  const double ratio = p.prescription.ratio;
  // The solve runs only for a measured menu outside the tolerance with no verdict passed in;
  // otherwise `known` stays empty.
  if (!known) {
    const MenuDeviation d = DeviationFromPrescription(p.menu, p.allowance, ratio);
    if (d.measured && !d.Within()) known = SolveCurrentMenuExactly(p).outcome;
  }
  return OutcomeSentence(p.menu, p.allowance, ratio, known);
}

std::string PrintQuestionText(const Planner& p) {
  if (const std::optional<KindCheck> kind = CurrentKindCheck(p))
    return kind->miss.empty() ? std::string()
                              : FormatText(Tr("Verdict", "%1 Print it anyway?"), {kind->miss});
  return PrintQuestion(p.menu, p.allowance, p.prescription.ratio);
}

}  // namespace dietorix

namespace dietorix {

std::string PrintWarningText(const Planner& p) {
  if (const std::optional<KindCheck> kind = CurrentKindCheck(p)) return kind->miss;
  return MissStatement(p.menu, p.allowance, p.prescription.ratio);
}

}  // namespace dietorix
