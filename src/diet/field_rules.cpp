/*
 * Small pure functions that correct a typed figure: they cut it, convert it or hold it to a
 * minimum.
 */
#include "diet/field_rules.h"

#include <cmath>

#include "domain/number_text.h"
#include "domain/records.h"

namespace dietorix {

double CutTyped(double value, double scale) {
  const double product = value * scale;
  if (!std::isfinite(product)) return value;
  const double whole = std::round(product);
  // The distance to the next double; for 4.1 × 100 it is about 5.7e-14, so 410 is within reach.
  const double step = std::nextafter(std::fabs(product), HUGE_VAL) - std::fabs(product);
  const double cut = std::fabs(product - whole) <= 4 * step ? whole : std::trunc(product);
  // Adding 0.0 turns a negative zero into plain zero.
  return cut / scale + 0.0;
}

double ToMetric(double value, double factor) {
  const double product = value * factor;
  return std::isfinite(product) ? std::trunc(product) / 100 : value;
}

double PrescribedRatio(double typed) { return CutTyped(typed < 1.0 ? 1.0 : typed, kFigureScale); }

std::int16_t MealsPerDay(std::int16_t typed) { return typed < 1 ? 1 : typed; }

double CaloriesPerKgFromDay(double caloriesPerDay, double weight, double inForce) {
  if (!(weight > 0)) return inForce;
  return TruncateTo(caloriesPerDay / weight, kNutrientScale);
}

}  // namespace dietorix
