#pragma once
// What the tests of the form's widget share: a form shown over a document, with a profile for a
// boy in centimetres and kilograms, planned answers for its messages and a fixed clock, and
// helpers to type, leave fields and read them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "form/input_form.h"
#include "form/input_view_ui.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix {

// 15 June 2025, noon UTC: the tests never depend on today's date.
inline constexpr std::time_t kNow = 1749988800;

inline const std::string kEggRow = "50.^100.^Egg^0^12.5^10.^1.^140.^";
inline const std::string kButterRow = "100.^100.^Butter^0^0.85^81.11^0.06^717.^";
inline const std::string kEmptyRow = "0.^0.^^0^0.^0.^0.^0.^";

inline std::string Record(const std::vector<std::string>& rows, const std::string& name) {
  std::string text;
  for (int row = 0; row < 6; ++row)
    text += row < static_cast<int>(rows.size()) ? rows[row] : kEmptyRow;
  return text + name + "^";
}

// Types characters QTest has no key for (outside Latin-1) as key events carrying their text.
inline void KeyText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

class InputViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    // A boy measured in centimetres and kilograms, 3 meals, ratio 4.
    profile_.WriteProfileString("Settings", "Start", "1,1,1,3,4.00");
  }
  void TearDown() override { view_.reset(); }

  void Show() {
    view_ = std::make_unique<MenuFormWidget>(doc_, profile_, prompter_);
    view_->Form().Services().now = [] { return kNow; };
    view_->show();
    QApplication::setActiveWindow(view_.get());
    QApplication::processEvents();
  }

  QLineEdit* Edit(int id) { return view_->Edit(id); }
  QString Text(int id) { return Edit(id)->text(); }
  double Number(int id) { return Text(id).toDouble(); }

  // Clicks into the field (as the mouse does) and types over its whole text.
  void Type(int id, const QString& text) {
    QLineEdit* e = Edit(id);
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // Leaves a tab-stop field with the Tab key.
  void Tab(int id) { QTest::keyClick(Edit(id), Qt::Key_Tab); }
  // Leaves any field by clicking into another one.
  void LeaveTo(int id) { Edit(id)->setFocus(Qt::MouseFocusReason); }
  QWidget* Focus() { return QApplication::focusWidget(); }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& r : prompter_.Records()) texts.push_back(r.message.text);
    return texts;
  }

  ChildDocument doc_;
  MemoryProfile profile_;
  ScriptedPrompter prompter_;
  std::unique_ptr<MenuFormWidget> view_;
};

}  // namespace dietorix
