#include "Controls.h"
#include "Report.h"
#include "Scenes.h"
#include "SlideGeometry.h"
#include "Slides.h"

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
                p.drawText(QRect(x - 8, strip.top(), 16, strip.height()), Qt::AlignCenter,
                    QString::number(quarter / 4));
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
    }

private:
    QString m_text;
};

// A push button with its icon near the left edge and its label centred in the part of the button
// right of `labelLeft`.
class OffsetLabelButton : public QPushButton
{
public:
    OffsetLabelButton(Glyph glyph, const QString &text, int labelLeft)
        : QPushButton(glyphIcon(glyph), text)
        , m_labelLeft(labelLeft)
    { }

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

QImage writerSlide(const QString &name, bool fileMenuOpen)
{
    Scene scene(name);
    buildWriterWindow(scene, Scene::Focus::Active);
    if (fileMenuOpen) {
        scene.place(new OpenMenuTitle(QStringLiteral("File")), Writer::fileMenuTitle);
        auto *menu = new QMenu(&scene);
        menu->addAction(
            glyphIcon(Glyph::Document), QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N));
        menu->addAction(glyphIcon(Glyph::OpenFolder), QStringLiteral("Open..."),
            QKeySequence(Qt::CTRL | Qt::Key_O));
        QMenu *recent = menu->addMenu(QStringLiteral("Recent Documents"));
        recent->addAction(QStringLiteral("Annual report.doc"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
        menu->addSeparator();
        menu->addAction(
            glyphIcon(Glyph::Save), QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
        menu->addAction(
            QStringLiteral("Save As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Page Setup..."));
        menu->addAction(glyphIcon(Glyph::Preview), QStringLiteral("Print Preview"));
        QAction *print = menu->addAction(glyphIcon(Glyph::Printer), QStringLiteral("Print..."),
            QKeySequence(Qt::CTRL | Qt::Key_P));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Properties"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4));
        menu->setActiveAction(print);
        scene.addPopup(menu, Writer::fileMenuOrigin);
        scene.expectAt(
            QStringLiteral("Print item"), menu, [=] { return menu->actionGeometry(print); },
            Writer::printItem);
    }
    return scene.picture();
}

QImage printDialogSlide(const QString &name)
{
    Scene scene(name);
    const WriterWindow writer = buildWriterWindow(scene, Scene::Focus::Inactive);
    buildPrintDialog(scene, Scene::Focus::Active);
    scene.expectEdgesBetweenLines(
        QStringLiteral("the print dialog"), Print::dialog, { writer.toolBar, writer.statusBar });
    return scene.picture();
}

QImage noticeSlide(const QString &name)
{
    Scene scene(name);
    const WriterWindow writer = buildWriterWindow(scene, Scene::Focus::Inactive);
    const QRect frame = Notice::window;
    scene.expectEdgesBetweenLines(QStringLiteral("the notice"), frame, { writer.page });
    scene.addWindow(frame, QStringLiteral("Folvane"), Glyph::FolvanePrinter, Scene::Focus::Active,
        Scene::Kind::Dialog);
    const QPoint at = clientRect(frame).topLeft();
    scene.place(new GlyphView(Glyph::Done), QRect(at + QPoint(14, 14), QSize(32, 32)));
    scene.place(makeLabel(QStringLiteral("Your PDF file is ready"), Look::uiFont(14, QFont::Bold)),
        QRect(at + QPoint(60, 12), QSize(280, 20)));
    scene.place(makeLabel(QStringLiteral("Annual report.pdf was saved in the folder Reports.")),
        QRect(at + QPoint(60, 36), QSize(280, 16)));
    auto *progress = scene.place(new QProgressBar, QRect(at + QPoint(14, 60), QSize(326, 20)));
    progress->setRange(0, 2);
    progress->setValue(2);
    progress->setFormat(QStringLiteral("2 of 2 pages converted"));
    scene.place(
        makeButton(QStringLiteral("Open Folder")), QRect(at + QPoint(158, 92), QSize(96, 26)));
    scene.place(
        makeButton(QStringLiteral("Close"), true), QRect(at + QPoint(260, 92), QSize(80, 26)));
    return scene.picture();
}

QImage viewerSlide(const QString &name, bool opened)
{
    Scene scene(name);
    scene.addWindow(Viewer::window,
        opened ? QStringLiteral("Annual report.pdf - PDF Viewer") : QStringLiteral("PDF Viewer"),
        Glyph::Viewer, Scene::Focus::Active, Scene::Kind::MainWindow);
    scene.place(makeMenuBar({ "File", "Edit", "View", "Document", "Window", "Help" }),
        QRect(3, 27, 662, 22));
    QToolBar *tools = scene.place(makeToolBar(24), QRect(3, 49, 662, 34));
    tools->addAction(glyphIcon(Glyph::OpenFolder, 24), QStringLiteral("Open"));
    QList<QAction *> documentActions;
    documentActions << tools->addAction(glyphIcon(Glyph::Save, 24), QStringLiteral("Save a Copy"));
    documentActions << tools->addAction(glyphIcon(Glyph::Printer, 24), QStringLiteral("Print"));
    tools->addSeparator();
    QAction *previous
        = tools->addAction(glyphIcon(Glyph::PreviousPage, 24), QStringLiteral("Previous Page"));
    previous->setEnabled(false);
    documentActions << tools->addAction(
        glyphIcon(Glyph::NextPage, 24), QStringLiteral("Next Page"));
    QLineEdit *page = makeEdit(opened ? QStringLiteral("1") : QString(), opened);
    page->setFixedWidth(34);
    page->setAlignment(Qt::AlignCenter);
    tools->addWidget(page);
    tools->addWidget(makeLabel(opened ? QStringLiteral("  of 2  ") : QStringLiteral("  of 0  ")));
    tools->addSeparator();
    documentActions << tools->addAction(glyphIcon(Glyph::ZoomOut, 24), QStringLiteral("Zoom Out"));
    QComboBox *zoom = makeCombo({ "100%" }, 0, opened);
    zoom->setFixedWidth(76);
    tools->addWidget(zoom);
    documentActions << tools->addAction(glyphIcon(Glyph::ZoomIn, 24), QStringLiteral("Zoom In"));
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
        scene.place(makeLabel(QStringLiteral("PDF Viewer"), Look::uiFont(18, QFont::Bold),
                        QColor(0xb8, 0x32, 0x2a)),
            QRect(splash.topLeft() + QPoint(72, 20), QSize(170, 24)));
        scene.place(makeLabel(QStringLiteral("Opening Annual report.pdf..."), Look::uiFont(),
                        Look::secondaryText),
            QRect(splash.topLeft() + QPoint(72, 46), QSize(180, 16)));
        auto *progress = scene.place(
            new QProgressBar, QRect(splash.topLeft() + QPoint(18, 78), QSize(224, 16)));
        progress->setRange(0, 100);
        progress->setValue(35);
        progress->setTextVisible(false);
    }
    scene.place(makeStatusBar(opened ? QStringList { "Page 1 of 2", "210 x 297 mm" }
                                     : QStringList { "Starting..." }),
        QRect(3, 507, 662, 22));
    return scene.picture();
}

} // namespace

WriterWindow buildWriterWindow(Scene &scene, Scene::Focus focus)
{
    scene.addWindow(Writer::window, QStringLiteral("Annual report.doc - Writer"), Glyph::Writer,
        focus, Scene::Kind::MainWindow);
    QMenuBar *bar = scene.place(makeMenuBar({ "File", "Edit", "View", "Insert", "Format", "Tools",
                                    "Table", "Window", "Help" }),
        Writer::menuBar);
    scene.expectAt(
        QStringLiteral("File menu title"), bar,
        [bar] { return bar->actionGeometry(bar->actions().first()); }, Writer::fileMenuTitle);

    QToolBar *tools = scene.place(makeToolBar(16), Writer::toolBar);
    tools->addAction(glyphIcon(Glyph::Document), QStringLiteral("New"));
    tools->addAction(glyphIcon(Glyph::OpenFolder), QStringLiteral("Open"));
    tools->addAction(glyphIcon(Glyph::Save), QStringLiteral("Save"));
    tools->addSeparator();
    tools->addAction(glyphIcon(Glyph::Printer), QStringLiteral("Print"));
    tools->addAction(glyphIcon(Glyph::Preview), QStringLiteral("Print Preview"));
    tools->addSeparator();
    tools->addAction(glyphIcon(Glyph::Undo), QStringLiteral("Undo"));
    tools->addAction(glyphIcon(Glyph::Redo), QStringLiteral("Redo"));
    tools->addSeparator();
    QComboBox *family = makeCombo({ "Book Serif" });
    family->setFixedWidth(130);
    tools->addWidget(family);
    QComboBox *size = makeCombo({ "14" });
    size->setFixedWidth(52);
    tools->addWidget(size);
    tools->addSeparator();
    QFont bold = Look::uiFont(13, QFont::Bold);
    QFont italic = Look::serifFont(14, QFont::Normal, true);
    QFont underline = Look::uiFont(13);
    underline.setUnderline(true);
    addTextButton(tools, QStringLiteral("B"), bold);
    addTextButton(tools, QStringLiteral("I"), italic);
    addTextButton(tools, QStringLiteral("U"), underline);

    scene.place(new Ruler, Writer::ruler);
    ReportPage *page = placePage(scene, Writer::documentArea, Look::workspace);
    QStatusBar *status = scene.place(
        makeStatusBar({ "Page 1 of 2", "Words: 412", "English (US)" }), Writer::statusBar);
    status->setSizeGripEnabled(true);
    return { tools, page, status };
}

void buildPrintDialog(Scene &scene, Scene::Focus focus)
{
    scene.addWindow(
        Print::dialog, QStringLiteral("Print"), Glyph::Printer, focus, Scene::Kind::Dialog);
    auto *tabs = scene.place(new FixedTabWidget({ 80, 80, 80 }), QRect(104, 103, 474, 340));
    tabs->addTab(new QWidget, QStringLiteral("General"));
    tabs->addTab(new QWidget, QStringLiteral("Layout"));
    tabs->addTab(new QWidget, QStringLiteral("Options"));

    scene.place(new QGroupBox(QStringLiteral("Select printer")), QRect(112, 131, 458, 179));
    scene.place(makeLabel(QStringLiteral("Printers on this computer:")), QRect(124, 153, 250, 16));
    auto *printers = scene.place(new QListWidget, Print::printerList);
    printers->setViewMode(QListView::IconMode);
    printers->setIconSize(QSize(32, Print::iconHeight));
    printers->setGridSize(QSize(104, Print::iconHeight + 30));
    printers->setMovement(QListView::Static);
    printers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    struct Printer
    {
        const char *name;
        Glyph glyph;
    };
    const Printer list[]
        = { { "Add Printer", Glyph::AddPrinter }, { "Color Inkjet 4", Glyph::InkjetPrinter },
              { "Folvane", Glyph::FolvanePrinter }, { "Front Desk Copier", Glyph::Copier },
              { "Fax", Glyph::Fax }, { "Office Laser 2", Glyph::Printer } };
    for (const Printer &printer : list)
        new QListWidgetItem(listIcon(printer.glyph), QString::fromLatin1(printer.name), printers);
    QListWidgetItem *folvane = printers->item(2);
    printers->setCurrentItem(folvane);
    scene.expectAt(
        QStringLiteral("Folvane printer"), printers->viewport(),
        [=] { return printers->visualItemRect(folvane); }, Print::folvaneItem);
    scene.expectPlain(QStringLiteral("the Folvane icon's headroom"), printers->viewport(), [=] {
        const QRect item = printers->visualItemRect(folvane);
        return QRect(item.topLeft(), QSize(item.width(), Print::iconHeadroom));
    });

    scene.place(makeLabel(QStringLiteral("Status:")), QRect(124, 258, 70, 16));
    scene.place(makeLabel(QStringLiteral("Ready")), QRect(196, 258, 200, 16));
    scene.place(makeLabel(QStringLiteral("Location:")), QRect(124, 274, 70, 16));
    scene.place(makeLabel(QStringLiteral("This computer")), QRect(196, 274, 200, 16));
    scene.place(makeLabel(QStringLiteral("Comment:")), QRect(124, 290, 70, 16));
    scene.place(makeLabel(QStringLiteral("Creates PDF files")), QRect(196, 290, 200, 16));
    scene.place(makeLabel(QStringLiteral("Type:")), QRect(400, 258, 50, 16));
    scene.place(makeLabel(QStringLiteral("PDF printer")), QRect(452, 258, 110, 16));
    scene.place(makeLabel(QStringLiteral("Pages:")), QRect(400, 274, 50, 16));
    scene.place(makeLabel(QStringLiteral("A4, Letter")), QRect(452, 274, 110, 16));

    auto *range
        = scene.place(new QGroupBox(QStringLiteral("Page range")), QRect(112, 316, 226, 118));
    auto *rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(makeRadio(QStringLiteral("All"), true));
    rangeLayout->addWidget(makeRadio(QStringLiteral("Selection"), false, false));
    rangeLayout->addWidget(makeRadio(QStringLiteral("Current page"), false));
    auto *pagesRow = new QHBoxLayout;
    pagesRow->addWidget(makeRadio(QStringLiteral("Pages:"), false));
    pagesRow->addWidget(makeEdit(QStringLiteral("1-2"), false));
    rangeLayout->addLayout(pagesRow);

    auto *copies = scene.place(new QGroupBox(QStringLiteral("Copies")), QRect(344, 316, 226, 118));
    auto *copiesLayout = new QVBoxLayout(copies);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(makeLabel(QStringLiteral("Number of copies:")));
    auto *count = new QSpinBox;
    count->setRange(1, 999);
    count->setValue(1);
    countRow->addWidget(count);
    copiesLayout->addLayout(countRow);
    copiesLayout->addWidget(makeCheck(QStringLiteral("Collate"), true));
    copiesLayout->addStretch();

    auto *preferences = scene.place(new OffsetLabelButton(Glyph::FolvanePrinter,
                                        QStringLiteral("Preferences..."), Print::buttonLabelLeft),
        Print::preferencesButton);
    auto *print = scene.place(
        new OffsetLabelButton(Glyph::Printer, QStringLiteral("Print"), Print::buttonLabelLeft),
        Print::printButton);
    print->setDefault(true);
    scene.expectAt(QStringLiteral("Preferences button"), preferences, Print::preferencesButton);
    scene.expectAt(QStringLiteral("Print button"), print, Print::printButton);
    scene.expectThat([=]() -> QString {
        for (const QPushButton *button : { preferences, print }) {
            if (button->fontMetrics().horizontalAdvance(button->text())
                > button->width() - Print::buttonLabelLeft - 8)
                return QStringLiteral("\"%1\" is too wide for its place").arg(button->text());
        }
        return {};
    });
    scene.place(
        makeButton(QStringLiteral("Find Printer...")), Print::cancelButton.translated(0, -27));
    scene.place(makeButton(QStringLiteral("Cancel")), Print::cancelButton);
    scene.place(makeCheck(QStringLiteral("Print to file"), false), QRect(114, 453, 120, 18));
}

QList<SlideDrawing> writerSlides()
{
    return {
        { QStringLiteral("10.bmp"), [](const QString &name) { return writerSlide(name, false); } },
        { QStringLiteral("11.bmp"), [](const QString &name) { return writerSlide(name, true); } },
        { QStringLiteral("12.bmp"), printDialogSlide },
        { QStringLiteral("16.bmp"), noticeSlide },
        { QStringLiteral("17.bmp"), [](const QString &name) { return viewerSlide(name, false); } },
        { QStringLiteral("18.bmp"), [](const QString &name) { return viewerSlide(name, true); } },
    };
}
