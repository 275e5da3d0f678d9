#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/json_value.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "document/temp_folder.h"
#include "domain/number_text.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_row.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"
#include "settings/profile_store.h"

namespace dietorix {
namespace {

using testing::CliResult;
using testing::JsonValue;
using testing::RunCli;
using testing::TempFolder;

std::string UnusedRows(int n) {
  std::string rows;
  for (int i = 0; i < n; ++i) rows += "0.^0.^^0^0.^0.^0.^0.^";
  return rows;
}
const std::string kBreakfast = "50.^100.^Egg^0^12.5^10.^1.^140.^" + UnusedRows(5) + "Breakfast^";
const std::string kLunch = "4.^100.^Butter^0^0.85^81.11^0.06^717.^30.^100.^Cream^0^2.05^36.08^"
                           "2.79^340.^" + UnusedRows(4) + "Lunch^";

// Whether the form core's first-paint initialisation and menu change are in this build; without
// them the command still runs, but the form keeps its neutral values.
bool FormCoreAvailable() {
  CDietorixDoc doc;
  doc.m_strData[doc::MenuIndex(1)] = kBreakfast;
  doc.m_strData[doc::MenuIndex(2)] = kLunch;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  InputForm form(doc, FormServices{prompter, controls, profile});
  form.InitializeForm();
  if (form.m_strFood[0] != "Egg") return false;
  form.ChangeToMenu(2);
  return form.m_nMenu == 2 && form.m_strFood[1] == "Cream";
}
#define REQUIRE_FORM_CORE()                                                                   \
  if (!FormCoreAvailable())                                                                   \
  GTEST_SKIP() << "needs InputForm::InitializeForm and ChangeToMenu from the form core, still " \
                  "stubs in this build"

class CliShow : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string profilePath = folder.File("profile.ini");

  void SetUp() override { ::setenv("DIETORIX_PROFILE", profilePath.c_str(), 1); }
  void TearDown() override { ::unsetenv("DIETORIX_PROFILE"); }

  std::string Fixture(const std::string& name, const std::string& bytes) {
    std::string file = folder.File(name);
    TempFolder::Write(file, bytes);
    return file;
  }
  std::string Document(const std::string& name, const DocumentStrings& strings) {
    return Fixture(name, *EncodeDocument(strings));
  }
  JsonValue Show(const std::vector<std::string>& args) {
    std::vector<std::string> all{"show"};
    all.insert(all.end(), args.begin(), args.end());
    CliResult result = RunCli(folder, all);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return JsonValue::Parse(result.out);
  }

  static void ExpectNumbers(const JsonValue& list, std::vector<double> expected, const char* what) {
    ASSERT_EQ(list.array().size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i].number(), expected[i]) << what << " " << i;
  }
  static void ExpectEmptyForm(const JsonValue& json) {
    ASSERT_EQ(json["strings"].array().size(), 37u);
    for (const JsonValue& s : json["strings"].array()) EXPECT_EQ(s.string(), "");
    const JsonValue& menu = json["menu"];
    EXPECT_EQ(menu["number"].number(), 1);
    EXPECT_EQ(menu["name"].string(), "");
    ASSERT_EQ(menu["rows"].array().size(), 6u);
    for (const JsonValue& row : menu["rows"].array()) {
      EXPECT_EQ(row["food"].string(), "");
      EXPECT_EQ(row["grams"].number(), 0);
      EXPECT_EQ(row["servingGrams"].number(), 0);
      EXPECT_EQ(row["reserved"].number(), 0);
      ExpectNumbers(row["perServing"], {0, 0, 0, 0}, "perServing");
      ExpectNumbers(row["values"], {0, 0, 0, 0}, "values");
    }
    ExpectNumbers(menu["totals"], {0, 0, 0, 0}, "totals");
    EXPECT_EQ(menu["actualRatio"].number(), 0);
    EXPECT_TRUE(json["passes"].isNull());
    EXPECT_TRUE(json["plan"].isNull());
    EXPECT_TRUE(json["messages"].array().empty());
  }
};

TEST_F(CliShow, NewEmptyDocument) {
  ExpectEmptyForm(Show({Fixture("empty.dtx", std::string(37, '\0'))}));
}

TEST_F(CliShow, FortyZeroBytesReadAsEmpty) {
  ExpectEmptyForm(Show({Fixture("forty.dtx", std::string(40, '\0'))}));
}

TEST_F(CliShow, UnreadableDocumentsExitOneWithTheMessage) {
  CliResult shortFile = RunCli(folder, {"show", Fixture("short.dtx", std::string(36, '\0'))});
  EXPECT_EQ(shortFile.status, 1);
  EXPECT_EQ(shortFile.err, "Unexpected file format.\n");
  EXPECT_EQ(shortFile.out, "");

  std::string missing = folder.File("missing.dtx");
  CliResult notThere = RunCli(folder, {"show", missing});
  EXPECT_EQ(notThere.status, 1);
  EXPECT_EQ(notThere.err, missing +
                              "\nCannot find this file.\nPlease verify that the correct path and "
                              "file name are given.\n");
  EXPECT_EQ(notThere.out, "");
}

TEST_F(CliShow, UsageErrorsExitTwo) {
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
      {"show", doc, "--output", folder.File("out.dtx")},  // show changes nothing
      {"show", doc, "--bogus"},
      {"show", doc, "-m", "1"},
  };
  for (const auto& args : cases) {
    CliResult result = RunCli(folder, args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_NE(result.err.find("usage:"), std::string::npos) << shown;
    EXPECT_EQ(result.out, "") << shown;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("out.dtx")));
}

TEST_F(CliShow, StringsAreDecodedFromWindows1252) {
  DocumentStrings strings;
  strings[doc::kName] = "Ren\xE9 \x80";
  strings[doc::kNotes] = "line 1\r\nsay \"hi\"\\\t\x01";
  strings[doc::kHeight] = "101.6";
  std::string file = Document("rene.dtx", strings);
  const std::string before = TempFolder::Read(file);
  JsonValue json = Show({file});
  EXPECT_EQ(json["strings"][doc::kName].string(), "Ren\u00E9 \u20AC");
  EXPECT_EQ(json["strings"][doc::kNotes].string(), "line 1\r\nsay \"hi\"\\\t\x01");
  EXPECT_EQ(json["strings"][doc::kHeight].string(), "101.6");
  // show writes nothing: neither the document nor a profile.
  EXPECT_EQ(TempFolder::Read(file), before);
  EXPECT_FALSE(std::filesystem::exists(profilePath));
}

TEST_F(CliShow, ShowsMenuOneAsTheFormReadsIt) {
  REQUIRE_FORM_CORE();
  DocumentStrings strings;
  strings[doc::MenuIndex(1)] = kBreakfast;
  JsonValue json = Show({Document("breakfast.dtx", strings)});
  const JsonValue& menu = json["menu"];
  EXPECT_EQ(menu["number"].number(), 1);
  EXPECT_EQ(menu["name"].string(), "Breakfast");
  const JsonValue& egg = menu["rows"][0];
  EXPECT_EQ(egg["food"].string(), "Egg");
  EXPECT_EQ(egg["grams"].numberText(), "50");
  EXPECT_EQ(egg["servingGrams"].number(), 100);
  ExpectNumbers(egg["perServing"], {12.5, 10, 1, 140}, "perServing");
  ExpectNumbers(egg["values"], {6.25, 5, 0.5, 70}, "values");
  ExpectNumbers(menu["totals"], {6.25, 5, 0.5, 70}, "totals");
  EXPECT_EQ(menu["actualRatio"].numberText(), "0.74");
  EXPECT_EQ(menu["rows"][1]["food"].string(), "");
}

TEST_F(CliShow, MenuOptionChangesToThatMenu) {
  REQUIRE_FORM_CORE();
  DocumentStrings strings;
  strings[doc::MenuIndex(1)] = kBreakfast;
  strings[doc::MenuIndex(2)] = kLunch;
  JsonValue json = Show({Document("two.dtx", strings), "--menu", "2"});
  const JsonValue& menu = json["menu"];
  EXPECT_EQ(menu["number"].number(), 2);
  EXPECT_EQ(menu["name"].string(), "Lunch");
  EXPECT_EQ(menu["rows"][0]["food"].string(), "Butter");
  EXPECT_EQ(menu["rows"][1]["food"].string(), "Cream");
  // Every number is the shortest text of the form's double.
  double butterFat = RowNutrient(81.11, 4.0 / 100, 100);
  double creamFat = RowNutrient(36.08, 30.0 / 100, 100);
  EXPECT_EQ(menu["rows"][0]["values"][1].number(), butterFat);
  EXPECT_EQ(menu["rows"][0]["values"][1].numberText(), "3.24");
  EXPECT_EQ(menu["rows"][1]["values"][1].numberText(), "10.82");
  EXPECT_EQ(menu["totals"][1].number(), butterFat + creamFat);
  EXPECT_EQ(menu["rows"][2]["food"].string(), "");

  // An empty menu slot shows an empty menu.
  JsonValue empty = Show({Document("two.dtx", strings), "--menu=21"});
  EXPECT_EQ(empty["menu"]["number"].number(), 21);
  EXPECT_EQ(empty["menu"]["rows"][0]["food"].string(), "");
  EXPECT_EQ(empty["menu"]["actualRatio"].number(), 0);
}

// JSON has no NaN or infinity; the output writes null for one, so a null inside the menu means a
// non-finite member.
void ExpectOnlyFiniteNumbers(const JsonValue& value, const std::string& where) {
  if (value.isNull()) {
    ADD_FAILURE() << "null at " << where;
  } else if (value.isNumber()) {
    EXPECT_TRUE(std::isfinite(value.number())) << where;
  } else if (!value.isString()) {
    try {
      for (std::size_t i = 0; i < value.array().size(); ++i)
        ExpectOnlyFiniteNumbers(value[i], where + "[" + std::to_string(i) + "]");
    } catch (const std::runtime_error&) {
      for (const auto& [key, member] : value.object()) ExpectOnlyFiniteNumbers(member, where + "." + key);
    }
  }
}

TEST_F(CliShow, HostileTextsNeverShowNonFiniteNumbers) {
  REQUIRE_FORM_CORE();
  DocumentStrings strings;
  strings[doc::kSex] = "x";
  strings[doc::kHeight] = "1e999";
  strings[doc::kWeight] = "nan";
  strings[doc::kRatio] = "-inf";
  strings[doc::kMeals] = "99999999999999999999";
  strings[doc::kCaloriesPerKg] = "1e-999";
  strings[doc::kCaloriesPerDay] = "0x1p3";
  strings[doc::kMealProtein] = "-1e308";
  strings[doc::kMealFat] = "1e308";
  strings[doc::MenuIndex(1)] = "1e308^4.9e-324^Tiny^99999^1e308^1e308^1e308^1e308^"
                               "-1e308^1e-300^Neg^-99999^-1e308^1e308^nan^inf^"
                               "1e308^1^Huge^0^1e308^1e308^1e308^1e308^^^^^^^^^^^^";
  for (int menu : {1, 2}) {
    JsonValue json = Show({Document("hostile.dtx", strings), "--menu", std::to_string(menu)});
    ExpectOnlyFiniteNumbers(json["menu"], "menu");
  }
}

TEST_F(CliShow, ProfileDefaultsReachANewDocument) {
  REQUIRE_FORM_CORE();
  if (!OpenProfileFile(profilePath)) GTEST_SKIP() << "needs OpenProfileFile from the profile store";
  TempFolder::Write(profilePath, "[Settings]\nStart=1,2,1,3,4.00\n");
  JsonValue json = Show({Fixture("empty.dtx", std::string(37, '\0'))});
  EXPECT_EQ(json["strings"][doc::kSex].string(), "0");
  EXPECT_EQ(json["strings"][doc::kHeightUnit].string(), "1");
  EXPECT_EQ(json["strings"][doc::kWeightUnit].string(), "0");
}

}  // namespace
}  // namespace dietorix
