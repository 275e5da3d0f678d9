/*
 * Reads the protein floor and the medicines from their sections of the document's extension and
 * writes changed ones back. The floor in force and its weight feed both the shortfall the form
 * marks and the allowance Balance Exactly aims at, so the two agree. The Change functions set the
 * working copy and the section together, and both must stay equal.
 */
#include "model/prescription_figures.h"

#include "model/allowance_state.h"
#include "model/planner.h"

namespace dietorix {

std::vector<Medicine> MedicinesOfDocument(const ChildDocument& document) {
  const std::string* payload = document.extension.Find(kMedicinesTag);
  if (payload == nullptr) return {};
  return ParseMedicinesPayload(*payload).value_or(std::vector<Medicine>{});
}

std::optional<double> ProteinFloorOfDocument(const ChildDocument& document) {
  const std::string* payload = document.extension.Find(kPrescriptionTag);
  if (payload == nullptr) return std::nullopt;
  return ParseProteinFloorPayload(*payload);
}

double ProteinFloorOf(const Planner& p) { return p.proteinFloor.value_or(p.profileProteinFloor); }

std::optional<double> ProteinFloorWeight(const Planner& p) { return AllowanceWeightKg(p); }

std::optional<ProteinShortfall> AllowanceProteinShortfall(const Planner& p) {
  const std::optional<double> weight = ProteinFloorWeight(p);
  if (!p.initialized || !HasMealAllowance(p) || !weight) return std::nullopt;
  return ProteinBelowFloor(p.allowance.protein, ProteinFloorOf(p), *weight,
                           p.prescription.mealsPerDay);
}

MealAllowance ExactBalanceAllowance(const Planner& p) {
  MealAllowance allowance = p.allowance;
  const std::optional<double> weight = ProteinFloorWeight(p);
  if (!weight) return allowance;
  // Works on a copy, so p.allowance stays the diet plan's. With a floor of 6 g a meal, protein of
  // 5 becomes 6 and protein of 7 stays 7.
  const double floor = ProteinFloorPerMeal(ProteinFloorOf(p), *weight, p.prescription.mealsPerDay);
  if (floor > allowance.protein) allowance.protein = floor;
  return allowance;
}

std::optional<double> DayCarbForMedicines(const KindPrescription& kind, const PlanFigures& plan) {
  switch (kind.kind) {
    case PrescriptionKind::ModifiedAtkins: return kind.atkinsCarbPerDay;
    case PrescriptionKind::Mct: {
      // The plan's calories are replaced by those the MCT targets leave to the other foods; ratio,
      // meals and protein stay the plan's.
      const std::optional<MctTargets> t = ComputeMctTargets(kind.mctPercent, plan);
      if (!t) return std::nullopt;
      return DailyCarbBeforeMedicines(t->restCaloriesPerDay, plan.ratio, plan.meals,
                                      plan.mealProtein);
    }
    case PrescriptionKind::Classic: break;
  }
  return DailyCarbBeforeMedicines(plan.caloriesPerDay, plan.ratio, plan.meals, plan.mealProtein);
}

bool ChangeProteinFloor(Planner& p, std::optional<double> floor) {
  // An unchanged floor returns before the document is marked modified. An empty floor is a value
  // too: it hands over to the profile's.
  if (floor == p.proteinFloor) return false;
  p.proteinFloor = floor;
  p.document.extension.Set(std::string(kPrescriptionTag), FormatProteinFloorPayload(floor));
  p.document.SetModifiedFlag(true);
  return true;
}

bool ChangeMedicines(Planner& p, const std::vector<Medicine>& medicines) {
  // The lists compare element by element, so a new order alone counts as a change.
  if (medicines == p.medicines) return false;
  p.medicines = medicines;
  p.document.extension.Set(std::string(kMedicinesTag), FormatMedicinesPayload(medicines));
  p.document.SetModifiedFlag(true);
  return true;
}

}  // namespace dietorix
