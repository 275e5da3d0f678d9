#pragma once
// Every section and key of the application's profile, with its format and default.

#include <array>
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
// "%u,%u,%u,%u,%.2f", the way Settings/Start is written.
std::string FormatStartEntry(const StartEntry& entry);
WriteResult WriteStartEntry(Profile& profile, const StartEntry& entry);
inline constexpr char kDefaultStartText[] = "0,0,0,3,4.00";

// Settings/WindowPos: flags, show command, minimized x, y, maximized x, y, normal left, top,
// right, bottom.
struct WindowPlacement {
  unsigned flags = 0, showCmd = 0;
  int minX = 0, minY = 0, maxX = 0, maxY = 0, left = 0, top = 0, right = 0, bottom = 0;
};
// Scans "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d" into `placement`; fields beyond the last that matches keep
// their values. Returns the number of fields matched.
int ScanWindowPos(std::string_view text, WindowPlacement& placement);
std::string FormatWindowPos(const WindowPlacement& placement);
// true only when the entry holds all ten numbers; otherwise `placement` is left as it was.
bool ReadWindowPos(Profile& profile, WindowPlacement& placement);
WriteResult WriteWindowPos(Profile& profile, const WindowPlacement& placement);

// Settings/ShowCmd: 1 normal, 3 maximized; 3 when missing.
int ReadShowCmd(Profile& profile);
WriteResult WriteShowCmd(Profile& profile, int showCmd);

// Settings/Zoom: the zoom of the form in new document windows, in percent from kMinZoom to
// kMaxZoom; kFitZoom, also for a missing or out-of-range entry, for the largest zoom at which the
// form fits its window.
inline constexpr int kMinZoom = 75, kMaxZoom = 250, kFitZoom = 0;
int ReadZoom(Profile& profile);
WriteResult WriteZoom(Profile& profile, int percent);

// Settings/ExactAfterFoods: Food Selections ends with Balance Exactly (1, also when missing) or
// with Recalculate Balance alone (0).
bool ReadExactAfterFoods(Profile& profile);
inline constexpr char kExactAfterFoodsKey[] = "ExactAfterFoods";

// Settings/ProteinFloor: the least protein, g per kg of the child's weight a day, of a document
// that sets none of its own; 1.0 when missing or outside 0.5 to 4.
double ReadProteinFloor(Profile& profile);
inline constexpr char kProteinFloorKey[] = "ProteinFloor";

// Recent File List/File1..File4, most recent first; empty entries skipped. The four keys are
// written together: a failed write leaves the list on disk as it was.
std::vector<std::string> ReadRecentFiles(Profile& profile);
WriteResult WriteRecentFiles(Profile& profile, const std::vector<std::string>& files);

// Header/Line1..Line4 (line 1 to 4): the printed page header.
inline constexpr int kHeaderLineCount = 4;
inline constexpr char kDefaultHeaderLine1[] = "Ketogenic Diet Menu";
std::string ReadHeaderLine(Profile& profile, int line);
WriteResult WriteHeaderLine(Profile& profile, int line, std::string_view text);
// The four lines in one write, Line1 first; each key is written even when its line is empty.
WriteResult WriteHeaderLines(Profile& profile,
                             const std::array<std::string, kHeaderLineCount>& lines);

// Section Font: the printer font's description. Height 0 means that no font was saved.
struct FontEntry {
  int height = 0;
  int weight = 0;
  unsigned char italic = 0, underline = 0, pitchAndFamily = 0;
  std::string faceName;  // at most 31 characters
};
inline constexpr std::size_t kFaceNameChars = 31;
// Reads Height; only when it is not 0 also Weight, Italic, Underline, PitchAndFamily (each cut to
// its low byte) and FaceName (default "System"). Fields not read keep their values.
void ReadFontEntry(Profile& profile, FontEntry& font);
// Writes the keys whose values differ from `stored` (Height first; the others only when the
// height is not 0) in one write, then sets `stored` to what the profile now holds. When the write
// fails, the profile keeps its font and `stored` is left as it was.
WriteResult WriteFontEntry(Profile& profile, const FontEntry& font, FontEntry& stored);

// Start-up: Settings/Boys, Settings/Girls, Settings/Start, Header/Line1, each written with its
// default only when empty, in that order.
WriteResult WriteMissingDefaults(Profile& profile);

// DIETORIX_PROFILE when set, else $XDG_CONFIG_HOME/dietorix.ini (default ~/.config).
std::string DefaultProfilePath();
// The profile file at `path` (created on the first write).
std::unique_ptr<Profile> OpenProfileFile(const std::string& path);

}  // namespace dietorix
