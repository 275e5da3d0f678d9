// Unsaved work kept in recovery files and offered at the next start: when a file is written,
// what it holds (every window's edits, the windows left as they were), when it goes, and what
// Recover, Discard and Later do with what a gone program left.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/document_manager.h"
#include "document/left_record.h"
#include "document/menu_record.h"
#include "document/recovery_keeper.h"
#include "document/scripted_file_names.h"
#include "domain/number_text.h"
#include "menu/menu_rig.h"
#include "model/planner.h"
#include "model/recover_dlg.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {
namespace {

using namespace std::chrono_literals;
using testing::LeaveRecord;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::ScriptedFileNames;
using testing::WriteBytes;

const Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};

class RecoveryTest : public ::testing::Test {
 protected:
  // The record this program's file for `entry` holds; nullopt while there is none.
  std::optional<RecoveryRecord> FileOf(const DocumentEntry& entry) {
    // Looks through the numbered slots for a record with the entry's title. Files that are absent
    // or cannot be decoded are passed over, so nullopt means that no readable record has this
    // title.
    for (int slot = 1; slot < 20; ++slot)
      if (std::filesystem::exists(folder_.FileOf(slot)))
        if (auto record = DecodeRecovery(ReadBytes(folder_.FileOf(slot))))
          if (record->title == entry.title) return record;
    return std::nullopt;
  }
  // Drives the keeper without waiting: `at` is the offset on its own clock, which measures the
  // quiet, and `wall` is the time of day a record can carry.
  void TickAt(std::chrono::milliseconds at, std::int64_t wall = 0) {
    keeper_.Tick(manager_, start_ + at, wall);
  }
  // The name is written straight into the document, so the modified flag has to be set by hand.
  void Rename(DocumentEntry& entry, const std::string& name) {
    entry.doc.particulars.name = name;
    entry.doc.SetModifiedFlag();
  }

  // The order of these members matters: the folder is built on the scratch folder and the keeper
  // on the folder. The manager comes after the keeper it may point to, so it is destroyed first.
  ScratchFolder scratch_;
  RecoveryFolder folder_{scratch_ / "state"};
  RecoveryKeeper keeper_{folder_};
  ScriptedPrompter prompter_;
  ScriptedFileNames fileNames_;
  DocumentManager manager_{prompter_, fileNames_};
  RecoveryKeeper::Clock::time_point start_{};
};

TEST_F(RecoveryTest, WrittenAFewSecondsAfterTheLastChange) {
  manager_.SetRecovery(&keeper_);
  DocumentEntry& entry = manager_.NewDocument();
  TickAt(0ms);
  Rename(entry, "Anna");
  // The change is first seen here, so three quiet seconds end at 4000 ms and the tick at 3900 ms
  // is just too early.
  TickAt(1000ms, 1001);
  TickAt(3900ms);
  EXPECT_FALSE(FileOf(entry)) << "written before the change had settled";
  Rename(entry, "Anna Keller");  // the quiet starts again
  // The second edit is seen at 4000 ms, which moves the writing to 7000 ms; 6900 ms is again 100
  // ms short.
  TickAt(4000ms, 1004);
  TickAt(6900ms);
  EXPECT_FALSE(FileOf(entry));
  TickAt(7000ms, 1007);
  std::optional<RecoveryRecord> kept = FileOf(entry);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->strings[0], "Anna Keller");
  // 1004 is the wall time of the tick that noticed the last edit, while the file was written at
  // 1007.
  EXPECT_EQ(kept->time, 1004) << "the time of the change, not of the writing";
  EXPECT_EQ(kept->pathName, "");
  EXPECT_EQ(kept->title, "Untitled 1");
}

TEST_F(RecoveryTest, ChangesThatNeverPauseAreKeptWithinTwoMinutes) {
  DocumentEntry& entry = manager_.NewDocument();
  std::optional<RecoveryRecord> kept;
  int second = 0;
  // The name changes before every tick, so the three quiet seconds never come. The bound of 130
  // only ends the loop if no file is ever written.
  for (; second <= 130 && !kept; ++second) {
    Rename(entry, "Anna " + std::to_string(second));
    TickAt(std::chrono::seconds(second), second);
    kept = FileOf(entry);
  }
  ASSERT_TRUE(kept);
  // The loop adds one more after the tick that wrote the file, hence the minus one: first change
  // seen at 0 s, file written at 120 s.
  EXPECT_EQ(second - 1, 120);
  EXPECT_EQ(kept->strings[0], "Anna 120");
}

TEST_F(RecoveryTest, HoldsEveryWindowsEditsAndLeavesTheWindowsAsTheyWere) {
  DocumentEntry& entry = manager_.NewDocument();
  entry.doc.particulars.name = "Anna";
  // Two planners over one document act as two windows. Both show menu 1, so their edits compete
  // for the same stored record.
  Planner back(entry.doc), front(entry.doc);
  for (Planner* p : {&back, &front}) {
    p->initialized = true;
    p->menu.number = 1;
  }
  // The windows differ in ratio (4 and 3.5) and in grams (40 and 55), so the record shows which of
  // them it was taken from.
  back.prescription.ratio = 4;
  front.prescription.ratio = 3.5;
  SetRow(back.menu, 1, kCream, 40);
  SetRow(front.menu, 1, kCream, 55);
  MarkMenuEdited(back);
  MarkMenuEdited(front);
  entry.doc.SetFrontCopy(&front);
  entry.doc.extension.Set("medicines", "Keppra\t0.3\n");
  // Copied before the ticks, to prove afterwards that writing the record changed nothing in the
  // document.
  const ChildDocument before = entry.doc;

  TickAt(0ms);
  TickAt(3000ms);
  std::optional<RecoveryRecord> kept = FileOf(entry);
  ASSERT_TRUE(kept);
  // What a save would write: the menu of the window in front, the ratio and meals it shows.
  ChildDocument saved = entry.doc;
  // The kept strings are loaded into a copy, so the menu and prescription can be read through the
  // document's own accessors while the real entry stays untouched.
  SetStrings(saved, kept->strings);
  EXPECT_EQ(saved.MenuRecord(1), EncodeMenuRecord(front.menu));
  EXPECT_EQ(saved.prescription.ratio, NumberText(front.prescription.ratio));
  EXPECT_EQ(kept->extension, before.extension);
  // Nothing was stored: each window keeps its own edit for the save to come.
  EXPECT_EQ(StringsOf(entry.doc), StringsOf(before));
  EXPECT_TRUE(back.menuEdited);
  EXPECT_TRUE(front.menuEdited);
}

TEST_F(RecoveryTest, GoesWhenTheDocumentIsSavedUndoneOrClosed) {
  manager_.SetRecovery(&keeper_);
  // These references stay in use while more documents are added, so the manager has to keep its
  // entries at fixed addresses.
  DocumentEntry& saved = manager_.NewDocument();
  DocumentEntry& undone = manager_.NewDocument();
  DocumentEntry& closed = manager_.NewDocument();
  for (DocumentEntry* entry : {&saved, &undone, &closed}) {
    manager_.AddView(*entry);
    Rename(*entry, "Child of " + entry->title);
  }
  TickAt(0ms);
  TickAt(3000ms);
  // Without this, the later checks that a file is gone would also pass if it had never been
  // written.
  for (DocumentEntry* entry : {&saved, &undone, &closed}) ASSERT_TRUE(FileOf(*entry));

  fileNames_.PlanSave(scratch_ / "saved.dtx");
  ASSERT_TRUE(manager_.Save(saved));
  EXPECT_FALSE(FileOf(saved)) << "a saved document keeps no recovery file";
  // The lookup above goes by title, which saving under a file name can change, so the slot itself
  // is checked as well.
  EXPECT_FALSE(std::filesystem::exists(folder_.FileOf(1)));

  undone.doc.SetModifiedFlag(false);  // an undo back to the file as it was
  // Clearing the flag removes nothing by itself; the next tick does, without waiting three
  // seconds.
  TickAt(3500ms);
  EXPECT_FALSE(FileOf(undone));

  ASSERT_TRUE(manager_.RemoveView(closed));
  // No tick follows the closing, so the file must go as the last view is removed. Slots 1 to 3
  // cover the three documents.
  for (int slot = 1; slot < 4; ++slot) EXPECT_FALSE(std::filesystem::exists(folder_.FileOf(slot)));
}

class OfferTest : public RecoveryTest {
 protected:
  // Answers the dialog as a user would and keeps what it showed. With nullopt no button is
  // pressed, which counts as Later; a Discard that is not confirmed also ends as Later.
  std::vector<DocumentEntry*> Offer(std::optional<RecoverChoice> answer) {
    asked_ = 0;
    return OfferRecovery(keeper_, manager_, prompter_, [&](RecoverPresenter& presenter) {
      ++asked_;
      rows_ = presenter.Rows();
      if (!answer) return RecoverChoice::Later;
      if (*answer == RecoverChoice::Recover) presenter.Accept();
      if (*answer == RecoverChoice::Discard && !presenter.Discard()) return RecoverChoice::Later;
      return presenter.Choice();
    });
  }
  // Reset by each offer, so 0 afterwards means that no dialog was shown.
  int asked_ = 0;
  std::vector<RecoverPresenter::Row> rows_;
};

TEST_F(OfferTest, RecoverOpensEachModifiedUnderItsNameAndTouchesNoFile) {
  const std::string anna = scratch_ / "anna.dtx";
  WriteBytes(anna, std::string(37, '\0'));
  LeaveRecord(folder_.Folder(), "Anna", anna, 200);
  LeaveRecord(folder_.Folder(), "Zo\xEB", "", 100);

  const std::vector<DocumentEntry*> recovered = Offer(RecoverChoice::Recover);
  ASSERT_EQ(asked_, 1);
  ASSERT_EQ(rows_.size(), 2u);
  // Rows run from the newest change to the oldest: 200 comes before 100.
  EXPECT_EQ(rows_[0].document, anna);
  EXPECT_EQ(rows_[0].child, "Anna");
  EXPECT_EQ(rows_[0].changed, LocalTimeText(200));
  EXPECT_EQ(rows_[1].document, "Untitled 3");
  // The record holds the last letter as the single byte 0xEB; the row shows it as U+00EB. Only the
  // display is converted, as the recovered document below keeps the byte.
  EXPECT_EQ(rows_[1].child, "Zo\u00EB");

  ASSERT_EQ(recovered.size(), 2u);
  // The documents open in the opposite order to the rows, the oldest change first.
  const DocumentEntry& untitled = *recovered[0];
  const DocumentEntry& named = *recovered[1];
  EXPECT_EQ(named.pathName, anna);
  EXPECT_EQ(named.title, "anna.dtx");
  EXPECT_EQ(named.doc.particulars.name, "Anna");
  EXPECT_EQ(*named.doc.extension.Find("medicines"), "Anna\t0.3\n");
  EXPECT_TRUE(named.doc.IsModified());
  EXPECT_EQ(untitled.pathName, "");
  // It was listed as "Untitled 3" but takes a new number from this run's manager.
  EXPECT_EQ(untitled.title, "Untitled 1");
  EXPECT_EQ(untitled.doc.particulars.name, "Zo\xEB");
  EXPECT_TRUE(untitled.doc.IsModified());
  EXPECT_EQ(ReadBytes(anna), std::string(37, '\0')) << "the document's file was replaced";

  // This program keeps them now; what the gone one left is gone.
  EXPECT_EQ(FileOf(named)->strings[0], "Anna");
  EXPECT_EQ(FileOf(named)->extension, named.doc.extension);
  EXPECT_EQ(FileOf(untitled)->strings[0], "Zo\xEB");
  // A second folder object over the same path plays the next start; it must not pick up the
  // records this run is holding.
  RecoveryFolder next(folder_.Folder());
  EXPECT_TRUE(next.TakeLeftRecords().empty());
}

TEST_F(OfferTest, AFileOpenAlreadyIsNotReplaced) {
  const std::string anna = scratch_ / "anna.dtx";
  WriteBytes(anna, std::string(37, '\0'));
  ASSERT_TRUE(manager_.OpenDocumentFile(anna).entry);
  LeaveRecord(folder_.Folder(), "Anna", anna, 200);

  const std::vector<DocumentEntry*> recovered = Offer(RecoverChoice::Recover);
  ASSERT_EQ(recovered.size(), 1u);
  // With its file already open, the recovered copy gets no path, so there are two documents and
  // the open one keeps its own empty name.
  EXPECT_EQ(recovered[0]->pathName, "");
  EXPECT_EQ(recovered[0]->doc.particulars.name, "Anna");
  EXPECT_EQ(manager_.Find(anna)->doc.particulars.name, "");
}

TEST_F(OfferTest, DiscardAsksFirstThenRemovesThem) {
  LeaveRecord(folder_.Folder(), "Anna", "", 200);
  const auto leftFiles = [&] {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Folder()))
      n += entry.path().extension() == ".recover";
    return n;
  };
  // The answers are used in order: the first Discard is told No, the second Yes.
  prompter_.Plan(MessageAnswer::No);
  prompter_.Plan(MessageAnswer::Yes);
  const std::vector<DocumentEntry*> recovered =
      OfferRecovery(keeper_, manager_, prompter_, [&](RecoverPresenter& presenter) {
        // Said no: the dialog stays, nothing went.
        EXPECT_FALSE(presenter.Discard());
        // A refused Discard leaves the choice at Later, so closing the dialog at this point would
        // still keep the records.
        EXPECT_EQ(presenter.Choice(), RecoverChoice::Later);
        EXPECT_EQ(leftFiles(), 1);
        EXPECT_TRUE(presenter.Discard());
        return presenter.Choice();
      });
  ASSERT_EQ(prompter_.Records().size(), 2u);
  // No is the default, so a hasty Enter does not throw the work away.
  EXPECT_EQ(prompter_.Records()[0].message.defaultAnswer, MessageAnswer::No);
  EXPECT_TRUE(recovered.empty());
  EXPECT_TRUE(manager_.Documents().empty());
  EXPECT_EQ(leftFiles(), 0);
}

TEST_F(OfferTest, LaterKeepsThemForTheNextStartAndNothingLeftAsksNothing) {
  // With no records left the callback is not run at all.
  EXPECT_TRUE(Offer(RecoverChoice::Recover).empty());
  EXPECT_EQ(asked_, 0);

  LeaveRecord(folder_.Folder(), "Anna", "", 200);
  EXPECT_TRUE(Offer(std::nullopt).empty());
  EXPECT_EQ(asked_, 1);
  EXPECT_TRUE(manager_.Documents().empty());
  // Taken by this program meanwhile: not offered twice in one run.
  EXPECT_TRUE(Offer(RecoverChoice::Recover).empty());
  EXPECT_EQ(asked_, 0);
}

}  // namespace
}  // namespace dietorix::test
