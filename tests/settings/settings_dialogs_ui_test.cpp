// The three settings dialogs as the user meets them (offscreen): clicks, typing, mnemonics, tab
// order and focus, Save, Cancel, Escape and the close box, against a profile file in a scratch
// folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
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
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

class SettingsDialogUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = std::make_unique<QMainWindow>();
    owner->setGeometry(40, 30, 1000, 720);
    owner->show();
  }

  void ShowDialog(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  void ExpectCentredOnOwner(const QDialog& dialog) {
    EXPECT_LE((dialog.frameGeometry().center() - owner->frameGeometry().center()).manhattanLength(), 2);
  }
  // Tab from `from` visits these widgets in turn.
  static std::vector<QWidget*> TabChain(QWidget* from, int steps) {
    std::vector<QWidget*> chain;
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
    QSet<QChar> letters;
    int mnemonics = 0;
    auto note = [&](const QString& caption) {
      const int at = caption.indexOf(QLatin1Char('&'));
      if (at < 0) return;
      ++mnemonics;
      letters.insert(caption.at(at + 1).toLower());
    };
    for (const QAbstractButton* b : dialog.template findChildren<QAbstractButton*>()) note(b->text());
    for (const QLabel* l : dialog.template findChildren<QLabel*>()) note(l->text());
    EXPECT_GT(mnemonics, 0);
    EXPECT_EQ(letters.size(), mnemonics);
  }

  ScratchFolder folder;
  std::string path = folder / "dietorix.ini";
  std::unique_ptr<Profile> profile = OpenProfileFile(path);
  ScriptedPrompter prompter;
  std::unique_ptr<QMainWindow> owner;
};

// --- General Settings ------------------------------------------------------------------------

class GeneralSettingsUiTest : public SettingsDialogUiTest {
 protected:
  void Open(const std::string& fileText = "[Settings]\nStart=0,0,0,3,4.00\n") {
    WriteBytes(path, fileText);
    dialog = std::make_unique<CGeneralSettingsDlgUi>(core, owner.get());
    ShowDialog(*dialog);
  }
  void TearDown() override { dialog.reset(); }

  CGeneralSettingsDlg core{*profile, prompter};
  std::unique_ptr<CGeneralSettingsDlgUi> dialog;
};

TEST_F(GeneralSettingsUiTest, SavesWhatTheUserClicksAndTypes) {
  Open("[Settings]\nStart=1,1,1,3,4.00\n");
  EXPECT_EQ(dialog->windowTitle(), "General Settings");
  ExpectCentredOnOwner(*dialog);
  EXPECT_TRUE(dialog->Radio(gsctl::kBoy)->isChecked());
  Click(dialog->Radio(gsctl::kGirl));
  Click(dialog->Radio(gsctl::kInches));
  Click(dialog->Radio(gsctl::kPounds));
  EXPECT_FALSE(dialog->Radio(gsctl::kBoy)->isChecked());
  Type(dialog->Edit(gsctl::kMeals), "4");
  Type(dialog->Edit(gsctl::kRatio), "3.5");
  Click(dialog->FindButton(gsctl::kSave));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(ReadBytes(path), "[Settings]\nStart=2,2,2,4,3.50\n");
  EXPECT_TRUE(prompter.Records().empty());
}

TEST_F(GeneralSettingsUiTest, ARatioOfFourAndAHalfIsRefusedAsItIsTypedAndOnSave) {
  Open();
  const std::string before = ReadBytes(path);
  QLineEdit* ratio = dialog->Edit(gsctl::kRatio);
  Type(ratio, "4.5");
  ASSERT_EQ(prompter.Records().size(), 1u);  // at the 5, not before
  EXPECT_EQ(prompter.Records()[0].message.text, "Please enter a number between 1 and 4.");
  EXPECT_EQ(Focus(), ratio);
  EXPECT_EQ(ratio->selectedText(), "4.5");  // the next key replaces it
  Click(dialog->FindButton(gsctl::kSave));
  EXPECT_EQ(prompter.Records().size(), 2u);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(GeneralSettingsUiTest, CancelEscapeAndTheCloseBoxLeaveTheProfileByteForByte) {
  const std::string before = "; start values\n[Settings]\r\nStart=1,2,1,5,2.75\r\n";
  const std::vector<std::function<void(CGeneralSettingsDlgUi&)>> endings = {
      [](CGeneralSettingsDlgUi& d) { Click(d.FindButton(gsctl::kCancel)); },
      [](CGeneralSettingsDlgUi& d) { QTest::keyClick(&d, Qt::Key_Escape); },
      [](CGeneralSettingsDlgUi& d) { d.close(); },
  };
  for (const auto& end : endings) {
    Open(before);
    Click(dialog->Radio(gsctl::kGirl));
    Type(dialog->Edit(gsctl::kMeals), "6");
    Click(dialog->FindButton(gsctl::kReset));
    end(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ReadBytes(path), before);
  }
  EXPECT_TRUE(prompter.Records().empty());
}

TEST_F(GeneralSettingsUiTest, KeyboardFocusMnemonicsAndTabOrder) {
  Open();
  EXPECT_EQ(Focus(), dialog->FindButton(gsctl::kCancel));
  ExpectDistinctMnemonics(*dialog);

  // A radio button's letter chooses it; a label's letter goes to its field.
  QTest::keyClick(dialog.get(), Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->Radio(gsctl::kGirl)->isChecked(); }, 5000));
  EXPECT_EQ(core.Entry().sex, 2u);
  QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(Focus(), dialog->Edit(gsctl::kMeals));
  QTest::keyClick(dialog.get(), Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(Focus(), dialog->Edit(gsctl::kRatio));
  EXPECT_EQ(TabChain(dialog->Edit(gsctl::kMeals), 5),
            (std::vector<QWidget*>{dialog->Edit(gsctl::kRatio), dialog->FindButton(gsctl::kSave),
                                   dialog->FindButton(gsctl::kCancel), dialog->FindButton(gsctl::kReset),
                                   dialog->FindButton(gsctl::kHelp)}));

  // Reset clears the three choices and puts the focus on Save.
  QTest::keyClick(dialog.get(), Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == dialog->FindButton(gsctl::kSave); }, 5000));
  EXPECT_FALSE(dialog->Radio(gsctl::kGirl)->isChecked());
  EXPECT_EQ(dialog->Edit(gsctl::kRatio)->text(), "4.");

  QTest::keyClick(dialog.get(), Qt::Key_H, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.Records().empty(); }, 5000));
  EXPECT_EQ(prompter.Records()[0].message.caption, "DANGER, Zorbin...");
  // Enter in a field saves: Save is the default button.
  dialog->Edit(gsctl::kMeals)->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(dialog->FindButton(gsctl::kSave)->isDefault());
  QTest::keyClick(dialog->Edit(gsctl::kMeals), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(profile->GetProfileString("Settings", "Start"), "0,0,0,3,4.00");
}

// --- Height-Weight Table ---------------------------------------------------------------------

class HeightWeightUiTest : public SettingsDialogUiTest {
 protected:
  void Open() {
    dialog = std::make_unique<CHeightWeightDlgUi>(core, owner.get());
    ShowDialog(*dialog);
  }
  void SetUp() override {
    SettingsDialogUiTest::SetUp();
    ASSERT_TRUE(WriteMissingDefaults(*profile));
  }
  void TearDown() override { dialog.reset(); }

  CHeightWeightDlg core{*profile, prompter};
  std::unique_ptr<CHeightWeightDlgUi> dialog;
};

TEST_F(HeightWeightUiTest, ShowsBothTablesAndSavesWhatIsTyped) {
  Open();
  EXPECT_EQ(dialog->windowTitle(), "Height/Weight Tables");
  ExpectCentredOnOwner(*dialog);
  EXPECT_EQ(Focus(), dialog->FindButton(hwctl::kCancel));
  EXPECT_EQ(dialog->Edit(TableSex::Boys, 0)->text(), "3.25");
  EXPECT_EQ(dialog->Edit(TableSex::Girls, 20)->text(), "41.");
  EXPECT_EQ(dialog->findChildren<QLineEdit*>().size(), 42);
  QStringList texts;
  for (const QLabel* l : dialog->findChildren<QLabel*>()) texts << l->text();
  EXPECT_TRUE(texts.contains("You may change the program defaults for the\nheight vs. weight values "
                             "but, any changes\nmust first be saved in order to take effect."));
  EXPECT_EQ(texts.count("Weights: (Kilograms)"), 4);

  Type(dialog->Edit(TableSex::Boys, 8), "12.345");  // 90 cm
  Click(dialog->FindButton(hwctl::kSave));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_NE(profile->GetProfileString("Settings", "Boys").find(",12.00,12.35,14.25,"),
            std::string::npos);
}

TEST_F(HeightWeightUiTest, AnEntryAboveOneHundredKeepsTheDialogOpenOnThatEntry) {
  Open();
  const std::string before = ReadBytes(path);
  QLineEdit* entry = dialog->Edit(TableSex::Girls, 12);
  Type(entry, "100.01");
  EXPECT_TRUE(prompter.Records().empty());  // nothing is checked while typing
  Click(dialog->FindButton(hwctl::kSave));
  ASSERT_EQ(prompter.Records().size(), 1u);
  EXPECT_EQ(prompter.Records()[0].message.text, "Please enter a number between 0 and 100.");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Focus(), entry);
  EXPECT_EQ(entry->text(), "100.01");
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(HeightWeightUiTest, ResetRestoresOneColumnAndEnterInAnEntryCancels) {
  Open();
  const std::string before = ReadBytes(path);
  Type(dialog->Edit(TableSex::Boys, 3), "8");
  Type(dialog->Edit(TableSex::Girls, 3), "9");
  Click(dialog->FindButton(hwctl::kResetBoys));
  EXPECT_EQ(dialog->Edit(TableSex::Boys, 3)->text(), "7.");
  EXPECT_EQ(dialog->Edit(TableSex::Girls, 3)->text(), "9");
  // Cancel is the template's default button: Enter in an entry saves nothing.
  dialog->Edit(TableSex::Girls, 3)->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(dialog->FindButton(hwctl::kCancel)->isDefault());
  QTest::keyClick(dialog->Edit(TableSex::Girls, 3), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(HeightWeightUiTest, TabRunsDownTheBoysThenTheGirls) {
  Open();
  const std::vector<QWidget*> chain = TabChain(dialog->Edit(TableSex::Boys, 10), 12);
  EXPECT_EQ(chain[0], dialog->Edit(TableSex::Boys, 11));  // 100 cm to 105 cm
  EXPECT_EQ(chain[9], dialog->Edit(TableSex::Boys, 20));
  EXPECT_EQ(chain[10], dialog->FindButton(hwctl::kResetBoys));
  EXPECT_EQ(chain[11], dialog->Edit(TableSex::Girls, 0));
  EXPECT_EQ(TabChain(dialog->FindButton(hwctl::kResetGirls), 2),
            (std::vector<QWidget*>{dialog->FindButton(hwctl::kSave), dialog->FindButton(hwctl::kCancel)}));
  ExpectDistinctMnemonics(*dialog);
  QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 5000));
}

// --- Page Header -----------------------------------------------------------------------------

class PageHeaderUiTest : public SettingsDialogUiTest {
 protected:
  void Open(const std::string& fileText) {
    WriteBytes(path, fileText);
    dialog = std::make_unique<CPageHeaderDlgUi>(core, owner.get());
    ShowDialog(*dialog);
  }
  void TearDown() override { dialog.reset(); }

  CPageHeaderDlg core{*profile, prompter};
  std::unique_ptr<CPageHeaderDlgUi> dialog;
};

TEST_F(PageHeaderUiTest, ResetThenOkWritesTheDefaultHeader) {
  Open("[Header]\nLine1=Clinic\nLine2=Street\n");
  EXPECT_EQ(dialog->windowTitle(), "Page Header");
  ExpectCentredOnOwner(*dialog);
  EXPECT_EQ(dialog->LineEdit(2)->text(), "Street");
  Click(dialog->FindButton(phctl::kReset));
  EXPECT_EQ(dialog->LineEdit(1)->text(), "Ketogenic Diet Menu");
  EXPECT_EQ(dialog->LineEdit(2)->text(), "");
  Click(dialog->FindButton(phctl::kOk));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(ReadBytes(path), "[Header]\nLine1=Ketogenic Diet Menu\nLine2=\nLine3=\nLine4=\n");
}

TEST_F(PageHeaderUiTest, TheTemplatesTabOrderFocusAndLimits) {
  Open("[Header]\nLine1=Clinic\n");
  EXPECT_EQ(Focus(), dialog->FindButton(phctl::kOk));
  EXPECT_EQ(TabChain(dialog->FindButton(phctl::kOk), 7),
            (std::vector<QWidget*>{dialog->FindButton(phctl::kCancel), dialog->LineEdit(1),
                                   dialog->LineEdit(2), dialog->LineEdit(3), dialog->LineEdit(4),
                                   dialog->FindButton(phctl::kReset), dialog->FindButton(phctl::kOk)}));
  ExpectDistinctMnemonics(*dialog);
  QTest::keyClick(dialog.get(), Qt::Key_3, Qt::AltModifier);
  EXPECT_EQ(Focus(), dialog->LineEdit(3));
  // At most 100 characters go in.
  QTest::keyClicks(dialog->LineEdit(3), QString(105, QLatin1Char('w')));
  EXPECT_EQ(dialog->LineEdit(3)->text().size(), 100);
  // Enter presses OK, the default button.
  QTest::keyClick(dialog->LineEdit(3), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(profile->GetProfileString("Header", "Line3"), std::string(100, 'w'));
}

TEST_F(PageHeaderUiTest, ACharacterTheProfileCannotHoldIsRefusedAsItIsTyped) {
  Open("[Header]\nLine1=Clinic\n");
  QLineEdit* line = dialog->LineEdit(1);
  line->setFocus();
  line->end(false);
  KeyText(line, QString::fromUtf8(" Z\u00FCrich "));  // Western letters pass
  KeyText(line, QString(QChar(0x03A9)));
  ASSERT_EQ(prompter.Records().size(), 1u);
  EXPECT_NE(prompter.Records()[0].message.text.find("U+03A9"), std::string::npos);
  EXPECT_EQ(line->text(), QString::fromUtf8("Clinic Z\u00FCrich "));
  EXPECT_EQ(line->cursorPosition(), line->text().size());
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_EQ(profile->GetProfileString("Header", "Line1"), "Clinic");
  EXPECT_EQ(core.Line(1), "");  // Cancel dropped the lines
}

}  // namespace
}  // namespace dietorix
