<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>Try it yourself: the lesson again, and you make its clicks. Click where it asks;<byte value="xd"/>
after 10 s it shows you where, after 20 s or on Enter it shows the way. Space pauses.</source>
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
        <source>%1 practice started. Make the clicks the lesson asks for; Enter shows the way; Space pauses; Escape leaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 steps by yourself</source>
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
</context>
</TS>
