#pragma once
// The scale the document's menus are weighed on, as the working copy holds it: kept in the
// document's extension section "weighing" (none for whole grams, so such a document keeps the
// bytes it always had), taken by Balance Exactly and a grams edit, and the form's line on how far
// the menu's ratio can drift on that scale.

#include <array>
#include <string>

#include "document/dietorix_doc.h"
#include "domain/records.h"
#include "menu/weighing.h"

namespace dietorix {

struct Planner;

inline constexpr char kWeighingSectionTag[] = "weighing";

// The step the document's section holds; whole grams without one. A section this build cannot
// read (a later version's) counts as whole grams here and stays in the file as it is until a
// step is chosen.
WeighingStep WeighingOfDocument(const ChildDocument& document);
// The document takes `step` into its section: false when it is weighed so already; otherwise the
// document is marked modified.
bool ChangeWeighing(Planner& p, const WeighingStep& step);

// Steps in one gram for each row of the current menu (1, 2 or 10).
std::array<int, kRows> MenuUnitsPerGram(const Planner& p);

// The read-only line beside the actual ratio: the lowest and highest ratio the menu shows when
// every food is off by one step of its scale ("On the scale: 3.91-4.09:1 if every food is off by
// 0.1 g"). Empty while the menu has no ratio, and for a modified Atkins document, which has none.
std::string DriftLine(const Planner& p);
std::string DriftLine(const Menu& menu, const WeighingStep& step);

// A step in words for the dialog and the line: "1 g", "0.5 g", "0.1 g".
std::string StepWords(int unitsPerGram);

}  // namespace dietorix
