#include "Controls.h"
#include "Report.h"
#include "Scenes.h"
#include "SlideGeometry.h"
#include "Slides.h"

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
class FolderDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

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
        QStyledItemDelegate::paint(painter, shifted, index);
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

QImage saveSlide(const QString &name, bool folderListOpen)
{
    Scene scene(name);
    const WriterWindow writer = buildWriterWindow(scene, Scene::Focus::Inactive);
    scene.addWindow(Save::dialog, QStringLiteral("Folvane - Save PDF File"), Glyph::FolvanePrinter,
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
    scene.place(makeLabel(QStringLiteral("Save the PDF file"), Look::uiFont(13, QFont::Bold)),
        QRect(client.left() + 54, client.top() + 6, 380, 18));
    scene.place(makeLabel(QStringLiteral(
                    "Give the new PDF file a name and choose the folder to save it in.")),
        QRect(client.left() + 54, client.top() + 26, 390, 16));

    QLabel *heading = scene.place(
        makeLabel(QStringLiteral("Document information"), Look::uiFont(12, QFont::Bold)),
        QRect(123, 194, 200, 16));
    heading->adjustSize();
    const int ruleLeft = heading->geometry().right() + 9;
    scene.place(new Rule(QColor(0xc8, 0xcd, 0xd3)),
        QRect(ruleLeft, 194, Save::saveButton.right() + 1 - ruleLeft, 16));
    QList<QWidget *> fields;
    const char *const information[][2]
        = { { "Title:", "Riverside Community Library" }, { "Author:", "Library committee" },
              { "Subject:", "Annual report" }, { "Keywords:", "library, members, report" } };
    QRect field = Save::titleField;
    for (const auto &[label, text] : information) {
        fields << placeField(
            scene, QString::fromLatin1(label), makeEdit(QString::fromLatin1(text)), field);
        field.translate(0, Save::fieldPitch);
    }
    scene.place(new PagePreview, QRect(484, Save::titleField.top(), 74, 102));

    fields << placeField(scene, QStringLiteral("File name:"),
        makeEdit(QStringLiteral("Annual report.pdf")), QRect(190, 356, 272, 24));
    fields << placeField(scene, QStringLiteral("Type:"), makeCombo({ "PDF document (*.pdf)" }),
        QRect(190, 386, 272, 24));
    fields << scene.place(makeCheck(QStringLiteral("Open the PDF file after saving"), true),
        QRect(190, 421, 272, 18));
    QComboBox *folder = placeField(scene, QStringLiteral("Folder:"),
        makeIconCombo(Glyph::Folder, QStringLiteral("Reports")), Save::folderBox);
    scene.expectAt(QStringLiteral("Folder box"), folder, Save::folderBox);

    QPushButton *save = scene.place(makeButton(QStringLiteral("Save"), true), Save::saveButton);
    scene.expectAt(QStringLiteral("Save button"), save, Save::saveButton);
    scene.place(makeButton(QStringLiteral("Cancel")), Save::saveButton.translated(0, 30));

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
            const char *name;
            Glyph glyph;
            int depth;
        };
        const Folder folders[] = { { "Desktop", Glyph::Desktop, 0 }, { "Home", Glyph::Home, 1 },
            { "Documents", Glyph::OpenFolder, 2 }, { "Letters", Glyph::Folder, 3 },
            { "Reports", Glyph::Folder, 3 }, { "Pictures", Glyph::Folder, 2 },
            { "USB drive", Glyph::Drive, 0 } };
        for (const Folder &entry : folders) {
            auto *item = new QListWidgetItem(
                glyphIcon(entry.glyph), QString::fromLatin1(entry.name), list);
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
    return scene.picture();
}

} // namespace

QList<SlideDrawing> saveSlides()
{
    return {
        { QStringLiteral("14.bmp"), [](const QString &name) { return saveSlide(name, false); } },
        { QStringLiteral("15.bmp"), [](const QString &name) { return saveSlide(name, true); } },
    };
}
