#pragma once
// A zip archive built in memory from named files, for the file formats that are zip archives
// (OpenDocument). The bytes are then written as any other file is, through the atomic writer.

#include <optional>
#include <string>
#include <vector>

namespace dietorix {

struct ZipEntry {
  std::string name;
  std::string bytes;
  bool stored = false;  // kept uncompressed (an OpenDocument "mimetype" must be)
};

// Opens the zip library, the first time; false with `error` set when it cannot be loaded.
bool ZipLibraryLoaded(std::string* error = nullptr);

// The archive's bytes, the entries in the given order; nullopt with `error` set when the zip
// library fails.
std::optional<std::string> ZipArchiveBytes(const std::vector<ZipEntry>& entries,
                                           std::string* error = nullptr);

// The entries of an archive's bytes in archive order, for reading an archive back; nullopt when
// the bytes are no zip archive.
std::optional<std::vector<ZipEntry>> ReadZipArchive(const std::string& bytes);

}  // namespace dietorix
