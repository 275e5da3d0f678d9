#pragma once
// The edits the form's fields and boxes make to the working copy, one function each. Each takes
// what the user left in the field, applies the field's rule (a figure cut to hundredths, a ratio
// never below 1, at least one meal) and sets the value, its text in the document and the
// modified flag together: the form reads the field, calls here and shows what changed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "diet/birth_date_check.h"
#include "domain/records.h"
#include "model/planner.h"
#include "platform/prompter.h"

namespace dietorix {

// What became of a text left in a field.
struct FieldEdit {
  // Why the text was refused, as the user is told; empty when it was taken. A refused text
  // changes nothing.
  std::string refusal;
  // What was taken is not what the field shows (a figure cut, raised to the least allowed): the
  // field must show it again, or its next read would take back the typed text. With a refusal:
  // the field shows the value in force again in place of the refused one.
  bool reshow = false;
  bool IsTaken() const { return refusal.empty(); }
};

// A field's text as the model takes it: exactly one number (blanks or tabs around it), one
// integer of 16 bits, a name of at most `maxChars` characters (0: no limit). nullopt, with
// `refusal` set, when the text is none.
std::optional<double> NumberFromField(std::string_view text, std::string& refusal);
std::optional<std::int16_t> IntegerFromField(std::string_view text, std::string& refusal);
std::optional<std::string> NameFromField(std::string_view text, std::size_t maxChars,
                                         std::string& refusal);

// --- the particulars -------------------------------------------------------------------------
FieldEdit SetChildName(Planner& p, std::string_view text);
void SetSex(Planner& p, Sex sex);
// The birth date key by key: the model follows the check of what is typed so far; the document
// takes the date when the field is left (SetBirthDate). The check's message, if any, is for the
// user.
BirthDateCheck TypeBirthDate(Planner& p, std::string_view text, CalendarDate today);
// The date the document holds already: leaving the field with it changes nothing.
bool IsStoredBirthDate(const Planner& p, std::string_view text);
FieldEdit SetBirthDate(Planner& p, std::string_view text);

// Height and weight, each with its pair of unit boxes.
enum class Measure { Height, Weight };
// The figure left in its field, cut to hundredths. The conversion memory notes whether the
// figure is still the one the last conversion produced.
FieldEdit SetFigure(Planner& p, Measure measure, std::string_view text);
inline FieldEdit SetHeight(Planner& p, std::string_view text) {
  return SetFigure(p, Measure::Height, text);
}
inline FieldEdit SetWeight(Planner& p, std::string_view text) {
  return SetFigure(p, Measure::Weight, text);
}
// The unit code shown by the pair of boxes: 0 metric, 1 imperial.
int UnitCode(const Planner& p, Measure measure);
// The centimetres or kilograms box.
void SetMetricUnit(Planner& p, Measure measure);
// The inches or pounds box, in two steps around the question whether to convert. First: a
// figure that is still the result of the last conversion is not converted a second time; the
// unit falls back to metric (true: nothing to ask).
bool FallsBackToMetric(Planner& p, Measure measure);
// The question between the two steps, with the figure before and after: "Convert the height 38 in
// to 96.52 cm?", answered Convert (Yes) or Keep as Inches (No).
Message MetricConversionQuestion(Planner& p, Measure measure);
// Then the answer: the figure converted to the metric unit, or kept in the imperial one.
void ConvertToMetric(Planner& p, Measure measure);
void KeepImperialUnit(Planner& p, Measure measure);

// --- the prescription ------------------------------------------------------------------------
// A ratio, meals or calories that would make a figure of the meal allowance negative are refused
// (the refusal names how far the child's figures allow the field to go), and so is a ratio above
// kLargestRatio; the value in force stays. A ratio or meals equal to the ones in force are always
// taken.
FieldEdit SetRatio(Planner& p, std::string_view text);
FieldEdit SetMeals(Planner& p, std::string_view text);
// Calories typed over the diet plan's: they stand from now on. Their document texts follow
// from the diet plan run after them.
FieldEdit SetCaloriesPerKg(Planner& p, std::string_view text);
// Calories per day give the calories per kilogram of the child's weight.
FieldEdit SetCaloriesPerDay(Planner& p, std::string_view text);

// --- the current menu and the notes ----------------------------------------------------------
// The menu's name; the menu record takes it when the menu is stored.
void SetMenuName(Planner& p, std::string_view text);
// The grams of row 1..6: cut to whole grams, at least 1, the row and the totals following; a
// row without a food holds no grams, so the figure typed there goes.
FieldEdit SetGrams(Planner& p, int row, std::string_view text);
// The notes as the Notes dialog ended with them; `changed`: the dialog changed them.
void SetNotes(Planner& p, std::string notes, bool changed);

}  // namespace dietorix
