// What a screen reader finds in the form and the dialogs: every field, check box, button and list
// has a name and a description through Qt's accessibility interface, the names of one window tell
// its controls apart, and the figures the program computes are read-only.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <string>

#include "help/dialogs_fixture.h"
#include "help/help_window_ui.h"
#include "platform/control_ids.h"
#include "shell/child_frame_ui.h"

namespace dietorix {
namespace {

bool IsControl(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w);
}

// A control's own parts (a combo box's or spin box's line, a list's header) are read as part of
// it.
bool InsideAnotherControl(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractItemView*>(p))
      return true;
  return false;
}

std::string Described(const QWidget* w) {
  return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
}

// Walks the visible controls of `window`: each has a name and a description, and no two of the
// same kind share a name. Returns how many it walked.
int ExpectNamedControls(QWidget* window) {
  int walked = 0;
  QMap<QString, const QWidget*> seen;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!IsControl(w) || !w->isVisibleTo(window) || InsideAnotherControl(w, window)) continue;
    ++walked;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face) {
      ADD_FAILURE() << "no accessible interface: " << Described(w);
      continue;
    }
    const QString name = face->text(QAccessible::Name);
    EXPECT_FALSE(name.trimmed().isEmpty()) << "no name: " << Described(w);
    EXPECT_FALSE(face->text(QAccessible::Description).trimmed().isEmpty())
        << "no description: " << Described(w) << " \"" << name.toStdString() << "\"";
    const QString key = QString::fromLatin1(w->metaObject()->className()) + u'|' + name;
    if (!name.isEmpty() && seen.contains(key))
      ADD_FAILURE() << "two controls named \"" << name.toStdString() << "\": " << Described(w)
                    << ", " << Described(seen[key]);
    seen.insert(key, w);
  }
  return walked;
}

using AccessibleNames = testing::DialogsTest;

TEST_F(AccessibleNames, EveryControlOfTheFormIsNamedAndTheComputedFiguresAreReadOnly) {
  Start("");
  QWidget* form = Frame().ActiveFrame();
  ASSERT_NE(form, nullptr);
  QApplication::processEvents();
  EXPECT_GE(ExpectNamedControls(form), 60);

  struct Case {
    int id;
    const char* name;
    bool readOnly;
  } cases[] = {
      {ctl::kName, "Name", false},
      {ctl::kBoy, "Boy", false},
      {ctl::kInches, "Inches", false},
      {ctl::kRatio, "Ratio", false},
      {ctl::kGrams[0], "Grams, row 1", false},
      {ctl::kFood[2], "Food, row 3", true},
      {ctl::kCarb[5], "Carb, row 6", true},
      {ctl::kMealProtein, "Meal allowance protein", true},
      {ctl::kTotalCalories, "Total calories", true},
      {ctl::kActualRatio, "Actual ratio", true},
  };
  for (const Case& c : cases) {
    QWidget* control = form->findChild<QWidget*>(QStringLiteral("control%1").arg(c.id));
    ASSERT_NE(control, nullptr) << c.name;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(face->state().readOnly, c.readOnly) << c.name;
    // A figure the program computes says so in what is read out with it.
    EXPECT_EQ(face->text(QAccessible::Description).contains(QLatin1String("Read-only.")),
              c.readOnly)
        << c.name;
  }
}

TEST_F(AccessibleNames, EveryControlOfEachDialogAndOfTheHelpWindowIsNamed) {
  Start("");
  for (const char* which :
       {"Food Selection", "General Settings", "Height-Weight Table", "Page Header", "Notes",
        "About", "Font", "Import Foods", "Recover Documents"}) {
    SCOPED_TRACE(which);
    WithDialog(which, [](QDialog& dialog) {
      QApplication::processEvents();
      EXPECT_GE(ExpectNamedControls(&dialog), 1);
    });
  }
  HelpWindow* help = ShowHelpPage(QStringLiteral("index.html"));
  QApplication::processEvents();
  EXPECT_GE(ExpectNamedControls(help), 4);
  help->close();
}

}  // namespace
}  // namespace dietorix
