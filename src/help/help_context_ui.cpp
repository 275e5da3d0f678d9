// F1 and What's This: which page of the guide belongs to the window in use, and the short texts
// shown for the form's controls (the toolbar's commands bring theirs from the command table, the
// dialogs' are in dialog_help_texts_ui.cpp).

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QWhatsThis>
#include <vector>

#include "help/dialog_help_texts_ui.h"
#include "help/help_window_ui.h"
#include "platform/control_ids.h"
#include "platform/dialog_support_ui.h"

namespace dietorix {
namespace {

// The texts of the menu-planning form's controls ("control<id>"), by control id.
// The sources alone, translated when asked for.
const QHash<int, const char*>& FormTexts() {
  static const QHash<int, const char*> kTexts = [] {
    std::vector<int> cells;  // the grams and what they give, on every row
    for (const auto& column : {ctl::kGrams, ctl::kProtein, ctl::kFat, ctl::kCarb, ctl::kCalories})
      cells.insert(cells.end(), column.begin(), column.end());
    const struct {
      std::vector<int> ids;
      const char* text;
    } rows[] = {
        {{ctl::kName}, QT_TRANSLATE_NOOP("Help", "The child's name, as printed on the menus.")},
        {{ctl::kBirthDate},
         QT_TRANSLATE_NOOP(
             "Help",
             "The child's date of birth (mm/dd/yy). The age sets the calories per kilogram.")},
        {{ctl::kHeight},
         QT_TRANSLATE_NOOP("Help", "The child's height, in the unit chosen beside it.")},
        {{ctl::kWeight},
         QT_TRANSLATE_NOOP("Help", "The child's weight, in the unit chosen beside it.")},
        {{ctl::kRatio},
         QT_TRANSLATE_NOOP(
             "Help",
             "The prescribed ratio, 1 to 5: grams of fat for each gram of protein and carbohydrate "
             "together. A ratio that leaves too little energy for the child's protein is "
             "refused.")},
        {{ctl::kMeals}, QT_TRANSLATE_NOOP("Help", "The number of meals per day.")},
        {{ctl::kCaloriesPerKg},
         QT_TRANSLATE_NOOP("Help", "Calories per kilogram of body weight per day.")},
        {{ctl::kCaloriesPerDay},
         QT_TRANSLATE_NOOP("Help",
                           "Calories per day; the meal allowance is this divided over the meals.")},
        {{ctl::kMealProtein, ctl::kMealFat, ctl::kMealCarb, ctl::kMealCalories},
         QT_TRANSLATE_NOOP(
             "Help",
             "The meal allowance: protein, fat, carbohydrate and calories of one meal, computed by "
             "Calculate Diet Plan.")},
        {{ctl::kBoy, ctl::kGirl},
         QT_TRANSLATE_NOOP("Help", "The child's sex, used with the height-weight tables.")},
        {{ctl::kCentimetres, ctl::kInches}, QT_TRANSLATE_NOOP("Help", "The unit of the height.")},
        {{ctl::kKilograms, ctl::kPounds}, QT_TRANSLATE_NOOP("Help", "The unit of the weight.")},
        {{ctl::kMenuNumber}, QT_TRANSLATE_NOOP("Help", "The number of the menu shown (1 to 21).")},
        {{ctl::kMenuName}, QT_TRANSLATE_NOOP("Help", "The menu's name, printed above it.")},
        {{ctl::kActualRatio}, QT_TRANSLATE_NOOP("Help", "The ratio the menu's foods reach now.")},
        {{ctl::kMenuVerdict},
         QT_TRANSLATE_NOOP(
             "Help",
             "How far the menu's ratio and calories are from the prescription, in percent, and "
             "whether both are within 2 %. Balance Exactly brings a menu within them when its "
             "foods "
             "allow it.")},
        {{ctl::kDietaryUnits},
         QT_TRANSLATE_NOOP(
             "Help",
             "The prescription in dietary units: the calories of one unit (9 times the ratio plus "
             "4), the units of the day and of one meal, and the day's fat, protein and "
             "carbohydrate. "
             "It shows the meal allowance another way and changes nothing.")},
        {{ctl::kScaleDrift},
         QT_TRANSLATE_NOOP(
             "Help",
             "How far the menu's ratio can move on the kitchen scale: the lowest and the highest "
             "ratio when every food is weighed one step too little or too much (1 g, 0.5 g or "
             "0.1 g, as the document's scale is set).")},
        {{ctl::kPrescriptionButton},
         QT_TRANSLATE_NOOP("Help",
                           "Opens the Prescription dialog: the prescription kind (classic, MCT oil "
                           "or modified Atkins), the protein floor and the carbohydrate the child "
                           "takes in medicines and supplements.")},
        {{ctl::kMedicinesLine},
         QT_TRANSLATE_NOOP("Help",
                           "The carbohydrate a day of the child's medicines and supplements, "
                           "listed in the Prescription dialog: it is taken off the day's "
                           "carbohydrate before the meal allowance is divided by the meals.")},
        {{ctl::kTotalProtein, ctl::kTotalFat, ctl::kTotalCarb, ctl::kTotalCalories},
         QT_TRANSLATE_NOOP("Help", "The menu's totals over its six rows.")},
        {{ctl::kFood.begin(), ctl::kFood.end()},
         QT_TRANSLATE_NOOP("Help", "A food of the menu, put there with Food Selections.")},
        {cells,
         QT_TRANSLATE_NOOP(
             "Help",
             "The food's grams and what they give: protein, fat, carbohydrate and calories. Type "
             "grams to change them, or let Recalculate Balance set them.")},
    };
    QHash<int, const char*> byId;
    for (const auto& row : rows)
      for (int id : row.ids) byId.insert(id, row.text);
    return byId;
  }();
  return kTexts;
}

QString PageOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    // A document window holds the menu-planning form.
    if (w->inherits("QMdiSubWindow")) return QStringLiteral("form.html");
    QString page = w->property("helpPage").toString();
    if (!page.isEmpty()) return page;
  }
  return {};
}

class ContextHelpFilter : public QObject {
 public:
  ContextHelpFilter(const QKeySequence& pageKey, const QKeySequence& modeKey, QObject* parent)
      : QObject(parent), pageKey_(pageKey), modeKey_(modeKey) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
      auto* widget = qobject_cast<QWidget*>(watched);
      // Each key press is seen once: at the focus widget, or at the window when none has it.
      const bool target =
          widget && (QApplication::focusWidget() ? widget == QApplication::focusWidget()
                                                 : widget->isWindow());
      if (target && pressed == pageKey_) {
        ShowHelpPage(ContextHelpPage());
        return true;
      }
      if (target && pressed == modeKey_) {
        QWhatsThis::enterWhatsThisMode();
        return true;
      }
    } else if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
      // A widget as it is made ready; a window again as it shows, for the controls it named or
      // gave their texts after they were made ready (Qt's own dialogs among them).
      if (auto* widget = qobject_cast<QWidget*>(watched)) {
        DescribeForScreenReaders(widget);
        if (event->type() == QEvent::Show && widget->isWindow())
          for (QWidget* child : widget->findChildren<QWidget*>()) DescribeForScreenReaders(child);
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

 private:
  const QKeySequence pageKey_, modeKey_;
};

}  // namespace

QString WhatsThisFor(const QWidget* widget) {
  if (!widget) return {};
  if (!widget->whatsThis().isEmpty()) return widget->whatsThis();
  if (auto* button = qobject_cast<const QToolButton*>(widget)) {
    if (QAction* action = button->defaultAction()) {
      if (!action->whatsThis().isEmpty()) return action->whatsThis();
      return action->property(kCommandHelpText).toString();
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
  // Read by hand, not by a regular expression: this runs for every widget the first window
  // polishes, and the expression engine would be loaded for it alone.
  const QString name = widget->objectName();
  const QLatin1StringView prefix("control");
  if (!name.startsWith(prefix) || name.size() == prefix.size()) return {};
  for (qsizetype i = prefix.size(); i < name.size(); ++i)
    if (name[i] < QLatin1Char('0') || name[i] > QLatin1Char('9')) return {};
  const char* text = FormTexts().value(QStringView(name).mid(prefix.size()).toInt());
  return text ? QCoreApplication::translate("Help", text) : QString();
}

void DescribeForScreenReaders(QWidget* widget) {
  if (!widget) return;
  // Qt names a field by the caption that is its buddy, but not a list or a text area.
  if (widget->accessibleName().isEmpty() &&
      (qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)))
    for (const QLabel* caption : widget->window()->findChildren<QLabel*>())
      if (caption->buddy() == widget) {
        widget->setAccessibleName(caption->text().remove(QLatin1Char('&')));
        break;
      }
  if (!widget->accessibleDescription().isEmpty()) return;
  QString text = WhatsThisFor(widget);
  if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly())
    text = text.isEmpty() ? QCoreApplication::translate("Help", "Read-only.")
                          : QCoreApplication::translate("Help", "%1 Read-only.").arg(text);
  if (!text.isEmpty()) widget->setAccessibleDescription(text);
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
  if (QWidget* focus = QApplication::focusWidget();
      focus && (!active || active->isAncestorOf(focus)))
    if (QString page = PageOf(focus); !page.isEmpty()) return page;
  const QString page = PageOf(active);
  return page.isEmpty() ? QStringLiteral("index.html") : page;
}

void InstallContextHelp(const QKeySequence& pageKey, const QKeySequence& modeKey) {
  static ContextHelpFilter* filter = nullptr;
  if (filter) return;
  filter = new ContextHelpFilter(pageKey, modeKey, qApp);
  qApp->installEventFilter(filter);
  // A dialog's Help button opens its page in the same window as F1 does.
  SetGuideOpener([](const QString& page) { ShowHelpPage(page); });
}

}  // namespace dietorix
