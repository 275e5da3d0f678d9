// Food files that other editors, damaged disks or odd lines left behind: every change ends, keeps
// every other line where it was, and moves a line whole.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "food/food_database.h"
#include "food/food_fields.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::Food;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Files another editor or a damaged disk left behind: every operation ends, and a change to one
// category never loses or moves another category's lines.
TEST(FoodDatabase, HostileFilesNeitherHangNorLoseOtherCategories) {
  const std::string fish = "[Fish]\n0=1\n1=Cod,100,18,1,0,80\n";
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> dairy;  // ListFoods("Dairy") before the save
  } cases[] = {
      {"non-numeric count", "[Dairy]\n0=abc\n" + fish, {}},
      {"negative count", "[Dairy]\n0=-1\n" + fish, {}},
      // A count above the file's number of lines lists only as many positions as there are lines.
      {"count beyond 32 bits",
       "[Dairy]\n0=4294967296\n1=Milk,1,1,1,1,1\n" + fish,
       {"Milk", "", "", "", "", ""}},
      {"count far beyond the keys",
       "[Dairy]\n0=4000000000\n1=Milk,1,1,1,1,1\n3=Egg,1,1,1,1,1\n" + fish,
       {"Milk", "", "Egg", "", "", "", ""}},
      {"header without bracket", "[Dairy\n0=2\n1=Milk,1,1,1,1,1\n" + fish, {}},
      {"repeated section",
       "[Dairy]\n0=1\n1=Milk,1,1,1,1,1\n" + fish + "[Dairy]\n0=1\n1=Cream,1,1,1,1,1\n",
       {"Milk"}},
      {"keys out of order, 01 beside 1",
       "[Dairy]\n2=Butter,1,1,1,1,1\n01=Old,1,1,1,1,1\n0=2\n1=Milk,1,1,1,1,1\n" + fish,
       {"Milk", "Butter"}},
      {"equals sign in a value", "[Dairy]\n0=1\n1=A=B,1,1,1,1,1\n" + fish, {"A=B"}},
      {"NUL bytes",
       std::string("[Dairy]\n0=1\n1=Mi\0lk,1,1,1,1,1\n", 30) + fish,
       {std::string("Mi\0lk", 5)}},
      {"empty section name", "[]\n0=5\n1=X,1,1,1,1,1\n[Dairy]\n" + fish, {}},
      {"a 10 MB line",
       // NOLINTNEXTLINE(bugprone-string-constructor): the length is the point
       "[Dairy]\n0=1\n1=" + std::string(10'000'000, 'n') + "\n" + fish,
       {std::string(149, 'n')}},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    std::string path = dir / "sr.dat";
    WriteBytes(path, c.file);
    FoodDatabase db(path);
    EXPECT_EQ(db.ListFoods("Dairy"), c.dairy) << c.what;
    for (const auto& info : FoodCategories()) db.ListFoods(info.section);
    db.FindFood("Dairy", "Milk");
    db.FindFood("Dairy", "");
    db.CountAllFoods();
    db.SaveFood("Dairy", Food("Milk"));
    db.SaveFood("Dairy", Food("Yogurt"));
    db.RemoveFood("Dairy", "Yogurt");
    db.RemoveFood("Dairy", "");
    db.AppendLine("Dairy", "Tea,1,1,1,1,1");
    EXPECT_EQ(db.GetFoodCount("Fish"), 1u) << c.what;
    EXPECT_EQ(db.GetFood("Fish", 1).name, "Cod") << c.what;
    EXPECT_NE(ReadBytes(path).find(fish), std::string::npos) << c.what;
  }
}

// Removal over sections with gaps, duplicate names and foods without a name, against the
// stepwise algorithm: the last food of the name goes, each later key moves up one, a key whose
// next key is missing goes, key N goes and "0" becomes N - 1.
TEST(FoodDatabase, RemovalMatchesTheStepwiseShiftOnGappedSections) {
  const char* const names[] = {"A", "B", ""};
  for (unsigned pattern = 0; pattern < 729;
       pattern += 7) {  // keys 1 to 6: missing, A, B or no name
    for (unsigned n : {0u, 3u, 6u, 8u}) {
      for (std::string_view name : {"A", ""}) {
        std::map<unsigned, std::string> keys;
        std::string file = "[Misc]\n0=" + std::to_string(n) + "\n";
        for (unsigned i = 1, p = pattern; i <= 6; ++i, p /= 3) {
          if (p % 3 == 0) continue;
          std::string line = std::string(names[p % 3 - 1]) + "," + std::to_string(i) + ",1,1,1,1";
          keys[i] = line;
          file += std::to_string(i) + "=" + line + "\n";
        }
        auto nameAt = [&](unsigned i) {
          auto it = keys.find(i);
          return it == keys.end() ? std::string() : it->second.substr(0, it->second.find(','));
        };
        unsigned k = 0;
        for (unsigned i = n; i >= 1 && k == 0; --i)
          if (nameAt(i) == name) k = i;
        std::map<unsigned, std::string> expected = keys;
        if (k != 0) {
          for (unsigned i = k; i < n; ++i) {
            if (keys.count(i + 1))
              expected[i] = keys[i + 1];
            else
              expected.erase(i);
          }
          expected.erase(n);
        }
        ScratchFolder dir;
        WriteBytes(dir / "sr.dat", file);
        FoodDatabase db(dir / "sr.dat");
        RemovedFood r = db.RemoveFood("Misc", name);
        std::string what = file + " remove \"" + std::string(name) + "\"";
        ASSERT_TRUE(r.result) << what;
        EXPECT_EQ(r.found, k != 0) << what;
        EXPECT_EQ(r.line, k != 0 ? (keys.count(k) ? keys[k] : "") : "") << what;
        IniDocument after = IniDocument::Parse(ReadBytes(dir / "sr.dat"));
        EXPECT_EQ(after.Find("Misc", "0").value_or("-"), std::to_string(k != 0 ? n - 1 : n))
            << what;
        for (unsigned i = 1; i <= 8; ++i) {
          auto v = after.Find("Misc", std::to_string(i));
          auto e = expected.find(i);
          EXPECT_EQ(v ? std::string(*v) : "<none>", e == expected.end() ? "<none>" : e->second)
              << what << " key " << i;
        }
      }
    }
  }
}

// A count lower than the keys in the file (edited by hand) must not let an append replace the
// food typed at key N + 1: the save and the paste are refused, and the file stays as it was.
TEST(FoodDatabase, AppendNeverOverwritesAFoodBeyondTheCount) {
  const std::string fish = "[Fish]\n0=1\n1=Cod,100,18,1,0,80\n";
  struct Case {
    const char* what;
    std::string dairy;
    bool refused;
    std::string afterSave, afterPaste;  // the Dairy section after each operation when allowed
  } cases[] = {
      {"count missing, key 1 present", "[Dairy]\n1=Milk,100,3,3,5,60\n", true, "", ""},
      {"0=2 with keys 1 to 3",
       "[Dairy]\n0=2\n1=Milk,100,3,3,5,60\n2=Butter,10,0,8,0,72\n3=Cheese,30,7,9,0,110\n", true, "",
       ""},
      {"non-numeric count, key 1 present", "[Dairy]\n0=abc\n1=Milk,100,3,3,5,60\n", true, "", ""},
      {"count and keys agree", "[Dairy]\n0=1\n1=Milk,100,3,3,5,60\n", false,
       "[Dairy]\n0=2\n1=Milk,100,3,3,5,60\n2=Egg,100,1,2,3,40\n",
       "[Dairy]\n0=2\n1=Milk,100,3,3,5,60\n2=Tea,1,1,1,1,1\n"},
      {"a gap below the count does not matter", "[Dairy]\n0=2\n2=Milk,100,3,3,5,60\n", false,
       "[Dairy]\n0=3\n2=Milk,100,3,3,5,60\n3=Egg,100,1,2,3,40\n",
       "[Dairy]\n0=3\n2=Milk,100,3,3,5,60\n3=Tea,1,1,1,1,1\n"},
      {"an empty key N + 1 holds no food", "[Dairy]\n0=1\n1=Milk,100,3,3,5,60\n2=\n", false,
       "[Dairy]\n0=2\n1=Milk,100,3,3,5,60\n2=Egg,100,1,2,3,40\n",
       "[Dairy]\n0=2\n1=Milk,100,3,3,5,60\n2=Tea,1,1,1,1,1\n"},
  };
  for (const Case& c : cases) {
    for (bool paste : {false, true}) {
      ScratchFolder dir;
      std::string path = dir / "sr.dat";
      WriteBytes(path, c.dairy + fish);
      FoodDatabase db(path);
      WriteResult r =
          paste ? db.AppendLine("Dairy", "Tea,1,1,1,1,1") : db.SaveFood("Dairy", Food("Egg"));
      std::string what = std::string(c.what) + (paste ? " (paste)" : " (save)");
      if (c.refused) {
        EXPECT_FALSE(r) << what;
        EXPECT_EQ(r.error, "The Dairy category of " + path +
                               " lists more foods than its count (key 0) says. Correct the count "
                               "in the file, then " +
                               (paste ? "paste" : "save") + " again.")
            << what;
        EXPECT_EQ(ReadBytes(path), c.dairy + fish) << what;
      } else {
        EXPECT_TRUE(r) << what << ": " << r.error;
        EXPECT_EQ(ReadBytes(path), (paste ? c.afterPaste : c.afterSave) + fish) << what;
      }
    }
  }
  // The food that is there can still be updated in place.
  ScratchFolder dir;
  WriteBytes(dir / "sr.dat", "[Dairy]\n0=1\n1=Milk,100,3,3,5,60\n2=Butter,10,0,8,0,72\n");
  FoodDatabase db(dir / "sr.dat");
  ASSERT_TRUE(db.SaveFood("Dairy", Food("Milk")));
  EXPECT_EQ(ReadBytes(dir / "sr.dat"), "[Dairy]\n0=1\n1=Milk,100,1,2,3,40\n2=Butter,10,0,8,0,72\n");
}

TEST(FoodDatabase, CutAndPasteMoveALineHoldingANulByte) {
  ScratchFolder dir;
  const std::string line("Mi\0lk,1,1,1,1,1", 15);
  WriteBytes(dir / "sr.dat", "[Fish]\n0=1\n1=" + line + "\n[Dairy]\n0=0\n");
  FoodDatabase db(dir / "sr.dat");
  RemovedFood cut = db.RemoveFood("Fish", std::string("Mi\0lk", 5));
  ASSERT_TRUE(cut.found);
  EXPECT_EQ(cut.line, line);
  // The food is on the clipboard only: the paste must take it.
  WriteResult pasted = db.AppendLine("Dairy", cut.line);
  EXPECT_TRUE(pasted) << pasted.error;
  EXPECT_EQ(ReadBytes(dir / "sr.dat"), "[Fish]\n0=0\n[Dairy]\n0=1\n1=" + line + "\n");
}

TEST(FoodDatabase, AppendLineRefusesALineBreak) {
  ScratchFolder dir;
  FoodDatabase db(dir / "sr.dat");
  EXPECT_FALSE(db.AppendLine("Dairy", "A,1,1,1,1,1\n0=99"));
  EXPECT_FALSE(std::filesystem::exists(dir / "sr.dat"));
}

}  // namespace
}  // namespace dietorix
