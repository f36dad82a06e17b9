<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Cannot find the program&apos;s own file. %1</source>
        <translation>Impossible de trouver le fichier du programme. %1</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s own file.</source>
        <translation>Impossible de trouver le fichier du programme.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>LessonPage</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Lesson start</source>
        <translation>Début de la leçon</translation>
    </message>
    <message>
        <source>Try it yourself</source>
        <translation>Essayez vous-même</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montrez-moi</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Lesson controls</source>
        <translation>Commandes de la leçon</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>%1 H or Show me shows the way.</source>
        <translation>%1 H ou « Montrez-moi » montre le chemin.</translation>
    </message>
    <message>
        <source>Lesson finished. T or Try it yourself lets you make its clicks.</source>
        <translation>Leçon terminée. T ou « Essayez vous-même » vous laisse faire ses clics.</translation>
    </message>
    <message>
        <source>Keys: Space or P pauses and goes on, Left and Right step, Home goes to the start, C shows the captions, T tries it yourself at the end.</source>
        <translation>Touches : Espace ou P met en pause et reprend, flèches gauche et droite changent d’étape, Début revient au début, C affiche les sous-titres, T vous fait essayer à la fin.</translation>
    </message>
    <message>
        <source>Make the clicks the lesson asks for, or Tab to a control of the slide and press Enter (Shift+F10 for a right click); H shows the way.</source>
        <translation>Faites les clics que demande la leçon, ou allez avec Tab sur un élément de la diapositive et appuyez sur Entrée (Maj+F10 pour un clic droit) ; H montre le chemin.</translation>
    </message>
    <message>
        <source>This lesson plays in the browser with JavaScript, which is turned off here. Turn it on and open the page again.</source>
        <translation>Cette leçon se joue dans le navigateur avec JavaScript, désactivé ici. Activez-le et rouvrez la page.</translation>
    </message>
</context>
<context>
    <name>LessonSteps</name>
    <message>
        <source>The Folvane printer, the default, in the Printers window.</source>
        <translation>L&apos;imprimante Folvane, imprimante par défaut, dans la fenêtre Imprimantes.</translation>
    </message>
    <message>
        <source>The document to print.</source>
        <translation>Le document à imprimer.</translation>
    </message>
    <message>
        <source>File menu, Print.</source>
        <translation>Menu Fichier, Imprimer.</translation>
    </message>
    <message>
        <source>The Print dialog: the Folvane printer, then Preferences.</source>
        <translation>La boîte de dialogue Imprimer : l&apos;imprimante Folvane, puis Préférences.</translation>
    </message>
    <message>
        <source>General tab.</source>
        <translation>Onglet Général.</translation>
    </message>
    <message>
        <source>Images tab.</source>
        <translation>Onglet Images.</translation>
    </message>
    <message>
        <source>Fonts tab.</source>
        <translation>Onglet Polices.</translation>
    </message>
    <message>
        <source>Color tab.</source>
        <translation>Onglet Couleur.</translation>
    </message>
    <message>
        <source>Security tab.</source>
        <translation>Onglet Accès.</translation>
    </message>
    <message>
        <source>Output tab.</source>
        <translation>Onglet Sortie.</translation>
    </message>
    <message>
        <source>About tab, then OK.</source>
        <translation>Onglet Infos, puis OK.</translation>
    </message>
    <message>
        <source>Print dialog: Print.</source>
        <translation>Boîte de dialogue Imprimer : Imprimer.</translation>
    </message>
    <message>
        <source>Save PDF File: title, author, file name, folder.</source>
        <translation>Enregistrer le fichier PDF : titre, auteur, fichier, dossier.</translation>
    </message>
    <message>
        <source>Choose the folder Reports.</source>
        <translation>Choisissez le dossier Rapports.</translation>
    </message>
    <message>
        <source>Back in Save PDF File: Save.</source>
        <translation>Retour dans Enregistrer le fichier PDF : bouton Enregistrer.</translation>
    </message>
    <message>
        <source>Folvane converts the document from DOC to PDF.</source>
        <translation>Folvane convertit le document de DOC en PDF.</translation>
    </message>
    <message>
        <source>Your PDF is ready.</source>
        <translation>Votre PDF est prêt.</translation>
    </message>
    <message>
        <source>The PDF opens in the viewer.</source>
        <translation>Le PDF s&apos;ouvre dans la visionneuse.</translation>
    </message>
    <message>
        <source>Its menu: Properties.</source>
        <translation>Son menu : Propriétés.</translation>
    </message>
    <message>
        <source>Properties: the Sharing tab.</source>
        <translation>Propriétés : l&apos;onglet Partage.</translation>
    </message>
    <message>
        <source>Sharing: share this printer as Folvane, then OK.</source>
        <translation>Partage : partager l&apos;imprimante sous le nom Folvane, puis OK.</translation>
    </message>
    <message>
        <source>Before and after: the printer, now shared.</source>
        <translation>Avant et après : l&apos;imprimante, désormais partagée.</translation>
    </message>
    <message>
        <source>Its menu: Printing Preferences.</source>
        <translation>Son menu : Options d&apos;impression.</translation>
    </message>
    <message>
        <source>General tab: title, author, web viewing, bookmarks.</source>
        <translation>Onglet Général : titre, auteur, affichage web, signets.</translation>
    </message>
    <message>
        <source>Images tab: how images are reduced and compressed.</source>
        <translation>Onglet Images : comment les images sont réduites et compressées.</translation>
    </message>
    <message>
        <source>Fonts tab: which fonts are embedded.</source>
        <translation>Onglet Polices : quelles polices sont incorporées.</translation>
    </message>
    <message>
        <source>Color tab: how colors are kept or converted.</source>
        <translation>Onglet Couleur : comment les couleurs sont conservées ou converties.</translation>
    </message>
    <message>
        <source>Security tab: passwords and permissions.</source>
        <translation>Onglet Accès : mots de passe et autorisations.</translation>
    </message>
    <message>
        <source>Output tab: what happens when the PDF is ready.</source>
        <translation>Onglet Sortie : ce qui se passe quand le PDF est prêt.</translation>
    </message>
    <message>
        <source>Back in the Printers window.</source>
        <translation>Retour à la fenêtre Imprimantes.</translation>
    </message>
    <message>
        <source>Conversion from DOC to PDF in progress ...</source>
        <translation>Conversion de DOC en PDF en cours...</translation>
    </message>
    <message>
        <source>Tabs: General, Images, Fonts, Color, Security, Output.</source>
        <translation>Onglets&#xa0;: Général, Images, Polices, Couleur, Accès, Sortie.</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Slide</source>
        <translation>Diapositive</translation>
    </message>
</context>
<context>
    <name>PracticeTargets</name>
    <message>
        <source>Right-click the Folvane printer.</source>
        <translation>Cliquez avec le bouton droit sur l&apos;imprimante Folvane.</translation>
    </message>
    <message>
        <source>Click Printing Preferences… in the printer&apos;s menu.</source>
        <translation>Cliquez sur Options d&apos;impression… dans le menu de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Click Properties in the printer&apos;s menu.</source>
        <translation>Cliquez sur Propriétés dans le menu de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Click the Sharing tab.</source>
        <translation>Cliquez sur l&apos;onglet Partage.</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>Cliquez sur OK.</translation>
    </message>
    <message>
        <source>Click the File menu.</source>
        <translation>Cliquez sur le menu Fichier.</translation>
    </message>
    <message>
        <source>Click Print… in the File menu.</source>
        <translation>Cliquez sur Imprimer… dans le menu Fichier.</translation>
    </message>
    <message>
        <source>Click the Preferences… button.</source>
        <translation>Cliquez sur le bouton Préférences… de la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Click the Print button.</source>
        <translation>Cliquez sur le bouton Imprimer.</translation>
    </message>
    <message>
        <source>Click the Images tab.</source>
        <translation>Cliquez sur l&apos;onglet Images.</translation>
    </message>
    <message>
        <source>Click the Fonts tab.</source>
        <translation>Cliquez sur l&apos;onglet Polices.</translation>
    </message>
    <message>
        <source>Click the Color tab.</source>
        <translation>Cliquez sur l&apos;onglet Couleur.</translation>
    </message>
    <message>
        <source>Click the Security tab.</source>
        <translation>Cliquez sur l&apos;onglet Accès.</translation>
    </message>
    <message>
        <source>Click the Output tab.</source>
        <translation>Cliquez sur l&apos;onglet Sortie.</translation>
    </message>
    <message>
        <source>Click the About tab.</source>
        <translation>Cliquez sur l&apos;onglet Infos.</translation>
    </message>
    <message>
        <source>Click the Folder box.</source>
        <translation>Cliquez sur la zone Dossier.</translation>
    </message>
    <message>
        <source>Click the folder Reports.</source>
        <translation>Cliquez sur le dossier Rapports.</translation>
    </message>
    <message>
        <source>Click Save.</source>
        <translation>Cliquez sur Enregistrer.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Control key, in a menu&apos;s shortcuts, as the language&apos;s keyboards name it.</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key, in a menu&apos;s shortcuts, as the language&apos;s keyboards name it.</extracomment>
        <translation>Maj</translation>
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
        <translation>A4, portrait</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Taille du papier&#xa0;:</translation>
    </message>
    <message>
        <source>A4 (210 x 297 mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Compatibility:</source>
        <translation>Compatibilité&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>A resolution in dots per inch.</extracomment>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <source>Take the title and author from the document</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Reprendre le titre et l&apos;auteur du document</translation>
    </message>
    <message>
        <source>Prepare the file for fast viewing on the web</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Optimiser pour l&apos;affichage web rapide</translation>
    </message>
    <message>
        <source>Add bookmarks for the document&apos;s headings</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Créer des signets à partir des titres</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source> dpi</source>
        <extracomment>The unit after a resolution in dots per inch, with its space.</extracomment>
        <translation> ppp</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between two resolutions: &quot;Reduce images above 300 dpi to 150 dpi&quot;.</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <source>Reduce images above</source>
        <translation>Réduire les images au-delà de</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>The quality of compressed images.</extracomment>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Color and grayscale images</source>
        <translation>Images en couleur et en niveaux de gris</translation>
    </message>
    <message>
        <source>Lossless (fax group 4)</source>
        <translation>Sans perte (fax groupe 4)</translation>
    </message>
    <message>
        <source>Black-and-white images</source>
        <translation>Images en noir et blanc</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Keep transparent areas transparent</source>
        <translation>Conserver les zones transparentes</translation>
    </message>
    <message>
        <source>Smooth the edges of line art</source>
        <translation>Lisser les contours des dessins au trait</translation>
    </message>
    <message>
        <source>Embedding</source>
        <translation>Incorporation</translation>
    </message>
    <message>
        <source>Embed all fonts</source>
        <translation>Incorporer toutes les polices</translation>
    </message>
    <message>
        <source>Embed only the fonts that are not on every computer</source>
        <translation>N&apos;incorporer que les polices absentes de certains ordinateurs</translation>
    </message>
    <message>
        <source>Do not embed fonts</source>
        <translation>Ne pas incorporer les polices</translation>
    </message>
    <message>
        <source>Embed only the characters used when less than</source>
        <extracomment>One line with a percentage between this and &quot;of a font is used&quot;.</extracomment>
        <translation>N&apos;incorporer que les caractères utilisés si moins de</translation>
    </message>
    <message>
        <source>of a font is used</source>
        <extracomment>One line with the check box &quot;Embed only the characters used when less than&quot; and a percentage before this.</extracomment>
        <translation>de la police est utilisée</translation>
    </message>
    <message>
        <source>Subsets</source>
        <translation>Sous-ensembles</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Fonts never embedded</source>
        <translation>Polices jamais incorporées</translation>
    </message>
    <message>
        <source>Color model</source>
        <translation>Modèle de couleur</translation>
    </message>
    <message>
        <source>RGB color, for screens</source>
        <translation>Couleurs RVB, pour les écrans</translation>
    </message>
    <message>
        <source>CMYK color, for printing presses</source>
        <translation>Couleurs CMJN, pour l&apos;imprimerie</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Color profile:</source>
        <translation>Profil de couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Standard RGB</source>
        <translation>RVB standard</translation>
    </message>
    <message>
        <source>Keep the colors the document asks for</source>
        <translation>Conserver les couleurs demandées par le document</translation>
    </message>
    <message>
        <source>Color management</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A group of settings for what is printed in black.</extracomment>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Print colored text in black</source>
        <translation>Imprimer le texte en couleur en noir</translation>
    </message>
    <message>
        <source>Print colored lines in black</source>
        <translation>Imprimer les traits en couleur en noir</translation>
    </message>
    <message>
        <source>Protect the PDF file with passwords</source>
        <translation>Protéger le fichier PDF par des mots de passe</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>256-bit AES</source>
        <extracomment>An encryption method.</extracomment>
        <translation>AES 256 bits</translation>
    </message>
    <message>
        <source>Password to open the file:</source>
        <translation>Mot de passe pour ouvrir le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm the password:</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password to change the settings:</source>
        <translation>Mot de passe pour modifier les paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Mots de passe</translation>
    </message>
    <message>
        <source>Printing</source>
        <extracomment>What the readers of the PDF file may do: print it, in the quality chosen beside.</extracomment>
        <translation>Impression</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Copying text and images</source>
        <translation>Copie du texte et des images</translation>
    </message>
    <message>
        <source>Changing the document</source>
        <translation>Modification du document</translation>
    </message>
    <message>
        <source>Filling in forms and signing</source>
        <translation>Remplissage des formulaires et signature</translation>
    </message>
    <message>
        <source>Allow the readers</source>
        <translation>Autorisations des lecteurs</translation>
    </message>
    <message>
        <source>Ask for a file name and a folder each time</source>
        <translation>Demander un nom de fichier et un dossier à chaque fois</translation>
    </message>
    <message>
        <source>Save automatically into this folder:</source>
        <translation>Enregistrer automatiquement dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Name the file after:</source>
        <translation>Nommer le fichier d&apos;après&#xa0;:</translation>
    </message>
    <message>
        <source>The document&apos;s name</source>
        <translation>Le nom du document</translation>
    </message>
    <message>
        <source>When the file exists:</source>
        <translation>Si le fichier existe&#xa0;:</translation>
    </message>
    <message>
        <source>Ask what to do</source>
        <translation>Demander quoi faire</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>After saving</source>
        <translation>Après l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Open the PDF file in the PDF viewer</source>
        <translation>Ouvrir le fichier PDF dans la visionneuse PDF</translation>
    </message>
    <message>
        <source>Show a notice when the file is ready</source>
        <translation>Prévenir quand le fichier est prêt</translation>
    </message>
    <message>
        <source>Attach the file to a new e-mail</source>
        <translation>Joindre le fichier à un nouveau courriel</translation>
    </message>
    <message>
        <source>PDF printer</source>
        <translation>Imprimante PDF</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Folvane makes PDF files from any program that can print. Choose Folvane in the program&apos;s print dialog, print, and give the new PDF file a name.</source>
        <translation>Folvane crée des fichiers PDF depuis tout programme capable d&apos;imprimer. Choisissez Folvane dans la boîte de dialogue d&apos;impression du programme, imprimez, puis nommez le nouveau fichier PDF.</translation>
    </message>
    <message>
        <source>The settings on these tabs apply to every document printed to Folvane from this computer. A program&apos;s own print dialog can change them for one document.</source>
        <translation>Les paramètres de ces onglets s&apos;appliquent à tous les documents imprimés sur Folvane depuis cet ordinateur. La boîte de dialogue d&apos;impression d&apos;un programme peut les modifier pour un seul document.</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Nom de l&apos;imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Printer type:</source>
        <translation>Type d&apos;imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Settings folder:</source>
        <extracomment>A folder in the user&apos;s folders; %1 is the product&apos;s name.</extracomment>
        <translation>Dossier des paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>%1/Settings</source>
        <translation>%1/Paramètres</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences</source>
        <translation>Options d&apos;impression de Folvane</translation>
    </message>
    <message>
        <source>General</source>
        <comment>printing preferences tab</comment>
        <extracomment>50 pixels: about 7 characters.</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Images</source>
        <comment>printing preferences tab</comment>
        <extracomment>60 pixels: about 8 characters.</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>Fonts</source>
        <comment>printing preferences tab</comment>
        <extracomment>53 pixels: about 7 characters.</extracomment>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>printing preferences tab</comment>
        <extracomment>40 pixels: about 5 characters.</extracomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>printing preferences tab</comment>
        <extracomment>46 pixels: about 6 characters.</extracomment>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>printing preferences tab</comment>
        <extracomment>41 pixels: about 5 characters.</extracomment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>About</source>
        <comment>printing preferences tab</comment>
        <extracomment>42 pixels: about 5 characters.</extracomment>
        <translation>Infos</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>A button of 86 pixels: about 12 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>%1, </source>
        <extracomment>Between a printer&apos;s status and &quot;Shared&quot; on its tile, as in &quot;Ready, Shared&quot;.</extracomment>
        <translation>%1, </translation>
    </message>
    <message>
        <source>Shared</source>
        <extracomment>A printer&apos;s tile: the printer is shared. The status and this share about 150 pixels.</extracomment>
        <translation>partagée</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The word processor&apos;s File menu title: the lessons point at it. It is 28 pixels wide in English, room for about 3 letters, and wider in languages listed in SlideGeometry::languagePlaces (de 38, fr 46, es 50: about 29, 37 and 41 pixels of text).</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add a printer</source>
        <extracomment>The Printers window&apos;s tool bar, whose three labels share about 640 pixels.
----------
A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Nouvelle imprimante</translation>
    </message>
    <message>
        <source>See what&apos;s printing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Voir les impressions</translation>
    </message>
    <message>
        <source>Print server settings</source>
        <translation>Propriétés du serveur</translation>
    </message>
    <message>
        <source>Printer tasks</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Tâches courantes</translation>
    </message>
    <message>
        <source>Pause printing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Share this printer</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.
----------
A choice of 200 pixels, outlined by the lesson: about 28 characters.</extracomment>
        <translation>Partager l&apos;imprimante</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels with the status.</extracomment>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Documents: %1</source>
        <translation>Documents&#xa0;: %1</translation>
    </message>
    <message>
        <source>Default printer</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <source>Shared: Yes</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Partagée&#xa0;: oui</translation>
    </message>
    <message>
        <source>Shared: No</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Partagée&#xa0;: non</translation>
    </message>
    <message>
        <source>PDF printers (%1)</source>
        <extracomment>A group heading of the Printers window; %1 counts the printers. At most 96 pixels.</extracomment>
        <translation>PDF (%1)</translation>
    </message>
    <message>
        <source>Office printers (%1)</source>
        <extracomment>A group heading of the Printers window; %1 counts the printers. At most 300 pixels.</extracomment>
        <translation>Imprimantes de bureau (%1)</translation>
    </message>
    <message>
        <source>Office Laser 2</source>
        <extracomment>Printers&apos; names, statuses and places on their tiles, about 180 pixels each.
----------
A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Laser bureau 2</translation>
    </message>
    <message>
        <source>Second floor</source>
        <translation>Deuxième étage</translation>
    </message>
    <message>
        <source>Color Inkjet 4</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Jet d&apos;encre 4</translation>
    </message>
    <message>
        <source>Design studio</source>
        <translation>Studio graphique</translation>
    </message>
    <message>
        <source>Front Desk Copier</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Copieur accueil</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Accueil</translation>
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
        <translation>Modem fax</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Set as Default Printer</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Printing Preferences...</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
A button of 140 pixels or more: about 20 characters, the name the printer&apos;s menu gives.</extracomment>
        <translation>Options d&apos;impression...</translation>
    </message>
    <message>
        <source>Pause Printing</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Cancel All Documents</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Sharing...</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Partage...</translation>
    </message>
    <message>
        <source>Use Printer Offline</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Utiliser hors ligne</translation>
    </message>
    <message>
        <source>Print Test Page</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
A button of 110 pixels or more: about 15 characters.</extracomment>
        <translation>Page de test</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Créer un raccourci</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Folvane Properties</source>
        <translation>Propriétés de Folvane</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A tab of 88 pixels or more: about 14 characters.
----------
A tab of the print dialog, 80 pixels wide: about 14 characters.</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sharing</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Ports</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Security</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>You can share this printer with other computers on your network. They print to it by its share name, and their documents become PDF files on this computer.</source>
        <extracomment>Two lines of about 540 pixels.</extracomment>
        <translation>Vous pouvez partager cette imprimante avec d&apos;autres ordinateurs de votre réseau. Ils y impriment sous son nom réseau, et leurs documents deviennent des fichiers PDF sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Do not share this printer</source>
        <extracomment>A choice of about 200 pixels.</extracomment>
        <translation>Ne pas partager l&apos;imprimante</translation>
    </message>
    <message>
        <source>Share name:</source>
        <extracomment>A label of 80 pixels: about 12 characters.</extracomment>
        <translation>Nom réseau&#xa0;:</translation>
    </message>
    <message>
        <source>List this printer in the network directory</source>
        <translation>Publier cette imprimante dans l&apos;annuaire du réseau</translation>
    </message>
    <message>
        <source>Settings for other computers</source>
        <translation>Paramètres pour les autres ordinateurs</translation>
    </message>
    <message>
        <source>Computers that connect to this printer receive its settings from here. You can add settings for computers that need their own.</source>
        <translation>Les ordinateurs qui se connectent à cette imprimante reçoivent ses paramètres d&apos;ici. Vous pouvez ajouter des paramètres pour ceux qui ont besoin des leurs.</translation>
    </message>
    <message>
        <source>Additional Settings...</source>
        <translation>Paramètres supplémentaires...</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>A label of 80 pixels: about 12 characters.
----------
A label of 70 pixels: about 10 characters.</extracomment>
        <translation>Lieu&#xa0;:</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Comment:</source>
        <extracomment>A label of 80 pixels: about 12 characters.
----------
A label of 70 pixels: about 10 characters.</extracomment>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>Creates PDF files from any program that prints</source>
        <translation>Crée des fichiers PDF depuis tout programme qui imprime</translation>
    </message>
    <message>
        <source>Model:</source>
        <extracomment>A label of 80 pixels: about 12 characters.</extracomment>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Folvane PDF Printer</source>
        <translation>Imprimante PDF Folvane</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Color: Yes</source>
        <translation>Couleur&#xa0;: oui</translation>
    </message>
    <message>
        <source>Double-sided: Yes</source>
        <translation>Recto verso&#xa0;: oui</translation>
    </message>
    <message>
        <source>Staple: No</source>
        <translation>Agrafage&#xa0;: non</translation>
    </message>
    <message>
        <source>Speed: As fast as the computer</source>
        <translation>Vitesse&#xa0;: celle de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Maximum resolution: 2400 dpi</source>
        <translation>Résolution maximale&#xa0;: 2&#xa0;400 ppp</translation>
    </message>
    <message>
        <source>Paper available:</source>
        <extracomment>A label of 200 pixels.</extracomment>
        <translation>Papier disponible&#xa0;:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Légal US</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Enveloppe DL</translation>
    </message>
    <message>
        <source>Quarter</source>
        <extracomment>The first column of the sample document&apos;s table, 118 pixels.</extracomment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Visits</source>
        <extracomment>A column of the sample document&apos;s table, 88 pixels: about 12 characters.</extracomment>
        <translation>Visites</translation>
    </message>
    <message>
        <source>Loans</source>
        <extracomment>A column of the sample document&apos;s table, 88 pixels: about 12 characters.</extracomment>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>New members</source>
        <extracomment>A column of the sample document&apos;s table, 102 pixels: about 14 characters.</extracomment>
        <translation>Adhésions</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Printemps</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Été</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Automne</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <source>Riverside Community Library</source>
        <extracomment>The sample document&apos;s title, one line of 444 pixels in a large font: about 30 characters.</extracomment>
        <translation>Bibliothèque de la Rivière</translation>
    </message>
    <message>
        <source>Annual report to the members</source>
        <translation>Rapport annuel aux adhérents</translation>
    </message>
    <message>
        <source>The year in brief</source>
        <translation>L&apos;année en bref</translation>
    </message>
    <message>
        <source>The library opened on 301 days this year, and the reading room stayed open late on Thursdays. Volunteers ran a homework club, a weekly story hour and a repair café in the old hall, and the children&apos;s corner moved next to the garden windows, where the light is best in the afternoon.</source>
        <extracomment>A paragraph of the sample document: at most 4 lines of 444 pixels.</extracomment>
        <translation>La bibliothèque a ouvert 301 jours cette année, et la salle de lecture restait ouverte tard le jeudi. Des bénévoles ont animé une aide aux devoirs, une heure du conte hebdomadaire et un repair café dans l&apos;ancienne salle, et le coin des enfants a rejoint les fenêtres du jardin, si lumineuses l&apos;après-midi.</translation>
    </message>
    <message>
        <source>Visits and loans</source>
        <translation>Visites et prêts</translation>
    </message>
    <message>
        <source>Visits and loans rose in every quarter, as the table below shows.</source>
        <extracomment>One line of the sample document, 444 pixels: about 70 characters.</extracomment>
        <translation>Les visites et les prêts ont augmenté à chaque trimestre (voir le tableau).</translation>
    </message>
    <message>
        <source>Table 1. Visits, loans and new members, by quarter</source>
        <extracomment>A note of 300 pixels under the table, in a small italic font: about 55 characters.</extracomment>
        <translation>Tableau 1. Visites, prêts et adhésions, par trimestre</translation>
    </message>
    <message>
        <source>Looking ahead</source>
        <translation>Perspectives</translation>
    </message>
    <message>
        <source>Next year the library will lend tools and seeds as well as books, and the members will choose the new opening hours at the spring meeting.</source>
        <extracomment>A paragraph of the sample document: at most 4 lines of 444 pixels.</extracomment>
        <translation>L&apos;an prochain, la bibliothèque prêtera des outils et des graines en plus des livres, et les adhérents choisiront les nouveaux horaires lors de l&apos;assemblée de printemps.</translation>
    </message>
    <message>
        <source>Folvane - Save PDF File</source>
        <translation>Folvane - Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Save the PDF file</source>
        <extracomment>The dialog&apos;s heading, one line of 380 pixels in a bold font.</extracomment>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Give the new PDF file a name and choose the folder to save it in.</source>
        <extracomment>One line of 390 pixels: about 70 characters.</extracomment>
        <translation>Nommez le nouveau fichier PDF et choisissez le dossier où l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Document information</source>
        <extracomment>A heading in a bold font, with at most 300 pixels.</extracomment>
        <translation>Informations sur le document</translation>
    </message>
    <message>
        <source>Title:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Author:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Library committee</source>
        <translation>Comité de la bibliothèque</translation>
    </message>
    <message>
        <source>Subject:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <source>Annual report</source>
        <translation>Rapport annuel</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Mots clés&#xa0;:</translation>
    </message>
    <message>
        <source>library, members, report</source>
        <translation>bibliothèque, adhérents, rapport</translation>
    </message>
    <message>
        <source>File name:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Annual report.pdf</source>
        <translation>Rapport annuel.pdf</translation>
    </message>
    <message>
        <source>Type:</source>
        <comment>file</comment>
        <extracomment>The file&apos;s type; a label of 64 pixels: about 10 characters.</extracomment>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Open the PDF file after saving</source>
        <extracomment>A check box of 272 pixels.</extracomment>
        <translation>Ouvrir le fichier PDF après l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button of 90 pixels: about 12 characters.
----------
An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Courriers</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>USB drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <source>Annual report.doc</source>
        <translation>Rapport annuel.doc</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Mise en page...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Your PDF file is ready</source>
        <extracomment>The notice&apos;s heading, 280 pixels in a large bold font: about 30 characters.</extracomment>
        <translation>Votre fichier PDF est prêt</translation>
    </message>
    <message>
        <source>%1 was saved in the folder %2.</source>
        <extracomment>One line of 280 pixels: about 50 characters. %1 is the file, %2 its folder.</extracomment>
        <translation>%1 a été enregistré dans %2.</translation>
    </message>
    <message>
        <source>%1 of %2 pages converted</source>
        <extracomment>On a progress bar of 326 pixels; %1 and %2 count the pages.</extracomment>
        <translation>%1 pages converties sur %2</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>A button of 96 pixels: about 13 characters.</extracomment>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>%1 - PDF Viewer</source>
        <extracomment>The PDF viewer&apos;s window title; %1 is the file it shows.</extracomment>
        <translation>%1 - Visionneuse PDF</translation>
    </message>
    <message>
        <source>PDF Viewer</source>
        <extracomment>The viewer&apos;s name on its splash, 170 pixels in a large bold font.</extracomment>
        <translation>Visionneuse PDF</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button the lessons point at: its label has 83 pixels right of the button&apos;s icon, about 12 characters.</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Beside the page number in the viewer&apos;s tool bar: &quot;1 of 2&quot;. %1 counts the pages.</extracomment>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <extracomment>The viewer&apos;s splash, 170 pixels: about 28 characters. %1 is the file.</extracomment>
        <translation>Ouvre %1...</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The word processor&apos;s status bar: the page, the words counted and the document&apos;s language.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>210 x 297 mm</source>
        <extracomment>The paper size in the viewer&apos;s status bar.</extracomment>
        <translation>210 x 297 mm</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>%1 - Writer</source>
        <extracomment>The word processor&apos;s window title; %1 is the document.</extracomment>
        <translation>%1 - Writer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The tool button that makes text bold: its one letter, as the language&apos;s word processors show it.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The tool button that makes text italic: its one letter.</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The tool button that underlines text: its one letter.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>Mots&#xa0;: %1</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Français (France)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Sélectionner une imprimante</translation>
    </message>
    <message>
        <source>Printers on this computer:</source>
        <translation>Imprimantes de cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Status:</source>
        <extracomment>A label of 70 pixels: about 10 characters.</extracomment>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Creates PDF files</source>
        <translation>Crée des fichiers PDF</translation>
    </message>
    <message>
        <source>Type:</source>
        <comment>printer</comment>
        <extracomment>The printer&apos;s type; a label of 50 pixels: about 7 characters.</extracomment>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Pages:</source>
        <comment>paper sizes</comment>
        <extracomment>The paper sizes the printer takes; a label of 50 pixels: about 7 characters.</extracomment>
        <translation>Papier&#xa0;:</translation>
    </message>
    <message>
        <source>A4, Letter</source>
        <extracomment>Paper sizes, 110 pixels.</extracomment>
        <translation>A4, Lettre US</translation>
    </message>
    <message>
        <source>Page range</source>
        <translation>Étendue de pages</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Page en cours</translation>
    </message>
    <message>
        <source>Pages:</source>
        <comment>page numbers</comment>
        <extracomment>The choice to print the pages whose numbers follow in a field.</extracomment>
        <translation>Pages&#xa0;:</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Nombre de copies&#xa0;:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Copies triées</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <extracomment>A button the lessons point at: its label has 83 pixels right of the button&apos;s icon, about 12 characters.</extracomment>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Find Printer...</source>
        <extracomment>A button of 110 pixels: about 15 characters.</extracomment>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Print to file</source>
        <extracomment>A check box of 120 pixels: about 16 characters.</extracomment>
        <translation>Dans un fichier</translation>
    </message>
</context>
<context>
    <name>SlideWords</name>
    <message>
        <source>The Printers window. The Folvane printer is now shared.</source>
        <translation>La fenêtre Imprimantes. L&apos;imprimante Folvane est désormais partagée.</translation>
    </message>
    <message>
        <source>The Printers window. The Folvane printer is selected and marked as the default.</source>
        <translation>La fenêtre Imprimantes. L&apos;imprimante Folvane est sélectionnée et marquée comme imprimante par défaut.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; Printing Preferences… is highlighted.</source>
        <translation>La fenêtre Imprimantes avec le menu de l&apos;imprimante Folvane ouvert&#xa0;; l&apos;élément Options d&apos;impression… est en surbrillance.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; Properties is highlighted.</source>
        <translation>La fenêtre Imprimantes avec le menu de l&apos;imprimante Folvane ouvert&#xa0;; l&apos;élément Propriétés est en surbrillance.</translation>
    </message>
    <message>
        <source>Folvane Properties, General tab: the printer&apos;s name, model and features.</source>
        <translation>Propriétés de Folvane, onglet Général&#xa0;: le nom, le modèle et les fonctionnalités de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Folvane Properties, Sharing tab: Share this printer is chosen, with the share name Folvane.</source>
        <translation>Propriétés de Folvane, onglet Partage&#xa0;: l&apos;option Partager l&apos;imprimante est choisie, avec le nom réseau Folvane.</translation>
    </message>
    <message>
        <source>The word processor with the document Annual report.doc open.</source>
        <translation>Le traitement de texte avec le document Rapport annuel.doc ouvert.</translation>
    </message>
    <message>
        <source>The word processor with its File menu open; Print… is highlighted.</source>
        <translation>Le traitement de texte avec son menu Fichier ouvert&#xa0;; l&apos;élément Imprimer… est en surbrillance.</translation>
    </message>
    <message>
        <source>The Print dialog. The Folvane printer is selected in the list of printers.</source>
        <translation>La boîte de dialogue Imprimer. L&apos;imprimante Folvane est sélectionnée dans la liste des imprimantes.</translation>
    </message>
    <message>
        <source>Folvane&apos;s Save PDF File dialog: the document&apos;s title, author, subject and keywords, the file name Annual report.pdf and the folder Reports.</source>
        <translation>La boîte de dialogue Enregistrer le fichier PDF de Folvane&#xa0;: le titre, l&apos;auteur, le sujet et les mots clés du document, le nom de fichier Rapport annuel.pdf et le dossier Rapports.</translation>
    </message>
    <message>
        <source>The Save PDF File dialog with its list of folders open; Reports is chosen.</source>
        <translation>La boîte de dialogue Enregistrer le fichier PDF avec sa liste de dossiers ouverte&#xa0;; le dossier Rapports est choisi.</translation>
    </message>
    <message>
        <source>Folvane&apos;s notice: Your PDF file is ready. Annual report.pdf was saved in the folder Reports.</source>
        <translation>La notification de Folvane&#xa0;: Votre fichier PDF est prêt. Rapport annuel.pdf a été enregistré dans Rapports.</translation>
    </message>
    <message>
        <source>The PDF viewer starting, opening Annual report.pdf.</source>
        <translation>La visionneuse PDF démarre et ouvre Rapport annuel.pdf.</translation>
    </message>
    <message>
        <source>The PDF viewer showing Annual report.pdf: the document, now a PDF file.</source>
        <translation>La visionneuse PDF affiche Rapport annuel.pdf&#xa0;: le document, devenu un fichier PDF.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, General tab: the document&apos;s title and author, fast web viewing and bookmarks.</source>
        <translation>Options d&apos;impression de Folvane, onglet Général&#xa0;: le titre et l&apos;auteur du document, l&apos;affichage web rapide et les signets.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Images tab: how color and black and white images are reduced and compressed.</source>
        <translation>Options d&apos;impression de Folvane, onglet Images&#xa0;: comment les images en couleur et en noir et blanc sont réduites et compressées.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Fonts tab: which fonts are embedded in the PDF file.</source>
        <translation>Options d&apos;impression de Folvane, onglet Polices&#xa0;: quelles polices sont incorporées au fichier PDF.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Color tab: how the document&apos;s colors are kept or converted.</source>
        <translation>Options d&apos;impression de Folvane, onglet Couleur&#xa0;: comment les couleurs du document sont conservées ou converties.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Security tab: passwords, and what readers of the PDF file may do with it.</source>
        <translation>Options d&apos;impression de Folvane, onglet Accès&#xa0;: les mots de passe, et ce que les lecteurs du fichier PDF peuvent en faire.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Output tab: what happens when the PDF file is ready.</source>
        <translation>Options d&apos;impression de Folvane, onglet Sortie&#xa0;: ce qui se passe quand le fichier PDF est prêt.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, About tab: the Folvane PDF printer, version 4.2.</source>
        <translation>Options d&apos;impression de Folvane, onglet Infos&#xa0;: l&apos;imprimante PDF Folvane, version 4.2.</translation>
    </message>
    <message>
        <source>The Folvane printer.</source>
        <translation>L&apos;imprimante Folvane.</translation>
    </message>
    <message>
        <source>Printing Preferences… in the printer&apos;s menu.</source>
        <translation>Options d&apos;impression… dans le menu de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Properties in the printer&apos;s menu.</source>
        <translation>Propriétés dans le menu de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The Sharing tab.</source>
        <translation>L&apos;onglet Partage.</translation>
    </message>
    <message>
        <source>The OK button.</source>
        <translation>Le bouton OK.</translation>
    </message>
    <message>
        <source>The File menu.</source>
        <translation>Le menu Fichier.</translation>
    </message>
    <message>
        <source>Print… in the File menu.</source>
        <translation>Imprimer… dans le menu Fichier.</translation>
    </message>
    <message>
        <source>The Folvane printer in the list of printers.</source>
        <translation>L&apos;imprimante Folvane dans la liste des imprimantes.</translation>
    </message>
    <message>
        <source>The Preferences… button.</source>
        <translation>Le bouton Préférences… de la boîte de dialogue.</translation>
    </message>
    <message>
        <source>The Print button.</source>
        <translation>Le bouton Imprimer.</translation>
    </message>
    <message>
        <source>The Images tab.</source>
        <translation>L&apos;onglet Images.</translation>
    </message>
    <message>
        <source>The Fonts tab.</source>
        <translation>L&apos;onglet Polices.</translation>
    </message>
    <message>
        <source>The Color tab.</source>
        <translation>L&apos;onglet Couleur.</translation>
    </message>
    <message>
        <source>The Security tab.</source>
        <translation>L&apos;onglet Accès.</translation>
    </message>
    <message>
        <source>The Output tab.</source>
        <translation>L&apos;onglet Sortie.</translation>
    </message>
    <message>
        <source>The About tab.</source>
        <translation>L&apos;onglet Infos.</translation>
    </message>
    <message>
        <source>The Folder box.</source>
        <translation>La zone Dossier.</translation>
    </message>
    <message>
        <source>The Save button.</source>
        <translation>Le bouton Enregistrer.</translation>
    </message>
    <message>
        <source>The folder Reports.</source>
        <translation>Le dossier Rapports.</translation>
    </message>
    <message>
        <source>Share this printer, with the share name Folvane.</source>
        <translation>Partager l&apos;imprimante, avec le nom réseau Folvane.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; no item is highlighted.</source>
        <translation>La fenêtre Imprimantes avec le menu de l&apos;imprimante Folvane ouvert&#xa0;; aucun élément n&apos;est en surbrillance.</translation>
    </message>
    <message>
        <source>The word processor with its File menu open; no item is highlighted.</source>
        <translation>Le traitement de texte avec son menu Fichier ouvert&#xa0;; aucun élément n&apos;est en surbrillance.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Folvane Tutorial</source>
        <translation>Tutoriel Folvane</translation>
    </message>
    <message>
        <source>You will learn how to create PDF files by printing your document from Microsoft Word to your<byte value="xd"/>
Folvane printer. After taking this lession, you will know how to create PDFs from virtually all<byte value="xd"/>
Microsoft Windows applications.</source>
        <translation>Vous apprendrez à créer des fichiers PDF en imprimant votre document depuis Microsoft Word<byte value="xd"/>
sur votre imprimante Folvane. Après cette leçon, vous saurez créer des PDF depuis presque<byte value="xd"/>
toutes les applications Microsoft Windows.</translation>
    </message>
    <message>
        <source>You will learn all the properties of the Folvane printer. We will show you how to share your<byte value="xd"/>
Folvane printer for other computers across the network.</source>
        <translation>Vous découvrirez toutes les propriétés de l&apos;imprimante Folvane. Nous vous montrerons<byte value="xd"/>
comment partager votre imprimante Folvane avec les autres ordinateurs du réseau.</translation>
    </message>
    <message>
        <source>Printing Preferences are the configuration windows for Folvane printer driver. You will see the<byte value="xd"/>
Printing Preferences are composed of five tabs, General, Images, Fonts, Color, Security, Output.<byte value="xd"/>
Each tab provides several options for generating the PDF files of your preferences.</source>
        <translation>Les Options d&apos;impression sont la fenêtre de configuration du pilote de l&apos;imprimante Folvane.<byte value="xd"/>
Vous y verrez les onglets Général, Images, Polices, Couleur, Accès et Sortie. Chaque<byte value="xd"/>
onglet offre plusieurs options pour créer des fichiers PDF selon vos préférences.</translation>
    </message>
    <message>
        <source>Three self-running lessons on making PDF files with the Folvane printer. A lesson shows pictures, moves the pointer to where a click would go and marks what it shows; the picture named Slide tells what it shows.</source>
        <translation>Trois leçons automatiques sur la création de fichiers PDF avec l&apos;imprimante Folvane. Une leçon montre des images, amène le pointeur là où irait un clic et signale ce qu&apos;elle montre&#xa0;; l&apos;image nommée Diapositive décrit ce qu&apos;elle montre.</translation>
    </message>
    <message>
        <source>Returns to the lesson menu.</source>
        <translation>Revient au menu des leçons.</translation>
    </message>
    <message>
        <source>Ends the tutorial.</source>
        <translation>Quitte le tutoriel.</translation>
    </message>
    <message>
        <source>%1 lesson started. Space pauses and goes on; the right and left arrows go to the next and the previous step; Escape leaves the lesson.</source>
        <translation>%1&#xa0;: la leçon commence. Espace met en pause et reprend&#xa0;; les flèches droite et gauche passent à l&apos;étape suivante ou précédente&#xa0;; Échap quitte la leçon.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Lesson finished. Back returns to the lesson menu.</source>
        <translation>Leçon terminée. Le bouton Retour ramène au menu des leçons.</translation>
    </message>
    <message>
        <source>&amp;Try it yourself</source>
        <translation>&amp;S&apos;exercer</translation>
    </message>
    <message>
        <source>Plays the lesson again for you to make its clicks.</source>
        <translation>Rejoue la leçon pour que vous fassiez vous-même ses clics.</translation>
    </message>
    <message>
        <source>You did %1 of %2 steps by yourself.</source>
        <translation>Étapes réussies sans aide&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Folvane Essentials</source>
        <translation>L&apos;essentiel de Folvane</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences</source>
        <translation>Options d&apos;impression de Folvane</translation>
    </message>
    <message>
        <source>Folvane Printer Properties</source>
        <translation>Propriétés de l&apos;imprimante Folvane</translation>
    </message>
    <message>
        <source>Paused: Space or P goes on, Left and Right step, Esc leaves</source>
        <translation>En pause&#xa0;: Espace ou P reprend, ←/→ étape, Échap quitte</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pause ou reprise</translation>
    </message>
    <message>
        <source>Holds the lesson, or lets it go on</source>
        <translation>Met la leçon en pause, ou la reprend</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Goes to the lesson&apos;s next step</source>
        <translation>Passe à l&apos;étape suivante de la leçon</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Goes back to the step before</source>
        <translation>Revient à l&apos;étape précédente</translation>
    </message>
    <message>
        <source>Lesson start</source>
        <translation>Début de la leçon</translation>
    </message>
    <message>
        <source>Plays the lesson from its start</source>
        <translation>Rejoue la leçon depuis le début</translation>
    </message>
    <message>
        <source>Leave lesson</source>
        <translation>Quitter la leçon</translation>
    </message>
    <message>
        <source>Returns to the lesson menu</source>
        <translation>Revient au menu des leçons</translation>
    </message>
    <message>
        <source>Show the way</source>
        <translation>Montrer le chemin</translation>
    </message>
    <message>
        <source>Shows where the practice step&apos;s click goes, and goes on</source>
        <translation>Montre où cliquer à cette étape de l&apos;exercice, puis continue</translation>
    </message>
    <message>
        <source>Welcome to Folvane Live Demo</source>
        <translation>Bienvenue dans la démonstration de Folvane</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation>&amp;Montrez-moi</translation>
    </message>
    <message>
        <source>Shows where the step&apos;s click goes; the step is then not yours.</source>
        <translation>Montre où va le clic de l&apos;étape&#xa0;; l&apos;étape ne compte alors pas comme la vôtre.</translation>
    </message>
    <message>
        <source>%1 practice started. Make the clicks the lesson asks for; H shows the way; Space pauses; Escape leaves.</source>
        <translation>%1&#xa0;: l&apos;exercice commence. Faites les clics que demande la leçon&#xa0;; H montre le chemin&#xa0;; Espace met en pause&#xa0;; Échap quitte.</translation>
    </message>
    <message>
        <source>H or Show me shows the way.</source>
        <translation>H ou «&#xa0;Montrez-moi&#xa0;» montre le chemin.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Watched. Best practice: %1 of %2 by yourself.</source>
        <translation>Leçon suivie. Meilleur essai&#xa0;: %1 sur %2 étapes sans aide.</translation>
    </message>
    <message>
        <source>Watched.</source>
        <translation>Leçon suivie.</translation>
    </message>
    <message>
        <source>Play it again and make the clicks yourself.</source>
        <translation>Rejouer la leçon en faisant les clics vous-même.</translation>
    </message>
</context>
</TS>
