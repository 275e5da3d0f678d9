// F1 and What's This: which page of the guide belongs to the window in use, and the short texts
// shown for the toolbar's commands and for the form's controls (the dialogs' are in
// dialog_help_texts_ui.cpp).

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QToolButton>
#include <QWhatsThis>

#include "help/dialog_help_texts_ui.h"
#include "help/help_window_ui.h"

namespace dietorix {
namespace {

// By command id: the toolbar's buttons and the menus' commands.
const QHash<int, QString>& CommandTexts() {
  static const QHash<int, QString> texts{
      {57600, "New: starts a new document for a child, with the defaults of General Settings."},
      {57601, "Open: opens a child's document (.dtx)."},
      {57603, "Save: writes the document to its file. The old file stays until the new one is complete."},
      {32775, "Calculate Diet Plan: computes the meal allowance from the child's age, weight, "
              "ratio and calories, asking about ideal weight where it matters."},
      {32783, "Notes: the document's free notes, kept with the child's file."},
      {32768, "Food Selections: opens the food database to choose the foods of this menu, and to "
              "add, change or remove foods."},
      {32774, "Recalculate Balance: scales the menu to the meal's calories and moves the grams "
              "towards the allowance, pass by pass, until the ratio lies within 2 % of the "
              "prescription or 100 passes have run. It may stop short: check the totals."},
      {32792, "Balance Exactly: finds whole grams for which the menu's ratio and calories both lie "
              "within 2 % of the prescription, or says why the foods cannot meet it."},
      {32776, "Reset Menu: puts every food back to one serving, then scales and balances the menu "
              "again."},
      {32781, "Clear Menu: removes every food from this menu."},
      {32777, "First Menu: shows menu 1."},
      {32779, "Previous Menu: shows the menu before this one."},
      {32780, "Next Menu: shows the menu after this one."},
      {32778, "Last Menu: moves on from this menu to the first one not yet used (menu 21 at most)."},
      {57607, "Print: prints the menu shown for the family."},
      {57664, "About: the program's version and the number of foods in the database."},
      {57668, "Help mode: click a button, a field or a control to see what it does."},
  };
  return texts;
}

// By control id, for the fields of the menu-planning form ("control<id>").
QString FormText(int id) {
  switch (id) {
    case 128: return "The child's name, as printed on the menus.";
    case 129: return "The child's date of birth (mm/dd/yy). The age sets the calories per kilogram.";
    case 130: return "The child's height, in the unit chosen beside it.";
    case 131: return "The child's weight, in the unit chosen beside it.";
    case 132: return "The prescribed ratio: grams of fat for each gram of protein and carbohydrate together.";
    case 133: return "The number of meals per day.";
    case 134: return "Calories per kilogram of body weight per day.";
    case 135: return "Calories per day; the meal allowance is this divided over the meals.";
    case 136: case 137: case 138: case 139:
      return "The meal allowance: protein, fat, carbohydrate and calories of one meal, computed by "
             "Calculate Diet Plan.";
    case 119: case 120: return "The child's sex, used with the height-weight tables.";
    case 121: case 122: return "The unit of the height.";
    case 123: case 124: return "The unit of the weight.";
    case 250: return "The number of the menu shown (1 to 21).";
    case 249: return "The menu's name, printed above it.";
    case 248: return "The ratio the menu's foods reach now.";
    case 244: case 245: case 246: case 247: return "The menu's totals over its six rows.";
    default: break;
  }
  static const int foods[] = {208, 214, 220, 230, 233, 242};
  for (int f : foods)
    if (id == f) return "A food of the menu, put there with Food Selections.";
  if (id >= 208 && id <= 243)
    return "The food's grams and what they give: protein, fat, carbohydrate and calories. Type "
           "grams to change them, or let Recalculate Balance set them.";
  return {};
}

QString PageOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    // A document window holds the menu-planning form.
    if (w->inherits("QMdiSubWindow")) return QStringLiteral("form.html");
    const QString page = w->property("helpPage").toString();
    if (!page.isEmpty()) return page;
  }
  return {};
}

class ContextHelpFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      auto* widget = qobject_cast<QWidget*>(watched);
      // Each key press is seen once: at the focus widget, or at the window when none has it.
      const bool target = widget && (QApplication::focusWidget() ? widget == QApplication::focusWidget()
                                                                 : widget->isWindow());
      if (key->key() == Qt::Key_F1 && target) {
        if (key->modifiers() == Qt::NoModifier) {
          ShowHelpPage(ContextHelpPage());
          return true;
        }
        if (key->modifiers() == Qt::ShiftModifier) {
          QWhatsThis::enterWhatsThisMode();
          return true;
        }
      }
    } else if (event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis) {
      // The texts are filled in when first asked for, so every window gets them however it
      // was made.
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->whatsThis().isEmpty()) {
        const QString text = WhatsThisFor(widget);
        if (!text.isEmpty()) widget->setWhatsThis(text);
      }
    }
    return false;
  }
};

}  // namespace

QString WhatsThisFor(const QWidget* widget) {
  if (!widget) return {};
  if (!widget->whatsThis().isEmpty()) return widget->whatsThis();
  if (auto* button = qobject_cast<const QToolButton*>(widget)) {
    if (QAction* action = button->defaultAction()) {
      if (!action->whatsThis().isEmpty()) return action->whatsThis();
      return CommandTexts().value(action->data().toInt());
    }
  }
  // A caption tells what its field does.
  if (auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
    return WhatsThisFor(label->buddy());
  // A dialog's controls by the dialog's page; a control without a name of its own (a group, a
  // caption) has none, so the click goes on to the group or the dialog around it.
  const QString page = widget->window()->property("helpPage").toString();
  if (!page.isEmpty()) {
    if (widget->isWindow()) return DialogControlText(page, QString());
    if (widget->objectName().isEmpty()) return {};
    return DialogControlText(page, widget->objectName());
  }
  static const QRegularExpression named(QStringLiteral("^control(\\d+)$"));
  const auto match = named.match(widget->objectName());
  return match.hasMatch() ? FormText(match.captured(1).toInt()) : QString();
}

QString ContextHelpPage(QWidget* window) {
  if (window) {
    // A document window open in the work area is the task at hand.
    if (auto* area = window->findChild<QMdiArea*>(); area && area->activeSubWindow())
      return QStringLiteral("form.html");
    const QString page = PageOf(window->focusWidget() ? window->focusWidget() : window);
    return page.isEmpty() ? QStringLiteral("index.html") : page;
  }
  QWidget* active = QApplication::activeModalWidget();
  if (!active) active = QApplication::activeWindow();
  if (QWidget* focus = QApplication::focusWidget(); focus && (!active || active->isAncestorOf(focus)))
    if (QString page = PageOf(focus); !page.isEmpty()) return page;
  const QString page = PageOf(active);
  return page.isEmpty() ? QStringLiteral("index.html") : page;
}

void InstallContextHelp() {
  static ContextHelpFilter* filter = nullptr;
  if (filter) return;
  filter = new ContextHelpFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace dietorix
