// The parsed copy a file keeps after its own writes stands for the file: every edit gives the
// bytes and every lookup the value that a fresh parse of the file would give, without a second
// parse. And the copy never hides what another program wrote.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/private_profile.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

struct Draw {
  std::mt19937 engine;
  explicit Draw(std::uint32_t seed) : engine(seed) {}
  int Int(int lo, int hi) { return lo + static_cast<int>(engine() % (hi - lo + 1)); }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))];
  }
};

const std::vector<std::string> kSections = {"A", "b", "Food", "New"};
const std::vector<std::string> kKeys = {"0", "1", "2", "3", "K", "k", "name"};
const std::vector<std::string> kValues = {"",           "v",   "a b",   " padded ",
                                          "\"quoted\"", "'x'", "1,2,3", "=eq"};

// A file as people and programs leave them: sections in pieces and twice, keys twice, comments,
// blank lines, both line endings, a last line without a break, a byte order mark.
std::string SomeFile(Draw& draw) {
  std::string text = draw.Int(0, 5) == 0 ? "\xEF\xBB\xBF" : "";
  const int lines = draw.Int(0, 25);
  for (int i = 0; i < lines; ++i) {
    switch (draw.Int(0, 7)) {
      case 0: text += "[" + draw.Pick(kSections) + "]"; break;
      case 1: text += "; comment"; break;
      case 2: text += ""; break;
      case 3: text += "  " + draw.Pick(kKeys) + " = " + draw.Pick(kValues); break;
      default: text += draw.Pick(kKeys) + "=" + draw.Pick(kValues); break;
    }
    if (i + 1 < lines || draw.Int(0, 1)) text += draw.Int(0, 2) == 0 ? "\r\n" : "\n";
  }
  return text;
}

// One edit, drawn once and applied to two documents alike.
struct EditStep {
  int kind;
  std::string section, key, value;
  int ordinal;  // SetValueAt: the key line of the section, counted in file order

  void Apply(IniDocument& doc) const {
    switch (kind) {
      case 0: doc.Set(section, key, value); break;
      case 1: doc.Delete(section, key); break;
      case 2: doc.DeleteSection(section); break;
      default: {
        int n = 0;
        std::size_t line = SIZE_MAX;
        doc.ForEachKeyInOrder(section, [&](const IniDocument::KeyLine& k) {
          if (n++ == ordinal) line = k.line;
        });
        if (line != SIZE_MAX) doc.SetValueAt(line, value);
      }
    }
  }
};

EditStep SomeEdit(Draw& draw) {
  const int kind = draw.Int(0, 9);
  return {kind < 5   ? 0
          : kind < 7 ? 1
          : kind < 8 ? 2
                     : 3,
          draw.Pick(kSections), draw.Pick(kKeys), draw.Pick(kValues), draw.Int(0, 4)};
}

std::vector<std::string> KeysInOrder(const IniDocument& doc, const std::string& section) {
  std::vector<std::string> keys;
  doc.ForEachKeyInOrder(section, [&](const IniDocument::KeyLine& k) {
    keys.push_back(std::string(k.name) + "=" + std::string(k.value));
  });
  return keys;
}

TEST(IniCache, EditsOnTheKeptCopyGiveWhatAFreshParseGives) {
  Draw draw(1234);
  for (int round = 0; round < 150; ++round) {
    ScratchFolder dir;
    const std::string path = dir / "p.ini";
    WriteBytes(path, SomeFile(draw));
    PrivateProfileFile file(path);
    std::uint64_t parses = 1;  // the first read
    for (int step = 0; step < 12; ++step) {
      const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step);
      const std::string before = ReadBytes(path);
      IniDocument fresh = IniDocument::Parse(before);
      const EditStep edit = SomeEdit(draw);
      edit.Apply(fresh);
      ASSERT_TRUE(file.Edit([&](IniDocument& doc) {
        edit.Apply(doc);
        return std::string();
      })) << where;
      EXPECT_EQ(ReadBytes(path), fresh.Serialize()) << where;
      // A file without a line feed splits at carriage returns: that one is parsed again.
      const std::string after = ReadBytes(path);
      if (after != before && after.find('\n') == std::string::npos) ++parses;

      const IniDocument& kept = file.Current();
      const IniDocument reread = IniDocument::Parse(ReadBytes(path));
      for (const std::string& section : kSections) {
        EXPECT_EQ(kept.HasSection(section), reread.HasSection(section)) << where;
        EXPECT_EQ(KeysInOrder(kept, section), KeysInOrder(reread, section)) << where;
        for (const std::string& key : kKeys)
          EXPECT_EQ(kept.Find(section, key), reread.Find(section, key)) << where;
      }
    }
    // Every later state is the edited copy.
    EXPECT_EQ(file.ParseCount(), parses) << "round " << round;
  }
}

TEST(IniCache, AnotherProgramsWriteRightAfterOursIsSeen) {
  ScratchFolder dir;
  const std::string path = dir / "p.ini";
  PrivateProfileFile file(path);
  ASSERT_TRUE(file.WriteString("S", "k", "ours"));
  // Rewritten in place at once with the same size and the same times: only the bytes differ.
  struct stat st {};
  ::stat(path.c_str(), &st);
  WriteBytes(path, "[S]\nk=them\n");
  timespec times[2] = {st.st_atim, st.st_mtim};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  EXPECT_EQ(file.GetString("S", "k", "", 259), "them");
}

TEST(IniCache, WriteIsNotParsedAgainAndAReadLooksOnceAtTheFile) {
  ScratchFolder dir;
  const std::string path = dir / "p.ini";
  PrivateProfileFile file(path);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(file.WriteString("S", std::to_string(i), "v"));
  EXPECT_EQ(file.ParseCount(), 0u);  // the file was missing, then only ever written by us
  const std::uint64_t checks = file.CheckCount();
  const IniDocument& doc = file.Current();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(doc.Find("S", std::to_string(i)), "v");
  EXPECT_EQ(file.CheckCount(), checks + 1);
  EXPECT_EQ(file.ParseCount(), 0u);
}

// Keys that are numbers, as the food file numbers its foods, are looked up by their number
// wherever they stand: in order, reversed, shuffled, one far beyond the others, one written with
// a leading zero (another key), one twice; and after keys were added, removed and moved down by
// a line added to the section before.
TEST(IniCache, NumberedKeysAreFoundInTheirOrderWhereverTheyStand) {
  Draw draw(99);
  for (int round = 0; round < 40; ++round) {
    const int n = draw.Int(1, 300);
    std::vector<std::string> keys;
    for (int i = 1; i <= n; ++i) keys.push_back(std::to_string(i));
    const std::string far = std::to_string(draw.Int(1000, 5000000));
    keys.push_back(far);
    keys.push_back("0" + std::to_string(draw.Int(1, n)));
    keys.push_back(std::to_string(draw.Int(1, n)));
    if (const int order = draw.Int(0, 2); order == 0)
      std::reverse(keys.begin(), keys.end());
    else if (order == 1)
      std::shuffle(keys.begin(), keys.end(), draw.engine);
    std::string file = "[A]\nx=1\n[B]\n";
    for (std::size_t k = 0; k < keys.size(); ++k) file += keys[k] + "=v" + std::to_string(k) + "\n";
    IniDocument doc = IniDocument::Parse(file);
    for (int step = 0; step < 20; ++step) {
      const std::string key = std::to_string(draw.Int(1, n + 5));
      switch (draw.Int(0, 2)) {
        case 0: doc.Set("B", key, "set" + std::to_string(step)); break;
        case 1: doc.Delete("B", key); break;
        default: doc.Set("A", "y" + std::to_string(step), "1"); break;
      }
    }
    const IniDocument fresh = IniDocument::Parse(doc.Serialize());
    const std::uint64_t bound = draw.Int(0, 1) ? 6000000 : static_cast<std::uint64_t>(n / 2);
    std::vector<std::string> candidates;
    for (int i = 1; i <= n + 5; ++i) candidates.push_back(std::to_string(i));
    candidates.push_back(far);
    std::vector<std::pair<std::uint64_t, std::string>> expected;
    for (const std::string& key : candidates) {
      EXPECT_EQ(doc.Find("B", key), fresh.Find("B", key)) << "round " << round << " key " << key;
      const std::uint64_t i = std::stoull(key);
      if (auto value = fresh.Find("B", key); value && i <= bound)
        expected.emplace_back(i, std::string(*value));
    }
    for (const IniDocument* d : {static_cast<const IniDocument*>(&doc), &fresh}) {
      std::vector<std::pair<std::uint64_t, std::string>> visited;
      d->ForEachNumberedKey("b", bound, [&](std::uint64_t i, const IniDocument::KeyLine& key) {
        EXPECT_EQ(key.name, std::to_string(i));
        visited.emplace_back(i, std::string(key.value));
      });
      EXPECT_EQ(visited, expected) << "round " << round << (d == &doc ? " edited" : " fresh");
    }
  }
}

}  // namespace
}  // namespace dietorix
