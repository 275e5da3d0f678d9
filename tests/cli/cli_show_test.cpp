/*
 * Runs the program's show command as a child process on documents placed in a scratch folder, and
 * checks its exit status, error text and JSON output. A test supplies raw bytes or a ChildDocument
 * that the fixture encodes, and Show hands the parsed output back for comparison. The profile path
 * travels through an environment variable the child inherits, so it has to be set before the run.
 * Successful runs must exit 0 with nothing on standard error; refused documents exit 1 and wrong
 * arguments exit 2, both with empty standard output.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/json_value.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "domain/number_text.h"
#include "menu/menu_arithmetic.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::CliResult;
using testing::JsonValue;
using testing::ReadBytes;
using testing::RunCli;
using testing::ScratchFolder;
using testing::WriteBytes;

// A row is eight fields, each closed by ^, and the third one, the food name, is empty here. A menu
// record is six rows followed by the menu's name, so n is six minus the rows in use.
std::string UnusedRows(int n) {
  std::string rows;
  for (int i = 0; i < n; ++i) rows += "0.^0.^^0^0.^0.^0.^0.^";
  return rows;
}
// Fields run grams, serving grams, food, reserved, then four nutrients per serving: 50 g of Egg,
// where a 100 g serving has 12.5, 10, 1 and 140.
const std::string kBreakfast = "50.^100.^Egg^0^12.5^10.^1.^140.^" + UnusedRows(5) + "Breakfast^";
const std::string kLunch =
    "4.^100.^Butter^0^0.85^81.11^0.06^717.^30.^100.^Cream^0^2.05^36.08^"
    "2.79^340.^" +
    UnusedRows(4) + "Lunch^";

class CliShow : public ::testing::Test {
 protected:
  ScratchFolder folder_;
  // Declared after folder_ because its initializer uses it, and members are built in declaration
  // order. The file does not exist until a test writes it, so the other tests run without a
  // profile.
  std::string profilePath_ = folder_ / "profile.ini";

  void SetUp() override { ::setenv("DIETORIX_PROFILE", profilePath_.c_str(), 1); }
  // The variable belongs to the whole test process, so it must not outlive the test whose folder
  // it names.
  void TearDown() override { ::unsetenv("DIETORIX_PROFILE"); }

  std::string Fixture(const std::string& name, const std::string& bytes) {
    std::string file = folder_ / name;
    WriteBytes(file, bytes);
    return file;
  }
  // The encoded result is dereferenced directly, so doc must hold texts that can be encoded.
  std::string Document(const std::string& name, const ChildDocument& doc) {
    return Fixture(name, *EncodeDocument(StringsOf(doc)));
  }
  // The document texts the output shows, each at its place in the document.
  static ChildDocument ShownDocument(const JsonValue& json) {
    const auto& shown = json["strings"].AsArray();
    DocumentStrings strings;
    // ASSERT_EQ needs a function returning void, so a wrong count does not stop here; the loop
    // below is bounded by both sizes instead.
    EXPECT_EQ(shown.size(), strings.size());
    for (std::size_t i = 0; i < shown.size() && i < strings.size(); ++i)
      strings[i] = shown[i].AsString();
    ChildDocument doc;
    SetStrings(doc, strings);
    return doc;
  }
  // Takes the arguments that follow "show". A failed run is reported but its output is still
  // parsed, so this is for runs expected to succeed.
  JsonValue Show(const std::vector<std::string>& args) {
    std::vector<std::string> all{"show"};
    all.insert(all.end(), args.begin(), args.end());
    CliResult result = RunCli(folder_, all);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return JsonValue::Parse(result.out);
  }

  // Compares doubles exactly, without tolerance. A wrong length ends this helper alone; the
  // calling test carries on.
  static void ExpectNumbers(const JsonValue& list, std::vector<double> expected, const char* what) {
    ASSERT_EQ(list.AsArray().size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(list[i].AsNumber(), expected[i]) << what << " " << i;
  }
  static void ExpectEmptyForm(const JsonValue& json) {
    ASSERT_EQ(json["strings"].AsArray().size(), static_cast<std::size_t>(kDocumentStringCount));
    for (const JsonValue& s : json["strings"].AsArray()) EXPECT_EQ(s.AsString(), "");
    const JsonValue& menu = json["menu"];
    EXPECT_EQ(menu["number"].AsNumber(), 1);
    EXPECT_EQ(menu["name"].AsString(), "");
    ASSERT_EQ(menu["rows"].AsArray().size(), 6u);
    for (const JsonValue& row : menu["rows"].AsArray()) {
      EXPECT_EQ(row["food"].AsString(), "");
      EXPECT_EQ(row["grams"].AsNumber(), 0);
      EXPECT_EQ(row["servingGrams"].AsNumber(), 0);
      EXPECT_EQ(row["reserved"].AsNumber(), 0);
      ExpectNumbers(row["perServing"], {0, 0, 0, 0}, "perServing");
      ExpectNumbers(row["values"], {0, 0, 0, 0}, "values");
    }
    ExpectNumbers(menu["totals"], {0, 0, 0, 0}, "totals");
    EXPECT_EQ(menu["actualRatio"].AsNumber(), 0);
    // These two are null when there is nothing to show, which is why the search for stray nulls
    // further down is limited to the menu.
    EXPECT_TRUE(json["passes"].IsNull());
    EXPECT_TRUE(json["plan"].IsNull());
    EXPECT_TRUE(json["messages"].AsArray().empty());
  }
};

TEST_F(CliShow, NewEmptyDocument) {
  // One zero byte stands for one empty string, so 37 of them make a complete, empty document.
  ExpectEmptyForm(Show({Fixture("empty.dtx", std::string(37, '\0'))}));
}

TEST_F(CliShow, UnreadableDocumentsExitOneWithTheMessage) {
  // Cut short, and bytes left over after the 37 strings.
  for (std::size_t size : {36, 40}) {
    // 36 bytes leave the last string missing; 40 leave three bytes over.
    CliResult bad = RunCli(folder_, {"show", Fixture("bad.dtx", std::string(size, '\0'))});
    EXPECT_EQ(bad.status, 1) << size;
    EXPECT_EQ(bad.err, "Unexpected file format.\n") << size;
    EXPECT_EQ(bad.out, "") << size;
  }

  std::string missing = folder_ / "missing.dtx";
  CliResult notThere = RunCli(folder_, {"show", missing});
  EXPECT_EQ(notThere.status, 1);
  EXPECT_EQ(notThere.err, missing +
                              "\nCannot find this file.\nPlease verify that the correct path and "
                              "file name are given.\n");
  EXPECT_EQ(notThere.out, "");
}

// A FIFO given as the document would block the open until someone writes into it.
TEST_F(CliShow, WhatIsNotARegularFileExitsOneAtOnce) {
  std::string fifo = folder_ / "pipe.dtx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {fifo, "a named pipe"}, {"/dev/zero", "a device"}, {folder_.Path(), "a folder"}};
  for (const auto& [path, kind] : cases) {
    // The limit of 20 seconds turns a blocked open, or an endless read of /dev/zero, into a
    // failure: the runner kills the child and sets timedOut.
    CliResult shown = RunCli(folder_, {"show", path}, 20);
    EXPECT_FALSE(shown.timedOut) << path;
    EXPECT_EQ(shown.status, 1) << path;
    EXPECT_EQ(shown.err, path + " is " + kind + ", not a document.\n");
    EXPECT_EQ(shown.out, "");
  }
}

TEST_F(CliShow, UsageErrorsExitTwo) {
  // The document itself is valid, so the arguments alone cause the refusal. Menu numbers 0 and 22
  // lie just outside the range, whose last member, 21, is accepted in a later test.
  std::string doc = Fixture("empty.dtx", std::string(37, '\0'));
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate", doc},
      {"show"},
      {"show", doc, doc},
      {"show", doc, "--menu"},
      {"show", doc, "--menu", "0"},
      {"show", doc, "--menu", "22"},
      {"show", doc, "--menu", "2x"},
      {"show", doc, "--menu", "1", "--menu", "2"},
      {"show", doc, "--output", folder_ / "out.dtx"},  // show changes nothing
      {"show", doc, "--bogus"},
      {"show", doc, "-m", "1"},
  };
  for (const auto& args : cases) {
    CliResult result = RunCli(folder_, args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_NE(result.err.find("usage:"), std::string::npos) << shown;
    EXPECT_EQ(result.out, "") << shown;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.dtx"));
}

TEST_F(CliShow, StringsAreDecodedFromWindows1252) {
  ChildDocument doc;
  // In Windows-1252 the byte E9 is e with an acute accent and 80 is the euro sign. The space also
  // ends the first hex escape, which would otherwise take in further hex digits.
  doc.particulars.name = "Ren\xE9 \x80";
  // Line ends, quotes, a backslash and a tab all need escaping in JSON and must come back
  // unchanged.
  doc.notes = "line 1\r\nsay \"hi\"\\\t";
  doc.particulars.height = "101.6";
  std::string file = Document("rene.dtx", doc);
  const std::string before = ReadBytes(file);
  const ChildDocument shown = ShownDocument(Show({file}));
  EXPECT_EQ(shown.particulars.name, "Ren\u00E9 \u20AC");
  EXPECT_EQ(shown.notes, "line 1\r\nsay \"hi\"\\\t");
  EXPECT_EQ(shown.particulars.height, "101.6");
  // show writes nothing: neither the document nor a profile.
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_FALSE(std::filesystem::exists(profilePath_));
}

TEST_F(CliShow, ShowsMenuOneAsTheFormReadsIt) {
  ChildDocument doc;
  doc.MenuRecord(1) = kBreakfast;
  JsonValue json = Show({Document("breakfast.dtx", doc)});
  const JsonValue& menu = json["menu"];
  EXPECT_EQ(menu["number"].AsNumber(), 1);
  EXPECT_EQ(menu["name"].AsString(), "Breakfast");
  const JsonValue& egg = menu["rows"][0];
  EXPECT_EQ(egg["food"].AsString(), "Egg");
  EXPECT_EQ(egg["grams"].NumberText(), "50");
  EXPECT_EQ(egg["servingGrams"].AsNumber(), 100);
  ExpectNumbers(egg["perServing"], {12.5, 10, 1, 140}, "perServing");
  // Per-serving figures scaled by 50/100: 12.5 becomes 6.25 and 140 becomes 70.
  ExpectNumbers(egg["values"], {6.25, 5, 0.5, 70}, "values");
  ExpectNumbers(menu["totals"], {6.25, 5, 0.5, 70}, "totals");
  // Fat over protein plus carbohydrate: 5 / (6.25 + 0.5) = 0.7407, shown as 0.74.
  EXPECT_EQ(menu["actualRatio"].NumberText(), "0.74");
  EXPECT_EQ(menu["rows"][1]["food"].AsString(), "");
}

TEST_F(CliShow, MenuOptionChangesToThatMenu) {
  ChildDocument doc;
  doc.MenuRecord(1) = kBreakfast;
  doc.MenuRecord(2) = kLunch;
  JsonValue json = Show({Document("two.dtx", doc), "--menu", "2"});
  const JsonValue& menu = json["menu"];
  EXPECT_EQ(menu["number"].AsNumber(), 2);
  EXPECT_EQ(menu["name"].AsString(), "Lunch");
  EXPECT_EQ(menu["rows"][0]["food"].AsString(), "Butter");
  EXPECT_EQ(menu["rows"][1]["food"].AsString(), "Cream");
  // Every number is the shortest text of the form's double.
  double butterFat = RowNutrient(81.11, 4.0 / 100, 100);
  double creamFat = RowNutrient(36.08, 30.0 / 100, 100);
  EXPECT_EQ(menu["rows"][0]["values"][1].AsNumber(), butterFat);
  // 81.11 * 0.04 = 3.2444 is shown as 3.24, and 36.08 * 0.3 = 10.824 as 10.82.
  EXPECT_EQ(menu["rows"][0]["values"][1].NumberText(), "3.24");
  EXPECT_EQ(menu["rows"][1]["values"][1].NumberText(), "10.82");
  // The total is the sum of the row values as already rounded, compared exactly.
  EXPECT_EQ(menu["totals"][1].AsNumber(), butterFat + creamFat);
  EXPECT_EQ(menu["rows"][2]["food"].AsString(), "");

  // An empty menu slot shows an empty menu.
  JsonValue empty = Show({Document("two.dtx", doc), "--menu=21"});
  EXPECT_EQ(empty["menu"]["number"].AsNumber(), 21);
  EXPECT_EQ(empty["menu"]["rows"][0]["food"].AsString(), "");
  EXPECT_EQ(empty["menu"]["actualRatio"].AsNumber(), 0);
}

// JSON has no NaN or infinity; the output writes null for one, so a null inside the menu means a
// non-finite member.
void ExpectOnlyFiniteNumbers(const JsonValue& value, const std::string& where) {
  if (value.IsNull()) {
    ADD_FAILURE() << "null at " << where;
  } else if (value.IsNumber()) {
    EXPECT_TRUE(std::isfinite(value.AsNumber())) << where;
  } else if (!value.IsString()) {
    // AsArray throws for a value that is not an array, and what remains is then walked as an
    // object. The path grows with each level, so a failure names the exact member.
    try {
      for (std::size_t i = 0; i < value.AsArray().size(); ++i)
        ExpectOnlyFiniteNumbers(value[i], where + "[" + std::to_string(i) + "]");
    } catch (const std::runtime_error&) {
      for (const auto& [key, member] : value.AsObject())
        ExpectOnlyFiniteNumbers(member, where + "." + key);
    }
  }
}

TEST_F(CliShow, HostileTextsNeverShowNonFiniteNumbers) {
  ChildDocument doc;
  // Figures at and past the ends of a double, all written as numbers: a document holding them
  // opens.
  doc.particulars.sex = "1";
  // The largest double is about 1.8e308, so 1e999 overflows, while 1e-999 is too small and
  // underflows to zero.
  doc.particulars.height = "1e999";
  doc.particulars.weight = "-1e999";
  doc.prescription = {"-1e308", "99999999999999999999", "1e-999", "0.1e400"};
  doc.allowance.protein = "-1e308";
  doc.allowance.fat = "1e308";
  // Grams over serving grams overflows in the first two rows, as in 1e308 / 4.9e-324, and adding
  // several values near 1e308 would overflow the totals.
  doc.MenuRecord(1) =
      "1e308^4.9e-324^Tiny^99999^1e308^1e308^1e308^1e308^"
      "-1e308^1e-300^Neg^-99999^-1e308^1e308^-1e999^1e999^"
      "1e308^1^Huge^0^1e308^1e308^1e308^1e308^^^^^^^^^^^^";
  // Menu 2 has no record, so an empty menu is checked against the same extreme prescription and
  // allowance.
  for (int menu : {1, 2}) {
    JsonValue json = Show({Document("hostile.dtx", doc), "--menu", std::to_string(menu)});
    ExpectOnlyFiniteNumbers(json["menu"], "menu");
  }
}

TEST_F(CliShow, ProfileDefaultsReachANewDocument) {
  // The first three Start figures, 1, 2, 1, reach the document as 0, 1, 0, each one less than in
  // the profile.
  WriteBytes(profilePath_, "[Settings]\nStart=1,2,1,3,4.00\n");
  const ChildDocument shown = ShownDocument(Show({Fixture("empty.dtx", std::string(37, '\0'))}));
  EXPECT_EQ(shown.particulars.sex, "0");
  EXPECT_EQ(shown.particulars.heightUnit, "1");
  EXPECT_EQ(shown.particulars.weightUnit, "0");
}

}  // namespace
}  // namespace dietorix
