// The Notes command and its dialog's core: what the document's notes and modified flag become
// for each way the dialog can end, line breaks, and notes too long for a document.
#include "form/notes_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "form/form_fixture.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::FormTest;

// Tests the Notes command against NotesPresenter alone, with no widgets. RunNotes installs a
// lambda as the form's runNotes service, which initializes the presenter and lets the test play
// the user; after NotesCommand returns, the tests compare the document's notes and modified flag.
// Two forms of the text matter throughout: the edit works with bare line feeds, while typed notes
// are stored with a carriage return and line feed, and the length limit counts the stored form.
class NotesTest : public FormTest {
 protected:
  // Runs the Notes command; `user` acts on the dialog in between.
  void RunNotes(const std::function<void(NotesPresenter&)>& user) {
    // The presenter already holds the document's notes when the form calls this service, so only
    // Initialize is left to do before `user` acts.
    form_.Services().runNotes = [&](NotesPresenter& dialog) {
      dialog.Initialize();
      user(dialog);
    };
    form_.NotesCommand();
  }
};

struct Flow {
  const char* name;
  std::vector<std::string> steps;  // "type:TEXT", "erase", "finished", "cancel"
  const char* notes;               // afterwards
  bool modified;
};

class NotesFlowTest : public NotesTest, public ::testing::WithParamInterface<Flow> {};

TEST_P(NotesFlowTest, StoresWhatTheDialogEndedWith) {
  const Flow& flow = GetParam();
  doc_.notes = "Likes cream.\r\nNo nuts.";
  RunNotes([&](NotesPresenter& dialog) {
    for (const std::string& step : flow.steps) {
      // rfind with position 0 is a prefix test, and substr(5) drops "type:", so "type:New start"
      // passes on "New start". TextChanged takes the whole new text, not just the added part. A
      // step that matches none of these is silently skipped, so a misspelt one would test nothing.
      if (step.rfind("type:", 0) == 0) dialog.TextChanged(step.substr(5));
      if (step == "erase") dialog.Erase();
      if (step == "finished") {
        EXPECT_TRUE(dialog.Accept());
      }
      if (step == "cancel") dialog.Cancel();
    }
  });
  EXPECT_EQ(doc_.notes, flow.notes);
  EXPECT_EQ(doc_.IsModified(), flow.modified);
  EXPECT_TRUE(prompter_.Records().empty());
}

// Erase alone does not mark the document until it is accepted, whereas typing marks it at once:
// compare EraseCancel with EraseTypeCancel. Each flow's name becomes part of a test name, so it
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Endings, NotesFlowTest,
    ::testing::Values(
        Flow{"FinishedUntouched", {"finished"}, "Likes cream.\r\nNo nuts.", false},
        Flow{"TypedFinished",
             {"type:Likes cream.\nNo nuts.\nKetones 4+", "finished"},
             "Likes cream.\r\nNo nuts.\r\nKetones 4+",
             true},
        // Typing then Cancel keeps the text but marks the document, as the program always did.
        Flow{"TypedCancel", {"type:Something else", "cancel"}, "Likes cream.\r\nNo nuts.", true},
        Flow{"EraseCancel", {"erase", "cancel"}, "Likes cream.\r\nNo nuts.", false},
        Flow{"EraseFinished", {"erase", "finished"}, "", true},
        Flow{"EraseTypeFinished", {"erase", "type:New start", "finished"}, "New start", true},
        Flow{"EraseTypeCancel",
             {"erase", "type:New start", "cancel"},
             "Likes cream.\r\nNo nuts.",
             true},
        // The close box or Escape before anything happened.
        Flow{"NeverEnded", {}, "Likes cream.\r\nNo nuts.", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotesTest, TheEditShowsLineFeedsAndFocusesTheText) {
  doc_.notes = "one\r\ntwo\nthree";
  RunNotes([](NotesPresenter& dialog) {
    EXPECT_EQ(dialog.EditText(), "one\ntwo\nthree");
    EXPECT_EQ(dialog.FocusedControl(), notesctl::kEdit);
    // Turning the stored line breaks into line feeds for the edit must not count as a change.
    EXPECT_FALSE(dialog.Changed());
    // The focus is moved away first, so that finding it on the edit again proves Erase put it
    // there.
    dialog.SetFocus(notesctl::kErase);
    dialog.Erase();
    EXPECT_EQ(dialog.EditText(), "");
    EXPECT_EQ(dialog.FocusedControl(), notesctl::kEdit);
    EXPECT_TRUE(dialog.Accept());
  });
  EXPECT_EQ(doc_.notes, "");
}

TEST_F(NotesTest, UntouchedNotesKeepTheirBytesWhateverTheirLineBreaks) {
  // Mixes a line feed, a pair and a lone carriage return. Writing the edit's text back would make
  // the breaks uniform, so Accept must leave the document alone when nothing was changed.
  doc_.notes = "bare\nfeed and\r\npair\rand return";
  RunNotes([](NotesPresenter& dialog) { EXPECT_TRUE(dialog.Accept()); });
  EXPECT_EQ(doc_.notes, "bare\nfeed and\r\npair\rand return");
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(NotesTest, EraseOnEmptyNotesChangesNothing) {
  RunNotes([](NotesPresenter& dialog) {
    // The notes are empty already, so this Erase is no change, unlike the one in EraseFinished.
    dialog.Erase();
    EXPECT_TRUE(dialog.Accept());
  });
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(NotesTest, TypedNotesSurviveSavingAndReopeningByteForByte) {
  const std::string typed = "Caf\xE9 au lait: no.\n\tKetones \x93high\x94\n\nEnd";  // Windows-1252
  RunNotes([&](NotesPresenter& dialog) {
    dialog.TextChanged(typed);
    EXPECT_TRUE(dialog.Accept());
  });
  testing::ScratchFolder folder;
  ASSERT_TRUE(SaveDocument(folder / "ann.dtx", doc_));
  ChildDocument reopened;
  ASSERT_TRUE(LoadDocument(folder / "ann.dtx", reopened));
  // The stored bytes differ from the typed ones in their line breaks, so they are compared with
  // the converted text. A fresh presenter then has to turn them back into exactly what was typed.
  EXPECT_EQ(reopened.notes, NotesForDocument(typed));
  NotesPresenter again(prompter_);
  again.LoadNotes(reopened.notes);
  again.Initialize();
  EXPECT_EQ(again.EditText(), typed);
}

TEST_F(NotesTest, NotesADocumentCannotHoldAreRefusedInTheDialog) {
  doc_.notes = "short";
  // 32,767 line breaks are 65,534 characters in the document: the most it holds.
  const std::string most(32767, '\n');
  RunNotes([&](NotesPresenter& dialog) {
    // Stored, this takes 32,767 x 2 + 1 = 65,535 characters, one over the limit, although the
    // edit's text has only 32,768.
    dialog.TextChanged(most + "x");
    dialog.SetFocus(notesctl::kFinished);
    EXPECT_FALSE(dialog.Accept());
    EXPECT_EQ(dialog.FocusedControl(), notesctl::kEdit);
    EXPECT_EQ(dialog.EditText(), most + "x");  // nothing typed is lost
    // A refusal leaves the dialog usable: the same presenter accepts the text once it is
    // shortened.
    dialog.TextChanged(most);
    EXPECT_TRUE(dialog.Accept());
  });
  ASSERT_EQ(prompter_.Records().size(), 1u);
  const Message& m = prompter_.Records()[0].message;
  EXPECT_EQ(m.caption, kStopCaption);
  EXPECT_NE(m.text.find("65,535"), std::string::npos) << m.text;
  EXPECT_NE(m.text.find("by 1 characters"), std::string::npos) << m.text;
  // Exactly at the limit is allowed, both by the dialog and by the save below.
  EXPECT_EQ(doc_.notes.size(), kMaxDocumentString);
  testing::ScratchFolder folder;
  EXPECT_TRUE(SaveDocument(folder / "long.dtx", doc_));
}

}  // namespace
}  // namespace dietorix
