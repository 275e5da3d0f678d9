#pragma once
// Every section and key of the application's profile, with its format and default.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"

namespace dietorix {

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

// Settings/WindowPos: flags, show command, minimized x, y, maximized x, y, normal left, top,
// right, bottom.
struct WindowPlacement {
  unsigned flags = 0, showCmd = 0;
  int minX = 0, minY = 0, maxX = 0, maxY = 0, left = 0, top = 0, right = 0, bottom = 0;
};
// true only when the entry holds all ten numbers.
bool ReadWindowPos(Profile& profile, WindowPlacement& placement);
WriteResult WriteWindowPos(Profile& profile, const WindowPlacement& placement);

// Settings/ShowCmd: 1 normal, 3 maximized; 3 when missing.
int ReadShowCmd(Profile& profile);
WriteResult WriteShowCmd(Profile& profile, int showCmd);

// Recent File List/File1..File4, most recent first; empty entries skipped.
std::vector<std::string> ReadRecentFiles(Profile& profile);
WriteResult WriteRecentFiles(Profile& profile, const std::vector<std::string>& files);

// Start-up: Settings/Boys, Settings/Girls, Settings/Start, Header/Line1, each written with its
// default only when empty, in that order.
WriteResult WriteMissingDefaults(Profile& profile);

// DIETORIX_PROFILE when set, else $XDG_CONFIG_HOME/dietorix.ini (default ~/.config).
std::string DefaultProfilePath();
// The profile file at `path` (created on the first write).
std::unique_ptr<Profile> OpenProfileFile(const std::string& path);

}  // namespace dietorix
