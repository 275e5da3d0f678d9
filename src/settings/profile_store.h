#pragma once
// Every section and key of the application's profile, with its format and default.

#include <string_view>

namespace dietorix {

class Profile;

// Settings/Start: defaults for a new child, profile codes (1/2 for the two choices, 0 for none).
struct StartEntry {
  unsigned sex = 0, heightUnit = 0, weightUnit = 0, meals = 3;
  float ratio = 4.0f;
};

// Scans "%u,%u,%u,%u,%f" into `entry`; fields beyond the last that matches keep their values.
// Returns the number of fields matched.
int ScanStartEntry(std::string_view text, StartEntry& entry);

// Reads Settings/Start; what the entry does not supply keeps the value `entry` had.
void ReadStartEntry(Profile& profile, StartEntry& entry);

}  // namespace dietorix
