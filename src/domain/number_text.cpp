#include "domain/number_text.h"

namespace dietorix {

// Not written yet: the foundation issue fills this in.
double TruncateTo(double x, double s) { return x * s; }
std::string NumberText(double, int) { return {}; }
std::string DecimalText(long long) { return {}; }
double TextToDouble(std::string_view) { return 0; }
long TextToInteger(std::string_view) { return 0; }
std::optional<double> StrictTextToDouble(std::string_view) { return std::nullopt; }
std::optional<long> StrictTextToInteger(std::string_view) { return std::nullopt; }

}  // namespace dietorix
