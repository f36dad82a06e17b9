#include "Chrome.h"
#include "Controls.h"
#include "SlideGeometry.h"
#include "Slides.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

using namespace SlideGeometry;

// The part of the tab page that the options fill.
constexpr QRect pageArea { 16, 74, 635, 402 };

QSpinBox *makeSpin(int value, int maximum, const QString &suffix = QString(), bool enabled = true)
{
    auto *spin = new QSpinBox;
    spin->setRange(0, maximum);
    spin->setValue(value);
    spin->setSuffix(suffix);
    spin->setEnabled(enabled);
    return spin;
}

QGroupBox *group(const QString &title, QLayout *layout)
{
    auto *box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

QFormLayout *form()
{
    auto *layout = new QFormLayout;
    layout->setLabelAlignment(Qt::AlignLeft);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(8);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return layout;
}

// A check box whose mark and label are drawn `drop` pixels lower than the style centres them: a
// form centres a check box and its field on one line, but a spin box or a combo box draws its
// text a little below its middle.
class DroppedCheck : public QCheckBox
{
public:
    DroppedCheck(const QString &text, int drop)
        : QCheckBox(text)
        , m_drop(drop)
    {
        setChecked(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect.translate(0, m_drop);
        p.drawControl(QStyle::CE_CheckBox, option);
    }

private:
    int m_drop;
};

// How far a spin box's and a combo box's text lie below a check box's beside them in a form row.
constexpr int spinBoxDrop = 2;
constexpr int comboBoxDrop = 1;
// And in a row of its own, where the row centres each widget in its full height.
constexpr int rowDrop = 1;

QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch = true)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(8);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    if (stretch)
        layout->addStretch();
    return layout;
}

QVBoxLayout *column(std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(6);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return layout;
}

// Gives the label columns of several forms one width, so that their fields start in one column,
// and checks on the slide that they do.
void alignFields(Scene &scene, const QString &what, std::initializer_list<QFormLayout *> forms)
{
    int widest = 0;
    for (QFormLayout *form : forms) {
        for (int i = 0; i < form->rowCount(); ++i) {
            if (QLayoutItem *label = form->itemAt(i, QFormLayout::LabelRole))
                widest = std::max(widest, label->sizeHint().width());
        }
    }
    for (QFormLayout *form : forms) {
        for (int i = 0; i < form->rowCount(); ++i) {
            if (QLayoutItem *label = form->itemAt(i, QFormLayout::LabelRole))
                label->widget()->setMinimumWidth(widest);
        }
    }
    scene.expectThat([&scene, what, forms = QList<QFormLayout *>(forms)] {
        QList<int> lefts;
        for (QFormLayout *form : forms) {
            for (int i = 0; i < form->rowCount(); ++i) {
                if (QLayoutItem *field = form->itemAt(i, QFormLayout::FieldRole))
                    lefts.append(
                        form->parentWidget()->mapTo(&scene, field->geometry().topLeft()).x());
            }
        }
        const auto [first, last] = std::minmax_element(lefts.cbegin(), lefts.cend());
        return *first == *last ? QString()
                               : QStringLiteral("the fields of %1 start at x %2 and at x %3")
                                     .arg(what)
                                     .arg(*first)
                                     .arg(*last);
    });
}

// A sheet in the chosen orientation, as a small preview beside the page settings.
class PagePreview : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect sheet(width() / 2 - 42, 10, 84, 118);
        p.fillRect(sheet.translated(3, 3), QColor(0xb4, 0xbb, 0xc4));
        p.fillRect(sheet, Qt::white);
        p.setPen(QColor(0x8a, 0x92, 0x9c));
        p.drawRect(sheet.adjusted(0, 0, -1, -1));
        p.fillRect(QRect(sheet.left() + 10, sheet.top() + 12, 50, 6), QColor(0x1f, 0x4f, 0x8f));
        for (int y = sheet.top() + 26; y < sheet.bottom() - 10; y += 7)
            p.fillRect(QRect(sheet.left() + 10, y, y % 3 ? 64 : 46, 3), QColor(0xa9, 0xb1, 0xbb));
        p.setPen(palette().windowText().color());
        p.drawText(QRect(0, sheet.bottom() + 10, width(), 16), Qt::AlignHCenter,
            QStringLiteral("A4, portrait"));
    }
};

QWidget *generalPage(Scene &scene)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    QFormLayout *paper = form();
    paper->addRow(QStringLiteral("Paper size:"), makeCombo({ "A4 (210 x 297 mm)" }));
    paper->addRow(QStringLiteral("Orientation:"),
        row({ makeRadio(QStringLiteral("Portrait"), true),
            makeRadio(QStringLiteral("Landscape"), false) }));
    paper->addRow(QStringLiteral("Scale:"), row({ makeSpin(100, 400, QStringLiteral(" %")) }));
    left->addWidget(group(QStringLiteral("Page"), paper));
    QFormLayout *file = form();
    file->addRow(QStringLiteral("Compatibility:"), makeCombo({ "PDF 1.7" }));
    file->addRow(QStringLiteral("Resolution:"), makeCombo({ "600 dpi" }));
    file->addRow(
        QString(), makeCheck(QStringLiteral("Take the title and author from the document"), true));
    file->addRow(
        QString(), makeCheck(QStringLiteral("Prepare the file for fast viewing on the web"), true));
    file->addRow(
        QString(), makeCheck(QStringLiteral("Add bookmarks for the document's headings"), false));
    left->addWidget(group(QStringLiteral("PDF file"), file));
    alignFields(scene, QStringLiteral("the page and file settings"), { paper, file });
    left->addStretch();
    layout->addLayout(left, 1);
    auto *preview = new PagePreview;
    preview->setFixedWidth(150);
    auto *previewBox = group(QStringLiteral("Preview"), column({ preview }));
    previewBox->setFixedHeight(200);
    auto *right = new QVBoxLayout;
    right->addWidget(previewBox);
    right->addStretch();
    layout->addLayout(right);
    return page;
}

QWidget *imagesPage(Scene &scene)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    QFormLayout *colour = form();
    colour->addRow(new DroppedCheck(QStringLiteral("Reduce images above"), spinBoxDrop),
        row({ makeSpin(300, 2400, QStringLiteral(" dpi")), makeLabel(QStringLiteral("to")),
            makeSpin(150, 2400, QStringLiteral(" dpi")) }));
    colour->addRow(QStringLiteral("Compression:"), makeCombo({ "JPEG" }));
    colour->addRow(QStringLiteral("Quality:"), makeCombo({ "High" }));
    layout->addWidget(group(QStringLiteral("Color and grayscale images"), colour));
    QFormLayout *mono = form();
    mono->addRow(new DroppedCheck(QStringLiteral("Reduce images above"), spinBoxDrop),
        row({ makeSpin(1200, 2400, QStringLiteral(" dpi")), makeLabel(QStringLiteral("to")),
            makeSpin(600, 2400, QStringLiteral(" dpi")) }));
    mono->addRow(QStringLiteral("Compression:"), makeCombo({ "Lossless (fax group 4)" }));
    layout->addWidget(group(QStringLiteral("Black-and-white images"), mono));
    alignFields(scene, QStringLiteral("the color and black-and-white settings"), { colour, mono });
    layout->addWidget(group(QStringLiteral("Other"),
        column({ makeCheck(QStringLiteral("Keep transparent areas transparent"), true),
            makeCheck(QStringLiteral("Smooth the edges of line art"), false) })));
    layout->addStretch();
    return page;
}

QWidget *fontsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group(QStringLiteral("Embedding"),
        column({ makeRadio(QStringLiteral("Embed all fonts"), true),
            makeRadio(QStringLiteral("Embed only the fonts that are not on every computer"), false),
            makeRadio(QStringLiteral("Do not embed fonts"), false) })));
    auto *subset = new QVBoxLayout;
    subset->addLayout(
        row({ new DroppedCheck(
                  QStringLiteral("Embed only the characters used when less than"), rowDrop),
            makeSpin(100, 100, QStringLiteral(" %")),
            makeLabel(QStringLiteral("of a font is used")) }));
    layout->addWidget(group(QStringLiteral("Subsets"), subset));
    auto *never = new QHBoxLayout;
    auto *list = new QListWidget;
    list->addItems({ "Book Serif Ornaments", "Classic Symbols", "Typewriter Dingbats" });
    list->setFixedHeight(96);
    never->addWidget(list);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(makeButton(QStringLiteral("Add...")));
    buttons->addWidget(makeButton(QStringLiteral("Remove")));
    buttons->addStretch();
    never->addLayout(buttons);
    layout->addWidget(group(QStringLiteral("Fonts never embedded"), never));
    layout->addStretch();
    return page;
}

QWidget *colorPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group(QStringLiteral("Color model"),
        column({ makeRadio(QStringLiteral("RGB color, for screens"), true),
            makeRadio(QStringLiteral("CMYK color, for printing presses"), false),
            makeRadio(QStringLiteral("Grayscale"), false),
            makeRadio(QStringLiteral("Black and white"), false) })));
    QFormLayout *profile = form();
    profile->addRow(QStringLiteral("Color profile:"), makeCombo({ "Standard RGB" }));
    profile->addRow(
        QString(), makeCheck(QStringLiteral("Keep the colors the document asks for"), true));
    layout->addWidget(group(QStringLiteral("Color management"), profile));
    layout->addWidget(group(QStringLiteral("Black"),
        column({ makeCheck(QStringLiteral("Print colored text in black"), false),
            makeCheck(QStringLiteral("Print colored lines in black"), false) })));
    layout->addStretch();
    return page;
}

QLineEdit *makePassword()
{
    QLineEdit *edit = makeEdit(QStringLiteral("password"));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget *securityPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    auto *lock = new GlyphView(Glyph::Lock);
    lock->setFixedSize(32, 32);
    top->addWidget(lock);
    top->addWidget(makeCheck(QStringLiteral("Protect the PDF file with passwords"), true));
    top->addStretch();
    top->addWidget(makeLabel(QStringLiteral("Encryption:")));
    top->addWidget(makeCombo({ "256-bit AES" }));
    layout->addLayout(top);
    QFormLayout *passwords = form();
    passwords->addRow(QStringLiteral("Password to open the file:"), makePassword());
    passwords->addRow(QStringLiteral("Confirm the password:"), makePassword());
    passwords->addRow(QStringLiteral("Password to change the settings:"), makePassword());
    layout->addWidget(group(QStringLiteral("Passwords"), passwords));
    QFormLayout *allowed = form();
    allowed->addRow(
        new DroppedCheck(QStringLiteral("Printing"), comboBoxDrop), makeCombo({ "High quality" }));
    allowed->addRow(makeCheck(QStringLiteral("Copying text and images"), true));
    allowed->addRow(makeCheck(QStringLiteral("Changing the document"), false));
    allowed->addRow(makeCheck(QStringLiteral("Filling in forms and signing"), true));
    layout->addWidget(group(QStringLiteral("Allow the readers"), allowed));
    layout->addStretch();
    return page;
}

QWidget *outputPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *saving = new QVBoxLayout;
    saving->addWidget(
        makeRadio(QStringLiteral("Ask for a file name and a folder each time"), true));
    saving->addWidget(makeRadio(QStringLiteral("Save automatically into this folder:"), false));
    auto *folder = new QHBoxLayout;
    folder->setContentsMargins(22, 0, 0, 0);
    folder->addWidget(makeEdit(QStringLiteral("Documents/Reports"), false));
    folder->addWidget(makeButton(QStringLiteral("Browse..."), false, false));
    saving->addLayout(folder);
    layout->addWidget(group(QStringLiteral("Saving"), saving));
    QFormLayout *naming = form();
    naming->addRow(QStringLiteral("Name the file after:"), makeCombo({ "The document's name" }));
    naming->addRow(QStringLiteral("When the file exists:"), makeCombo({ "Ask what to do" }));
    layout->addWidget(group(QStringLiteral("File name"), naming));
    layout->addWidget(group(QStringLiteral("After saving"),
        column({ makeCheck(QStringLiteral("Open the PDF file in the PDF viewer"), true),
            makeCheck(QStringLiteral("Show a notice when the file is ready"), true),
            makeCheck(QStringLiteral("Attach the file to a new e-mail"), false) })));
    layout->addStretch();
    return page;
}

QWidget *aboutPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setSpacing(18);
    auto *logo = new GlyphView(Glyph::FolvanePrinter);
    logo->setFixedSize(64, 64);
    top->addWidget(logo, 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->setSpacing(4);
    names->addWidget(
        makeLabel(QStringLiteral("Folvane"), Look::uiFont(26, QFont::Bold), Look::brand));
    names->addWidget(makeLabel(QStringLiteral("PDF printer"), Look::uiFont(14)));
    names->addWidget(makeLabel(QStringLiteral("Version 4.2"), Look::uiFont(), Look::secondaryText));
    top->addLayout(names);
    top->addStretch();
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addWidget(
        makeParagraph(QStringLiteral("Folvane makes PDF files from any program that can print. "
                                     "Choose Folvane in the program's print "
                                     "dialog, print, and give the new PDF file a name.")));
    layout->addSpacing(6);
    layout->addWidget(makeParagraph(QStringLiteral(
        "The settings on these tabs apply to every document printed to Folvane from this computer. "
        "A program's own print dialog can change them for one document.")));
    layout->addSpacing(12);
    auto *details = form();
    details->addRow(QStringLiteral("Printer name:"), makeLabel(QStringLiteral("Folvane")));
    details->addRow(QStringLiteral("Printer type:"), makeLabel(QStringLiteral("PDF printer")));
    details->addRow(
        QStringLiteral("Settings folder:"), makeLabel(QStringLiteral("Folvane/Settings")));
    layout->addWidget(group(QStringLiteral("Details"), details));
    layout->addStretch();
    // Roomy as the dialog's other buttons: their labels keep 10 pixels or more from the edges.
    QPushButton *restore = makeButton(QStringLiteral("Restore Default Settings"));
    restore->setMinimumWidth(restore->fontMetrics().horizontalAdvance(restore->text()) + 2 * 16);
    layout->addLayout(row({ restore }));
    return page;
}

QImage preferencesSlide(const QString &name, int tab)
{
    // The dialog fills the slide: it opens from the Printers window in one lesson and from the
    // word processor's print dialog in another, and covers either.
    Scene scene(name);
    scene.addWindow(Preferences::dialog, QStringLiteral("Folvane Printing Preferences"),
        Glyph::FolvanePrinter, Scene::Focus::Active, Scene::Kind::Dialog);
    QList<int> widths;
    for (const QRect &rect : Preferences::tabs)
        widths.append(rect.width());
    auto *tabs = scene.place(new FixedTabWidget(widths), Preferences::tabWidget);
    for (const char *title :
        { "General", "Images", "Fonts", "Color", "Security", "Output", "About" })
        tabs->addTab(new QWidget, QString::fromLatin1(title));
    tabs->setCurrentIndex(tab);
    for (int i = 0; i < tabs->count(); ++i) {
        scene.expectAt(
            tabs->tabText(i) + QStringLiteral(" tab"), tabs->tabBar(),
            [tabs, i] { return tabs->tabBar()->tabRect(i); },
            Preferences::tabs.at(static_cast<size_t>(i)));
    }
    scene.expectThat([tabs] {
        const int room = tabs->labelRoom();
        return room >= Preferences::tabLabelRoom
            ? QString()
            : QStringLiteral("a tab label has only %1 pixels beside it").arg(room);
    });

    const std::function<QWidget *()> pages[]
        = { [&] { return generalPage(scene); }, [&] { return imagesPage(scene); }, fontsPage,
              colorPage, securityPage, outputPage, aboutPage };
    scene.place(pages[tab](), pageArea);

    QPushButton *ok = scene.place(makeButton(QStringLiteral("OK"), true), Preferences::okButton);
    scene.expectAt(QStringLiteral("OK button"), ok, Preferences::okButton);
    scene.place(makeButton(QStringLiteral("Cancel")), Preferences::okButton.translated(92, 0));
    scene.place(makeButton(QStringLiteral("Apply"), false, false),
        Preferences::okButton.translated(184, 0));
    return scene.picture();
}

} // namespace

QList<SlideDrawing> preferencesSlides()
{
    QList<SlideDrawing> slides;
    for (int tab = 0; tab < 7; ++tab) {
        slides.append({ QChar(u'A' + tab) + QStringLiteral(".bmp"),
            [tab](const QString &name) { return preferencesSlide(name, tab); } });
    }
    return slides;
}
