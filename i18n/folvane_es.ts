<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>Cannot find the program&apos;s own file. %1</source>
        <translation>No se encuentra el archivo del propio programa. %1</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s own file.</source>
        <translation>No se encuentra el archivo del propio programa.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>LessonPage</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Lesson start</source>
        <translation>Inicio de la lección</translation>
    </message>
    <message>
        <source>Try it yourself</source>
        <translation>Inténtelo usted</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Muéstremelo</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Lesson controls</source>
        <translation>Controles de la lección</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>%1 H or Show me shows the way.</source>
        <translation>%1 H o «Muéstremelo» muestra el camino.</translation>
    </message>
    <message>
        <source>Lesson finished. T or Try it yourself lets you make its clicks.</source>
        <translation>Lección terminada. T o «Inténtelo usted» le deja hacer sus clics.</translation>
    </message>
    <message>
        <source>Keys: Space or P pauses and goes on, Left and Right step, Home goes to the start, C shows the captions, T tries it yourself at the end.</source>
        <translation>Teclas: barra espaciadora o P pausa y reanuda, flechas izquierda y derecha cambian de paso, Inicio vuelve al principio, C muestra los subtítulos, T le deja intentarlo al final.</translation>
    </message>
    <message>
        <source>Make the clicks the lesson asks for, or Tab to a control of the slide and press Enter (Shift+F10 for a right click); H shows the way.</source>
        <translation>Haga los clics que pide la lección, o vaya con Tab a un control de la diapositiva y pulse Intro (Mayús+F10 para un clic derecho); H muestra el camino.</translation>
    </message>
    <message>
        <source>This lesson plays in the browser with JavaScript, which is turned off here. Turn it on and open the page again.</source>
        <translation>Esta lección se reproduce en el navegador con JavaScript, que aquí está desactivado. Actívelo y vuelva a abrir la página.</translation>
    </message>
</context>
<context>
    <name>LessonSteps</name>
    <message>
        <source>The Folvane printer, the default, in the Printers window.</source>
        <translation>La impresora Folvane, la predeterminada, en la ventana Impresoras.</translation>
    </message>
    <message>
        <source>The document to print.</source>
        <translation>El documento a imprimir.</translation>
    </message>
    <message>
        <source>File menu, Print.</source>
        <translation>Menú Archivo, Imprimir.</translation>
    </message>
    <message>
        <source>The Print dialog: the Folvane printer, then Preferences.</source>
        <translation>El cuadro de diálogo Imprimir: la impresora Folvane y después Preferencias.</translation>
    </message>
    <message>
        <source>General tab.</source>
        <translation>Pestaña General.</translation>
    </message>
    <message>
        <source>Images tab.</source>
        <translation>Pestaña Imágenes.</translation>
    </message>
    <message>
        <source>Fonts tab.</source>
        <translation>Pestaña Fuentes.</translation>
    </message>
    <message>
        <source>Color tab.</source>
        <translation>Pestaña Color.</translation>
    </message>
    <message>
        <source>Security tab.</source>
        <translation>Pestaña Acceso.</translation>
    </message>
    <message>
        <source>Output tab.</source>
        <translation>Pestaña Salida.</translation>
    </message>
    <message>
        <source>About tab, then OK.</source>
        <translation>Pestaña Info y después Aceptar.</translation>
    </message>
    <message>
        <source>Print dialog: Print.</source>
        <translation>Cuadro Imprimir: botón Imprimir.</translation>
    </message>
    <message>
        <source>Save PDF File: title, author, file name, folder.</source>
        <translation>Guardar archivo PDF: título, autor, nombre de archivo, carpeta.</translation>
    </message>
    <message>
        <source>Choose the folder Reports.</source>
        <translation>Elija la carpeta Informes.</translation>
    </message>
    <message>
        <source>Back in Save PDF File: Save.</source>
        <translation>De vuelta en Guardar archivo PDF: Guardar.</translation>
    </message>
    <message>
        <source>Folvane converts the document from DOC to PDF.</source>
        <translation>Folvane convierte el documento de DOC a PDF.</translation>
    </message>
    <message>
        <source>Your PDF is ready.</source>
        <translation>Su PDF está listo.</translation>
    </message>
    <message>
        <source>The PDF opens in the viewer.</source>
        <translation>El PDF se abre en el visor.</translation>
    </message>
    <message>
        <source>Its menu: Properties.</source>
        <translation>Su menú: Propiedades.</translation>
    </message>
    <message>
        <source>Properties: the Sharing tab.</source>
        <translation>Propiedades: la pestaña Compartir.</translation>
    </message>
    <message>
        <source>Sharing: share this printer as Folvane, then OK.</source>
        <translation>Compartir: compartir la impresora como Folvane y después Aceptar.</translation>
    </message>
    <message>
        <source>Before and after: the printer, now shared.</source>
        <translation>Antes y después: la impresora, ahora compartida.</translation>
    </message>
    <message>
        <source>Its menu: Printing Preferences.</source>
        <translation>Su menú: Preferencias de impresión.</translation>
    </message>
    <message>
        <source>General tab: title, author, web viewing, bookmarks.</source>
        <translation>Pestaña General: título, autor, vista web rápida, marcadores.</translation>
    </message>
    <message>
        <source>Images tab: how images are reduced and compressed.</source>
        <translation>Pestaña Imágenes: cómo se reducen y comprimen las imágenes.</translation>
    </message>
    <message>
        <source>Fonts tab: which fonts are embedded.</source>
        <translation>Pestaña Fuentes: qué fuentes se incrustan.</translation>
    </message>
    <message>
        <source>Color tab: how colors are kept or converted.</source>
        <translation>Pestaña Color: cómo se conservan o convierten los colores.</translation>
    </message>
    <message>
        <source>Security tab: passwords and permissions.</source>
        <translation>Pestaña Acceso: contraseñas y permisos.</translation>
    </message>
    <message>
        <source>Output tab: what happens when the PDF is ready.</source>
        <translation>Pestaña Salida: qué ocurre cuando el PDF está listo.</translation>
    </message>
    <message>
        <source>Back in the Printers window.</source>
        <translation>De vuelta en la ventana Impresoras.</translation>
    </message>
    <message>
        <source>Conversion from DOC to PDF in progress ...</source>
        <translation>Conversión de DOC a PDF en curso...</translation>
    </message>
    <message>
        <source>Tabs: General, Images, Fonts, Color, Security, Output.</source>
        <translation>Pestañas: General, Imágenes, Fuentes, Color, Acceso, Salida.</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Slide</source>
        <translation>Diapositiva</translation>
    </message>
</context>
<context>
    <name>PracticeTargets</name>
    <message>
        <source>Right-click the Folvane printer.</source>
        <translation>Haga clic con el botón derecho en la impresora Folvane.</translation>
    </message>
    <message>
        <source>Click Printing Preferences… in the printer&apos;s menu.</source>
        <translation>Haga clic en Preferencias de impresión… en el menú de la impresora.</translation>
    </message>
    <message>
        <source>Click Properties in the printer&apos;s menu.</source>
        <translation>Haga clic en Propiedades en el menú de la impresora.</translation>
    </message>
    <message>
        <source>Click the Sharing tab.</source>
        <translation>Haga clic en la pestaña Compartir.</translation>
    </message>
    <message>
        <source>Click OK.</source>
        <translation>Haga clic en Aceptar.</translation>
    </message>
    <message>
        <source>Click the File menu.</source>
        <translation>Haga clic en el menú Archivo.</translation>
    </message>
    <message>
        <source>Click Print… in the File menu.</source>
        <translation>Haga clic en Imprimir… en el menú Archivo.</translation>
    </message>
    <message>
        <source>Click the Preferences… button.</source>
        <translation>Haga clic en el botón Preferencias… del cuadro Imprimir.</translation>
    </message>
    <message>
        <source>Click the Print button.</source>
        <translation>Haga clic en el botón Imprimir.</translation>
    </message>
    <message>
        <source>Click the Images tab.</source>
        <translation>Haga clic en la pestaña Imágenes.</translation>
    </message>
    <message>
        <source>Click the Fonts tab.</source>
        <translation>Haga clic en la pestaña Fuentes.</translation>
    </message>
    <message>
        <source>Click the Color tab.</source>
        <translation>Haga clic en la pestaña Color.</translation>
    </message>
    <message>
        <source>Click the Security tab.</source>
        <translation>Haga clic en la pestaña Acceso.</translation>
    </message>
    <message>
        <source>Click the Output tab.</source>
        <translation>Haga clic en la pestaña Salida.</translation>
    </message>
    <message>
        <source>Click the About tab.</source>
        <translation>Haga clic en la pestaña Info.</translation>
    </message>
    <message>
        <source>Click the Folder box.</source>
        <translation>Haga clic en el cuadro Carpeta.</translation>
    </message>
    <message>
        <source>Click the folder Reports.</source>
        <translation>Haga clic en la carpeta Informes.</translation>
    </message>
    <message>
        <source>Click Save.</source>
        <translation>Haga clic en Guardar.</translation>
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
        <translation>Shift</translation>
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
        <translation>A4, vertical</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Tamaño del papel:</translation>
    </message>
    <message>
        <source>A4 (210 x 297 mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Compatibility:</source>
        <translation>Compatibilidad:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>A resolution in dots per inch.</extracomment>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <source>Take the title and author from the document</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Tomar el título y el autor del documento</translation>
    </message>
    <message>
        <source>Prepare the file for fast viewing on the web</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Preparar el archivo para la vista web rápida</translation>
    </message>
    <message>
        <source>Add bookmarks for the document&apos;s headings</source>
        <extracomment>A check box beside the preview, about 270 pixels: 45 characters.</extracomment>
        <translation>Añadir marcadores para los títulos del documento</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source> dpi</source>
        <extracomment>The unit after a resolution in dots per inch, with its space.</extracomment>
        <translation> ppp</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between two resolutions: &quot;Reduce images above 300 dpi to 150 dpi&quot;.</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>Reduce images above</source>
        <translation>Reducir imágenes de más de</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>The quality of compressed images.</extracomment>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Color and grayscale images</source>
        <translation>Imágenes en color y en escala de grises</translation>
    </message>
    <message>
        <source>Lossless (fax group 4)</source>
        <translation>Sin pérdida (fax grupo 4)</translation>
    </message>
    <message>
        <source>Black-and-white images</source>
        <translation>Imágenes en blanco y negro</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Keep transparent areas transparent</source>
        <translation>Conservar las zonas transparentes</translation>
    </message>
    <message>
        <source>Smooth the edges of line art</source>
        <translation>Suavizar los bordes de los dibujos lineales</translation>
    </message>
    <message>
        <source>Embedding</source>
        <translation>Incrustación</translation>
    </message>
    <message>
        <source>Embed all fonts</source>
        <translation>Incrustar todas las fuentes</translation>
    </message>
    <message>
        <source>Embed only the fonts that are not on every computer</source>
        <translation>Incrustar solo las fuentes que no están en todos los equipos</translation>
    </message>
    <message>
        <source>Do not embed fonts</source>
        <translation>No incrustar fuentes</translation>
    </message>
    <message>
        <source>Embed only the characters used when less than</source>
        <extracomment>One line with a percentage between this and &quot;of a font is used&quot;.</extracomment>
        <translation>Incrustar solo los caracteres usados si se usa menos del</translation>
    </message>
    <message>
        <source>of a font is used</source>
        <extracomment>One line with the check box &quot;Embed only the characters used when less than&quot; and a percentage before this.</extracomment>
        <translation>de una fuente</translation>
    </message>
    <message>
        <source>Subsets</source>
        <translation>Subconjuntos</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Agregar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Fonts never embedded</source>
        <translation>Fuentes que nunca se incrustan</translation>
    </message>
    <message>
        <source>Color model</source>
        <translation>Modelo de color</translation>
    </message>
    <message>
        <source>RGB color, for screens</source>
        <translation>Color RGB, para pantallas</translation>
    </message>
    <message>
        <source>CMYK color, for printing presses</source>
        <translation>Color CMYK, para imprenta</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Color profile:</source>
        <translation>Perfil de color:</translation>
    </message>
    <message>
        <source>Standard RGB</source>
        <translation>RGB estándar</translation>
    </message>
    <message>
        <source>Keep the colors the document asks for</source>
        <translation>Conservar los colores definidos en el documento</translation>
    </message>
    <message>
        <source>Color management</source>
        <translation>Administración del color</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>A group of settings for what is printed in black.</extracomment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Print colored text in black</source>
        <translation>Imprimir en negro el texto en color</translation>
    </message>
    <message>
        <source>Print colored lines in black</source>
        <translation>Imprimir en negro las líneas en color</translation>
    </message>
    <message>
        <source>Protect the PDF file with passwords</source>
        <translation>Proteger el archivo PDF con contraseñas</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Cifrado:</translation>
    </message>
    <message>
        <source>256-bit AES</source>
        <extracomment>An encryption method.</extracomment>
        <translation>AES de 256 bits</translation>
    </message>
    <message>
        <source>Password to open the file:</source>
        <translation>Contraseña para abrir el archivo:</translation>
    </message>
    <message>
        <source>Confirm the password:</source>
        <translation>Confirmar la contraseña:</translation>
    </message>
    <message>
        <source>Password to change the settings:</source>
        <translation>Contraseña para cambiar la configuración:</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Contraseñas</translation>
    </message>
    <message>
        <source>Printing</source>
        <extracomment>What the readers of the PDF file may do: print it, in the quality chosen beside.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Copying text and images</source>
        <translation>Copiar texto e imágenes</translation>
    </message>
    <message>
        <source>Changing the document</source>
        <translation>Cambiar el documento</translation>
    </message>
    <message>
        <source>Filling in forms and signing</source>
        <translation>Rellenar formularios y firmar</translation>
    </message>
    <message>
        <source>Allow the readers</source>
        <translation>Permitir a los lectores</translation>
    </message>
    <message>
        <source>Ask for a file name and a folder each time</source>
        <translation>Pedir un nombre de archivo y una carpeta cada vez</translation>
    </message>
    <message>
        <source>Save automatically into this folder:</source>
        <translation>Guardar automáticamente en esta carpeta:</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Name the file after:</source>
        <translation>Nombrar el archivo según:</translation>
    </message>
    <message>
        <source>The document&apos;s name</source>
        <translation>El nombre del documento</translation>
    </message>
    <message>
        <source>When the file exists:</source>
        <translation>Si el archivo ya existe:</translation>
    </message>
    <message>
        <source>Ask what to do</source>
        <translation>Preguntar qué hacer</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>After saving</source>
        <translation>Después de guardar</translation>
    </message>
    <message>
        <source>Open the PDF file in the PDF viewer</source>
        <translation>Abrir el archivo PDF en el visor de PDF</translation>
    </message>
    <message>
        <source>Show a notice when the file is ready</source>
        <translation>Mostrar un aviso cuando el archivo esté listo</translation>
    </message>
    <message>
        <source>Attach the file to a new e-mail</source>
        <translation>Adjuntar el archivo a un correo nuevo</translation>
    </message>
    <message>
        <source>PDF printer</source>
        <translation>Impresora PDF</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Folvane makes PDF files from any program that can print. Choose Folvane in the program&apos;s print dialog, print, and give the new PDF file a name.</source>
        <translation>Folvane crea archivos PDF desde cualquier programa que pueda imprimir. Elija Folvane en el cuadro de impresión del programa, imprima y dé un nombre al nuevo archivo PDF.</translation>
    </message>
    <message>
        <source>The settings on these tabs apply to every document printed to Folvane from this computer. A program&apos;s own print dialog can change them for one document.</source>
        <translation>La configuración de estas pestañas se aplica a todo documento impreso en Folvane desde este equipo. El cuadro de impresión de cada programa puede cambiarla para un documento.</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Nombre de la impresora:</translation>
    </message>
    <message>
        <source>Printer type:</source>
        <translation>Tipo de impresora:</translation>
    </message>
    <message>
        <source>Settings folder:</source>
        <extracomment>A folder in the user&apos;s folders; %1 is the product&apos;s name.</extracomment>
        <translation>Carpeta de configuración:</translation>
    </message>
    <message>
        <source>%1/Settings</source>
        <translation>%1/Configuración</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurar configuración predeterminada</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences</source>
        <translation>Preferencias de impresión de Folvane</translation>
    </message>
    <message>
        <source>General</source>
        <comment>printing preferences tab</comment>
        <extracomment>50 pixels: about 7 characters.</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>Images</source>
        <comment>printing preferences tab</comment>
        <extracomment>60 pixels: about 8 characters.</extracomment>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Fonts</source>
        <comment>printing preferences tab</comment>
        <extracomment>53 pixels: about 7 characters.</extracomment>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>printing preferences tab</comment>
        <extracomment>40 pixels: about 5 characters.</extracomment>
        <translation>Color</translation>
    </message>
    <message>
        <source>Security</source>
        <comment>printing preferences tab</comment>
        <extracomment>46 pixels: about 6 characters.</extracomment>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>printing preferences tab</comment>
        <extracomment>41 pixels: about 5 characters.</extracomment>
        <translation>Salida</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>A button of 86 pixels: about 12 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>%1, </source>
        <extracomment>Between a printer&apos;s status and &quot;Shared&quot; on its tile, as in &quot;Ready, Shared&quot;.</extracomment>
        <translation>%1, </translation>
    </message>
    <message>
        <source>Shared</source>
        <extracomment>A printer&apos;s tile: the printer is shared. The status and this share about 150 pixels.</extracomment>
        <translation>compartida</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The word processor&apos;s File menu title: the lessons point at it. It is 28 pixels wide in English, room for about 3 letters, and wider in languages listed in SlideGeometry::languagePlaces (de 38, fr 46, es 50: about 29, 37 and 41 pixels of text).</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Add a printer</source>
        <extracomment>The Printers window&apos;s tool bar, whose three labels share about 640 pixels.
----------
A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Agregar impresora</translation>
    </message>
    <message>
        <source>See what&apos;s printing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Ver lo que se imprime</translation>
    </message>
    <message>
        <source>Print server settings</source>
        <translation>Propiedades del servidor de impresión</translation>
    </message>
    <message>
        <source>Printer tasks</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Tareas de impresora</translation>
    </message>
    <message>
        <source>Pause printing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Pausar la impresión</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Share this printer</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.
----------
A choice of 200 pixels, outlined by the lesson: about 28 characters.</extracomment>
        <translation>Compartir impresora</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels with the status.</extracomment>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Documents: %1</source>
        <translation>Documentos: %1</translation>
    </message>
    <message>
        <source>Default printer</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Shared: Yes</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Compartida: Sí</translation>
    </message>
    <message>
        <source>Shared: No</source>
        <extracomment>A line of the Printers window&apos;s task pane, 118 pixels: about 19 characters.</extracomment>
        <translation>Compartida: No</translation>
    </message>
    <message>
        <source>PDF printers (%1)</source>
        <extracomment>A group heading of the Printers window; %1 counts the printers. At most 96 pixels.</extracomment>
        <translation>PDF (%1)</translation>
    </message>
    <message>
        <source>Office printers (%1)</source>
        <extracomment>A group heading of the Printers window; %1 counts the printers. At most 300 pixels.</extracomment>
        <translation>Impresoras de oficina (%1)</translation>
    </message>
    <message>
        <source>Office Laser 2</source>
        <extracomment>Printers&apos; names, statuses and places on their tiles, about 180 pixels each.
----------
A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Láser oficina 2</translation>
    </message>
    <message>
        <source>Second floor</source>
        <translation>Segunda planta</translation>
    </message>
    <message>
        <source>Color Inkjet 4</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Inyección color 4</translation>
    </message>
    <message>
        <source>Design studio</source>
        <translation>Estudio de diseño</translation>
    </message>
    <message>
        <source>Front Desk Copier</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Fotocopiadora</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Recepción</translation>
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
        <translation>Módem de fax</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Set as Default Printer</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Predeterminar</translation>
    </message>
    <message>
        <source>Printing Preferences...</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
A button of 140 pixels or more: about 20 characters, the name the printer&apos;s menu gives.</extracomment>
        <translation>Preferencias de impresión...</translation>
    </message>
    <message>
        <source>Pause Printing</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Pausar la impresión</translation>
    </message>
    <message>
        <source>Cancel All Documents</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Cancelar documentos</translation>
    </message>
    <message>
        <source>Sharing...</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Compartir...</translation>
    </message>
    <message>
        <source>Use Printer Offline</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Usar sin conexión</translation>
    </message>
    <message>
        <source>Print Test Page</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
A button of 110 pixels or more: about 15 characters.</extracomment>
        <translation>Página de prueba</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Crear acceso directo</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.</extracomment>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>An item of the printer&apos;s menu, about 125 pixels: 20 characters.
----------
An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Folvane Properties</source>
        <translation>Propiedades de Folvane</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>A tab of 88 pixels or more: about 14 characters.
----------
A tab of the print dialog, 80 pixels wide: about 14 characters.</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>Sharing</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Ports</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Avanzadas</translation>
    </message>
    <message>
        <source>Security</source>
        <extracomment>A tab of 88 pixels: about 14 characters.</extracomment>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>You can share this printer with other computers on your network. They print to it by its share name, and their documents become PDF files on this computer.</source>
        <extracomment>Two lines of about 540 pixels.</extracomment>
        <translation>Puede compartir esta impresora con otros equipos de su red. Estos imprimen en ella con su nombre de red, y sus documentos se convierten en archivos PDF en este equipo.</translation>
    </message>
    <message>
        <source>Do not share this printer</source>
        <extracomment>A choice of about 200 pixels.</extracomment>
        <translation>No compartir impresora</translation>
    </message>
    <message>
        <source>Share name:</source>
        <extracomment>A label of 80 pixels: about 12 characters.</extracomment>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>List this printer in the network directory</source>
        <translation>Mostrar esta impresora en el directorio de la red</translation>
    </message>
    <message>
        <source>Settings for other computers</source>
        <translation>Configuración para otros equipos</translation>
    </message>
    <message>
        <source>Computers that connect to this printer receive its settings from here. You can add settings for computers that need their own.</source>
        <translation>Los equipos que se conectan a esta impresora reciben de aquí su configuración. Puede agregar configuraciones para los equipos que necesiten una propia.</translation>
    </message>
    <message>
        <source>Additional Settings...</source>
        <translation>Configuración adicional...</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>A label of 80 pixels: about 12 characters.
----------
A label of 70 pixels: about 10 characters.</extracomment>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <source>Comment:</source>
        <extracomment>A label of 80 pixels: about 12 characters.
----------
A label of 70 pixels: about 10 characters.</extracomment>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Creates PDF files from any program that prints</source>
        <translation>Crea archivos PDF desde cualquier programa que imprima</translation>
    </message>
    <message>
        <source>Model:</source>
        <extracomment>A label of 80 pixels: about 12 characters.</extracomment>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Folvane PDF Printer</source>
        <translation>Impresora PDF Folvane</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Color: Yes</source>
        <translation>Color: Sí</translation>
    </message>
    <message>
        <source>Double-sided: Yes</source>
        <translation>Doble cara: Sí</translation>
    </message>
    <message>
        <source>Staple: No</source>
        <translation>Grapar: No</translation>
    </message>
    <message>
        <source>Speed: As fast as the computer</source>
        <translation>Velocidad: la que permita el equipo</translation>
    </message>
    <message>
        <source>Maximum resolution: 2400 dpi</source>
        <translation>Resolución máxima: 2400 ppp</translation>
    </message>
    <message>
        <source>Paper available:</source>
        <extracomment>A label of 200 pixels.</extracomment>
        <translation>Papel disponible:</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Sobre DL</translation>
    </message>
    <message>
        <source>Quarter</source>
        <extracomment>The first column of the sample document&apos;s table, 118 pixels.</extracomment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Visits</source>
        <extracomment>A column of the sample document&apos;s table, 88 pixels: about 12 characters.</extracomment>
        <translation>Visitas</translation>
    </message>
    <message>
        <source>Loans</source>
        <extracomment>A column of the sample document&apos;s table, 88 pixels: about 12 characters.</extracomment>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>New members</source>
        <extracomment>A column of the sample document&apos;s table, 102 pixels: about 14 characters.</extracomment>
        <translation>Nuevos socios</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Primavera</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Verano</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Otoño</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Invierno</translation>
    </message>
    <message>
        <source>Riverside Community Library</source>
        <extracomment>The sample document&apos;s title, one line of 444 pixels in a large font: about 30 characters.</extracomment>
        <translation>Biblioteca Municipal del Río</translation>
    </message>
    <message>
        <source>Annual report to the members</source>
        <translation>Informe anual para los socios</translation>
    </message>
    <message>
        <source>The year in brief</source>
        <translation>El año en resumen</translation>
    </message>
    <message>
        <source>The library opened on 301 days this year, and the reading room stayed open late on Thursdays. Volunteers ran a homework club, a weekly story hour and a repair café in the old hall, and the children&apos;s corner moved next to the garden windows, where the light is best in the afternoon.</source>
        <extracomment>A paragraph of the sample document: at most 4 lines of 444 pixels.</extracomment>
        <translation>Este año la biblioteca abrió 301 días, y la sala de lectura cerró tarde los jueves. Los voluntarios organizaron un club de deberes, una hora del cuento semanal y un café de reparaciones en el antiguo salón, y el rincón infantil se trasladó junto a las ventanas del jardín, donde mejor luz hay por la tarde.</translation>
    </message>
    <message>
        <source>Visits and loans</source>
        <translation>Visitas y préstamos</translation>
    </message>
    <message>
        <source>Visits and loans rose in every quarter, as the table below shows.</source>
        <extracomment>One line of the sample document, 444 pixels: about 70 characters.</extracomment>
        <translation>Las visitas y los préstamos crecieron cada trimestre, como muestra la tabla.</translation>
    </message>
    <message>
        <source>Table 1. Visits, loans and new members, by quarter</source>
        <extracomment>A note of 300 pixels under the table, in a small italic font: about 55 characters.</extracomment>
        <translation>Tabla 1. Visitas, préstamos y nuevos socios por trimestre</translation>
    </message>
    <message>
        <source>Looking ahead</source>
        <translation>De cara al futuro</translation>
    </message>
    <message>
        <source>Next year the library will lend tools and seeds as well as books, and the members will choose the new opening hours at the spring meeting.</source>
        <extracomment>A paragraph of the sample document: at most 4 lines of 444 pixels.</extracomment>
        <translation>El año que viene la biblioteca prestará herramientas y semillas además de libros, y los socios elegirán el nuevo horario en la reunión de primavera.</translation>
    </message>
    <message>
        <source>Folvane - Save PDF File</source>
        <translation>Folvane - Guardar archivo PDF</translation>
    </message>
    <message>
        <source>Save the PDF file</source>
        <extracomment>The dialog&apos;s heading, one line of 380 pixels in a bold font.</extracomment>
        <translation>Guardar el archivo PDF</translation>
    </message>
    <message>
        <source>Give the new PDF file a name and choose the folder to save it in.</source>
        <extracomment>One line of 390 pixels: about 70 characters.</extracomment>
        <translation>Dé un nombre al nuevo archivo PDF y elija la carpeta donde guardarlo.</translation>
    </message>
    <message>
        <source>Document information</source>
        <extracomment>A heading in a bold font, with at most 300 pixels.</extracomment>
        <translation>Información del documento</translation>
    </message>
    <message>
        <source>Title:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Author:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Library committee</source>
        <translation>Comisión de la biblioteca</translation>
    </message>
    <message>
        <source>Subject:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Annual report</source>
        <translation>Informe anual</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>library, members, report</source>
        <translation>biblioteca, socios, informe</translation>
    </message>
    <message>
        <source>File name:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Annual report.pdf</source>
        <translation>Informe anual.pdf</translation>
    </message>
    <message>
        <source>Type:</source>
        <comment>file</comment>
        <extracomment>The file&apos;s type; a label of 64 pixels: about 10 characters.</extracomment>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Open the PDF file after saving</source>
        <extracomment>A check box of 272 pixels.</extracomment>
        <translation>Abrir el archivo PDF después de guardarlo</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>A label of 64 pixels: about 10 characters.</extracomment>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>A button of 90 pixels: about 12 characters.
----------
An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>USB drive</source>
        <translation>Unidad USB</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Annual report.doc</source>
        <translation>Informe anual.doc</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.
----------
A button of 80 pixels: about 11 characters.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Preparar página...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Print...</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>An item of the word processor&apos;s File menu, about 100 pixels: 16 characters.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Your PDF file is ready</source>
        <extracomment>The notice&apos;s heading, 280 pixels in a large bold font: about 30 characters.</extracomment>
        <translation>Su archivo PDF está listo</translation>
    </message>
    <message>
        <source>%1 was saved in the folder %2.</source>
        <extracomment>One line of 280 pixels: about 50 characters. %1 is the file, %2 its folder.</extracomment>
        <translation>%1 se guardó en la carpeta %2.</translation>
    </message>
    <message>
        <source>%1 of %2 pages converted</source>
        <extracomment>On a progress bar of 326 pixels; %1 and %2 count the pages.</extracomment>
        <translation>%1 de %2 páginas convertidas</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>A button of 96 pixels: about 13 characters.</extracomment>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>%1 - PDF Viewer</source>
        <extracomment>The PDF viewer&apos;s window title; %1 is the file it shows.</extracomment>
        <translation>%1 - Visor de PDF</translation>
    </message>
    <message>
        <source>PDF Viewer</source>
        <extracomment>The viewer&apos;s name on its splash, 170 pixels in a large bold font.</extracomment>
        <translation>Visor de PDF</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A button the lessons point at: its label has 83 pixels right of the button&apos;s icon, about 12 characters.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Beside the page number in the viewer&apos;s tool bar: &quot;1 of 2&quot;. %1 counts the pages.</extracomment>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <extracomment>The viewer&apos;s splash, 170 pixels: about 28 characters. %1 is the file.</extracomment>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The word processor&apos;s status bar: the page, the words counted and the document&apos;s language.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>210 x 297 mm</source>
        <extracomment>The paper size in the viewer&apos;s status bar.</extracomment>
        <translation>210 x 297 mm</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>%1 - Writer</source>
        <extracomment>The word processor&apos;s window title; %1 is the document.</extracomment>
        <translation>%1 - Writer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The tool button that makes text bold: its one letter, as the language&apos;s word processors show it.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The tool button that makes text italic: its one letter.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The tool button that underlines text: its one letter.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>Palabras: %1</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Español (España)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Seleccionar impresora</translation>
    </message>
    <message>
        <source>Printers on this computer:</source>
        <translation>Impresoras de este equipo:</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <extracomment>A printer&apos;s name under its icon in the print dialog, 94 pixels: about 14 characters.</extracomment>
        <translation>Nueva impresora</translation>
    </message>
    <message>
        <source>Status:</source>
        <extracomment>A label of 70 pixels: about 10 characters.</extracomment>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Creates PDF files</source>
        <translation>Crea archivos PDF</translation>
    </message>
    <message>
        <source>Type:</source>
        <comment>printer</comment>
        <extracomment>The printer&apos;s type; a label of 50 pixels: about 7 characters.</extracomment>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Pages:</source>
        <comment>paper sizes</comment>
        <extracomment>The paper sizes the printer takes; a label of 50 pixels: about 7 characters.</extracomment>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>A4, Letter</source>
        <extracomment>Paper sizes, 110 pixels.</extracomment>
        <translation>A4, Carta</translation>
    </message>
    <message>
        <source>Page range</source>
        <translation>Intervalo de páginas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Pages:</source>
        <comment>page numbers</comment>
        <extracomment>The choice to print the pages whose numbers follow in a field.</extracomment>
        <translation>Páginas:</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Número de copias:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <extracomment>A button the lessons point at: its label has 83 pixels right of the button&apos;s icon, about 12 characters.</extracomment>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Find Printer...</source>
        <extracomment>A button of 110 pixels: about 15 characters.</extracomment>
        <translation>Buscar impresora...</translation>
    </message>
    <message>
        <source>Print to file</source>
        <extracomment>A check box of 120 pixels: about 16 characters.</extracomment>
        <translation>En un archivo</translation>
    </message>
</context>
<context>
    <name>SlideWords</name>
    <message>
        <source>The Printers window. The Folvane printer is now shared.</source>
        <translation>La ventana Impresoras. La impresora Folvane ahora está compartida.</translation>
    </message>
    <message>
        <source>The Printers window. The Folvane printer is selected and marked as the default.</source>
        <translation>La ventana Impresoras. La impresora Folvane está seleccionada y marcada como predeterminada.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; Printing Preferences… is highlighted.</source>
        <translation>La ventana Impresoras con el menú de la impresora Folvane abierto; Preferencias de impresión… está resaltado.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; Properties is highlighted.</source>
        <translation>La ventana Impresoras con el menú de la impresora Folvane abierto; Propiedades está resaltado.</translation>
    </message>
    <message>
        <source>Folvane Properties, General tab: the printer&apos;s name, model and features.</source>
        <translation>Propiedades de Folvane, pestaña General: el nombre, el modelo y las características de la impresora.</translation>
    </message>
    <message>
        <source>Folvane Properties, Sharing tab: Share this printer is chosen, with the share name Folvane.</source>
        <translation>Propiedades de Folvane, pestaña Compartir: está elegida la opción Compartir impresora, con el nombre de red Folvane.</translation>
    </message>
    <message>
        <source>The word processor with the document Annual report.doc open.</source>
        <translation>El procesador de textos con el documento Informe anual.doc abierto.</translation>
    </message>
    <message>
        <source>The word processor with its File menu open; Print… is highlighted.</source>
        <translation>El procesador de textos con su menú Archivo abierto; Imprimir… está resaltado.</translation>
    </message>
    <message>
        <source>The Print dialog. The Folvane printer is selected in the list of printers.</source>
        <translation>El cuadro de diálogo Imprimir. La impresora Folvane está seleccionada en la lista de impresoras.</translation>
    </message>
    <message>
        <source>Folvane&apos;s Save PDF File dialog: the document&apos;s title, author, subject and keywords, the file name Annual report.pdf and the folder Reports.</source>
        <translation>El cuadro de diálogo Guardar archivo PDF de Folvane: el título, el autor, el asunto y las etiquetas del documento, el nombre de archivo Informe anual.pdf y la carpeta Informes.</translation>
    </message>
    <message>
        <source>The Save PDF File dialog with its list of folders open; Reports is chosen.</source>
        <translation>El cuadro de diálogo Guardar archivo PDF con su lista de carpetas abierta; está elegida la carpeta Informes.</translation>
    </message>
    <message>
        <source>Folvane&apos;s notice: Your PDF file is ready. Annual report.pdf was saved in the folder Reports.</source>
        <translation>Aviso de Folvane: Su archivo PDF está listo. Informe anual.pdf se guardó en la carpeta Informes.</translation>
    </message>
    <message>
        <source>The PDF viewer starting, opening Annual report.pdf.</source>
        <translation>El visor de PDF se inicia y abre Informe anual.pdf.</translation>
    </message>
    <message>
        <source>The PDF viewer showing Annual report.pdf: the document, now a PDF file.</source>
        <translation>El visor de PDF muestra Informe anual.pdf: el documento, ahora un archivo PDF.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, General tab: the document&apos;s title and author, fast web viewing and bookmarks.</source>
        <translation>Preferencias de impresión de Folvane, pestaña General: el título y el autor del documento, la vista web rápida y los marcadores.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Images tab: how color and black and white images are reduced and compressed.</source>
        <translation>Preferencias de impresión de Folvane, pestaña Imágenes: cómo se reducen y comprimen las imágenes en color y en blanco y negro.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Fonts tab: which fonts are embedded in the PDF file.</source>
        <translation>Preferencias de impresión de Folvane, pestaña Fuentes: qué fuentes se incrustan en el archivo PDF.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Color tab: how the document&apos;s colors are kept or converted.</source>
        <translation>Preferencias de impresión de Folvane, pestaña Color: cómo se conservan o convierten los colores del documento.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Security tab: passwords, and what readers of the PDF file may do with it.</source>
        <translation>Preferencias de impresión de Folvane, pestaña Acceso: contraseñas, y qué pueden hacer los lectores con el archivo PDF.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, Output tab: what happens when the PDF file is ready.</source>
        <translation>Preferencias de impresión de Folvane, pestaña Salida: qué ocurre cuando el archivo PDF está listo.</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences, About tab: the Folvane PDF printer, version 4.2.</source>
        <translation>Preferencias de impresión de Folvane, pestaña Info: la impresora PDF Folvane, versión 4.2.</translation>
    </message>
    <message>
        <source>The Folvane printer.</source>
        <translation>La impresora Folvane.</translation>
    </message>
    <message>
        <source>Printing Preferences… in the printer&apos;s menu.</source>
        <translation>Preferencias de impresión… en el menú de la impresora.</translation>
    </message>
    <message>
        <source>Properties in the printer&apos;s menu.</source>
        <translation>Propiedades en el menú de la impresora.</translation>
    </message>
    <message>
        <source>The Sharing tab.</source>
        <translation>La pestaña Compartir.</translation>
    </message>
    <message>
        <source>The OK button.</source>
        <translation>El botón Aceptar.</translation>
    </message>
    <message>
        <source>The File menu.</source>
        <translation>El menú Archivo.</translation>
    </message>
    <message>
        <source>Print… in the File menu.</source>
        <translation>Imprimir… en el menú Archivo.</translation>
    </message>
    <message>
        <source>The Folvane printer in the list of printers.</source>
        <translation>La impresora Folvane en la lista de impresoras.</translation>
    </message>
    <message>
        <source>The Preferences… button.</source>
        <translation>El botón Preferencias… del cuadro Imprimir.</translation>
    </message>
    <message>
        <source>The Print button.</source>
        <translation>El botón Imprimir.</translation>
    </message>
    <message>
        <source>The Images tab.</source>
        <translation>La pestaña Imágenes.</translation>
    </message>
    <message>
        <source>The Fonts tab.</source>
        <translation>La pestaña Fuentes.</translation>
    </message>
    <message>
        <source>The Color tab.</source>
        <translation>La pestaña Color.</translation>
    </message>
    <message>
        <source>The Security tab.</source>
        <translation>La pestaña Acceso.</translation>
    </message>
    <message>
        <source>The Output tab.</source>
        <translation>La pestaña Salida.</translation>
    </message>
    <message>
        <source>The About tab.</source>
        <translation>La pestaña Info.</translation>
    </message>
    <message>
        <source>The Folder box.</source>
        <translation>El cuadro Carpeta.</translation>
    </message>
    <message>
        <source>The Save button.</source>
        <translation>El botón Guardar.</translation>
    </message>
    <message>
        <source>The folder Reports.</source>
        <translation>La carpeta Informes.</translation>
    </message>
    <message>
        <source>Share this printer, with the share name Folvane.</source>
        <translation>Compartir impresora, con el nombre de red Folvane.</translation>
    </message>
    <message>
        <source>The Printers window with the Folvane printer&apos;s menu open; no item is highlighted.</source>
        <translation>La ventana Impresoras con el menú de la impresora Folvane abierto; ningún elemento está resaltado.</translation>
    </message>
    <message>
        <source>The word processor with its File menu open; no item is highlighted.</source>
        <translation>El procesador de textos con su menú Archivo abierto; ningún elemento está resaltado.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Folvane Tutorial</source>
        <translation>Tutorial de Folvane</translation>
    </message>
    <message>
        <source>You will learn how to create PDF files by printing your document from Microsoft Word to your<byte value="xd"/>
Folvane printer. After taking this lession, you will know how to create PDFs from virtually all<byte value="xd"/>
Microsoft Windows applications.</source>
        <translation>Aprenderá a crear archivos PDF imprimiendo su documento desde Microsoft Word en su<byte value="xd"/>
impresora Folvane. Después de esta lección, sabrá crear archivos PDF desde casi todas<byte value="xd"/>
las aplicaciones de Microsoft Windows.</translation>
    </message>
    <message>
        <source>You will learn all the properties of the Folvane printer. We will show you how to share your<byte value="xd"/>
Folvane printer for other computers across the network.</source>
        <translation>Conocerá todas las propiedades de la impresora Folvane. Le mostraremos cómo compartir su<byte value="xd"/>
impresora Folvane con otros equipos de la red.</translation>
    </message>
    <message>
        <source>Printing Preferences are the configuration windows for Folvane printer driver. You will see the<byte value="xd"/>
Printing Preferences are composed of five tabs, General, Images, Fonts, Color, Security, Output.<byte value="xd"/>
Each tab provides several options for generating the PDF files of your preferences.</source>
        <translation>Las Preferencias de impresión son las ventanas de configuración del controlador de la impresora<byte value="xd"/>
Folvane. Verá que se componen de las pestañas General, Imágenes, Fuentes, Color, Acceso y Salida.<byte value="xd"/>
Cada pestaña ofrece varias opciones para generar los archivos PDF a su gusto.</translation>
    </message>
    <message>
        <source>Three self-running lessons on making PDF files with the Folvane printer. A lesson shows pictures, moves the pointer to where a click would go and marks what it shows; the picture named Slide tells what it shows.</source>
        <translation>Tres lecciones automáticas sobre cómo crear archivos PDF con la impresora Folvane. Cada lección muestra imágenes, lleva el puntero adonde iría un clic y marca lo que muestra; la imagen llamada Diapositiva describe lo que muestra.</translation>
    </message>
    <message>
        <source>Returns to the lesson menu.</source>
        <translation>Vuelve al menú de lecciones.</translation>
    </message>
    <message>
        <source>Ends the tutorial.</source>
        <translation>Cierra el tutorial.</translation>
    </message>
    <message>
        <source>%1 lesson started. Space pauses and goes on; the right and left arrows go to the next and the previous step; Escape leaves the lesson.</source>
        <translation>Ha comenzado la lección %1. La barra espaciadora pausa y reanuda; las flechas derecha e izquierda llevan al paso siguiente y al anterior; Esc sale de la lección.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Lesson finished. Back returns to the lesson menu.</source>
        <translation>Lección terminada. Volver lleva al menú de lecciones.</translation>
    </message>
    <message>
        <source>&amp;Try it yourself</source>
        <translation>&amp;Inténtelo usted</translation>
    </message>
    <message>
        <source>Plays the lesson again for you to make its clicks.</source>
        <translation>Repite la lección para que usted haga los clics.</translation>
    </message>
    <message>
        <source>You did %1 of %2 steps by yourself.</source>
        <translation>Ha hecho %1 de %2 pasos sin ayuda.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Comenzar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Folvane Essentials</source>
        <translation>Fundamentos de Folvane</translation>
    </message>
    <message>
        <source>Folvane Printing Preferences</source>
        <translation>Preferencias de impresión de Folvane</translation>
    </message>
    <message>
        <source>Folvane Printer Properties</source>
        <translation>Propiedades de la impresora Folvane</translation>
    </message>
    <message>
        <source>Paused: Space or P goes on, Left and Right step, Esc leaves</source>
        <translation>En pausa: barra espaciadora o P reanuda, flechas izquierda y derecha cambian de paso, Esc sale</translation>
    </message>
    <message>
        <source>Pause or go on</source>
        <translation>Pausar o reanudar</translation>
    </message>
    <message>
        <source>Holds the lesson, or lets it go on</source>
        <translation>Pausa la lección o la reanuda</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Goes to the lesson&apos;s next step</source>
        <translation>Va al paso siguiente de la lección</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Goes back to the step before</source>
        <translation>Vuelve al paso anterior</translation>
    </message>
    <message>
        <source>Lesson start</source>
        <translation>Inicio de la lección</translation>
    </message>
    <message>
        <source>Plays the lesson from its start</source>
        <translation>Reproduce la lección desde el principio</translation>
    </message>
    <message>
        <source>Leave lesson</source>
        <translation>Salir de la lección</translation>
    </message>
    <message>
        <source>Returns to the lesson menu</source>
        <translation>Vuelve al menú de lecciones</translation>
    </message>
    <message>
        <source>Show the way</source>
        <translation>Mostrar el camino</translation>
    </message>
    <message>
        <source>Shows where the practice step&apos;s click goes, and goes on</source>
        <translation>Muestra dónde va el clic del paso de práctica y continúa</translation>
    </message>
    <message>
        <source>Welcome to Folvane Live Demo</source>
        <translation>Bienvenido a la demostración en vivo de Folvane</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation>&amp;Muéstremelo</translation>
    </message>
    <message>
        <source>Shows where the step&apos;s click goes; the step is then not yours.</source>
        <translation>Muestra dónde va el clic del paso; entonces el paso ya no cuenta como suyo.</translation>
    </message>
    <message>
        <source>%1 practice started. Make the clicks the lesson asks for; H shows the way; Space pauses; Escape leaves.</source>
        <translation>Ha comenzado la práctica de %1. Haga los clics que pide la lección; H muestra el camino; la barra espaciadora pausa; Esc sale.</translation>
    </message>
    <message>
        <source>H or Show me shows the way.</source>
        <translation>H o «Muéstremelo» muestra el camino.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Watched. Best practice: %1 of %2 by yourself.</source>
        <translation>Lección vista. Mejor intento: %1 de %2 pasos sin ayuda.</translation>
    </message>
    <message>
        <source>Watched.</source>
        <translation>Lección vista.</translation>
    </message>
    <message>
        <source>Play it again and make the clicks yourself.</source>
        <translation>Repetir la lección haciendo usted los clics.</translation>
    </message>
</context>
</TS>
