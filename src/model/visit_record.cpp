/*
 * Fills a visit from the document's texts: height and weight pass through Metric, while the
 * prescription fields are copied as typed. The visit's other fields keep their defaults.
 */
#include "model/visit_record.h"

#include "diet/diet_plan.h"
#include "domain/number_text.h"

namespace dietorix {
namespace {

// The figure in the metric unit, converted as the diet plan converts it.
std::string Metric(const std::string& text, const std::string& unit, double (*convert)(double)) {
  // Text that is no number, zero or a negative figure gives an empty field. Unit "1" marks inches
  // or pounds; any other unit text leaves the value unconverted.
  const std::optional<double> value = StrictTextToDouble(text);
  if (!value || *value <= 0) return {};
  return ShortestText(unit == "1" ? convert(*value) : *value);
}

}  // namespace

Visit VisitOfToday(const ChildDocument& doc, std::string today) {
  Visit visit;
  visit.date = std::move(today);
  const ParticularsText& child = doc.particulars;
  visit.height = Metric(child.height, child.heightUnit, InchesToCentimetres);
  visit.weight = Metric(child.weight, child.weightUnit, PoundsToKilograms);
  const PrescriptionText& rx = doc.prescription;
  visit.prescription.ratio = rx.ratio;
  visit.prescription.meals = rx.meals;
  visit.prescription.caloriesPerKg = rx.caloriesPerKg;
  visit.prescription.caloriesPerDay = rx.caloriesPerDay;
  return visit;
}

}  // namespace dietorix
