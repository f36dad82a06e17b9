<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA">
<context>
    <name>Application</name>
    <message>
        <source>Cannot find the program&apos;s own file. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s own file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonPage</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try it yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 H or Show me shows the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson finished. T or Try it yourself lets you make its clicks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys: Space or P pauses and goes on, Left and Right step, Home goes to the start, C shows the captions, T tries it yourself at the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the clicks the lesson asks for, or Tab to a control of the slide and press Enter (Shift+F10 for a right click); H shows the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson plays in the browser with JavaScript, which is turned off here. Turn it on and open the page again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonSteps</name>
    <message>
        <source>The Folvane printer, the default, in the Printers window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File menu, Print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Print dialog: the Folvane printer, then Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About tab, then OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print dialog: Print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF File: title, author, file name, folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder Reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back in Save PDF File: Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane converts the document from DOC to PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your PDF is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF opens in the viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its menu: Properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties: the Sharing tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing: share this printer as Folvane, then OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before and after: the printer, now shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its menu: Printing Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General tab: title, author, web viewing, bookmarks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images tab: how images are reduced and compressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts tab: which fonts are embedded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color tab: how colors are kept or converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security tab: passwords and permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output tab: what happens when the PDF is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back in the Printers window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion from DOC to PDF in progress ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs: General, Images, Fonts, Color, Security, Output.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Slide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeTargets</name>
    <message>
        <source>Right-click the Folvane printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Printing Preferences… in the printer&apos;s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Properties in the printer&apos;s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Sharing tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the File menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Print… in the File menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Preferences… button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Print button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Images tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Fonts tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Color tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Security tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Output tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the About tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Folder box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the folder Reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Control key, in a menu&apos;s shortcuts, as the language&apos;s keyboards name it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key, in a menu&apos;s shortcuts, as the language&apos;s keyboards name it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <extracomment>The Alt key, in a menu&apos;s shortcuts, as the language&apos;s keyboards name it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlideText</name>
    <message>
        <source>A4, portrait</source>
        <extracomment>Under the preview of the page, 150 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 (210 x 297 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>A resolution in dots per inch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the title and author from the document</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare the file for fast viewing on the web</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add bookmarks for the document&apos;s headings</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dpi</source>
        <extracomment>The unit after a resolution in dots per inch, with its space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between two resolutions: &quot;Reduce images above 300 dpi to 150 dpi&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce images above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>The quality of compressed images.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color and grayscale images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless (fax group 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black-and-white images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep transparent areas transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth the edges of line art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed all fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed only the fonts that are not on every computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not embed fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed only the characters used when less than</source>
        <extracomment>One line with a percentage between this and &quot;of a font is used&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of a font is used</source>
        <extracomment>One line with the check box &quot;Embed only the characters used when less than&quot; and a percentage before this.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts never embedded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB color, for screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK color, for printing presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the colors the document asks for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A group of settings for what is printed in black.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print colored text in black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print colored lines in black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect the PDF file with passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256-bit AES</source>
        <extracomment>An encryption method.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password to open the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password to change the settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <extracomment>What the readers of the PDF file may do: print it, in the quality chosen beside.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying text and images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling in forms and signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow the readers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for a file name and a folder each time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save automatically into this folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the file after:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the file exists:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask what to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the PDF file in the PDF viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a notice when the file is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach the file to a new e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane makes PDF files from any program that can print. Choose Folvane in the program&apos;s print dialog, print, and give the new PDF file a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings on these tabs apply to every document printed to Folvane from this computer. A program&apos;s own print dialog can change them for one document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings folder:</source>
        <extracomment>A folder in the user&apos;s folders; %1 is the product&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <comment>printing preferences tab</comment>
        <extracomment>50 pixels: about 7 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <comment>printing preferences tab</comment>
        <extracomment>60 pixels: about 8 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <comment>printing preferences tab</comment>
        <extracomment>53 pixels: about 7 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <comment>printing preferences tab</comment>
        <extracomment>40 pixels: about 5 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <comment>printing preferences tab</comment>
        <extracomment>46 pixels: about 6 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <comment>printing preferences tab</comment>
        <extracomment>41 pixels: about 5 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>printing preferences tab</comment>
        <extracomment>42 pixels: about 5 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button of 86 pixels: about 12 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>A button of 86 pixels: about 12 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, </source>
        <extracomment>Between a printer&apos;s status and &quot;Shared&quot; on its tile, as in &quot;Ready, Shared&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <extracomment>A printer&apos;s tile: the printer is shared. The status and this share about 150 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The word processor&apos;s File menu title: the lessons point at it. It is 28 pixels wide in English, room for about 3 letters, and wider in languages listed in SlideGeometry::languagePlaces (de 38, fr 46, es 50: about 29, 37 and 41 pixels of text).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a printer</source>
        <extracomment>The Printers window&apos;s tool bar, whose three labels share about 640 pixels.
----------
A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what&apos;s printing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print server settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer tasks</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause printing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this printer</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.
----------
A choice of 200 pixels, outlined by the lesson: about 28 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels with the status.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default printer</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared: Yes</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared: No</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF printers (%1)</source>
        <extracomment>A group heading of the Printers window; %1 counts the printers. At most 96 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office printers (%1)</source>
        <extracomment>A group heading of the Printers window; %1 counts the printers. At most 300 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office Laser 2</source>
        <extracomment>Printers&apos; names, statuses and places on their tiles, about 180 pixels each.
----------
A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Inkjet 4</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Desk Copier</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Default Printer</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Preferences...</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
A button of 140 pixels or more: about 20 characters, the name the printer&apos;s menu gives.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Printing</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All Documents</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing...</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Printer Offline</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Test Page</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
A button of 110 pixels or more: about 15 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A tab of 88 pixels or more: about 14 characters.
----------
A tab of the print dialog, 80 pixels wide: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can share this printer with other computers on your network. They print to it by its share name, and their documents become PDF files on this computer.</source>
        <extracomment>Two lines of about 540 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not share this printer</source>
        <extracomment>A choice of about 200 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share name:</source>
        <extracomment>A label of 80 pixels: about 12 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List this printer in the network directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings for other computers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computers that connect to this printer receive its settings from here. You can add settings for computers that need their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>A label of 80 pixels: about 12 characters.
----------
A label of 70 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <extracomment>A label of 80 pixels: about 12 characters.
----------
A label of 70 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates PDF files from any program that prints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <extracomment>A label of 80 pixels: about 12 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane PDF Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color: Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-sided: Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staple: No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: As fast as the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum resolution: 2400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper available:</source>
        <extracomment>A label of 200 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter</source>
        <extracomment>The first column of the sample document&apos;s table, 118 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visits</source>
        <extracomment>A column of the sample document&apos;s table, 88 pixels: about 12 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans</source>
        <extracomment>A column of the sample document&apos;s table, 88 pixels: about 12 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New members</source>
        <extracomment>A column of the sample document&apos;s table, 102 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riverside Community Library</source>
        <extracomment>The sample document&apos;s title, one line of 444 pixels in a large font: about 30 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual report to the members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The year in brief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library opened on 301 days this year, and the reading room stayed open late on Thursdays. Volunteers ran a homework club, a weekly story hour and a repair café in the old hall, and the children&apos;s corner moved next to the garden windows, where the light is best in the afternoon.</source>
        <extracomment>A paragraph of the sample document: at most 4 lines of 444 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visits and loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visits and loans rose in every quarter, as the table below shows.</source>
        <extracomment>One line of the sample document, 444 pixels: about 70 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table 1. Visits, loans and new members, by quarter</source>
        <extracomment>A note of 300 pixels under the table, in a small italic font: about 55 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next year the library will lend tools and seeds as well as books, and the members will choose the new opening hours at the spring meeting.</source>
        <extracomment>A paragraph of the sample document: at most 4 lines of 444 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane - Save PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the PDF file</source>
        <extracomment>The dialog&apos;s heading, one line of 380 pixels in a bold font.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the new PDF file a name and choose the folder to save it in.</source>
        <extracomment>One line of 390 pixels: about 70 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document information</source>
        <extracomment>A heading in a bold font, with at most 300 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library committee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>library, members, report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual report.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <comment>file</comment>
        <extracomment>The file&apos;s type; a label of 64 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the PDF file after saving</source>
        <extracomment>A check box of 272 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button of 90 pixels: about 12 characters.
----------
An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual report.doc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your PDF file is ready</source>
        <extracomment>The notice&apos;s heading, 280 pixels in a large bold font: about 30 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was saved in the folder %2.</source>
        <extracomment>One line of 280 pixels: about 50 characters. %1 is the file, %2 its folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 pages converted</source>
        <extracomment>On a progress bar of 326 pixels; %1 and %2 count the pages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>A button of 96 pixels: about 13 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - PDF Viewer</source>
        <extracomment>The PDF viewer&apos;s window title; %1 is the file it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Viewer</source>
        <extracomment>The viewer&apos;s name on its splash, 170 pixels in a large bold font.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button the lessons point at: its label has 83 pixels right of the button&apos;s icon, about 12 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Beside the page number in the viewer&apos;s tool bar: &quot;1 of 2&quot;. %1 counts the pages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <extracomment>The viewer&apos;s splash, 170 pixels: about 28 characters. %1 is the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The word processor&apos;s status bar: the page, the words counted and the document&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>210 x 297 mm</source>
        <extracomment>The paper size in the viewer&apos;s status bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Writer</source>
        <extracomment>The word processor&apos;s window title; %1 is the document.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The tool button that makes text bold: its one letter, as the language&apos;s word processors show it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The tool button that makes text italic: its one letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The tool button that underlines text: its one letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printers on this computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Printer</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <extracomment>A label of 70 pixels: about 10 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <comment>printer</comment>
        <extracomment>The printer&apos;s type; a label of 50 pixels: about 7 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages:</source>
        <comment>paper sizes</comment>
        <extracomment>The paper sizes the printer takes; a label of 50 pixels: about 7 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4, Letter</source>
        <extracomment>Paper sizes, 110 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages:</source>
        <comment>page numbers</comment>
        <extracomment>The choice to print the pages whose numbers follow in a field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <extracomment>A button the lessons point at: its label has 83 pixels right of the button&apos;s icon, about 12 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Printer...</source>
        <extracomment>A button of 110 pixels: about 15 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to file</source>
        <extracomment>A check box of 120 pixels: about 16 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlideWords</name>
    <message>
        <source>The Printers window. The Folvane printer is now shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Printers window. The Folvane printer is selected and marked as the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; Printing Preferences… is highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; Properties is highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Properties, General tab: the printer&apos;s name, model and features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Properties, Sharing tab: Share this printer is chosen, with the share name Folvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word processor with the document Annual report.doc open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word processor with its File menu open; Print… is highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Print dialog. The Folvane printer is selected in the list of printers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane&apos;s Save PDF File dialog: the document&apos;s title, author, subject and keywords, the file name Annual report.pdf and the folder Reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Save PDF File dialog with its list of folders open; Reports is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane&apos;s notice: Your PDF file is ready. Annual report.pdf was saved in the folder Reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF viewer starting, opening Annual report.pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF viewer showing Annual report.pdf: the document, now a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, General tab: the document&apos;s title and author, fast web viewing and bookmarks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Images tab: how color and black and white images are reduced and compressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Fonts tab: which fonts are embedded in the PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Color tab: how the document&apos;s colors are kept or converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Security tab: passwords, and what readers of the PDF file may do with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Output tab: what happens when the PDF file is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, About tab: the Folvane PDF printer, version 4.2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Folvane printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Preferences… in the printer&apos;s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties in the printer&apos;s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sharing tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OK button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print… in the File menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Folvane printer in the list of printers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Preferences… button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Print button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Images tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Fonts tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Color tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Security tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Output tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The About tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Folder box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Save button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder Reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this printer, with the share name Folvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; no item is highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word processor with its File menu open; no item is highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Folvane Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will learn how to create PDF files by printing your document from Microsoft Word to your<byte value="xd"/>
Folvane printer. After taking this lession, you will know how to create PDFs from virtually all<byte value="xd"/>
Microsoft Windows applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will learn all the properties of the Folvane printer. We will show you how to share your<byte value="xd"/>
Folvane printer for other computers across the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Preferences are the configuration windows for Folvane printer driver. You will see the<byte value="xd"/>
Printing Preferences are composed of five tabs, General, Images, Fonts, Color, Security, Output.<byte value="xd"/>
Each tab provides several options for generating the PDF files of your preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three self-running lessons on making PDF files with the Folvane printer. A lesson shows pictures, moves the pointer to where a click would go and marks what it shows; the picture named Slide tells what it shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns to the lesson menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the tutorial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lesson started. Space pauses and goes on; the right and left arrows go to the next and the previous step; Escape leaves the lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson finished. Back returns to the lesson menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try it yourself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the lesson again for you to make its clicks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did %1 of %2 steps by yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Essentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printing Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Printer Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused: Space or P goes on, Left and Right step, Esc leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the lesson, or lets it go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to the lesson&apos;s next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes back to the step before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the lesson from its start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns to the lesson menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows where the practice step&apos;s click goes, and goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Folvane Live Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows where the step&apos;s click goes; the step is then not yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 practice started. Make the clicks the lesson asks for; H shows the way; Space pauses; Escape leaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H or Show me shows the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Watched. Best practice: %1 of %2 by yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play it again and make the clicks yourself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
