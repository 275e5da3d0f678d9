// The kind travels in the document: an MCT document at 40 % and a modified Atkins document at
// 15 g a day saved and opened again keep every figure and give the same targets and verdicts;
// a document taken back to classic is written byte for byte as it was before.

#include <gtest/gtest.h>

#include <string>

#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "model/kind_check.h"
#include "model/kind_foods.h"
#include "model/menu_verdict.h"
#include "model/planner.h"
#include "platform/memory_profile.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

using test::kButter;
using test::kChicken;
using test::kMctOil;
using test::kStrawberries;

// A child planned at 2:1, 1200 kcal, 3 meals, with menu 1 stored.
void Plan(ChildDocument& doc) {
  doc.particulars = {"Anna", "1", "03/10/2020", "110.", "0", "20.", "0"};
  doc.prescription = {"2.", "3", "60.", "1200."};
  doc.allowance = {"6.66", "36.36", "11.52", "400."};
}

class KindDocument : public ::testing::Test {
 protected:
  ScratchFolder folder_;
  MemoryProfile profile_;

  // The document saved, opened again into a new working copy.
  void Reopen(ChildDocument& doc, ChildDocument& loaded) {
    const std::string file = folder_ / "anna.dtx";
    ASSERT_TRUE(SaveDocument(file, doc));
    ASSERT_TRUE(LoadDocument(file, loaded));
  }
};

TEST_F(KindDocument, BothKindsComeBackWithEveryFigure) {
  KindPrescription mct;
  mct.kind = PrescriptionKind::Mct;
  mct.mctPercent = 40;
  KindPrescription atkins;
  atkins.kind = PrescriptionKind::ModifiedAtkins;
  atkins.atkinsCarbPerDay = 15;
  atkins.atkinsFatPercent = 65;
  for (const KindPrescription& kind : {mct, atkins}) {
    SCOPED_TRACE(KindName(kind.kind));
    ChildDocument doc;
    Plan(doc);
    std::string targets, verdict;
    {
      Planner p(doc);
      InitializeFromDocument(p, profile_);
      ASSERT_TRUE(ChangeKind(p, kind));
      EXPECT_TRUE(doc.IsModified());
      EXPECT_FALSE(ChangeKind(p, kind)) << "the same kind again changes nothing";
      test::SetRow(p.menu, 1, kMctOil, 19);
      test::SetRow(p.menu, 2, kChicken, 30);
      test::SetRow(p.menu, 3, kButter, 23);
      test::SetRow(p.menu, 4, kStrawberries, 75);
      UpdateMenuTotals(p.menu);
      StoreCurrentMenu(p);
      targets = KindTargetLines(p.kind, PlanFiguresOf(p)).front();
      verdict = CurrentMenuVerdict(p).note;
    }
    ChildDocument loaded;
    Reopen(doc, loaded);
    Planner back(loaded);
    InitializeFromDocument(back, profile_);
    EXPECT_EQ(back.kind, kind);
    EXPECT_EQ(KindTargetLines(back.kind, PlanFiguresOf(back)).front(), targets);
    EXPECT_EQ(CurrentMenuVerdict(back).note, verdict);
  }
}

TEST_F(KindDocument, BackToClassicTheFileIsTheOneItWas) {
  ChildDocument doc;
  Plan(doc);
  const std::string file = folder_ / "anna.dtx";
  ASSERT_TRUE(SaveDocument(file, doc));
  const std::string classic = ReadBytes(file);
  Planner p(doc);
  InitializeFromDocument(p, profile_);
  KindPrescription mct;
  mct.kind = PrescriptionKind::Mct;
  ASSERT_TRUE(ChangeKind(p, mct));
  ASSERT_TRUE(SaveDocument(file, doc));
  EXPECT_NE(ReadBytes(file), classic);
  ASSERT_TRUE(ChangeKind(p, KindPrescription{}));
  EXPECT_TRUE(doc.extension.empty());
  ASSERT_TRUE(SaveDocument(file, doc));
  EXPECT_EQ(ReadBytes(file), classic);
}

TEST_F(KindDocument, ASectionOfALaterBuildIsKeptAsItIs) {
  ChildDocument doc;
  Plan(doc);
  doc.extension.Set("kind", "version=2\nkind=ketocal\n");
  Planner p(doc);
  InitializeFromDocument(p, profile_);
  EXPECT_EQ(p.kind, KindPrescription{});
  ChildDocument loaded;
  Reopen(doc, loaded);
  EXPECT_EQ(*loaded.extension.Find("kind"), "version=2\nkind=ketocal\n");
}

}  // namespace
}  // namespace dietorix
