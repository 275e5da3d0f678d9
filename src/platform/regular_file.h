#pragma once
// Opening a file that is to be read whole. A FIFO would block the open until someone writes into
// it and a device may never end, so neither is read as a file; the callers refuse such a name
// when they first look at it, and the descriptor is checked here again, as the name may have
// been replaced in between.

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/followed_path.h"

namespace dietorix {

// Opens `path` for reading when it is a regular file: the open itself does not block, and the
// descriptor blocks again once it is known to be a regular file. -1 otherwise, with `error` the
// errno: EISDIR for a folder, EINVAL for whatever else is not a regular file, EACCES for a
// symbolic link on the way that may not be followed (see followed_path.h), which `refused`
// (when given) then names. `info` receives the descriptor's status.
int OpenRegularFileForReading(const std::string& path, struct stat& info, int& error,
                              RefusedLink* refused = nullptr);

// What a file of the type `mode` is, for messages: "a folder", "a named pipe", "a device",
// "a socket"; "a file" for a regular file.
std::string_view FileKindName(mode_t mode);

}  // namespace dietorix
