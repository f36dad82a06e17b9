#include "Chrome.h"
#include "Controls.h"
#include "SlideGeometry.h"
#include "Slides.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using namespace SlideGeometry;

constexpr int tileWidth = 226;
constexpr int tileHeight = 44;
constexpr int tileGap = 6;
// The band between a tile's top edge and its name, kept clear.
constexpr int tileHeadroom = 4;

enum TileRole { StatusRole = Qt::UserRole, DescriptionRole, SharedRole, DefaultRole, GlyphRole };

// A printer as a tile of the folder view: its icon, then its name, status and description.
class TileDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(tileWidth + tileGap, tileHeight + tileGap);
    }

    void paint(
        QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect tile(option.rect.topLeft(), QSize(tileWidth, tileHeight));
        p->save();
        if (option.state & QStyle::State_Selected) {
            p->setPen(QColor(0x84, 0xb8, 0xea));
            p->setBrush(QColor(0xd5, 0xe8, 0xfa));
            p->drawRect(tile.adjusted(0, 0, -1, -1));
        }
        const QRectF icon(tile.left() + 4, tile.top() + 6, 32, 32);
        paintGlyph(*p, static_cast<Glyph>(index.data(GlyphRole).toInt()), icon);
        if (index.data(DefaultRole).toBool())
            paintDefaultMark(*p, icon);
        const bool shared = index.data(SharedRole).toBool();
        if (shared)
            paintShareBadge(*p, QRectF(tile.right() - 27, tile.top() + 10, 24, 24));

        // Three lines, on baselines 12 pixels apart below the name's headroom.
        const int textLeft = tile.left() + 42;
        p->setPen(QColor(0x1b, 0x1f, 0x24));
        p->setFont(Look::uiFont(12, QFont::Bold));
        p->drawText(textLeft, tile.top() + 14, index.data(Qt::DisplayRole).toString());
        p->setFont(Look::uiFont(11));
        p->setPen(QColor(0x2d, 0x33, 0x3a));
        QString status = index.data(StatusRole).toString();
        if (shared)
            status += QStringLiteral(", ");
        p->drawText(textLeft, tile.top() + 26, status);
        if (shared) {
            const int sharedLeft = textLeft + p->fontMetrics().horizontalAdvance(status);
            p->setFont(Look::uiFont(11, QFont::Bold));
            p->setPen(Look::link);
            p->drawText(sharedLeft, tile.top() + 26, QStringLiteral("Shared"));
            p->setFont(Look::uiFont(11));
        }
        p->setPen(Look::secondaryText);
        p->drawText(textLeft, tile.top() + 38, index.data(DescriptionRole).toString());
        p->restore();
    }

private:
    // A green tick at the lower right of the icon of the default printer.
    static void paintDefaultMark(QPainter &p, const QRectF &icon)
    {
        const QRectF mark(icon.right() - 11, icon.bottom() - 11, 12, 12);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(QColor(0x2e, 0x9a, 0x4a));
        p.drawEllipse(mark);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF tick[] = { mark.topLeft() + QPointF(3, 6.2),
            mark.topLeft() + QPointF(5.2, 8.4), mark.topLeft() + QPointF(9, 4) };
        p.drawPolyline(tick, 3);
        p.restore();
    }
};

struct PrinterTile
{
    QString name;
    QString status;
    QString description;
    Glyph glyph;
    bool shared = false;
    bool isDefault = false;
};

QListWidget *makeTiles(const QList<PrinterTile> &tiles, QObject *delegateOwner)
{
    auto *list = new QListWidget;
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setSpacing(0);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new TileDelegate(delegateOwner));
    for (const PrinterTile &tile : tiles) {
        auto *item = new QListWidgetItem(tile.name, list);
        item->setData(StatusRole, tile.status);
        item->setData(DescriptionRole, tile.description);
        item->setData(SharedRole, tile.shared);
        item->setData(DefaultRole, tile.isDefault);
        item->setData(GlyphRole, static_cast<int>(tile.glyph));
    }
    return list;
}

QLabel *addGroupHeader(Scene &scene, int top, const QString &title)
{
    const int left = Printers::headingLeft;
    QLabel *label
        = scene.place(makeLabel(title, Look::uiFont(12, QFont::Bold), QColor(0x1f, 0x4f, 0x8f)),
            QRect(left, top, 120, 14));
    label->adjustSize();
    label->move(left, top);
    const int ruleLeft = left + label->width() + 8;
    scene.place(new Rule(QColor(0xc9, 0xd6, 0xe6)), QRect(ruleLeft, top, 655 - ruleLeft, 14));
    return label;
}

QVBoxLayout *stack(QWidget *container, int spacing)
{
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The Printers window with the Folvane printer selected; `shared` shows it after sharing.
void buildPrintersWindow(Scene &scene, bool shared, Scene::Focus focus)
{
    scene.addWindow(Printers::window, QStringLiteral("Printers"), Glyph::PrintersFolder, focus,
        Scene::Kind::MainWindow);
    scene.place(makeMenuBar({ "File", "Edit", "View", "Tools", "Help" }), Printers::menuBar);

    auto *tools = scene.place(new QToolBar, Printers::toolBar);
    tools->setIconSize(QSize(16, 16));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addAction(glyphIcon(Glyph::AddPrinter), QStringLiteral("Add a printer"));
    tools->addAction(glyphIcon(Glyph::Queue), QStringLiteral("See what's printing"));
    tools->addAction(glyphIcon(Glyph::Printer), QStringLiteral("Print server settings"));
    scene.place(
        new Fill(QColor(0xb4, 0xbe, 0xca)), QRect(3, Printers::toolBar.bottom() + 1, 662, 1));

    auto *pane = scene.place(new Pane, Printers::taskPane);
    QVBoxLayout *column = stack(pane, 5);
    column->setContentsMargins(12, 12, 10, 10);
    column->addWidget(makeLabel(
        QStringLiteral("Printer tasks"), Look::uiFont(12, QFont::Bold), QColor(0x1f, 0x4f, 0x8f)));
    column->addWidget(makeLink(QStringLiteral("Add a printer")));
    column->addWidget(makeLink(QStringLiteral("See what's printing")));
    column->addWidget(makeLink(QStringLiteral("Pause printing")));
    column->addWidget(
        makeLink(shared ? QStringLiteral("Stop sharing") : QStringLiteral("Share this printer")));
    column->addSpacing(22);
    column->addWidget(makeLabel(
        QStringLiteral("Details"), Look::uiFont(12, QFont::Bold), QColor(0x1f, 0x4f, 0x8f)));
    column->addWidget(makeLabel(QStringLiteral("Folvane"), Look::uiFont(12, QFont::Bold)));
    column->addWidget(makeLabel(QStringLiteral("PDF printer")));
    column->addWidget(makeLabel(QStringLiteral("Status: Ready")));
    column->addWidget(makeLabel(QStringLiteral("Documents: 0")));
    column->addWidget(makeLabel(QStringLiteral("Default printer")));
    column->addWidget(
        makeLabel(shared ? QStringLiteral("Shared: Yes") : QStringLiteral("Shared: No")));
    column->addStretch();

    scene.place(new Fill(Qt::white), Printers::itemArea);
    QLabel *pdfHeading
        = addGroupHeader(scene, Printers::pdfHeading.top(), QStringLiteral("PDF printers (1)"));
    QListWidget *pdf = scene.place(
        makeTiles(
            { { "Folvane", "Ready", "PDF printer", Glyph::FolvanePrinter, shared, true } }, &scene),
        QRect(Printers::folvaneTile.topLeft(), QSize(464, tileHeight + tileGap)));
    pdf->item(0)->setSelected(true);
    scene.expectAt(
        QStringLiteral("Folvane tile"), pdf->viewport(),
        [pdf] {
            return QRect(pdf->visualItemRect(pdf->item(0)).topLeft(), QSize(tileWidth, tileHeight));
        },
        Printers::folvaneTile);
    scene.expectPlain(QStringLiteral("the Folvane tile above its name"), pdf->viewport(), [pdf] {
        const QRect tile(pdf->visualItemRect(pdf->item(0)).topLeft(), QSize(tileWidth, tileHeight));
        return QRect(tile.left() + 1, tile.top() + 1, tileWidth - 2, tileHeadroom);
    });

    QLabel *officeHeading = addGroupHeader(
        scene, Printers::officeHeading.top(), QStringLiteral("Office printers (3)"));
    for (const auto &[heading, expected] : { std::pair(pdfHeading, Printers::pdfHeading),
             std::pair(officeHeading, Printers::officeHeading) })
        scene.expectThat([heading = heading, expected = expected]() -> QString {
            if (!expected.contains(heading->geometry()))
                return QStringLiteral("\"%1\" reaches past its place").arg(heading->text());
            return {};
        });
    scene.place(makeTiles({ { "Office Laser 2", "Ready", "Second floor", Glyph::Printer },
                              { "Color Inkjet 4", "Ready", "Design studio", Glyph::InkjetPrinter },
                              { "Front Desk Copier", "Offline", "Reception", Glyph::Copier } },
                    &scene),
        QRect(192, 186, 470, 2 * (tileHeight + tileGap)));
    addGroupHeader(scene, 294, QStringLiteral("Fax (1)"));
    scene.place(makeTiles({ { "Fax", "Ready", "Fax modem", Glyph::Fax } }, &scene),
        QRect(192, 316, 464, tileHeight + tileGap));
}

QMenu *makePrinterMenu(Scene &scene, bool preferences)
{
    auto *menu = new QMenu(&scene);
    QAction *open = menu->addAction(QStringLiteral("Open"));
    menu->setDefaultAction(open);
    QAction *makeDefault = menu->addAction(QStringLiteral("Set as Default Printer"));
    makeDefault->setCheckable(true);
    makeDefault->setChecked(true);
    QAction *printingPreferences = menu->addAction(QStringLiteral("Printing Preferences..."));
    menu->addAction(QStringLiteral("Pause Printing"));
    menu->addAction(QStringLiteral("Cancel All Documents"));
    menu->addAction(QStringLiteral("Sharing..."));
    menu->addAction(QStringLiteral("Use Printer Offline"));
    menu->addAction(QStringLiteral("Print Test Page"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Create Shortcut"));
    menu->addAction(QStringLiteral("Delete"));
    menu->addAction(QStringLiteral("Rename"));
    menu->addSeparator();
    QAction *properties = menu->addAction(QStringLiteral("Properties"));
    menu->setActiveAction(preferences ? printingPreferences : properties);

    scene.addPopup(menu, PrinterMenu::origin);
    scene.expectAt(
        QStringLiteral("Printing Preferences item"), menu,
        [=] { return menu->actionGeometry(printingPreferences); },
        PrinterMenu::printingPreferencesItem);
    scene.expectAt(
        QStringLiteral("Properties item"), menu, [=] { return menu->actionGeometry(properties); },
        PrinterMenu::propertiesItem);
    return menu;
}

QImage printersSlide(const QString &name, bool shared)
{
    Scene scene(name);
    buildPrintersWindow(scene, shared, Scene::Focus::Active);
    return scene.picture();
}

QImage printerMenuSlide(const QString &name, bool preferences)
{
    Scene scene(name);
    buildPrintersWindow(scene, false, Scene::Focus::Active);
    makePrinterMenu(scene, preferences);
    return scene.picture();
}

QImage propertiesSlide(const QString &name, bool sharing)
{
    Scene scene(name);
    buildPrintersWindow(scene, false, Scene::Focus::Inactive);
    scene.addWindow(Properties::dialog, QStringLiteral("Folvane Properties"), Glyph::FolvanePrinter,
        Scene::Focus::Active, Scene::Kind::Dialog);
    const QList<int> widths(5, Properties::tabWidth);
    auto *tabs = scene.place(new FixedTabWidget(widths), QRect(5, 41, 625, 446));
    for (const char *title : { "General", "Sharing", "Ports", "Advanced", "Security" })
        tabs->addTab(new QWidget, QString::fromLatin1(title));
    tabs->setCurrentIndex(sharing ? 1 : 0);
    scene.expectAt(
        QStringLiteral("General tab"), tabs->tabBar(),
        [tabs] { return tabs->tabBar()->tabRect(0); }, Properties::generalTab);
    scene.expectAt(
        QStringLiteral("Sharing tab"), tabs->tabBar(),
        [tabs] { return tabs->tabBar()->tabRect(1); }, Properties::sharingTab);

    if (sharing) {
        scene.place(new GlyphView(Glyph::Information), QRect(20, 80, 32, 32));
        scene.place(
            makeParagraph(QStringLiteral(
                "You can share this printer with other computers on your network. They print to it "
                "by its share name, and their documents become PDF files on this computer.")),
            QRect(64, 80, 540, 34));
        scene.place(new Rule(QColor(0xc8, 0xcd, 0xd3)), QRect(20, 128, 595, 8));
        scene.place(
            makeRadio(QStringLiteral("Do not share this printer"), false), QRect(38, 152, 220, 18));
        scene.place(makeRadio(QStringLiteral("Share this printer"), true), Properties::shareChoice);
        scene.place(makeLabel(QStringLiteral("Share name:")), Properties::shareNameLabel);
        scene.place(makeEdit(QStringLiteral("Folvane")), Properties::shareName);
        scene.place(makeCheck(QStringLiteral("List this printer in the network directory"), true),
            QRect(38, 248, 400, 18));
        auto *drivers = scene.place(new QGroupBox(QStringLiteral("Settings for other computers")),
            QRect(20, 292, 595, 104));
        auto *layout = new QVBoxLayout(drivers);
        layout->addWidget(makeParagraph(QStringLiteral(
            "Computers that connect to this printer receive its settings from here. You can add "
            "settings for computers that need their own.")));
        auto *more = makeButton(QStringLiteral("Additional Settings..."));
        layout->addWidget(more, 0, Qt::AlignRight);
    } else {
        scene.place(new GlyphView(Glyph::FolvanePrinter), QRect(20, 78, 32, 32));
        scene.place(makeEdit(QStringLiteral("Folvane")), QRect(70, 83, 545, 22));
        scene.place(new Rule(QColor(0xc8, 0xcd, 0xd3)), QRect(20, 116, 595, 8));
        scene.place(makeLabel(QStringLiteral("Location:")), QRect(20, 134, 80, 18));
        scene.place(makeEdit(QStringLiteral("This computer")), QRect(110, 132, 505, 22));
        scene.place(makeLabel(QStringLiteral("Comment:")), QRect(20, 164, 80, 18));
        scene.place(makeEdit(QStringLiteral("Creates PDF files from any program that prints")),
            QRect(110, 162, 505, 22));
        scene.place(makeLabel(QStringLiteral("Model:")), QRect(20, 196, 80, 18));
        scene.place(makeLabel(QStringLiteral("Folvane PDF Printer")), QRect(110, 196, 300, 18));

        auto *features
            = scene.place(new QGroupBox(QStringLiteral("Features")), QRect(20, 226, 595, 176));
        QWidget *left = new QWidget(features);
        left->setGeometry(14, 24, 280, 140);
        QVBoxLayout *lines = stack(left, 6);
        for (const char *text : { "Color: Yes", "Double-sided: Yes", "Staple: No",
                 "Speed: As fast as the computer", "Maximum resolution: 2400 dpi" })
            lines->addWidget(makeLabel(QString::fromLatin1(text)));
        lines->addStretch();
        auto *paperLabel = makeLabel(QStringLiteral("Paper available:"));
        paperLabel->setParent(features);
        paperLabel->setGeometry(310, 24, 200, 16);
        auto *paper = new QListWidget(features);
        paper->addItems({ "A4", "A5", "A3", "Letter", "Legal", "Envelope DL" });
        paper->setGeometry(310, 44, 268, 112);

        scene.place(
            makeButton(QStringLiteral("Printing Preferences...")), QRect(362, 446, 140, 26));
        scene.place(makeButton(QStringLiteral("Print Test Page")), QRect(508, 446, 110, 26));
    }

    QPushButton *ok = scene.place(makeButton(QStringLiteral("OK"), true), Properties::okButton);
    scene.expectAt(QStringLiteral("OK button"), ok, Properties::okButton);
    scene.place(makeButton(QStringLiteral("Cancel")), Properties::okButton.translated(86, 0));
    scene.place(makeButton(QStringLiteral("Apply"), false, sharing),
        Properties::okButton.translated(172, 0));
    return scene.picture();
}

} // namespace

QList<SlideDrawing> printerSlides()
{
    return {
        { QStringLiteral("0.bmp"), [](const QString &name) { return printersSlide(name, true); } },
        { QStringLiteral("1.bmp"), [](const QString &name) { return printersSlide(name, false); } },
        { QStringLiteral("2.bmp"),
            [](const QString &name) { return printerMenuSlide(name, true); } },
        { QStringLiteral("3.bmp"),
            [](const QString &name) { return printerMenuSlide(name, false); } },
        { QStringLiteral("4.bmp"),
            [](const QString &name) { return propertiesSlide(name, false); } },
        { QStringLiteral("5.bmp"),
            [](const QString &name) { return propertiesSlide(name, true); } },
    };
}
