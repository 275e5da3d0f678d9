// A profile or food file as it may stand on disk, parsed, one key written, the file written and
// read again, as every write of the program does it. The untouched file writes back byte for
// byte; after the write the file still parses, the key reads back as written, and every other
// line of the file is still there, in its order, as it was.
//
// Input: section, key and value, each ended by a byte 0x01, then the file. Without the three
// separators the file is the whole input and a food count is written.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/private_profile.h"

using namespace dietorix;

namespace {

// The lines of a serialized file without their line breaks, split as the parser splits them. A
// carriage return at the end of the last line (one without a line break) joins the line break a
// write adds after it, so trailing carriage returns do not count.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
  const char eol = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find(eol, pos);
    std::string_view line = bytes.substr(pos, end == std::string_view::npos ? end : end - pos);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = end == std::string_view::npos ? bytes.size() : end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::BytesOf(data, size);
  std::string_view section = "Dairy", key = "0", value = "12";
  if (std::count(rest.begin(), rest.end(), '\x01') >= 3) {
    section = fuzz::TakeField(rest, '\x01');
    key = fuzz::TakeField(rest, '\x01');
    value = fuzz::TakeField(rest, '\x01');
  }
  const std::string_view file = rest;

  IniDocument doc = IniDocument::Parse(file);
  const std::string before = doc.Serialize();
  FUZZ_CHECK(before == file, "a file read and written unchanged keeps every byte");
  if (!ProfileEntryProblem(section, key, value).empty()) return 0;

  doc.Set(section, key, value);
  const std::string after = doc.Serialize();
  const IniDocument reread = IniDocument::Parse(after);
  const std::optional<std::string_view> found = reread.Find(section, key);
  FUZZ_CHECK(found && *found == value, "the key written reads back as written");

  // The lines of the file before the write, in order, are those after it but for the changed or
  // added key line and (for a new section) its header.
  const std::vector<std::string_view> old = LinesOf(before), now = LinesOf(after);
  FUZZ_CHECK(now.size() >= old.size() && now.size() <= old.size() + 2,
             "a write adds two lines at most");
  std::size_t o = 0, n = 0, differing = 0;
  while (o < old.size() && n < now.size()) {
    if (old[o] == now[n]) {
      ++o, ++n;
    } else if (now.size() - n > old.size() - o) {
      ++n, ++differing;  // a line added here
    } else {
      ++o, ++n, ++differing;  // the key's line rewritten
    }
  }
  differing += now.size() - n;
  FUZZ_CHECK(o == old.size(), "every line of the file is still there");
  FUZZ_CHECK(differing <= 2 && (differing <= 1 || now.size() == old.size() + 2),
             "only the key's line and a new section's header differ");
  // Nothing but the key changed, also for the next write.
  FUZZ_CHECK(IniDocument::Parse(after).Serialize() == after,
             "the written file reads back byte for byte");
  return 0;
}
