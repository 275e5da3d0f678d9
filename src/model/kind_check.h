#pragma once
// Whether a menu meets the prescription of an MCT or a modified Atkins document, and the lines
// the form and the printout show for the kind: its targets, then the menu's verdict. A classic
// document has none of this; its menus are checked as they always were (menu_verdict.h).

#include <optional>
#include <string>
#include <vector>

#include "diet/prescription_kind.h"
#include "domain/records.h"

namespace dietorix {

class ChildDocument;
struct Planner;

// Whether a food is MCT oil (or an MCT product): its name holds "MCT" in any case.
bool IsMctOil(const FoodLabel& label);

// A menu parted into its MCT oil row and the other foods, which keep their row order with the
// totals and ratio of their own.
struct MctSplit {
  int oilRow = -1;  // 0-based; -1 when no row holds MCT oil
  Menu rest;
};
MctSplit SplitMctOil(const Menu& menu);

// The verdict of a menu under its kind.
struct KindCheck {
  bool measured = false;  // the menu holds a food and the kind has targets to check it with
  bool met = false;
  std::string note;  // the form's line beside the actual ratio
  std::string miss;  // the printout's warning; empty when the menu meets its kind
};

// An MCT menu meets its prescription when one row holds the MCT oil, weighed to the grams of its
// own label that give the meal's oil energy, and the other foods lie within 2 % of the ratio and
// of the energy the oil leaves.
KindCheck CheckMctMenu(const Menu& menu, const MctTargets& targets, double ratio);
// A modified Atkins menu meets its prescription when its net carbohydrate is at most the meal's
// share of the day's limit and at least the prescribed share of its energy (counted at 9 kcal a
// gram of fat and 4 of protein and carbohydrate) comes from fat.
KindCheck CheckAtkinsMenu(const Menu& menu, const AtkinsTargets& targets);

// Per cent of the energy from fat, at 9 and 4 kcal a gram; nullopt when the figures give none.
std::optional<double> FatEnergyPercent(double fat, double protein, double carbohydrate);

// A whole day of a modified Atkins document (its menus, one a meal): the day's net carbohydrate
// against the day's limit and the fat share of the day's energy.
struct AtkinsDay {
  double carbohydrate = 0;
  std::optional<double> fatPercent;
  bool met = false;
  std::string note;
};
AtkinsDay CheckAtkinsDay(const std::vector<Menu>& meals, const AtkinsTargets& targets);

// The document's kind and the plan it divides, as the working copy holds them.
PlanFigures PlanFiguresOf(const Planner& p);
// The kind's targets in words, one line each (none for classic, or while there is no plan).
std::vector<std::string> KindTargetLines(const KindPrescription& kind, const PlanFigures& plan);
// The current menu's check under the document's kind; nullopt for a classic document.
std::optional<KindCheck> CurrentKindCheck(const Planner& p);
// The kind the document's section holds; classic without one. A section this build cannot read
// (a later version) counts as classic here and stays in the file as it is until a kind is chosen.
KindPrescription KindOfDocument(const ChildDocument& document);
// The document takes `kind` into its section: false when it holds that kind already; otherwise
// the document is marked modified.
bool ChangeKind(Planner& p, const KindPrescription& kind);

// The form's mark beside the Ketogenic Diet block: the kind in a few words, its targets in the
// tooltip; no text for a classic document.
struct KindMark {
  std::string text, tooltip;
};
KindMark KindMarkOf(const Planner& p);
std::optional<KindCheck> KindCheckOf(const Menu& menu, const KindPrescription& kind,
                                     const PlanFigures& plan);

}  // namespace dietorix
