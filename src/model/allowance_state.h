#pragma once
// Whether the meal allowance still follows the child. The diet plan runs when a field it reads
// is left, except the height and the weight: a figure changed there leaves the allowance of the
// old one in force until Calculate Diet Plan. The working copy remembers what the allowance was
// calculated from, and what the form, the printout and the cli need to say so is here.
//
// A saved document carries no such memory: its allowance is checked against its own saved
// figures when it is opened, by calculating the meal split again from the saved calories per
// kilogram (the age does not come into it).

#include <optional>
#include <string>
#include <vector>

#include "model/planner.h"
#include "platform/prompter.h"

namespace dietorix {

// The child's weight in kilograms (pounds converted as the diet plan converts them).
double ChildWeightKg(const Planner& p);
// The weight in kilograms the meal allowance's protein was calculated for: the child's, or the
// ideal weight of the table when the plan took it; none when no such weight gives it.
std::optional<double> AllowanceWeightKg(const Planner& p);

// The figures the allowance is calculated from, as the working copy holds them now.
AllowanceBasis CurrentAllowanceBasis(const Planner& p);

// The working copy's allowance was just calculated, or read from another window's calculation:
// the current figures become its basis (none while there is no allowance).
void TakeAllowanceBasis(Planner& p);
// Opening a document: the basis is the saved figures when the saved allowance follows from them.
void TakeSavedAllowanceBasis(Planner& p);
// The allowance changed from `before`: every menu that holds foods is, from now on, balanced for
// the old allowance until it is stored anew.
void NoteAllowanceChange(Planner& p, const MealAllowance& before);

// What changed since the allowance was calculated, one entry a figure ("weight 9 → 12"); empty
// while the allowance is up to date (or there is none).
std::vector<std::string> AllowanceChanges(const Planner& p);
bool AllowanceOutOfDate(const Planner& p);
// The mark's tooltip: what changed, and what brings the allowance up to date.
std::string AllowanceOutOfDateTip(const Planner& p);
// The status bar's hint while the allowance is out of date.
std::string AllowanceOutOfDateHint();
// The question Print and Print Preview ask first; none while the allowance is up to date.
std::optional<Message> OutOfDateAllowanceQuestion(const Planner& p);

// The current menu holds foods balanced for an allowance that has since changed.
bool CurrentMenuBalancedForOldAllowance(const Planner& p);
// The menus (1..21) that still hold what they held when the allowance last changed.
std::vector<int> MenusBalancedForOldAllowance(const Planner& p);

// The sex, the units, the ratio and the meals the form shows into the document's texts where
// these do not hold them already (a new child's start values): the saved document is then the
// child its allowance was calculated for. A figure the form shows as unset is left as it is.
void StorePrescriptionTexts(Planner& p);
// The same when the document is saved; a document that holds nothing of a child stays empty.
// `target`: the document itself, or a copy of it that takes what a save would write.
void StorePrescriptionTextsBeforeSave(Planner& p);
void StorePrescriptionTextsBeforeSave(const Planner& p, ChildDocument& target);

}  // namespace dietorix
