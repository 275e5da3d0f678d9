<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Balance</name>
    <message>
        <source>a %1:1 ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the meal&apos;s %1 calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add a fat source such as butter or cream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add a food with protein or carbohydrate such as egg or strawberries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu meets %1 and %2 within 2 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The protein allowance cannot be met without going over the calories: the menu gives %1 g of the %2 g allowed; add a protein source such as egg or chicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This menu has no foods: choose them with Food Selections first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no meal calories to balance towards: calculate the diet plan first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no prescribed ratio to balance towards: enter the ratio first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row 1 of this menu is empty, so the menu has no ratio: choose its foods again with Food Selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A food label or the meal allowance holds a figure beyond any real food or diet: check them first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No food on this menu gives fat: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No food on this menu gives protein or carbohydrate, so it has no ratio: add a food such as egg or strawberries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No food on this menu gives calories: check the calories on its food labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even the fattiest food on this menu is too lean for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every food on this menu is fattier than %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One gram of each food on this menu already gives more than %1: remove a food.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within %1 these foods cannot reach %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within %1 these foods cannot come down to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No whole grams of these foods come within 2 % of both %1 and %2: change one of the foods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solver could not settle the grams of this menu: balance it with Recalculate Balance or by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Exactly could not settle this menu in time; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>Date must be in the form mm/dd/yyyy:<byte value="xd"/><byte value="xd"/>04/01/1995, 06.30.2000 or 10-25-2001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The year is out of range:<byte value="xd"/><byte value="xd"/>%1 to %2 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month is out of range:<byte value="xd"/><byte value="xd"/>01 to 12 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day is out of range:<byte value="xd"/><byte value="xd"/>01 to 31 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day is out of range:<byte value="xd"/><byte value="xd"/>01 to 30 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day is out of range:<byte value="xd"/><byte value="xd"/>01 to 29 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The birth date is after today.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New: starts a new document for a child, with the defaults of General Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open: opens a child&apos;s document (.dtx).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save: writes the document to its file. The old file stays until the new one is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print: prints the menu shown for the family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Week...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the family&apos;s booklet: the week, every menu and the shopping list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Exc&amp;hange List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print, for each food of the menu, the foods that can take its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Week with Exchange &amp;Lists...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the family&apos;s booklet with each menu&apos;s exchange list after its page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Menus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the menus as a spreadsheet (CSV or OpenDocument) for a school or a caregiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rinter Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer &amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the printer font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ge Header…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup: set page header information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Foods...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring foods of a food table into the food database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Foods: copies foods of the USDA table or of a CSV food table into a category of the food database, one serving each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change of a menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: takes back the last change of a menu (grams, foods, balancing, Reset Menu, Clear Menu, the menu&apos;s name), as the menu item names it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo: makes again the change of a menu that Undo took back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Food Selections	Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open food selection window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Selections: opens the food database to choose the foods of this menu, and to add, change or remove foods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recalculate Balance	Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance the menu to the selected ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Balance: scales the menu to the meal&apos;s calories and moves the grams towards the allowance, pass by pass, until the ratio lies within 2 % of the prescription or 100 passes have run. It may stop short: check the totals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance E&amp;xactly	Ctrl+Shift+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find whole grams that meet the prescription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Exactly: finds whole grams for which the menu&apos;s ratio and calories both lie within 2 % of the prescription, or says why the foods cannot meet it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance &amp;All Menus Exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance every stored menu exactly to the meal allowance in force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance All Menus Exactly: runs Balance Exactly on every menu that holds a food, then lists which menus meet the prescription and why the others cannot. One Undo takes all of it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plan Menus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill menus from the foods the child eats, each meeting the prescription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Menus: fills the menus you name (every empty one at first) from the foods the child eats, each menu meeting the prescription as Balance Exactly checks it, with how often a food may appear and how many foods a menu holds as you set them. One Undo takes all of it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &amp;Menu	ALT+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Menu: puts every food back to one serving, then scales and balances the menu again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Menu	ALT+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all the contents of the current menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu: removes every food from this menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate &amp;Diet Plan	Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset ketogenic diet and meal allowance based on childs information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Diet Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Diet Plan: computes the meal allowance from the child&apos;s age, weight, ratio and calories, asking about ideal weight where it matters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes	Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter notes about child or diet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes: the document&apos;s free notes, kept with the child&apos;s file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Menu: shows menu 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Menu: shows the menu before this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Menu: shows the menu after this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Menu: moves on from this menu to the first one not yet used (menu 21 at most).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record today&apos;s height, weight and prescription as a visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Visit: keeps today&apos;s height and weight (in cm and kg) and the prescription in force as a dated visit of the child. Undo takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;isits...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the child&apos;s visits, to edit or remove one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visits: the child&apos;s recorded visits by date; Edit changes one, Remove takes it away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Week	Ctrl+Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the week: the menus by day and meal, with the day totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week: shows beside the form the menus as days and meals (menu 1 is day 1 meal 1), each with its foods and whether it meets the prescription, and each day&apos;s totals against the daily allowance. Double-click a menu or press Enter to open it on the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the form larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the form smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit	Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the form as large as the window allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the start values of a new child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height-Weight Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the height-weight tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display instructions about how to use help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for current task or command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help mode: click a button, a field or a control to see what it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Dietorix...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About: the program&apos;s version and the number of foods in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dietorix Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Dietorix web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;pgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to latest version of Dietorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email technical support from Dietorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chil&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo and the step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Dietorix - The Ketogenic Diet Menu Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please name the food table to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 food was imported into %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 foods were imported into %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the figures against the labels of the products the child eats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dairy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Meat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresh F&amp;ruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vegetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prepared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;isc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketogenic Diet Food Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the food database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foods: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character %1 cannot be stored in %2.<byte value="xd"/><byte value="xd"/>Only Western European (Windows-1252) characters can be entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Dietorix document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Girl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Meals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height/Weight Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BOYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &amp;Boys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIRLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &amp;Girls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Unexpected file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occured while writing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occured while reading %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dietorix Files(*.dtx)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Menus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Food</name>
    <message>
        <source>Dairy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresh Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoodSelection</name>
    <message>
        <source>The USDA table could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table gives no %1 figure for this food: it cannot be put on a menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A menu holds six foods at most, and Selections has six.<byte value="xd"/><byte value="xd"/>Remove one of them (&lt;&lt;) to add %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The food database %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing NEW to save!<byte value="xd"/><byte value="xd"/>First edit the Food Label,<byte value="xd"/>then click Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is on the current menu, which keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete<byte value="xd"/>%1 from the<byte value="xd"/>%2 category?%3<byte value="xd"/><byte value="xd"/>You can&apos;t undo this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove<byte value="xd"/>%1 from the<byte value="xd"/>%2 category?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Clipboard Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to paste!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The food you cut could not be put back in the %1 category:<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the dialog anyway and lose this food?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The food you cut was not pasted:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>It is back at the end of the %2 category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Put Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Out of date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This menu was balanced for the meal allowance before the diet plan changed it. Recalculate Balance (Ctrl+R) or Balance Exactly (Ctrl+Shift+R) balances it for the allowance in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character ^ cannot be part of a name: it separates the parts of a stored menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved Character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Girl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories/Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories/Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal allowance protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal allowance fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal allowance carb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal allowance calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dietary units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total carb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child&apos;s Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketogenic Diet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal Allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Meal Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No menu holds a food yet: choose foods with Food Selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1 does not meet the prescription within 2 %. Print the week anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menus %1 do not meet the prescription within 2 %. Print the week anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menus could not be exported to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The sex a new child starts with. Leave both unchosen (Reset) to choose it for each child on the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Selection: choose the foods of this menu from the food database, and add, change or remove foods in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A food category: its foods are listed in Food Choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The foods of the category chosen. Double-click one to add it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The foods chosen for the menu, at most six.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search all foods (Ctrl+K): the foods of every category and of the USDA table whose names hold all the words typed, the database&apos;s first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The foods found. Click one of the database to choose it as from its category, one of the USDA table to see its figures; double-click to add it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serving of the USDA table food, in grams: the Food Label shows its figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USDA table&apos;s household measures of the food: one sets the serving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category Save stores the USDA table food in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Food Label of the food chosen: name, serving in grams, and the protein, fat, carbohydrate and calories of one serving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: puts the selections on the menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add: adds the chosen food to the selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove: takes the chosen food off the selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear: empties the selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete: removes the food from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste: adds the food cut last to this category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut: removes the food from this category, to paste it in another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save: writes the Food Label to the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings: the values a new child&apos;s form starts with. A document that holds its own values keeps them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit a new child&apos;s height is typed in: centimetres or inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit a new child&apos;s weight is typed in: kilograms or pounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meals per day a new child starts with, 1 to 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ketogenic ratio a new child starts with, 1 to 5: grams of fat for each gram of protein and carbohydrate together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance exactly after choosing foods: when Food Selections leaves a menu outside 2 % of the ratio or the calories, Balance Exactly runs on it. Off: the menu stays as Recalculate Balance leaves it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save: keeps these start values. Documents opened or started afterwards use them; the windows open now keep theirs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: closes the dialog; nothing is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset: no sex and no units chosen, 3 meals, ratio 4. Nothing is kept until Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: a warning to change these values only when you know what they do. F1 opens the guide&apos;s page on this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height/Weight Tables: the ideal weight for each height, for boys and for girls, that the diet plan compares the child&apos;s weight with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ideal weight in kilograms of a boy of the height beside it (0 to 100). Heights between two rows take a weight in between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ideal weight in kilograms of a girl of the height beside it (0 to 100). Heights between two rows take a weight in between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Boys: puts the program&apos;s own boys&apos; table back. Nothing is kept until Save Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Girls: puts the program&apos;s own girls&apos; table back. Nothing is kept until Save Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings: keeps both tables. Documents opened afterwards use them; the windows open now keep the tables they have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: closes the dialog; the tables stay as they were. Enter in a table presses Cancel too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Header: up to four lines printed centred at the top of every menu page, for instance the clinic&apos;s name and address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the page header, at most 100 characters. An empty line is left out of the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK: keeps the four lines; every menu printed afterwards begins with them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset: &quot;Ketogenic Diet Menu&quot; on line 1, the other lines empty. Nothing is kept until OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: closes the dialog; the header stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes: free notes about the child or the diet, kept in this child&apos;s document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes. Enter starts a new line; Tab goes on to the buttons. They are saved with the document, not printed on the menus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished: puts the notes in the document. Save the document to keep them in its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase: empties the notes. Finished keeps them empty; Cancel keeps them as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: the notes stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Documents: documents whose unsaved changes were kept when Dietorix last ended without closing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each document: its file (or its untitled name), the child&apos;s name in it, and the time of the last change kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover: opens each document with its changes, under its own file name. Nothing is written to its file until you save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard: removes the kept changes, after asking. The documents&apos; files stay as they were saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later: keeps the changes; they are offered again the next time Dietorix starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About: the program&apos;s name and version, and the number of foods in its food database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of foods in the food database (sr.dat) of the folder the program works in. 0: the program found no food database there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Font: the font the menus of this document window are printed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typeface the menus are printed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The style of the typeface: regular, bold, italic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size, in points, the menus are printed at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sample of the font chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists only the typefaces that hold the letters of a writing system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK: this document window prints in the font chosen from now on, and windows opened afterwards take it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: the print font stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The child&apos;s name, as printed on the menus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The child&apos;s date of birth (mm/dd/yy). The age sets the calories per kilogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The child&apos;s height, in the unit chosen beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The child&apos;s weight, in the unit chosen beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prescribed ratio, 1 to 5: grams of fat for each gram of protein and carbohydrate together. A ratio that leaves too little energy for the child&apos;s protein is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of meals per day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories per kilogram of body weight per day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories per day; the meal allowance is this divided over the meals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meal allowance: protein, fat, carbohydrate and calories of one meal, computed by Calculate Diet Plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The child&apos;s sex, used with the height-weight tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit of the height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit of the weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the menu shown (1 to 21).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu&apos;s name, printed above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ratio the menu&apos;s foods reach now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the menu&apos;s ratio and calories are from the prescription, in percent, and whether both are within 2 %. Balance Exactly brings a menu within them when its foods allow it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prescription in dietary units: the calories of one unit (9 times the ratio plus 4), the units of the day and of one meal, and the day&apos;s fat, protein and carbohydrate. It shows the meal allowance another way and changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu&apos;s totals over its six rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A food of the menu, put there with Food Selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The food&apos;s grams and what they give: protein, fat, carbohydrate and calories. Type grams to change them, or let Recalculate Balance set them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program could not be started for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Prescription dialog: the prescription kind (classic, MCT oil or modified Atkins), the protein floor and the carbohydrate the child takes in medicines and supplements.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Stop!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>This menu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kgs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child&apos;s Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthdate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Girl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketogenic Diet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal Allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories/Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories/Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Meal Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Menu Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Ratio For This Menu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This menu for use only at the direction of a physician.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>The height you entered is out of range for the height-weight<byte value="xd"/>table. Diet calculations will be computed based on<byte value="xd"/>the child&apos;s actual weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height-Weight Table Advisory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The actual weight you entered, exceeds the ideal weight<byte value="xd"/>from the height-weight table.<byte value="xd"/><byte value="xd"/>Click OK to use the ideal weight for diet calculations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal weight from the table: %1 kg.<byte value="xd"/>The child&apos;s weight: %2 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the child&apos;s information, ratio, and meals...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Meal Allowance!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the child&apos;s name first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the child&apos;s birth date first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete the child&apos;s birth date first (mm/dd/yyyy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Boy or Girl first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the child&apos;s height first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose centimeters or inches first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the child&apos;s weight first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose kilograms or pounds first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the ratio first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the meals per day first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionDialog</name>
    <message>
        <source>&amp;Classic (the ratio of the diet plan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;MCT oil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified &amp;Atkins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the day&apos;s energy (30 to 60 %):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net carbohydrate a day (g, 10 to 20 to start):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least energy from fat (%):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dietorix menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Exchange List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This menu holds no food: there is no exchange list to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>no food gives fat; add a fat source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no food gives protein or carbohydrate; add a food such as egg or strawberries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no food gives calories; check its food labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even the fattiest food is too lean; add a fat source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even the leanest food is too fat; add a food with protein or carbohydrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one gram of each food already gives more than %1 calories; remove a food.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>within %1 calories its foods stay too lean; add a fat source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>within %1 calories its foods stay too fat; add a food with protein or carbohydrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no whole grams of its foods come within 2 %; change one of the foods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the solver could not settle its grams; balance it by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row 1 is empty; choose its foods again with Food Selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a food label or the meal allowance holds a figure beyond any real food or diet; check them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within 2 %: ratio %1 %, calories %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside 2 %: ratio %1 %, calories %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1 has no food in row 1: choose its foods with Food Selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1 has no prescription to meet: calculate the diet plan first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1 meets %2 and %3 calories within 2 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1 cannot meet %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio %1 is %2 % below %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio %1 is %2 % above %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calories %1 are %2 % below %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calories %1 are %2 % above %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1: %2. Balance Exactly (Ctrl+Shift+R) can meet it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % below the prescribed ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % above the prescribed ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % below the prescribed calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % above the prescribed calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1 is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Print it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu %1 meets its %2 prescription.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Visits</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>Menu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row 1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no prescription yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 of %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a whole day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No menu of this document holds a food yet. Choose the foods of a menu with Food Selections (Ctrl+F); the week fills as the menus are stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stored menu no longer meets the prescription: Edit &gt; Balance All Menus Exactly balances them for the allowance in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stored menus no longer meet the prescription: Edit &gt; Balance All Menus Exactly balances them for the allowance in force.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Balance All Menus Exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance All Menus Exactly: runs Balance Exactly on every menu that holds a food, then lists which menus meet the prescription and why the others cannot. One Undo takes all of it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The week: a row a day, a column a meal, each cell a stored menu with its foods and whether it meets the prescription; the last column holds the day&apos;s totals against the daily allowance. Double-click a menu or press Enter to open it on the form.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::AboutDialog</name>
    <message>
        <source>Dietorix icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Foods)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::ExchangeDialog</name>
    <message>
        <source>Replace With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foods that can take the place of %1 (%2), the other foods moving at most %3 g each:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only foods whose names hold these words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for foods...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking at food %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USDA table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No food of the food database or the USDA table can take its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 foods can take its place, best first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::FoodSelectionDialog</name>
    <message>
        <source>Food Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food &amp;Choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search all foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the food database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the USDA table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No food holds all these words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More foods of the table hold them: type another word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words of a food&apos;s name (Ctrl+K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servin&amp;g (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Household measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save into categor&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USDA table: %1  (NDB %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grams typed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::GeneralSettingsDialog</name>
    <message>
        <source>Diet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance e&amp;xactly after choosing foods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::HeightWeightDialog</name>
    <message>
        <source>Heights:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights: (Kilograms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos; weight at %2 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Girls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may change the program defaults for the
height vs. weight values but, any changes
must first be saved in order to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::HelpWindow</name>
    <message>
        <source>Dietorix Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words to find in the guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the guide&apos;s contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes back to the page shown before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes forward again after Back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type words and press Enter to find the pages of the guide that hold them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds the next place of the search text on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page of the guide. Click a link to follow it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pages found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages that hold the words searched for, the best first. Click one to read it with the words marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the words to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page of the guide holds &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::ImportFoodsDialog</name>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the USDA table: 01053 11233 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the table&apos;s header says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: the fibre is in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net: the fibre is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NDB numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Serving (g):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;rbohydrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures per 100 g. The USDA table (ABBREV.txt) needs the NDB numbers of the foods; a CSV table&apos;s header names its columns (F1 tells how).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of the food table: the USDA table (ABBREV.txt) or a CSV table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse: chooses the food table&apos;s file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NDB numbers of the USDA table foods to import, between spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category the foods are imported into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serving in grams each food is stored with; the table&apos;s figures per 100 g are scaled to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the table&apos;s carbohydrate holds the fibre; the food database keeps net carbohydrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import: adds the foods to the food database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: imports nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food tables (*.csv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::MainWindow</name>
    <message>
        <source>Balance All Menus Exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::MenuFormWidget</name>
    <message>
        <source>Prescription...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prescription kind (classic, MCT oil or modified Atkins), the protein floor and the carbohydrate from medicines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::NotesDialog</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::PageHeaderDialog</name>
    <message>
        <source>Line &amp;%1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::PlanMenusDialog</name>
    <message>
        <source>Plan Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food the child eats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role in a meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for instance 1-7,9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meals of a day must &amp;differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menus to fill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A food at most, per &amp;day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A food at most, per &amp;week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Foods per menu at most:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menus to fill: menus 1 to 21, such as 1-7,9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::PrescriptionDialog</name>
    <message>
        <source>Prescription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription kind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dietorix::RecoverDialog</name>
    <message>
        <source>Dietorix ended without closing these documents. Their unsaved changes were kept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
