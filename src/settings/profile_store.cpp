#include "settings/profile_store.h"

namespace dietorix {

// Not written yet: the profile issue fills this in.
int ScanStartEntry(std::string_view, StartEntry&) { return 0; }
void ReadStartEntry(Profile&, StartEntry&) {}
bool ReadWindowPos(Profile&, WindowPlacement&) { return false; }
WriteResult WriteWindowPos(Profile&, const WindowPlacement&) { return {}; }
int ReadShowCmd(Profile&) { return 3; }
WriteResult WriteShowCmd(Profile&, int) { return {}; }
std::vector<std::string> ReadRecentFiles(Profile&) { return {}; }
WriteResult WriteRecentFiles(Profile&, const std::vector<std::string>&) { return {}; }
WriteResult WriteMissingDefaults(Profile&) { return {}; }
std::string DefaultProfilePath() { return "dietorix.ini"; }
std::unique_ptr<Profile> OpenProfileFile(const std::string&) { return nullptr; }

}  // namespace dietorix
