#include "Controls.h"
#include "Report.h"
#include "Scenes.h"
#include "SlideText.h"
#include "Slides.h"
#include "TextFit.h"
#include "slidedata/SlideGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

using namespace SlideGeometry;

constexpr int folderRowHeight = 22;
constexpr int indentRole = Qt::UserRole;

// A folder of the folder list, indented by its depth below the desktop.
class FolderDelegate : public RecordingItemDelegate
{
public:
    using RecordingItemDelegate::RecordingItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), folderRowHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        QStyleOptionViewItem shifted = option;
        shifted.rect.adjust(4 + 14 * index.data(indentRole).toInt(), 0, 0, 0);
        RecordingItemDelegate::paint(painter, shifted, index);
    }
};

// A small picture of the document's first page, as the dialog previews the PDF file.
class PagePreview : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        ReportPage page;
        page.resize(Page::sheet.width(), 760);
        QPixmap full(page.size());
        page.render(&full);
        const QPixmap small
            = full.scaled(size() - QSize(3, 3), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter p(this);
        p.fillRect(QRect(QPoint(3, 3), small.size()), QColor(0xa8, 0xb0, 0xba));
        p.drawPixmap(0, 0, small);
    }
};

// A field of the dialog's one column of fields, with its label on the left on the field's
// baseline: a field's text sits half a pixel lower in an odd height, and so does the label.
template <typename Field>
Field *placeField(Scene &scene, const QString &label, Field *field, const QRect &rect)
{
    constexpr int labelHeight = 16;
    scene.place(makeLabel(label),
        QRect(123, rect.top() + (rect.height() - labelHeight + 1) / 2, 64, labelHeight));
    return scene.place(field, rect);
}

void saveSlide(Scene &scene, bool folderListOpen)
{
    const WriterWindow writer = buildWriterWindow(scene, Scene::Focus::Inactive);
    scene.addWindow(Save::dialog, SlideText::tr("Folvane - Save PDF File"), Glyph::FolvanePrinter,
        Scene::Focus::Active, Scene::Kind::Dialog);
    scene.expectEdgesBetweenLines(QStringLiteral("the dialog"), Save::dialog, { writer.page });
    const QRect client = clientRect(Save::dialog);
    constexpr int headerHeight = 48;
    scene.place(
        new Fill(Qt::white), QRect(client.left(), client.top(), client.width(), headerHeight));
    scene.place(new Fill(QColor(0xc8, 0xcd, 0xd3)),
        QRect(client.left(), client.top() + headerHeight, client.width(), 1));
    scene.place(
        new GlyphView(Glyph::PdfDocument), QRect(client.left() + 12, client.top() + 8, 32, 32));
    //: The dialog's heading, one line of 380 pixels in a bold font.
    scene.place(makeLabel(SlideText::tr("Save the PDF file"), Look::uiFont(13, QFont::Bold)),
        QRect(client.left() + 54, client.top() + 6, 380, 18));
    //: One line of 390 pixels: about 70 characters.
    scene.place(makeLabel(SlideText::tr(
                    "Give the new PDF file a name and choose the folder to save it in.")),
        QRect(client.left() + 54, client.top() + 26, 390, 16));

    // The heading is as wide as its text, and leaves room for a rule right of it.
    //: A heading in a bold font, with at most 300 pixels.
    QLabel *heading = scene.place(
        makeLabel(SlideText::tr("Document information"), Look::uiFont(12, QFont::Bold)),
        QRect(123, 194, 200, 16));
    heading->adjustSize();
    heading->resize(std::min(heading->width(), 300), heading->height());
    const int ruleLeft = heading->geometry().right() + 9;
    scene.place(new Rule(QColor(0xc8, 0xcd, 0xd3)),
        QRect(ruleLeft, 194, Save::saveButton.right() + 1 - ruleLeft, 16));
    QList<QWidget *> fields;
    // The labels of the dialog's column of fields have 64 pixels, about 10 characters.
    const QString information[][2] = {
        //: A label of 64 pixels: about 10 characters.
        { SlideText::tr("Title:"), SlideText::tr("Riverside Community Library") },
        //: A label of 64 pixels: about 10 characters.
        { SlideText::tr("Author:"), SlideText::tr("Library committee") },
        //: A label of 64 pixels: about 10 characters.
        { SlideText::tr("Subject:"), SlideText::tr("Annual report") },
        //: A label of 64 pixels: about 10 characters.
        { SlideText::tr("Keywords:"), SlideText::tr("library, members, report") },
    };
    QRect field = Save::titleField;
    for (const auto &[label, text] : information) {
        fields << placeField(scene, label, makeEdit(text), field);
        field.translate(0, Save::fieldPitch);
    }
    scene.place(new PagePreview, QRect(484, Save::titleField.top(), 74, 102));

    //: A label of 64 pixels: about 10 characters.
    fields << placeField(scene, SlideText::tr("File name:"),
        makeEdit(SlideText::tr("Annual report.pdf")), QRect(190, 356, 272, 24));
    //: The file's type; a label of 64 pixels: about 10 characters.
    fields << placeField(scene, SlideText::tr("Type:", "file"),
        makeCombo({ SlideText::tr("PDF document (*.pdf)") }), QRect(190, 386, 272, 24));
    //: A check box of 272 pixels.
    fields << scene.place(
        makeCheck(SlideText::tr("Open the PDF file after saving"), true), QRect(190, 421, 272, 18));
    //: A label of 64 pixels: about 10 characters.
    QComboBox *folder = placeField(scene, SlideText::tr("Folder:"),
        makeIconCombo(Glyph::Folder, SlideText::tr("Reports")), Save::folderBox);
    scene.expectAt(QStringLiteral("Folder box"), folder, Save::folderBox);

    //: A button of 90 pixels: about 12 characters.
    QPushButton *save = scene.place(makeButton(SlideText::tr("Save"), true), Save::saveButton);
    scene.expectAt(QStringLiteral("Save button"), save, Save::saveButton);
    //: A button of 90 pixels: about 12 characters.
    scene.place(makeButton(SlideText::tr("Cancel")), Save::saveButton.translated(0, 30));

    if (folderListOpen) {
        scene.addShadow(Save::folderList);
        auto *list = scene.place(new QListWidget, Save::folderList);
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette framed = list->palette();
        framed.setColor(QPalette::WindowText, QColor(0x5a, 0x63, 0x6e));
        list->setPalette(framed);
        list->setItemDelegate(new FolderDelegate(list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setIconSize(QSize(16, 16));
        struct Folder
        {
            QString name;
            Glyph glyph;
            int depth;
        };
        const Folder folders[] = { { SlideText::tr("Desktop"), Glyph::Desktop, 0 },
            { SlideText::tr("Home"), Glyph::Home, 1 },
            { SlideText::tr("Documents"), Glyph::OpenFolder, 2 },
            { SlideText::tr("Letters"), Glyph::Folder, 3 },
            { SlideText::tr("Reports"), Glyph::Folder, 3 },
            { SlideText::tr("Pictures"), Glyph::Folder, 2 },
            { SlideText::tr("USB drive"), Glyph::Drive, 0 } };
        for (const Folder &entry : folders) {
            auto *item = new QListWidgetItem(glyphIcon(entry.glyph), entry.name, list);
            item->setData(indentRole, entry.depth);
        }
        QListWidgetItem *chosen = list->item(4);
        chosen->setSelected(true);
        scene.expectAt(
            QStringLiteral("Chosen folder"), list->viewport(),
            [=] { return list->visualItemRect(chosen); }, Save::chosenFolder);
        // The open list hides whole fields: its edges keep clear of those it leaves in sight.
        scene.expectThat([&scene, fields] {
            for (const QWidget *shown : fields) {
                const QRect at(shown->mapTo(&scene, QPoint(0, 0)), shown->size());
                if (Save::folderList.intersects(at.adjusted(-2, -2, 2, 2))
                    && !Save::folderList.contains(at))
                    return QStringLiteral("the folder list cuts a field at (%1, %2)")
                        .arg(at.x())
                        .arg(at.y());
            }
            return QString();
        });
    }
}

} // namespace

QList<SlideDrawing> saveSlides()
{
    return {
        { QStringLiteral("14.bmp"), [](Scene &scene) { saveSlide(scene, false); } },
        { QStringLiteral("15.bmp"), [](Scene &scene) { saveSlide(scene, true); } },
    };
}
