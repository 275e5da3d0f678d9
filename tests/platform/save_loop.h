#pragma once
// What the save-loop helper program writes, shared with the test that kills it: the two
// documents it saves in turn, and the cycle of changes it makes to a food database, so that the
// test knows every content the file may rightly hold.

#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "food/food_database.h"

namespace dietorix::testing::save_loop {

// Two valid documents of different sizes.
inline ChildDocument Document(int which) {
  ChildDocument doc;
  doc.particulars.name = which == 0 ? "Anna" : "Ben Lindqvist";
  doc.particulars.sex = which == 0 ? "1" : "0";
  doc.prescription.ratio = which == 0 ? "4." : "3.5";
  for (int menu = 1; menu <= kMenus; ++menu)
    doc.MenuRecord(menu) = "50.^100.^Egg " + std::to_string(menu + which) + "^0^12.5^10.^1.^140.^";
  doc.notes = std::string(which == 0 ? 3000 : 45000, which == 0 ? 'a' : 'b');
  return doc;
}

// The food database the cycle starts from and comes back to, of a clinic's size.
inline std::string FoodStart() {
  std::string text =
      "; a clinic's food list\n[Dairy]\n0=2\n1=Butter,10,0.1,8.1,0.1,72\n"
      "2=Heavy cream,100,2.1,36.0,2.9,340\n[Fish]\n0=0\n[Misc]\n0=600\n";
  for (int i = 1; i <= 600; ++i)
    text += std::to_string(i) + "=Food number " + std::to_string(i) + ",100,1.5,2.5,3.5,45\n";
  return text;
}

inline constexpr int kFoodSteps = 5;

// Step `step` of the cycle: a food saved (appended), saved again (rewritten in place) and
// removed, then a line appended to another category and removed again. After the last step the
// file is FoodStart() again. false when the step could not be written.
inline bool FoodStep(FoodDatabase& db, int step) {
  const FoodFields cheese{"Cheddar", "30", "7.5", "10", "0.4", "121"};
  switch (step % kFoodSteps) {
    case 0: return db.SaveFood("Dairy", cheese).ok;
    case 1: {
      FoodFields changed = cheese;
      changed.serving = "25";
      return db.SaveFood("Dairy", changed).ok;
    }
    case 2: {
      RemovedFood removed = db.RemoveFood("Dairy", "Cheddar");
      return removed.result.ok && removed.found;
    }
    case 3: return db.AppendLine("Fish", "Salmon,100,20,13,0,208").ok;
    default: {
      RemovedFood removed = db.RemoveFood("Fish", "Salmon");
      return removed.result.ok && removed.found;
    }
  }
}

// The step that continues the cycle from the file as it is (a killed run may have stopped
// anywhere in it).
inline int FoodStepFrom(FoodDatabase& db) {
  if (!db.FindFood("Fish", "Salmon").empty()) return 4;
  const std::vector<FoodFields> cheese = db.FindFood("Dairy", "Cheddar");
  if (cheese.empty()) return 0;
  return cheese.back().serving == "30" ? 1 : 2;
}

}  // namespace dietorix::testing::save_loop
