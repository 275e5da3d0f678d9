/*
 * Describes what the user can do as one constant table of commands, and arranges their ids into
 * the menus shown without a document, the menus shown with one, and the toolbar. A row holds the
 * texts, shortcuts and icon of a command and the one callback or help page that carries it out;
 * the layouts refer to rows by id, and FindCommand leads from an id back to its row. Texts are
 * only marked for translation here, under the context "Command", so whoever shows them must
 * translate them with that same context. Nothing in the table or layouts changes at run time; a
 * callback reaches live state through the window passed to it.
 */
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
  // Left edge for the next minimized window, in viewport coordinates. It advances only when a
  // window is placed, so the row starts at the left border whichever frame comes first.
  int x = 0;
  // The order of Frames() becomes the order from left to right.
  for (DocumentWindow* frame : window.Frames()) {
    // Normal and maximized windows keep their place and take up no room in the row, so there is no
    // gap where one is skipped.
    if (!frame->isMinimized()) continue;
    // QMdiArea keeps its subwindows as children of its viewport, so the position counts from the
    // viewport's top left corner, not the main window's. Taking the frame's own height off puts
    // its bottom edge on the viewport's: with a viewport 600 high and a frame 30 high, y is 570.
    // It is worked out anew for each frame, so frames of different heights still line up at the
    // bottom.
    frame->move(x, window.WorkArea()->viewport()->height() - frame->height());
    // The next frame starts where this one ends: three minimized frames, each 160 wide, stand at x
    // = 0, 160 and 320.
    x += frame->width();
  }
}

// In the order the actions are made.
const Command kCommands[] = {
    // File
    {.id = kFileNew,
     .text = QT_TRANSLATE_NOOP("Command", "&New\tCtrl+N"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Create a new document"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "New"),
     .keys = {"Ctrl+N"},
     .icon = ToolbarImage::New,
     .run = [](MainWindow& w) { w.FileNewCommand(); },
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "New: starts a new document for a child, with the defaults of General Settings.")},
    {.id = kFileOpen,
     .text = QT_TRANSLATE_NOOP("Command", "&Open...\tCtrl+O"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Open an existing document"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Open"),
     .keys = {"Ctrl+O"},
     .icon = ToolbarImage::Open,
     .run = [](MainWindow& w) { w.FileOpenCommand(); },
     .whatsThis = QT_TRANSLATE_NOOP("Command", "Open: opens a child's document (.dtx).")},
    {.id = kFileClose,
     .text = QT_TRANSLATE_NOOP("Command", "&Close"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Close the active document"),
     .run = [](MainWindow& w) { w.FileCloseCommand(); },
     .needsDocument = true},
    {.id = kFileSave,
     .text = QT_TRANSLATE_NOOP("Command", "&Save\tCtrl+S"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Save the active document"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Save"),
     .keys = {"Ctrl+S"},
     .icon = ToolbarImage::Save,
     .run = [](MainWindow& w) { w.FileSaveCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Save: writes the document to its file. The old file stays until the new one is "
         "complete.")},
    {.id = kFileSaveAs,
     .text = QT_TRANSLATE_NOOP("Command", "Save &As..."),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Save the active document with a new name"),
     .run = [](MainWindow& w) { w.FileSaveAsCommand(); },
     .needsDocument = true},
    {.id = kFilePrint,
     .text = QT_TRANSLATE_NOOP("Command", "&Print...\tCtrl+P"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Print the active document"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Print"),
     .keys = {"Ctrl+P"},
     .icon = ToolbarImage::Printer,
     .run =
         [](MainWindow& w) {
           // Printing needs the main window's Printing() as well as the form, so this row uses
           // `run` and looks up the frame itself, where a `runOnForm` callback is handed one.
           // ActiveFrame() can give null, and the test turns the command into a no-op then instead
           // of dereferencing it; needsDocument is only data in the row and does not protect this
           // call by itself. The view needs no test of its own, since a DocumentWindow clears its
           // view pointer only in its destructor.
           if (DocumentWindow* frame = w.ActiveFrame()) PrintForm(w.Printing(), *frame->View());
         },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP("Command", "Print: prints the menu shown for the family.")},
    {.id = kFilePrintPreview,
     .text = QT_TRANSLATE_NOOP("Command", "Print Pre&view"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Display full pages"),
     .run =
         [](MainWindow& w) {
           // Preview gets the same two arguments as Print, and Printing() is also what the Printer
           // Setup row calls Setup on. A change in how printing state is handed over therefore has
           // to be made for print, preview and setup together.
           if (DocumentWindow* frame = w.ActiveFrame()) PreviewForm(w.Printing(), *frame->View());
         },
     .needsDocument = true},
    {.id = kFilePrintWeek,
     .text = QT_TRANSLATE_NOOP("Command", "Print &Week..."),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command", "Print the family's booklet: the week, every menu and the shopping list"),
     .run =
         [](MainWindow& w) {
           // Leaves the third argument of PrintWeekForm at its default; the row for the week with
           // exchange lists calls the same function and passes true. A change to that function or
           // its default shows in both commands.
           if (DocumentWindow* frame = w.ActiveFrame()) PrintWeekForm(w.Printing(), *frame->View());
         },
     .needsDocument = true},
    {.id = kFilePrintExchangeList,
     .text = QT_TRANSLATE_NOOP("Command", "Print Exc&hange List..."),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command", "Print, for each food of the menu, the foods that can take its place"),
     .run =
         [](MainWindow& w) {
           // Works on the view of the active window only. When a document has several windows,
           // opened with New Window, the one in front decides which view is handed over, as in the
           // other print rows.
           if (DocumentWindow* frame = w.ActiveFrame())
             PrintExchangeListForm(w.Printing(), *frame->View());
         },
     .needsDocument = true},
    {.id = kFilePrintWeekExchanges,
     .text = QT_TRANSLATE_NOOP("Command", "Print Week with Exchange &Lists..."),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command", "Print the family's booklet with each menu's exchange list after its page"),
     .run =
         [](MainWindow& w) {
           // The true is all that separates this command from Print Week: it asks the same
           // function for each menu's exchange list as well. Dropping it would still compile and
           // would quietly print the plain booklet.
           if (DocumentWindow* frame = w.ActiveFrame())
             PrintWeekForm(w.Printing(), *frame->View(), true);
         },
     .needsDocument = true},
    {.id = kFileExportMenus,
     .text = QT_TRANSLATE_NOOP("Command", "&Export Menus..."),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command",
         "Save the menus as a spreadsheet (CSV or OpenDocument) for a school or a caregiver"),
     .run =
         [](MainWindow& w) {
           // Export takes the view alone. Unlike the print rows it does not touch Printing(), so
           // printer setup has no part in it.
           if (DocumentWindow* frame = w.ActiveFrame()) ExportMenusForm(*frame->View());
         },
     .needsDocument = true},
    {.id = kFilePrintSetup,
     .text = QT_TRANSLATE_NOOP("Command", "P&rinter Setup"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Change the printer and printing options"),
     .run = [](MainWindow& w) { w.Printing().Setup(&w); },
     .needsDocument = true},
    {.id = kPrinterFont,
     .text = QT_TRANSLATE_NOOP("Command", "Printer &Font"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Select the printer font"),
     .runOnForm = [](DocumentWindow& f) { f.View()->PrinterFontCommand(); },
     .needsDocument = true},
    {.id = kPageSetup,
     .text = QT_TRANSLATE_NOOP("Command", "Pa&ge Header\u2026"),  // UTF-8
     .statusTip = QT_TRANSLATE_NOOP("Command", "Page Setup: set page header information"),
     .runOnForm = [](DocumentWindow& f) { f.View()->PageSetupCommand(); },
     .needsDocument = true},
    {.id = kImportFoods,
     .text = QT_TRANSLATE_NOOP("Command", "&Import Foods..."),
     .statusTip =
         QT_TRANSLATE_NOOP("Command", "Bring foods of a food table into the food database"),
     .run = [](MainWindow& w) { w.ImportFoodsCommand(); },
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Import Foods: copies foods of the USDA table or of a CSV food table into a "
         "category of the food database, one serving each.")},
    {.id = kAppExit,
     .text = QT_TRANSLATE_NOOP("Command", "E&xit"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Quit the application; prompts to save documents"),
     .run = [](MainWindow& w) { w.close(); }},

    // Edit and the menu's place in the document. Undo and Redo name the step they take; their
    // text and whether they are usable follow the active document's undo stack.
    {.id = kEditUndo,
     .text = QT_TRANSLATE_NOOP("Command", "&Undo\tCtrl+Z"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Undo the last change of a menu"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Undo"),
     .keys = {"Ctrl+Z"},
     .icon = ToolbarImage::Undo,
     .run = [](MainWindow& w) { w.UndoCommand(false); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Undo: takes back the last change of a menu (grams, foods, balancing, Reset "
         "Menu, Clear Menu, the menu's name), as the menu item names it.")},
    {.id = kEditRedo,
     .text = QT_TRANSLATE_NOOP("Command", "&Redo\tCtrl+Shift+Z"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Redo the change last undone"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Redo"),
     .keys = {"Ctrl+Shift+Z"},
     .icon = ToolbarImage::Redo,
     .run = [](MainWindow& w) { w.UndoCommand(true); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP("Command",
                                    "Redo: makes again the change of a menu that Undo took back.")},
    {.id = kFoodSelections,
     .text = QT_TRANSLATE_NOOP("Command", "&Food Selections\tCtrl+F"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Open food selection window"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Food Selections"),
     .keys = {"Ctrl+F"},
     .icon = ToolbarImage::Apple,
     .runOnForm = [](DocumentWindow& f) { f.View()->FoodSelectionsCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Food Selections: opens the food database to choose the foods of this menu, and "
         "to add, change or remove foods.")},
    {.id = kRecalculateBalance,
     .text = QT_TRANSLATE_NOOP("Command", "&Recalculate Balance\tCtrl+R"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Balance the menu to the selected ratio"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Recalculate Balance"),
     .keys = {"Ctrl+R"},
     .icon = ToolbarImage::Balance,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().RecalculateBalanceCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Recalculate Balance: scales the menu to the meal's calories and moves the grams "
         "towards the allowance, pass by pass, until the ratio lies within 2 % of the "
         "prescription or 100 passes have run. It may stop short: check the totals.")},
    {.id = kBalanceExactly,
     .text = QT_TRANSLATE_NOOP("Command", "Balance E&xactly\tCtrl+Shift+R"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Find whole grams that meet the prescription"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Balance Exactly"),
     .keys = {"Ctrl+Shift+R"},
     .icon = ToolbarImage::BalanceExactly,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().BalanceExactlyCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Balance Exactly: finds whole grams for which the menu's ratio and calories both "
         "lie within 2 % of the prescription, or says why the foods cannot meet it.")},
    {.id = kBalanceAllExactly,
     .text = QT_TRANSLATE_NOOP("Command", "Balance &All Menus Exactly"),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command", "Balance every stored menu exactly to the meal allowance in force"),
     .run = [](MainWindow& w) { w.BalanceAllMenusCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Balance All Menus Exactly: runs Balance Exactly on every menu that holds a "
         "food, then lists which menus meet the prescription and why the others "
         "cannot. One Undo takes all of it back.")},
    {.id = kPlanMenus,
     .text = QT_TRANSLATE_NOOP("Command", "&Plan Menus..."),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command", "Fill menus from the foods the child eats, each meeting the prescription"),
     .run = [](MainWindow& w) { w.PlanMenusCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Plan Menus: fills the menus you name (every empty one at first) from the "
         "foods the child eats, each menu meeting the prescription as Balance Exactly "
         "checks it, with how often a food may appear and how many foods a menu holds "
         "as you set them. One Undo takes all of it back.")},
    {.id = kResetMenu,
     .text = QT_TRANSLATE_NOOP("Command", "Reset &Menu\tALT+R"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Reset the menu"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Reset Menu"),
     .keys = {"Alt+R"},
     .icon = ToolbarImage::LetterR,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().ResetMenuCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Reset Menu: puts every food back to one serving, then scales and balances the "
         "menu again.")},
    {.id = kClearMenu,
     .text = QT_TRANSLATE_NOOP("Command", "C&lear Menu\tALT+C"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Delete all the contents of the current menu"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Clear Menu"),
     .keys = {"Alt+C"},
     .icon = ToolbarImage::WasteBin,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().ClearMenuCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP("Command", "Clear Menu: removes every food from this menu.")},
    {.id = kCalculateDietPlan,
     .text = QT_TRANSLATE_NOOP("Command", "Calculate &Diet Plan\tCtrl+D"),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command", "Reset ketogenic diet and meal allowance based on childs information"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Calculate Diet Plan"),
     .keys = {"Ctrl+D"},
     .icon = ToolbarImage::Calculator,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().CalculateDietPlanCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Calculate Diet Plan: computes the meal allowance from the child's age, weight, "
         "ratio and calories, asking about ideal weight where it matters.")},
    {.id = kNotes,
     .text = QT_TRANSLATE_NOOP("Command", "&Notes\tCtrl+W"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Enter notes about child or diet"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Notes"),
     .keys = {"Ctrl+W"},
     .icon = ToolbarImage::Notepad,
     .runOnForm = [](DocumentWindow& f) { f.View()->NotesCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command", "Notes: the document's free notes, kept with the child's file.")},
    {.id = kFirstMenu,
     .text = QT_TRANSLATE_NOOP("Command", "&First Menu"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "First Menu"),
     .icon = ToolbarImage::First,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().FirstMenuCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP("Command", "First Menu: shows menu 1.")},
    {.id = kPreviousMenu,
     .text = QT_TRANSLATE_NOOP("Command", "&Previous Menu"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Previous Menu"),
     .icon = ToolbarImage::Previous,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().PreviousMenuCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP("Command", "Previous Menu: shows the menu before this one.")},
    {.id = kNextMenu,
     .text = QT_TRANSLATE_NOOP("Command", "&Next Menu"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Next Menu"),
     .icon = ToolbarImage::Next,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().NextMenuCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP("Command", "Next Menu: shows the menu after this one.")},
    {.id = kLastMenu,
     .text = QT_TRANSLATE_NOOP("Command", "&Last Menu"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Last Menu"),
     .icon = ToolbarImage::Last,
     .runOnForm = [](DocumentWindow& f) { f.View()->Form().LastMenuCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Last Menu: moves on from this menu to the first one not yet used (menu 21 at "
         "most).")},

    // Child: the child over time
    {.id = kRecordVisit,
     .text = QT_TRANSLATE_NOOP("Command", "Record &Visit"),
     .statusTip =
         QT_TRANSLATE_NOOP("Command", "Record today's height, weight and prescription as a visit"),
     .run = [](MainWindow& w) { w.RecordVisitCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Record Visit: keeps today's height and weight (in cm and kg) and the "
         "prescription in force as a dated visit of the child. Undo takes it back.")},
    {.id = kVisits,
     .text = QT_TRANSLATE_NOOP("Command", "V&isits..."),
     .statusTip = QT_TRANSLATE_NOOP("Command", "List the child's visits, to edit or remove one"),
     .run = [](MainWindow& w) { w.VisitsCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Visits: the child's recorded visits by date; Edit changes one, Remove takes it "
         "away.")},
    {.id = kPrescriptionSteps,
     .text = QT_TRANSLATE_NOOP("Command", "Prescription &Steps..."),
     .statusTip = QT_TRANSLATE_NOOP("Command",
                                    "Plan the prescription's steps by date and apply the one due"),
     .run = [](MainWindow& w) { w.PrescriptionStepsCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Prescription Steps: a schedule of dated prescriptions (starting the diet, weaning, new "
         "calories). Apply Step makes one the prescription, balances every menu exactly for it "
         "and records a visit, as one step for Undo.")},
    {.id = kDiary,
     .text = QT_TRANSLATE_NOOP("Command", "&Diary..."),
     .statusTip = QT_TRANSLATE_NOOP("Command",
                                    "The family's diary: ketones, seizures and weight day by day"),
     .run = [](MainWindow& w) { w.DiaryCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Diary: the child's days in a table, one row a day: ketones, seizures and their type, "
         "weight and a note. Type into a cell, paste rows copied from a spreadsheet or import a "
         "CSV file; Undo takes each change back.")},

    // View and Window
    {.id = kViewWeek,
     .text = QT_TRANSLATE_NOOP("Command", "&Week\tCtrl+Shift+E"),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command", "Show or hide the week: the menus by day and meal, with the day totals"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Week"),
     .keys = {"Ctrl+Shift+E"},
     .icon = ToolbarImage::Week,
     .runOnForm = [](DocumentWindow& f) { f.ShowWeek(!f.WeekShown()); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Week: shows beside the form the menus as days and meals (menu 1 is day 1 meal "
         "1), each with its foods and whether it meets the prescription, and each day's "
         "totals against the daily allowance. Double-click a menu or press Enter to "
         "open it on the form."),
     .shownOn = [](DocumentWindow& f) { return f.WeekShown(); }},
    {.id = kViewFollowUp,
     .text = QT_TRANSLATE_NOOP("Command", "&Follow-up"),
     .statusTip = QT_TRANSLATE_NOOP(
         "Command", "Show or hide the child over time: growth, ketones, seizures and the ratio"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Follow-up"),
     .run = [](MainWindow& w) { w.FollowUpCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command",
         "Follow-up: shows beside the form the child's weight and height against the WHO "
         "percentile curves, the ketones against their target band, and the seizures per week "
         "against the prescribed ratio, on one time axis. Right-click a plot to export it as PNG "
         "or PDF or to print it."),
     .shownOn = [](DocumentWindow& f) { return f.FollowUpShown(); }},
    {.id = kViewToolbar,
     .text = QT_TRANSLATE_NOOP("Command", "&Toolbar"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Show or hide the toolbar"),
     .toggled =
         [](MainWindow& w, bool on) {
           // `on` is the state wanted, not a request to flip, so a repeated call with the same
           // value changes nothing. The test covers a toggle that arrives while the window has no
           // toolbar, which is then ignored. The status bar row below has no such test because
           // QMainWindow::statusBar() creates a bar when there is none.
           if (w.ToolBar()) w.ToolBar()->setVisible(on);
         },
     .check = Check::Toggle},
    {.id = kViewStatusBar,
     .text = QT_TRANSLATE_NOOP("Command", "&Status Bar"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Show or hide the status bar"),
     .toggled = [](MainWindow& w, bool on) { w.statusBar()->setVisible(on); },
     .check = Check::Toggle},
    {.id = kWindowNew,
     .text = QT_TRANSLATE_NOOP("Command", "&New Window"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Open another window for the active document"),
     .run = [](MainWindow& w) { w.NewWindowCommand(); },
     .needsDocument = true},
    {.id = kWindowCascade,
     .text = QT_TRANSLATE_NOOP("Command", "&Cascade"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Arrange windows so they overlap"),
     .run = [](MainWindow& w) { w.WorkArea()->cascadeSubWindows(); },
     .needsDocument = true},
    {.id = kWindowTile,
     .text = QT_TRANSLATE_NOOP("Command", "&Tile"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Arrange windows as non-overlapping tiles"),
     .run = [](MainWindow& w) { w.WorkArea()->tileSubWindows(); },
     .needsDocument = true},
    // Ctrl and the key that carries "+" without Shift on most keyboards.
    {.id = kZoomIn,
     .text = QT_TRANSLATE_NOOP("Command", "Zoom &In\tCtrl++"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Show the form larger"),
     .keys = {"Ctrl++", "Ctrl+="},
     .run = [](MainWindow& w) { w.ZoomBy(1); },
     .needsDocument = true},
    {.id = kZoomOut,
     .text = QT_TRANSLATE_NOOP("Command", "Zoom &Out\tCtrl+-"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Show the form smaller"),
     .keys = {"Ctrl+-"},
     .run = [](MainWindow& w) { w.ZoomBy(-1); },
     .needsDocument = true},
    {.id = kZoomToFit,
     .text = QT_TRANSLATE_NOOP("Command", "Zoom to &Fit\tCtrl+0"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Show the form as large as the window allows"),
     .keys = {"Ctrl+0"},
     .run = [](MainWindow& w) { w.ZoomBy(0); },
     .needsDocument = true},
    {.id = kWindowArrange,
     .text = QT_TRANSLATE_NOOP("Command", "&Arrange Icons"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Arrange icons at the bottom of the window"),
     .run = ArrangeIcons,
     .needsDocument = true},

    // Settings, offered while no document window is open
    {.id = kGeneralSettings,
     .text = QT_TRANSLATE_NOOP("Command", "&General Settings"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Change the start values of a new child"),
     .run = [](MainWindow& w) { w.GeneralSettingsCommand(); }},
    {.id = kHeightWeightTable,
     .text = QT_TRANSLATE_NOOP("Command", "&Height-Weight Table"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Change the height-weight tables"),
     .run = [](MainWindow& w) { w.HeightWeightTableCommand(); }},

    // Help. F1 and Shift+F1 reach the context help in every window, dialogs included.
    {.id = kHelpIndex,
     .text = QT_TRANSLATE_NOOP("Command", "&Index"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "List Help topics"),
     .helpPage = "index.html"},
    {.id = kHelpUsing,
     .text = QT_TRANSLATE_NOOP("Command", "&Using Help"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Display instructions about how to use help"),
     .helpPage = "using-help.html"},
    {.id = kHelp,
     .text = QT_TRANSLATE_NOOP("Command", "Help"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Display help for current task or command"),
     .keys = {"F1"},
     .run = [](MainWindow& w) { ShowHelpPage(ContextHelpPage(&w)); }},
    {.id = kContextHelp,
     .text = QT_TRANSLATE_NOOP("Command", "Help"),
     .statusTip =
         QT_TRANSLATE_NOOP("Command", "Display help for clicked on buttons, menus and windows"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "Help"),
     .keys = {"Shift+F1"},
     .icon = ToolbarImage::ContextHelp,
     .run = [](MainWindow&) { QWhatsThis::enterWhatsThisMode(); },
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command", "Help mode: click a button, a field or a control to see what it does.")},
    {.id = kAppAbout,
     .text = QT_TRANSLATE_NOOP("Command", "&About Dietorix..."),
     .statusTip =
         QT_TRANSLATE_NOOP("Command", "Display program information, version number and copyright"),
     .toolTip = QT_TRANSLATE_NOOP("Command", "About"),
     .icon = ToolbarImage::QuestionMark,
     .runOnForm = [](DocumentWindow& f) { f.View()->AboutCommand(); },
     .needsDocument = true,
     .whatsThis = QT_TRANSLATE_NOOP(
         "Command", "About: the program's version and the number of foods in the database.")},
    {.id = kHomePage,
     .text = QT_TRANSLATE_NOOP("Command", "&Dietorix Home Page"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Visit the Dietorix web site"),
     .run = [](MainWindow& w) { OpenWebLink(WebLink::HomePage, w.statusBar()); },
     .needsDocument = true},
    {.id = kUpgrade,
     .text = QT_TRANSLATE_NOOP("Command", "U&pgrade"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Upgrade to latest version of Dietorix"),
     .run = [](MainWindow& w) { OpenWebLink(WebLink::Upgrade, w.statusBar()); },
     .needsDocument = true},
    {.id = kTechnicalSupport,
     .text = QT_TRANSLATE_NOOP("Command", "&Technical Support"),
     .statusTip = QT_TRANSLATE_NOOP("Command", "Email technical support from Dietorix"),
     .run = [](MainWindow& w) { OpenWebLink(WebLink::TechnicalSupport, w.statusBar()); },
     .needsDocument = true},
};

}  // namespace

// The span looks straight into the static table, so nothing is copied, and the row order is what a
// caller sees. To add a command, give its row exactly one of run, runOnForm, toggled or helpPage,
// as each present row does, and then name its id in a layout if it is to be seen; Help on F1 has a
// row but stands in no layout. The shortcut after the tab in `text` is only what the menu
// displays, while `keys` holds the real ones, so the two must be kept in step by hand. A key used
// by two active actions becomes ambiguous in Qt and triggers neither.
std::span<const Command> Commands() { return kCommands; }

// Returns a pointer into the static table, which the caller must not delete and may keep, or null
// when no row has this id. The menu layouts also contain kSeparator, kRecentFilesEntry and
// kWindowListEntry, for which the table has no row, and the nested Zoom menu; code that walks a
// layout has to deal with those before it relies on a row.
const Command* FindCommand(int id) {
  // A plain scan from the top, so the table need not be sorted by id and can keep the order its
  // actions are made in. If two rows had the same id, the first would win and the second could not
  // be found here, so ids must stay unique. On a built-in array std::begin gives a plain pointer,
  // which is why the result can be handed out as it is.
  const auto* row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const Command& c) { return c.id == id; });
  // find_if reports a miss as the position one past the last row. That is no command and must not
  // be read, so it becomes null: the id of Save yields the address of its row, an id without a row
  // yields nullptr.
  return row == std::end(kCommands) ? nullptr : row;
}

// The menu bar for a main window without a document. General Settings and Height-Weight Table are
// offered only here: neither DocumentMenus nor the toolbar names them, so they go out of reach
// while a document window is open. A command wanted in both states has to be listed in both
// functions, as New, Open and Toolbar are.
const std::vector<MenuLayout>& AppMenus() {
  // Built on the first call and then kept, so later calls cost nothing and the returned reference
  // stays good until the program ends. An entry is normally a bare id. The braced pair for
  // kFilePrintSetup adds a label for this menu alone, while the id still leads to the same
  // command; DocumentMenus lists the bare id, and the row's own text is "P&rinter Setup".
  static const std::vector<MenuLayout> kMenus{
      // Print Setup has a name of its own here.
      {QT_TRANSLATE_NOOP("Command", "&File"),
       {kFileNew,
        kFileOpen,
        kSeparator,
        {kFilePrintSetup, QT_TRANSLATE_NOOP("Command", "P&rint Setup...")},
        kSeparator,
        kRecentFilesEntry,
        kImportFoods,
        kSeparator,
        kAppExit}},
      {QT_TRANSLATE_NOOP("Command", "&View"), {kViewToolbar, kViewStatusBar}},
      {QT_TRANSLATE_NOOP("Command", "&Settings"), {kGeneralSettings, kHeightWeightTable}},
      {QT_TRANSLATE_NOOP("Command", "&Help"), {kHelpIndex, kHelpUsing, kSeparator}},
  };
  // The list holds source texts, not translated ones, because QT_TRANSLATE_NOOP returns its string
  // unchanged. It therefore does not depend on the language in force at the first call, and the
  // same list serves to build the menus again after a change of language.
  return kMenus;
}

// The menu bar while a document window is open. It adds Edit, Child and Window to File, View and
// Help, and has no Settings menu. kRecentFilesEntry and kWindowListEntry are markers without a
// table row: they hold the place where the recent files and the open windows belong, so moving a
// marker moves that whole block.
const std::vector<MenuLayout>& DocumentMenus() {
  // Zoom is a menu inside the View menu, so it is a layout of its own, named there as one entry.
  // It has to stand before kMenus, whose initializer uses it. Being static too, it is built first
  // and destroyed last, so it outlives the list whether an entry copies the layout or refers to
  // it.
  static const MenuLayout kZoom{QT_TRANSLATE_NOOP("Command", "&Zoom"),
                                {kZoomIn, kZoomOut, kZoomToFit}};
  // The top-level menus answer to Alt with F, E, D, V, W and H. Child is marked at its last
  // letter: Alt+C is the shortcut of Clear Menu, and Alt+R that of Reset Menu, so a new top-level
  // menu should avoid both letters. The sixteen commands of the File menu each have a different
  // underlined letter, for example W for Print Week, L for the week with exchange lists and H for
  // the exchange list alone; pick a free one when adding to it.
  static const std::vector<MenuLayout> kMenus{
      {QT_TRANSLATE_NOOP("Command", "&File"),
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
      {QT_TRANSLATE_NOOP("Command", "&Edit"),
       {kEditUndo, kEditRedo, kSeparator, kFoodSelections, kRecalculateBalance, kBalanceExactly,
        kBalanceAllExactly, kPlanMenus, kResetMenu, kClearMenu, kSeparator, kCalculateDietPlan,
        kSeparator, kNotes}},
      {QT_TRANSLATE_NOOP("Command", "Chil&d"), {kRecordVisit, kVisits, kDiary, kPrescriptionSteps}},
      {QT_TRANSLATE_NOOP("Command", "&View"),
       {kViewToolbar, kViewStatusBar, kSeparator, kViewWeek, kViewFollowUp, kSeparator, kFirstMenu,
        kPreviousMenu, kNextMenu, kLastMenu, kSeparator, kZoom}},
      {QT_TRANSLATE_NOOP("Command", "&Window"),
       {kWindowNew, kWindowCascade, kWindowTile, kWindowArrange, kWindowListEntry}},
      {QT_TRANSLATE_NOOP("Command", "&Help"),
       {kHelpIndex, kHelpUsing, kSeparator, kAppAbout, kSeparator, kHomePage, kUpgrade,
        kTechnicalSupport}},
  };
  // Both menu functions name commands by the same ids, so going from one menu bar to the other
  // changes only where a command appears. Its text, shortcut and callback stay in its single row
  // of the table.
  return kMenus;
}

// The toolbar from first to last button, one inner list for each group of related buttons. Only
// ids are kept here; the picture and tool tip belong to the command's row. Each command listed has
// both an icon and a toolTip there, and a new one needs them too. The Follow-up row, for example,
// has a toolTip but no icon, and is not on the toolbar.
const std::vector<std::vector<int>>& ToolbarGroups() {
  // Plain ints, unlike the menu entries: a group cannot hold a separator, a label of its own or a
  // nested menu. The break between groups lies in the nesting itself, so the eight lists give
  // seven breaks, and moving an id to another list moves its button across a break. Help mode has
  // its only button here, as no menu lists kContextHelp; without it the command would be left with
  // Shift+F1 alone.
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
  // Each id in these groups has a row in the table, so FindCommand returns non-null for all of
  // them. Keep that true when a command is removed: its id must leave the groups and the menus
  // along with its row, because the compiler does not notice an id that has lost its row.
  return kGroups;
}

}  // namespace dietorix
