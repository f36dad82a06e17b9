#include "Chrome.h"
#include "Controls.h"
#include "SlideText.h"
#include "Slides.h"
#include "TextFit.h"
#include "slidedata/SlideGeometry.h"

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

#include <algorithm>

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

        // Three lines, on baselines 12 pixels apart below the name's headroom, left of the share
        // badge.
        const int textLeft = tile.left() + 42;
        const int textRight = shared ? tile.right() - 30 : tile.right() - 3;
        const QString what = QStringLiteral("printer tile");
        p->setPen(QColor(0x1b, 0x1f, 0x24));
        p->setFont(Look::uiFont(12, QFont::Bold));
        drawText(*p, QPoint(textLeft, tile.top() + 14), textRight - textLeft,
            index.data(Qt::DisplayRole).toString(), what);
        p->setFont(Look::uiFont(11));
        p->setPen(QColor(0x2d, 0x33, 0x3a));
        QString status = index.data(StatusRole).toString();
        if (shared)
            //: Between a printer's status and "Shared" on its tile, as in "Ready, Shared".
            status = SlideText::tr("%1, ").arg(status);
        drawText(*p, QPoint(textLeft, tile.top() + 26), textRight - textLeft, status, what);
        if (shared) {
            const int sharedLeft = textLeft + p->fontMetrics().horizontalAdvance(status);
            p->setFont(Look::uiFont(11, QFont::Bold));
            p->setPen(Look::link);
            //: A printer's tile: the printer is shared. The status and this share about 150
            //: pixels.
            drawText(*p, QPoint(sharedLeft, tile.top() + 26), textRight - sharedLeft,
                SlideText::tr("Shared"), what);
            p->setFont(Look::uiFont(11));
        }
        p->setPen(Look::secondaryText);
        drawText(*p, QPoint(textLeft, tile.top() + 38), textRight - textLeft,
            index.data(DescriptionRole).toString(), what);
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

// A group's heading as wide as its text, up to `room` pixels, and a rule right of it.
QLabel *addGroupHeader(Scene &scene, int top, const QString &title, int room)
{
    const int left = Printers::headingLeft;
    QLabel *label
        = scene.place(makeLabel(title, Look::uiFont(12, QFont::Bold), QColor(0x1f, 0x4f, 0x8f)),
            QRect(left, top, 120, 14));
    label->adjustSize();
    label->setGeometry(left, top, std::min(label->width(), room), label->height());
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
    scene.addWindow(Printers::window, SlideText::tr("Printers"), Glyph::PrintersFolder, focus,
        Scene::Kind::MainWindow);
    scene.place(makeMenuBar({ SlideText::tr("File"), SlideText::tr("Edit"), SlideText::tr("View"),
                    SlideText::tr("Tools"), SlideText::tr("Help") }),
        Printers::menuBar);

    auto *tools = scene.place(new QToolBar, Printers::toolBar);
    tools->setIconSize(QSize(16, 16));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    //: The Printers window's tool bar, whose three labels share about 640 pixels.
    tools->addAction(glyphIcon(Glyph::AddPrinter), SlideText::tr("Add a printer"));
    tools->addAction(glyphIcon(Glyph::Queue), SlideText::tr("See what's printing"));
    tools->addAction(glyphIcon(Glyph::Printer), SlideText::tr("Print server settings"));
    scene.place(
        new Fill(QColor(0xb4, 0xbe, 0xca)), QRect(3, Printers::toolBar.bottom() + 1, 662, 1));

    auto *pane = scene.place(new Pane, Printers::taskPane);
    QVBoxLayout *column = stack(pane, 5);
    column->setContentsMargins(12, 12, 10, 10);
    // The pane's lines have 118 pixels.
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    const QString stopSharing = SlideText::tr("Stop sharing");
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    const QString shareThisPrinter = SlideText::tr("Share this printer");
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    const QString sharedYes = SlideText::tr("Shared: Yes");
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    const QString sharedNo = SlideText::tr("Shared: No");
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    column->addWidget(makeLabel(
        SlideText::tr("Printer tasks"), Look::uiFont(12, QFont::Bold), QColor(0x1f, 0x4f, 0x8f)));
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    column->addWidget(makeLink(SlideText::tr("Add a printer")));
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    column->addWidget(makeLink(SlideText::tr("See what's printing")));
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    column->addWidget(makeLink(SlideText::tr("Pause printing")));
    column->addWidget(makeLink(shared ? stopSharing : shareThisPrinter));
    column->addSpacing(22);
    column->addWidget(makeLabel(
        SlideText::tr("Details"), Look::uiFont(12, QFont::Bold), QColor(0x1f, 0x4f, 0x8f)));
    column->addWidget(makeLabel(QStringLiteral("Folvane"), Look::uiFont(12, QFont::Bold)));
    column->addWidget(makeLabel(SlideText::tr("PDF printer")));
    //: A line of the Printers window's task pane, 118 pixels with the status.
    column->addWidget(makeLabel(SlideText::tr("Status: %1").arg(SlideText::tr("Ready"))));
    column->addWidget(makeLabel(SlideText::tr("Documents: %1").arg(0)));
    //: A line of the Printers window's task pane, 118 pixels: about 19 characters.
    column->addWidget(makeLabel(SlideText::tr("Default printer")));
    column->addWidget(makeLabel(shared ? sharedYes : sharedNo));
    column->addStretch();

    scene.place(new Fill(Qt::white), Printers::itemArea);
    //: A group heading of the Printers window; %1 counts the printers. At most 96 pixels.
    QLabel *pdfHeading = addGroupHeader(scene, Printers::pdfHeading.top(),
        SlideText::tr("PDF printers (%1)").arg(1), Printers::pdfHeading.width());
    QListWidget *pdf = scene.place(
        makeTiles({ { QStringLiteral("Folvane"), SlideText::tr("Ready"),
                      SlideText::tr("PDF printer"), Glyph::FolvanePrinter, shared, true } },
            &scene),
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

    //: A group heading of the Printers window; %1 counts the printers. At most 300 pixels.
    QLabel *officeHeading = addGroupHeader(scene, Printers::officeHeading.top(),
        SlideText::tr("Office printers (%1)").arg(3), Printers::officeHeading.width());
    for (const auto &[heading, expected] : { std::pair(pdfHeading, Printers::pdfHeading),
             std::pair(officeHeading, Printers::officeHeading) })
        scene.expectThat([heading = heading, expected = expected]() -> QString {
            if (!expected.contains(heading->geometry()))
                return QStringLiteral("\"%1\" reaches past its place").arg(heading->text());
            return {};
        });
    //: Printers' names, statuses and places on their tiles, about 180 pixels each.
    scene.place(makeTiles({ { SlideText::tr("Office Laser 2"), SlideText::tr("Ready"),
                                SlideText::tr("Second floor"), Glyph::Printer },
                              { SlideText::tr("Color Inkjet 4"), SlideText::tr("Ready"),
                                  SlideText::tr("Design studio"), Glyph::InkjetPrinter },
                              { SlideText::tr("Front Desk Copier"), SlideText::tr("Offline"),
                                  SlideText::tr("Reception"), Glyph::Copier } },
                    &scene),
        QRect(192, 186, 470, 2 * (tileHeight + tileGap)));
    addGroupHeader(scene, 294, SlideText::tr("Fax (%1)").arg(1), 655 - 8 - Printers::headingLeft);
    scene.place(makeTiles({ { SlideText::tr("Fax"), SlideText::tr("Ready"),
                              SlideText::tr("Fax modem"), Glyph::Fax } },
                    &scene),
        QRect(192, 316, 464, tileHeight + tileGap));
}

// The item highlighted in the printer's menu, if any.
enum class Highlighted { None, PrintingPreferences, Properties };

// The menu keeps the width of its items' places in the language, whatever its texts need.
QMenu *makePrinterMenu(Scene &scene, Highlighted highlighted)
{
    const std::string language = SlideText::language.toStdString();
    const QRect preferencesPlace = inLanguage(PrinterMenu::printingPreferencesItem, language);
    const QRect propertiesPlace = inLanguage(PrinterMenu::propertiesItem, language);
    auto *menu = new QMenu(&scene);
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    QAction *open = menu->addAction(SlideText::tr("Open"));
    menu->setDefaultAction(open);
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    QAction *makeDefault = menu->addAction(SlideText::tr("Set as Default Printer"));
    makeDefault->setCheckable(true);
    makeDefault->setChecked(true);
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    QAction *printingPreferences = menu->addAction(SlideText::tr("Printing Preferences..."));
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    menu->addAction(SlideText::tr("Pause Printing"));
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    menu->addAction(SlideText::tr("Cancel All Documents"));
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    menu->addAction(SlideText::tr("Sharing..."));
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    menu->addAction(SlideText::tr("Use Printer Offline"));
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    menu->addAction(SlideText::tr("Print Test Page"));
    menu->addSeparator();
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    menu->addAction(SlideText::tr("Create Shortcut"));
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    menu->addAction(SlideText::tr("Delete"));
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    menu->addAction(SlideText::tr("Rename"));
    menu->addSeparator();
    //: An item of the printer's menu, about 125 pixels: 20 characters.
    QAction *properties = menu->addAction(SlideText::tr("Properties"));
    if (highlighted != Highlighted::None)
        menu->setActiveAction(
            highlighted == Highlighted::PrintingPreferences ? printingPreferences : properties);
    menu->setFixedWidth(preferencesPlace.width());

    scene.addPopup(menu, PrinterMenu::origin);
    scene.expectAt(
        QStringLiteral("Printing Preferences item"), menu,
        [=] { return menuItemPlace(menu, printingPreferences); }, preferencesPlace);
    scene.expectAt(
        QStringLiteral("Properties item"), menu, [=] { return menuItemPlace(menu, properties); },
        propertiesPlace);
    return menu;
}

void printersSlide(Scene &scene, bool shared)
{
    buildPrintersWindow(scene, shared, Scene::Focus::Active);
}

void printerMenuSlide(Scene &scene, Highlighted highlighted)
{
    buildPrintersWindow(scene, false, Scene::Focus::Active);
    makePrinterMenu(scene, highlighted);
}

void propertiesSlide(Scene &scene, bool sharing)
{
    buildPrintersWindow(scene, false, Scene::Focus::Inactive);
    scene.addWindow(Properties::dialog, SlideText::tr("Folvane Properties"), Glyph::FolvanePrinter,
        Scene::Focus::Active, Scene::Kind::Dialog);
    const QList<int> widths(5, Properties::tabWidth);
    auto *tabs = scene.place(new FixedTabWidget(widths), QRect(5, 41, 625, 446));
    // Tabs of 88 pixels.
    for (const char *title : {
             //: A tab of 88 pixels or more: about 14 characters.
             QT_TRANSLATE_NOOP("SlideText", "General"),
             //: A tab of 88 pixels: about 14 characters.
             QT_TRANSLATE_NOOP("SlideText", "Sharing"),
             //: A tab of 88 pixels: about 14 characters.
             QT_TRANSLATE_NOOP("SlideText", "Ports"),
             //: A tab of 88 pixels: about 14 characters.
             QT_TRANSLATE_NOOP("SlideText", "Advanced"),
             //: A tab of 88 pixels: about 14 characters.
             QT_TRANSLATE_NOOP("SlideText", "Security"),
         })
        tabs->addTab(new QWidget, SlideText::tr(title));
    tabs->setCurrentIndex(sharing ? 1 : 0);
    scene.expectAt(
        QStringLiteral("General tab"), tabs->tabBar(),
        [tabs] { return tabs->tabBar()->tabRect(0); }, Properties::generalTab);
    scene.expectAt(
        QStringLiteral("Sharing tab"), tabs->tabBar(),
        [tabs] { return tabs->tabBar()->tabRect(1); }, Properties::sharingTab);

    if (sharing) {
        scene.place(new GlyphView(Glyph::Information), QRect(20, 80, 32, 32));
        //: Two lines of about 540 pixels.
        scene.place(makeParagraph(SlideText::tr(
                        "You can share this printer with other computers on your network. They "
                        "print to it by its share name, and their documents become PDF files on "
                        "this computer.")),
            QRect(64, 80, 540, 34));
        scene.place(new Rule(QColor(0xc8, 0xcd, 0xd3)), QRect(20, 128, 595, 8));
        //: A choice of about 200 pixels.
        scene.place(
            makeRadio(SlideText::tr("Do not share this printer"), false), QRect(38, 152, 220, 18));
        //: A choice of 200 pixels, outlined by the lesson: about 28 characters.
        scene.place(makeRadio(SlideText::tr("Share this printer"), true), Properties::shareChoice);
        //: A label of 80 pixels: about 12 characters.
        scene.place(makeLabel(SlideText::tr("Share name:")), Properties::shareNameLabel);
        scene.place(makeEdit(QStringLiteral("Folvane")), Properties::shareName);
        scene.place(makeCheck(SlideText::tr("List this printer in the network directory"), true),
            QRect(38, 248, 400, 18));
        auto *drivers = scene.place(
            new QGroupBox(SlideText::tr("Settings for other computers")), QRect(20, 292, 595, 104));
        auto *layout = new QVBoxLayout(drivers);
        layout->addWidget(makeParagraph(
            SlideText::tr("Computers that connect to this printer receive its settings from here. "
                          "You can add settings for computers that need their own.")));
        auto *more = makeButton(SlideText::tr("Additional Settings..."));
        layout->addWidget(more, 0, Qt::AlignRight);
    } else {
        scene.place(new GlyphView(Glyph::FolvanePrinter), QRect(20, 78, 32, 32));
        scene.place(makeEdit(QStringLiteral("Folvane")), QRect(70, 83, 545, 22));
        scene.place(new Rule(QColor(0xc8, 0xcd, 0xd3)), QRect(20, 116, 595, 8));
        //: A label of 80 pixels: about 12 characters.
        scene.place(makeLabel(SlideText::tr("Location:")), QRect(20, 134, 80, 18));
        scene.place(makeEdit(SlideText::tr("This computer")), QRect(110, 132, 505, 22));
        //: A label of 80 pixels: about 12 characters.
        scene.place(makeLabel(SlideText::tr("Comment:")), QRect(20, 164, 80, 18));
        scene.place(makeEdit(SlideText::tr("Creates PDF files from any program that prints")),
            QRect(110, 162, 505, 22));
        //: A label of 80 pixels: about 12 characters.
        scene.place(makeLabel(SlideText::tr("Model:")), QRect(20, 196, 80, 18));
        scene.place(makeLabel(SlideText::tr("Folvane PDF Printer")), QRect(110, 196, 300, 18));

        auto *features
            = scene.place(new QGroupBox(SlideText::tr("Features")), QRect(20, 226, 595, 176));
        QWidget *left = new QWidget(features);
        left->setGeometry(14, 24, 280, 140);
        QVBoxLayout *lines = stack(left, 6);
        // Lines of 280 pixels.
        for (const char *text : { QT_TRANSLATE_NOOP("SlideText", "Color: Yes"),
                 QT_TRANSLATE_NOOP("SlideText", "Double-sided: Yes"),
                 QT_TRANSLATE_NOOP("SlideText", "Staple: No"),
                 QT_TRANSLATE_NOOP("SlideText", "Speed: As fast as the computer"),
                 QT_TRANSLATE_NOOP("SlideText", "Maximum resolution: 2400 dpi") })
            lines->addWidget(makeLabel(SlideText::tr(text)));
        lines->addStretch();
        //: A label of 200 pixels.
        auto *paperLabel = makeLabel(SlideText::tr("Paper available:"));
        paperLabel->setParent(features);
        paperLabel->setGeometry(310, 24, 200, 16);
        auto *paper = new QListWidget(features);
        // Paper sizes by their standard names, and those a language may name its own way.
        paper->addItems({ QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("A3"),
            SlideText::tr("Letter"), SlideText::tr("Legal"), SlideText::tr("Envelope DL") });
        paper->setGeometry(310, 44, 268, 112);

        // Right-aligned below the features, 140 and 110 pixels wide, each wider where its words
        // need it: no lesson points at them, and the row has room on the left.
        //: A button of 140 pixels or more: about 20 characters, the name the printer's menu gives.
        QPushButton *preferences = makeButton(SlideText::tr("Printing Preferences..."));
        //: A button of 110 pixels or more: about 15 characters.
        QPushButton *testPage = makeButton(SlideText::tr("Print Test Page"));
        const int testWidth = std::max(110, testPage->sizeHint().width());
        const int preferencesWidth = std::max(140, preferences->sizeHint().width());
        const QRect testPlace(618 - testWidth, 446, testWidth, 26);
        scene.place(testPage, testPlace);
        scene.place(
            preferences, QRect(testPlace.left() - 6 - preferencesWidth, 446, preferencesWidth, 26));
    }

    //: A button of 80 pixels: about 11 characters.
    QPushButton *ok = scene.place(makeButton(SlideText::tr("OK"), true), Properties::okButton);
    scene.expectAt(QStringLiteral("OK button"), ok, Properties::okButton);
    //: A button of 80 pixels: about 11 characters.
    scene.place(makeButton(SlideText::tr("Cancel")), Properties::okButton.translated(86, 0));
    //: A button of 80 pixels: about 11 characters.
    scene.place(makeButton(SlideText::tr("Apply"), false, sharing),
        Properties::okButton.translated(172, 0));
}

} // namespace

QList<SlideDrawing> printerSlides()
{
    return {
        { QStringLiteral("0.bmp"), [](Scene &scene) { printersSlide(scene, true); } },
        { QStringLiteral("1.bmp"), [](Scene &scene) { printersSlide(scene, false); } },
        { QStringLiteral("2.bmp"),
            [](Scene &scene) { printerMenuSlide(scene, Highlighted::PrintingPreferences); } },
        { QStringLiteral("3.bmp"),
            [](Scene &scene) { printerMenuSlide(scene, Highlighted::Properties); } },
        { QStringLiteral("printer-menu.bmp"),
            [](Scene &scene) { printerMenuSlide(scene, Highlighted::None); } },
        { QStringLiteral("4.bmp"), [](Scene &scene) { propertiesSlide(scene, false); } },
        { QStringLiteral("5.bmp"), [](Scene &scene) { propertiesSlide(scene, true); } },
    };
}
