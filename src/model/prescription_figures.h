#pragma once
// The prescription's figures beyond the diet plan's as the working copy holds them: the protein
// floor and the medicines, read from the document's sections and written back by the Prescription
// dialog; the protein floor's shortfall the form marks, and the meal allowance Balance Exactly
// aims at.

#include <optional>
#include <vector>

#include "diet/medicines.h"
#include "diet/prescription_kind.h"
#include "diet/protein_floor.h"
#include "domain/records.h"

namespace dietorix {

class ChildDocument;
struct Planner;

// The document's medicines; none without the section (or with one this build cannot read, which
// stays in the file as it is until the list is changed).
std::vector<Medicine> MedicinesOfDocument(const ChildDocument& document);
// The document's own protein floor; none without one.
std::optional<double> ProteinFloorOfDocument(const ChildDocument& document);

// The floor in force: the document's, else the profile's.
double ProteinFloorOf(const Planner& p);
// The weight in kilograms the floor is counted on: the weight the meal allowance was calculated
// for (the child's, or the ideal weight of the table when the plan took it). None for an
// allowance no such weight gives (typed, or out of date): the floor is checked once the diet plan
// has run, and until then changes nothing.
std::optional<double> ProteinFloorWeight(const Planner& p);
// How far the allowance's protein lies under the floor; none while it does not, or there is no
// allowance.
std::optional<ProteinShortfall> AllowanceProteinShortfall(const Planner& p);
// The allowance Balance Exactly aims at: the meal allowance, its protein raised to the floor of a
// meal where that is higher. Exactly the meal allowance otherwise.
MealAllowance ExactBalanceAllowance(const Planner& p);

// The day's carbohydrate the medicines are taken from under `kind`: the diet plan's (classic),
// the other foods' (MCT), the prescribed limit (modified Atkins). None without a plan.
std::optional<double> DayCarbForMedicines(const KindPrescription& kind, const PlanFigures& plan);

// The Prescription dialog's figures into the working copy and the document's sections; each
// false when it held them already. The medicines then run the diet plan again (the caller).
bool ChangeProteinFloor(Planner& p, std::optional<double> floor);
bool ChangeMedicines(Planner& p, const std::vector<Medicine>& medicines);

}  // namespace dietorix
