#include "shell/command_table_ui.h"

#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>
#include <algorithm>

#include "form/input_form.h"
#include "help/help_window_ui.h"
#include "help/web_links_ui.h"
#include "platform/command_ids.h"
#include "shell/child_frame_ui.h"
#include "shell/export_menus_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/menu_printing_ui.h"

namespace dietorix {
namespace {

using namespace cmd;
using Check = Command::Check;

// Minimized document windows in a row along the bottom of the work area.
void ArrangeIcons(MainWindow& window) {
  int x = 0;
  for (DocumentWindow* frame : window.Frames()) {
    if (!frame->isMinimized()) continue;
    frame->move(x, window.WorkArea()->viewport()->height() - frame->height());
    x += frame->width();
  }
}

// In the order the actions are made.
const Command kCommands[] = {
    // File
    {.id = kFileNew,
     .text = "&New\tCtrl+N",
     .statusTip = "Create a new document",
     .toolTip = "New",
     .keys = {"Ctrl+N"},
     .icon = ToolbarImage::New,
     .run = [](MainWindow& w) { w.FileNewCommand(); },
     .whatsThis = "New: starts a new document for a child, with the defaults of General Settings."},
    {.id = kFileOpen,
     .text = "&Open...\tCtrl+O",
     .statusTip = "Open an existing document",
     .toolTip = "Open",
     .keys = {"Ctrl+O"},
     .icon = ToolbarImage::Open,
     .run = [](MainWindow& w) { w.FileOpenCommand(); },
     .whatsThis = "Open: opens a child's document (.dtx)."},
    {.id = kFileClose,
     .text = "&Close",
     .statusTip = "Close the active document",
     .run = [](MainWindow& w) { w.FileCloseCommand(); },
     .needsDocument = true},
    {.id = kFileSave,
     .text = "&Save\tCtrl+S",
     .statusTip = "Save the active document",
     .toolTip = "Save",
     .keys = {"Ctrl+S"},
     .icon = ToolbarImage::Save,
     .run = [](MainWindow& w) { w.FileSaveCommand(); },
     .needsDocument = true,
     .whatsThis = "Save: writes the document to its file. The old file stays until the new one is "
                  "complete."},
    {.id = kFileSaveAs,
     .text = "Save &As...",
     .statusTip = "Save the active document with a new name",
     .run = [](MainWindow& w) { w.FileSaveAsCommand(); },
     .needsDocument = true},
    {.id = kFilePrint,
     .text = "&Print...\tCtrl+P",
     .statusTip = "Print the active document",
     .toolTip = "Print",
     .keys = {"Ctrl+P"},
     .icon = ToolbarImage::Printer,
     .run =
         [](MainWindow& w) {
           if (DocumentWindow* frame = w.ActiveFrame()) PrintForm(w.Printing(), *frame->View());
         },
     .needsDocument = true,
     .whatsThis = "Print: prints the menu shown for the family."},
    {.id = kFilePrintPreview,
     .text = "Print Pre&view",
     .statusTip = "Display full pages",
     .run =
         [](MainWindow& w) {
           if (DocumentWindow* frame = w.ActiveFrame()) PreviewForm(w.Printing(), *frame->View());
         },
     .needsDocument = true},
    {.id = kFilePrintWeek,
     .text = "Print &Week...",
     .statusTip = "Print the family's booklet: the week, every menu and the shopping list",
     .run =
         [](MainWindow& w) {
           if (DocumentWindow* frame = w.ActiveFrame()) PrintWeekForm(w.Printing(), *frame->View());
         },
     .needsDocument = true},
    {.id = kFilePrintExchangeList,
     .text = "Print Exc&hange List...",
     .statusTip = "Print, for each food of the menu, the foods that can take its place",
     .run =
         [](MainWindow& w) {
           if (DocumentWindow* frame = w.ActiveFrame())
             PrintExchangeListForm(w.Printing(), *frame->View());
         },
     .needsDocument = true},
    {.id = kFilePrintWeekExchanges,
     .text = "Print Week with Exchange &Lists...",
     .statusTip = "Print the family's booklet with each menu's exchange list after its page",
     .run =
         [](MainWindow& w) {
           if (DocumentWindow* frame = w.ActiveFrame())
             PrintWeekForm(w.Printing(), *frame->View(), true);
         },
     .needsDocument = true},
    {.id = kFileExportMenus,
     .text = "&Export Menus...",
     .statusTip =
         "Save the menus as a spreadsheet (CSV or OpenDocument) for a school or a caregiver",
     .run =
         [](MainWindow& w) {
           if (DocumentWindow* frame = w.ActiveFrame()) ExportMenusForm(*frame->View());
         },
     .needsDocument = true},
    {.id = kFilePrintSetup,
     .text = "P&rinter Setup",
     .statusTip = "Change the printer and printing options",
     .run = [](MainWindow& w) { w.Printing().Setup(&w); },
     .needsDocument = true},
    {.id = kPrinterFont,
     .text = "Printer &Font",
     .statusTip = "Select the printer font",
     .runOnForm = [](DocumentWindow& f) { f.View()->PrinterFontCommand(); },
     .needsDocument = true},
    {.id = kPageSetup,
     .text = "Pa&ge Header\u2026",  // UTF-8
     .statusTip = "Page Setup: set page header information",
     .runOnForm = [](DocumentWindow& f) { f.View()->PageSetupCommand(); },
     .needsDocument = true},
    {.id = kImportFoods,
     .text = "&Import Foods...",
     .statusTip = "Bring foods of a food table into the food database",
     .run = [](MainWindow& w) { w.ImportFoodsCommand(); },
     .whatsThis = "Import Foods: copies foods of the USDA table or of a CSV food table into a "
                  "category of the food database, one serving each."},
    {.id = kAppExit,
     .text = "E&xit",
     .statusTip = "Quit the application; prompts to save documents",
     .run = [](MainWindow& w) { w.close(); }},

    // Edit and the menu's place in the document. Undo and Redo name the step they take; their
    // text and whether they are usable follow the active document's undo stack.
    {.id = kEditUndo,
     .text = "&Undo\tCtrl+Z",
     .statusTip = "Undo the last change of a menu",
     .toolTip = "Undo",
     .keys = {"Ctrl+Z"},
     .icon = ToolbarImage::Undo,
     .run = [](MainWindow& w) { w.UndoCommand(false); },
     .needsDocument = true,
     .whatsThis = "Undo: takes back the last change of a menu (grams, foods, balancing, Reset "
                  "Menu, Clear Menu, the menu's name), as the menu item names it."},
    {.id = kEditRedo,
     .text = "&Redo\tCtrl+Shift+Z",
     .statusTip = "Redo the change last undone",
     .toolTip = "Redo",
     .keys = {"Ctrl+Shift+Z"},
     .icon = ToolbarImage::Redo,
     .run = [](MainWindow& w) { w.UndoCommand(true); },
     .needsDocument = true,
     .whatsThis = "Redo: makes again the change of a menu that Undo took back."},
    {.id = kFoodSelections,
     .text = "&Food Selections\tCtrl+F",
     .statusTip = "Open food selection window",
     .toolTip = "Food Selections",
     .keys = {"Ctrl+F"},
     .icon = ToolbarImage::Apple,
     .runOnForm = [](DocumentWindow& f) { f.View()->FoodSelectionsCommand(); },
     .needsDocument = true,
     .whatsThis = "Food Selections: opens the food database to choose the foods of this menu, and "
                  "to add, change or remove foods."},
    {.id = kRecalculateBalance,
     .text = "&Recalculate Balance\tCtrl+R",
     .statusTip = "Balance the menu to the selected ratio",
     .toolTip = "Recalculate Balance",
     .keys = {"Ctrl+R"},
     .icon = ToolbarImage::Balance,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().RecalculateBalanceCommand(); },
     .needsDocument = true,
     .whatsThis = "Recalculate Balance: scales the menu to the meal's calories and moves the grams "
                  "towards the allowance, pass by pass, until the ratio lies within 2 % of the "
                  "prescription or 100 passes have run. It may stop short: check the totals."},
    {.id = kBalanceExactly,
     .text = "Balance E&xactly\tCtrl+Shift+R",
     .statusTip = "Find whole grams that meet the prescription",
     .toolTip = "Balance Exactly",
     .keys = {"Ctrl+Shift+R"},
     .icon = ToolbarImage::BalanceExactly,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().BalanceExactlyCommand(); },
     .needsDocument = true,
     .whatsThis = "Balance Exactly: finds whole grams for which the menu's ratio and calories both "
                  "lie within 2 % of the prescription, or says why the foods cannot meet it."},
    {.id = kBalanceAllExactly,
     .text = "Balance &All Menus Exactly",
     .statusTip = "Balance every stored menu exactly to the meal allowance in force",
     .run = [](MainWindow& w) { w.BalanceAllMenusCommand(); },
     .needsDocument = true,
     .whatsThis = "Balance All Menus Exactly: runs Balance Exactly on every menu that holds a "
                  "food, then lists which menus meet the prescription and why the others "
                  "cannot. One Undo takes all of it back."},
    {.id = kPlanMenus,
     .text = "&Plan Menus...",
     .statusTip = "Fill menus from the foods the child eats, each meeting the prescription",
     .run = [](MainWindow& w) { w.PlanMenusCommand(); },
     .needsDocument = true,
     .whatsThis = "Plan Menus: fills the menus you name (every empty one at first) from the "
                  "foods the child eats, each menu meeting the prescription as Balance Exactly "
                  "checks it, with how often a food may appear and how many foods a menu holds "
                  "as you set them. One Undo takes all of it back."},
    {.id = kResetMenu,
     .text = "Reset &Menu\tALT+R",
     .statusTip = "Reset the menu",
     .toolTip = "Reset Menu",
     .keys = {"Alt+R"},
     .icon = ToolbarImage::LetterR,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().ResetMenuCommand(); },
     .needsDocument = true,
     .whatsThis = "Reset Menu: puts every food back to one serving, then scales and balances the "
                  "menu again."},
    {.id = kClearMenu,
     .text = "C&lear Menu\tALT+C",
     .statusTip = "Delete all the contents of the current menu",
     .toolTip = "Clear Menu",
     .keys = {"Alt+C"},
     .icon = ToolbarImage::WasteBin,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().ClearMenuCommand(); },
     .needsDocument = true,
     .whatsThis = "Clear Menu: removes every food from this menu."},
    {.id = kCalculateDietPlan,
     .text = "Calculate &Diet Plan\tCtrl+D",
     .statusTip = "Reset ketogenic diet and meal allowance based on childs information",
     .toolTip = "Calculate Diet Plan",
     .keys = {"Ctrl+D"},
     .icon = ToolbarImage::Calculator,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().CalculateDietPlanCommand(); },
     .needsDocument = true,
     .whatsThis = "Calculate Diet Plan: computes the meal allowance from the child's age, weight, "
                  "ratio and calories, asking about ideal weight where it matters."},
    {.id = kNotes,
     .text = "&Notes\tCtrl+W",
     .statusTip = "Enter notes about child or diet",
     .toolTip = "Notes",
     .keys = {"Ctrl+W"},
     .icon = ToolbarImage::Notepad,
     .runOnForm = [](DocumentWindow& f) { f.View()->NotesCommand(); },
     .needsDocument = true,
     .whatsThis = "Notes: the document's free notes, kept with the child's file."},
    {.id = kFirstMenu,
     .text = "&First Menu",
     .toolTip = "First Menu",
     .icon = ToolbarImage::First,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().FirstMenuCommand(); },
     .needsDocument = true,
     .whatsThis = "First Menu: shows menu 1."},
    {.id = kPreviousMenu,
     .text = "&Previous Menu",
     .toolTip = "Previous Menu",
     .icon = ToolbarImage::Previous,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().PreviousMenuCommand(); },
     .needsDocument = true,
     .whatsThis = "Previous Menu: shows the menu before this one."},
    {.id = kNextMenu,
     .text = "&Next Menu",
     .toolTip = "Next Menu",
     .icon = ToolbarImage::Next,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().NextMenuCommand(); },
     .needsDocument = true,
     .whatsThis = "Next Menu: shows the menu after this one."},
    {.id = kLastMenu,
     .text = "&Last Menu",
     .toolTip = "Last Menu",
     .icon = ToolbarImage::Last,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().LastMenuCommand(); },
     .needsDocument = true,
     .whatsThis = "Last Menu: moves on from this menu to the first one not yet used (menu 21 at "
                  "most)."},

    // Child: the child over time
    {.id = kRecordVisit,
     .text = "Record &Visit",
     .statusTip = "Record today's height, weight and prescription as a visit",
     .run = [](MainWindow& w) { w.RecordVisitCommand(); },
     .needsDocument = true,
     .whatsThis = "Record Visit: keeps today's height and weight (in cm and kg) and the "
                  "prescription in force as a dated visit of the child. Undo takes it back."},
    {.id = kVisits,
     .text = "V&isits...",
     .statusTip = "List the child's visits, to edit or remove one",
     .run = [](MainWindow& w) { w.VisitsCommand(); },
     .needsDocument = true,
     .whatsThis = "Visits: the child's recorded visits by date; Edit changes one, Remove takes it "
                  "away."},

    // View and Window
    {.id = kViewWeek,
     .text = "&Week\tCtrl+Shift+E",
     .statusTip = "Show or hide the week: the menus by day and meal, with the day totals",
     .toolTip = "Week",
     .keys = {"Ctrl+Shift+E"},
     .icon = ToolbarImage::Week,
     .runOnForm = [](DocumentWindow& f) { f.ShowWeek(!f.WeekShown()); },
     .needsDocument = true,
     .whatsThis = "Week: shows beside the form the menus as days and meals (menu 1 is day 1 meal "
                  "1), each with its foods and whether it meets the prescription, and each day's "
                  "totals against the daily allowance. Double-click a menu or press Enter to "
                  "open it on the form.",
     .shownOn = [](DocumentWindow& f) { return f.WeekShown(); }},
    {.id = kViewToolbar,
     .text = "&Toolbar",
     .statusTip = "Show or hide the toolbar",
     .toggled =
         [](MainWindow& w, bool on) {
           if (w.ToolBar()) w.ToolBar()->setVisible(on);
         },
     .check = Check::Toggle},
    {.id = kViewStatusBar,
     .text = "&Status Bar",
     .statusTip = "Show or hide the status bar",
     .toggled = [](MainWindow& w, bool on) { w.statusBar()->setVisible(on); },
     .check = Check::Toggle},
    {.id = kWindowNew,
     .text = "&New Window",
     .statusTip = "Open another window for the active document",
     .run = [](MainWindow& w) { w.NewWindowCommand(); },
     .needsDocument = true},
    {.id = kWindowCascade,
     .text = "&Cascade",
     .statusTip = "Arrange windows so they overlap",
     .run = [](MainWindow& w) { w.WorkArea()->cascadeSubWindows(); },
     .needsDocument = true},
    {.id = kWindowTile,
     .text = "&Tile",
     .statusTip = "Arrange windows as non-overlapping tiles",
     .run = [](MainWindow& w) { w.WorkArea()->tileSubWindows(); },
     .needsDocument = true},
    // Ctrl and the key that carries "+" without Shift on most keyboards.
    {.id = kZoomIn,
     .text = "Zoom &In\tCtrl++",
     .statusTip = "Show the form larger",
     .keys = {"Ctrl++", "Ctrl+="},
     .run = [](MainWindow& w) { w.ZoomBy(1); },
     .needsDocument = true},
    {.id = kZoomOut,
     .text = "Zoom &Out\tCtrl+-",
     .statusTip = "Show the form smaller",
     .keys = {"Ctrl+-"},
     .run = [](MainWindow& w) { w.ZoomBy(-1); },
     .needsDocument = true},
    {.id = kZoomToFit,
     .text = "Zoom to &Fit\tCtrl+0",
     .statusTip = "Show the form as large as the window allows",
     .keys = {"Ctrl+0"},
     .run = [](MainWindow& w) { w.ZoomBy(0); },
     .needsDocument = true},
    {.id = kWindowArrange,
     .text = "&Arrange Icons",
     .statusTip = "Arrange icons at the bottom of the window",
     .run = ArrangeIcons,
     .needsDocument = true},

    // Settings, offered while no document window is open
    {.id = kGeneralSettings,
     .text = "&General Settings",
     .statusTip = "Change the start values of a new child",
     .run = [](MainWindow& w) { w.GeneralSettingsCommand(); }},
    {.id = kHeightWeightTable,
     .text = "&Height-Weight Table",
     .statusTip = "Change the height-weight tables",
     .run = [](MainWindow& w) { w.HeightWeightTableCommand(); }},

    // Help. F1 and Shift+F1 reach the context help in every window, dialogs included.
    {.id = kHelpIndex, .text = "&Index", .statusTip = "List Help topics", .helpPage = "index.html"},
    {.id = kHelpUsing,
     .text = "&Using Help",
     .statusTip = "Display instructions about how to use help",
     .helpPage = "using-help.html"},
    {.id = kHelp,
     .text = "Help",
     .statusTip = "Display help for current task or command",
     .keys = {"F1"},
     .run = [](MainWindow& w) { ShowHelpPage(ContextHelpPage(&w)); }},
    {.id = kContextHelp,
     .text = "Help",
     .statusTip = "Display help for clicked on buttons, menus and windows",
     .toolTip = "Help",
     .keys = {"Shift+F1"},
     .icon = ToolbarImage::ContextHelp,
     .run = [](MainWindow&) { QWhatsThis::enterWhatsThisMode(); },
     .whatsThis = "Help mode: click a button, a field or a control to see what it does."},
    {.id = kAppAbout,
     .text = "&About Dietorix...",
     .statusTip = "Display program information, version number and copyright",
     .toolTip = "About",
     .icon = ToolbarImage::QuestionMark,
     .runOnForm = [](DocumentWindow& f) { f.View()->AboutCommand(); },
     .needsDocument = true,
     .whatsThis = "About: the program's version and the number of foods in the database."},
    {.id = kHomePage,
     .text = "&Dietorix Home Page",
     .statusTip = "Visit the Dietorix web site",
     .run = [](MainWindow& w) { OpenWebLink(WebLink::HomePage, w.statusBar()); },
     .needsDocument = true},
    {.id = kUpgrade,
     .text = "U&pgrade",
     .statusTip = "Upgrade to latest version of Dietorix",
     .run = [](MainWindow& w) { OpenWebLink(WebLink::Upgrade, w.statusBar()); },
     .needsDocument = true},
    {.id = kTechnicalSupport,
     .text = "&Technical Support",
     .statusTip = "Email technical support from Dietorix",
     .run = [](MainWindow& w) { OpenWebLink(WebLink::TechnicalSupport, w.statusBar()); },
     .needsDocument = true},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(int id) {
  const auto* row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const Command& c) { return c.id == id; });
  return row == std::end(kCommands) ? nullptr : row;
}

const std::vector<MenuLayout>& AppMenus() {
  static const std::vector<MenuLayout> kMenus{
      // Print Setup has a name of its own here.
      {"&File",
       {kFileNew,
        kFileOpen,
        kSeparator,
        {kFilePrintSetup, "P&rint Setup..."},
        kSeparator,
        kRecentFilesEntry,
        kImportFoods,
        kSeparator,
        kAppExit}},
      {"&View", {kViewToolbar, kViewStatusBar}},
      {"&Settings", {kGeneralSettings, kHeightWeightTable}},
      {"&Help", {kHelpIndex, kHelpUsing, kSeparator}},
  };
  return kMenus;
}

const std::vector<MenuLayout>& DocumentMenus() {
  static const MenuLayout kZoom{"&Zoom", {kZoomIn, kZoomOut, kZoomToFit}};
  static const std::vector<MenuLayout> kMenus{
      {"&File",
       {kFileNew,
        kFileOpen,
        kFileClose,
        kFileSave,
        kFileSaveAs,
        kSeparator,
        kFilePrint,
        kFilePrintPreview,
        kFilePrintWeek,
        kFilePrintWeekExchanges,
        kFilePrintExchangeList,
        kFilePrintSetup,
        kPrinterFont,
        kPageSetup,
        kSeparator,
        kFileExportMenus,
        kSeparator,
        kRecentFilesEntry,
        kImportFoods,
        kSeparator,
        kAppExit}},
      {"&Edit",
       {kEditUndo, kEditRedo, kSeparator, kFoodSelections, kRecalculateBalance, kBalanceExactly,
        kBalanceAllExactly, kPlanMenus, kResetMenu, kClearMenu, kSeparator, kCalculateDietPlan,
        kSeparator, kNotes}},
      {"Chil&d", {kRecordVisit, kVisits}},
      {"&View",
       {kViewToolbar, kViewStatusBar, kSeparator, kViewWeek, kSeparator, kFirstMenu, kPreviousMenu,
        kNextMenu, kLastMenu, kSeparator, kZoom}},
      {"&Window", {kWindowNew, kWindowCascade, kWindowTile, kWindowArrange, kWindowListEntry}},
      {"&Help",
       {kHelpIndex, kHelpUsing, kSeparator, kAppAbout, kSeparator, kHomePage, kUpgrade,
        kTechnicalSupport}},
  };
  return kMenus;
}

const std::vector<std::vector<int>>& ToolbarGroups() {
  static const std::vector<std::vector<int>> kGroups{
      {kFileNew, kFileOpen, kFileSave},
      {kEditUndo, kEditRedo},
      {kCalculateDietPlan, kNotes},
      {kFoodSelections, kRecalculateBalance, kBalanceExactly},
      {kResetMenu, kClearMenu},
      {kFirstMenu, kPreviousMenu, kNextMenu, kLastMenu, kViewWeek},
      {kFilePrint},
      {kAppAbout, kContextHelp},
  };
  return kGroups;
}

}  // namespace dietorix
