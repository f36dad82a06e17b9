#include "Chrome.h"
#include "Controls.h"
#include "SlideText.h"
#include "Slides.h"
#include "TextFit.h"
#include "slidedata/SlideGeometry.h"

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
        //: Under the preview of the page, 150 pixels.
        drawText(p, QRect(0, sheet.bottom() + 10, width(), 16), Qt::AlignHCenter,
            SlideText::tr("A4, portrait"), QStringLiteral("page preview"));
    }
};

QWidget *generalPage(Scene &scene)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    QFormLayout *paper = form();
    paper->addRow(SlideText::tr("Paper size:"), makeCombo({ SlideText::tr("A4 (210 x 297 mm)") }));
    paper->addRow(SlideText::tr("Orientation:"),
        row({ makeRadio(SlideText::tr("Portrait"), true),
            makeRadio(SlideText::tr("Landscape"), false) }));
    paper->addRow(SlideText::tr("Scale:"), row({ makeSpin(100, 400, QStringLiteral(" %")) }));
    left->addWidget(group(SlideText::tr("Page"), paper));
    QFormLayout *file = form();
    // The format's name and version.
    file->addRow(SlideText::tr("Compatibility:"), makeCombo({ QStringLiteral("PDF 1.7") }));
    //: A resolution in dots per inch.
    file->addRow(SlideText::tr("Resolution:"), makeCombo({ SlideText::tr("%1 dpi").arg(600) }));
    //: A check box beside the preview, about 270 pixels: 45 characters.
    file->addRow(
        QString(), makeCheck(SlideText::tr("Take the title and author from the document"), true));
    //: A check box beside the preview, about 270 pixels: 45 characters.
    file->addRow(
        QString(), makeCheck(SlideText::tr("Prepare the file for fast viewing on the web"), true));
    //: A check box beside the preview, about 270 pixels: 45 characters.
    file->addRow(
        QString(), makeCheck(SlideText::tr("Add bookmarks for the document's headings"), false));
    left->addWidget(group(SlideText::tr("PDF file"), file));
    alignFields(scene, QStringLiteral("the page and file settings"), { paper, file });
    left->addStretch();
    layout->addLayout(left, 1);
    auto *preview = new PagePreview;
    preview->setFixedWidth(150);
    auto *previewBox = group(SlideText::tr("Preview"), column({ preview }));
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
    //: The unit after a resolution in dots per inch, with its space.
    const QString dpi = SlideText::tr(" dpi");
    //: Between two resolutions: "Reduce images above 300 dpi to 150 dpi".
    const QString to = SlideText::tr("to");
    QFormLayout *colour = form();
    colour->addRow(new DroppedCheck(SlideText::tr("Reduce images above"), spinBoxDrop),
        row({ makeSpin(300, 2400, dpi), makeLabel(to), makeSpin(150, 2400, dpi) }));
    // The compression's name.
    colour->addRow(SlideText::tr("Compression:"), makeCombo({ QStringLiteral("JPEG") }));
    //: The quality of compressed images.
    colour->addRow(SlideText::tr("Quality:"), makeCombo({ SlideText::tr("High") }));
    layout->addWidget(group(SlideText::tr("Color and grayscale images"), colour));
    QFormLayout *mono = form();
    mono->addRow(new DroppedCheck(SlideText::tr("Reduce images above"), spinBoxDrop),
        row({ makeSpin(1200, 2400, dpi), makeLabel(to), makeSpin(600, 2400, dpi) }));
    mono->addRow(
        SlideText::tr("Compression:"), makeCombo({ SlideText::tr("Lossless (fax group 4)") }));
    layout->addWidget(group(SlideText::tr("Black-and-white images"), mono));
    alignFields(scene, QStringLiteral("the color and black-and-white settings"), { colour, mono });
    layout->addWidget(group(SlideText::tr("Other"),
        column({ makeCheck(SlideText::tr("Keep transparent areas transparent"), true),
            makeCheck(SlideText::tr("Smooth the edges of line art"), false) })));
    layout->addStretch();
    return page;
}

QWidget *fontsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group(SlideText::tr("Embedding"),
        column({ makeRadio(SlideText::tr("Embed all fonts"), true),
            makeRadio(SlideText::tr("Embed only the fonts that are not on every computer"), false),
            makeRadio(SlideText::tr("Do not embed fonts"), false) })));
    auto *subset = new QVBoxLayout;
    //: One line with a percentage between this and "of a font is used".
    subset->addLayout(row(
        { new DroppedCheck(SlideText::tr("Embed only the characters used when less than"), rowDrop),
            makeSpin(100, 100, QStringLiteral(" %")),
            //: One line with the check box "Embed only the characters used when less than" and
            //: a percentage before this.
            makeLabel(SlideText::tr("of a font is used")) }));
    layout->addWidget(group(SlideText::tr("Subsets"), subset));
    auto *never = new QHBoxLayout;
    auto *list = new QListWidget;
    // Fonts, by their names.
    list->addItems({ QStringLiteral("Book Serif Ornaments"), QStringLiteral("Classic Symbols"),
        QStringLiteral("Typewriter Dingbats") });
    list->setFixedHeight(96);
    never->addWidget(list);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(makeButton(SlideText::tr("Add...")));
    buttons->addWidget(makeButton(SlideText::tr("Remove")));
    buttons->addStretch();
    never->addLayout(buttons);
    layout->addWidget(group(SlideText::tr("Fonts never embedded"), never));
    layout->addStretch();
    return page;
}

QWidget *colorPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group(SlideText::tr("Color model"),
        column({ makeRadio(SlideText::tr("RGB color, for screens"), true),
            makeRadio(SlideText::tr("CMYK color, for printing presses"), false),
            makeRadio(SlideText::tr("Grayscale"), false),
            makeRadio(SlideText::tr("Black and white"), false) })));
    QFormLayout *profile = form();
    profile->addRow(SlideText::tr("Color profile:"), makeCombo({ SlideText::tr("Standard RGB") }));
    profile->addRow(
        QString(), makeCheck(SlideText::tr("Keep the colors the document asks for"), true));
    layout->addWidget(group(SlideText::tr("Color management"), profile));
    //: A group of settings for what is printed in black.
    layout->addWidget(group(SlideText::tr("Black"),
        column({ makeCheck(SlideText::tr("Print colored text in black"), false),
            makeCheck(SlideText::tr("Print colored lines in black"), false) })));
    layout->addStretch();
    return page;
}

// A password field, whose text shows as dots.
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
    top->addWidget(makeCheck(SlideText::tr("Protect the PDF file with passwords"), true));
    top->addStretch();
    top->addWidget(makeLabel(SlideText::tr("Encryption:")));
    //: An encryption method.
    top->addWidget(makeCombo({ SlideText::tr("256-bit AES") }));
    layout->addLayout(top);
    QFormLayout *passwords = form();
    passwords->addRow(SlideText::tr("Password to open the file:"), makePassword());
    passwords->addRow(SlideText::tr("Confirm the password:"), makePassword());
    passwords->addRow(SlideText::tr("Password to change the settings:"), makePassword());
    layout->addWidget(group(SlideText::tr("Passwords"), passwords));
    QFormLayout *allowed = form();
    //: What the readers of the PDF file may do: print it, in the quality chosen beside.
    allowed->addRow(new DroppedCheck(SlideText::tr("Printing"), comboBoxDrop),
        makeCombo({ SlideText::tr("High quality") }));
    allowed->addRow(makeCheck(SlideText::tr("Copying text and images"), true));
    allowed->addRow(makeCheck(SlideText::tr("Changing the document"), false));
    allowed->addRow(makeCheck(SlideText::tr("Filling in forms and signing"), true));
    layout->addWidget(group(SlideText::tr("Allow the readers"), allowed));
    layout->addStretch();
    return page;
}

QWidget *outputPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *saving = new QVBoxLayout;
    saving->addWidget(makeRadio(SlideText::tr("Ask for a file name and a folder each time"), true));
    saving->addWidget(makeRadio(SlideText::tr("Save automatically into this folder:"), false));
    auto *folder = new QHBoxLayout;
    folder->setContentsMargins(22, 0, 0, 0);
    folder->addWidget(makeEdit(
        QStringLiteral("%1/%2").arg(SlideText::tr("Documents"), SlideText::tr("Reports")), false));
    folder->addWidget(makeButton(SlideText::tr("Browse..."), false, false));
    saving->addLayout(folder);
    layout->addWidget(group(SlideText::tr("Saving"), saving));
    QFormLayout *naming = form();
    naming->addRow(
        SlideText::tr("Name the file after:"), makeCombo({ SlideText::tr("The document's name") }));
    naming->addRow(
        SlideText::tr("When the file exists:"), makeCombo({ SlideText::tr("Ask what to do") }));
    layout->addWidget(group(SlideText::tr("File name"), naming));
    layout->addWidget(group(SlideText::tr("After saving"),
        column({ makeCheck(SlideText::tr("Open the PDF file in the PDF viewer"), true),
            makeCheck(SlideText::tr("Show a notice when the file is ready"), true),
            makeCheck(SlideText::tr("Attach the file to a new e-mail"), false) })));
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
    names->addWidget(makeLabel(SlideText::tr("PDF printer"), Look::uiFont(14)));
    names->addWidget(makeLabel(SlideText::tr("Version %1").arg(QStringLiteral("4.2")),
        Look::uiFont(), Look::secondaryText));
    top->addLayout(names);
    top->addStretch();
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addWidget(
        makeParagraph(SlideText::tr("Folvane makes PDF files from any program that can print. "
                                    "Choose Folvane in the program's print "
                                    "dialog, print, and give the new PDF file a name.")));
    layout->addSpacing(6);
    layout->addWidget(makeParagraph(
        SlideText::tr("The settings on these tabs apply to every document printed to Folvane from "
                      "this computer. A program's own print dialog can change them for one "
                      "document.")));
    layout->addSpacing(12);
    auto *details = form();
    details->addRow(SlideText::tr("Printer name:"), makeLabel(QStringLiteral("Folvane")));
    details->addRow(SlideText::tr("Printer type:"), makeLabel(SlideText::tr("PDF printer")));
    //: A folder in the user's folders; %1 is the product's name.
    details->addRow(SlideText::tr("Settings folder:"),
        makeLabel(SlideText::tr("%1/Settings").arg(QStringLiteral("Folvane"))));
    layout->addWidget(group(SlideText::tr("Details"), details));
    layout->addStretch();
    // Roomy as the dialog's other buttons: their labels keep 10 pixels or more from the edges.
    QPushButton *restore = makeButton(SlideText::tr("Restore Default Settings"));
    restore->setMinimumWidth(restore->fontMetrics().horizontalAdvance(restore->text()) + 2 * 16);
    layout->addLayout(row({ restore }));
    return page;
}

void preferencesSlide(Scene &scene, int tab)
{
    // The dialog fills the slide: it opens from the Printers window in one lesson and from the
    // word processor's print dialog in another, and covers either.
    scene.addWindow(Preferences::dialog, SlideText::tr("Folvane Printing Preferences"),
        Glyph::FolvanePrinter, Scene::Focus::Active, Scene::Kind::Dialog);
    // French moves the edge between "Color" and "Security" (SlideGeometry::languagePlaces).
    const std::string language = SlideText::language.toStdString();
    QList<int> widths;
    for (const QRect &rect : Preferences::tabs)
        widths.append(inLanguage(rect, language).width());
    auto *tabs = scene.place(
        new FixedTabWidget(widths, Preferences::tabLabelRoom), Preferences::tabWidget);
    // The labels are in a small font, and leave Preferences::tabLabelRoom pixels or more on
    // either side: the tabs are narrow, and their labels may be shorter than the same words
    // elsewhere.
    const struct
    {
        const char *source;
        const char *comment;
    } titles[] = {
        //: 50 pixels: about 7 characters.
        QT_TRANSLATE_NOOP3("SlideText", "General", "printing preferences tab"),
        //: 60 pixels: about 8 characters.
        QT_TRANSLATE_NOOP3("SlideText", "Images", "printing preferences tab"),
        //: 53 pixels: about 7 characters.
        QT_TRANSLATE_NOOP3("SlideText", "Fonts", "printing preferences tab"),
        //: 40 pixels: about 5 characters.
        QT_TRANSLATE_NOOP3("SlideText", "Color", "printing preferences tab"),
        //: 46 pixels: about 6 characters.
        QT_TRANSLATE_NOOP3("SlideText", "Security", "printing preferences tab"),
        //: 41 pixels: about 5 characters.
        QT_TRANSLATE_NOOP3("SlideText", "Output", "printing preferences tab"),
        //: 42 pixels: about 5 characters.
        QT_TRANSLATE_NOOP3("SlideText", "About", "printing preferences tab"),
    };
    for (const auto &title : titles)
        tabs->addTab(new QWidget, SlideText::tr(title.source, title.comment));
    tabs->setCurrentIndex(tab);
    for (int i = 0; i < tabs->count(); ++i) {
        scene.expectAt(
            QString::fromLatin1(titles[i].source) + QStringLiteral(" tab"), tabs->tabBar(),
            [tabs, i] { return tabs->tabBar()->tabRect(i); },
            inLanguage(Preferences::tabs.at(static_cast<size_t>(i)), language));
    }

    const std::function<QWidget *()> pages[]
        = { [&] { return generalPage(scene); }, [&] { return imagesPage(scene); }, fontsPage,
              colorPage, securityPage, outputPage, aboutPage };
    scene.place(pages[tab](), pageArea);

    //: A button of 86 pixels: about 12 characters.
    QPushButton *ok = scene.place(makeButton(SlideText::tr("OK"), true), Preferences::okButton);
    scene.expectAt(QStringLiteral("OK button"), ok, Preferences::okButton);
    //: A button of 86 pixels: about 12 characters.
    scene.place(makeButton(SlideText::tr("Cancel")), Preferences::okButton.translated(92, 0));
    //: A button of 86 pixels: about 12 characters.
    scene.place(
        makeButton(SlideText::tr("Apply"), false, false), Preferences::okButton.translated(184, 0));
}

} // namespace

QList<SlideDrawing> preferencesSlides()
{
    QList<SlideDrawing> slides;
    for (int tab = 0; tab < 7; ++tab) {
        slides.append({ QChar(u'A' + tab) + QStringLiteral(".bmp"),
            [tab](Scene &scene) { preferencesSlide(scene, tab); } });
    }
    return slides;
}
