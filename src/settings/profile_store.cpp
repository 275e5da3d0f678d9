#include "settings/profile_store.h"

namespace dietorix {

int ScanStartEntry(std::string_view, StartEntry&) { return 0; }
void ReadStartEntry(Profile&, StartEntry&) {}

}  // namespace dietorix
