// The three settings dialogs as the user meets them (offscreen): clicks, typing, mnemonics, tab
// order and focus, Save, Cancel, Escape and the close box, against a profile file in a scratch
// folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"
#include "settings/general_settings_dlg_ui.h"
#include "settings/height_weight_dlg_ui.h"
#include "settings/page_header_dlg_ui.h"
#include "settings/profile_store.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Types characters QTest has no key for as key events carrying their text.
void KeyText(QWidget* widget, const QString& text) {
  // Each QChar becomes its own press and release with key code 0, so the receiving widget can go
  // only by the event's text. sendEvent delivers synchronously, so a refusal raised while a key is
  // handled is already recorded when this returns.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// Shared ground for the three dialog fixtures: a visible owner window, one profile file per test
// and a prompter that records messages where a user would see boxes. Each derived fixture adds a
// presenter built on profile_ and prompter_, plus the dialog that is opened on it.
class SettingsDialogUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = std::make_unique<QMainWindow>();
    // A fixed, shown window gives the centring check a real frame to measure against.
    owner_->setGeometry(40, 30, 1000, 720);
    owner_->show();
  }

  // Uses show() and not exec(), so control comes back to the test with the dialog still open. The
  // dialog has to be the active window, because QApplication::focusWidget() reports focus only
  // there; processing the events lets the initial focus settle before a test reads it.
  void ShowDialog(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
  }
  static void Type(QLineEdit* edit, const QString& text) {
    // Moving the focus here also takes it from the field that had it, which can set off that
    // field's check on leaving. Selecting everything first makes the typed text replace the old
    // value; otherwise "4" typed over "3" could give "34" or "43".
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  void ExpectCentredOnOwner(const QDialog& dialog) {
    // Integer rectangles round their centres, so a distance of up to two pixels, x and y added
    // together, still counts as centred.
    EXPECT_LE(
        (dialog.frameGeometry().center() - owner_->frameGeometry().center()).manhattanLength(), 2);
  }
  // Tab from `from` visits these widgets in turn.
  static std::vector<QWidget*> TabChain(QWidget* from, int steps) {
    std::vector<QWidget*> chain;
    // Follows Qt's focus chain without moving the real focus, so no check on leaving a field runs.
    // The chain is a ring: enough steps come back to the starting widget. At least one widget in
    // the window must accept Tab, or the inner loop has nowhere to stop.
    for (QWidget* w = from; steps-- > 0;) {
      w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(w->window()) ||
             (w->focusPolicy() & Qt::TabFocus) == 0)
        w = w->nextInFocusChain();
      chain.push_back(w);
    }
    return chain;
  }
  // Each mnemonic letter belongs to one control only.
  template <class Widget>
  static void ExpectDistinctMnemonics(const Widget& dialog) {
    // Letters go into a set while mnemonics are counted, so the two numbers agree only if no
    // letter repeats. "&Save" and "Re&set" would both add 's': two mnemonics, one letter, and the
    // check fails. Lower-casing matters because Alt shortcuts ignore case.
    QSet<QChar> letters;
    int mnemonics = 0;
    auto note = [&](const QString& caption) {
      const int at = caption.indexOf(QLatin1Char('&'));
      if (at < 0) return;
      ++mnemonics;
      letters.insert(caption.at(at + 1).toLower());
    };
    for (const QAbstractButton* b : dialog.template findChildren<QAbstractButton*>())
      note(b->text());
    for (const QLabel* l : dialog.template findChildren<QLabel*>()) note(l->text());
    // Without this, a dialog with no mnemonics at all would pass as 0 == 0.
    EXPECT_GT(mnemonics, 0);
    EXPECT_EQ(letters.size(), mnemonics);
  }

  // The order of these members matters: path_ is built from folder_, and profile_ is opened on
  // path_. Derived presenters refer to *profile_ and prompter_, which exist by then because base
  // members are constructed first and destroyed last.
  ScratchFolder folder_;
  std::string path_ = folder_ / "dietorix.ini";
  std::unique_ptr<Profile> profile_ = OpenProfileFile(path_);
  ScriptedPrompter prompter_;
  std::unique_ptr<QMainWindow> owner_;
};

// --- General Settings ------------------------------------------------------------------------

class GeneralSettingsUiTest : public SettingsDialogUiTest {
 protected:
  void Open(const std::string& fileText = "[Settings]\nStart=0,0,0,3,4.00\n") {
    // profile_ has been open on this path since the fixture was constructed, so the tests rely on
    // it picking up bytes written here later. The write must come before the dialog is built,
    // since the dialog shows the stored values as soon as it opens.
    WriteBytes(path_, fileText);
    // On a second Open the new dialog is built before the assignment destroys the old one, so
    // widget pointers taken from the earlier dialog are dead afterwards. Both dialogs use the same
    // core_.
    dialog_ = std::make_unique<GeneralSettingsDialog>(core_, owner_.get());
    ShowDialog(*dialog_);
  }
  // Destroys the dialog while the presenter and the owner window it was given still exist.
  void TearDown() override { dialog_.reset(); }

  GeneralSettingsPresenter core_{*profile_, prompter_};
  std::unique_ptr<GeneralSettingsDialog> dialog_;
};

TEST_F(GeneralSettingsUiTest, SavesWhatTheUserClicksAndTypes) {
  Open("[Settings]\nStart=1,1,1,3,4.00\n");
  EXPECT_EQ(dialog_->windowTitle(), "General Settings");
  ExpectCentredOnOwner(*dialog_);
  EXPECT_TRUE(dialog_->Radio(gsctl::kBoy)->isChecked());
  Click(dialog_->Radio(gsctl::kGirl));
  Click(dialog_->Radio(gsctl::kInches));
  Click(dialog_->Radio(gsctl::kPounds));
  EXPECT_FALSE(dialog_->Radio(gsctl::kBoy)->isChecked());
  Type(dialog_->Edit(gsctl::kMeals), "4");
  Type(dialog_->Edit(gsctl::kRatio), "3.5");
  Click(dialog_->FindButton(gsctl::kSave));
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog_->isVisible());
  // The three clicks turn each 1 into 2, and the ratio typed as 3.5 is stored with two decimals.
  // No ExactAfterFoods line appears, because that box was left alone.
  EXPECT_EQ(ReadBytes(path_), "[Settings]\nStart=2,2,2,4,3.50\n");
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(GeneralSettingsUiTest, TheExactBalanceCheckBoxIsOnByDefaultAndSavedWhenChanged) {
  Open("[Settings]\nStart=1,1,1,3,4.00\n");
  auto* exact = qobject_cast<QCheckBox*>(dialog_->Control(gsctl::kExactAfterFoods));
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->text(), QStringLiteral("Balance e&xactly after choosing foods"));
  // The file has no ExactAfterFoods key, so this is the default for a missing entry.
  EXPECT_TRUE(exact->isChecked());
  // Optional: a picture is saved only when the variable names a folder, and the outcome of the
  // test does not depend on it.
  if (const char* folder = std::getenv("DIETORIX_TEST_SHOTS"))
    dialog_->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/general-settings.png"));
  Click(exact);
  EXPECT_FALSE(exact->isChecked());
  Click(dialog_->FindButton(gsctl::kSave));
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(ReadBytes(path_), "[Settings]\nStart=1,1,1,3,4.00\nExactAfterFoods=0\n");

  // Read back off; Reset turns it on again.
  Open(ReadBytes(path_));
  // Looked up again because the second Open destroyed the dialog that owned the earlier check box.
  exact = qobject_cast<QCheckBox*>(dialog_->Control(gsctl::kExactAfterFoods));
  EXPECT_FALSE(exact->isChecked());
  Click(dialog_->FindButton(gsctl::kReset));
  EXPECT_TRUE(exact->isChecked());
  Click(dialog_->FindButton(gsctl::kSave));
  // Turning the box on again writes an explicit 1 over the stored 0; the key is not removed. Reset
  // also takes the three choices from 1 to 0.
  EXPECT_EQ(ReadBytes(path_), "[Settings]\nStart=0,0,0,3,4.00\nExactAfterFoods=1\n");
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(GeneralSettingsUiTest, ARatioOfFiveAndAHalfIsRefusedWhenLeftAndOnSave) {
  Open();
  const std::string before = ReadBytes(path_);
  QLineEdit* ratio = dialog_->Edit(gsctl::kRatio);
  QLineEdit* meals = dialog_->Edit(gsctl::kMeals);
  // Emptying Meals to type another figure says nothing until the field is left.
  meals->setFocus(Qt::MouseFocusReason);
  meals->selectAll();
  QTest::keyClick(meals, Qt::Key_Backspace);
  EXPECT_TRUE(prompter_.Records().empty());
  Type(ratio, "5.5");
  // Type has moved the focus from the empty Meals to Ratio. The message may come only once the
  // event loop runs, so the test waits for it; the focus must then be back in Meals, although 5.5
  // was typed elsewhere.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter_.Records().empty(); }, 5000));
  EXPECT_EQ(prompter_.Records()[0].message.text, "Please enter an integer.");
  EXPECT_EQ(Focus(), meals);
  prompter_.Clear();
  Type(meals, "4");
  ratio->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ratio, Qt::Key_Tab);  // to Save, which checks on its own
  // An absent message cannot be waited for, so a short fixed wait gives a late one time to show
  // up.
  QTest::qWait(50);
  EXPECT_TRUE(prompter_.Records().empty());
  ratio->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ratio, Qt::Key_Backtab);  // back to Meals: Ratio is left
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter_.Records().empty(); }, 5000));
  // Exactly one message: leaving Ratio for Meals reports the 5.5, which leaving it for Save did
  // not.
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, "Please enter a number between 1 and 5.");
  EXPECT_EQ(Focus(), ratio);
  EXPECT_EQ(ratio->selectedText(), "5.5");  // the next key replaces it
  Click(dialog_->FindButton(gsctl::kSave));
  // The count goes from 1 to 2. A further check on leaving Ratio for the button would have made it
  // 3.
  EXPECT_EQ(prompter_.Records().size(), 2u);  // Save's own check, and no second one on leaving
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(GeneralSettingsUiTest, CancelEscapeAndTheCloseBoxLeaveTheProfileByteForByte) {
  // The comment line and the mixed line ends, one \n followed by \r\n, are there to expose a
  // rewrite: saving even equal values in a tidied form would change the bytes.
  const std::string before = "; start values\n[Settings]\r\nStart=1,2,1,5,2.75\r\n";
  const std::vector<std::function<void(GeneralSettingsDialog&)>> endings = {
      [](GeneralSettingsDialog& d) { Click(d.FindButton(gsctl::kCancel)); },
      [](GeneralSettingsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
      [](GeneralSettingsDialog& d) { d.close(); },
  };
  for (const auto& end : endings) {
    Open(before);
    // The edits and Reset leave the dialog holding values other than the stored 1,2,1,5,2.75, so
    // an ending that saved by mistake would alter the file.
    Click(dialog_->Radio(gsctl::kGirl));
    Type(dialog_->Edit(gsctl::kMeals), "6");
    Click(dialog_->FindButton(gsctl::kReset));
    end(*dialog_);
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    // Needed beside the result check: Rejected is 0, which is also a QDialog's result before it
    // has finished, so only the hidden window shows that the ending worked.
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(ReadBytes(path_), before);
  }
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(GeneralSettingsUiTest, KeyboardFocusMnemonicsAndTabOrder) {
  Open();
  EXPECT_EQ(Focus(), dialog_->FindButton(gsctl::kCancel));
  ExpectDistinctMnemonics(*dialog_);

  // A radio button's letter chooses it; a label's letter goes to its field.
  QTest::keyClick(dialog_.get(), Qt::Key_G, Qt::AltModifier);
  // Qt answers a button's shortcut with an animated click that completes on a timer, hence the
  // wait. A label's shortcut moves the focus at once, so the Meals and Ratio checks below need
  // none.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog_->Radio(gsctl::kGirl)->isChecked(); }, 5000));
  EXPECT_EQ(core_.Entry().sex, 2u);
  QTest::keyClick(dialog_.get(), Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(Focus(), dialog_->Edit(gsctl::kMeals));
  QTest::keyClick(dialog_.get(), Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(Focus(), dialog_->Edit(gsctl::kRatio));
  EXPECT_EQ(TabChain(dialog_->Edit(gsctl::kMeals), 5),
            (std::vector<QWidget*>{dialog_->Edit(gsctl::kRatio), dialog_->FindButton(gsctl::kSave),
                                   dialog_->FindButton(gsctl::kCancel),
                                   dialog_->FindButton(gsctl::kReset),
                                   dialog_->FindButton(gsctl::kHelp)}));

  // Reset clears the three choices and puts the focus on Save.
  QTest::keyClick(dialog_.get(), Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == dialog_->FindButton(gsctl::kSave); }, 5000));
  EXPECT_FALSE(dialog_->Radio(gsctl::kGirl)->isChecked());
  EXPECT_EQ(dialog_->Edit(gsctl::kRatio)->text(), "4");

  // Help opens the dialog's page of the guide, and asks nothing.
  QStringList opened;
  // The opener holds a reference to the local list, so it has to be taken out before the test
  // returns. The wait in between uses EXPECT, which does not leave the function on failure, so the
  // removal is still reached.
  SetGuideOpener([&opened](const QString& page) { opened << page; });
  QTest::keyClick(dialog_.get(), Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
  SetGuideOpener(nullptr);
  EXPECT_EQ(opened, QStringList{QStringLiteral("general-settings.html")});
  EXPECT_TRUE(prompter_.Records().empty());
  // Enter in a field saves: Save is the default button.
  dialog_->Edit(gsctl::kMeals)->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(dialog_->FindButton(gsctl::kSave)->isDefault());
  QTest::keyClick(dialog_->Edit(gsctl::kMeals), Qt::Key_Return);
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  // Reset had cleared the Girl choice made by Alt+G, so the first number is 0 and not 2.
  EXPECT_EQ(profile_->GetProfileString("Settings", "Start"), "0,0,0,3,4.00");
}

// --- Height-Weight Table ---------------------------------------------------------------------

class HeightWeightUiTest : public SettingsDialogUiTest {
 protected:
  void Open() {
    dialog_ = std::make_unique<HeightWeightDialog>(core_, owner_.get());
    ShowDialog(*dialog_);
  }
  void SetUp() override {
    // The base part comes first because it creates the owner window. The defaults are then written
    // to the profile, so both tables have stored values before a dialog opens; if that fails, the
    // assertion keeps the test body from running.
    SettingsDialogUiTest::SetUp();
    ASSERT_TRUE(WriteMissingDefaults(*profile_));
  }
  void TearDown() override { dialog_.reset(); }

  HeightWeightPresenter core_{*profile_, prompter_};
  std::unique_ptr<HeightWeightDialog> dialog_;
};

TEST_F(HeightWeightUiTest, ShowsBothTablesAndSavesWhatIsTyped) {
  Open();
  EXPECT_EQ(dialog_->windowTitle(), "Height/Weight Tables");
  ExpectCentredOnOwner(*dialog_);
  EXPECT_EQ(Focus(), dialog_->FindButton(hwctl::kCancel));
  EXPECT_EQ(dialog_->Edit(TableSex::Boys, 0)->text(), "3.25");
  EXPECT_EQ(dialog_->Edit(TableSex::Girls, 20)->text(), "41");
  // Two tables of 21 entries each, indexed 0 to 20.
  EXPECT_EQ(dialog_->findChildren<QLineEdit*>().size(), 42);
  QStringList texts;
  for (const QLabel* l : dialog_->findChildren<QLabel*>()) texts << l->text();
  EXPECT_TRUE(
      texts.contains("You may change the program defaults for the\nheight vs. weight values "
                     "but, any changes\nmust first be saved in order to take effect."));
  EXPECT_EQ(texts.count("Weights: (Kilograms)"), 4);

  Type(dialog_->Edit(TableSex::Boys, 8), "12.345");  // 90 cm
  Click(dialog_->FindButton(hwctl::kSave));
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  // The typed 12.345 is stored rounded to two decimals. Searching with both neighbours, entries 7
  // and 9, proves that the value landed in position 8 of the comma-separated list and that those
  // beside it were left alone.
  EXPECT_NE(profile_->GetProfileString("Settings", "Boys").find(",12.00,12.35,14.25,"),
            std::string::npos);
}

TEST_F(HeightWeightUiTest, AnEntryAboveOneHundredKeepsTheDialogOpenOnThatEntry) {
  Open();
  const std::string before = ReadBytes(path_);
  QLineEdit* entry = dialog_->Edit(TableSex::Girls, 12);
  // Just over the upper limit of 100, so a comparison that was slightly too loose would be
  // noticed.
  Type(entry, "100.01");
  EXPECT_TRUE(prompter_.Records().empty());  // nothing is checked while typing
  Click(dialog_->FindButton(hwctl::kSave));
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, "Please enter a number between 0 and 100.");
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(Focus(), entry);
  EXPECT_EQ(entry->text(), "100.01");
  EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(HeightWeightUiTest, ResetRestoresOneColumnAndEnterInAnEntryCancels) {
  Open();
  const std::string before = ReadBytes(path_);
  // Both columns are changed in the same row, so that resetting the boys shows the girls' 9
  // surviving.
  Type(dialog_->Edit(TableSex::Boys, 3), "8");
  Type(dialog_->Edit(TableSex::Girls, 3), "9");
  Click(dialog_->FindButton(hwctl::kResetBoys));
  EXPECT_EQ(dialog_->Edit(TableSex::Boys, 3)->text(), "7");
  EXPECT_EQ(dialog_->Edit(TableSex::Girls, 3)->text(), "9");
  // Cancel is the template's default button: Enter in an entry saves nothing.
  dialog_->Edit(TableSex::Girls, 3)->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(dialog_->FindButton(hwctl::kCancel)->isDefault());
  QTest::keyClick(dialog_->Edit(TableSex::Girls, 3), Qt::Key_Return);
  EXPECT_EQ(dialog_->result(), QDialog::Rejected);
  EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(HeightWeightUiTest, TabRunsDownTheBoysThenTheGirls) {
  Open();
  // Twelve steps from entry 10 take in entries 11 to 20 (chain 0 to 9), the boys' reset button
  // (10) and the first girls' entry (11).
  const std::vector<QWidget*> chain = TabChain(dialog_->Edit(TableSex::Boys, 10), 12);
  EXPECT_EQ(chain[0], dialog_->Edit(TableSex::Boys, 11));  // 100 cm to 105 cm
  EXPECT_EQ(chain[9], dialog_->Edit(TableSex::Boys, 20));
  EXPECT_EQ(chain[10], dialog_->FindButton(hwctl::kResetBoys));
  EXPECT_EQ(chain[11], dialog_->Edit(TableSex::Girls, 0));
  EXPECT_EQ(TabChain(dialog_->FindButton(hwctl::kResetGirls), 2),
            (std::vector<QWidget*>{dialog_->FindButton(hwctl::kSave),
                                   dialog_->FindButton(hwctl::kCancel)}));
  ExpectDistinctMnemonics(*dialog_);
  QTest::keyClick(dialog_.get(), Qt::Key_S, Qt::AltModifier);
  // Alt+S clicks the button through the same delayed animation, so the result is awaited, not read
  // at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog_->result() == QDialog::Accepted; }, 5000));
}

// --- Page Header -----------------------------------------------------------------------------

class PageHeaderUiTest : public SettingsDialogUiTest {
 protected:
  void Open(const std::string& fileText) {
    WriteBytes(path_, fileText);
    dialog_ = std::make_unique<PageHeaderDialog>(core_, owner_.get());
    ShowDialog(*dialog_);
  }
  void TearDown() override { dialog_.reset(); }

  PageHeaderPresenter core_{*profile_, prompter_};
  std::unique_ptr<PageHeaderDialog> dialog_;
};

TEST_F(PageHeaderUiTest, ResetThenOkWritesTheDefaultHeader) {
  Open("[Header]\nLine1=Clinic\nLine2=Street\n");
  EXPECT_EQ(dialog_->windowTitle(), "Page Header");
  ExpectCentredOnOwner(*dialog_);
  EXPECT_EQ(dialog_->LineEdit(2)->text(), "Street");
  Click(dialog_->FindButton(phctl::kReset));
  EXPECT_EQ(dialog_->LineEdit(1)->text(), "Ketogenic Diet Menu");
  EXPECT_EQ(dialog_->LineEdit(2)->text(), "");
  Click(dialog_->FindButton(phctl::kOk));
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  // All four lines are written, empty ones included, although the file started with only two of
  // them.
  EXPECT_EQ(ReadBytes(path_), "[Header]\nLine1=Ketogenic Diet Menu\nLine2=\nLine3=\nLine4=\n");
}

TEST_F(PageHeaderUiTest, TheTemplatesTabOrderFocusAndLimits) {
  Open("[Header]\nLine1=Clinic\n");
  EXPECT_EQ(Focus(), dialog_->FindButton(phctl::kOk));
  // Seven steps go once round the ring and end on OK again, which shows that no other widget takes
  // Tab.
  EXPECT_EQ(
      TabChain(dialog_->FindButton(phctl::kOk), 7),
      (std::vector<QWidget*>{dialog_->FindButton(phctl::kCancel), dialog_->LineEdit(1),
                             dialog_->LineEdit(2), dialog_->LineEdit(3), dialog_->LineEdit(4),
                             dialog_->FindButton(phctl::kReset), dialog_->FindButton(phctl::kOk)}));
  ExpectDistinctMnemonics(*dialog_);
  QTest::keyClick(dialog_.get(), Qt::Key_3, Qt::AltModifier);
  EXPECT_EQ(Focus(), dialog_->LineEdit(3));
  // At most 100 characters go in.
  QTest::keyClicks(dialog_->LineEdit(3), QString(105, QLatin1Char('w')));
  EXPECT_EQ(dialog_->LineEdit(3)->text().size(), 100);
  // Enter presses OK, the default button.
  QTest::keyClick(dialog_->LineEdit(3), Qt::Key_Return);
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(profile_->GetProfileString("Header", "Line3"), std::string(100, 'w'));
}

TEST_F(PageHeaderUiTest, ACharacterTheProfileCannotHoldIsRefusedAsItIsTyped) {
  Open("[Header]\nLine1=Clinic\n");
  QLineEdit* line = dialog_->LineEdit(1);
  line->setFocus();
  // Puts the cursor at the end without selecting, so the text that follows is added to "Clinic"
  // and does not replace it.
  line->end(false);
  KeyText(line, QString::fromUtf8(" Z\u00FCrich "));  // Western letters pass
  KeyText(line, QString(QChar(0x03A9)));
  // One record for the whole sequence: the ü and the spaces raised no message, the single Greek
  // letter did.
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_NE(prompter_.Records()[0].message.text.find("U+03A9"), std::string::npos);
  // Only the refused character is missing; the text typed before it stays, and the cursor remains
  // at the end, ready for more typing.
  EXPECT_EQ(line->text(), QString::fromUtf8("Clinic Z\u00FCrich "));
  EXPECT_EQ(line->cursorPosition(), line->text().size());
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_EQ(profile_->GetProfileString("Header", "Line1"), "Clinic");
  EXPECT_EQ(core_.Line(1), "");  // Cancel dropped the lines
}

}  // namespace
}  // namespace dietorix
