<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>Cannot find the program&apos;s own file. %1</source>
        <translation>Die Programmdatei selbst wurde nicht gefunden. %1</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s own file.</source>
        <translation>Die Programmdatei selbst wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>LessonPage</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Lesson start</source>
        <translation>Lektionsanfang</translation>
    </message>
    <message>
        <source>Try it yourself</source>
        <translation>Selbst ausprobieren</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Zeig es mir</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Lesson controls</source>
        <translation>Steuerung der Lektion</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>%1 H or Show me shows the way.</source>
        <translation>%1 H oder „Zeig es mir“ zeigt den Weg.</translation>
    </message>
    <message>
        <source>Lesson finished. T or Try it yourself lets you make its clicks.</source>
        <translation>Lektion beendet. Mit T oder „Selbst ausprobieren“ machen Sie die Klicks selbst.</translation>
    </message>
    <message>
        <source>Keys: Space or P pauses and goes on, Left and Right step, Home goes to the start, C shows the captions, T tries it yourself at the end.</source>
        <translation>Tasten: Leertaste oder P hält an und setzt fort, Pfeil links und rechts blättern, Pos1 führt zum Anfang, C zeigt die Untertitel, T probiert es am Ende selbst aus.</translation>
    </message>
    <message>
        <source>Make the clicks the lesson asks for, or Tab to a control of the slide and press Enter (Shift+F10 for a right click); H shows the way.</source>
        <translation>Machen Sie die Klicks, um die die Lektion bittet, oder gehen Sie mit Tab zu einem Element der Folie und drücken Sie Eingabe (Umschalt+F10 für einen Rechtsklick); H zeigt den Weg.</translation>
    </message>
    <message>
        <source>This lesson plays in the browser with JavaScript, which is turned off here. Turn it on and open the page again.</source>
        <translation>Diese Lektion läuft im Browser mit JavaScript, das hier ausgeschaltet ist. Schalten Sie es ein und öffnen Sie die Seite erneut.</translation>
    </message>
</context>
<context>
    <name>LessonSteps</name>
    <message>
        <source>The Folvane printer, the default, in the Printers window.</source>
        <translation>Der Folvane-Drucker, der Standarddrucker, im Fenster Drucker.</translation>
    </message>
    <message>
        <source>The document to print.</source>
        <translation>Das Dokument, das gedruckt wird.</translation>
    </message>
    <message>
        <source>File menu, Print.</source>
        <translation>Menü Datei, Drucken.</translation>
    </message>
    <message>
        <source>The Print dialog: the Folvane printer, then Preferences.</source>
        <translation>Der Dialog Drucken: der Folvane-Drucker, dann Einstellungen.</translation>
    </message>
    <message>
        <source>General tab.</source>
        <translation>Registerkarte Allgemein.</translation>
    </message>
    <message>
        <source>Images tab.</source>
        <translation>Registerkarte Bilder.</translation>
    </message>
    <message>
        <source>Fonts tab.</source>
        <translation>Registerkarte Schriften.</translation>
    </message>
    <message>
        <source>Color tab.</source>
        <translation>Registerkarte Farbe.</translation>
    </message>
    <message>
        <source>Security tab.</source>
        <translation>Registerkarte Schutz.</translation>
    </message>
    <message>
        <source>Output tab.</source>
        <translation>Registerkarte Datei.</translation>
    </message>
    <message>
        <source>About tab, then OK.</source>
        <translation>Registerkarte Info, dann OK.</translation>
    </message>
    <message>
        <source>Print dialog: Print.</source>
        <translation>Dialog Drucken: Drucken.</translation>
    </message>
    <message>
        <source>Save PDF File: title, author, file name, folder.</source>
        <translation>Dialog PDF-Datei speichern: Titel, Autor, Dateiname, Ordner.</translation>
    </message>
    <message>
        <source>Choose the folder Reports.</source>
        <translation>Wählen Sie den Ordner Berichte.</translation>
    </message>
    <message>
        <source>Back in Save PDF File: Save.</source>
        <translation>Zurück im Dialog PDF-Datei speichern: Speichern.</translation>
    </message>
    <message>
        <source>Folvane converts the document from DOC to PDF.</source>
        <translation>Folvane konvertiert das Dokument von DOC in PDF.</translation>
    </message>
    <message>
        <source>Your PDF is ready.</source>
        <translation>Ihr PDF ist fertig.</translation>
    </message>
    <message>
        <source>The PDF opens in the viewer.</source>
        <translation>Das PDF öffnet sich im PDF-Betrachter.</translation>
    </message>
    <message>
        <source>Its menu: Properties.</source>
        <translation>Im Menü des Druckers: Eigenschaften.</translation>
    </message>
    <message>
        <source>Properties: the Sharing tab.</source>
        <translation>Eigenschaften: die Registerkarte Freigabe.</translation>
    </message>
    <message>
        <source>Sharing: share this printer as Folvane, then OK.</source>
        <translation>Freigabe: Drucker als Folvane freigeben, dann OK.</translation>
    </message>
    <message>
        <source>Before and after: the printer, now shared.</source>
        <translation>Vorher und nachher: der Drucker, jetzt freigegeben.</translation>
    </message>
    <message>
        <source>Its menu: Printing Preferences.</source>
        <translation>Im Menü des Druckers: Druckeinstellungen.</translation>
    </message>
    <message>
        <source>General tab: title, author, web viewing, bookmarks.</source>
        <translation>Registerkarte Allgemein: Titel, Autor, Webanzeige, Lesezeichen.</translation>
    </message>
    <message>
        <source>Images tab: how images are reduced and compressed.</source>
        <translation>Registerkarte Bilder: wie Bilder verkleinert und komprimiert werden.</translation>
    </message>
    <message>
        <source>Fonts tab: which fonts are embedded.</source>
        <translation>Registerkarte Schriften: welche Schriften eingebettet werden.</translation>
    </message>
    <message>
        <source>Color tab: how colors are kept or converted.</source>
        <translation>Registerkarte Farbe: wie Farben beibehalten oder umgewandelt werden.</translation>
    </message>
    <message>
        <source>Security tab: passwords and permissions.</source>
        <translation>Registerkarte Schutz: Kennwörter und Berechtigungen.</translation>
    </message>
    <message>
        <source>Output tab: what happens when the PDF is ready.</source>
        <translation>Registerkarte Datei: was geschieht, wenn das PDF fertig ist.</translation>
    </message>
    <message>
        <source>Back in the Printers window.</source>
        <translation>Zurück im Fenster Drucker.</translation>
    </message>
    <message>
        <source>Conversion from DOC to PDF in progress ...</source>
        <translation>Konvertierung von DOC in PDF läuft ...</translation>
    </message>
    <message>
        <source>Tabs: General, Images, Fonts, Color, Security, Output.</source>
        <translation>Registerkarten: Allgemein, Bilder, Schriften, Farbe, Schutz, Datei.</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Slide</source>
        <translation>Folie</translation>
    </message>
</context>
<context>
    <name>PracticeTargets</name>
    <message>
        <source>Right-click the Folvane printer.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf den Folvane-Drucker.</translation>
    </message>
    <message>
        <source>Click Printing Preferences… in the printer&apos;s menu.</source>
        <translation>Klicken Sie auf Druckeinstellungen… im Menü des Druckers.</translation>
    </message>
    <message>
        <source>Click Properties in the printer&apos;s menu.</source>
        <translation>Klicken Sie auf Eigenschaften im Menü des Druckers.</translation>
    </message>
    <message>
        <source>Click the Sharing tab.</source>
        <translation>Klicken Sie auf die Registerkarte Freigabe.</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>Klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>Click the File menu.</source>
        <translation>Klicken Sie auf das Menü Datei.</translation>
    </message>
    <message>
        <source>Click Print… in the File menu.</source>
        <translation>Klicken Sie auf Drucken… im Menü Datei.</translation>
    </message>
    <message>
        <source>Click the Preferences… button.</source>
        <translation>Klicken Sie auf die Schaltfläche Einstellungen… im Dialog Drucken.</translation>
    </message>
    <message>
        <source>Click the Print button.</source>
        <translation>Klicken Sie auf die Schaltfläche Drucken.</translation>
    </message>
    <message>
        <source>Click the Images tab.</source>
        <translation>Klicken Sie auf die Registerkarte Bilder.</translation>
    </message>
    <message>
        <source>Click the Fonts tab.</source>
        <translation>Klicken Sie auf die Registerkarte Schriften.</translation>
    </message>
    <message>
        <source>Click the Color tab.</source>
        <translation>Klicken Sie auf die Registerkarte Farbe.</translation>
    </message>
    <message>
        <source>Click the Security tab.</source>
        <translation>Klicken Sie auf die Registerkarte Schutz.</translation>
    </message>
    <message>
        <source>Click the Output tab.</source>
        <translation>Klicken Sie auf die Registerkarte Datei.</translation>
    </message>
    <message>
        <source>Click the About tab.</source>
        <translation>Klicken Sie auf die Registerkarte Info.</translation>
    </message>
    <message>
        <source>Click the Folder box.</source>
        <translation>Klicken Sie auf das Feld Ordner.</translation>
    </message>
    <message>
        <source>Click the folder Reports.</source>
        <translation>Klicken Sie auf den Ordner Berichte.</translation>
    </message>
    <message>
        <source>Click Save.</source>
        <translation>Klicken Sie auf Speichern.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Control key, in a menu&apos;s shortcuts, as the language&apos;s keyboards name it.</extracomment>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key, in a menu&apos;s shortcuts, as the language&apos;s keyboards name it.</extracomment>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <extracomment>The Alt key, in a menu&apos;s shortcuts, as the language&apos;s keyboards name it.</extracomment>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>SlideText</name>
    <message>
        <source>A4, portrait</source>
        <extracomment>Under the preview of the page, 150 pixels.</extracomment>
        <translation>A4, Hochformat</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>A4 (210 x 297 mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Compatibility:</source>
        <translation>Kompatibilität:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>A resolution in dots per inch.</extracomment>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Take the title and author from the document</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Titel und Autor aus dem Dokument übernehmen</translation>
    </message>
    <message>
        <source>Prepare the file for fast viewing on the web</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Datei für schnelle Webanzeige optimieren</translation>
    </message>
    <message>
        <source>Add bookmarks for the document&apos;s headings</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Lesezeichen für die Überschriften anlegen</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source> dpi</source>
        <extracomment>The unit after a resolution in dots per inch, with its space.</extracomment>
        <translation> dpi</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between two resolutions: &quot;Reduce images above 300 dpi to 150 dpi&quot;.</extracomment>
        <translation>auf</translation>
    </message>
    <message>
        <source>Reduce images above</source>
        <translation>Bilder verkleinern ab</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimierung:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>The quality of compressed images.</extracomment>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Color and grayscale images</source>
        <translation>Farb- und Graustufenbilder</translation>
    </message>
    <message>
        <source>Lossless (fax group 4)</source>
        <translation>Verlustfrei (Fax Gruppe 4)</translation>
    </message>
    <message>
        <source>Black-and-white images</source>
        <translation>Schwarzweißbilder</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Keep transparent areas transparent</source>
        <translation>Transparente Bereiche beibehalten</translation>
    </message>
    <message>
        <source>Smooth the edges of line art</source>
        <translation>Kanten von Strichgrafiken glätten</translation>
    </message>
    <message>
        <source>Embedding</source>
        <translation>Einbettung</translation>
    </message>
    <message>
        <source>Embed all fonts</source>
        <translation>Alle Schriften einbetten</translation>
    </message>
    <message>
        <source>Embed only the fonts that are not on every computer</source>
        <translation>Nur Schriften einbetten, die nicht auf jedem Computer vorhanden sind</translation>
    </message>
    <message>
        <source>Do not embed fonts</source>
        <translation>Keine Schriften einbetten</translation>
    </message>
    <message>
        <source>Embed only the characters used when less than</source>
        <extracomment>One line with a percentage between this and &quot;of a font is used&quot;.</extracomment>
        <translation>Nur verwendete Zeichen einbetten, wenn weniger als</translation>
    </message>
    <message>
        <source>of a font is used</source>
        <extracomment>One line with the check box &quot;Embed only the characters used when less than&quot; and a percentage before this.</extracomment>
        <translation>einer Schrift verwendet werden</translation>
    </message>
    <message>
        <source>Subsets</source>
        <translation>Teilmengen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Fonts never embedded</source>
        <translation>Nie eingebettete Schriften</translation>
    </message>
    <message>
        <source>Color model</source>
        <translation>Farbmodell</translation>
    </message>
    <message>
        <source>RGB color, for screens</source>
        <translation>RGB-Farbe, für Bildschirme</translation>
    </message>
    <message>
        <source>CMYK color, for printing presses</source>
        <translation>CMYK-Farbe, für Druckmaschinen</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Color profile:</source>
        <translation>Farbprofil:</translation>
    </message>
    <message>
        <source>Standard RGB</source>
        <translation>Standard-RGB</translation>
    </message>
    <message>
        <source>Keep the colors the document asks for</source>
        <translation>Vom Dokument vorgegebene Farben beibehalten</translation>
    </message>
    <message>
        <source>Color management</source>
        <translation>Farbverwaltung</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A group of settings for what is printed in black.</extracomment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Print colored text in black</source>
        <translation>Farbigen Text schwarz drucken</translation>
    </message>
    <message>
        <source>Print colored lines in black</source>
        <translation>Farbige Linien schwarz drucken</translation>
    </message>
    <message>
        <source>Protect the PDF file with passwords</source>
        <translation>PDF-Datei mit Kennwörtern schützen</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>256-bit AES</source>
        <extracomment>An encryption method.</extracomment>
        <translation>256-Bit-AES</translation>
    </message>
    <message>
        <source>Password to open the file:</source>
        <translation>Kennwort zum Öffnen der Datei:</translation>
    </message>
    <message>
        <source>Confirm the password:</source>
        <translation>Kennwort bestätigen:</translation>
    </message>
    <message>
        <source>Password to change the settings:</source>
        <translation>Kennwort zum Ändern der Einstellungen:</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Kennwörter</translation>
    </message>
    <message>
        <source>Printing</source>
        <extracomment>What the readers of the PDF file may do: print it, in the quality chosen beside.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Copying text and images</source>
        <translation>Text und Bilder kopieren</translation>
    </message>
    <message>
        <source>Changing the document</source>
        <translation>Dokument ändern</translation>
    </message>
    <message>
        <source>Filling in forms and signing</source>
        <translation>Formulare ausfüllen und signieren</translation>
    </message>
    <message>
        <source>Allow the readers</source>
        <translation>Den Lesern erlauben</translation>
    </message>
    <message>
        <source>Ask for a file name and a folder each time</source>
        <translation>Jedes Mal nach Dateiname und Ordner fragen</translation>
    </message>
    <message>
        <source>Save automatically into this folder:</source>
        <translation>Automatisch in diesem Ordner speichern:</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Name the file after:</source>
        <translation>Datei benennen nach:</translation>
    </message>
    <message>
        <source>The document&apos;s name</source>
        <translation>Name des Dokuments</translation>
    </message>
    <message>
        <source>When the file exists:</source>
        <translation>Wenn die Datei existiert:</translation>
    </message>
    <message>
        <source>Ask what to do</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>After saving</source>
        <translation>Nach dem Speichern</translation>
    </message>
    <message>
        <source>Open the PDF file in the PDF viewer</source>
        <translation>PDF-Datei im PDF-Betrachter öffnen</translation>
    </message>
    <message>
        <source>Show a notice when the file is ready</source>
        <translation>Hinweis anzeigen, wenn die Datei fertig ist</translation>
    </message>
    <message>
        <source>Attach the file to a new e-mail</source>
        <translation>Datei an eine neue E-Mail anhängen</translation>
    </message>
    <message>
        <source>PDF printer</source>
        <translation>PDF-Drucker</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Folvane makes PDF files from any program that can print. Choose Folvane in the program&apos;s print dialog, print, and give the new PDF file a name.</source>
        <translation>Folvane erstellt PDF-Dateien aus jedem Programm, das drucken kann. Wählen Sie Folvane im Druckdialog des Programms, drucken Sie, und geben Sie der neuen PDF-Datei einen Namen.</translation>
    </message>
    <message>
        <source>The settings on these tabs apply to every document printed to Folvane from this computer. A program&apos;s own print dialog can change them for one document.</source>
        <translation>Die Einstellungen auf diesen Registerkarten gelten für jedes Dokument, das auf diesem Computer mit Folvane gedruckt wird. Der Druckdialog eines Programms kann sie für ein einzelnes Dokument ändern.</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Druckername:</translation>
    </message>
    <message>
        <source>Printer type:</source>
        <translation>Druckertyp:</translation>
    </message>
    <message>
        <source>Settings folder:</source>
        <extracomment>A folder in the user&apos;s folders; %1 is the product&apos;s name.</extracomment>
        <translation>Einstellungsordner:</translation>
    </message>
    <message>
        <source>%1/Settings</source>
        <translation>%1/Einstellungen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences</source>
        <translation>Druckeinstellungen für Folvane</translation>
    </message>
    <message>
        <source>General</source>
        <comment>printing preferences tab</comment>
        <extracomment>50 pixels: about 7 characters.</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Images</source>
        <comment>printing preferences tab</comment>
        <extracomment>60 pixels: about 8 characters.</extracomment>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Fonts</source>
        <comment>printing preferences tab</comment>
        <extracomment>53 pixels: about 7 characters.</extracomment>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>printing preferences tab</comment>
        <extracomment>40 pixels: about 5 characters.</extracomment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>printing preferences tab</comment>
        <extracomment>46 pixels: about 6 characters.</extracomment>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>printing preferences tab</comment>
        <extracomment>41 pixels: about 5 characters.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>About</source>
        <comment>printing preferences tab</comment>
        <extracomment>42 pixels: about 5 characters.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button of 86 pixels: about 12 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button of 86 pixels: about 12 characters.
----------
A button of 80 pixels: about 11 characters.
----------
A button of 90 pixels: about 12 characters.
----------
A button of 110 pixels: about 15 characters.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>A button of 86 pixels: about 12 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>%1, </source>
        <extracomment>Between a printer&apos;s status and &quot;Shared&quot; on its tile, as in &quot;Ready, Shared&quot;.</extracomment>
        <translation>%1, </translation>
    </message>
    <message>
        <source>Shared</source>
        <extracomment>A printer&apos;s tile: the printer is shared. The status and this share about 150 pixels.</extracomment>
        <translation>freigegeben</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The word processor&apos;s File menu title: the lessons point at it. It is 28 pixels wide in English, room for about 3 letters, and wider in languages listed in SlideGeometry::languagePlaces (de 38, fr 46, es 50: about 29, 37 and 41 pixels of text).</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add a printer</source>
        <extracomment>The Printers window&apos;s tool bar, whose three labels share about 640 pixels.
----------
A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>See what&apos;s printing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Aufträge anzeigen</translation>
    </message>
    <message>
        <source>Print server settings</source>
        <translation>Druckservereigenschaften</translation>
    </message>
    <message>
        <source>Printer tasks</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Druckeraufgaben</translation>
    </message>
    <message>
        <source>Pause printing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Drucker anhalten</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Freigabe aufheben</translation>
    </message>
    <message>
        <source>Share this printer</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.
----------
A choice of 200 pixels, outlined by the lesson: about 28 characters.</extracomment>
        <translation>Drucker freigeben</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels with the status.</extracomment>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Documents: %1</source>
        <translation>Dokumente: %1</translation>
    </message>
    <message>
        <source>Default printer</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Standarddrucker</translation>
    </message>
    <message>
        <source>Shared: Yes</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Freigegeben: Ja</translation>
    </message>
    <message>
        <source>Shared: No</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Freigegeben: Nein</translation>
    </message>
    <message>
        <source>PDF printers (%1)</source>
        <extracomment>A group heading of the Printers window; %1 counts the printers. At most 96 pixels.</extracomment>
        <translation>PDF-Drucker (%1)</translation>
    </message>
    <message>
        <source>Office printers (%1)</source>
        <extracomment>A group heading of the Printers window; %1 counts the printers. At most 300 pixels.</extracomment>
        <translation>Bürodrucker (%1)</translation>
    </message>
    <message>
        <source>Office Laser 2</source>
        <extracomment>Printers&apos; names, statuses and places on their tiles, about 180 pixels each.
----------
A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Büro-Laser 2</translation>
    </message>
    <message>
        <source>Second floor</source>
        <translation>Zweiter Stock</translation>
    </message>
    <message>
        <source>Color Inkjet 4</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Farbdrucker 4</translation>
    </message>
    <message>
        <source>Design studio</source>
        <translation>Grafikatelier</translation>
    </message>
    <message>
        <source>Front Desk Copier</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Foyer-Kopierer</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>Fax (%1)</source>
        <translation>Fax (%1)</translation>
    </message>
    <message>
        <source>Fax</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Fax modem</source>
        <translation>Faxmodem</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Set as Default Printer</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Als Standard setzen</translation>
    </message>
    <message>
        <source>Printing Preferences...</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
A button of 140 pixels or more: about 20 characters, the name the printer&apos;s menu gives.</extracomment>
        <translation>Druckeinstellungen...</translation>
    </message>
    <message>
        <source>Pause Printing</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Drucker anhalten</translation>
    </message>
    <message>
        <source>Cancel All Documents</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Sharing...</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Freigabe...</translation>
    </message>
    <message>
        <source>Use Printer Offline</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Offline verwenden</translation>
    </message>
    <message>
        <source>Print Test Page</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
A button of 110 pixels or more: about 15 characters.</extracomment>
        <translation>Testseite drucken</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Folvane Properties</source>
        <translation>Eigenschaften von Folvane</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A tab of 88 pixels or more: about 14 characters.
----------
A tab of the print dialog, 80 pixels wide: about 14 characters.</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Sharing</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Ports</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Anschlüsse</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Security</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>You can share this printer with other computers on your network. They print to it by its share name, and their documents become PDF files on this computer.</source>
        <extracomment>Two lines of about 540 pixels.</extracomment>
        <translation>Sie können diesen Drucker für andere Computer im Netzwerk freigeben. Sie drucken unter dem Freigabenamen darauf, und ihre Dokumente werden auf diesem Computer zu PDF-Dateien.</translation>
    </message>
    <message>
        <source>Do not share this printer</source>
        <extracomment>A choice of about 200 pixels.</extracomment>
        <translation>Drucker nicht freigeben</translation>
    </message>
    <message>
        <source>Share name:</source>
        <extracomment>A label of 80 pixels: about 12 characters.</extracomment>
        <translation>Freigabe als:</translation>
    </message>
    <message>
        <source>List this printer in the network directory</source>
        <translation>Drucker im Netzwerkverzeichnis anzeigen</translation>
    </message>
    <message>
        <source>Settings for other computers</source>
        <translation>Einstellungen für andere Computer</translation>
    </message>
    <message>
        <source>Computers that connect to this printer receive its settings from here. You can add settings for computers that need their own.</source>
        <translation>Computer, die sich mit diesem Drucker verbinden, erhalten seine Einstellungen von hier. Für Computer, die eigene brauchen, können Sie weitere hinzufügen.</translation>
    </message>
    <message>
        <source>Additional Settings...</source>
        <translation>Weitere Einstellungen...</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>A label of 80 pixels: about 12 characters.
----------
A label of 70 pixels: about 10 characters.</extracomment>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Comment:</source>
        <extracomment>A label of 80 pixels: about 12 characters.
----------
A label of 70 pixels: about 10 characters.</extracomment>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Creates PDF files from any program that prints</source>
        <translation>Erstellt PDF-Dateien aus jedem Programm, das drucken kann</translation>
    </message>
    <message>
        <source>Model:</source>
        <extracomment>A label of 80 pixels: about 12 characters.</extracomment>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Folvane PDF Printer</source>
        <translation>Folvane PDF-Drucker</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Color: Yes</source>
        <translation>Farbe: Ja</translation>
    </message>
    <message>
        <source>Double-sided: Yes</source>
        <translation>Beidseitig: Ja</translation>
    </message>
    <message>
        <source>Staple: No</source>
        <translation>Heften: Nein</translation>
    </message>
    <message>
        <source>Speed: As fast as the computer</source>
        <translation>Geschwindigkeit: so schnell wie der Computer</translation>
    </message>
    <message>
        <source>Maximum resolution: 2400 dpi</source>
        <translation>Maximale Auflösung: 2400 dpi</translation>
    </message>
    <message>
        <source>Paper available:</source>
        <extracomment>A label of 200 pixels.</extracomment>
        <translation>Verfügbares Papier:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Umschlag DL</translation>
    </message>
    <message>
        <source>Quarter</source>
        <extracomment>The first column of the sample document&apos;s table, 118 pixels.</extracomment>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>Visits</source>
        <extracomment>A column of the sample document&apos;s table, 88 pixels: about 12 characters.</extracomment>
        <translation>Besuche</translation>
    </message>
    <message>
        <source>Loans</source>
        <extracomment>A column of the sample document&apos;s table, 88 pixels: about 12 characters.</extracomment>
        <translation>Ausleihen</translation>
    </message>
    <message>
        <source>New members</source>
        <extracomment>A column of the sample document&apos;s table, 102 pixels: about 14 characters.</extracomment>
        <translation>Neue Mitglieder</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Frühling</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Sommer</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Herbst</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>Riverside Community Library</source>
        <extracomment>The sample document&apos;s title, one line of 444 pixels in a large font: about 30 characters.</extracomment>
        <translation>Stadtbücherei am Fluss</translation>
    </message>
    <message>
        <source>Annual report to the members</source>
        <translation>Jahresbericht für die Mitglieder</translation>
    </message>
    <message>
        <source>The year in brief</source>
        <translation>Das Jahr im Überblick</translation>
    </message>
    <message>
        <source>The library opened on 301 days this year, and the reading room stayed open late on Thursdays. Volunteers ran a homework club, a weekly story hour and a repair café in the old hall, and the children&apos;s corner moved next to the garden windows, where the light is best in the afternoon.</source>
        <extracomment>A paragraph of the sample document: at most 4 lines of 444 pixels.</extracomment>
        <translation>Die Bücherei war in diesem Jahr an 301 Tagen geöffnet, donnerstags blieb der Lesesaal bis abends offen. Ehrenamtliche leiteten einen Hausaufgabenklub, eine wöchentliche Vorlesestunde und ein Repair-Café im alten Saal, und die Kinderecke zog an die Gartenfenster, wo nachmittags das beste Licht ist.</translation>
    </message>
    <message>
        <source>Visits and loans</source>
        <translation>Besuche und Ausleihen</translation>
    </message>
    <message>
        <source>Visits and loans rose in every quarter, as the table below shows.</source>
        <extracomment>One line of the sample document, 444 pixels: about 70 characters.</extracomment>
        <translation>Besuche und Ausleihen stiegen in jedem Quartal, wie die Tabelle zeigt.</translation>
    </message>
    <message>
        <source>Table 1. Visits, loans and new members, by quarter</source>
        <extracomment>A note of 300 pixels under the table, in a small italic font: about 55 characters.</extracomment>
        <translation>Tabelle 1. Besuche, Ausleihen und neue Mitglieder je Quartal</translation>
    </message>
    <message>
        <source>Looking ahead</source>
        <translation>Ausblick</translation>
    </message>
    <message>
        <source>Next year the library will lend tools and seeds as well as books, and the members will choose the new opening hours at the spring meeting.</source>
        <extracomment>A paragraph of the sample document: at most 4 lines of 444 pixels.</extracomment>
        <translation>Im nächsten Jahr verleiht die Bücherei neben Büchern auch Werkzeug und Saatgut, und die Mitglieder wählen auf der Frühjahrsversammlung die neuen Öffnungszeiten.</translation>
    </message>
    <message>
        <source>Folvane - Save PDF File</source>
        <translation>Folvane - PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Save the PDF file</source>
        <extracomment>The dialog&apos;s heading, one line of 380 pixels in a bold font.</extracomment>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Give the new PDF file a name and choose the folder to save it in.</source>
        <extracomment>One line of 390 pixels: about 70 characters.</extracomment>
        <translation>Benennen Sie die neue PDF-Datei und wählen Sie ihren Speicherort.</translation>
    </message>
    <message>
        <source>Document information</source>
        <extracomment>A heading in a bold font, with at most 300 pixels.</extracomment>
        <translation>Dokumentinformationen</translation>
    </message>
    <message>
        <source>Title:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Author:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Library committee</source>
        <translation>Büchereiausschuss</translation>
    </message>
    <message>
        <source>Subject:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Annual report</source>
        <translation>Jahresbericht</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Stichwörter:</translation>
    </message>
    <message>
        <source>library, members, report</source>
        <translation>Bücherei, Mitglieder, Bericht</translation>
    </message>
    <message>
        <source>File name:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Annual report.pdf</source>
        <translation>Jahresbericht.pdf</translation>
    </message>
    <message>
        <source>Type:</source>
        <comment>file</comment>
        <extracomment>The file&apos;s type; a label of 64 pixels: about 10 characters.</extracomment>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Open the PDF file after saving</source>
        <extracomment>A check box of 272 pixels.</extracomment>
        <translation>PDF-Datei nach dem Speichern öffnen</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button of 90 pixels: about 12 characters.
----------
An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Briefe</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>USB drive</source>
        <translation>USB-Laufwerk</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Annual report.doc</source>
        <translation>Jahresbericht.doc</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Print...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Your PDF file is ready</source>
        <extracomment>The notice&apos;s heading, 280 pixels in a large bold font: about 30 characters.</extracomment>
        <translation>Ihre PDF-Datei ist fertig</translation>
    </message>
    <message>
        <source>%1 was saved in the folder %2.</source>
        <extracomment>One line of 280 pixels: about 50 characters. %1 is the file, %2 its folder.</extracomment>
        <translation>%1 liegt jetzt im Ordner %2.</translation>
    </message>
    <message>
        <source>%1 of %2 pages converted</source>
        <extracomment>On a progress bar of 326 pixels; %1 and %2 count the pages.</extracomment>
        <translation>%1 von %2 Seiten konvertiert</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>A button of 96 pixels: about 13 characters.</extracomment>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>%1 - PDF Viewer</source>
        <extracomment>The PDF viewer&apos;s window title; %1 is the file it shows.</extracomment>
        <translation>%1 - PDF-Betrachter</translation>
    </message>
    <message>
        <source>PDF Viewer</source>
        <extracomment>The viewer&apos;s name on its splash, 170 pixels in a large bold font.</extracomment>
        <translation>PDF-Betrachter</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button the lessons point at: its label has 83 pixels right of the button&apos;s icon, about 12 characters.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Beside the page number in the viewer&apos;s tool bar: &quot;1 of 2&quot;. %1 counts the pages.</extracomment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <extracomment>The viewer&apos;s splash, 170 pixels: about 28 characters. %1 is the file.</extracomment>
        <translation>Öffne %1...</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The word processor&apos;s status bar: the page, the words counted and the document&apos;s language.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>210 x 297 mm</source>
        <extracomment>The paper size in the viewer&apos;s status bar.</extracomment>
        <translation>210 x 297 mm</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>%1 - Writer</source>
        <extracomment>The word processor&apos;s window title; %1 is the document.</extracomment>
        <translation>%1 - Writer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The tool button that makes text bold: its one letter, as the language&apos;s word processors show it.</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The tool button that makes text italic: its one letter.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The tool button that underlines text: its one letter.</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>Wörter: %1</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Deutsch (Deutschland)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Drucker auswählen</translation>
    </message>
    <message>
        <source>Printers on this computer:</source>
        <translation>Drucker auf diesem Computer:</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Neuer Drucker</translation>
    </message>
    <message>
        <source>Status:</source>
        <extracomment>A label of 70 pixels: about 10 characters.</extracomment>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Creates PDF files</source>
        <translation>Erstellt PDF-Dateien</translation>
    </message>
    <message>
        <source>Type:</source>
        <comment>printer</comment>
        <extracomment>The printer&apos;s type; a label of 50 pixels: about 7 characters.</extracomment>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Pages:</source>
        <comment>paper sizes</comment>
        <extracomment>The paper sizes the printer takes; a label of 50 pixels: about 7 characters.</extracomment>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>A4, Letter</source>
        <extracomment>Paper sizes, 110 pixels.</extracomment>
        <translation>A4, Letter</translation>
    </message>
    <message>
        <source>Page range</source>
        <translation>Seitenbereich</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>Pages:</source>
        <comment>page numbers</comment>
        <extracomment>The choice to print the pages whose numbers follow in a field.</extracomment>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Anzahl Exemplare:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <extracomment>A button the lessons point at: its label has 83 pixels right of the button&apos;s icon, about 12 characters.</extracomment>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Find Printer...</source>
        <extracomment>A button of 110 pixels: about 15 characters.</extracomment>
        <translation>Drucker suchen...</translation>
    </message>
    <message>
        <source>Print to file</source>
        <extracomment>A check box of 120 pixels: about 16 characters.</extracomment>
        <translation>In Datei drucken</translation>
    </message>
</context>
<context>
    <name>SlideWords</name>
    <message>
        <source>The Printers window. The Folvane printer is now shared.</source>
        <translation>Das Fenster Drucker. Der Folvane-Drucker ist jetzt freigegeben.</translation>
    </message>
    <message>
        <source>The Printers window. The Folvane printer is selected and marked as the default.</source>
        <translation>Das Fenster Drucker. Der Folvane-Drucker ist ausgewählt und als Standarddrucker markiert.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; Printing Preferences… is highlighted.</source>
        <translation>Das Fenster Drucker mit dem geöffneten Menü des Folvane-Druckers; Druckeinstellungen… ist hervorgehoben.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; Properties is highlighted.</source>
        <translation>Das Fenster Drucker mit dem geöffneten Menü des Folvane-Druckers; Eigenschaften ist hervorgehoben.</translation>
    </message>
    <message>
        <source>Folvane Properties, General tab: the printer&apos;s name, model and features.</source>
        <translation>Eigenschaften von Folvane, Registerkarte Allgemein: Name, Modell und Funktionen des Druckers.</translation>
    </message>
    <message>
        <source>Folvane Properties, Sharing tab: Share this printer is chosen, with the share name Folvane.</source>
        <translation>Eigenschaften von Folvane, Registerkarte Freigabe: Drucker freigeben ist gewählt, Freigabe als Folvane.</translation>
    </message>
    <message>
        <source>The word processor with the document Annual report.doc open.</source>
        <translation>Die Textverarbeitung mit dem geöffneten Dokument Jahresbericht.doc.</translation>
    </message>
    <message>
        <source>The word processor with its File menu open; Print… is highlighted.</source>
        <translation>Die Textverarbeitung mit dem geöffneten Menü Datei; Drucken… ist hervorgehoben.</translation>
    </message>
    <message>
        <source>The Print dialog. The Folvane printer is selected in the list of printers.</source>
        <translation>Der Dialog Drucken. Der Folvane-Drucker ist in der Liste der Drucker ausgewählt.</translation>
    </message>
    <message>
        <source>Folvane&apos;s Save PDF File dialog: the document&apos;s title, author, subject and keywords, the file name Annual report.pdf and the folder Reports.</source>
        <translation>Der Dialog PDF-Datei speichern von Folvane: Titel, Autor, Thema und Stichwörter des Dokuments, der Dateiname Jahresbericht.pdf und der Ordner Berichte.</translation>
    </message>
    <message>
        <source>The Save PDF File dialog with its list of folders open; Reports is chosen.</source>
        <translation>Der Dialog PDF-Datei speichern mit der geöffneten Liste der Ordner; Berichte ist gewählt.</translation>
    </message>
    <message>
        <source>Folvane&apos;s notice: Your PDF file is ready. Annual report.pdf was saved in the folder Reports.</source>
        <translation>Hinweis von Folvane: Ihre PDF-Datei ist fertig. Jahresbericht.pdf liegt jetzt im Ordner Berichte.</translation>
    </message>
    <message>
        <source>The PDF viewer starting, opening Annual report.pdf.</source>
        <translation>Der PDF-Betrachter startet und öffnet Jahresbericht.pdf.</translation>
    </message>
    <message>
        <source>The PDF viewer showing Annual report.pdf: the document, now a PDF file.</source>
        <translation>Der PDF-Betrachter zeigt Jahresbericht.pdf: das Dokument, jetzt als PDF-Datei.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, General tab: the document&apos;s title and author, fast web viewing and bookmarks.</source>
        <translation>Druckeinstellungen für Folvane, Registerkarte Allgemein: Titel und Autor des Dokuments, schnelle Webanzeige und Lesezeichen.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Images tab: how color and black and white images are reduced and compressed.</source>
        <translation>Druckeinstellungen für Folvane, Registerkarte Bilder: wie Farb- und Schwarzweißbilder verkleinert und komprimiert werden.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Fonts tab: which fonts are embedded in the PDF file.</source>
        <translation>Druckeinstellungen für Folvane, Registerkarte Schriften: welche Schriften in die PDF-Datei eingebettet werden.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Color tab: how the document&apos;s colors are kept or converted.</source>
        <translation>Druckeinstellungen für Folvane, Registerkarte Farbe: wie die Farben des Dokuments beibehalten oder umgewandelt werden.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Security tab: passwords, and what readers of the PDF file may do with it.</source>
        <translation>Druckeinstellungen für Folvane, Registerkarte Schutz: Kennwörter, und was Leser der PDF-Datei damit tun dürfen.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Output tab: what happens when the PDF file is ready.</source>
        <translation>Druckeinstellungen für Folvane, Registerkarte Datei: was geschieht, wenn die PDF-Datei fertig ist.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, About tab: the Folvane PDF printer, version 4.2.</source>
        <translation>Druckeinstellungen für Folvane, Registerkarte Info: der PDF-Drucker Folvane, Version 4.2.</translation>
    </message>
    <message>
        <source>The Folvane printer.</source>
        <translation>Der Folvane-Drucker.</translation>
    </message>
    <message>
        <source>Printing Preferences… in the printer&apos;s menu.</source>
        <translation>Druckeinstellungen… im Menü des Druckers.</translation>
    </message>
    <message>
        <source>Properties in the printer&apos;s menu.</source>
        <translation>Eigenschaften im Menü des Druckers.</translation>
    </message>
    <message>
        <source>The Sharing tab.</source>
        <translation>Die Registerkarte Freigabe.</translation>
    </message>
    <message>
        <source>The OK button.</source>
        <translation>Die Schaltfläche OK.</translation>
    </message>
    <message>
        <source>The File menu.</source>
        <translation>Das Menü Datei.</translation>
    </message>
    <message>
        <source>Print… in the File menu.</source>
        <translation>Drucken… im Menü Datei.</translation>
    </message>
    <message>
        <source>The Folvane printer in the list of printers.</source>
        <translation>Der Folvane-Drucker in der Liste der Drucker.</translation>
    </message>
    <message>
        <source>The Preferences… button.</source>
        <translation>Die Schaltfläche Einstellungen… im Dialog Drucken.</translation>
    </message>
    <message>
        <source>The Print button.</source>
        <translation>Die Schaltfläche Drucken.</translation>
    </message>
    <message>
        <source>The Images tab.</source>
        <translation>Die Registerkarte Bilder.</translation>
    </message>
    <message>
        <source>The Fonts tab.</source>
        <translation>Die Registerkarte Schriften.</translation>
    </message>
    <message>
        <source>The Color tab.</source>
        <translation>Die Registerkarte Farbe.</translation>
    </message>
    <message>
        <source>The Security tab.</source>
        <translation>Die Registerkarte Schutz.</translation>
    </message>
    <message>
        <source>The Output tab.</source>
        <translation>Die Registerkarte Datei.</translation>
    </message>
    <message>
        <source>The About tab.</source>
        <translation>Die Registerkarte Info.</translation>
    </message>
    <message>
        <source>The Folder box.</source>
        <translation>Das Feld Ordner.</translation>
    </message>
    <message>
        <source>The Save button.</source>
        <translation>Die Schaltfläche Speichern.</translation>
    </message>
    <message>
        <source>The folder Reports.</source>
        <translation>Der Ordner Berichte.</translation>
    </message>
    <message>
        <source>Share this printer, with the share name Folvane.</source>
        <translation>Drucker freigeben, Freigabe als Folvane.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; no item is highlighted.</source>
        <translation>Das Fenster Drucker mit dem geöffneten Menü des Folvane-Druckers; kein Eintrag ist hervorgehoben.</translation>
    </message>
    <message>
        <source>The word processor with its File menu open; no item is highlighted.</source>
        <translation>Die Textverarbeitung mit dem geöffneten Menü Datei; kein Eintrag ist hervorgehoben.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Folvane Tutorial</source>
        <translation>Folvane-Tutorial</translation>
    </message>
    <message>
        <source>You will learn how to create PDF files by printing your document from Microsoft Word to your<byte value="xd"/>
Folvane printer. After taking this lession, you will know how to create PDFs from virtually all<byte value="xd"/>
Microsoft Windows applications.</source>
        <translation>Sie lernen, wie Sie PDF-Dateien erstellen, indem Sie Ihr Dokument aus Microsoft Word auf Ihrem<byte value="xd"/>
Folvane-Drucker drucken. Nach dieser Lektion wissen Sie, wie Sie aus praktisch allen<byte value="xd"/>
Microsoft Windows-Anwendungen PDFs erstellen.</translation>
    </message>
    <message>
        <source>You will learn all the properties of the Folvane printer. We will show you how to share your<byte value="xd"/>
Folvane printer for other computers across the network.</source>
        <translation>Sie lernen alle Eigenschaften des Folvane-Druckers kennen. Wir zeigen Ihnen, wie Sie Ihren<byte value="xd"/>
Folvane-Drucker für andere Computer im Netzwerk freigeben.</translation>
    </message>
    <message>
        <source>Printing Preferences are the configuration windows for Folvane printer driver. You will see the<byte value="xd"/>
Printing Preferences are composed of five tabs, General, Images, Fonts, Color, Security, Output.<byte value="xd"/>
Each tab provides several options for generating the PDF files of your preferences.</source>
        <translation>Die Druckeinstellungen sind das Konfigurationsfenster des Folvane-Druckertreibers. Sie sehen<byte value="xd"/>
ihre Registerkarten Allgemein, Bilder, Schriften, Farbe, Schutz, Datei und Info.<byte value="xd"/>
Jede Registerkarte bietet mehrere Optionen, um PDF-Dateien nach Ihren Wünschen zu erstellen.</translation>
    </message>
    <message>
        <source>Three self-running lessons on making PDF files with the Folvane printer. A lesson shows pictures, moves the pointer to where a click would go and marks what it shows; the picture named Slide tells what it shows.</source>
        <translation>Drei selbstablaufende Lektionen zum Erstellen von PDF-Dateien mit dem Folvane-Drucker. Eine Lektion zeigt Bilder, bewegt den Zeiger dorthin, wo ein Klick hingehört, und markiert, was sie zeigt; das Bild namens Folie sagt, was es zeigt.</translation>
    </message>
    <message>
        <source>Returns to the lesson menu.</source>
        <translation>Kehrt zum Lektionsmenü zurück.</translation>
    </message>
    <message>
        <source>Ends the tutorial.</source>
        <translation>Beendet das Tutorial.</translation>
    </message>
    <message>
        <source>%1 lesson started. Space pauses and goes on; the right and left arrows go to the next and the previous step; Escape leaves the lesson.</source>
        <translation>Lektion %1 gestartet. Die Leertaste hält an und setzt fort; die Pfeiltasten nach rechts und links gehen zum nächsten und zum vorigen Schritt; Esc verlässt die Lektion.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Lesson finished. Back returns to the lesson menu.</source>
        <translation>Lektion beendet. Zurück führt zum Lektionsmenü.</translation>
    </message>
    <message>
        <source>&amp;Try it yourself</source>
        <translation>Selbst &amp;ausprobieren</translation>
    </message>
    <message>
        <source>Plays the lesson again for you to make its clicks.</source>
        <translation>Spielt die Lektion noch einmal ab, damit Sie ihre Klicks selbst machen.</translation>
    </message>
    <message>
        <source>You did %1 of %2 steps by yourself.</source>
        <translation>Sie haben %1 von %2 Schritten selbst geschafft.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Folvane Essentials</source>
        <translation>Folvane-Grundlagen</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences</source>
        <translation>Folvane-Druckeinstellungen</translation>
    </message>
    <message>
        <source>Folvane Printer Properties</source>
        <translation>Folvane-Druckereigenschaften</translation>
    </message>
    <message>
        <source>Paused: Space or P goes on, Left and Right step, Esc leaves</source>
        <translation>Angehalten: Leertaste oder P setzt fort, Pfeiltasten blättern, Esc beendet</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>Holds the lesson, or lets it go on</source>
        <translation>Hält die Lektion an oder setzt sie fort</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Goes to the lesson&apos;s next step</source>
        <translation>Geht zum nächsten Schritt der Lektion</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Goes back to the step before</source>
        <translation>Geht zum vorigen Schritt zurück</translation>
    </message>
    <message>
        <source>Lesson start</source>
        <translation>Lektionsanfang</translation>
    </message>
    <message>
        <source>Plays the lesson from its start</source>
        <translation>Spielt die Lektion von Anfang an ab</translation>
    </message>
    <message>
        <source>Leave lesson</source>
        <translation>Lektion verlassen</translation>
    </message>
    <message>
        <source>Returns to the lesson menu</source>
        <translation>Kehrt zum Lektionsmenü zurück</translation>
    </message>
    <message>
        <source>Show the way</source>
        <translation>Weg zeigen</translation>
    </message>
    <message>
        <source>Shows where the practice step&apos;s click goes, and goes on</source>
        <translation>Zeigt, wohin der Klick des Übungsschritts gehört, und macht weiter</translation>
    </message>
    <message>
        <source>Welcome to Folvane Live Demo</source>
        <translation>Willkommen zur Folvane-Live-Demo</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation>&amp;Zeig es mir</translation>
    </message>
    <message>
        <source>Shows where the step&apos;s click goes; the step is then not yours.</source>
        <translation>Zeigt, wohin der Klick dieses Schritts geht; der Schritt zählt dann nicht als Ihrer.</translation>
    </message>
    <message>
        <source>%1 practice started. Make the clicks the lesson asks for; H shows the way; Space pauses; Escape leaves.</source>
        <translation>Übung %1 gestartet. Machen Sie die Klicks, die die Lektion verlangt; H zeigt den Weg; die Leertaste hält an; Esc beendet die Übung.</translation>
    </message>
    <message>
        <source>H or Show me shows the way.</source>
        <translation>H oder „Zeig es mir“ zeigt den Weg.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Watched. Best practice: %1 of %2 by yourself.</source>
        <translation>Angesehen. Bester Versuch: %1 von %2 Schritten selbst geschafft.</translation>
    </message>
    <message>
        <source>Watched.</source>
        <translation>Angesehen.</translation>
    </message>
    <message>
        <source>Play it again and make the clicks yourself.</source>
        <translation>Noch einmal abspielen und selbst klicken.</translation>
    </message>
</context>
</TS>
