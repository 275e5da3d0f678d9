#pragma once
// A planned schedule of prescriptions: starting the diet a ratio step a day, weaning a step a
// month, a new calorie level after growth. Each step has its date; applying one makes it the
// document's prescription, re-fits every stored menu exactly and records a visit, which a
// clinic otherwise does by hand, menu by menu. The schedule lives in the document's extension
// as the section "steps", rows of text like the visits, so what was entered reads back as it was.

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_extension.h"
#include "model/balance_all.h"
#include "model/follow_up.h"
#include "model/planner.h"

namespace dietorix {

inline constexpr std::string_view kStepsTag = "steps";

struct PrescriptionStep {
  std::string date;  // YYYY-MM-DD: when the step is due
  std::string ratio;
  std::string meals;
  // At most one of the two; both empty: the calories stay as they are (the diet plan's, or
  // those typed over it).
  std::string caloriesPerKg, caloriesPerDay;
  std::string applied;  // YYYY-MM-DD when it was applied; empty while it is planned
  std::string note;
  bool operator==(const PrescriptionStep&) const = default;
};

// Nothing when the row can be a step; otherwise the row and field, as the visits are refused.
// A planned step may lie in the future.
std::optional<FollowUpProblem> CheckStep(const PrescriptionStep& step, std::size_t row);

// Sorted by date (a stable sort: steps of one day keep their order).
std::vector<PrescriptionStep> StepsOf(const DocumentExtension& extension);
std::string StepsPayload(std::vector<PrescriptionStep> steps);

// The first step not yet applied, by date; nothing when every step is.
std::optional<std::size_t> NextStep(const std::vector<PrescriptionStep>& steps);

// Starting the diet: from `fromRatio` up to `toRatio` by `by` (e.g. 2, 4, 1: 2:1, 3:1, 4:1), one
// step every `days` days from `firstDate`. Meals as given. Nothing when the figures make no
// schedule (a date that is none, `by` not above 0, more than 21 steps).
std::vector<PrescriptionStep> StartSchedule(std::string_view firstDate, double fromRatio,
                                            double toRatio, double by, int days,
                                            std::string_view meals);
// Weaning: from `fromRatio` down to `toRatio` by `by`, a step every `months` months.
std::vector<PrescriptionStep> WeanSchedule(std::string_view firstDate, double fromRatio,
                                           double toRatio, double by, int months,
                                           std::string_view meals);

struct AppliedStep {
  std::string refusal;  // why the step could not be the prescription; empty when applied
  std::vector<MenuExactVerdict> verdicts;  // Balance All Menus Exactly's, one per stored menu
};

// Makes step `index` of the document's schedule its prescription through the form's own field
// rules, the meal allowance calculated anew, every stored menu balanced exactly for it, a visit
// recorded (`today`, YYYY-MM-DD) and the step marked applied. On a refusal the caller puts the
// document back as it was (the field rules may have taken part of the step).
AppliedStep ApplyPrescriptionStep(Planner& p, std::size_t index, std::string_view today,
                                  std::time_t now, const DietPlanPrompts& prompts);

// What the user is told after a step: the prescription now in force, then Balance All's summary.
std::string AppliedStepSummary(const PrescriptionStep& step, const AppliedStep& applied);

}  // namespace dietorix
