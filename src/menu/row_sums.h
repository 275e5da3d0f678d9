#pragma once
// Sums over the six rows in row order. Only a hostile document holds row values large enough for
// a sum to overflow; the sum then stops at the largest finite double instead of infinity.

#include <cmath>
#include <limits>

namespace dietorix {

inline double AddFinite(double sum, double value) {
  const double result = sum + value;
  if (std::isfinite(result)) return result;
  return std::signbit(result) ? -std::numeric_limits<double>::max()
                              : std::numeric_limits<double>::max();
}

template <class RowValues>
double SumOfRows(const RowValues& values) {
  double sum = 0;
  for (double v : values) sum = AddFinite(sum, v);
  return sum;
}

}  // namespace dietorix
