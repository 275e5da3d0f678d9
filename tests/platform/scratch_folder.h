#pragma once
// A fresh folder per test under the system's temporary directory, removed with everything in it
// afterwards, and small helpers to put files in it and read them back byte for byte.

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dietorix::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "dietorix-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The path of `name` inside the folder; empty names and subfolders are the caller's business.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Empty when the folder could not be made.
  const std::string& Path() const { return path_; }

  // Entries in the folder: a temporary file left behind shows up here.
  int EntryCount() const {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++n;
    return n;
  }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Moves the file's modification time `seconds` into the past, as an old file has it.
inline void AgeFile(const std::string& path, int seconds) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  timespec times[2] = {st.st_atim, st.st_mtim};
  times[0].tv_sec -= seconds;
  times[1].tv_sec -= seconds;
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace dietorix::testing
