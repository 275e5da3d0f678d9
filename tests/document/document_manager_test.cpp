// The document rules without windows: command line, names, recent files, the save question.

#include "document/document_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/scripted_file_names.h"
#include "platform/planted_link.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(CommandLineTest, WholeTextDecides) {
  // The path column holds what ParseCommandLine must hand back: the whole text when it is to be
  // opened, and an empty string otherwise.
  struct Case {
    const char* text;
    CommandLine::Action action;
    const char* path;
  };
  // A slash or dash followed by an e of either case, as in "/E" or "-Embedding", asks for nothing.
  // The sign alone, the letter alone or another letter after the slash is taken as a path. A blank
  // does not split the text, so "child one.dtx" stays one file.
  const Case cases[] = {
      {"", CommandLine::Action::NewDocument, ""},
      {"/e", CommandLine::Action::Nothing, ""},
      {"/E", CommandLine::Action::Nothing, ""},
      {"-e", CommandLine::Action::Nothing, ""},
      {"-Embedding", CommandLine::Action::Nothing, ""},
      {"/x", CommandLine::Action::Open, "/x"},
      {"e", CommandLine::Action::Open, "e"},
      {"-", CommandLine::Action::Open, "-"},
      {"/home/anna/child one.dtx", CommandLine::Action::Open, "/home/anna/child one.dtx"},
  };
  for (const Case& c : cases) {
    CommandLine line = ParseCommandLine(c.text);
    // Streaming the text names the failing row, and EXPECT lets the remaining rows run.
    EXPECT_EQ(line.action, c.action) << c.text;
    EXPECT_EQ(line.path, c.path) << c.text;
  }
}

TEST(DocumentNamesTest, TitlesAndExtensions) {
  EXPECT_EQ(UntitledTitle(1), "Untitled 1");
  EXPECT_EQ(UntitledTitle(12), "Untitled 12");
  // The arguments after the title are the window's number and the number of windows. The number is
  // shown only when there is more than one window, so 1 of 1 adds nothing while 1 of 3 gives ":1".
  EXPECT_EQ(FrameTitle("Untitled 1", 1, 1), "Untitled 1");
  EXPECT_EQ(FrameTitle("Untitled 1", 2, 2), "Untitled 1:2");
  EXPECT_EQ(FrameTitle("anna.dtx", 1, 3), "anna.dtx:1");

  // Save As proposes the child's name; what cannot stand in a file name does not.
  EXPECT_EQ(ProposedFileName("Lily Moss"), "Lily Moss.dtx");
  // A name that leaves nothing usable falls back to "Untitled". That includes "..", which a file
  // system reads as the parent folder.
  EXPECT_EQ(ProposedFileName(""), "Untitled.dtx");
  EXPECT_EQ(ProposedFileName("   "), "Untitled.dtx");
  EXPECT_EQ(ProposedFileName(".."), "Untitled.dtx");
  // Blanks and tabs at the ends are dropped, and the slash becomes a dash so that "Ann" is not
  // taken for a folder.
  EXPECT_EQ(ProposedFileName(" Ann/Ben\t "), "Ann-Ben.dtx");
  EXPECT_EQ(ProposedFileName("Zo\xEB"), "Zo\xC3\xAB.dtx");  // Windows-1252 to the UTF-8 of paths

  EXPECT_EQ(WithDefaultExtension("/tmp/anna"), "/tmp/anna.dtx");
  EXPECT_EQ(WithDefaultExtension("/tmp/anna.dtx"), "/tmp/anna.dtx");
  // An extension already typed is kept, even a foreign one.
  EXPECT_EQ(WithDefaultExtension("/tmp/anna.bak"), "/tmp/anna.bak");
  // Only a dot in the last part of the path counts: the one in "v1.2" belongs to a folder, so
  // ".dtx" is still added.
  EXPECT_EQ(WithDefaultExtension("/tmp/v1.2/anna"), "/tmp/v1.2/anna.dtx");
  EXPECT_EQ(FileTitle("/tmp/x/anna.dtx"), "anna.dtx");
}

TEST(RecentFileListTest, FourMostRecentFirstWithoutRepeats) {
  RecentFileList list;
  // Five paths go into a list of four, so "/a", the oldest, drops out.
  for (const char* path : {"/a", "/b", "/c", "/d", "/e"}) list.Add(path);
  EXPECT_EQ(list.Files(), (std::vector<std::string>{"/e", "/d", "/c", "/b"}));
  // Adding a path already listed moves it to the front, and nothing is pushed out.
  list.Add("/c");
  EXPECT_EQ(list.Files(), (std::vector<std::string>{"/c", "/e", "/d", "/b"}));
  // Removing closes the gap; the "/a" dropped earlier does not return.
  list.Remove("/e");
  EXPECT_EQ(list.Files(), (std::vector<std::string>{"/c", "/d", "/b"}));
  // Assign replaces the whole list and keeps the given order, skipping the empty path and the
  // second "/x".
  list.Assign({"/x", "", "/y", "/x"});
  EXPECT_EQ(list.Files(), (std::vector<std::string>{"/x", "/y"}));
}

class DocumentManagerTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test writes files without its
  // scratch folder.
  void SetUp() override { ASSERT_FALSE(folder_.Path().empty()); }

  std::string Path(const std::string& name) const { return folder_ / name; }
  // Texts of every message shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& record : prompter_.Records()) texts.push_back(record.message.text);
    return texts;
  }

  testing::ScratchFolder folder_;
  ScriptedPrompter prompter_;
  testing::ScriptedFileNames fileNames_;
  // Declared last because it is built from the prompter and the file names: members are
  // constructed in this order and destroyed in reverse.
  DocumentManager manager_{prompter_, fileNames_};
};

TEST_F(DocumentManagerTest, NewDocumentsAreNumberedOnwards) {
  EXPECT_EQ(manager_.NewDocument().title, "Untitled 1");
  DocumentEntry& second = manager_.NewDocument();
  EXPECT_EQ(second.title, "Untitled 2");
  manager_.AddView(second);
  // True says the last view is gone. The document goes with it, so `second` must not be used after
  // this line.
  EXPECT_TRUE(manager_.RemoveView(second));
  // The number 2 is not given out again, although its document is closed. Documents 1 and 3
  // remain, hence the size of 2.
  EXPECT_EQ(manager_.NewDocument().title, "Untitled 3");
  EXPECT_EQ(manager_.Documents().size(), 2u);
}

TEST_F(DocumentManagerTest, UnmodifiedDocumentClosesWithoutQuestion) {
  DocumentEntry& entry = manager_.NewDocument();
  // True means that closing may go on.
  EXPECT_TRUE(manager_.SaveModified(entry));
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(DocumentManagerTest, SaveQuestionAnswers) {
  DocumentEntry& entry = manager_.NewDocument();
  entry.doc.particulars.name = "Anna";
  entry.doc.SetModifiedFlag();

  // The answer has to be planned before the call that asks the question.
  prompter_.Plan(MessageAnswer::Cancel);
  EXPECT_FALSE(manager_.SaveModified(entry));
  ASSERT_EQ(prompter_.Records().size(), 1u);
  const Message& question = prompter_.Records()[0].message;
  EXPECT_EQ(question.text, "Save Changes to Untitled 1?");
  EXPECT_EQ(question.caption, kApplicationCaption);
  EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_TRUE(entry.doc.IsModified());
  EXPECT_EQ(fileNames_.saveAsked, 0);

  // No lets the close go on without saving, but leaves the modified flag set: the next
  // SaveModified asks again without the flag being set anew.
  prompter_.Plan(MessageAnswer::No);
  EXPECT_TRUE(manager_.SaveModified(entry));
  EXPECT_EQ(fileNames_.saveAsked, 0);

  // Yes on a document never saved asks for its file name; cancelling that stops the close.
  prompter_.Plan(MessageAnswer::Yes);
  // No file name was planned, which stands for the user cancelling the file dialog.
  EXPECT_FALSE(manager_.SaveModified(entry));
  EXPECT_EQ(fileNames_.saveAsked, 1);
  EXPECT_EQ(fileNames_.lastProposed, "Anna.dtx");  // the child's name
  EXPECT_TRUE(entry.doc.IsModified());
}

TEST_F(DocumentManagerTest, SaveAsAddsExtensionAndClearsModified) {
  DocumentEntry& entry = manager_.NewDocument();
  entry.doc.particulars.name = "Anna";
  entry.doc.SetModifiedFlag();
  // A window's working copy, registered on the document: its edits go in before the file is
  // written.
  struct Copy : WorkingCopy {
    ChildDocument& doc;
    int stored = 0;
    // Registering here and unregistering in the destructor ties the registration to this object's
    // life. The document belongs to the fixture's manager, so it outlives the copy.
    explicit Copy(ChildDocument& d) : doc(d) { doc.AddWorkingCopy(this); }
    ~Copy() { doc.RemoveWorkingCopy(this); }
    void StoreEdits() override {
      ++stored;
      doc.particulars.name = "Anna";
    }
    void StoreEditsInto(ChildDocument& other) const override { other.particulars.name = "Anna"; }
  } copy(entry.doc);
  // This differs from what StoreEdits puts in, so "Anna" in the file proves that the edits were
  // stored before the writing.
  entry.doc.particulars.name = "typed, not yet stored";
  fileNames_.PlanSave(Path("anna"));

  ASSERT_TRUE(manager_.Save(entry)) << (Messages().empty() ? "" : Messages().front());
  EXPECT_EQ(copy.stored, 1);
  EXPECT_EQ(entry.pathName, Path("anna.dtx"));
  EXPECT_EQ(entry.title, "anna.dtx");
  EXPECT_FALSE(entry.doc.IsModified());
  // The file starts with the byte 4, equal to the number of letters, and then the four letters.
  // The literal is in two pieces because "\x04Anna" would take the A as another hex digit.
  EXPECT_EQ(ReadBytes(Path("anna.dtx")).substr(0, 5), std::string("\x04"
                                                                  "Anna",
                                                                  5));
  EXPECT_EQ(manager_.RecentFiles().Files(), (std::vector<std::string>{Path("anna.dtx")}));

  // A saved document is named by its path in the question.
  entry.doc.SetModifiedFlag();
  prompter_.Plan(MessageAnswer::Cancel);
  EXPECT_FALSE(manager_.SaveModified(entry));
  EXPECT_EQ(prompter_.Records().back().message.text, "Save Changes to " + Path("anna.dtx") + "?");
}

TEST_F(DocumentManagerTest, FailedSaveKeepsModifiedAndTellsWhy) {
  DocumentEntry& entry = manager_.NewDocument();
  entry.doc.SetModifiedFlag();
  // The folder is never created, so the file cannot be written.
  fileNames_.PlanSave(Path("missing-folder/anna.dtx"));

  EXPECT_FALSE(manager_.Save(entry));
  EXPECT_TRUE(entry.doc.IsModified());
  // Path and title change only once the file is written, so a failed save leaves the document
  // untitled.
  EXPECT_TRUE(entry.pathName.empty());
  EXPECT_EQ(entry.title, "Untitled 1");
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.icon, MessageIcon::Exclamation);
  EXPECT_FALSE(prompter_.Records()[0].message.text.empty());
  EXPECT_TRUE(manager_.RecentFiles().Files().empty());
}

TEST_F(DocumentManagerTest, CorruptFileOpensNothing) {
  // One byte less than the 37 zero bytes that open as an empty document in the next test.
  WriteBytes(Path("short.dtx"), std::string(36, '\0'));
  DocumentManager::OpenResult result = manager_.OpenDocumentFile(Path("short.dtx"));
  EXPECT_EQ(result.entry, nullptr);
  EXPECT_TRUE(manager_.Documents().empty());
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, "Unexpected file format.");
  EXPECT_EQ(prompter_.Records()[0].message.icon, MessageIcon::Exclamation);
  EXPECT_TRUE(manager_.RecentFiles().Files().empty());
}

TEST_F(DocumentManagerTest, OpeningAnOpenFileFindsIt) {
  WriteBytes(Path("empty.dtx"), std::string(37, '\0'));
  DocumentManager::OpenResult first = manager_.OpenDocumentFile(Path("empty.dtx"));
  // ASSERT ends the test here on a null entry, before the lines below dereference it.
  ASSERT_NE(first.entry, nullptr) << (Messages().empty() ? "" : Messages().front());
  EXPECT_FALSE(first.alreadyOpen);
  EXPECT_EQ(first.entry->title, "empty.dtx");
  EXPECT_FALSE(first.entry->doc.IsModified());

  // The same file by another spelling of its path.
  DocumentManager::OpenResult again = manager_.OpenDocumentFile(Path("./empty.dtx"));
  // The same pointer comes back, so both callers share one document instead of editing two copies
  // of a file.
  EXPECT_EQ(again.entry, first.entry);
  EXPECT_TRUE(again.alreadyOpen);
  EXPECT_EQ(manager_.Documents().size(), 1u);
}

// The program's own names for a file must not follow the planted link either, or opening and
// saving would work on the file it points at as if the user had chosen that one.
TEST_F(DocumentManagerTest, APlantedLinkIsNeitherOpenedNorSavedThrough) {
  testing::PlantedLink trap;
  if (!trap.Plant("report.dtx")) GTEST_SKIP() << "needs root to plant a link as another user";
  // The target is a file that would open normally, so a refusal can only come from the link.
  WriteBytes(trap.Victim(), std::string(37, '\0'));
  EXPECT_EQ(manager_.OpenDocumentFile(trap.Link()).entry, nullptr);

  DocumentEntry& entry = manager_.NewDocument();
  // With a name in it the document no longer matches the target's zero bytes, so a write through
  // the link would show in the comparison below.
  entry.doc.particulars.name = "Anna";
  entry.doc.SetModifiedFlag();
  fileNames_.PlanSave(trap.Link());
  EXPECT_FALSE(manager_.SaveAs(entry));
  EXPECT_TRUE(entry.doc.IsModified());
  EXPECT_EQ(ReadBytes(trap.Victim()), std::string(37, '\0'));
  // Exactly one message for each refusal, the opening first and then the saving.
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                trap.LinkText() + ": a document is not opened through it.",
                trap.LinkText() + ": saving through it could replace someone else's file, so "
                                  "nothing was written."}));
  EXPECT_TRUE(manager_.RecentFiles().Files().empty());
}

}  // namespace
}  // namespace dietorix
