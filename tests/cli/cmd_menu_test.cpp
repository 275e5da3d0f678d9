// dietorix-cli balance, reset and compose, run as a user runs them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/cli_runner.h"
#include "cli/json_value.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"

namespace dietorix::test {
namespace {

// The tests chain commands through document files in folder_: Document writes a starting file,
// compose fills a menu, and its --output file feeds balance, reset or show. Results are read from
// standard output, as text or as JSON.
class MenuCli : public ::testing::Test {
 protected:
  // Environment variables last for the whole process, so they are set again before each test. This
  // also undoes the profile that one test below switches to. Naming a file that does not exist
  // keeps the settings of whoever runs the tests out of the results.
  void SetUp() override {
    ::setenv("DIETORIX_PROFILE", (folder_ / "absent.ini").c_str(), 1);
    ::setenv("TZ", "UTC", 1);
  }

  // A child with a computed 4:1 allowance of 450 kcal per meal, or none.
  std::string Document(bool withAllowance) {
    // Ratio and meals are filled in either way, so the two variants differ just in the allowance
    // and a test without one isolates that condition.
    ChildDocument doc;
    doc.particulars.name = "Sam";
    doc.prescription.ratio = "4.";
    doc.prescription.meals = "3";
    // The figures agree with each other: 45 / (4.5 + 6.75) = 4, and 45 * 9 + 11.25 * 4 = 450 kcal.
    // Change one and the others must follow, along with the 4 and 450 written into the checks
    // below.
    if (withAllowance) doc.allowance = {"4.5", "45.", "6.75", "450."};
    // Separate names let one test hold both variants. A second call with the same argument writes
    // to the same path again.
    std::string path = folder_ / (withAllowance ? "sam.dtx" : "new.dtx");
    // This is EXPECT, not ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns a string.
    EXPECT_TRUE(SaveDocument(path, doc));
    return path;
  }

  // Standard error of the last run, for the failure messages of the checks.
  testing::CliResult Run(const std::vector<std::string>& args) {
    // Each run replaces the stored result, so Errors() speaks for the latest run. It lets a check
    // on a temporary result's status still print the reason.
    last_ = testing::RunCli(folder_, args);
    return last_;
  }
  std::string Errors() const { return last_.err; }

  testing::CliResult last_;

  testing::ScratchFolder folder_;
};

// The fields are name, serving in grams, then protein, fat, carbohydrate and calories for that
// serving.
const char* kStrawberries = "Strawberries,100,0.7,0.3,7.7,32";
const char* kEgg = "Egg,50,6.3,5.0,0.4,72";
// The small h matters: by byte value it sorts after the S of Strawberries, so the order check in
// the next test would fail if case counted.
const char* kCream = "heavy cream 36%,100,2.1,36.1,2.8,340";

TEST_F(MenuCli, ComposePrintsABalancedMenuTheSameEveryTime) {
  const std::string doc = Document(true);
  const std::vector<std::string> args{"compose",     doc,      "--menu", "2",      "--food",
                                      kStrawberries, "--food", kEgg,     "--food", kCream};
  const testing::CliResult first = Run(args);
  ASSERT_EQ(first.status, 0) << Errors();
  const testing::CliResult second = Run(args);
  // The whole output is compared, so anything that varies from run to run, such as a time stamp,
  // would break this.
  EXPECT_EQ(second.out, first.out);

  // Rows in the Selections list's order, without regard to case.
  const auto egg = first.out.find("\"food\": \"Egg\"");
  const auto cream = first.out.find("\"food\": \"heavy cream 36%\"");
  const auto straw = first.out.find("\"food\": \"Strawberries\"");
  ASSERT_NE(egg, std::string::npos);
  EXPECT_LT(egg, cream);
  EXPECT_LT(cream, straw);
  EXPECT_NE(first.out.find("\"number\": 2"), std::string::npos);
  // Balancing ran: the pass budget is shown, and the menu was stored (document string 16).
  EXPECT_EQ(first.out.find("\"passes\": null"), std::string::npos);
  // The check before this one would also pass if the key were missing altogether; this one makes
  // sure it is there.
  EXPECT_NE(first.out.find("\"passes\": "), std::string::npos);
  // A caret follows the food's name in the stored menu string, and food add refuses a name that
  // contains one.
  EXPECT_NE(first.out.find("Egg^"), std::string::npos);
  EXPECT_NE(first.out.find("\"messages\": []"), std::string::npos);
}

TEST_F(MenuCli, ComposeWithoutAllowanceOnlyReportsIt) {
  const testing::CliResult r =
      Run({"compose", Document(false), "--menu", "1", "--food", kEgg, "--food", kCream});
  // A missing allowance is not a failure: the exit status is 0 and the message box text travels in
  // the JSON, so a script has to look at the messages.
  ASSERT_EQ(r.status, 0) << Errors();
  EXPECT_NE(r.out.find("\"caption\": \"No Meal Allowance!\""), std::string::npos);
  EXPECT_NE(r.out.find("Please enter the child's information, ratio, and meals..."),
            std::string::npos);
  EXPECT_NE(r.out.find("\"passes\": null"), std::string::npos);
  // The foods given are not placed on the menu either.
  EXPECT_EQ(r.out.find("\"food\": \"Egg\""), std::string::npos);
}

TEST_F(MenuCli, ComposeRefusesUnusableFoodLines) {
  const std::string doc = Document(true);
  // Passing an output path lets each case show that a refusal leaves no file behind.
  const std::string out = folder_ / "out.dtx";
  struct Case {
    const char* what;
    std::vector<std::string> foods;
  };
  // Egg and EGG count as one name, three fields fall short of the six needed, and seven foods are
  // one more than a menu's six rows.
  for (const Case& c : {
           Case{"same name twice", {kEgg, "EGG,60,7,6,0.5,80"}},
           Case{"too few fields", {"Egg,50,6.3"}},
           Case{"seven foods",
                {"A,1,1,1,1,1", "B,1,1,1,1,1", "C,1,1,1,1,1", "D,1,1,1,1,1", "E,1,1,1,1,1",
                 "F,1,1,1,1,1", "G,1,1,1,1,1"}},
       }) {
    std::vector<std::string> args{"compose", doc, "--menu", "1", "--output", out};
    for (const std::string& f : c.foods) {
      args.push_back("--food");
      args.push_back(f);
    }
    const testing::CliResult r = Run(args);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_TRUE(r.out.empty()) << c.what;
    EXPECT_FALSE(Errors().empty()) << c.what;
    // The path is shared by the cases, so a file written by an earlier one would make the later
    // ones fail too.
    EXPECT_FALSE(std::filesystem::exists(out)) << c.what;
  }
}

// The refusal names the line as it was typed: UTF-8 shown as it came, never converted twice;
// bytes that are not UTF-8 shown as Windows-1252 reads them.
TEST_F(MenuCli, ComposeRefusalNamesTheLineAsTyped) {
  const std::string doc = Document(true);
  // Omega is valid UTF-8 but has no Windows-1252 code. A lone E9 before a comma is not valid
  // UTF-8, so it is refused as well, though shown as é. The è of the third line converts, so that
  // line gets as far as the field count and fails there with three fields.
  struct Case {
    std::string food, error;
  } cases[] = {
      {"\u03A9 cake,50,1,2,3,40",
       "--food \u03A9 cake,50,1,2,3,40: the text cannot be held in Windows-1252\n"},
      {"Caf\xE9,50,1,2,3,40",
       "--food Caf\u00E9,50,1,2,3,40: the text cannot be held in Windows-1252\n"},
      {"Cr\u00E8me,50,6.3",
       "--food Cr\u00E8me,50,6.3: expected name,serving,protein,fat,carb,calories\n"},
  };
  for (const Case& c : cases) {
    const testing::CliResult r = Run({"compose", doc, "--menu", "1", "--food", c.food});
    EXPECT_EQ(r.status, 1) << c.food;
    // The full text is compared, so a usage text or a second line after the message would fail.
    EXPECT_EQ(r.err, c.error);
  }
}

TEST_F(MenuCli, BalanceAndResetWorkOnTheStoredMenu) {
  const std::string doc = Document(true);
  const std::string composed = folder_ / "composed.dtx";
  // The result goes to a separate file, which leaves menu 1 of the starting document empty for the
  // fresh compose further down.
  ASSERT_EQ(
      Run({"compose", doc, "--menu", "1", "--food", kEgg, "--food", kCream, "--output", composed})
          .status,
      0)
      << Errors();

  const testing::CliResult balanced = Run({"balance", composed, "--menu", "1"});
  ASSERT_EQ(balanced.status, 0) << Errors();
  EXPECT_EQ(balanced.out.find("\"passes\": null"), std::string::npos);
  EXPECT_NE(balanced.out.find("\"food\": \"Egg\""), std::string::npos);

  // Reset starts again from one serving each: the same menu as composing it afresh.
  const testing::CliResult reset = Run({"reset", composed, "--menu", "1"});
  const testing::CliResult fresh =
      Run({"compose", doc, "--menu", "1", "--food", kEgg, "--food", kCream});
  ASSERT_EQ(reset.status, 0) << Errors();
  // The text from the menu key to the end is compared, so the passes and messages after it must
  // agree too. If the key is missing, substr throws and the test fails instead of comparing two
  // empty strings.
  const auto menuOf = [](const std::string& out) { return out.substr(out.find("\"menu\"")); };
  EXPECT_EQ(menuOf(reset.out), menuOf(fresh.out));

  // A menu of fewer than two foods is not balanced.
  const testing::CliResult empty = Run({"balance", composed, "--menu", "5"});
  // Nothing was composed into menu 5, yet balancing it succeeds; the null passes are the sign that
  // no balancing took place.
  ASSERT_EQ(empty.status, 0) << Errors();
  EXPECT_NE(empty.out.find("\"passes\": null"), std::string::npos);
}

TEST_F(MenuCli, BalanceExactlyAddsItsVerdictAndNothingElse) {
  const std::string doc = Document(true);
  const std::string composed = folder_ / "composed.dtx";
  ASSERT_EQ(Run({"compose", doc, "--menu", "1", "--food", kEgg, "--food", kCream, "--food",
                 kStrawberries, "--output", composed})
                .status,
            0)
      << Errors();

  const testing::CliResult plain = Run({"balance", composed, "--menu", "1"});
  ASSERT_EQ(plain.status, 0) << Errors();
  // Without the option the key is absent, not null or false, so existing readers of the output see
  // no change.
  EXPECT_FALSE(testing::JsonValue::Parse(plain.out).AsObject().count("exact"));

  const std::string out = folder_ / "exact.dtx";
  const testing::CliResult exact =
      Run({"balance", composed, "--menu", "1", "--exact", "--output", out});
  ASSERT_EQ(exact.status, 0) << Errors();
  const testing::JsonValue json = testing::JsonValue::Parse(exact.out);
  EXPECT_TRUE(json["exact"]["met"].AsBoolean());
  EXPECT_EQ(json["exact"]["reason"].AsString(),
            "The menu meets a 4:1 ratio and the meal's 450 calories within 2 %.");
  // Balance with --exact reports no passes, unlike compose with --exact, which runs the ordinary
  // balancing first and reports its count.
  EXPECT_TRUE(json["passes"].IsNull());
  EXPECT_TRUE(json["messages"].AsArray().empty());
  const double ratio = json["menu"]["actualRatio"].AsNumber();
  const double calories = json["menu"]["totals"].AsArray()[3].AsNumber();
  // Two percent allows a ratio from 3.92 to 4.08 and, on the next line, 441 to 459 kcal. Index 3
  // of the totals is the calories.
  EXPECT_LE(std::fabs(4 - ratio) / 4, 0.02);
  EXPECT_LE(std::fabs(450 - calories) / 450, 0.02);
  // The grams found are what the document stores: showing it again gives the same menu.
  const testing::CliResult shown = Run({"show", out, "--menu", "1"});
  // This cut ends before the passes, so that the menu alone is compared across commands. It
  // depends on the passes coming after the menu in the output.
  const auto menuOf = [](const std::string& text) {
    return text.substr(text.find("\"menu\""), text.find("\"passes\"") - text.find("\"menu\""));
  };
  EXPECT_EQ(menuOf(shown.out), menuOf(exact.out));

  // Foods that cannot meet the ratio: the menu as it was, the reason as the message.
  const std::string lean = folder_ / "lean.dtx";
  // Chicken has 3.6 g fat to 31 g protein, about 0.12 to 1, and strawberries 0.3 to 8.4, about
  // 0.04 to 1. A mixture cannot exceed the higher of the two, so 4:1 is out of reach whatever the
  // grams.
  ASSERT_EQ(Run({"compose", doc, "--menu", "2", "--food", "Chicken breast,100,31,3.6,0,165",
                 "--food", kStrawberries, "--output", lean})
                .status,
            0);
  const testing::CliResult before = Run({"show", lean, "--menu", "2"});
  const testing::CliResult refused = Run({"balance", lean, "--menu", "2", "--exact"});
  // A prescription that cannot be met still exits with 0; the verdict is in the JSON, not in the
  // status.
  ASSERT_EQ(refused.status, 0) << Errors();
  const testing::JsonValue no = testing::JsonValue::Parse(refused.out);
  const std::string reason =
      "Even the fattiest food on this menu is too lean for a 4:1 ratio: add a fat source such as "
      "butter or cream.";
  EXPECT_FALSE(no["exact"]["met"].AsBoolean());
  EXPECT_EQ(no["exact"]["reason"].AsString(), reason);
  ASSERT_EQ(no["messages"].AsArray().size(), 1u);
  EXPECT_EQ(no["messages"].AsArray()[0]["text"].AsString(), reason);
  EXPECT_EQ(no["messages"].AsArray()[0]["answer"].AsString(), "ok");
  EXPECT_EQ(menuOf(refused.out), menuOf(before.out));
}

TEST_F(MenuCli, ComposeExactlyMeetsThePrescriptionWhereRecalculateBalanceAloneMissesIt) {
  const std::string doc = Document(true);
  const std::vector<std::string> args{"compose", doc,      "--menu", "1",      "--food",
                                      kEgg,      "--food", kCream,   "--food", kStrawberries};
  const testing::CliResult plain = Run(args);
  ASSERT_EQ(plain.status, 0) << Errors();
  std::vector<std::string> exactArgs = args;
  exactArgs.push_back("--exact");
  const testing::CliResult exact = Run(exactArgs);
  ASSERT_EQ(exact.status, 0) << Errors();

  const testing::JsonValue before = testing::JsonValue::Parse(plain.out);
  const testing::JsonValue after = testing::JsonValue::Parse(exact.out);
  EXPECT_FALSE(before.AsObject().count("exact"));
  // The same test is applied to both outputs, with the 2 % limits that the verdict's own wording
  // names.
  const auto within = [](const testing::JsonValue& json) {
    const double ratio = json["menu"]["actualRatio"].AsNumber();
    const double calories = json["menu"]["totals"].AsArray()[3].AsNumber();
    return std::fabs(4 - ratio) / 4 <= 0.02 && std::fabs(450 - calories) / 450 <= 0.02;
  };
  // These foods are chosen because ordinary balancing misses with them. If it came within the
  // limits here, the test would no longer show what --exact adds.
  EXPECT_FALSE(within(before));
  EXPECT_TRUE(within(after));
  EXPECT_TRUE(after["exact"]["met"].AsBoolean());
  EXPECT_EQ(after["exact"]["reason"].AsString(), "Menu 1 meets 4:1 and 450 calories within 2 %.");
  // Recalculate Balance ran first, as without --exact: the same passes.
  EXPECT_EQ(after["passes"].AsNumber(), before["passes"].AsNumber());

  // A profile with the check box off changes nothing without --exact, and --exact still runs.
  const std::string profile = folder_ / "off.ini";
  {
    // The file must be closed before the next run, since the text may sit in the stream's buffer
    // until then.
    std::FILE* f = std::fopen(profile.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("[Settings]\nExactAfterFoods=0\n", f);
    std::fclose(f);
  }
  ::setenv("DIETORIX_PROFILE", profile.c_str(), 1);
  // Comparing whole outputs covers the menu, passes and messages at once, for the plain run here
  // and the exact run below.
  EXPECT_EQ(Run(args).out, plain.out);
  EXPECT_EQ(Run(exactArgs).out, exact.out);
}

// The first three calls leave out --menu and the last leaves out --food; both are usage errors,
// which exit with 2 and not with the 1 of a refused food line.
TEST_F(MenuCli, MenuIsRequired) {
  const std::string doc = Document(true);
  EXPECT_EQ(Run({"balance", doc}).status, 2);
  EXPECT_EQ(Run({"reset", doc}).status, 2);
  EXPECT_EQ(Run({"compose", doc, "--food", kEgg}).status, 2);
  EXPECT_EQ(Run({"compose", doc, "--menu", "1"}).status, 2);
}

TEST_F(MenuCli, BalanceAllExactlyGivesEachMenusVerdictAndStoresEveryMenuMet) {
  const std::string doc = Document(true);
  const std::string two = folder_ / "two.dtx";
  ASSERT_EQ(Run({"compose", doc, "--menu", "1", "--food", kEgg, "--food", kCream, "--food",
                 kStrawberries, "--output", two})
                .status,
            0)
      << Errors();
  // Input and output are the same file here: menu 1 from the first compose must survive while menu
  // 3 is added.
  ASSERT_EQ(Run({"compose", two, "--menu", "3", "--food", "Chicken breast,100,31,3.6,0,165",
                 "--food", kStrawberries, "--output", two})
                .status,
            0)
      << Errors();

  const std::string out = folder_ / "all.dtx";
  const testing::CliResult all = Run({"balance", two, "--all", "--exact", "--output", out});
  // One menu that cannot be met does not fail the run; each menu carries its own verdict.
  ASSERT_EQ(all.status, 0) << Errors();
  const testing::JsonValue json = testing::JsonValue::Parse(all.out);
  const auto& menus = json["menus"].AsArray();
  ASSERT_EQ(menus.size(), 2u);  // the empty menus are left alone
  // Entries carry the menu's number because their index does not give it: menu 3 is at index 1.
  EXPECT_EQ(menus[0]["number"].AsNumber(), 1);
  EXPECT_TRUE(menus[0]["met"].AsBoolean());
  EXPECT_EQ(menus[1]["number"].AsNumber(), 3);
  EXPECT_FALSE(menus[1]["met"].AsBoolean());
  EXPECT_EQ(menus[1]["reason"].AsString(),
            "Even the fattiest food on this menu is too lean for a 4:1 ratio: add a fat source "
            "such as butter or cream.");
  // With --all the verdicts are in the menus array, and the single verdict of a one-menu run is
  // not added.
  EXPECT_FALSE(json.AsObject().count("exact"));
  EXPECT_EQ(json["menu"]["number"].AsNumber(), 1);  // the menu the run started on

  // Menu 1 as stored meets the prescription; balancing it alone finds the same grams.
  const testing::JsonValue one =
      testing::JsonValue::Parse(Run({"balance", two, "--menu", "1", "--exact"}).out);
  // Show is run without --menu, and the calories it reports are compared with those of menu 1
  // balanced alone.
  const testing::JsonValue stored = testing::JsonValue::Parse(Run({"show", out}).out);
  EXPECT_EQ(stored["menu"]["totals"].AsArray()[3].AsNumber(),
            one["menu"]["totals"].AsArray()[3].AsNumber());
  // The strings are counted from 0, so menu 1 is at index 15 and menu 2 at 16.
  EXPECT_EQ(stored["strings"][15].AsString(), one["strings"][15].AsString());  // menu 1

  // --all is accepted together with --exact; without it the command is a usage error.
  EXPECT_EQ(Run({"balance", two, "--all"}).status, 2);
  // This document has neither an allowance nor foods. The menus key is still present as an empty
  // array, and a single message is given, not one per menu.
  const testing::JsonValue none =
      testing::JsonValue::Parse(Run({"balance", Document(false), "--all", "--exact"}).out);
  EXPECT_TRUE(none["menus"].AsArray().empty());
  EXPECT_EQ(none["messages"].AsArray().size(), 1u);
}

}  // namespace
}  // namespace dietorix::test
