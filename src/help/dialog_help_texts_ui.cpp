/*
 * Finds the help text for a control of a dialog, or for the dialog itself, from its help page and
 * the control's object name. The name is split into a kind and a number; the page selects a table
 * entry, whose rows are tried from the top for that kind and a range holding the number. The first
 * row that fits wins, so a narrow range has to stand before a wide one that covers it. Texts stay
 * in English in the tables and are translated when asked for. An unknown page or control gives an
 * empty string.
 */
#include "help/dialog_help_texts_ui.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <limits>
#include <vector>

namespace dietorix {
namespace {

// An object name taken apart for the search. The kind counts as much as the number: the food
// selection page's wide row for "edit" holds 206 as well, and only the kind keeps it from
// answering for "button206".
struct Name {
  QString kind;  // "button", "edit", "control", ... or the whole name when it holds no number
  int id = -1;
};

// Names made of lowercase letters with digits after them are divided where the digits begin:
// "edit253" gives the kind "edit" and 253. Any other name is kept whole with -1, such as "fontOk",
// or "edit" without a number. An empty name also comes back empty, which is how DialogControlText
// knows that the dialog itself is meant.
Name Split(const QString& objectName) {
  // Static, so that the pattern is compiled once and not at each call. It is anchored at both
  // ends, so it has to cover the whole name.
  static const QRegularExpression kNumbered(QStringLiteral("^([a-z]+)(\\d+)$"));
  const auto match = kNumbered.match(objectName);
  if (!match.hasMatch()) return {objectName, -1};
  return {match.captured(1), match.captured(2).toInt()};
}

// The text of the controls of one kind whose ids lie in [first, last]. A text with "%1" takes
// the id less `numberBase` (the line a field is for).
struct ControlText {
  // Compared with Name::kind as a whole, so a name without a number, such as "fontSize", stands
  // here in full.
  const char* kind;
  // Both ends belong to the range; a single control has the same number twice. Controls numbered
  // in a row can share a text: 131 to 151 covers the 21 boys' weights of the height table. A row
  // from kNoNumber to kMaxNumber takes every control of its kind, with or without a number.
  int first, last;
  const char* text;
  int numberBase = 0;
};

// The id of a name without a number, and the largest a name can hold.
constexpr int kNoNumber = -1, kMaxNumber = std::numeric_limits<int>::max();

struct DialogTexts {
  // Matched to the letter, with the part after "#" where there is one: "files.html" alone does not
  // find "files.html#recovery". The page has to be unique in kDialogs, because the search ends at
  // the first entry that has it.
  const char* page;
  const char* dialog;  // for the dialog itself
  // The order matters. On the food selection page the rows for edit 213 and edit 215 come before
  // the one for every edit; behind it, they would never be reached, and the search field would be
  // explained as part of the Food Label. The vector also means that kDialogs is filled at program
  // start, so the initializer of a static object in another file must not ask for a text.
  std::vector<ControlText> controls;
};

// Shared by controls 125 and 181. They get a row each, as one range from 125 to 181 would give
// this text to the numbers between them as well.
constexpr const char* kStartSex = QT_TRANSLATE_NOOP(
    "Help",
    "The sex a new child starts with. Leave both unchosen (Reset) to choose it for each child on "
    "the form.");

// The printer font dialog's controls have names without numbers: the name is the kind.
const DialogTexts kDialogs[] = {
    {"food-selection.html",
     QT_TRANSLATE_NOOP(
         "Help",
         "Food Selection: choose the foods of this menu from the food database, and add, change or "
         "remove foods in it."),
     {
         {"button", 198, 205,
          QT_TRANSLATE_NOOP("Help", "A food category: its foods are listed in Food Choices.")},
         {"list", 193, 193,
          QT_TRANSLATE_NOOP("Help",
                            "The foods of the category chosen. Double-click one to add it.")},
         {"list", 194, 194,
          QT_TRANSLATE_NOOP("Help", "The foods chosen for the menu, at most six.")},
         {"edit", 213, 213,
          QT_TRANSLATE_NOOP(
              "Help",
              "Search all foods (Ctrl+K): the foods of every category and of the USDA table whose "
              "names hold all the words typed, the database's first.")},
         {"list", 214, 214,
          QT_TRANSLATE_NOOP("Help",
                            "The foods found. Click one of the database to choose it as from its "
                            "category, one of "
                            "the USDA table to see its figures; double-click to add it.")},
         {"edit", 215, 215,
          QT_TRANSLATE_NOOP(
              "Help",
              "The serving of the USDA table food, in grams: the Food Label shows its figures.")},
         {"control", 216, 216,
          QT_TRANSLATE_NOOP(
              "Help", "The USDA table's household measures of the food: one sets the serving.")},
         {"control", 217, 217,
          QT_TRANSLATE_NOOP("Help", "The category Save stores the USDA table food in.")},
         {"edit", kNoNumber, kMaxNumber,
          QT_TRANSLATE_NOOP(
              "Help",
              "The Food Label of the food chosen: name, serving in grams, and the protein, fat, "
              "carbohydrate and calories of one serving.")},
         {"button", 1, 1, QT_TRANSLATE_NOOP("Help", "Done: puts the selections on the menu.")},
         {"button", 195, 195,
          QT_TRANSLATE_NOOP("Help", "Add: adds the chosen food to the selections.")},
         {"button", 196, 196,
          QT_TRANSLATE_NOOP("Help", "Remove: takes the chosen food off the selections.")},
         {"button", 206, 206, QT_TRANSLATE_NOOP("Help", "Clear: empties the selections.")},
         {"button", 257, 257,
          QT_TRANSLATE_NOOP("Help", "Delete: removes the food from the database.")},
         {"button", 258, 258,
          QT_TRANSLATE_NOOP("Help", "Paste: adds the food cut last to this category.")},
         {"button", 260, 260,
          QT_TRANSLATE_NOOP("Help",
                            "Cut: removes the food from this category, to paste it in another.")},
         {"button", 261, 261,
          QT_TRANSLATE_NOOP("Help", "Save: writes the Food Label to the database.")},
     }},
    {"general-settings.html",
     QT_TRANSLATE_NOOP("Help",
                       "General Settings: the values a new child's form starts with. A document "
                       "that holds its own "
                       "values keeps them."),
     {
         {"control", 125, 125, kStartSex},
         {"control", 181, 181, kStartSex},
         {"control", 182, 183,
          QT_TRANSLATE_NOOP("Help",
                            "The unit a new child's height is typed in: centimetres or inches.")},
         {"control", 186, 187,
          QT_TRANSLATE_NOOP("Help",
                            "The unit a new child's weight is typed in: kilograms or pounds.")},
         {"control", 189, 189,
          QT_TRANSLATE_NOOP("Help", "The meals per day a new child starts with, 1 to 8.")},
         {"control", 188, 188,
          QT_TRANSLATE_NOOP(
              "Help",
              "The ketogenic ratio a new child starts with, 1 to 5: grams of fat for each gram of "
              "protein and carbohydrate together.")},
         {"control", 192, 192,
          QT_TRANSLATE_NOOP(
              "Help",
              "Balance exactly after choosing foods: when Food Selections leaves a menu outside 2 "
              "% "
              "of the ratio or the calories, Balance Exactly runs on it. Off: the menu stays as "
              "Recalculate Balance leaves it.")},
         {"control", 1, 1,
          QT_TRANSLATE_NOOP("Help",
                            "Save: keeps these start values. Documents opened or started "
                            "afterwards use them; the "
                            "windows open now keep theirs.")},
         {"control", 2, 2,
          QT_TRANSLATE_NOOP("Help", "Cancel: closes the dialog; nothing is kept.")},
         {"control", 190, 190,
          QT_TRANSLATE_NOOP(
              "Help",
              "Reset: no sex and no units chosen, 3 meals, ratio 4. Nothing is kept until Save.")},
         {"control", 191, 191,
          QT_TRANSLATE_NOOP("Help",
                            "Help: a warning to change these values only when you know what they "
                            "do. F1 opens the "
                            "guide's page on this dialog.")},
     }},
    {"height-weight.html",
     QT_TRANSLATE_NOOP(
         "Help",
         "Height/Weight Tables: the ideal weight for each height, for boys and for girls, that the "
         "diet plan compares the child's weight with."),
     {
         {"edit", 131, 151,
          QT_TRANSLATE_NOOP(
              "Help",
              "The ideal weight in kilograms of a boy of the height beside it (0 to 100). Heights "
              "between two rows take a weight in between.")},
         {"edit", 154, 174,
          QT_TRANSLATE_NOOP(
              "Help",
              "The ideal weight in kilograms of a girl of the height beside it (0 to 100). Heights "
              "between two rows take a weight in between.")},
         {"button", 153, 153,
          QT_TRANSLATE_NOOP(
              "Help",
              "Reset Boys: puts the program's own boys' table back. Nothing is kept until Save "
              "Settings.")},
         {"button", 175, 175,
          QT_TRANSLATE_NOOP(
              "Help",
              "Reset Girls: puts the program's own girls' table back. Nothing is kept until Save "
              "Settings.")},
         {"button", 1, 1,
          QT_TRANSLATE_NOOP(
              "Help",
              "Save Settings: keeps both tables. Documents opened afterwards use them; the windows "
              "open now keep the tables they have.")},
         {"button", 2, 2,
          QT_TRANSLATE_NOOP(
              "Help",
              "Cancel: closes the dialog; the tables stay as they were. Enter in a table presses "
              "Cancel too.")},
     }},
    {"page-header.html",
     QT_TRANSLATE_NOOP("Help",
                       "Page Header: up to four lines printed centred at the top of every menu "
                       "page, for instance "
                       "the clinic's name and address."),
     {
         {"edit", 252, 255,
          QT_TRANSLATE_NOOP("Help",
                            "Line %1 of the page header, at most 100 characters. An empty line is "
                            "left out of the "
                            "page."),
          251},
         {"button", 1, 1,
          QT_TRANSLATE_NOOP(
              "Help", "OK: keeps the four lines; every menu printed afterwards begins with them.")},
         {"button", 256, 256,
          QT_TRANSLATE_NOOP("Help",
                            "Reset: \"Ketogenic Diet Menu\" on line 1, the other lines empty. "
                            "Nothing is kept until "
                            "OK.")},
         {"button", 2, 2,
          QT_TRANSLATE_NOOP("Help", "Cancel: closes the dialog; the header stays as it was.")},
     }},
    {"notes.html",
     QT_TRANSLATE_NOOP(
         "Help", "Notes: free notes about the child or the diet, kept in this child's document."),
     {
         {"edit", 262, 262,
          QT_TRANSLATE_NOOP("Help",
                            "The notes. Enter starts a new line; Tab goes on to the buttons. They "
                            "are saved with the "
                            "document, not printed on the menus.")},
         {"button", 1, 1,
          QT_TRANSLATE_NOOP("Help",
                            "Finished: puts the notes in the document. Save the document to keep "
                            "them in its file.")},
         {"button", 263, 263,
          QT_TRANSLATE_NOOP("Help",
                            "Erase: empties the notes. Finished keeps them empty; Cancel keeps "
                            "them as they were.")},
         {"button", 2, 2, QT_TRANSLATE_NOOP("Help", "Cancel: the notes stay as they were.")},
     }},
    {"files.html#recovery",
     QT_TRANSLATE_NOOP(
         "Help",
         "Recover Documents: documents whose unsaved changes were kept when Dietorix last ended "
         "without closing them."),
     {
         {"control", 100, 100,
          QT_TRANSLATE_NOOP("Help",
                            "Each document: its file (or its untitled name), the child's name in "
                            "it, and the time "
                            "of the last change kept.")},
         {"button", 1, 1,
          QT_TRANSLATE_NOOP(
              "Help",
              "Recover: opens each document with its changes, under its own file name. Nothing is "
              "written to its file until you save it.")},
         {"button", 3, 3,
          QT_TRANSLATE_NOOP(
              "Help",
              "Discard: removes the kept changes, after asking. The documents' files stay as they "
              "were saved.")},
         {"button", 2, 2,
          QT_TRANSLATE_NOOP(
              "Help",
              "Later: keeps the changes; they are offered again the next time Dietorix starts.")},
     }},
    {"about.html",
     QT_TRANSLATE_NOOP(
         "Help",
         "About: the program's name and version, and the number of foods in its food database."),
     {
         {"button", 105, 105, QT_TRANSLATE_NOOP("Help", "The program's icon.")},
         {"static", 268, 268,
          QT_TRANSLATE_NOOP("Help",
                            "The number of foods in the food database (sr.dat) of the folder the "
                            "program works in. "
                            "0: the program found no food database there.")},
     }},
    {"printing.html#printer-font",
     QT_TRANSLATE_NOOP("Help",
                       "Printer Font: the font the menus of this document window are printed in."),
     {
         {"fontFamily", kNoNumber, kNoNumber,
          QT_TRANSLATE_NOOP("Help", "The typeface the menus are printed in.")},
         {"fontStyle", kNoNumber, kNoNumber,
          QT_TRANSLATE_NOOP("Help", "The style of the typeface: regular, bold, italic.")},
         {"fontSize", kNoNumber, kNoNumber,
          QT_TRANSLATE_NOOP("Help", "The size, in points, the menus are printed at.")},
         {"fontSample", kNoNumber, kNoNumber,
          QT_TRANSLATE_NOOP("Help", "A sample of the font chosen.")},
         {"fontWritingSystem", kNoNumber, kNoNumber,
          QT_TRANSLATE_NOOP("Help",
                            "Lists only the typefaces that hold the letters of a writing system.")},
         {"fontOk", kNoNumber, kNoNumber,
          QT_TRANSLATE_NOOP(
              "Help",
              "OK: this document window prints in the font chosen from now on, and windows opened "
              "afterwards take it too.")},
         {"fontCancel", kNoNumber, kNoNumber,
          QT_TRANSLATE_NOOP("Help", "Cancel: the print font stays as it was.")},
     }},
};

}  // namespace

QString DialogControlText(const QString& page, const QString& objectName) {
  for (const DialogTexts& dialog : kDialogs) {
    if (page != QLatin1String(dialog.page)) continue;
    const Name n = Split(objectName);
    // Only an empty name means the dialog. A name that no row knows gets no text, rather than the
    // dialog's.
    if (n.kind.isEmpty()) return QCoreApplication::translate("Help", dialog.dialog);
    for (const ControlText& control : dialog.controls) {
      // Kind and number have to fit together. In General Settings, Save has the kind "control", so
      // "control1" finds it and "button1" finds nothing.
      if (n.kind != QLatin1String(control.kind) || n.id < control.first || n.id > control.last)
        continue;
      // Looked up on each call, so a translator installed later takes effect with the next text;
      // without a translation the English text comes back.
      const QString text = QCoreApplication::translate("Help", control.text);
      // The number goes in after the translation, so that the table holds one source text for all
      // lines and a translator can move "%1" within the sentence.
      return control.numberBase ? text.arg(n.id - control.numberBase) : text;
    }
    return {};
  }
  return {};
}

}  // namespace dietorix
