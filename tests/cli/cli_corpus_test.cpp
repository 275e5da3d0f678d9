// A byte-for-byte record of what dietorix-cli does over a fixed corpus of documents and commands,
// so that a change meant to leave the behaviour alone can prove that it did.
//
// The corpus: 895 runs of the cli (150 generated children with their menus, a handful of odd
// and hostile documents, unreadable files and usage errors). For each run the record holds the
// arguments, the exit status, standard output and error, the bytes of the --output file and
// whether the input document was touched; the temporary folder's path reads "$TMP" in all of
// them. Each record is reduced to its 64-bit FNV-1a hash and the list is compared with
// tests/cli/cli_corpus.expected (one line per run: case name and hash).
//
// The documents are written byte by byte (cli_corpus_documents.h), with their own encoder and
// menu-record text, so that the corpus does not move with the document code it checks. The
// generator draws from a std::mt19937 with a fixed seed, whose raw output the standard fixes;
// the distributions are its own arithmetic, because the library's distributions differ between
// versions.
//
// Recording: with DIETORIX_CORPUS_RECORD set to a folder, the test compares nothing and instead
// writes FOLDER/cli_corpus.expected and one FOLDER/NAME.record per case (the full record that
// was hashed). To see what a change altered, record before and after it into two folders and
// diff them; to accept a deliberate change, copy the new cli_corpus.expected over the one here.
//
// The spawned cli runs with TZ=UTC (set in this process, which RunCli passes on): `plan --today`
// means noon local time and the age counts from local midnight of the birth date, so a zone that
// skipped or repeated a day could shift an age. Unpinned, the records came out the same with TZ
// unset, America/New_York and Pacific/Apia; the pin keeps it so for any zone the test runs in.
// The profile is a missing file: the built-in defaults.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_corpus_documents.h"
#include "cli/cli_runner.h"
#include "document/document_file.h"
#include "platform/scratch_folder.h"

namespace dietorix::test {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;
using namespace corpus;

constexpr char kToday[] = "2026-07-01";
constexpr char kPlaceholder[] = "$TMP";

// ---- Running the cases ----

struct Case {
  std::string name;
  std::vector<std::string> args;
  std::string output;  // the --output file to read back, when there is one
};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// One line per byte string, unambiguous: backslash, line breaks and anything not printable ASCII
// as \xNN.
std::string Escaped(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F || c == '\\') {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::uint64_t Fnv1a64(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

class CliCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    ::setenv("DIETORIX_PROFILE", (folder_ / "profile.ini").c_str(), 1);
    ::setenv("TZ", "UTC", 1);
  }

  std::string Path(const std::string& name) const { return (folder_ / name); }

  std::string WriteDocument(const std::string& name, const std::string& bytes) const {
    std::string path = Path(name);
    WriteBytes(path, bytes);
    return path;
  }

  void Add(std::string name, std::vector<std::string> args, std::string output = {}) {
    cases_.push_back({std::move(name), std::move(args), std::move(output)});
  }

  // The record of one run, as hashed and as written when recording.
  std::string Record(const Case& c) {
    const std::string root = folder_.Path();
    // What the run could touch and must not: every argument naming a file in the folder.
    std::map<std::string, std::string> before;
    for (const std::string& a : c.args)
      if (a.rfind(root + "/", 0) == 0 && std::filesystem::is_regular_file(a))
        before[a] = ReadBytes(a);

    const testing::CliResult result = testing::RunCli(folder_, c.args);

    std::string record;
    for (const std::string& a : c.args)
      record += "arg: " + Escaped(ReplaceAll(a, root, kPlaceholder)) + "\n";
    record += "status: " + std::to_string(result.status) + "\n";
    const std::string out = ReplaceAll(result.out, root, kPlaceholder);
    const std::string err = ReplaceAll(result.err, root, kPlaceholder);
    record += "stdout (" + std::to_string(out.size()) + " bytes):\n" + out + "\n";
    record += "stderr (" + std::to_string(err.size()) + " bytes):\n" + err + "\n";
    for (const auto& [path, bytes] : before)
      if (path != c.output)
        record += ReplaceAll(path, root, kPlaceholder) +
                  (ReadBytes(path) == bytes ? ": unchanged\n" : ": CHANGED\n");
    if (!c.output.empty()) {
      if (std::filesystem::exists(c.output)) {
        const std::string bytes = ReadBytes(c.output);
        record += "output (" + std::to_string(bytes.size()) + " bytes): " + Escaped(bytes) + "\n";
        std::filesystem::remove(c.output);
      } else {
        record += "output: not written\n";
      }
    }
    return record;
  }

  void BuildGeneratedCases();
  void BuildOddCases();
  void BuildUnreadableCases();
  void BuildUsageCases();

  ScratchFolder folder_;
  std::vector<Case> cases_;
  int generated_ = 0;
};

constexpr int kGeneratedDocuments = 150;

void CliCorpus::BuildGeneratedCases() {
  Dice dice(20260701u);
  const std::string out = Path("out.dtx");
  for (int i = 0; i < kGeneratedDocuments; ++i) {
    const GeneratedDocument g = GenerateDocument(dice);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "d%03d-", i);
    const std::string p = prefix;
    const std::string doc = WriteDocument(p + "child.dtx", EncodeDocument(g.strings));
    ++generated_;

    const int menu =
        g.menus.empty()
            ? 1 + dice.Below(21)
            : g.menus[static_cast<std::size_t>(dice.Below(static_cast<int>(g.menus.size())))];
    const std::string m = std::to_string(menu);

    Add(p + "show", {"show", doc});
    if (i % 20 == 7) {
      Add(p + "balance-m" + m + "-out", {"balance", doc, "--menu", m, "--output", out}, out);
    } else {
      Add(p + "balance-m" + m, {"balance", doc, "--menu", m});
    }
    if (i % 2 == 0) Add(p + "exact-m" + m, {"balance", doc, "--menu", m, "--exact"});

    const bool both = i % 5 == 0;
    if (both || i % 2 == 0) {
      if (i % 20 == 10) {
        Add(p + "plan-ok-out", {"plan", doc, "--today", kToday, "--answer", "ok", "--output", out},
            out);
      } else {
        Add(p + "plan-ok", {"plan", doc, "--today", kToday, "--answer", "ok"});
      }
    }
    if (both || i % 2 == 1)
      Add(p + "plan-cancel", {"plan", doc, "--today", kToday, "--answer", "cancel"});

    switch (i % 3) {
      case 0: Add(p + "reset-m" + m, {"reset", doc, "--menu", m}); break;
      case 1: {
        const std::string target = dice.Percent(50) ? m : std::to_string(dice.Between(1, 21));
        std::vector<std::string> args{"compose", doc, "--menu", target};
        for (int f : dice.Distinct(dice.Between(1, 6), kFoodCount)) {
          args.push_back("--food");
          args.push_back(FoodLine(kFoods[f]));
        }
        if (i % 20 == 13) {
          args.insert(args.end(), {"--output", out});
          Add(p + "compose-m" + target + "-out", args, out);
        } else {
          Add(p + "compose-m" + target, args);
        }
        break;
      }
      case 2: Add(p + "show-m" + m, {"show", doc, "--menu", m}); break;
    }
  }
}

void CliCorpus::BuildOddCases() {
  const Food& cream = kFoods[0];
  const Food& butter = kFoods[1];
  const Food& egg = kFoods[6];
  const Food& berries = kFoods[18];
  const Food& bacon = kFoods[11];

  struct Odd {
    std::string name;
    Strings strings;
    int menu;
    std::string extraBytes;
  };
  std::vector<Odd> odd;

  odd.push_back({"empty", Strings{}, 1, ""});

  {
    Strings s = BaseChild();
    s[16] = MenuRecord(
        {FoodRow("40", cream), kBlankRow, FoodRow("25", egg), kZeroRow, FoodRow("60", berries)},
        "Gaps", kBlankRow);
    odd.push_back({"gap-rows", s, 2, ""});
  }
  {
    Strings s = BaseChild();
    Row a = FoodRow("30", butter), b = FoodRow("50", egg);
    a[7] = "0";
    b[7] = "0.";
    s[15] = MenuRecord({a, b}, "No calories", kBlankRow);
    odd.push_back({"zero-calories", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    Row a = FoodRow("30", cream);
    a[1] = "0";
    s[15] = MenuRecord({a, FoodRow("50", egg), FoodRow("80", berries)}, "No serving", kZeroRow);
    odd.push_back({"zero-serving", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[15] = MenuRecord({FoodRow("1000000000", cream), FoodRow("50", egg)}, "Huge", kZeroRow);
    s[17] = MenuRecord({FoodRow("1e9", bacon), FoodRow("20", butter), FoodRow("0.001", berries)},
                       "Exponent", kBlankRow);
    odd.push_back({"huge-grams", s, 1, ""});
    odd.push_back({"huge-exponent", s, 3, ""});
  }
  {
    Strings s = BaseChild();
    s[3] = "abc";
    s[5] = " 19,5";
    s[7] = "-4";
    s[8] = "2.7";
    s[11] = "nan";
    s[14] = "inf";
    s[15] = MenuRecord({{"-20", "1e3", "Odd one", "x", "12,5", "+3", " 7", "1e400"},
                        {"abc", "50", "Other", "-1", "", "5", "0.4", "72"}},
                       "Garbage", kBlankRow);
    odd.push_back({"garbage-numbers", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[15] = "50^100^Egg^0^6.3^5^0.4^72^30^10^butter^0^0.1";  // cut off mid-record
    std::string extra = MenuRecord({FoodRow("30", egg), FoodRow("10", butter)}, "Long", kBlankRow);
    s[16] = extra + "7^8^9^Surplus^10^";
    s[17] = "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^";
    odd.push_back({"short-record", s, 1, ""});
    odd.push_back({"long-record", s, 2, ""});
    odd.push_back({"carets-only", s, 3, ""});
  }
  {
    Strings s = BaseChild();
    for (int i = 9; i <= 14; ++i) s[i].clear();
    s[15] = MenuRecord({FoodRow("40", cream), FoodRow("50", egg)}, "No allowance", kBlankRow);
    odd.push_back({"no-allowance", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[2] = "13/45/2019";
    s[3] = "0";
    s[5] = "0";
    odd.push_back({"bad-date-zero-size", s, 1, ""});
    s = BaseChild();
    s[2] = "08/01/2027";
    odd.push_back({"future-birth", s, 1, ""});
    s = BaseChild();
    s[2] = "07/01/2026";
    s[3] = "49.5";
    s[5] = "3.2";
    odd.push_back({"born-today", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[7] = "0";
    s[8] = "0";
    s[15] = MenuRecord({FoodRow("40", cream), FoodRow("50", egg)}, "Ratio 0", kBlankRow);
    odd.push_back({"ratio-0-meals-0", s, 1, ""});
    s[7] = "10";
    s[8] = "9";
    odd.push_back({"ratio-10-meals-9", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[0] =
        "Ren\xE9"
        "e \x80\x81\x8D \"R\" \\ end";
    s[36] = std::string("ctl\x01\x1F\x7F tab\t crlf\r\n lf\n quote\" back\\ ") + "\xE9\xFF";
    s[15] = MenuRecord({FoodRow("40", kFoods[33]), FoodRow("30", kFoods[34])},
                       "Caf\xE9 \x93quoted\x94", kBlankRow);
    odd.push_back({"text-escapes", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[0] = std::string(255, 'N');
    s[36] = std::string(254, 'x');
    s[35] = std::string(1000, 'y');
    s[15] =
        MenuRecord({FoodRow("40", cream), FoodRow("50", egg)}, std::string(300, 'M'), kBlankRow);
    odd.push_back({"long-strings", s, 1, ""});
  }
  {
    Strings s = BaseChild();
    s[15] = MenuRecord({FoodRow("40", cream), FoodRow("50", egg)}, "Trailing", kBlankRow);
    odd.push_back({"trailing-bytes", s, 1, std::string("\x05junk\x00\xFF\x00", 8)});
  }
  {
    Strings s = BaseChild();
    for (int n = 1; n <= 21; ++n)
      s[14 + n] = MenuRecord({FoodRow(std::to_string(10 * n), kFoods[n % kFoodCount]),
                              FoodRow(std::to_string(5 + n), kFoods[(n + 7) % kFoodCount])},
                             "Menu " + std::to_string(n), n % 2 ? kBlankRow : kZeroRow);
    odd.push_back({"all-menus", s, 21, ""});
  }
  {
    Strings s = BaseChild();
    s[15] = MenuRecord({FoodRow("40", cream)}, "One food", kBlankRow);
    odd.push_back({"one-food", s, 1, ""});
  }

  const std::string out = Path("out.dtx");
  for (const Odd& o : odd) {
    const std::string p = "odd-" + o.name + "-";
    const std::string doc = WriteDocument(p + "doc.dtx", EncodeDocument(o.strings) + o.extraBytes);
    const std::string m = std::to_string(o.menu);
    Add(p + "show", {"show", doc});
    if (o.menu != 1) Add(p + "show-m" + m, {"show", doc, "--menu", m});
    Add(p + "balance-m" + m + "-out", {"balance", doc, "--menu", m, "--output", out}, out);
    Add(p + "exact-m" + m + "-out", {"balance", doc, "--menu", m, "--exact", "--output", out}, out);
    Add(p + "reset-m" + m, {"reset", doc, "--menu", m});
    Add(p + "compose-m" + m, {"compose", doc, "--menu", m, "--food", FoodLine(cream), "--food",
                              FoodLine(egg), "--food", FoodLine(berries)});
    Add(p + "plan-ok", {"plan", doc, "--today", kToday, "--answer", "ok"});
    Add(p + "plan-cancel-out",
        {"plan", doc, "--today", kToday, "--answer", "cancel", "--output", out}, out);
  }
}

void CliCorpus::BuildUnreadableCases() {
  Strings base = BaseChild();
  base[36] = "Notes";
  const std::string whole = EncodeDocument(base);
  const std::string thirtySix(36, '\0');  // 36 empty strings
  struct Bad {
    const char* name;
    std::string bytes;
  };
  const Bad bad[] = {
      {"empty-file", ""},
      {"36-strings", thirtySix},
      {"cut-long-length", thirtySix + "\xFF\x01"},
      {"length-past-end", whole.substr(0, whole.size() - 1)},
  };
  for (const Bad& b : bad) {
    const std::string doc = WriteDocument(std::string("bad-") + b.name + ".dtx", b.bytes);
    Add(std::string("bad-") + b.name + "-show", {"show", doc});
  }
  const std::string cut = Path("bad-length-past-end.dtx");
  Add("bad-length-past-end-balance", {"balance", cut, "--menu", "1", "--output", Path("out.dtx")},
      Path("out.dtx"));
  Add("bad-length-past-end-plan", {"plan", cut, "--today", kToday});
  Add("bad-missing-file-show", {"show", Path("missing.dtx")});
  Add("bad-missing-file-compose",
      {"compose", Path("missing.dtx"), "--menu", "1", "--food", FoodLine(kFoods[6])});
  std::filesystem::create_directory(Path("folder.dtx"));
  Add("bad-directory-show", {"show", Path("folder.dtx")});
}

void CliCorpus::BuildUsageCases() {
  const std::string doc = WriteDocument("usage.dtx", EncodeDocument(BaseChild()));
  const std::string out = Path("out.dtx");
  const std::string egg = FoodLine(kFoods[6]);
  const std::string cream = FoodLine(kFoods[0]);
  std::vector<std::string> seven{"compose", doc, "--menu", "1"};
  for (int f = 0; f < 7; ++f) seven.insert(seven.end(), {"--food", FoodLine(kFoods[f])});

  Add("usage-no-command", {});
  Add("usage-unknown-command", {"frobnicate", doc});
  Add("usage-no-document", {"show"});
  Add("usage-two-documents", {"show", doc, doc});
  Add("usage-menu-0", {"show", doc, "--menu", "0"});
  Add("usage-menu-22", {"balance", doc, "--menu", "22"});
  Add("usage-menu-text", {"reset", doc, "--menu", "abc"});
  Add("usage-menu-no-value", {"show", doc, "--menu"});
  Add("usage-menu-twice", {"reset", doc, "--menu", "1", "--menu", "2"});
  Add("usage-show-output", {"show", doc, "--output", out}, out);
  Add("usage-balance-no-menu", {"balance", doc});
  Add("usage-compose-no-food", {"compose", doc, "--menu", "1"});
  Add("usage-unknown-option", {"plan", doc, "-x"});
  Add("usage-output-empty", {"plan", doc, "--output="});
  Add("usage-today-invalid", {"plan", doc, "--today", "2026-02-30"});
  Add("usage-today-short", {"plan", doc, "--today", "2026-7-1"});
  Add("usage-today-twice", {"plan", doc, "--today", kToday, "--today", kToday});
  Add("usage-answer-maybe", {"plan", doc, "--answer", "maybe"});
  Add("food-seven", seven, "");
  Add("food-same-name",
      {"compose", doc, "--menu", "1", "--food", egg, "--food", "EGG,60,7,6,0.5,80"});
  Add("food-few-fields", {"compose", doc, "--menu", "1", "--food", "Egg,50,6.3"});
  Add("food-spaced-calories", {"compose", doc, "--menu", "1", "--food", "Egg,50,6.3,5.0,0.4,7 2"});
  Add("food-not-1252", {"compose", doc, "--menu", "1", "--food", "\xCE\xA9 cake,50,1,2,3,40"});
  Add("food-bad-utf8", {"compose", doc, "--menu", "1", "--food", "Caf\xE9,50,1,2,3,40"});
  Add("food-utf8-accent",
      {"compose", doc, "--menu", "1", "--food", "Caf\xC3\xA9,50,1,2,3,40", "--food", cream});
  Add("inline-values-out", {"balance", doc, "--menu=1", "--output=" + out}, out);
  Add("output-missing-folder", {"plan", doc, "--today", kToday, "--output", Path("none/out.dtx")},
      Path("none/out.dtx"));
  Add("output-is-folder", {"reset", doc, "--menu", "1", "--output", folder_.Path()});
  Add("plan-default-answer", {"plan", doc, "--today", kToday});
}

std::string ExpectedFile() { return std::string(DIETORIX_TEST_DATA) + "/cli/cli_corpus.expected"; }

// The corpus's documents open as documents, but the unreadable ones and the three odd ones that
// are no document's: bytes after the notes, figures that are no numbers, control characters.
TEST_F(CliCorpus, EveryDocumentButTheDamagedOnesOpens) {
  BuildGeneratedCases();
  BuildOddCases();
  BuildUnreadableCases();
  BuildUsageCases();
  const std::set<std::string> refused{"odd-trailing-bytes-doc.dtx", "odd-garbage-numbers-doc.dtx",
                                      "odd-text-escapes-doc.dtx"};
  int opened = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || entry.path().extension() != ".dtx") continue;
    ChildDocument doc;
    const bool ok = LoadDocument(entry.path().string(), doc).ok;
    EXPECT_EQ(ok, name.rfind("bad-", 0) != 0 && refused.count(name) == 0) << name;
    opened += ok;
  }
  EXPECT_GT(opened, kGeneratedDocuments);
}

TEST_F(CliCorpus, OutputIsByteForByteTheRecordedOne) {
  BuildGeneratedCases();
  BuildOddCases();
  BuildUnreadableCases();
  BuildUsageCases();

  std::set<std::string> names;
  for (const Case& c : cases_)
    ASSERT_TRUE(names.insert(c.name).second) << "two cases named " << c.name;

  std::vector<std::pair<std::string, std::string>> actual;
  const char* recordFolder = std::getenv("DIETORIX_CORPUS_RECORD");
  for (const Case& c : cases_) {
    const std::string record = Record(c);
    actual.emplace_back(c.name, Hex(Fnv1a64(record)));
    if (recordFolder) WriteBytes(std::string(recordFolder) + "/" + c.name + ".record", record);
  }

  std::string listing =
      "# dietorix-cli corpus: case name and FNV-1a 64 hash of its record; "
      "tests/cli/cli_corpus_test.cpp\n";
  for (const auto& [name, hash] : actual) listing += name + " " + hash + "\n";
  if (recordFolder) {
    WriteBytes(std::string(recordFolder) + "/cli_corpus.expected", listing);
    std::printf("recorded %zu cases (%d generated documents) in %s\n", actual.size(), generated_,
                recordFolder);
    return;
  }

  std::vector<std::pair<std::string, std::string>> expected;
  std::ifstream in(ExpectedFile());
  ASSERT_TRUE(in) << "cannot read " << ExpectedFile();
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, hash;
    fields >> name >> hash;
    expected.emplace_back(name, hash);
  }

  std::vector<std::string> differences;
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (expected[i] == actual[i]) continue;
    differences.push_back(expected[i].first == actual[i].first
                              ? actual[i].first + " (expected " + expected[i].second + ", got " +
                                    actual[i].second + ")"
                              : "case " + std::to_string(i + 1) + ": expected " +
                                    expected[i].first + ", got " + actual[i].first);
  }
  for (std::size_t i = common; i < expected.size(); ++i)
    differences.push_back("missing: " + expected[i].first);
  for (std::size_t i = common; i < actual.size(); ++i)
    differences.push_back("extra: " + actual[i].first);

  std::string first;
  for (std::size_t i = 0; i < differences.size() && i < 10; ++i) first += "\n  " + differences[i];
  EXPECT_TRUE(differences.empty())
      << differences.size() << " of " << actual.size() << " cases differ; the first:" << first
      << "\nRecord with DIETORIX_CORPUS_RECORD=FOLDER to see the full records.";
}

}  // namespace
}  // namespace dietorix::test
