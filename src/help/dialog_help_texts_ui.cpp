#include "help/dialog_help_texts_ui.h"

#include <QRegularExpression>

namespace dietorix {
namespace {

struct Name {
  QString kind;  // "button", "edit", "control", ... or the whole name when it holds no number
  int id = -1;
};

Name Split(const QString& objectName) {
  static const QRegularExpression numbered(QStringLiteral("^([a-z]+)(\\d+)$"));
  const auto match = numbered.match(objectName);
  if (!match.hasMatch()) return {objectName, -1};
  return {match.captured(1), match.captured(2).toInt()};
}

QString FoodSelectionText(const Name& n) {
  if (n.kind.isEmpty())
    return "Food Selection: choose the foods of this menu from the food database, and add, change "
           "or remove foods in it.";
  if (n.kind == "button" && n.id >= 198 && n.id <= 205)
    return "A food category: its foods are listed in Food Choices.";
  if (n.kind == "list" && n.id == 193) return "The foods of the category chosen. Double-click one to add it.";
  if (n.kind == "list" && n.id == 194) return "The foods chosen for the menu, at most six.";
  if (n.kind == "edit")
    return "The Food Label of the food chosen: name, serving in grams, and the protein, fat, "
           "carbohydrate and calories of one serving.";
  if (n.kind != "button") return {};
  switch (n.id) {
    case 1: return "Done: puts the selections on the menu.";
    case 195: return "Add: adds the chosen food to the selections.";
    case 196: return "Remove: takes the chosen food off the selections.";
    case 206: return "Clear: empties the selections.";
    case 257: return "Delete: removes the food from the database.";
    case 258: return "Paste: adds the food cut last to this category.";
    case 260: return "Cut: removes the food from this category, to paste it in another.";
    case 261: return "Save: writes the Food Label to the database.";
    default: return {};
  }
}

QString GeneralSettingsText(const Name& n) {
  if (n.kind.isEmpty())
    return "General Settings: the values a new child's form starts with. A document that holds "
           "its own values keeps them.";
  if (n.kind != "control") return {};
  switch (n.id) {
    case 125: case 181:
      return "The sex a new child starts with. Leave both unchosen (Reset) to choose it for each "
             "child on the form.";
    case 182: case 183: return "The unit a new child's height is typed in: centimetres or inches.";
    case 186: case 187: return "The unit a new child's weight is typed in: kilograms or pounds.";
    case 189: return "The meals per day a new child starts with, 1 to 8.";
    case 188:
      return "The ketogenic ratio a new child starts with, 1 to 4: grams of fat for each gram of "
             "protein and carbohydrate together.";
    case 1:
      return "Save: keeps these start values. Documents opened or started afterwards use them; "
             "the windows open now keep theirs.";
    case 2: return "Cancel: closes the dialog; nothing is kept.";
    case 190: return "Reset: no sex and no units chosen, 3 meals, ratio 4. Nothing is kept until Save.";
    case 191:
      return "Help: a warning to change these values only when you know what they do. F1 opens "
             "the guide's page on this dialog.";
    default: return {};
  }
}

QString HeightWeightText(const Name& n) {
  if (n.kind.isEmpty())
    return "Height/Weight Tables: the ideal weight for each height, for boys and for girls, that "
           "the diet plan compares the child's weight with.";
  if (n.kind == "edit" && n.id >= 131 && n.id <= 151)
    return "The ideal weight in kilograms of a boy of the height beside it (0 to 100). Heights "
           "between two rows take a weight in between.";
  if (n.kind == "edit" && n.id >= 154 && n.id <= 174)
    return "The ideal weight in kilograms of a girl of the height beside it (0 to 100). Heights "
           "between two rows take a weight in between.";
  if (n.kind != "button") return {};
  switch (n.id) {
    case 153: return "Reset Boys: puts the program's own boys' table back. Nothing is kept until Save Settings.";
    case 175: return "Reset Girls: puts the program's own girls' table back. Nothing is kept until Save Settings.";
    case 1:
      return "Save Settings: keeps both tables. Documents opened afterwards use them; the windows "
             "open now keep the tables they have.";
    case 2:
      return "Cancel: closes the dialog; the tables stay as they were. Enter in a table presses "
             "Cancel too.";
    default: return {};
  }
}

QString PageHeaderText(const Name& n) {
  if (n.kind.isEmpty())
    return "Page Header: up to four lines printed centred at the top of every menu page, for "
           "instance the clinic's name and address.";
  if (n.kind == "edit" && n.id >= 252 && n.id <= 255)
    return QStringLiteral("Line %1 of the page header, at most 100 characters. An empty line is "
                          "left out of the page.")
        .arg(n.id - 251);
  if (n.kind != "button") return {};
  switch (n.id) {
    case 1: return "OK: keeps the four lines; every menu printed afterwards begins with them.";
    case 256:
      return "Reset: \"Ketogenic Diet Menu\" on line 1, the other lines empty. Nothing is kept "
             "until OK.";
    case 2: return "Cancel: closes the dialog; the header stays as it was.";
    default: return {};
  }
}

QString NotesText(const Name& n) {
  if (n.kind.isEmpty()) return "Notes: free notes about the child or the diet, kept in this child's document.";
  if (n.kind == "edit" && n.id == 262)
    return "The notes. Enter starts a new line; Tab goes on to the buttons. They are saved with "
           "the document, not printed on the menus.";
  if (n.kind != "button") return {};
  switch (n.id) {
    case 1: return "Finished: puts the notes in the document. Save the document to keep them in its file.";
    case 263: return "Erase: empties the notes. Finished keeps them empty; Cancel keeps them as they were.";
    case 2: return "Cancel: the notes stay as they were.";
    default: return {};
  }
}

QString AboutText(const Name& n) {
  if (n.kind.isEmpty()) return "About: the program's name and version, and the number of foods in its food database.";
  if (n.kind == "button" && n.id == 105) return "The program's icon.";
  if (n.kind == "static" && n.id == 268)
    return "The number of foods in the food database (sr.dat) of the folder the program works "
           "in. 0: the program found no food database there.";
  return {};
}

QString PrinterFontText(const Name& n) {
  if (n.kind.isEmpty()) return "Printer Font: the font the menus of this document window are printed in.";
  if (n.kind == "fontFamily") return "The typeface the menus are printed in.";
  if (n.kind == "fontStyle") return "The style of the typeface: regular, bold, italic.";
  if (n.kind == "fontSize") return "The size, in points, the menus are printed at.";
  if (n.kind == "fontSample") return "A sample of the font chosen.";
  if (n.kind == "fontWritingSystem") return "Lists only the typefaces that hold the letters of a writing system.";
  if (n.kind == "fontOk")
    return "OK: this document window prints in the font chosen from now on, and windows opened "
           "afterwards take it too.";
  if (n.kind == "fontCancel") return "Cancel: the print font stays as it was.";
  return {};
}

}  // namespace

QString DialogControlText(const QString& page, const QString& objectName) {
  using Texts = QString (*)(const Name&);
  static const struct {
    const char* page;
    Texts texts;
  } dialogs[] = {
      {"food-selection.html", FoodSelectionText}, {"general-settings.html", GeneralSettingsText},
      {"height-weight.html", HeightWeightText},   {"page-header.html", PageHeaderText},
      {"notes.html", NotesText},                  {"about.html", AboutText},
      {"printing.html#printer-font", PrinterFontText},
  };
  for (const auto& dialog : dialogs)
    if (page == QLatin1String(dialog.page)) return dialog.texts(Split(objectName));
  return {};
}

}  // namespace dietorix
