#pragma once
// The WHO tables' CSV texts, built into the program from data/who-growth/ (the build writes
// their definition). Read through growth_standard.h.

#include <string_view>

namespace dietorix {

struct GrowthTableTexts {
  std::string_view daily;    // birth to 5 years, by day
  std::string_view monthly;  // 5 to 19 years (weight to 10), by month
};
GrowthTableTexts GrowthTableText(bool weight, bool girl);

}  // namespace dietorix
