#include "Controls.h"
#include "Report.h"
#include "Scenes.h"
#include "SlideText.h"
#include "Slides.h"
#include "TextFit.h"
#include "slidedata/SlideGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QStylePainter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using namespace SlideGeometry;

// The grey area around a page, with the page's shadow.
class Workspace : public QWidget
{
public:
    Workspace(const QColor &color, const QRect &page)
        : m_color(color)
        , m_page(page)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_color);
        p.fillRect(m_page.translated(3, 3), m_color.darker(135));
    }

private:
    QColor m_color;
    QRect m_page;
};

// The word processor's ruler: centimetre marks over the page, the margins shaded.
class Ruler : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const QPoint origin = mapTo(window(), QPoint(0, 0));
        const int pageLeft = Page::sheet.left() - origin.x();
        const int textLeft = pageLeft + 48;
        const int textRight = textLeft + 444;
        const QRect strip(pageLeft, 3, Page::sheet.width(), height() - 6);
        p.fillRect(strip, QColor(0xd3, 0xd9, 0xe0));
        p.fillRect(QRect(textLeft, strip.top(), textRight - textLeft, strip.height()), Qt::white);
        p.setPen(QColor(0x9a, 0xa2, 0xac));
        p.drawRect(strip.adjusted(0, 0, -1, -1));
        p.setFont(Look::uiFont(9));
        p.setPen(QColor(0x44, 0x4a, 0x52));
        const double centimetre = 96 / 2.54;
        for (int quarter = 1; quarter * centimetre / 4 < textRight - textLeft; ++quarter) {
            const int x = textLeft + static_cast<int>(quarter * centimetre / 4 + 0.5);
            if (quarter % 4 == 0)
                drawText(p, QRect(x - 8, strip.top(), 16, strip.height()), Qt::AlignCenter,
                    QString::number(quarter / 4), QStringLiteral("ruler"));
            else
                p.drawLine(x, strip.center().y() - (quarter % 2 ? 1 : 2), x,
                    strip.center().y() + (quarter % 2 ? 1 : 2));
        }
    }
};

QToolBar *makeToolBar(int iconSize)
{
    auto *tools = new QToolBar;
    tools->setIconSize(QSize(iconSize, iconSize));
    tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return tools;
}

void addTextButton(QToolBar *tools, const QString &text, const QFont &font)
{
    QAction *action = tools->addAction(text);
    tools->widgetForAction(action)->setFont(font);
}

// The report's first page in a grey workspace, beside the scroll bar of its two pages.
ReportPage *placePage(Scene &scene, const QRect &area, const QColor &workspace)
{
    const int scrollBarWidth = scene.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QRect view = area.adjusted(0, 0, -scrollBarWidth, 0);
    const QRect page = Page::sheet.translated(-view.topLeft());
    auto *around = scene.place(new Workspace(workspace, page), view);
    auto *sheet = new ReportPage(around);
    sheet->setGeometry(page);
    auto *scrollBar = scene.place(new QScrollBar(Qt::Vertical),
        QRect(view.right() + 1, area.top(), scrollBarWidth, area.height()));
    const int documentHeight = 2 * (page.top() + Page::sheet.height());
    scrollBar->setRange(0, documentHeight - area.height());
    scrollBar->setPageStep(area.height());
    return sheet;
}

QStatusBar *makeStatusBar(const QStringList &fields)
{
    auto *bar = new QStatusBar;
    for (const QString &field : fields) {
        QLabel *label = makeLabel(field);
        label->setContentsMargins(6, 0, 12, 0);
        bar->addWidget(label);
    }
    return bar;
}

// A menu title of a menu bar drawn as the style draws it while its menu is open.
class OpenMenuTitle : public QWidget
{
public:
    explicit OpenMenuTitle(const QString &text)
        : m_text(text)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionMenuItem option;
        option.initFrom(this);
        option.rect = rect();
        option.text = m_text;
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.state |= QStyle::State_Selected | QStyle::State_Sunken | QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_MenuBarItem, &option, &p, this);
        const QSize needed = style()->sizeFromContents(QStyle::CT_MenuBarItem, &option,
            fontMetrics().size(Qt::TextShowMnemonic, m_text), nullptr);
        noteText(QStringLiteral("menu title"), m_text, needed.width() - width(),
            QRect(mapTo(window(), QPoint(0, 0)), size()));
    }

private:
    QString m_text;
};

// A push button with its icon near the left edge and its label centred in the part of the button
// right of `labelLeft`, 4 pixels or more from either end of that part.
class OffsetLabelButton : public QPushButton
{
public:
    OffsetLabelButton(Glyph glyph, const QString &text, int labelLeft)
        : QPushButton(glyphIcon(glyph), text)
        , m_labelLeft(labelLeft)
    {
        setProperty(textFitNoted, true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        p.drawControl(QStyle::CE_PushButtonBevel, option);
        const QSize icon = iconSize();
        p.drawPixmap(QPoint(10, (height() - icon.height()) / 2), option.icon.pixmap(icon));
        option.icon = QIcon();
        option.rect.setLeft(m_labelLeft);
        p.drawControl(QStyle::CE_PushButtonLabel, option);
        noteText(QStringLiteral("button"), text(),
            fontMetrics().horizontalAdvance(text()) + 2 * 4 - option.rect.width(),
            QRect(mapTo(window(), QPoint(0, 0)), size()));
    }

private:
    int m_labelLeft;
};

// A printer's icon in the print dialog's list, with room above it.
QIcon listIcon(Glyph glyph)
{
    QPixmap pixmap(32, Print::iconHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.drawPixmap(0, Print::iconHeadroom, glyphPixmap(glyph, 32));
    return QIcon(pixmap);
}

// The names Qt gives the modifier keys of the menus' shortcuts, translated in its own context.
[[maybe_unused]] constexpr const char *modifierKeys[] = {
    //: The Control key, in a menu's shortcuts, as the language's keyboards name it.
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
    //: The Shift key, in a menu's shortcuts, as the language's keyboards name it.
    QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    //: The Alt key, in a menu's shortcuts, as the language's keyboards name it.
    QT_TRANSLATE_NOOP("QShortcut", "Alt"),
};

enum class FileMenu { Closed, Open, PrintHighlighted };

// The File menu keeps the width of its items' places in the language, whatever its texts need.
void writerSlide(Scene &scene, FileMenu fileMenu)
{
    buildWriterWindow(scene, Scene::Focus::Active);
    if (fileMenu == FileMenu::Closed)
        return;
    scene.place(new OpenMenuTitle(SlideText::tr("File")),
        inLanguage(Writer::fileMenuTitle, SlideText::language.toStdString()));
    auto *menu = new QMenu(&scene);
    // The items' texts share the menu's 238 pixels with the icons and the shortcuts.
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(
        glyphIcon(Glyph::Document), SlideText::tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(
        glyphIcon(Glyph::OpenFolder), SlideText::tr("Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    QMenu *recent = menu->addMenu(SlideText::tr("Recent Documents"));
    recent->addAction(SlideText::tr("Annual report.doc"));
    menu->addSeparator();
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(SlideText::tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    menu->addSeparator();
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(
        glyphIcon(Glyph::Save), SlideText::tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(SlideText::tr("Save As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menu->addSeparator();
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(SlideText::tr("Page Setup..."));
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(glyphIcon(Glyph::Preview), SlideText::tr("Print Preview"));
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    QAction *print = menu->addAction(
        glyphIcon(Glyph::Printer), SlideText::tr("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    menu->addSeparator();
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(SlideText::tr("Properties"));
    menu->addSeparator();
    //: An item of the word processor's File menu, about 100 pixels: 16 characters.
    menu->addAction(SlideText::tr("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4));
    if (fileMenu == FileMenu::PrintHighlighted)
        menu->setActiveAction(print);
    const QRect printPlace = inLanguage(Writer::printItem, SlideText::language.toStdString());
    menu->setFixedWidth(printPlace.width());
    scene.addPopup(menu, Writer::fileMenuOrigin);
    scene.expectAt(
        QStringLiteral("Print item"), menu, [=] { return menuItemPlace(menu, print); }, printPlace);
}

void printDialogSlide(Scene &scene)
{
    const WriterWindow writer = buildWriterWindow(scene, Scene::Focus::Inactive);
    buildPrintDialog(scene, Scene::Focus::Active);
    scene.expectEdgesBetweenLines(
        QStringLiteral("the print dialog"), Print::dialog, { writer.toolBar, writer.statusBar });
}

void noticeSlide(Scene &scene)
{
    const WriterWindow writer = buildWriterWindow(scene, Scene::Focus::Inactive);
    const QRect frame = Notice::window;
    scene.expectEdgesBetweenLines(QStringLiteral("the notice"), frame, { writer.page });
    scene.addWindow(frame, QStringLiteral("Folvane"), Glyph::FolvanePrinter, Scene::Focus::Active,
        Scene::Kind::Dialog);
    const QPoint at = clientRect(frame).topLeft();
    scene.place(new GlyphView(Glyph::Done), QRect(at + QPoint(14, 14), QSize(32, 32)));
    //: The notice's heading, 280 pixels in a large bold font: about 30 characters.
    scene.place(makeLabel(SlideText::tr("Your PDF file is ready"), Look::uiFont(14, QFont::Bold)),
        QRect(at + QPoint(60, 12), QSize(280, 20)));
    //: One line of 280 pixels: about 50 characters. %1 is the file, %2 its folder.
    scene.place(makeLabel(SlideText::tr("%1 was saved in the folder %2.")
                              .arg(SlideText::tr("Annual report.pdf"), SlideText::tr("Reports"))),
        QRect(at + QPoint(60, 36), QSize(280, 16)));
    auto *progress = scene.place(new QProgressBar, QRect(at + QPoint(14, 60), QSize(326, 20)));
    progress->setRange(0, 2);
    progress->setValue(2);
    //: On a progress bar of 326 pixels; %1 and %2 count the pages.
    progress->setFormat(SlideText::tr("%1 of %2 pages converted").arg(2).arg(2));
    //: A button of 96 pixels: about 13 characters.
    scene.place(
        makeButton(SlideText::tr("Open Folder")), QRect(at + QPoint(158, 92), QSize(96, 26)));
    //: A button of 80 pixels: about 11 characters.
    scene.place(
        makeButton(SlideText::tr("Close"), true), QRect(at + QPoint(260, 92), QSize(80, 26)));
}

void viewerSlide(Scene &scene, bool opened)
{
    //: The PDF viewer's window title; %1 is the file it shows.
    scene.addWindow(Viewer::window,
        opened ? SlideText::tr("%1 - PDF Viewer").arg(SlideText::tr("Annual report.pdf"))
               : SlideText::tr("PDF Viewer"),
        Glyph::Viewer, Scene::Focus::Active, Scene::Kind::MainWindow);
    scene.place(makeMenuBar({ SlideText::tr("File"), SlideText::tr("Edit"), SlideText::tr("View"),
                    SlideText::tr("Document"), SlideText::tr("Window"), SlideText::tr("Help") }),
        QRect(3, 27, 662, 22));
    QToolBar *tools = scene.place(makeToolBar(24), QRect(3, 49, 662, 34));
    tools->addAction(glyphIcon(Glyph::OpenFolder, 24), SlideText::tr("Open"));
    QList<QAction *> documentActions;
    documentActions << tools->addAction(glyphIcon(Glyph::Save, 24), SlideText::tr("Save a Copy"));
    documentActions << tools->addAction(glyphIcon(Glyph::Printer, 24), SlideText::tr("Print"));
    tools->addSeparator();
    QAction *previous
        = tools->addAction(glyphIcon(Glyph::PreviousPage, 24), SlideText::tr("Previous Page"));
    previous->setEnabled(false);
    documentActions << tools->addAction(glyphIcon(Glyph::NextPage, 24), SlideText::tr("Next Page"));
    QLineEdit *page = makeEdit(opened ? QStringLiteral("1") : QString(), opened);
    page->setFixedWidth(34);
    page->setAlignment(Qt::AlignCenter);
    tools->addWidget(page);
    //: Beside the page number in the viewer's tool bar: "1 of 2". %1 counts the pages.
    tools->addWidget(
        makeLabel(QStringLiteral("  %1  ").arg(SlideText::tr("of %1").arg(opened ? 2 : 0))));
    tools->addSeparator();
    documentActions << tools->addAction(glyphIcon(Glyph::ZoomOut, 24), SlideText::tr("Zoom Out"));
    QComboBox *zoom = makeCombo({ QStringLiteral("100%") }, 0, opened);
    zoom->setFixedWidth(76);
    tools->addWidget(zoom);
    documentActions << tools->addAction(glyphIcon(Glyph::ZoomIn, 24), SlideText::tr("Zoom In"));
    for (QAction *action : std::as_const(documentActions))
        action->setEnabled(opened);

    const QColor workspace(0x6e, 0x76, 0x80);
    if (opened) {
        placePage(scene, Viewer::documentArea, workspace);
    } else {
        scene.place(new Fill(workspace), Viewer::documentArea);
        const QRect splash(204, 214, 260, 116);
        scene.place(new Fill(QColor(0x9a, 0xa2, 0xac)), splash);
        scene.place(new Fill(Qt::white), splash.adjusted(1, 1, -1, -1));
        scene.place(
            new GlyphView(Glyph::Viewer), QRect(splash.topLeft() + QPoint(18, 18), QSize(40, 40)));
        //: The viewer's name on its splash, 170 pixels in a large bold font.
        scene.place(makeLabel(SlideText::tr("PDF Viewer"), Look::uiFont(18, QFont::Bold),
                        QColor(0xb8, 0x32, 0x2a)),
            QRect(splash.topLeft() + QPoint(72, 20), QSize(170, 24)));
        // The line ends where the progress bar below it ends.
        //: The viewer's splash, 170 pixels: about 28 characters. %1 is the file.
        scene.place(
            makeLabel(SlideText::tr("Opening %1...").arg(SlideText::tr("Annual report.pdf")),
                Look::uiFont(), Look::secondaryText),
            QRect(splash.topLeft() + QPoint(72, 46), QSize(170, 16)));
        auto *progress = scene.place(
            new QProgressBar, QRect(splash.topLeft() + QPoint(18, 78), QSize(224, 16)));
        progress->setRange(0, 100);
        progress->setValue(35);
        progress->setTextVisible(false);
    }
    const QStringList status = opened ? QStringList { SlideText::tr("Page %1 of %2").arg(1).arg(2),
        //: The paper size in the viewer's status bar.
        SlideText::tr("210 x 297 mm") }
                                      : QStringList { SlideText::tr("Starting...") };
    scene.place(makeStatusBar(status), QRect(3, 507, 662, 22));
}

} // namespace

WriterWindow buildWriterWindow(Scene &scene, Scene::Focus focus)
{
    //: The word processor's window title; %1 is the document.
    scene.addWindow(Writer::window,
        SlideText::tr("%1 - Writer").arg(SlideText::tr("Annual report.doc")), Glyph::Writer, focus,
        Scene::Kind::MainWindow);
    //: The word processor's File menu title: the lessons point at it. It is 28 pixels wide in
    //: English, room for about 3 letters, and wider in languages listed in
    //: SlideGeometry::languagePlaces (de 38, fr 46, es 50: about 29, 37 and 41
    //: pixels of text).
    const QString file = SlideText::tr("File");
    const QRect fileTitle = inLanguage(Writer::fileMenuTitle, SlideText::language.toStdString());
    QMenuBar *bar
        = scene.place(makeMenuBar({ file, SlideText::tr("Edit"), SlideText::tr("View"),
                          SlideText::tr("Insert"), SlideText::tr("Format"), SlideText::tr("Tools"),
                          SlideText::tr("Table"), SlideText::tr("Window"), SlideText::tr("Help") }),
            Writer::menuBar);
    bar->setProperty(Look::fixedTitleWidths, QVariantMap { { file, fileTitle.width() } });
    scene.expectAt(
        QStringLiteral("File menu title"), bar,
        [bar] { return bar->actionGeometry(bar->actions().first()); }, fileTitle);

    QToolBar *tools = scene.place(makeToolBar(16), Writer::toolBar);
    tools->addAction(glyphIcon(Glyph::Document), SlideText::tr("New"));
    tools->addAction(glyphIcon(Glyph::OpenFolder), SlideText::tr("Open"));
    tools->addAction(glyphIcon(Glyph::Save), SlideText::tr("Save"));
    tools->addSeparator();
    tools->addAction(glyphIcon(Glyph::Printer), SlideText::tr("Print"));
    tools->addAction(glyphIcon(Glyph::Preview), SlideText::tr("Print Preview"));
    tools->addSeparator();
    tools->addAction(glyphIcon(Glyph::Undo), SlideText::tr("Undo"));
    tools->addAction(glyphIcon(Glyph::Redo), SlideText::tr("Redo"));
    tools->addSeparator();
    // The font's family is a name.
    QComboBox *family = makeCombo({ QStringLiteral("Book Serif") });
    family->setFixedWidth(130);
    tools->addWidget(family);
    QComboBox *size = makeCombo({ QStringLiteral("14") });
    size->setFixedWidth(52);
    tools->addWidget(size);
    tools->addSeparator();
    QFont bold = Look::uiFont(13, QFont::Bold);
    QFont italic = Look::serifFont(14, QFont::Normal, true);
    QFont underline = Look::uiFont(13);
    underline.setUnderline(true);
    //: The tool button that makes text bold: its one letter, as the language's word processors
    //: show it.
    addTextButton(tools, SlideText::tr("B"), bold);
    //: The tool button that makes text italic: its one letter.
    addTextButton(tools, SlideText::tr("I"), italic);
    //: The tool button that underlines text: its one letter.
    addTextButton(tools, SlideText::tr("U"), underline);

    scene.place(new Ruler, Writer::ruler);
    ReportPage *page = placePage(scene, Writer::documentArea, Look::workspace);
    //: The word processor's status bar: the page, the words counted and the document's language.
    QStatusBar *status
        = scene.place(makeStatusBar({ SlideText::tr("Page %1 of %2").arg(1).arg(2),
                          SlideText::tr("Words: %1").arg(412), SlideText::tr("English (US)") }),
            Writer::statusBar);
    status->setSizeGripEnabled(true);
    return { tools, page, status };
}

void buildPrintDialog(Scene &scene, Scene::Focus focus)
{
    scene.addWindow(
        Print::dialog, SlideText::tr("Print"), Glyph::Printer, focus, Scene::Kind::Dialog);
    auto *tabs = scene.place(new FixedTabWidget({ 80, 80, 80 }), QRect(104, 103, 474, 340));
    //: A tab of the print dialog, 80 pixels wide: about 14 characters.
    tabs->addTab(new QWidget, SlideText::tr("General"));
    tabs->addTab(new QWidget, SlideText::tr("Layout"));
    tabs->addTab(new QWidget, SlideText::tr("Options"));

    scene.place(new QGroupBox(SlideText::tr("Select printer")), QRect(112, 131, 458, 179));
    scene.place(makeLabel(SlideText::tr("Printers on this computer:")), QRect(124, 153, 250, 16));
    auto *printers = scene.place(new QListWidget, Print::printerList);
    printers->setViewMode(QListView::IconMode);
    printers->setIconSize(QSize(32, Print::iconHeight));
    printers->setGridSize(QSize(104, Print::iconHeight + 30));
    printers->setMovement(QListView::Static);
    printers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    struct Printer
    {
        QString name;
        Glyph glyph;
    };
    // The names have about 94 pixels under the icons.
    const Printer list[] = {
        //: A printer's name under its icon in the print dialog, 94 pixels: about 14 characters.
        { SlideText::tr("Add Printer"), Glyph::AddPrinter },
        //: A printer's name under its icon in the print dialog, 94 pixels: about 14 characters.
        { SlideText::tr("Color Inkjet 4"), Glyph::InkjetPrinter },
        { QStringLiteral("Folvane"), Glyph::FolvanePrinter },
        //: A printer's name under its icon in the print dialog, 94 pixels: about 14 characters.
        { SlideText::tr("Front Desk Copier"), Glyph::Copier },
        //: A printer's name under its icon in the print dialog, 94 pixels: about 14 characters.
        { SlideText::tr("Fax"), Glyph::Fax },
        //: A printer's name under its icon in the print dialog, 94 pixels: about 14 characters.
        { SlideText::tr("Office Laser 2"), Glyph::Printer },
    };
    for (const Printer &printer : list)
        new QListWidgetItem(listIcon(printer.glyph), printer.name, printers);
    QListWidgetItem *folvane = printers->item(2);
    printers->setCurrentItem(folvane);
    scene.expectAt(
        QStringLiteral("Folvane printer"), printers->viewport(),
        [=] { return printers->visualItemRect(folvane); }, Print::folvaneItem);
    scene.expectPlain(QStringLiteral("the Folvane icon's headroom"), printers->viewport(), [=] {
        const QRect item = printers->visualItemRect(folvane);
        return QRect(item.topLeft(), QSize(item.width(), Print::iconHeadroom));
    });

    //: A label of 70 pixels: about 10 characters.
    scene.place(makeLabel(SlideText::tr("Status:")), QRect(124, 258, 70, 16));
    scene.place(makeLabel(SlideText::tr("Ready")), QRect(196, 258, 200, 16));
    //: A label of 70 pixels: about 10 characters.
    scene.place(makeLabel(SlideText::tr("Location:")), QRect(124, 274, 70, 16));
    scene.place(makeLabel(SlideText::tr("This computer")), QRect(196, 274, 200, 16));
    //: A label of 70 pixels: about 10 characters.
    scene.place(makeLabel(SlideText::tr("Comment:")), QRect(124, 290, 70, 16));
    scene.place(makeLabel(SlideText::tr("Creates PDF files")), QRect(196, 290, 200, 16));
    //: The printer's type; a label of 50 pixels: about 7 characters.
    scene.place(makeLabel(SlideText::tr("Type:", "printer")), QRect(400, 258, 50, 16));
    scene.place(makeLabel(SlideText::tr("PDF printer")), QRect(452, 258, 110, 16));
    //: The paper sizes the printer takes; a label of 50 pixels: about 7 characters.
    scene.place(makeLabel(SlideText::tr("Pages:", "paper sizes")), QRect(400, 274, 50, 16));
    //: Paper sizes, 110 pixels.
    scene.place(makeLabel(SlideText::tr("A4, Letter")), QRect(452, 274, 110, 16));

    auto *range
        = scene.place(new QGroupBox(SlideText::tr("Page range")), QRect(112, 316, 226, 118));
    auto *rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(makeRadio(SlideText::tr("All"), true));
    rangeLayout->addWidget(makeRadio(SlideText::tr("Selection"), false, false));
    rangeLayout->addWidget(makeRadio(SlideText::tr("Current page"), false));
    auto *pagesRow = new QHBoxLayout;
    //: The choice to print the pages whose numbers follow in a field.
    pagesRow->addWidget(makeRadio(SlideText::tr("Pages:", "page numbers"), false));
    pagesRow->addWidget(makeEdit(QStringLiteral("1-2"), false));
    rangeLayout->addLayout(pagesRow);

    auto *copies = scene.place(new QGroupBox(SlideText::tr("Copies")), QRect(344, 316, 226, 118));
    auto *copiesLayout = new QVBoxLayout(copies);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(makeLabel(SlideText::tr("Number of copies:")));
    auto *count = new QSpinBox;
    count->setRange(1, 999);
    count->setValue(1);
    countRow->addWidget(count);
    copiesLayout->addLayout(countRow);
    copiesLayout->addWidget(makeCheck(SlideText::tr("Collate"), true));
    copiesLayout->addStretch();

    //: A button the lessons point at: its label has 83 pixels right of the button's icon, about
    //: 12 characters.
    auto *preferences = scene.place(new OffsetLabelButton(Glyph::FolvanePrinter,
                                        SlideText::tr("Preferences..."), Print::buttonLabelLeft),
        Print::preferencesButton);
    //: A button the lessons point at: its label has 83 pixels right of the button's icon, about
    //: 12 characters.
    auto *print = scene.place(
        new OffsetLabelButton(Glyph::Printer, SlideText::tr("Print"), Print::buttonLabelLeft),
        Print::printButton);
    print->setDefault(true);
    scene.expectAt(QStringLiteral("Preferences button"), preferences, Print::preferencesButton);
    scene.expectAt(QStringLiteral("Print button"), print, Print::printButton);
    //: A button of 110 pixels: about 15 characters.
    scene.place(
        makeButton(SlideText::tr("Find Printer...")), Print::cancelButton.translated(0, -27));
    //: A button of 110 pixels: about 15 characters.
    auto *cancel = scene.place(makeButton(SlideText::tr("Cancel")), Print::cancelButton);
    scene.expectAt(QStringLiteral("Cancel button"), cancel, Print::cancelButton);
    //: A check box of 120 pixels: about 16 characters.
    scene.place(makeCheck(SlideText::tr("Print to file"), false), QRect(114, 453, 120, 18));
}

QList<SlideDrawing> writerSlides()
{
    return {
        { QStringLiteral("10.bmp"), [](Scene &scene) { writerSlide(scene, FileMenu::Closed); } },
        { QStringLiteral("11.bmp"),
            [](Scene &scene) { writerSlide(scene, FileMenu::PrintHighlighted); } },
        { QStringLiteral("file-menu.bmp"),
            [](Scene &scene) { writerSlide(scene, FileMenu::Open); } },
        { QStringLiteral("12.bmp"), printDialogSlide },
        { QStringLiteral("16.bmp"), noticeSlide },
        { QStringLiteral("17.bmp"), [](Scene &scene) { viewerSlide(scene, false); } },
        { QStringLiteral("18.bmp"), [](Scene &scene) { viewerSlide(scene, true); } },
    };
}
