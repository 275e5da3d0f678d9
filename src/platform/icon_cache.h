#pragma once
// The icon cache a desktop keeps in an icon theme's folder (icon-theme.cache, written by
// gtk-update-icon-cache): which icons the theme's folders hold, found without reading the theme's
// index or looking into its folders.

#include <string>
#include <vector>

namespace dietorix {

// False only when `themeDir` has a cache that is current (no newer than the folder and every
// folder it lists, as the desktop and Qt trust it) and names none of `names`; true when the cache
// names one of them, is missing, out of date or not one this reader knows.
bool IconCacheMayHold(const std::string& themeDir, const std::vector<std::string>& names);

}  // namespace dietorix
