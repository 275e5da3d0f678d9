#pragma once
// The cut to 1/scale for values computed as an extended-precision chain (x86-64 long double,
// 64-bit mantissa): the scaled product is rounded to double once, then its integer part is taken
// toward zero and divided by the scale. Chains such as weight x calories x 100 are formed in long
// double so that values lying within a rounding step of a hundredth come out as the extended
// evaluation gives them; plain double arithmetic would sometimes land one hundredth lower.

#include <cfloat>
#include <cmath>

namespace dietorix::diet_detail {

// A product beyond the double range saturates at the largest double instead of becoming
// infinite, so absurd inputs still give finite results. A value cut to zero is +0, never -0.
inline double CutScaledProduct(long double scaled, double scale) {
  if (std::isnan(scaled)) return 0.0;
  double rounded = static_cast<double>(scaled);
  if (std::isinf(rounded)) rounded = std::copysign(DBL_MAX, rounded);
  return std::trunc(rounded) / scale + 0.0;
}

// A long double result stored into a double, saturating the same way.
inline double StoreAsDouble(long double value) {
  if (std::isnan(value)) return 0.0;
  double rounded = static_cast<double>(value);
  if (std::isinf(rounded)) rounded = std::copysign(DBL_MAX, rounded);
  return rounded;
}

}  // namespace dietorix::diet_detail
