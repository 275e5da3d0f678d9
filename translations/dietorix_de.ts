<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Balance</name>
    <message>
        <source>a %1:1 ratio</source>
        <translation>ein Verhältnis von %1:1</translation>
    </message>
    <message>
        <source>the meal's %1 calories</source>
        <translation>die %1 Kalorien der Mahlzeit</translation>
    </message>
    <message>
        <source>add a fat source such as butter or cream.</source>
        <translation>fügen Sie eine Fettquelle wie Butter oder Sahne hinzu.</translation>
    </message>
    <message>
        <source>add a food with protein or carbohydrate such as egg or strawberries.</source>
        <translation>fügen Sie ein Nahrungsmittel mit Eiweiß oder Kohlenhydraten wie Ei oder Erdbeeren hinzu.</translation>
    </message>
    <message>
        <source>The menu meets %1 and %2 within 2 %.</source>
        <translation>Das Menü erreicht %1 und %2 innerhalb von 2 %.</translation>
    </message>
    <message>
        <source>The protein allowance cannot be met without going over the calories: the menu gives %1 g of the %2 g allowed; add a protein source such as egg or chicken.</source>
        <translation>Die Eiweißzuteilung kann nicht erreicht werden, ohne die Kalorien zu überschreiten: das Menü gibt %1 g der erlaubten %2 g; fügen Sie eine Eiweißquelle wie Ei oder Huhn hinzu.</translation>
    </message>
    <message>
        <source>This menu has no foods: choose them with Food Selections first.</source>
        <translation>Dieses Menü hat keine Nahrungsmittel: wählen Sie sie zuerst mit der Nahrungsmittelauswahl.</translation>
    </message>
    <message>
        <source>There are no meal calories to balance towards: calculate the diet plan first.</source>
        <translation>Es gibt keine Mahlzeitenkalorien, auf die ausgeglichen werden kann: berechnen Sie zuerst den Diätplan.</translation>
    </message>
    <message>
        <source>There is no prescribed ratio to balance towards: enter the ratio first.</source>
        <translation>Es gibt kein verordnetes Verhältnis, auf das ausgeglichen werden kann: geben Sie zuerst das Verhältnis ein.</translation>
    </message>
    <message>
        <source>Row 1 of this menu is empty, so the menu has no ratio: choose its foods again with Food Selections.</source>
        <translation>Zeile 1 dieses Menüs ist leer, daher hat das Menü kein Verhältnis: wählen Sie seine Nahrungsmittel erneut mit der Nahrungsmittelauswahl.</translation>
    </message>
    <message>
        <source>A food label or the meal allowance holds a figure beyond any real food or diet: check them first.</source>
        <translation>Ein Nahrungsmitteletikett oder die Mahlzeitenzuteilung enthält eine Zahl jenseits jedes echten Nahrungsmittels oder jeder Diät: prüfen Sie sie zuerst.</translation>
    </message>
    <message>
        <source>No food on this menu gives fat: %1</source>
        <translation>Kein Nahrungsmittel dieses Menüs liefert Fett: %1</translation>
    </message>
    <message>
        <source>No food on this menu gives protein or carbohydrate, so it has no ratio: add a food such as egg or strawberries.</source>
        <translation>Kein Nahrungsmittel dieses Menüs liefert Eiweiß oder Kohlenhydrate, daher hat es kein Verhältnis: fügen Sie ein Nahrungsmittel wie Ei oder Erdbeeren hinzu.</translation>
    </message>
    <message>
        <source>No food on this menu gives calories: check the calories on its food labels.</source>
        <translation>Kein Nahrungsmittel dieses Menüs liefert Kalorien: prüfen Sie die Kalorien auf seinen Nahrungsmitteletiketten.</translation>
    </message>
    <message>
        <source>Even the fattiest food on this menu is too lean for %1: %2</source>
        <translation>Selbst das fetteste Nahrungsmittel dieses Menüs ist zu mager für %1: %2</translation>
    </message>
    <message>
        <source>Every food on this menu is fattier than %1: %2</source>
        <translation>Jedes Nahrungsmittel dieses Menüs ist fetter als %1: %2</translation>
    </message>
    <message>
        <source>One gram of each food on this menu already gives more than %1: remove a food.</source>
        <translation>Ein Gramm jedes Nahrungsmittels dieses Menüs gibt schon mehr als %1: entfernen Sie ein Nahrungsmittel.</translation>
    </message>
    <message>
        <source>Within %1 these foods cannot reach %2: %3</source>
        <translation>Innerhalb von %1 erreichen diese Nahrungsmittel %2 nicht: %3</translation>
    </message>
    <message>
        <source>Within %1 these foods cannot come down to %2: %3</source>
        <translation>Innerhalb von %1 kommen diese Nahrungsmittel nicht auf %2 herunter: %3</translation>
    </message>
    <message>
        <source>No whole grams of these foods come within 2 % of both %1 and %2: change one of the foods.</source>
        <translation>Keine ganzen Gramm dieser Nahrungsmittel liegen innerhalb von 2 % von %1 und %2: ändern Sie eines der Nahrungsmittel.</translation>
    </message>
    <message>
        <source>The solver could not settle the grams of this menu: balance it with Recalculate Balance or by hand.</source>
        <translation>Der Löser konnte die Gramm dieses Menüs nicht festlegen: gleichen Sie es mit Ausgleich neu berechnen oder von Hand aus.</translation>
    </message>
    <message>
        <source>Balance Exactly could not settle this menu in time; nothing was changed.</source>
        <translation>Exakt ausgleichen konnte dieses Menü nicht rechtzeitig einrichten; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>Date must be in the form mm/dd/yyyy:<byte value="xd" /><byte value="xd" />04/01/1995, 06.30.2000 or 10-25-2001</source>
        <translation>Das Datum muss die Form MM/TT/JJJJ haben:&#13;&#13;04/01/1995, 06.30.2000 oder 10-25-2001</translation>
    </message>
    <message>
        <source>The year is out of range:<byte value="xd" /><byte value="xd" />%1 to %2 only.</source>
        <translation>Das Jahr liegt außerhalb des Bereichs:&#13;&#13;nur %1 bis %2.</translation>
    </message>
    <message>
        <source>The month is out of range:<byte value="xd" /><byte value="xd" />01 to 12 only.</source>
        <translation>Der Monat liegt außerhalb des Bereichs:&#13;&#13;nur 01 bis 12.</translation>
    </message>
    <message>
        <source>The day is out of range:<byte value="xd" /><byte value="xd" />01 to 31 only.</source>
        <translation>Der Tag liegt außerhalb des Bereichs:&#13;&#13;nur 01 bis 31.</translation>
    </message>
    <message>
        <source>The day is out of range:<byte value="xd" /><byte value="xd" />01 to 30 only.</source>
        <translation>Der Tag liegt außerhalb des Bereichs:&#13;&#13;nur 01 bis 30.</translation>
    </message>
    <message>
        <source>The day is out of range:<byte value="xd" /><byte value="xd" />01 to 29 only.</source>
        <translation>Der Tag liegt außerhalb des Bereichs:&#13;&#13;nur 01 bis 29.</translation>
    </message>
    <message>
        <source>The birth date is after today.</source>
        <translation>Das Geburtsdatum liegt nach heute.</translation>
    </message>
    <message>
        <source>Date must be in the form dd.mm.yyyy:<byte value="xd" /><byte value="xd" />01.04.1995, 30.06.2000 or 25.10.2001</source>
        <translation>Das Datum muss die Form TT.MM.JJJJ haben:&#13;&#13;01.04.1995, 30.06.2000 oder 25.10.2001</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Food Selections</source>
        <translation>Nahrungsmittelauswahl</translation>
    </message>
    <message>
        <source>Recalculate Balance</source>
        <translation>Ausgleich neu berechnen</translation>
    </message>
    <message>
        <source>Balance Exactly</source>
        <translation>Exakt ausgleichen</translation>
    </message>
    <message>
        <source>Reset Menu</source>
        <translation>Menü zurücksetzen</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>Plan Menus</source>
        <translation>Menüs planen</translation>
    </message>
    <message>
        <source>Replace Food</source>
        <translation>Nahrungsmittel ersetzen</translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation>Menüname</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New: starts a new document for a child, with the defaults of General Settings.</source>
        <translation>Neu: beginnt ein neues Dokument für ein Kind, mit den Vorgaben der Allgemeinen Einstellungen.</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open: opens a child's document (.dtx).</source>
        <translation>Öffnen: öffnet das Dokument eines Kindes (.dtx).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Das aktive Dokument schließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save: writes the document to its file. The old file stays until the new one is complete.</source>
        <translation>Speichern: schreibt das Dokument in seine Datei. Die alte Datei bleibt, bis die neue vollständig ist.</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print: prints the menu shown for the family.</source>
        <translation>Drucken: druckt das gezeigte Menü für die Familie.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print &amp;Week...</source>
        <translation>&amp;Woche drucken...</translation>
    </message>
    <message>
        <source>Print the family's booklet: the week, every menu and the shopping list</source>
        <translation>Das Heft der Familie drucken: die Woche, jedes Menü und die Einkaufsliste</translation>
    </message>
    <message>
        <source>Print Exc&amp;hange List...</source>
        <translation>&amp;Austauschliste drucken...</translation>
    </message>
    <message>
        <source>Print, for each food of the menu, the foods that can take its place</source>
        <translation>Für jedes Nahrungsmittel des Menüs die Nahrungsmittel drucken, die seinen Platz einnehmen können</translation>
    </message>
    <message>
        <source>Print Week with Exchange &amp;Lists...</source>
        <translation>Woche mi&amp;t Austauschlisten drucken...</translation>
    </message>
    <message>
        <source>Print the family's booklet with each menu's exchange list after its page</source>
        <translation>Das Heft der Familie drucken, mit der Austauschliste jedes Menüs nach seiner Seite</translation>
    </message>
    <message>
        <source>&amp;Export Menus...</source>
        <translation>Menüs e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the menus as a spreadsheet (CSV or OpenDocument) for a school or a caregiver</source>
        <translation>Die Menüs als Tabelle (CSV oder OpenDocument) für eine Schule oder eine Betreuungsperson speichern</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup</source>
        <translation>Druckerein&amp;richtung</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Den Drucker und die Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Printer &amp;Font</source>
        <translation>Druckersc&amp;hrift</translation>
    </message>
    <message>
        <source>Select the printer font</source>
        <translation>Die Druckerschrift wählen</translation>
    </message>
    <message>
        <source>Pa&amp;ge Header…</source>
        <translation>Seiten&amp;kopf…</translation>
    </message>
    <message>
        <source>Page Setup: set page header information</source>
        <translation>Seite einrichten: die Angaben des Seitenkopfs festlegen</translation>
    </message>
    <message>
        <source>&amp;Import Foods...</source>
        <translation>Nahrungsmittel &amp;importieren...</translation>
    </message>
    <message>
        <source>Bring foods of a food table into the food database</source>
        <translation>Nahrungsmittel einer Nährwerttabelle in die Nahrungsmitteldatenbank holen</translation>
    </message>
    <message>
        <source>Import Foods: copies foods of the USDA table or of a CSV food table into a category of the food database, one serving each.</source>
        <translation>Nahrungsmittel importieren: kopiert Nahrungsmittel der USDA-Tabelle oder einer CSV-Nährwerttabelle in eine Kategorie der Nahrungsmitteldatenbank, je eine Portion.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Die Anwendung beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>Undo the last change of a menu</source>
        <translation>Die letzte Änderung eines Menüs rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo: takes back the last change of a menu (grams, foods, balancing, Reset Menu, Clear Menu, the menu's name), as the menu item names it.</source>
        <translation>Rückgängig: nimmt die letzte Änderung eines Menüs zurück (Gramm, Nahrungsmittel, Ausgleich, Menü zurücksetzen, Menü leeren, den Menünamen), wie der Menüeintrag sie nennt.</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Wiederholen	Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo: makes again the change of a menu that Undo took back.</source>
        <translation>Wiederholen: macht die Änderung eines Menüs erneut, die Rückgängig zurückgenommen hat.</translation>
    </message>
    <message>
        <source>&amp;Food Selections	Ctrl+F</source>
        <translation>&amp;Nahrungsmittelauswahl	Strg+F</translation>
    </message>
    <message>
        <source>Open food selection window</source>
        <translation>Das Fenster der Nahrungsmittelauswahl öffnen</translation>
    </message>
    <message>
        <source>Food Selections: opens the food database to choose the foods of this menu, and to add, change or remove foods.</source>
        <translation>Nahrungsmittelauswahl: öffnet die Nahrungsmitteldatenbank, um die Nahrungsmittel dieses Menüs zu wählen und Nahrungsmittel hinzuzufügen, zu ändern oder zu entfernen.</translation>
    </message>
    <message>
        <source>&amp;Recalculate Balance	Ctrl+R</source>
        <translation>Ausgleich neu &amp;berechnen	Strg+R</translation>
    </message>
    <message>
        <source>Balance the menu to the selected ratio</source>
        <translation>Das Menü auf das gewählte Verhältnis ausgleichen</translation>
    </message>
    <message>
        <source>Recalculate Balance: scales the menu to the meal's calories and moves the grams towards the allowance, pass by pass, until the ratio lies within 2 % of the prescription or 100 passes have run. It may stop short: check the totals.</source>
        <translation>Ausgleich neu berechnen: skaliert das Menü auf die Kalorien der Mahlzeit und verschiebt die Gramm zur Zuteilung hin, Durchgang für Durchgang, bis das Verhältnis innerhalb von 2 % der Verordnung liegt oder 100 Durchgänge gelaufen sind. Es kann zu früh aufhören: prüfen Sie die Summen.</translation>
    </message>
    <message>
        <source>Balance E&amp;xactly	Ctrl+Shift+R</source>
        <translation>E&amp;xakt ausgleichen	Strg+Umschalt+R</translation>
    </message>
    <message>
        <source>Find whole grams that meet the prescription</source>
        <translation>Ganze Gramm finden, die die Verordnung erfüllen</translation>
    </message>
    <message>
        <source>Balance Exactly: finds whole grams for which the menu's ratio and calories both lie within 2 % of the prescription, or says why the foods cannot meet it.</source>
        <translation>Exakt ausgleichen: findet ganze Gramm, bei denen Verhältnis und Kalorien des Menüs beide innerhalb von 2 % der Verordnung liegen, oder sagt, warum die Nahrungsmittel sie nicht erfüllen können.</translation>
    </message>
    <message>
        <source>Balance &amp;All Menus Exactly</source>
        <translation>&amp;Alle Menüs exakt ausgleichen</translation>
    </message>
    <message>
        <source>Balance every stored menu exactly to the meal allowance in force</source>
        <translation>Jedes gespeicherte Menü exakt auf die geltende Mahlzeitenzuteilung ausgleichen</translation>
    </message>
    <message>
        <source>Balance All Menus Exactly: runs Balance Exactly on every menu that holds a food, then lists which menus meet the prescription and why the others cannot. One Undo takes all of it back.</source>
        <translation>Alle Menüs exakt ausgleichen: führt Exakt ausgleichen für jedes Menü aus, das ein Nahrungsmittel enthält, und listet dann auf, welche Menüs die Verordnung erfüllen und warum die anderen es nicht können. Ein einziges Rückgängig nimmt alles zurück.</translation>
    </message>
    <message>
        <source>&amp;Plan Menus...</source>
        <translation>Menüs &amp;planen...</translation>
    </message>
    <message>
        <source>Fill menus from the foods the child eats, each meeting the prescription</source>
        <translation>Menüs aus den Nahrungsmitteln füllen, die das Kind isst, jedes die Verordnung erfüllend</translation>
    </message>
    <message>
        <source>Plan Menus: fills the menus you name (every empty one at first) from the foods the child eats, each menu meeting the prescription as Balance Exactly checks it, with how often a food may appear and how many foods a menu holds as you set them. One Undo takes all of it back.</source>
        <translation>Menüs planen: füllt die Menüs, die Sie nennen (zuerst jedes leere), aus den Nahrungsmitteln, die das Kind isst; jedes Menü erfüllt die Verordnung so, wie Exakt ausgleichen sie prüft, und wie oft ein Nahrungsmittel vorkommen darf und wie viele Nahrungsmittel ein Menü enthält, legen Sie fest. Ein einziges Rückgängig nimmt alles zurück.</translation>
    </message>
    <message>
        <source>Reset &amp;Menu	ALT+R</source>
        <translation>Menü &amp;zurücksetzen	Alt+R</translation>
    </message>
    <message>
        <source>Reset the menu</source>
        <translation>Das Menü zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Menu: puts every food back to one serving, then scales and balances the menu again.</source>
        <translation>Menü zurücksetzen: setzt jedes Nahrungsmittel auf eine Portion zurück, skaliert das Menü dann und gleicht es erneut aus.</translation>
    </message>
    <message>
        <source>C&amp;lear Menu	ALT+C</source>
        <translation>Menü &amp;leeren	Alt+C</translation>
    </message>
    <message>
        <source>Delete all the contents of the current menu</source>
        <translation>Den ganzen Inhalt des aktuellen Menüs löschen</translation>
    </message>
    <message>
        <source>Clear Menu: removes every food from this menu.</source>
        <translation>Menü leeren: entfernt jedes Nahrungsmittel aus diesem Menü.</translation>
    </message>
    <message>
        <source>Calculate &amp;Diet Plan	Ctrl+D</source>
        <translation>&amp;Diätplan berechnen	Strg+D</translation>
    </message>
    <message>
        <source>Reset ketogenic diet and meal allowance based on childs information</source>
        <translation>Ketogene Diät und Mahlzeitenzuteilung aus den Angaben zum Kind neu berechnen</translation>
    </message>
    <message>
        <source>Calculate Diet Plan</source>
        <translation>Diätplan berechnen</translation>
    </message>
    <message>
        <source>Calculate Diet Plan: computes the meal allowance from the child's age, weight, ratio and calories, asking about ideal weight where it matters.</source>
        <translation>Diätplan berechnen: berechnet die Mahlzeitenzuteilung aus Alter, Gewicht, Verhältnis und Kalorien des Kindes und fragt nach dem Idealgewicht, wo es darauf ankommt.</translation>
    </message>
    <message>
        <source>&amp;Notes	Ctrl+W</source>
        <translation>N&amp;otizen	Strg+W</translation>
    </message>
    <message>
        <source>Enter notes about child or diet</source>
        <translation>Notizen zum Kind oder zur Diät eingeben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes: the document's free notes, kept with the child's file.</source>
        <translation>Notizen: die freien Notizen des Dokuments, mit der Datei des Kindes gehalten.</translation>
    </message>
    <message>
        <source>&amp;First Menu</source>
        <translation>&amp;Erstes Menü</translation>
    </message>
    <message>
        <source>First Menu</source>
        <translation>Erstes Menü</translation>
    </message>
    <message>
        <source>First Menu: shows menu 1.</source>
        <translation>Erstes Menü: zeigt Menü 1.</translation>
    </message>
    <message>
        <source>&amp;Previous Menu</source>
        <translation>&amp;Voriges Menü</translation>
    </message>
    <message>
        <source>Previous Menu</source>
        <translation>Voriges Menü</translation>
    </message>
    <message>
        <source>Previous Menu: shows the menu before this one.</source>
        <translation>Voriges Menü: zeigt das Menü vor diesem.</translation>
    </message>
    <message>
        <source>&amp;Next Menu</source>
        <translation>&amp;Nächstes Menü</translation>
    </message>
    <message>
        <source>Next Menu</source>
        <translation>Nächstes Menü</translation>
    </message>
    <message>
        <source>Next Menu: shows the menu after this one.</source>
        <translation>Nächstes Menü: zeigt das Menü nach diesem.</translation>
    </message>
    <message>
        <source>&amp;Last Menu</source>
        <translation>&amp;Letztes Menü</translation>
    </message>
    <message>
        <source>Last Menu</source>
        <translation>Letztes Menü</translation>
    </message>
    <message>
        <source>Last Menu: moves on from this menu to the first one not yet used (menu 21 at most).</source>
        <translation>Letztes Menü: geht von diesem Menü weiter zum ersten noch nicht benutzten (höchstens Menü 21).</translation>
    </message>
    <message>
        <source>Record &amp;Visit</source>
        <translation>Besuch &amp;erfassen</translation>
    </message>
    <message>
        <source>Record today's height, weight and prescription as a visit</source>
        <translation>Heutige Größe, Gewicht und Verordnung als Besuch erfassen</translation>
    </message>
    <message>
        <source>Record Visit: keeps today's height and weight (in cm and kg) and the prescription in force as a dated visit of the child. Undo takes it back.</source>
        <translation>Besuch erfassen: hält die heutige Größe und das Gewicht (in cm und kg) und die geltende Verordnung als datierten Besuch des Kindes fest. Rückgängig nimmt ihn zurück.</translation>
    </message>
    <message>
        <source>V&amp;isits...</source>
        <translation>&amp;Besuche...</translation>
    </message>
    <message>
        <source>List the child's visits, to edit or remove one</source>
        <translation>Die Besuche des Kindes auflisten, um einen zu bearbeiten oder zu entfernen</translation>
    </message>
    <message>
        <source>Visits: the child's recorded visits by date; Edit changes one, Remove takes it away.</source>
        <translation>Besuche: die erfassten Besuche des Kindes nach Datum; Bearbeiten ändert einen, Entfernen nimmt ihn weg.</translation>
    </message>
    <message>
        <source>&amp;Week	Ctrl+Shift+E</source>
        <translation>&amp;Woche	Strg+Umschalt+E</translation>
    </message>
    <message>
        <source>Show or hide the week: the menus by day and meal, with the day totals</source>
        <translation>Die Woche zeigen oder verbergen: die Menüs nach Tag und Mahlzeit, mit den Tagessummen</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Week: shows beside the form the menus as days and meals (menu 1 is day 1 meal 1), each with its foods and whether it meets the prescription, and each day's totals against the daily allowance. Double-click a menu or press Enter to open it on the form.</source>
        <translation>Woche: zeigt neben dem Formular die Menüs als Tage und Mahlzeiten (Menü 1 ist Tag 1 Mahlzeit 1), jedes mit seinen Nahrungsmitteln und ob es die Verordnung erfüllt, und die Summen jedes Tages gegenüber der Tageszuteilung. Doppelklicken Sie auf ein Menü oder drücken Sie Eingabe, um es im Formular zu öffnen.</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Symbolleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Open another window for the active document</source>
        <translation>Ein weiteres Fenster für das aktive Dokument öffnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Neben&amp;einander</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Fenster als nicht überlappende Kacheln anordnen</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Vergrößern	Strg++</translation>
    </message>
    <message>
        <source>Show the form larger</source>
        <translation>Das Formular größer zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Ver&amp;kleinern	Strg+-</translation>
    </message>
    <message>
        <source>Show the form smaller</source>
        <translation>Das Formular kleiner zeigen</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit	Ctrl+0</source>
        <translation>&amp;An Fenster anpassen	Strg+0</translation>
    </message>
    <message>
        <source>Show the form as large as the window allows</source>
        <translation>Das Formular so groß zeigen, wie das Fenster es erlaubt</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Symbole am unteren Rand des Fensters anordnen</translation>
    </message>
    <message>
        <source>&amp;General Settings</source>
        <translation>&amp;Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Change the start values of a new child</source>
        <translation>Die Startwerte eines neuen Kindes ändern</translation>
    </message>
    <message>
        <source>&amp;Height-Weight Table</source>
        <translation>&amp;Größen-Gewichts-Tabelle</translation>
    </message>
    <message>
        <source>Change the height-weight tables</source>
        <translation>Die Größen-Gewichts-Tabellen ändern</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation>Hilfethemen auflisten</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Hilfe benutzen</translation>
    </message>
    <message>
        <source>Display instructions about how to use help</source>
        <translation>Anleitung zur Benutzung der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum aktuellen Befehl anzeigen</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen</translation>
    </message>
    <message>
        <source>Help mode: click a button, a field or a control to see what it does.</source>
        <translation>Hilfemodus: klicken Sie auf eine Schaltfläche, ein Feld oder ein Steuerelement, um zu sehen, was es tut.</translation>
    </message>
    <message>
        <source>&amp;About Dietorix...</source>
        <translation>&amp;Über Dietorix...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About: the program's version and the number of foods in the database.</source>
        <translation>Über: die Version des Programms und die Zahl der Nahrungsmittel in der Datenbank.</translation>
    </message>
    <message>
        <source>&amp;Dietorix Home Page</source>
        <translation>Dietorix-Home&amp;page</translation>
    </message>
    <message>
        <source>Visit the Dietorix web site</source>
        <translation>Die Website von Dietorix besuchen</translation>
    </message>
    <message>
        <source>U&amp;pgrade</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Upgrade to latest version of Dietorix</source>
        <translation>Auf die neueste Version von Dietorix aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>Email technical support from Dietorix</source>
        <translation>Dem technischen Support von Dietorix eine E-Mail schreiben</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druckerein&amp;richtung...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Chil&amp;d</source>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Record Visit</source>
        <translation>Besuch erfassen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo and the step</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Prescription &amp;Steps...</source>
        <translation>Verordnungs&amp;schritte...</translation>
    </message>
    <message>
        <source>Plan the prescription's steps by date and apply the one due</source>
        <translation>Die Schritte der Verordnung nach Datum planen und den fälligen anwenden</translation>
    </message>
    <message>
        <source>Prescription Steps: a schedule of dated prescriptions (starting the diet, weaning, new calories). Apply Step makes one the prescription, balances every menu exactly for it and records a visit, as one step for Undo.</source>
        <translation>Verordnungsschritte: ein Plan datierter Verordnungen (Beginn der Diät, Ausschleichen, neue Kalorien). Schritt anwenden macht einen davon zur Verordnung, gleicht jedes Menü exakt dafür aus und erfasst einen Besuch, als ein Schritt für Rückgängig.</translation>
    </message>
    <message>
        <source>&amp;Diary...</source>
        <translation>&amp;Tagebuch...</translation>
    </message>
    <message>
        <source>The family's diary: ketones, seizures and weight day by day</source>
        <translation>Das Tagebuch der Familie: Ketone, Anfälle und Gewicht Tag für Tag</translation>
    </message>
    <message>
        <source>Diary: the child's days in a table, one row a day: ketones, seizures and their type, weight and a note. Type into a cell, paste rows copied from a spreadsheet or import a CSV file; Undo takes each change back.</source>
        <translation>Tagebuch: die Tage des Kindes in einer Tabelle, eine Zeile je Tag: Ketone, Anfälle und ihre Art, Gewicht und eine Notiz. Tippen Sie in eine Zelle, fügen Sie aus einer Tabellenkalkulation kopierte Zeilen ein oder importieren Sie eine CSV-Datei; Rückgängig nimmt jede Änderung zurück.</translation>
    </message>
    <message>
        <source>&amp;Follow-up</source>
        <translation>Verla&amp;uf</translation>
    </message>
    <message>
        <source>Show or hide the child over time: growth, ketones, seizures and the ratio</source>
        <translation>Den Verlauf des Kindes zeigen oder ausblenden: Wachstum, Ketone, Anfälle und das Verhältnis</translation>
    </message>
    <message>
        <source>Follow-up</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Follow-up: shows beside the form the child's weight and height against the WHO percentile curves, the ketones against their target band, and the seizures per week against the prescribed ratio, on one time axis. Right-click a plot to export it as PNG or PDF or to print it.</source>
        <translation>Verlauf: zeigt neben dem Formular Gewicht und Größe des Kindes vor den WHO-Perzentilkurven, die Ketone vor ihrem Zielbereich und die Anfälle je Woche vor dem verordneten Verhältnis, auf einer Zeitachse. Klicken Sie mit der rechten Maustaste auf ein Diagramm, um es als PNG oder PDF zu exportieren oder zu drucken.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Dietorix - The Ketogenic Diet Menu Planner</source>
        <translation>Dietorix - Der Menüplaner für die ketogene Diät</translation>
    </message>
    <message>
        <source>Import Foods</source>
        <translation>Nahrungsmittel importieren</translation>
    </message>
    <message>
        <source>Please name the food table to import.</source>
        <translation>Bitte nennen Sie die zu importierende Nährwerttabelle.</translation>
    </message>
    <message>
        <source>%1 food was imported into %2.</source>
        <translation>%1 Nahrungsmittel wurde in %2 importiert.</translation>
    </message>
    <message>
        <source>%1 foods were imported into %2.</source>
        <translation>%1 Nahrungsmittel wurden in %2 importiert.</translation>
    </message>
    <message>
        <source>Not imported:</source>
        <translation>Nicht importiert:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Check the figures against the labels of the products the child eats.</source>
        <translation>Prüfen Sie die Werte anhand der Etiketten der Produkte, die das Kind isst.</translation>
    </message>
    <message>
        <source>&amp;Dairy</source>
        <translation>&amp;Milchprodukte</translation>
    </message>
    <message>
        <source>&amp;Fish</source>
        <translation>&amp;Fisch</translation>
    </message>
    <message>
        <source>&amp;Meat</source>
        <translation>F&amp;leisch</translation>
    </message>
    <message>
        <source>Fresh F&amp;ruit</source>
        <translation>Frisches &amp;Obst</translation>
    </message>
    <message>
        <source>&amp;Vegetables</source>
        <translation>Gem&amp;üse</translation>
    </message>
    <message>
        <source>&amp;Baby</source>
        <translation>&amp;Baby</translation>
    </message>
    <message>
        <source>&amp;Prepared</source>
        <translation>Fer&amp;tiggerichte</translation>
    </message>
    <message>
        <source>M&amp;isc.</source>
        <translation>&amp;Versch.</translation>
    </message>
    <message>
        <source>Ketogenic Diet Food Selection</source>
        <translation>Nahrungsmittelauswahl für die ketogene Diät</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation>Portion (g)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Fett (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Kohlenhydrate (g)</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Lösc&amp;hen</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>the food database</source>
        <translation>die Nahrungsmitteldatenbank</translation>
    </message>
    <message>
        <source>Foods: %1</source>
        <translation>Nahrungsmittel: %1</translation>
    </message>
    <message>
        <source>The character %1 cannot be stored in %2.<byte value="xd" /><byte value="xd" />Only Western European (Windows-1252) characters can be entered.</source>
        <translation>Das Zeichen %1 kann in %2 nicht gespeichert werden.&#13;&#13;Nur westeuropäische Zeichen (Windows-1252) können eingegeben werden.</translation>
    </message>
    <message>
        <source>a Dietorix document</source>
        <translation>ein Dietorix-Dokument</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Recover Documents</source>
        <translation>Dokumente wiederherstellen</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>&amp;Boy</source>
        <translation>&amp;Junge</translation>
    </message>
    <message>
        <source>&amp;Girl</source>
        <translation>&amp;Mädchen</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Centimeters</source>
        <translation>&amp;Zentimeter</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>Z&amp;oll</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>&amp;Kilograms</source>
        <translation>&amp;Kilogramm</translation>
    </message>
    <message>
        <source>&amp;Pounds</source>
        <translation>&amp;Pfund</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Meals:</source>
        <translation>M&amp;ahlzeiten:</translation>
    </message>
    <message>
        <source>&amp;Ratio:</source>
        <translation>&amp;Verhältnis:</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Height/Weight Tables</source>
        <translation>Größen-Gewichts-Tabellen</translation>
    </message>
    <message>
        <source>BOYS</source>
        <translation>JUNGEN</translation>
    </message>
    <message>
        <source>Reset &amp;Boys</source>
        <translation>&amp;Jungen zurücksetzen</translation>
    </message>
    <message>
        <source>GIRLS</source>
        <translation>MÄDCHEN</translation>
    </message>
    <message>
        <source>Reset &amp;Girls</source>
        <translation>&amp;Mädchen zurücksetzen</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>Seitenkopf</translation>
    </message>
    <message>
        <source>the page header</source>
        <translation>der Seitenkopf</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Verordnung</translation>
    </message>
</context>
<context>
    <name>DiaryTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ketones</source>
        <translation>Ketone</translation>
    </message>
    <message>
        <source>Seizures</source>
        <translation>Anfälle</translation>
    </message>
    <message>
        <source>Seizure type</source>
        <translation>Anfallsart</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Gewicht (kg)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The day, as YYYY-MM-DD or as your locale writes dates</source>
        <translation>Der Tag, als JJJJ-MM-TT oder wie Ihr Gebietsschema Daten schreibt</translation>
    </message>
    <message>
        <source>Blood ketones in mmol/L, or a urine strip's level (negative to large)</source>
        <translation>Blutketone in mmol/l oder die Stufe eines Urinteststreifens (negativ bis stark)</translation>
    </message>
    <message>
        <source>The number of seizures that day</source>
        <translation>Die Zahl der Anfälle an diesem Tag</translation>
    </message>
    <message>
        <source>The kind of seizures, from the list or typed (it then joins the list)</source>
        <translation>Die Art der Anfälle, aus der Liste oder getippt (sie kommt dann in die Liste)</translation>
    </message>
    <message>
        <source>The child's weight in kilograms</source>
        <translation>Das Gewicht des Kindes in Kilogramm</translation>
    </message>
    <message>
        <source>Anything else about the day</source>
        <translation>Alles Weitere über den Tag</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Diese Datei wurde nicht gefunden.
Bitte prüfen Sie, ob Pfad und Dateiname richtig angegeben sind.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation>Das Ziellaufwerk ist voll.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation>In %1 kann nicht geschrieben werden, es ist schreibgeschützt oder von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <translation>%1 kann nicht gelesen werden, es ist von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>An unexpected error occured while writing %1.</source>
        <translation>Beim Schreiben von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An unexpected error occured while reading %1.</source>
        <translation>Beim Lesen von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Unbenannt %1</translation>
    </message>
    <message>
        <source>Dietorix Files(*.dtx)</source>
        <translation>Dietorix-Dateien (*.dtx)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>OpenDocument-Tabellen (*.ods)</translation>
    </message>
    <message>
        <source>Export Menus</source>
        <translation>Menüs exportieren</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>FollowUpCharts</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>15th</source>
        <translation>P15</translation>
    </message>
    <message>
        <source>50th (median)</source>
        <translation>P50 (Median)</translation>
    </message>
    <message>
        <source>85th</source>
        <translation>P85</translation>
    </message>
    <message>
        <source>97th</source>
        <translation>P97</translation>
    </message>
    <message>
        <source>weight-for-age</source>
        <translation>Gewicht für das Alter</translation>
    </message>
    <message>
        <source>height-for-age</source>
        <translation>Größe für das Alter</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>trace</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>small</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>large</source>
        <translation>stark</translation>
    </message>
</context>
<context>
    <name>Food</name>
    <message>
        <source>Dairy</source>
        <translation>Milchprodukte</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>Meat</source>
        <translation>Fleisch</translation>
    </message>
    <message>
        <source>Fresh Fruit</source>
        <translation>Frisches Obst</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Gemüse</translation>
    </message>
    <message>
        <source>Baby</source>
        <translation>Baby</translation>
    </message>
    <message>
        <source>Prepared</source>
        <translation>Fertiggerichte</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Versch.</translation>
    </message>
</context>
<context>
    <name>FoodSelection</name>
    <message>
        <source>The USDA table could not be read: %1</source>
        <translation>Die USDA-Tabelle konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The table gives no %1 figure for this food: it cannot be put on a menu.</source>
        <translation>Die Tabelle gibt für dieses Nahrungsmittel keinen Wert für %1: es kann nicht auf ein Menü.</translation>
    </message>
    <message>
        <source>A menu holds six foods at most, and Selections has six.<byte value="xd" /><byte value="xd" />Remove one of them (&lt;&lt;) to add %1.</source>
        <translation>Ein Menü hält höchstens sechs Nahrungsmittel, und die Auswahl hat sechs.&#13;&#13;Entfernen Sie eines davon (&lt;&lt;), um %1 hinzuzufügen.</translation>
    </message>
    <message>
        <source>The food database %1 could not be written.</source>
        <translation>Die Nahrungsmitteldatenbank %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>There is nothing NEW to save!<byte value="xd" /><byte value="xd" />First edit the Food Label,<byte value="xd" />then click Save.</source>
        <translation>Es gibt nichts NEUES zu speichern!&#13;&#13;Bearbeiten Sie zuerst das Nahrungsmitteletikett,&#13;und klicken Sie dann auf Speichern.</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>%1 is on the current menu, which keeps it.</source>
        <translation>%1 steht auf dem aktuellen Menü, das es behält.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete<byte value="xd" />%1 from the<byte value="xd" />%2 category?%3<byte value="xd" /><byte value="xd" />You can't undo this operation.</source>
        <translation>Sind Sie sicher, dass Sie&#13;%1 aus der Kategorie&#13;%2 löschen wollen?%3&#13;&#13;Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove<byte value="xd" />%1 from the<byte value="xd" />%2 category?</source>
        <translation>Sind Sie sicher, dass Sie&#13;%1 aus der Kategorie&#13;%2 entfernen wollen?</translation>
    </message>
    <message>
        <source>Confirm Clipboard Cut</source>
        <translation>Ausschneiden bestätigen</translation>
    </message>
    <message>
        <source>There is nothing to paste!</source>
        <translation>Es gibt nichts einzufügen!</translation>
    </message>
    <message>
        <source>Paste?</source>
        <translation>Einfügen?</translation>
    </message>
    <message>
        <source>The food you cut could not be put back in the %1 category:<byte value="xd" /><byte value="xd" />%2</source>
        <translation>Das ausgeschnittene Nahrungsmittel konnte nicht in die Kategorie %1 zurückgelegt werden:&#13;&#13;%2</translation>
    </message>
    <message>
        <source>Close the dialog anyway and lose this food?</source>
        <translation>Den Dialog trotzdem schließen und dieses Nahrungsmittel verlieren?</translation>
    </message>
    <message>
        <source>The food you cut was not pasted:<byte value="xd" /><byte value="xd" />%1<byte value="xd" /><byte value="xd" />It is back at the end of the %2 category.</source>
        <translation>Das ausgeschnittene Nahrungsmittel wurde nicht eingefügt:&#13;&#13;%1&#13;&#13;Es steht wieder am Ende der Kategorie %2.</translation>
    </message>
    <message>
        <source>Food Put Back</source>
        <translation>Nahrungsmittel zurückgelegt</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Out of date</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <source>Old allowance</source>
        <translation>Alte Zuteilung</translation>
    </message>
    <message>
        <source>This menu was balanced for the meal allowance before the diet plan changed it. Recalculate Balance (Ctrl+R) or Balance Exactly (Ctrl+Shift+R) balances it for the allowance in force.</source>
        <translation>Dieses Menü wurde für die Mahlzeitenzuteilung ausgeglichen, bevor der Diätplan sie änderte. Ausgleich neu berechnen (Strg+R) oder Exakt ausgleichen (Strg+Umschalt+R) gleicht es für die geltende Zuteilung aus.</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>The character ^ cannot be part of a name: it separates the parts of a stored menu.</source>
        <translation>Das Zeichen ^ kann nicht Teil eines Namens sein: es trennt die Teile eines gespeicherten Menüs.</translation>
    </message>
    <message>
        <source>Reserved Character.</source>
        <translation>Reserviertes Zeichen.</translation>
    </message>
    <message>
        <source>Reserved Character</source>
        <translation>Reserviertes Zeichen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Junge</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Mädchen</translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Mahlzeiten</translation>
    </message>
    <message>
        <source>Calories/Kg</source>
        <translation>Kalorien/kg</translation>
    </message>
    <message>
        <source>Calories/Day</source>
        <translation>Kalorien/Tag</translation>
    </message>
    <message>
        <source>Meal allowance protein</source>
        <translation>Eiweiß der Mahlzeitenzuteilung</translation>
    </message>
    <message>
        <source>Meal allowance fat</source>
        <translation>Fett der Mahlzeitenzuteilung</translation>
    </message>
    <message>
        <source>Meal allowance carb</source>
        <translation>Kohlenhydrate der Mahlzeitenzuteilung</translation>
    </message>
    <message>
        <source>Meal allowance calories</source>
        <translation>Kalorien der Mahlzeitenzuteilung</translation>
    </message>
    <message>
        <source>Menu number</source>
        <translation>Menünummer</translation>
    </message>
    <message>
        <source>Menu name</source>
        <translation>Menüname</translation>
    </message>
    <message>
        <source>Actual ratio</source>
        <translation>Tatsächliches Verhältnis</translation>
    </message>
    <message>
        <source>Menu verdict</source>
        <translation>Ergebnis des Menüs</translation>
    </message>
    <message>
        <source>Dietary units</source>
        <translation>Diäteinheiten</translation>
    </message>
    <message>
        <source>Total protein</source>
        <translation>Eiweiß gesamt</translation>
    </message>
    <message>
        <source>Total fat</source>
        <translation>Fett gesamt</translation>
    </message>
    <message>
        <source>Total carb</source>
        <translation>Kohlenhydrate gesamt</translation>
    </message>
    <message>
        <source>Total calories</source>
        <translation>Kalorien gesamt</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nahrungsmittel</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Carb</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Child's Information</source>
        <translation>Angaben zum Kind</translation>
    </message>
    <message>
        <source>Ketogenic Diet</source>
        <translation>Ketogene Diät</translation>
    </message>
    <message>
        <source>Meal Allowance</source>
        <translation>Mahlzeitenzuteilung</translation>
    </message>
    <message>
        <source>Individual Meal Plan</source>
        <translation>Individueller Mahlzeitenplan</translation>
    </message>
    <message>
        <source>Food Description</source>
        <translation>Beschreibung des Nahrungsmittels</translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation>Menüname</translation>
    </message>
    <message>
        <source>No menu holds a food yet: choose foods with Food Selections.</source>
        <translation>Noch kein Menü enthält ein Nahrungsmittel: wählen Sie Nahrungsmittel mit der Nahrungsmittelauswahl.</translation>
    </message>
    <message>
        <source>Menu %1 does not meet the prescription within 2 %. Print the week anyway?</source>
        <translation>Menü %1 erfüllt die Verordnung nicht innerhalb von 2 %. Die Woche trotzdem drucken?</translation>
    </message>
    <message>
        <source>Menus %1 do not meet the prescription within 2 %. Print the week anyway?</source>
        <translation>Die Menüs %1 erfüllen die Verordnung nicht innerhalb von 2 %. Die Woche trotzdem drucken?</translation>
    </message>
    <message>
        <source>The menus could not be exported to %1: %2.</source>
        <translation>Die Menüs konnten nicht nach %1 exportiert werden: %2.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Verordnung</translation>
    </message>
    <message>
        <source>Ratio on the scale</source>
        <translation>Verhältnis auf der Waage</translation>
    </message>
    <message>
        <source>Protein floor</source>
        <translation>Eiweißuntergrenze</translation>
    </message>
    <message>
        <source>Carbohydrate from medicines</source>
        <translation>Kohlenhydrate aus Medikamenten</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The sex a new child starts with. Leave both unchosen (Reset) to choose it for each child on the form.</source>
        <translation>Das Geschlecht, mit dem ein neues Kind beginnt. Lassen Sie beide ungewählt (Zurücksetzen), um es für jedes Kind im Formular zu wählen.</translation>
    </message>
    <message>
        <source>Food Selection: choose the foods of this menu from the food database, and add, change or remove foods in it.</source>
        <translation>Nahrungsmittelauswahl: die Nahrungsmittel dieses Menüs aus der Nahrungsmitteldatenbank wählen und darin Nahrungsmittel hinzufügen, ändern oder entfernen.</translation>
    </message>
    <message>
        <source>A food category: its foods are listed in Food Choices.</source>
        <translation>Eine Nahrungsmittelkategorie: ihre Nahrungsmittel stehen unter Nahrungsmittel zur Wahl.</translation>
    </message>
    <message>
        <source>The foods of the category chosen. Double-click one to add it.</source>
        <translation>Die Nahrungsmittel der gewählten Kategorie. Doppelklicken Sie auf eines, um es hinzuzufügen.</translation>
    </message>
    <message>
        <source>The foods chosen for the menu, at most six.</source>
        <translation>Die für das Menü gewählten Nahrungsmittel, höchstens sechs.</translation>
    </message>
    <message>
        <source>Search all foods (Ctrl+K): the foods of every category and of the USDA table whose names hold all the words typed, the database's first.</source>
        <translation>Alle Nahrungsmittel durchsuchen (Strg+K): die Nahrungsmittel jeder Kategorie und der USDA-Tabelle, deren Namen alle eingegebenen Wörter enthalten, die der Datenbank zuerst.</translation>
    </message>
    <message>
        <source>The foods found. Click one of the database to choose it as from its category, one of the USDA table to see its figures; double-click to add it.</source>
        <translation>Die gefundenen Nahrungsmittel. Klicken Sie auf eines der Datenbank, um es wie aus seiner Kategorie zu wählen, auf eines der USDA-Tabelle, um seine Zahlen zu sehen; Doppelklick fügt es hinzu.</translation>
    </message>
    <message>
        <source>The serving of the USDA table food, in grams: the Food Label shows its figures.</source>
        <translation>Die Portion des Nahrungsmittels der USDA-Tabelle, in Gramm: das Nahrungsmitteletikett zeigt seine Zahlen.</translation>
    </message>
    <message>
        <source>The USDA table's household measures of the food: one sets the serving.</source>
        <translation>Die Haushaltsmaße des Nahrungsmittels aus der USDA-Tabelle: eines legt die Portion fest.</translation>
    </message>
    <message>
        <source>The category Save stores the USDA table food in.</source>
        <translation>Die Kategorie, in die Speichern das Nahrungsmittel der USDA-Tabelle legt.</translation>
    </message>
    <message>
        <source>The Food Label of the food chosen: name, serving in grams, and the protein, fat, carbohydrate and calories of one serving.</source>
        <translation>Das Nahrungsmitteletikett des gewählten Nahrungsmittels: Name, Portion in Gramm und Eiweiß, Fett, Kohlenhydrate und Kalorien einer Portion.</translation>
    </message>
    <message>
        <source>Done: puts the selections on the menu.</source>
        <translation>Fertig: setzt die Auswahl in das Menü.</translation>
    </message>
    <message>
        <source>Add: adds the chosen food to the selections.</source>
        <translation>Hinzufügen: fügt das gewählte Nahrungsmittel der Auswahl hinzu.</translation>
    </message>
    <message>
        <source>Remove: takes the chosen food off the selections.</source>
        <translation>Entfernen: nimmt das gewählte Nahrungsmittel aus der Auswahl.</translation>
    </message>
    <message>
        <source>Clear: empties the selections.</source>
        <translation>Leeren: leert die Auswahl.</translation>
    </message>
    <message>
        <source>Delete: removes the food from the database.</source>
        <translation>Löschen: entfernt das Nahrungsmittel aus der Datenbank.</translation>
    </message>
    <message>
        <source>Paste: adds the food cut last to this category.</source>
        <translation>Einfügen: fügt das zuletzt ausgeschnittene Nahrungsmittel in diese Kategorie ein.</translation>
    </message>
    <message>
        <source>Cut: removes the food from this category, to paste it in another.</source>
        <translation>Ausschneiden: entfernt das Nahrungsmittel aus dieser Kategorie, um es in eine andere einzufügen.</translation>
    </message>
    <message>
        <source>Save: writes the Food Label to the database.</source>
        <translation>Speichern: schreibt das Nahrungsmitteletikett in die Datenbank.</translation>
    </message>
    <message>
        <source>General Settings: the values a new child's form starts with. A document that holds its own values keeps them.</source>
        <translation>Allgemeine Einstellungen: die Werte, mit denen das Formular eines neuen Kindes beginnt. Ein Dokument, das eigene Werte enthält, behält sie.</translation>
    </message>
    <message>
        <source>The unit a new child's height is typed in: centimetres or inches.</source>
        <translation>Die Einheit, in der die Größe eines neuen Kindes eingegeben wird: Zentimeter oder Zoll.</translation>
    </message>
    <message>
        <source>The unit a new child's weight is typed in: kilograms or pounds.</source>
        <translation>Die Einheit, in der das Gewicht eines neuen Kindes eingegeben wird: Kilogramm oder Pfund.</translation>
    </message>
    <message>
        <source>The meals per day a new child starts with, 1 to 8.</source>
        <translation>Die Mahlzeiten pro Tag, mit denen ein neues Kind beginnt, 1 bis 8.</translation>
    </message>
    <message>
        <source>The ketogenic ratio a new child starts with, 1 to 5: grams of fat for each gram of protein and carbohydrate together.</source>
        <translation>Das ketogene Verhältnis, mit dem ein neues Kind beginnt, 1 bis 5: Gramm Fett für jedes Gramm Eiweiß und Kohlenhydrate zusammen.</translation>
    </message>
    <message>
        <source>Balance exactly after choosing foods: when Food Selections leaves a menu outside 2 % of the ratio or the calories, Balance Exactly runs on it. Off: the menu stays as Recalculate Balance leaves it.</source>
        <translation>Nach der Nahrungsmittelauswahl exakt ausgleichen: lässt die Nahrungsmittelauswahl ein Menü außerhalb von 2 % des Verhältnisses oder der Kalorien, läuft Exakt ausgleichen darauf. Aus: das Menü bleibt, wie Ausgleich neu berechnen es lässt.</translation>
    </message>
    <message>
        <source>Save: keeps these start values. Documents opened or started afterwards use them; the windows open now keep theirs.</source>
        <translation>Speichern: behält diese Startwerte. Danach geöffnete oder begonnene Dokumente verwenden sie; die jetzt offenen Fenster behalten ihre.</translation>
    </message>
    <message>
        <source>Cancel: closes the dialog; nothing is kept.</source>
        <translation>Abbrechen: schließt den Dialog; nichts wird behalten.</translation>
    </message>
    <message>
        <source>Reset: no sex and no units chosen, 3 meals, ratio 4. Nothing is kept until Save.</source>
        <translation>Zurücksetzen: kein Geschlecht und keine Einheiten gewählt, 3 Mahlzeiten, Verhältnis 4. Nichts wird behalten bis Speichern.</translation>
    </message>
    <message>
        <source>Help: a warning to change these values only when you know what they do. F1 opens the guide's page on this dialog.</source>
        <translation>Hilfe: eine Warnung, diese Werte nur zu ändern, wenn Sie wissen, was sie bewirken. F1 öffnet die Seite des Handbuchs zu diesem Dialog.</translation>
    </message>
    <message>
        <source>Height/Weight Tables: the ideal weight for each height, for boys and for girls, that the diet plan compares the child's weight with.</source>
        <translation>Größen-Gewichts-Tabellen: das Idealgewicht für jede Größe, für Jungen und für Mädchen, mit dem der Diätplan das Gewicht des Kindes vergleicht.</translation>
    </message>
    <message>
        <source>The ideal weight in kilograms of a boy of the height beside it (0 to 100). Heights between two rows take a weight in between.</source>
        <translation>Das Idealgewicht in Kilogramm eines Jungen der daneben stehenden Größe (0 bis 100). Größen zwischen zwei Zeilen nehmen ein Gewicht dazwischen.</translation>
    </message>
    <message>
        <source>The ideal weight in kilograms of a girl of the height beside it (0 to 100). Heights between two rows take a weight in between.</source>
        <translation>Das Idealgewicht in Kilogramm eines Mädchens der daneben stehenden Größe (0 bis 100). Größen zwischen zwei Zeilen nehmen ein Gewicht dazwischen.</translation>
    </message>
    <message>
        <source>Reset Boys: puts the program's own boys' table back. Nothing is kept until Save Settings.</source>
        <translation>Jungen zurücksetzen: setzt die eigene Tabelle des Programms für Jungen zurück. Nichts wird behalten bis Einstellungen speichern.</translation>
    </message>
    <message>
        <source>Reset Girls: puts the program's own girls' table back. Nothing is kept until Save Settings.</source>
        <translation>Mädchen zurücksetzen: setzt die eigene Tabelle des Programms für Mädchen zurück. Nichts wird behalten bis Einstellungen speichern.</translation>
    </message>
    <message>
        <source>Save Settings: keeps both tables. Documents opened afterwards use them; the windows open now keep the tables they have.</source>
        <translation>Einstellungen speichern: behält beide Tabellen. Danach geöffnete Dokumente verwenden sie; die jetzt offenen Fenster behalten die Tabellen, die sie haben.</translation>
    </message>
    <message>
        <source>Cancel: closes the dialog; the tables stay as they were. Enter in a table presses Cancel too.</source>
        <translation>Abbrechen: schließt den Dialog; die Tabellen bleiben, wie sie waren. Eingabe in einer Tabelle drückt ebenfalls Abbrechen.</translation>
    </message>
    <message>
        <source>Page Header: up to four lines printed centred at the top of every menu page, for instance the clinic's name and address.</source>
        <translation>Seitenkopf: bis zu vier Zeilen, zentriert oben auf jede Menüseite gedruckt, zum Beispiel Name und Anschrift der Klinik.</translation>
    </message>
    <message>
        <source>Line %1 of the page header, at most 100 characters. An empty line is left out of the page.</source>
        <translation>Zeile %1 des Seitenkopfs, höchstens 100 Zeichen. Eine leere Zeile wird auf der Seite weggelassen.</translation>
    </message>
    <message>
        <source>OK: keeps the four lines; every menu printed afterwards begins with them.</source>
        <translation>OK: behält die vier Zeilen; jedes danach gedruckte Menü beginnt mit ihnen.</translation>
    </message>
    <message>
        <source>Reset: "Ketogenic Diet Menu" on line 1, the other lines empty. Nothing is kept until OK.</source>
        <translation>Zurücksetzen: "Ketogenic Diet Menu" in Zeile 1, die anderen Zeilen leer. Nichts wird behalten bis OK.</translation>
    </message>
    <message>
        <source>Cancel: closes the dialog; the header stays as it was.</source>
        <translation>Abbrechen: schließt den Dialog; der Kopf bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Notes: free notes about the child or the diet, kept in this child's document.</source>
        <translation>Notizen: freie Notizen zum Kind oder zur Diät, im Dokument dieses Kindes gehalten.</translation>
    </message>
    <message>
        <source>The notes. Enter starts a new line; Tab goes on to the buttons. They are saved with the document, not printed on the menus.</source>
        <translation>Die Notizen. Eingabe beginnt eine neue Zeile; Tab geht weiter zu den Schaltflächen. Sie werden mit dem Dokument gespeichert, nicht auf die Menüs gedruckt.</translation>
    </message>
    <message>
        <source>Finished: puts the notes in the document. Save the document to keep them in its file.</source>
        <translation>Fertig: setzt die Notizen in das Dokument. Speichern Sie das Dokument, um sie in seiner Datei zu behalten.</translation>
    </message>
    <message>
        <source>Erase: empties the notes. Finished keeps them empty; Cancel keeps them as they were.</source>
        <translation>Löschen: leert die Notizen. Fertig lässt sie leer; Abbrechen behält sie, wie sie waren.</translation>
    </message>
    <message>
        <source>Cancel: the notes stay as they were.</source>
        <translation>Abbrechen: die Notizen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Recover Documents: documents whose unsaved changes were kept when Dietorix last ended without closing them.</source>
        <translation>Dokumente wiederherstellen: Dokumente, deren nicht gespeicherte Änderungen festgehalten wurden, als Dietorix zuletzt endete, ohne sie zu schließen.</translation>
    </message>
    <message>
        <source>Each document: its file (or its untitled name), the child's name in it, and the time of the last change kept.</source>
        <translation>Jedes Dokument: seine Datei (oder sein Name ohne Titel), der Name des Kindes darin und die Zeit der letzten festgehaltenen Änderung.</translation>
    </message>
    <message>
        <source>Recover: opens each document with its changes, under its own file name. Nothing is written to its file until you save it.</source>
        <translation>Wiederherstellen: öffnet jedes Dokument mit seinen Änderungen, unter seinem eigenen Dateinamen. In seine Datei wird nichts geschrieben, bis Sie es speichern.</translation>
    </message>
    <message>
        <source>Discard: removes the kept changes, after asking. The documents' files stay as they were saved.</source>
        <translation>Verwerfen: entfernt die festgehaltenen Änderungen, nachdem es gefragt hat. Die Dateien der Dokumente bleiben, wie sie gespeichert wurden.</translation>
    </message>
    <message>
        <source>Later: keeps the changes; they are offered again the next time Dietorix starts.</source>
        <translation>Später: behält die Änderungen; sie werden beim nächsten Start von Dietorix wieder angeboten.</translation>
    </message>
    <message>
        <source>About: the program's name and version, and the number of foods in its food database.</source>
        <translation>Über: Name und Version des Programms und die Zahl der Nahrungsmittel in seiner Nahrungsmitteldatenbank.</translation>
    </message>
    <message>
        <source>The program's icon.</source>
        <translation>Das Symbol des Programms.</translation>
    </message>
    <message>
        <source>The number of foods in the food database (sr.dat) of the folder the program works in. 0: the program found no food database there.</source>
        <translation>Die Zahl der Nahrungsmittel in der Nahrungsmitteldatenbank (sr.dat) des Ordners, in dem das Programm arbeitet. 0: das Programm hat dort keine Nahrungsmitteldatenbank gefunden.</translation>
    </message>
    <message>
        <source>Printer Font: the font the menus of this document window are printed in.</source>
        <translation>Druckerschrift: die Schrift, in der die Menüs dieses Dokumentfensters gedruckt werden.</translation>
    </message>
    <message>
        <source>The typeface the menus are printed in.</source>
        <translation>Die Schriftart, in der die Menüs gedruckt werden.</translation>
    </message>
    <message>
        <source>The style of the typeface: regular, bold, italic.</source>
        <translation>Der Stil der Schriftart: normal, fett, kursiv.</translation>
    </message>
    <message>
        <source>The size, in points, the menus are printed at.</source>
        <translation>Die Größe in Punkt, in der die Menüs gedruckt werden.</translation>
    </message>
    <message>
        <source>A sample of the font chosen.</source>
        <translation>Ein Muster der gewählten Schrift.</translation>
    </message>
    <message>
        <source>Lists only the typefaces that hold the letters of a writing system.</source>
        <translation>Listet nur die Schriftarten auf, die die Buchstaben eines Schriftsystems enthalten.</translation>
    </message>
    <message>
        <source>OK: this document window prints in the font chosen from now on, and windows opened afterwards take it too.</source>
        <translation>OK: dieses Dokumentfenster druckt von nun an in der gewählten Schrift, und danach geöffnete Fenster übernehmen sie auch.</translation>
    </message>
    <message>
        <source>Cancel: the print font stays as it was.</source>
        <translation>Abbrechen: die Druckschrift bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The child's name, as printed on the menus.</source>
        <translation>Der Name des Kindes, wie er auf die Menüs gedruckt wird.</translation>
    </message>
    <message>
        <source>The child's date of birth (mm/dd/yy). The age sets the calories per kilogram.</source>
        <translation>Das Geburtsdatum des Kindes (TT.MM.JJJJ). Das Alter bestimmt die Kalorien pro Kilogramm.</translation>
    </message>
    <message>
        <source>The child's height, in the unit chosen beside it.</source>
        <translation>Die Größe des Kindes, in der daneben gewählten Einheit.</translation>
    </message>
    <message>
        <source>The child's weight, in the unit chosen beside it.</source>
        <translation>Das Gewicht des Kindes, in der daneben gewählten Einheit.</translation>
    </message>
    <message>
        <source>The prescribed ratio, 1 to 5: grams of fat for each gram of protein and carbohydrate together. A ratio that leaves too little energy for the child's protein is refused.</source>
        <translation>Das verordnete Verhältnis, 1 bis 5: Gramm Fett für jedes Gramm Eiweiß und Kohlenhydrate zusammen. Ein Verhältnis, das zu wenig Energie für das Eiweiß des Kindes lässt, wird abgelehnt.</translation>
    </message>
    <message>
        <source>The number of meals per day.</source>
        <translation>Die Zahl der Mahlzeiten pro Tag.</translation>
    </message>
    <message>
        <source>Calories per kilogram of body weight per day.</source>
        <translation>Kalorien pro Kilogramm Körpergewicht am Tag.</translation>
    </message>
    <message>
        <source>Calories per day; the meal allowance is this divided over the meals.</source>
        <translation>Kalorien pro Tag; die Mahlzeitenzuteilung ist dies auf die Mahlzeiten verteilt.</translation>
    </message>
    <message>
        <source>The meal allowance: protein, fat, carbohydrate and calories of one meal, computed by Calculate Diet Plan.</source>
        <translation>Die Mahlzeitenzuteilung: Eiweiß, Fett, Kohlenhydrate und Kalorien einer Mahlzeit, von Diätplan berechnen berechnet.</translation>
    </message>
    <message>
        <source>The child's sex, used with the height-weight tables.</source>
        <translation>Das Geschlecht des Kindes, mit den Größen-Gewichts-Tabellen verwendet.</translation>
    </message>
    <message>
        <source>The unit of the height.</source>
        <translation>Die Einheit der Größe.</translation>
    </message>
    <message>
        <source>The unit of the weight.</source>
        <translation>Die Einheit des Gewichts.</translation>
    </message>
    <message>
        <source>The number of the menu shown (1 to 21).</source>
        <translation>Die Nummer des gezeigten Menüs (1 bis 21).</translation>
    </message>
    <message>
        <source>The menu's name, printed above it.</source>
        <translation>Der Name des Menüs, darüber gedruckt.</translation>
    </message>
    <message>
        <source>The ratio the menu's foods reach now.</source>
        <translation>Das Verhältnis, das die Nahrungsmittel des Menüs jetzt erreichen.</translation>
    </message>
    <message>
        <source>How far the menu's ratio and calories are from the prescription, in percent, and whether both are within 2 %. Balance Exactly brings a menu within them when its foods allow it.</source>
        <translation>Wie weit Verhältnis und Kalorien des Menüs von der Verordnung entfernt sind, in Prozent, und ob beide innerhalb von 2 % liegen. Exakt ausgleichen bringt ein Menü hinein, wenn seine Nahrungsmittel es erlauben.</translation>
    </message>
    <message>
        <source>The prescription in dietary units: the calories of one unit (9 times the ratio plus 4), the units of the day and of one meal, and the day's fat, protein and carbohydrate. It shows the meal allowance another way and changes nothing.</source>
        <translation>Die Verordnung in Diäteinheiten: die Kalorien einer Einheit (9 mal das Verhältnis plus 4), die Einheiten des Tages und einer Mahlzeit und Fett, Eiweiß und Kohlenhydrate des Tages. Sie zeigt die Mahlzeitenzuteilung anders und ändert nichts.</translation>
    </message>
    <message>
        <source>The menu's totals over its six rows.</source>
        <translation>Die Summen des Menüs über seine sechs Zeilen.</translation>
    </message>
    <message>
        <source>A food of the menu, put there with Food Selections.</source>
        <translation>Ein Nahrungsmittel des Menüs, mit der Nahrungsmittelauswahl dorthin gesetzt.</translation>
    </message>
    <message>
        <source>The food's grams and what they give: protein, fat, carbohydrate and calories. Type grams to change them, or let Recalculate Balance set them.</source>
        <translation>Die Gramm des Nahrungsmittels und was sie liefern: Eiweiß, Fett, Kohlenhydrate und Kalorien. Geben Sie Gramm ein, um sie zu ändern, oder lassen Sie Ausgleich neu berechnen sie festlegen.</translation>
    </message>
    <message>
        <source>Read-only.</source>
        <translation>Schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 Read-only.</source>
        <translation>%1 Nur lesbar.</translation>
    </message>
    <message>
        <source>The mail program could not be started for %1.</source>
        <translation>Das E-Mail-Programm konnte für %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.</source>
        <translation>Der Webbrowser konnte für %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Opens the Prescription dialog: the prescription kind (classic, MCT oil or modified Atkins), the protein floor and the carbohydrate the child takes in medicines and supplements.</source>
        <translation>Öffnet den Dialog Verordnung: die Art der Verordnung (klassisch, MCT-Öl oder modifizierte Atkins-Diät), die Eiweißuntergrenze und die Kohlenhydrate, die das Kind mit Medikamenten und Nahrungsergänzungen aufnimmt.</translation>
    </message>
    <message>
        <source>How far the menu's ratio can move on the kitchen scale: the lowest and the highest ratio when every food is weighed one step too little or too much (1 g, 0.5 g or 0.1 g, as the document's scale is set).</source>
        <translation>Wie weit sich das Verhältnis des Menüs auf der Küchenwaage verschieben kann: das niedrigste und das höchste Verhältnis, wenn jedes Nahrungsmittel einen Schritt zu wenig oder zu viel gewogen wird (1 g, 0,5 g oder 0,1 g, wie die Waage des Dokuments eingestellt ist).</translation>
    </message>
    <message>
        <source>The carbohydrate a day of the child's medicines and supplements, listed in the Prescription dialog: it is taken off the day's carbohydrate before the meal allowance is divided by the meals.</source>
        <translation>Die Kohlenhydrate pro Tag aus den Medikamenten und Ergänzungsmitteln des Kindes, im Dialog Verordnung aufgeführt: sie werden von den Kohlenhydraten des Tages abgezogen, bevor die Mahlzeitenzuteilung auf die Mahlzeiten verteilt wird.</translation>
    </message>
</context>
<context>
    <name>MenuFormWidget</name>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>TT.MM.JJJJ</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>Type the birth date as %1.</source>
        <translation>Geben Sie das Geburtsdatum als %1 ein.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Stop!</source>
        <translation>Halt!</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>This menu: %1</source>
        <translation>Dieses Menü: %1</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> in</translation>
    </message>
    <message>
        <source> kgs</source>
        <translation> kg</translation>
    </message>
    <message>
        <source> lbs</source>
        <translation> lbs</translation>
    </message>
    <message>
        <source>Child's Information</source>
        <translation>Angaben zum Kind</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Birthdate:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Mädchen</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Junge</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Ketogenic Diet</source>
        <translation>Ketogene Diät</translation>
    </message>
    <message>
        <source>Meal Allowance</source>
        <translation>Mahlzeitenzuteilung</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Mahlzeiten</translation>
    </message>
    <message>
        <source>Calories/Kg</source>
        <translation>Kalorien/kg</translation>
    </message>
    <message>
        <source>Calories/Day</source>
        <translation>Kalorien/Tag</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>Individual Meal Plan</source>
        <translation>Individueller Mahlzeitenplan</translation>
    </message>
    <message>
        <source>Menu: %1</source>
        <translation>Menü: %1</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Food Description</source>
        <translation>Beschreibung des Nahrungsmittels</translation>
    </message>
    <message>
        <source>This Menu Total</source>
        <translation>Summe dieses Menüs</translation>
    </message>
    <message>
        <source>Actual Ratio For This Menu: %1</source>
        <translation>Tatsächliches Verhältnis dieses Menüs: %1</translation>
    </message>
    <message>
        <source>This menu for use only at the direction of a physician.</source>
        <translation>Dieses Menü nur nach Anweisung einer Ärztin oder eines Arztes verwenden.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>The height you entered is out of range for the height-weight<byte value="xd" />table. Diet calculations will be computed based on<byte value="xd" />the child's actual weight.</source>
        <translation>Die eingegebene Größe liegt außerhalb der Größen-Gewichts-&#13;Tabelle. Die Diätberechnung erfolgt mit dem&#13;tatsächlichen Gewicht des Kindes.</translation>
    </message>
    <message>
        <source>Height-Weight Table Advisory</source>
        <translation>Hinweis zur Größen-Gewichts-Tabelle</translation>
    </message>
    <message>
        <source>The actual weight you entered, exceeds the ideal weight<byte value="xd" />from the height-weight table.<byte value="xd" /><byte value="xd" />Click OK to use the ideal weight for diet calculations.</source>
        <translation>Das eingegebene tatsächliche Gewicht liegt über dem Idealgewicht&#13;aus der Größen-Gewichts-Tabelle.&#13;&#13;Klicken Sie auf OK, um für die Diätberechnung das Idealgewicht zu verwenden.</translation>
    </message>
    <message>
        <source>Ideal weight from the table: %1 kg.<byte value="xd" />The child's weight: %2 kg.</source>
        <translation>Idealgewicht aus der Tabelle: %1 kg.&#13;Gewicht des Kindes: %2 kg.</translation>
    </message>
    <message>
        <source>Please enter the child's information, ratio, and meals...</source>
        <translation>Bitte geben Sie die Angaben zum Kind, das Verhältnis und die Mahlzeiten ein...</translation>
    </message>
    <message>
        <source>No Meal Allowance!</source>
        <translation>Keine Mahlzeitenzuteilung!</translation>
    </message>
    <message>
        <source>Enter the child's name first.</source>
        <translation>Geben Sie zuerst den Namen des Kindes ein.</translation>
    </message>
    <message>
        <source>Enter the child's birth date first.</source>
        <translation>Geben Sie zuerst das Geburtsdatum des Kindes ein.</translation>
    </message>
    <message>
        <source>Complete the child's birth date first (mm/dd/yyyy).</source>
        <translation>Vervollständigen Sie zuerst das Geburtsdatum des Kindes (TT.MM.JJJJ).</translation>
    </message>
    <message>
        <source>Choose Boy or Girl first.</source>
        <translation>Wählen Sie zuerst Junge oder Mädchen.</translation>
    </message>
    <message>
        <source>Enter the child's height first.</source>
        <translation>Geben Sie zuerst die Größe des Kindes ein.</translation>
    </message>
    <message>
        <source>Choose centimeters or inches first.</source>
        <translation>Wählen Sie zuerst Zentimeter oder Zoll.</translation>
    </message>
    <message>
        <source>Enter the child's weight first.</source>
        <translation>Geben Sie zuerst das Gewicht des Kindes ein.</translation>
    </message>
    <message>
        <source>Choose kilograms or pounds first.</source>
        <translation>Wählen Sie zuerst Kilogramm oder Pfund.</translation>
    </message>
    <message>
        <source>Enter the ratio first.</source>
        <translation>Geben Sie zuerst das Verhältnis ein.</translation>
    </message>
    <message>
        <source>Enter the meals per day first.</source>
        <translation>Geben Sie zuerst die Mahlzeiten pro Tag ein.</translation>
    </message>
</context>
<context>
    <name>PrescriptionDialog</name>
    <message>
        <source>&amp;Classic (the ratio of the diet plan)</source>
        <translation>&amp;Klassisch (das Verhältnis des Diätplans)</translation>
    </message>
    <message>
        <source>&amp;MCT oil</source>
        <translation>&amp;MCT-Öl</translation>
    </message>
    <message>
        <source>Modified &amp;Atkins</source>
        <translation>Modifizierte &amp;Atkins-Diät</translation>
    </message>
    <message>
        <source>Share of the day's energy (30 to 60 %):</source>
        <translation>Anteil an der Tagesenergie (30 bis 60 %):</translation>
    </message>
    <message>
        <source>Net carbohydrate a day (g, 10 to 20 to start):</source>
        <translation>Netto-Kohlenhydrate am Tag (g, 10 bis 20 zu Beginn):</translation>
    </message>
    <message>
        <source>Least energy from fat (%):</source>
        <translation>Kleinster Energieanteil aus Fett (%):</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Dietorix menu</source>
        <translation>Dietorix-Menü</translation>
    </message>
    <message>
        <source>The menu could not be printed.</source>
        <translation>Das Menü konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Print Week</source>
        <translation>Woche drucken</translation>
    </message>
    <message>
        <source>Print Exchange List</source>
        <translation>Austauschliste drucken</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This menu holds no food: there is no exchange list to print.</source>
        <translation>Dieses Menü enthält kein Nahrungsmittel: es gibt keine Austauschliste zu drucken.</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>no food gives fat; add a fat source.</source>
        <translation>kein Nahrungsmittel liefert Fett; fügen Sie eine Fettquelle hinzu.</translation>
    </message>
    <message>
        <source>no food gives protein or carbohydrate; add a food such as egg or strawberries.</source>
        <translation>kein Nahrungsmittel liefert Eiweiß oder Kohlenhydrate; fügen Sie ein Nahrungsmittel wie Ei oder Erdbeeren hinzu.</translation>
    </message>
    <message>
        <source>no food gives calories; check its food labels.</source>
        <translation>kein Nahrungsmittel liefert Kalorien; prüfen Sie seine Nahrungsmitteletiketten.</translation>
    </message>
    <message>
        <source>even the fattiest food is too lean; add a fat source.</source>
        <translation>selbst das fetteste Nahrungsmittel ist zu mager; fügen Sie eine Fettquelle hinzu.</translation>
    </message>
    <message>
        <source>even the leanest food is too fat; add a food with protein or carbohydrate.</source>
        <translation>selbst das magerste Nahrungsmittel ist zu fett; fügen Sie ein Nahrungsmittel mit Eiweiß oder Kohlenhydraten hinzu.</translation>
    </message>
    <message>
        <source>one gram of each food already gives more than %1 calories; remove a food.</source>
        <translation>ein Gramm jedes Nahrungsmittels gibt schon mehr als %1 Kalorien; entfernen Sie ein Nahrungsmittel.</translation>
    </message>
    <message>
        <source>within %1 calories its foods stay too lean; add a fat source.</source>
        <translation>innerhalb von %1 Kalorien bleiben seine Nahrungsmittel zu mager; fügen Sie eine Fettquelle hinzu.</translation>
    </message>
    <message>
        <source>within %1 calories its foods stay too fat; add a food with protein or carbohydrate.</source>
        <translation>innerhalb von %1 Kalorien bleiben seine Nahrungsmittel zu fett; fügen Sie ein Nahrungsmittel mit Eiweiß oder Kohlenhydraten hinzu.</translation>
    </message>
    <message>
        <source>no whole grams of its foods come within 2 %; change one of the foods.</source>
        <translation>keine ganzen Gramm seiner Nahrungsmittel kommen innerhalb von 2 %; ändern Sie eines der Nahrungsmittel.</translation>
    </message>
    <message>
        <source>the solver could not settle its grams; balance it by hand.</source>
        <translation>der Löser konnte seine Gramm nicht festlegen; gleichen Sie es von Hand aus.</translation>
    </message>
    <message>
        <source>row 1 is empty; choose its foods again with Food Selections.</source>
        <translation>Zeile 1 ist leer; wählen Sie seine Nahrungsmittel erneut mit der Nahrungsmittelauswahl.</translation>
    </message>
    <message>
        <source>a food label or the meal allowance holds a figure beyond any real food or diet; check them.</source>
        <translation>ein Nahrungsmitteletikett oder die Mahlzeitenzuteilung enthält eine Zahl jenseits jedes echten Nahrungsmittels oder jeder Diät; prüfen Sie sie.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Within 2 %: ratio %1 %, calories %2 %</source>
        <translation>Innerhalb von 2 %: Verhältnis %1 %, Kalorien %2 %</translation>
    </message>
    <message>
        <source>Outside 2 %: ratio %1 %, calories %2 %</source>
        <translation>Außerhalb von 2 %: Verhältnis %1 %, Kalorien %2 %</translation>
    </message>
    <message>
        <source>Menu %1 has no food in row 1: choose its foods with Food Selections.</source>
        <translation>Menü %1 hat in Zeile 1 kein Nahrungsmittel: wählen Sie seine Nahrungsmittel mit der Nahrungsmittelauswahl.</translation>
    </message>
    <message>
        <source>Menu %1 has no prescription to meet: calculate the diet plan first.</source>
        <translation>Menü %1 hat keine Verordnung zu erfüllen: berechnen Sie zuerst den Diätplan.</translation>
    </message>
    <message>
        <source>Menu %1 meets %2 and %3 calories within 2 %.</source>
        <translation>Menü %1 erreicht %2 und %3 Kalorien innerhalb von 2 %.</translation>
    </message>
    <message>
        <source>Menu %1 cannot meet %2: %3</source>
        <translation>Menü %1 kann %2 nicht erreichen: %3</translation>
    </message>
    <message>
        <source>ratio %1 is %2 % below %3</source>
        <translation>Verhältnis %1 liegt %2 % unter %3</translation>
    </message>
    <message>
        <source>ratio %1 is %2 % above %3</source>
        <translation>Verhältnis %1 liegt %2 % über %3</translation>
    </message>
    <message>
        <source>calories %1 are %2 % below %3</source>
        <translation>Kalorien %1 liegen %2 % unter %3</translation>
    </message>
    <message>
        <source>calories %1 are %2 % above %3</source>
        <translation>Kalorien %1 liegen %2 % über %3</translation>
    </message>
    <message>
        <source>Menu %1: %2. Balance Exactly (Ctrl+Shift+R) can meet it.</source>
        <translation>Menü %1: %2. Exakt ausgleichen (Strg+Umschalt+R) kann es erreichen.</translation>
    </message>
    <message>
        <source>Menu %1: %2.</source>
        <translation>Menü %1: %2.</translation>
    </message>
    <message>
        <source>%1 % below the prescribed ratio</source>
        <translation>%1 % unter dem verordneten Verhältnis</translation>
    </message>
    <message>
        <source>%1 % above the prescribed ratio</source>
        <translation>%1 % über dem verordneten Verhältnis</translation>
    </message>
    <message>
        <source>%1 % below the prescribed calories</source>
        <translation>%1 % unter den verordneten Kalorien</translation>
    </message>
    <message>
        <source>%1 % above the prescribed calories</source>
        <translation>%1 % über den verordneten Kalorien</translation>
    </message>
    <message>
        <source>Menu %1 is %2.</source>
        <translation>Menü %1 ist %2.</translation>
    </message>
    <message>
        <source>%1 Print it anyway?</source>
        <translation>%1 Trotzdem drucken?</translation>
    </message>
    <message>
        <source>Menu %1 meets its %2 prescription.</source>
        <translation>Menü %1 erfüllt seine Verordnung %2.</translation>
    </message>
</context>
<context>
    <name>Visits</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Größe (cm)</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Gewicht (kg)</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Mahlzeiten</translation>
    </message>
    <message>
        <source>kcal/kg</source>
        <translation>kcal/kg</translation>
    </message>
    <message>
        <source>kcal per day</source>
        <translation>kcal am Tag</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Besuche</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit Visit</source>
        <translation>Besuch bearbeiten</translation>
    </message>
    <message>
        <source>Remove Visit</source>
        <translation>Besuch entfernen</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Besuch</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>Menu %1</source>
        <translation>Menü %1</translation>
    </message>
    <message>
        <source>%1 %2 g</source>
        <translation>%1 %2 g</translation>
    </message>
    <message>
        <source>No food</source>
        <translation>Kein Nahrungsmittel</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Nicht gemessen</translation>
    </message>
    <message>
        <source>row 1 is empty</source>
        <translation>Zeile 1 ist leer</translation>
    </message>
    <message>
        <source>no prescription yet</source>
        <translation>noch keine Verordnung</translation>
    </message>
    <message>
        <source>%1 %2 of %3%4</source>
        <translation>%1 %2 von %3%4</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>Meal %1</source>
        <translation>Mahlzeit %1</translation>
    </message>
    <message>
        <source>Day totals</source>
        <translation>Tagessummen</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Not a whole day</source>
        <translation>Kein ganzer Tag</translation>
    </message>
    <message>
        <source>No menu of this document holds a food yet. Choose the foods of a menu with Food Selections (Ctrl+F); the week fills as the menus are stored.</source>
        <translation>Noch kein Menü dieses Dokuments enthält ein Nahrungsmittel. Wählen Sie die Nahrungsmittel eines Menüs mit der Nahrungsmittelauswahl (Strg+F); die Woche füllt sich, wenn die Menüs gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 stored menu no longer meets the prescription: Edit &gt; Balance All Menus Exactly balances them for the allowance in force.</source>
        <translation>%1 gespeichertes Menü erfüllt die Verordnung nicht mehr: Bearbeiten &gt; Alle Menüs exakt ausgleichen gleicht sie für die geltende Zuteilung aus.</translation>
    </message>
    <message>
        <source>%1 stored menus no longer meet the prescription: Edit &gt; Balance All Menus Exactly balances them for the allowance in force.</source>
        <translation>%1 gespeicherte Menüs erfüllen die Verordnung nicht mehr: Bearbeiten &gt; Alle Menüs exakt ausgleichen gleicht sie für die geltende Zuteilung aus.</translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Balance All Menus Exactly</source>
        <translation>Alle Menüs exakt ausgleichen</translation>
    </message>
    <message>
        <source>Balance All Menus Exactly: runs Balance Exactly on every menu that holds a food, then lists which menus meet the prescription and why the others cannot. One Undo takes all of it back.</source>
        <translation>Alle Menüs exakt ausgleichen: führt Exakt ausgleichen für jedes Menü aus, das ein Nahrungsmittel enthält, und listet dann auf, welche Menüs die Verordnung erfüllen und warum die anderen es nicht können. Ein einziges Rückgängig nimmt alles zurück.</translation>
    </message>
    <message>
        <source>The week: a row a day, a column a meal, each cell a stored menu with its foods and whether it meets the prescription; the last column holds the day's totals against the daily allowance. Double-click a menu or press Enter to open it on the form.</source>
        <translation>Die Woche: eine Zeile je Tag, eine Spalte je Mahlzeit, jede Zelle ein gespeichertes Menü mit seinen Nahrungsmitteln und ob es die Verordnung erfüllt; die letzte Spalte enthält die Tagessummen gegenüber der Tageszuteilung. Doppelklicken Sie auf ein Menü oder drücken Sie Eingabe, um es im Formular zu öffnen.</translation>
    </message>
</context>
<context>
    <name>WeighingGroup</name>
    <message>
        <source>Whole &amp;grams (1 g)</source>
        <translation>Ganze &amp;Gramm (1 g)</translation>
    </message>
    <message>
        <source>&amp;Half grams (0.5 g)</source>
        <translation>&amp;Halbe Gramm (0,5 g)</translation>
    </message>
    <message>
        <source>&amp;Tenths of a gram (0.1 g)</source>
        <translation>&amp;Zehntelgramm (0,1 g)</translation>
    </message>
    <message>
        <source>Weighing</source>
        <translation>Wiegen</translation>
    </message>
    <message>
        <source>&amp;Fats and oils to 0.1 g (oil, butter, cream)</source>
        <translation>&amp;Fette und Öle auf 0,1 g (Öl, Butter, Sahne)</translation>
    </message>
</context>
<context>
    <name>dietorix::AboutDialog</name>
    <message>
        <source>Dietorix icon</source>
        <translation>Dietorix-Symbol</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>(Foods)</source>
        <translation>(Nahrungsmittel)</translation>
    </message>
</context>
<context>
    <name>dietorix::DiaryDialog</name>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Edit Diary Day</source>
        <translation>Tagebuchtag bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add Day</source>
        <translation>Tag &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A new day: today, or the latest day before it that the diary lacks</source>
        <translation>Ein neuer Tag: heute, oder der letzte Tag davor, der im Tagebuch fehlt</translation>
    </message>
    <message>
        <source>Removes the selected days (Delete)</source>
        <translation>Entfernt die gewählten Tage (Entf)</translation>
    </message>
    <message>
        <source>Copies the selected days for a spreadsheet (Ctrl+C)</source>
        <translation>Kopiert die gewählten Tage für eine Tabellenkalkulation (Strg+C)</translation>
    </message>
    <message>
        <source>Adds the rows copied from a spreadsheet (Ctrl+V)</source>
        <translation>Fügt die aus einer Tabellenkalkulation kopierten Zeilen hinzu (Strg+V)</translation>
    </message>
    <message>
        <source>Adds the days of a CSV file with the header date,ketones,seizures,weight,note</source>
        <translation>Fügt die Tage einer CSV-Datei mit der Kopfzeile date,ketones,seizures,weight,note hinzu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Enter or F2 edits a cell, Tab moves to the next; Delete removes the selected days; Ctrl+V adds rows copied from a spreadsheet.</source>
        <translation>Eingabe oder F2 bearbeitet eine Zelle, Tab geht zur nächsten; Entf entfernt die gewählten Tage; Strg+V fügt aus einer Tabellenkalkulation kopierte Zeilen hinzu.</translation>
    </message>
    <message>
        <source>Add Diary Day</source>
        <translation>Tagebuchtag hinzufügen</translation>
    </message>
    <message>
        <source>Remove Diary Day</source>
        <translation>Tagebuchtag entfernen</translation>
    </message>
    <message>
        <source>Remove Diary Days</source>
        <translation>Tagebuchtage entfernen</translation>
    </message>
    <message>
        <source>Paste Diary Days</source>
        <translation>Tagebuchtage einfügen</translation>
    </message>
    <message>
        <source>the pasted rows</source>
        <translation>die eingefügten Zeilen</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>Tagebuch importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>1 day was added from %1.</source>
        <translation>1 Tag wurde aus %1 hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 days were added from %2.</source>
        <translation>%1 Tage wurden aus %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>This one was refused:</source>
        <translation>Dieser wurde abgelehnt:</translation>
    </message>
    <message>
        <source>These %1 were refused:</source>
        <translation>Diese %1 wurden abgelehnt:</translation>
    </message>
</context>
<context>
    <name>dietorix::ExchangeDialog</name>
    <message>
        <source>Replace With</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Foods that can take the place of %1 (%2), the other foods moving at most %3 g each:</source>
        <translation>Nahrungsmittel, die den Platz von %1 (%2) einnehmen können, während die anderen Nahrungsmittel sich um höchstens %3 g jedes verschieben:</translation>
    </message>
    <message>
        <source>Show only foods whose names hold these words</source>
        <translation>Nur Nahrungsmittel zeigen, deren Namen diese Wörter enthalten</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nahrungsmittel</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Others moved</source>
        <translation>Andere verschoben</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Looking for foods...</source>
        <translation>Nahrungsmittel werden gesucht...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Looking at food %1 of %2...</source>
        <translation>Nahrungsmittel %1 von %2 wird geprüft...</translation>
    </message>
    <message>
        <source>USDA table</source>
        <translation>USDA-Tabelle</translation>
    </message>
    <message>
        <source>Your foods</source>
        <translation>Ihre Nahrungsmittel</translation>
    </message>
    <message>
        <source>No food of the food database or the USDA table can take its place.</source>
        <translation>Kein Nahrungsmittel der Nahrungsmitteldatenbank oder der USDA-Tabelle kann seinen Platz einnehmen.</translation>
    </message>
    <message>
        <source>%1 foods can take its place, best first.</source>
        <translation>%1 Nahrungsmittel können seinen Platz einnehmen, das beste zuerst.</translation>
    </message>
</context>
<context>
    <name>dietorix::FollowUpView</name>
    <message>
        <source>Ketone target from</source>
        <translation>Ketonziel von</translation>
    </message>
    <message>
        <source>Ketone target to</source>
        <translation>Ketonziel bis</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the four plots, each on its own page</source>
        <translation>Die vier Diagramme drucken, jedes auf einer eigenen Seite</translation>
    </message>
    <message>
        <source>Blood ketone target:</source>
        <translation>Zielbereich Blutketone:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>The plots cannot be shown: the charts module could not be opened (%1).</source>
        <translation>Die Diagramme können nicht gezeigt werden: das Diagrammmodul konnte nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>No visits and no diary days yet. Child &gt; Record Visit keeps today's height, weight and prescription; the diary holds the days between visits.</source>
        <translation>Noch keine Besuche und keine Tagebuchtage. Kind &gt; Besuch erfassen hält Größe, Gewicht und Verordnung von heute fest; das Tagebuch hält die Tage zwischen den Besuchen.</translation>
    </message>
    <message>
        <source>The target band's lower level must be below its upper level.</source>
        <translation>Die untere Grenze des Zielbereichs muss unter der oberen liegen.</translation>
    </message>
    <message>
        <source>Export PNG...</source>
        <translation>PNG exportieren...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>dietorix::FoodSelectionDialog</name>
    <message>
        <source>Food Categories</source>
        <translation>Nahrungsmittelkategorien</translation>
    </message>
    <message>
        <source>Food &amp;Choices</source>
        <translation>Nahrungsmittel zur &amp;Wahl</translation>
    </message>
    <message>
        <source>S&amp;elections</source>
        <translation>Aus&amp;gewählt</translation>
    </message>
    <message>
        <source>C&amp;lear </source>
        <translation>Le&amp;eren </translation>
    </message>
    <message>
        <source>Food Label</source>
        <translation>Nahrungsmitteletikett</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>Fe&amp;rtig</translation>
    </message>
    <message>
        <source>Search all foods</source>
        <translation>Alle Nahrungsmittel durchsuchen</translation>
    </message>
    <message>
        <source>In the food database</source>
        <translation>In der Nahrungsmitteldatenbank</translation>
    </message>
    <message>
        <source>In the USDA table</source>
        <translation>In der USDA-Tabelle</translation>
    </message>
    <message>
        <source>No food holds all these words.</source>
        <translation>Kein Nahrungsmittel enthält alle diese Wörter.</translation>
    </message>
    <message>
        <source>More foods of the table hold them: type another word.</source>
        <translation>Mehr Nahrungsmittel der Tabelle enthalten sie: geben Sie ein weiteres Wort ein.</translation>
    </message>
    <message>
        <source>words of a food's name (Ctrl+K)</source>
        <translation>Wörter aus dem Namen eines Nahrungsmittels (Strg+K)</translation>
    </message>
    <message>
        <source>Servin&amp;g (g)</source>
        <translation>&amp;Portion (g)</translation>
    </message>
    <message>
        <source>&amp;Household measure</source>
        <translation>Ha&amp;ushaltsmaß</translation>
    </message>
    <message>
        <source>Save into categor&amp;y</source>
        <translation>In Kategorie spei&amp;chern</translation>
    </message>
    <message>
        <source>USDA table: %1  (NDB %2)</source>
        <translation>USDA-Tabelle: %1  (NDB %2)</translation>
    </message>
    <message>
        <source>grams typed</source>
        <translation>eingegebene Gramm</translation>
    </message>
</context>
<context>
    <name>dietorix::GeneralSettingsDialog</name>
    <message>
        <source>Diet</source>
        <translation>Diät</translation>
    </message>
    <message>
        <source>Balance e&amp;xactly after choosing foods</source>
        <translation>Nach der Nahrungsmittelauswahl e&amp;xakt ausgleichen</translation>
    </message>
</context>
<context>
    <name>dietorix::HeightWeightDialog</name>
    <message>
        <source>Heights:</source>
        <translation>Größen:</translation>
    </message>
    <message>
        <source>Weights: (Kilograms)</source>
        <translation>Gewichte: (Kilogramm)</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1' weight at %2 cm</source>
        <translation>%1: Gewicht bei %2 cm</translation>
    </message>
    <message>
        <source>Boys</source>
        <translation>Jungen</translation>
    </message>
    <message>
        <source>Girls</source>
        <translation>Mädchen</translation>
    </message>
    <message>
        <source>You may change the program defaults for the
height vs. weight values but, any changes
must first be saved in order to take effect.</source>
        <translation>Sie können die Vorgaben des Programms für die
Größen-Gewichts-Werte ändern, aber Änderungen
müssen erst gespeichert werden, damit sie wirken.</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dietorix::HelpWindow</name>
    <message>
        <source>Dietorix Help</source>
        <translation>Dietorix-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vor &gt;</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>words to find in the guide</source>
        <translation>Wörter, die im Handbuch gesucht werden</translation>
    </message>
    <message>
        <source>Search &amp;Guide</source>
        <translation>Handbuch &amp;durchsuchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Shows the guide's contents.</source>
        <translation>Zeigt den Inhalt des Handbuchs.</translation>
    </message>
    <message>
        <source>Goes back to the page shown before.</source>
        <translation>Geht zurück zur vorher gezeigten Seite.</translation>
    </message>
    <message>
        <source>Goes forward again after Back.</source>
        <translation>Geht nach Zurück wieder vor.</translation>
    </message>
    <message>
        <source>Type words and press Enter to find the pages of the guide that hold them.</source>
        <translation>Geben Sie Wörter ein und drücken Sie Eingabe, um die Seiten des Handbuchs zu finden, die sie enthalten.</translation>
    </message>
    <message>
        <source>Finds the next place of the search text on this page.</source>
        <translation>Findet die nächste Stelle des Suchtexts auf dieser Seite.</translation>
    </message>
    <message>
        <source>The page of the guide. Click a link to follow it.</source>
        <translation>Die Seite des Handbuchs. Klicken Sie auf einen Link, um ihm zu folgen.</translation>
    </message>
    <message>
        <source>&amp;Pages found:</source>
        <translation>&amp;Gefundene Seiten:</translation>
    </message>
    <message>
        <source>The pages that hold the words searched for, the best first. Click one to read it with the words marked.</source>
        <translation>Die Seiten, die die gesuchten Wörter enthalten, die besten zuerst. Klicken Sie auf eine, um sie mit markierten Wörtern zu lesen.</translation>
    </message>
    <message>
        <source>%1: %2 places</source>
        <translation>%1: %2 Stellen</translation>
    </message>
    <message>
        <source>Type the words to search for.</source>
        <translation>Geben Sie die zu suchenden Wörter ein.</translation>
    </message>
    <message>
        <source>No page of the guide holds "%1".</source>
        <translation>Keine Seite des Handbuchs enthält "%1".</translation>
    </message>
    <message>
        <source>1 page found.</source>
        <translation>1 Seite gefunden.</translation>
    </message>
    <message>
        <source>%1 pages found.</source>
        <translation>%1 Seiten gefunden.</translation>
    </message>
</context>
<context>
    <name>dietorix::ImportFoodsDialog</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>for the USDA table: 01053 11233 ...</source>
        <translation>für die USDA-Tabelle: 01053 11233 ...</translation>
    </message>
    <message>
        <source>As the table's header says</source>
        <translation>Wie die Kopfzeile der Tabelle sagt</translation>
    </message>
    <message>
        <source>Total: the fibre is in it</source>
        <translation>Gesamt: die Ballaststoffe sind enthalten</translation>
    </message>
    <message>
        <source>Net: the fibre is left out</source>
        <translation>Netto: die Ballaststoffe sind herausgerechnet</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabelle:</translation>
    </message>
    <message>
        <source>&amp;NDB numbers:</source>
        <translation>&amp;NDB-Nummern:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>&amp;Serving (g):</source>
        <translation>&amp;Portion (g):</translation>
    </message>
    <message>
        <source>Ca&amp;rbohydrate:</source>
        <translation>Kohlen&amp;hydrate:</translation>
    </message>
    <message>
        <source>Figures per 100 g. The USDA table (ABBREV.txt) needs the NDB numbers of the foods; a CSV table's header names its columns (F1 tells how).</source>
        <translation>Zahlen je 100 g. Die USDA-Tabelle (ABBREV.txt) braucht die NDB-Nummern der Nahrungsmittel; die Kopfzeile einer CSV-Tabelle benennt ihre Spalten (F1 sagt, wie).</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>The file of the food table: the USDA table (ABBREV.txt) or a CSV table.</source>
        <translation>Die Datei der Nährwerttabelle: die USDA-Tabelle (ABBREV.txt) oder eine CSV-Tabelle.</translation>
    </message>
    <message>
        <source>Browse: chooses the food table's file.</source>
        <translation>Durchsuchen: wählt die Datei der Nährwerttabelle.</translation>
    </message>
    <message>
        <source>The NDB numbers of the USDA table foods to import, between spaces.</source>
        <translation>Die NDB-Nummern der zu importierenden Nahrungsmittel der USDA-Tabelle, durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>The category the foods are imported into.</source>
        <translation>Die Kategorie, in die die Nahrungsmittel importiert werden.</translation>
    </message>
    <message>
        <source>The serving in grams each food is stored with; the table's figures per 100 g are scaled to it.</source>
        <translation>Die Portion in Gramm, mit der jedes Nahrungsmittel gespeichert wird; die Zahlen der Tabelle je 100 g werden auf sie umgerechnet.</translation>
    </message>
    <message>
        <source>Whether the table's carbohydrate holds the fibre; the food database keeps net carbohydrate.</source>
        <translation>Ob die Kohlenhydrate der Tabelle die Ballaststoffe enthalten; die Nahrungsmitteldatenbank hält Netto-Kohlenhydrate.</translation>
    </message>
    <message>
        <source>Import: adds the foods to the food database.</source>
        <translation>Importieren: fügt die Nahrungsmittel der Nahrungsmitteldatenbank hinzu.</translation>
    </message>
    <message>
        <source>Cancel: imports nothing.</source>
        <translation>Abbrechen: importiert nichts.</translation>
    </message>
    <message>
        <source>Food Table</source>
        <translation>Nährwerttabelle</translation>
    </message>
    <message>
        <source>Food tables (*.csv *.txt);;All files (*)</source>
        <translation>Nährwerttabellen (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>dietorix::MainWindow</name>
    <message>
        <source>Balance All Menus Exactly</source>
        <translation>Alle Menüs exakt ausgleichen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Hilfe erhalten Sie mit F1</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Dieses Fenster aktivieren</translation>
    </message>
    <message>
        <source>Plan Menus</source>
        <translation>Menüs planen</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Verordnung</translation>
    </message>
    <message>
        <source>This document's diary is in a form this version of Dietorix cannot read (a later version may have written it). It is kept as it is, but cannot be shown or changed here.</source>
        <translation>Das Tagebuch dieses Dokuments hat eine Form, die diese Version von Dietorix nicht lesen kann (eine spätere Version hat es vielleicht geschrieben). Es bleibt, wie es ist, kann hier aber nicht gezeigt oder geändert werden.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
</context>
<context>
    <name>dietorix::MedicineEditor</name>
    <message>
        <source>Edit Medicine</source>
        <translation>Medikament bearbeiten</translation>
    </message>
    <message>
        <source>Add Medicine</source>
        <translation>Medikament hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Carbohydrate a day (g):</source>
        <translation>&amp;Kohlenhydrate pro Tag (g):</translation>
    </message>
</context>
<context>
    <name>dietorix::MenuFormWidget</name>
    <message>
        <source>Prescription...</source>
        <translation>Verordnung...</translation>
    </message>
    <message>
        <source>The prescription kind (classic, MCT oil or modified Atkins), the protein floor and the carbohydrate from medicines</source>
        <translation>Die Art der Verordnung (klassisch, MCT-Öl oder modifizierte Atkins-Diät), die Eiweißuntergrenze und die Kohlenhydrate aus Medikamenten</translation>
    </message>
</context>
<context>
    <name>dietorix::NotesDialog</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>dietorix::PageHeaderDialog</name>
    <message>
        <source>Line &amp;%1:</source>
        <translation>Zeile &amp;%1:</translation>
    </message>
</context>
<context>
    <name>dietorix::PlanMenusDialog</name>
    <message>
        <source>Plan Menus</source>
        <translation>Menüs planen</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>&amp;Hinzufügen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Entfernen</translation>
    </message>
    <message>
        <source>Food the child eats</source>
        <translation>Nahrungsmittel, das das Kind isst</translation>
    </message>
    <message>
        <source>Role in a meal</source>
        <translation>Rolle in einer Mahlzeit</translation>
    </message>
    <message>
        <source>for instance 1-7,9</source>
        <translation>zum Beispiel 1-7,9</translation>
    </message>
    <message>
        <source>The meals of a day must &amp;differ</source>
        <translation>Die Mahlzeiten eines Tages müssen sich &amp;unterscheiden</translation>
    </message>
    <message>
        <source>Time limit %1 s</source>
        <translation>Zeitgrenze %1 s</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Planen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>&amp;Menus to fill:</source>
        <translation>Zu füllende &amp;Menüs:</translation>
    </message>
    <message>
        <source>A food at most, per &amp;day:</source>
        <translation>Ein Nahrungsmittel höchstens, pro &amp;Tag:</translation>
    </message>
    <message>
        <source>A food at most, per &amp;week:</source>
        <translation>Ein Nahrungsmittel höchstens, pro &amp;Woche:</translation>
    </message>
    <message>
        <source>&amp;Foods per menu at most:</source>
        <translation>Nahrungsmittel &amp;je Menü höchstens:</translation>
    </message>
    <message>
        <source>Menus to fill: menus 1 to 21, such as 1-7,9.</source>
        <translation>Zu füllende Menüs: Menüs 1 bis 21, etwa 1-7,9.</translation>
    </message>
    <message>
        <source>Planning...</source>
        <translation>Planung läuft...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>dietorix::PrescriptionDialog</name>
    <message>
        <source>Prescription</source>
        <translation>Verordnung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Prescription kind</source>
        <translation>Art der Verordnung</translation>
    </message>
    <message>
        <source>Protein floor</source>
        <translation>Eiweißuntergrenze</translation>
    </message>
    <message>
        <source>&amp;Least protein (g per kg of weight a day, 0.5 to 4):</source>
        <translation>&amp;Mindesteiweiß (g je kg Körpergewicht pro Tag, 0,5 bis 4):</translation>
    </message>
    <message>
        <source>The form marks the meal allowance's protein when it gives less. The profile's floor holds for a document that sets none of its own.</source>
        <translation>Das Formular markiert das Eiweiß der Mahlzeitenzuteilung, wenn sie weniger gibt. Die Untergrenze des Profils gilt für ein Dokument, das keine eigene setzt.</translation>
    </message>
    <message>
        <source>Carbohydrate from medicines and supplements</source>
        <translation>Kohlenhydrate aus Medikamenten und Ergänzungsmitteln</translation>
    </message>
    <message>
        <source>Medicine or supplement</source>
        <translation>Medikament oder Ergänzungsmittel</translation>
    </message>
    <message>
        <source>Carbohydrate g/day</source>
        <translation>Kohlenhydrate g/Tag</translation>
    </message>
    <message>
        <source>Medicines and supplements</source>
        <translation>Medikamente und Ergänzungsmittel</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Taken off the day's carbohydrate before the meal allowance is divided by the meals.</source>
        <translation>Werden von den Kohlenhydraten des Tages abgezogen, bevor die Mahlzeitenzuteilung auf die Mahlzeiten verteilt wird.</translation>
    </message>
    <message>
        <source>No medicines: the meal allowance is the diet plan's.</source>
        <translation>Keine Medikamente: die Mahlzeitenzuteilung ist die des Diätplans.</translation>
    </message>
</context>
<context>
    <name>dietorix::RecoverDialog</name>
    <message>
        <source>Dietorix ended without closing these documents. Their unsaved changes were kept:</source>
        <translation>Dietorix wurde beendet, ohne diese Dokumente zu schließen. Ihre nicht gespeicherten Änderungen wurden festgehalten:</translation>
    </message>
    <message>
        <source>Documents left</source>
        <translation>Übrige Dokumente</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Letzte Änderung</translation>
    </message>
</context>
<context>
    <name>dietorix::ScheduleEditor</name>
    <message>
        <source>Schedule</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Start the diet (a step every few days)</source>
        <translation>Diät beginnen (ein Schritt alle paar Tage)</translation>
    </message>
    <message>
        <source>Wean (a step every few months)</source>
        <translation>Ausschleichen (ein Schritt alle paar Monate)</translation>
    </message>
    <message>
        <source> months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Plan:</translation>
    </message>
    <message>
        <source>&amp;First step (YYYY-MM-DD):</source>
        <translation>&amp;Erster Schritt (JJJJ-MM-TT):</translation>
    </message>
    <message>
        <source>From &amp;ratio:</source>
        <translation>Von &amp;Verhältnis:</translation>
    </message>
    <message>
        <source>&amp;To ratio:</source>
        <translation>&amp;Bis Verhältnis:</translation>
    </message>
    <message>
        <source>In steps of:</source>
        <translation>In Schritten von:</translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <translation>&amp;Alle:</translation>
    </message>
    <message>
        <source>&amp;Meals a day:</source>
        <translation>&amp;Mahlzeiten pro Tag:</translation>
    </message>
</context>
<context>
    <name>dietorix::StepEditor</name>
    <message>
        <source>Prescription Step</source>
        <translation>Verordnungsschritt</translation>
    </message>
    <message>
        <source>&amp;Date (YYYY-MM-DD):</source>
        <translation>&amp;Datum (JJJJ-MM-TT):</translation>
    </message>
    <message>
        <source>&amp;Ratio:</source>
        <translation>&amp;Verhältnis:</translation>
    </message>
    <message>
        <source>&amp;Meals a day:</source>
        <translation>&amp;Mahlzeiten pro Tag:</translation>
    </message>
    <message>
        <source>Calories per &amp;kg:</source>
        <translation>Kalorien je &amp;kg:</translation>
    </message>
    <message>
        <source>Calories per d&amp;ay:</source>
        <translation>Kalorien pro T&amp;ag:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>as now</source>
        <translation>wie jetzt</translation>
    </message>
</context>
<context>
    <name>dietorix::StepsDialog</name>
    <message>
        <source>Prescription Steps</source>
        <translation>Verordnungsschritte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Mahlzeiten</translation>
    </message>
    <message>
        <source>kcal/kg</source>
        <translation>kcal/kg</translation>
    </message>
    <message>
        <source>kcal per day</source>
        <translation>kcal am Tag</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Angewendet</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Prescription steps</source>
        <translation>Verordnungsschritte</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Schedule...</source>
        <translation>&amp;Plan...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>A&amp;pply Step</source>
        <translation>Schritt an&amp;wenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Prescription Step</source>
        <translation>Verordnungsschritt hinzufügen</translation>
    </message>
    <message>
        <source>Add Prescription Steps</source>
        <translation>Verordnungsschritte hinzufügen</translation>
    </message>
    <message>
        <source>Edit Prescription Step</source>
        <translation>Verordnungsschritt bearbeiten</translation>
    </message>
    <message>
        <source>Remove Prescription Step</source>
        <translation>Verordnungsschritt entfernen</translation>
    </message>
</context>
</TS>
