// The Notes and About dialogs as a document window's form runs them (offscreen): typing, Enter,
// Erase, Finished, Cancel and Escape on the notes; the food count and the framed icon of About.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "document/document_file.h"
#include "form/about_dlg_ui.h"
#include "form/input_view_fixture.h"
#include "form/notes_dlg_ui.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

// Drives the Notes and About dialogs with real key presses and mouse clicks. RunNotes and
// OpenAbout put a lambda in view_->runDialog, which shows the dialog without blocking and lets the
// test act on it, and then issue the form's command. Once the command returns, the tests read the
// outcome from doc_, ended_ or the returned food line. The lambda stays installed after the call
// and refers to the helper's arguments and locals, so another command needs a fresh one. The About
// tests also replace the application's window icon and restore it afterwards.
class NotesUiTest : public InputViewTest {
 protected:
  // Runs the Notes command with `user` acting on the dialog as it is shown.
  void RunNotes(const std::function<void(NotesDialog&)>& user) {
    view_->runDialog = [&](QDialog& dialog) {
      auto* notes = qobject_cast<NotesDialog*>(&dialog);
      // A failed ASSERT leaves only this lambda, not the test. `user` is then skipped and ended_
      // keeps the value of the run before.
      ASSERT_NE(notes, nullptr);
      dialog.show();
      // focusWidget() reports a widget only in the active window, so the focus checks need the
      // dialog activated and its pending events handled first.
      QApplication::setActiveWindow(&dialog);
      QApplication::processEvents();
      user(*notes);
      // Accepting and rejecting both hide a QDialog, so this tells that the dialog ended but not
      // how. The notes and the modified flag show which way it went.
      ended_ = !dialog.isVisible();
    };
    view_->NotesCommand();
  }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  bool ended_ = false;
};

TEST_F(NotesUiTest, TypedNotesAreStoredAndComeBackAfterSavingAndReopening) {
  doc_.notes = "Seen on 3 May.";
  Show();
  RunNotes([&](NotesDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Notes");
    QPlainTextEdit* edit = dialog.NotesEdit();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->toPlainText(), "Seen on 3 May.");
    // Makes the typing append, wherever the cursor stood when the dialog opened.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);  // a new line, not Finished
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(edit, "Likes cream");
    KeyText(edit, QString::fromUtf8(" \u00E0 la cr\u00E8me \u201Cfraiche\u201D"));
    Click(dialog.FindButton(notesctl::kFinished));
  });
  EXPECT_TRUE(ended_);
  // Return is stored as a carriage return and line feed, and each accented letter or curly quote
  // as one Windows-1252 byte. The literal is split before "fraiche" because a hex escape swallows
  // all hex digits after it: \x93f would be one escape.
  const std::string expected =
      "Seen on 3 May.\r\nLikes cream \xE0 la cr\xE8me \x93"
      "fraiche\x94";
  EXPECT_EQ(doc_.notes, expected);
  EXPECT_TRUE(doc_.IsModified());

  ScratchFolder folder;
  ASSERT_TRUE(SaveDocument(folder / "ann.dtx", doc_));
  ChildDocument reopened;
  ASSERT_TRUE(LoadDocument(folder / "ann.dtx", reopened));
  EXPECT_EQ(reopened.notes, expected);
  // The form works on doc_, so the loaded document is put there. Escape without typing must then
  // leave both the text and the unmodified state alone.
  doc_ = reopened;
  RunNotes([](NotesDialog& dialog) {
    EXPECT_EQ(
        dialog.NotesEdit()->toPlainText(),
        QString::fromUtf8("Seen on 3 May.\nLikes cream \u00E0 la cr\u00E8me \u201Cfraiche\u201D"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(doc_.notes, expected);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(NotesUiTest, EraseThenCancelKeepsTheNotesAndTheDocumentUnmodified) {
  doc_.notes = "Keep this.";
  Show();
  RunNotes([](NotesDialog& dialog) {
    // Erase empties only the edit. The document keeps its notes until Finished, which is why
    // Cancel can still drop the erasure.
    Click(dialog.FindButton(notesctl::kErase));
    EXPECT_EQ(dialog.NotesEdit()->toPlainText(), "");
    EXPECT_EQ(QApplication::focusWidget(), dialog.NotesEdit());
    Click(dialog.FindButton(notesctl::kCancel));
  });
  EXPECT_TRUE(ended_);
  EXPECT_EQ(doc_.notes, "Keep this.");
  EXPECT_FALSE(doc_.IsModified());

  RunNotes([](NotesDialog& dialog) {
    // A button pressed through its Alt key is animated and clicks a moment later, so each effect
    // is awaited for up to 5000 ms. Alt+F must not be sent before the text is seen empty.
    QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.NotesEdit()->toPlainText().isEmpty(); }, 5000));
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
  });
  EXPECT_EQ(doc_.notes, "");
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(NotesUiTest, TabOrderAndACharacterTheDocumentCannotHold) {
  Show();
  RunNotes([&](NotesDialog& dialog) {
    QPlainTextEdit* edit = dialog.NotesEdit();
    // The template's order: Finished, Cancel, the notes, Erase; Tab leaves the notes.
    dialog.FindButton(notesctl::kFinished)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog.FindButton(notesctl::kFinished), Qt::Key_Tab);
    QTest::keyClick(dialog.FindButton(notesctl::kCancel), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, "Dose 2");
    KeyText(edit, QString(QChar(0x03BC)));  // a Greek mu, not Windows-1252's micro sign
    // The refused character must cause exactly one message. ASSERT stops the lambda here if there
    // is none, as the next line reads the first record.
    ASSERT_EQ(prompter_.Records().size(), 1u);
    EXPECT_NE(prompter_.Records()[0].message.text.find("U+03BC"), std::string::npos);
    EXPECT_EQ(edit->toPlainText(), "Dose 2");
    KeyText(edit, QString(QChar(0x00B5)) + "g");  // the micro sign is one
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.FindButton(notesctl::kErase));
    Click(dialog.FindButton(notesctl::kFinished));
  });
  // There is no tab in the stored text, so the Tab key moved the focus and typed nothing. The
  // escape needs no split here, since g is not a hex digit.
  EXPECT_EQ(doc_.notes, "Dose 2\xB5g");
}

// --- About -------------------------------------------------------------------------------------

class AboutUiTest : public InputViewTest {
 protected:
  void SetUp() override {
    InputViewTest::SetUp();
    // The program's icon: a red disc with a transparent surround.
    QPixmap pixmap(32, 32);
    // The disc covers 4 to 28 of the 32 pixels. Drawn at twice the size it spans 8 to 56 of 64 and
    // leaves the corners transparent, which the pixel checks rely on.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(4, 4, 24, 24);
    p.end();
    // The window icon belongs to the whole application, so the old one is kept for TearDown.
    // Otherwise later tests would run with the red disc.
    previousIcon_ = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(pixmap));
  }
  void TearDown() override {
    QApplication::setWindowIcon(previousIcon_);
    InputViewTest::TearDown();
  }
  // Opens About from the form and gives back its food line; `user` may look at it first.
  QString OpenAbout(const std::function<void(AboutDialog&)>& user = {}) {
    QString foods;
    view_->runDialog = [&](QDialog& dialog) {
      auto* about = qobject_cast<AboutDialog*>(&dialog);
      ASSERT_NE(about, nullptr);
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      QApplication::processEvents();
      // Read before `user` runs, since `user` may end the dialog. If the cast above failed, the
      // empty string returned makes the caller's comparison fail too.
      foods = about->FoodsLabel()->text();
      if (user) user(*about);
    };
    view_->AboutCommand();
    return foods;
  }

  ScratchFolder folder_;
  QIcon previousIcon_;
};

TEST_F(AboutUiTest, ShowsTheFoodsTheDatabaseHoldsAtThatMoment) {
  Show();
  // The file does not exist yet, and that counts as no foods rather than as an error.
  view_->Form().Services().foodDatabasePath = folder_ / "sr.dat";
  EXPECT_EQ(OpenAbout(), "Foods: 0");
  // The count adds the number under key 0 of each section: 2 + 5 = 7 here, then 3 + 5 + 1 = 9. The
  // path stays the same, so a count remembered from an earlier opening would fail.
  WriteBytes(folder_ / "sr.dat", "[Dairy]\n0=2\n[Meat]\n0=5\n");
  EXPECT_EQ(OpenAbout(), "Foods: 7");
  WriteBytes(folder_ / "sr.dat", "[Dairy]\n0=3\n[Meat]\n0=5\n[Misc]\n0=1\n");
  EXPECT_EQ(OpenAbout(), "Foods: 9");
}

TEST_F(AboutUiTest, TheIconSitsInAShadowedFrameAndEnterOrEscapeEndsTheDialog) {
  Show();
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    OpenAbout([key](AboutDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Dietorix - The Ketogenic Diet Menu Planner");
      QStringList texts;
      for (const QLabel* l : dialog.findChildren<QLabel*>()) texts << l->text();
      EXPECT_TRUE(texts.contains("Version " DIETORIX_VERSION));
      // QDialog passes Enter to its default push button. With no push button here, the dialog has
      // to act on Enter itself.
      EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());

      DrawnIconButton* icon = dialog.IconButton();
      EXPECT_EQ(icon->size(), QSize(72, 72));
      EXPECT_FALSE(icon->isEnabled());
      const QImage image = icon->grab().toImage();
      const QColor window = dialog.palette().color(QPalette::Window);
      // The frame runs from x = 0 to 67, which leaves columns 68 to 71 of the 72 for the shadow.
      // These are image pixels, so they match the widget's size only at a device pixel ratio of 1.
      EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
      EXPECT_EQ(image.pixelColor(67, 30), QColor(Qt::black));      // the frame's right edge
      EXPECT_EQ(image.pixelColor(1, 30), QColor(Qt::white));       // inside the frame
      EXPECT_EQ(image.pixelColor(70, 40), QColor(128, 128, 128));  // shadow at the right
      EXPECT_EQ(image.pixelColor(40, 70), QColor(128, 128, 128));  // and at the bottom
      EXPECT_EQ(image.pixelColor(70, 1), window);                  // above the shadow
      EXPECT_EQ(image.pixelColor(4, 10), window);                  // the icon's transparent corner
      EXPECT_EQ(image.pixelColor(36, 36), QColor(200, 0, 0));      // the icon, twice its size
      // A 32 pixel icon centred in 72 would start at x = 20, so red at 12 proves that the icon was
      // enlarged.
      EXPECT_EQ(image.pixelColor(12, 36), QColor(200, 0, 0));

      QTest::keyClick(&dialog, static_cast<Qt::Key>(key));
      EXPECT_FALSE(dialog.isVisible());
    });
  }
}

}  // namespace
}  // namespace dietorix
