/*
 * Builds one HTML page that holds a whole lesson: its pictures, texts and practice data.
 * lessonPageContent() collects the words, rectangles and clicks; LessonPageWriter then receives
 * the frames in time order and keeps only what changed in each, as patches stored once and named
 * by their index. finish() packs the patches onto WebP sheets, writes everything as JSON into the
 * page template and, if asked, wraps the page in a SCORM package. Pointer placements must have
 * arrived before finish(), because the practice data is worked out from them and the frames
 * together.
 */
#include "exporter/LessonPage.h"

#include "exporter/LessonPageTemplate.h"
#include "lessons/LessonPlan.h"
#include "platform/Application.h"
#include "platform/BitmapFile.h"
#include "primitives/Stage.h"
#include "slidedata/PracticeMenus.h"
#include "slidedata/SlideControls.h"
#include "slidedata/SlideGeometry.h"
#include "slidedata/SlideWords.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <webp/encode.h>

#include <algorithm>
#include <cstring>

namespace {

// The page's own words: its buttons, markers and help, by the key the script knows them by.
struct PageText
{
    const char *key;
    const char *context;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks a text for translation; the lookup happens in lessonPageContent().
// The last entry is not marked here, so it has to match a source text of the TForm1 context letter
// for letter to be translated.
constexpr PageText pageTexts[] = {
    { "play", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Play") },
    { "pause", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Pause") },
    { "previous", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Previous step") },
    { "next", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Next step") },
    { "start", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Lesson start") },
    { "practise", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Try it yourself") },
    { "showMe", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Show me") },
    { "captions", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Captions") },
    { "controls", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Lesson controls") },
    { "stepOf", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Step %1 of %2") },
    { "paused", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "Paused") },
    { "hint", "LessonPage", QT_TRANSLATE_NOOP("LessonPage", "%1 H or Show me shows the way.") },
    { "finished", "LessonPage",
        QT_TRANSLATE_NOOP(
            "LessonPage", "Lesson finished. T or Try it yourself lets you make its clicks.") },
    { "keys", "LessonPage",
        QT_TRANSLATE_NOOP("LessonPage",
            "Keys: Space or P pauses and goes on, Left and Right step, Home goes to the start, C "
            "shows the captions, T tries it yourself at the end.") },
    { "practiceKeys", "LessonPage",
        QT_TRANSLATE_NOOP("LessonPage",
            "Make the clicks the lesson asks for, or Tab to a control of the slide and press Enter "
            "(Shift+F10 for a right click); H shows the way.") },
    { "result", "TForm1", "You did %1 of %2 steps by yourself." },
};

QString clickName(PracticeTargets::Click click)
{
    switch (click) {
    case PracticeTargets::Click::Right:
        return QStringLiteral("right");
    case PracticeTargets::Click::Left:
        break;
    }
    return QStringLiteral("left");
}

// The control's role, as the page's markup names it.
QString ariaRole(SlideControls::Role role)
{
    // The switch has no default, so a compiler can warn when a role is added without a case; the
    // return after it serves values outside the enumeration.
    switch (role) {
    case SlideControls::Role::Icon:
        return QStringLiteral("img");
    case SlideControls::Role::ListItem:
        return QStringLiteral("listitem");
    case SlideControls::Role::Menu:
    case SlideControls::Role::MenuItem:
        return QStringLiteral("menuitem");
    case SlideControls::Role::Tab:
        return QStringLiteral("tab");
    case SlideControls::Role::Button:
        return QStringLiteral("button");
    case SlideControls::Role::ComboBox:
        return QStringLiteral("combobox");
    }
    return QStringLiteral("button");
}

// The smallest rectangle holding every pixel in which `a` and `b` differ (both 32-bit, the same
// size); empty when they are alike.
QRect changedBox(const QImage &a, const QImage &b)
{
    // The first pass compares whole rows to find the top and bottom; the second looks at single
    // pixels, and only in the rows between them.
    int top = -1;
    int bottom = -1;
    const qsizetype rowBytes = qsizetype(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(rowBytes)) != 0) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    if (top < 0)
        return {};
    // Both limits start outside the picture, so the first differing row sets them, and later rows
    // are searched only outside the limits found so far. With a width of 10, a row differing at 4
    // and 6 gives left 4 and right 6; a next row differing at 2 and 5 moves left to 2 and leaves
    // right at 6.
    int left = a.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < left; ++x) {
            if (rowA[x] != rowB[x]) {
                left = x;
                break;
            }
        }
        for (int x = a.width() - 1; x > right; --x) {
            if (rowA[x] != rowB[x]) {
                right = x;
                break;
            }
        }
    }
    // Both corners belong to the rectangle: left 2 and right 6 make a width of 5.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The sheet as a lossless WebP: exact pixels, which every current browser decodes.
QByteArray losslessWebP(const QImage &sheet)
{
    WebPConfig config;
    WebPPicture picture;
    // Both calls fail when the library's ABI does not fit the header this was compiled with.
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw Exception(QStringLiteral("libwebp version mismatch"));
    // In lossless mode `quality` sets the effort spent on compressing, not the fidelity, and a low
    // `method` favours speed over size.
    config.lossless = 1;
    config.method = 1;
    config.quality = 50;
    config.exact = 1;
    // The lossless encoder works on ARGB pixels, so the import below must fill those and not the
    // YUV planes.
    picture.use_argb = 1;
    picture.width = sheet.width();
    picture.height = sheet.height();
    WebPMemoryWriter memory;
    WebPMemoryWriterInit(&memory);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &memory;
    // BGRX is the byte order of a 32-bit QImage on a little-endian machine; the fourth byte is
    // ignored.
    const bool encoded
        = WebPPictureImportBGRX(&picture, sheet.constBits(), static_cast<int>(sheet.bytesPerLine()))
        && WebPEncode(&config, &picture);
    // The bytes are copied out before the memory writer is cleared, since clearing frees its
    // buffer. Both clean-up calls come before the throw, so a failed encoding releases its memory
    // too.
    QByteArray bytes;
    if (encoded)
        bytes = QByteArray(reinterpret_cast<const char *>(memory.mem), qsizetype(memory.size));
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&memory);
    if (!encoded)
        throw Exception(QStringLiteral("cannot encode the page's pictures"));
    return bytes;
}

QString escapedHtml(QString text)
{
    // The ampersand goes first: replaced later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
}

QJsonArray rectArray(const QRect &rect)
{
    return { rect.x(), rect.y(), rect.width(), rect.height() };
}

// A slide's picture among the slides of `language`.
QImage slidePicture(const QString &language, std::string_view name)
{
    return readBitmap(
        Stage::slideFileFor(language, QString::fromUtf8(name.data(), qsizetype(name.size()))));
}

} // namespace

PageContent lessonPageContent(const ExportLesson &lesson, const QString &language)
{
    // The title and the page's texts come from the translators installed at the moment of the
    // call, so those for `language` must be installed before it.
    PageContent content;
    content.language = language;
    content.name = QString::fromUtf8(lesson.name.data(), qsizetype(lesson.name.size()));
    content.title = QCoreApplication::translate("TForm1",
        (QByteArray("Folvane ") + QByteArray(lesson.title.data(), qsizetype(lesson.title.size())))
            .constData());
    const LessonPlan &plan = planOf(lesson);
    // The rectangles of the targets, the slide controls and the menu items are all asked for in
    // this one language.
    const std::string place = Stage::slideLanguageFor(language).toStdString();
    // Runs in parallel with content.controls: a target's index here is its index there, which the
    // clicks below rely on. The two must be appended to together.
    QList<const PracticeTargets::Target *> controls;
    QStringList slides;
    for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
        const LessonSteps::Step &step = lesson.steps[i];
        const QString slide = LessonSteps::toQString(step.slide);
        content.steps.append({ int(plan.stepStarts[qsizetype(i)].count()),
            LessonSteps::tr(step.line), slide, SlideWords::slideText(slide) });
        for (const PracticeTargets::Target *target : PracticeTargets::targets) {
            if (target->slide == step.slide && !controls.contains(target)) {
                controls.append(target);
                content.controls.append(
                    { slide, PracticeTargets::placeIn(*target, place), clickName(target->click) });
            }
        }
        // Several steps may show the same slide; its controls are listed once, at its first step.
        if (slides.contains(slide))
            continue;
        slides.append(slide);
        for (const SlideControls::Control &control : SlideControls::controls) {
            if (SlideControls::shows(control, step.slide)) {
                content.slideControls.append({ slide, SlideControls::nameOf(control),
                    ariaRole(control.role), SlideGeometry::inLanguage(control.rect, place) });
            }
        }
    }
    for (const QString &slide : std::as_const(slides)) {
        const std::string name = slide.toStdString();
        const std::string_view plain = PracticeMenus::inPractice(name);
        // A slide that stands for itself in practice has no other picture to take plain items
        // from.
        if (plain == name)
            continue;
        const QImage plainPicture = slidePicture(language, plain);
        for (const PracticeMenus::Item &item : PracticeMenus::items) {
            if (item.plain != plain)
                continue;
            // Both pictures are cut at the same rectangle, so an item's plain and highlighted
            // versions have the same size and can take each other's place.
            const QRect rect = SlideGeometry::inLanguage(item.rect, place);
            content.menuItems.append({ slide, rect, plainPicture.copy(rect),
                slidePicture(language, item.highlightedOn).copy(rect) });
        }
    }
    // plan.clickEnds and lesson.clicks are parallel. The end point is moved from window points to
    // points of the slide, the form in which practice() looks for it among the placements. The
    // control's index is -1 when the target is on none of the lesson's slides.
    for (qsizetype i = 0; i < plan.clickEnds.size(); ++i) {
        const PracticeSteps::ClickStep &click = lesson.clicks[std::size_t(i)];
        content.clicks.append({ click.step, plan.clickEnds[i].point - SlideGeometry::slideOrigin,
            int(controls.indexOf(click.target)), PracticeTargets::tr(click.target->words) });
    }
    // Qt's widgets read "&" as the mark of a shortcut letter; the page would show it, so it is
    // removed.
    for (const PageText &text : pageTexts) {
        content.texts.insert(QLatin1String(text.key),
            QCoreApplication::translate(text.context, text.text).remove(u'&'));
    }
    return content;
}

QRect LessonPageWriter::pictureArea(int scale)
{
    // In device pixels: a scale of 2 gives 6, 4, 1336 x 1066.
    return QRect(3 * scale, 2 * scale, 668 * scale, 533 * scale);
}

LessonPageWriter::LessonPageWriter(
    const QByteArray &path, const QString &shownPath, PageContent content, int scale)
    : m_output(path, shownPath, StagedOutput::Kind::File)
    , m_content(std::move(content))
    , m_scale(scale)
    , m_area(pictureArea(scale))
{
    // The items' patches join the frames' patches in one list and so end up on the same sheets.
    // The slides are enlarged by the page's scale to match the frames' pixels, while item.rect
    // stays in unscaled slide points.
    for (const PageContent::MenuItem &item : std::as_const(m_content.menuItems)) {
        const auto patch = [&](const QImage &pixels) {
            const QImage scaled = pixels.scaled(pixels.size() * scale);
            return patchOf(scaled, scaled.rect());
        };
        m_menuItems.append({ item.slide, item.rect, patch(item.plain), patch(item.highlighted) });
    }
}

void LessonPageWriter::add(const QImage &frame, int startMs)
{
    // With the same image given twice, no pointer is told apart: whatever pointer the frame shows
    // is part of the picture.
    addPicture({ frame, frame }, startMs);
}

// Returns the number of a patch, storing the pixels only when they are new. Numbers are positions
// in m_patches, so entries must not be removed or reordered once handed out. The picture must have
// four bytes a pixel.
int LessonPageWriter::patchOf(const QImage &picture, const QRect &box)
{
    const QImage patch = picture.copy(box);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The box counts too, so equal pixels at another place get a patch of their own. A box of 4 x
    // 3 at (10, 20) enters the hash as its corners 10, 20, 13, 22.
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&box), sizeof(int) * 4));
    for (int y = 0; y < patch.height(); ++y)
        hash.addData(QByteArrayView(
            reinterpret_cast<const char *>(patch.constScanLine(y)), qsizetype(patch.width()) * 4));
    const QByteArray key = hash.result();
    const auto known = m_patchIds.constFind(key);
    if (known != m_patchIds.constEnd() && m_patches[*known].size() == patch.size())
        return *known;
    m_patches.append(patch);
    m_patchIds.insert(key, int(m_patches.size() - 1));
    return int(m_patches.size() - 1);
}

void LessonPageWriter::pointerPlaced(QPoint windowPoint, int atMs)
{
    // The area's corner divided by the scale is (3, 2) at every scale, so the window point (103,
    // 52) is kept as (100, 50). The point stays in unscaled units, unlike the positions of
    // patches.
    m_placements.append({ windowPoint - m_area.topLeft() / m_scale, atMs });
}

void LessonPageWriter::addPicture(const LessonPicture &picture, int startMs)
{
    // Cropping comes first so that only the kept part is converted. The 32-bit format is what
    // changedBox() and patchOf() read.
    const QImage shown = picture.frame.copy(m_area).convertToFormat(QImage::Format_RGB32);
    const QImage bare = picture.withoutPointer.isNull()
        ? shown
        : picture.withoutPointer.copy(m_area).convertToFormat(QImage::Format_RGB32);
    Frame frame { startMs, {}, std::nullopt };
    // The first frame carries the whole picture; each later one only what differs from the picture
    // before it. The comparison is between pictures without the pointer, so a frame in which only
    // the pointer moved has no changes, which practice() uses to recognise a motion.
    const QRect changed = m_lastBare.isNull() ? bare.rect() : changedBox(bare, m_lastBare);
    if (!changed.isEmpty())
        frame.changes.append({ patchOf(bare, changed), changed.topLeft() });
    // The pointer's patch holds the background inside its box as well, so the same pointer over
    // other pixels is another patch. A frame without a visible pointer leaves it unset.
    const QRect pointer = changedBox(shown, bare);
    if (!pointer.isEmpty())
        frame.pointer = Placed { patchOf(shown, pointer), pointer.topLeft() };
    // Frames build on each other: the picture at one frame is made of the changes of all frames up
    // to it, while its pointer belongs to that frame alone.
    m_frames.append(frame);
    m_lastBare = bare;
}

// Where the page asks for each click: where the lesson's motion in the click's step (or at the
// next step's start, where the next slide follows the motion at once) ends on the target, as in
// the window. While asking, the page shows the picture on screen before that moment; the way is
// shown by the frames of the motion on that picture, up to its end.
QJsonObject LessonPageWriter::practice() const
{
    QJsonArray asks;
    for (const PageContent::Click &click : m_content.clicks) {
        // Step starts are compared directly with the times of placements and frames, so all three
        // must be on the same clock. The last step has no successor and runs to the start of the
        // last frame.
        const int from = m_content.steps[click.step].startMs;
        const int to = click.step + 1 < m_content.steps.size()
            ? m_content.steps[click.step + 1].startMs
            : m_frames.last().startMs;
        // Takes the first placement exactly on the click's end point, with both ends of the step's
        // time included. One at the very start of the next step still counts.
        const auto placed
            = std::find_if(m_placements.begin(), m_placements.end(), [&](const auto &p) {
                  return p.first == click.end && p.second >= from && p.second <= to;
              });
        // Without such a placement the page could not tell when to ask, so the export fails; the
        // message counts steps from 1.
        if (placed == m_placements.end()) {
            throw Exception(
                QStringLiteral("the lesson's pointer does not reach the click of step %1")
                    .arg(click.step + 1));
        }
        const int at = placed->second;
        // Finds the last frame that starts strictly before the moment. With frames at 0, 400, 440
        // and 480 ms and the moment at 480, that is frame 2.
        qsizetype shown = 0;
        while (shown + 1 < m_frames.size() && m_frames[shown + 1].startMs < at)
            ++shown;
        // Goes back over frames that only moved the pointer and stops at the one that brought the
        // picture, at the step's start or where no pointer was shown. In the same example, with
        // the step starting at 400 and frame 1 bringing its slide, the way begins at frame 1:
        // frame 2 has no changes, frame 1 has.
        qsizetype wayFrom = shown;
        while (wayFrom > 0 && m_frames[wayFrom].changes.isEmpty()
            && m_frames[wayFrom - 1].startMs >= from && m_frames[wayFrom - 1].pointer)
            --wayFrom;
        // The motion's end, when a frame shows it on the same picture.
        qsizetype wayTo = shown;
        // Frame 3, starting at exactly 480, is added to the way only if it leaves the picture
        // alone; a frame that already brings the next slide would give the answer away.
        if (shown + 1 < m_frames.size() && m_frames[shown + 1].startMs == at
            && m_frames[shown + 1].changes.isEmpty() && m_frames[shown + 1].pointer)
            wayTo = shown + 1;
        asks.append(QJsonObject {
            { QStringLiteral("step"), click.step },
            { QStringLiteral("at"), at },
            { QStringLiteral("frame"), int(shown) },
            { QStringLiteral("wayFrom"), int(wayFrom) },
            { QStringLiteral("wayTo"), int(wayTo) },
            { QStringLiteral("control"), click.control },
            { QStringLiteral("words"), click.words },
        });
    }
    QJsonArray controls;
    // The order must stay that of m_content.controls, because each ask names its control by index.
    for (const PageContent::Control &control : m_content.controls) {
        controls.append(QJsonObject {
            { QStringLiteral("slide"), control.slide },
            { QStringLiteral("rect"), rectArray(control.rect) },
            { QStringLiteral("click"), control.click },
        });
    }
    QJsonArray slideControls;
    for (const PageContent::SlideControl &control : m_content.slideControls) {
        slideControls.append(QJsonObject {
            { QStringLiteral("slide"), control.slide },
            { QStringLiteral("name"), control.name },
            { QStringLiteral("role"), control.role },
            { QStringLiteral("rect"), rectArray(control.rect) },
        });
    }
    QJsonArray menuItems;
    // Taken from m_menuItems, which hold patch numbers, and not from the content's items, which
    // hold images.
    for (const MenuItem &item : m_menuItems) {
        menuItems.append(QJsonObject {
            { QStringLiteral("slide"), item.slide },
            { QStringLiteral("rect"), rectArray(item.rect) },
            { QStringLiteral("plain"), item.plain },
            { QStringLiteral("highlighted"), item.highlighted },
        });
    }
    return { { QStringLiteral("asks"), asks }, { QStringLiteral("controls"), controls },
        { QStringLiteral("slideControls"), slideControls },
        { QStringLiteral("menuItems"), menuItems } };
}

void LessonPageWriter::finish(int endMs)
{
    // page() and practice() read the first and last frame and rely on this check.
    if (m_frames.isEmpty())
        throw Exception(QStringLiteral("cannot write \"%1\": no frames").arg(m_output.shownPath()));
    m_output.write([&](QIODevice &file) {
        QByteArray bytes = page(endMs);
        if (m_content.scorm) {
            bytes = scormPackage(*m_content.scorm, { m_content.name, m_content.title }, bytes,
                QDateTime::currentDateTime());
        }
        // The size is that of the finished output, package included.
        m_size = bytes.size();
        return writeWhole(file, bytes.constData(), bytes.size());
    });
    // Reached only when the writing did not throw, so a failed page or encoding leaves the output
    // uncommitted.
    m_output.commit();
}

QByteArray LessonPageWriter::page(int endMs) const
{
    // The patches on sheets as wide as the picture, in shelves of the tallest first. The first
    // picture has a sheet of its own, which the page decodes and shows first; the others are
    // short enough for the browser to decode them side by side.
    constexpr int sheetHeight = 2048;
    // The first frame's picture and, if it shows one, its pointer: all the page needs to draw its
    // opening view.
    QList<int> first;
    for (const Placed &change : m_frames.first().changes)
        first.append(change.patch);
    if (m_frames.first().pointer)
        first.append(m_frames.first().pointer->patch);
    QList<int> order;
    for (int id = 0; id < m_patches.size(); ++id) {
        if (!first.contains(id))
            order.append(id);
    }
    // Tallest first keeps patches of similar height on one shelf and so wastes little space. The
    // stable sort leaves equal heights in the order of their numbers, so the same patches always
    // pack the same way.
    std::stable_sort(order.begin(), order.end(),
        [&](int a, int b) { return m_patches[a].height() > m_patches[b].height(); });
    order = first + order;
    // Indexed by patch number, not by packing order, so the numbers in frames and menu items stay
    // valid however the patches are sorted.
    QList<QJsonArray> placed(m_patches.size());
    QList<QList<std::pair<int, QPoint>>> sheets(1);
    QList<int> heights(1, 0);
    int x = 0;
    int shelfTop = 0;
    int shelfHeight = 0;
    for (int id : order) {
        const QSize size = m_patches[id].size();
        // On a sheet 668 wide, patches of 400 x 50, 300 x 40 and 200 x 30 go to (0, 0), then (0,
        // 50), since 400 + 300 is too wide, then (300, 50). The sheet needs 90 rows.
        if (x + size.width() > m_area.width()) {
            shelfTop += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        // True at the first patch that is not part of the opening view: it opens a new sheet even
        // when there is room left.
        const bool afterFirst = id == order.value(first.size()) && !sheets.last().isEmpty();
        if (shelfTop + size.height() > sheetHeight || afterFirst) {
            sheets.append(QList<std::pair<int, QPoint>>());
            heights.append(0);
            shelfTop = 0;
            x = 0;
            shelfHeight = 0;
        }
        sheets.last().append({ id, QPoint(x, shelfTop) });
        // The sheet's index, then the patch's place and size on it, in device pixels.
        placed[id] = { int(sheets.size() - 1), x, shelfTop, size.width(), size.height() };
        heights.last() = std::max(heights.last(), shelfTop + size.height());
        x += size.width();
        shelfHeight = std::max(shelfHeight, size.height());
    }
    QJsonArray sheetData;
    for (qsizetype s = 0; s < sheets.size(); ++s) {
        // A height of 0 would make a null image, hence at least one row.
        QImage sheet(m_area.width(), std::max(heights[s], 1), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        for (const auto &[id, at] : sheets[s]) {
            const QImage &patch = m_patches[id];
            // Rows are copied one by one because sheet and patch have different row lengths; the
            // offset is four bytes a pixel.
            for (int y = 0; y < patch.height(); ++y)
                std::memcpy(sheet.scanLine(at.y() + y) + at.x() * 4, patch.constScanLine(y),
                    size_t(patch.width()) * 4);
        }
        // The sheets' order here is what the index in each patch's place refers to.
        sheetData.append(QString::fromLatin1(losslessWebP(sheet).toBase64()));
    }
    QJsonArray patches;
    for (const QJsonArray &place : placed)
        patches.append(place);

    // Each frame: its start, its changes as patch, x, y in turn, and its pointer's patch, x, y.
    QJsonArray frames;
    for (const Frame &frame : m_frames) {
        QJsonArray changes;
        for (const Placed &change : frame.changes) {
            // Patch 7 at (10, 20) and patch 9 at (0, 0) become the flat list 7, 10, 20, 9, 0, 0.
            for (int value : { change.patch, change.at.x(), change.at.y() })
                changes.append(value);
        }
        QJsonArray entry { frame.startMs, changes };
        // The pointer is appended as one nested array, so an entry has three elements with a
        // pointer and two without: [440, [], [12, 300, 200]] is a frame that only moves the
        // pointer.
        if (frame.pointer)
            entry += QJsonArray { frame.pointer->patch, frame.pointer->at.x(),
                frame.pointer->at.y() };
        frames.append(entry);
    }
    QJsonArray steps;
    for (const PageContent::Step &step : m_content.steps) {
        steps.append(QJsonObject { { QStringLiteral("start"), step.startMs },
            { QStringLiteral("line"), step.line }, { QStringLiteral("slide"), step.slide },
            { QStringLiteral("picture"), step.picture } });
    }
    const QJsonObject lesson {
        { QStringLiteral("title"), m_content.title },
        { QStringLiteral("scale"), m_scale },
        { QStringLiteral("width"), m_area.width() },
        { QStringLiteral("height"), m_area.height() },
        { QStringLiteral("end"), endMs },
        { QStringLiteral("sheets"), sheetData },
        { QStringLiteral("patches"), patches },
        { QStringLiteral("frames"), frames },
        { QStringLiteral("steps"), steps },
        { QStringLiteral("practice"), practice() },
        { QStringLiteral("texts"), m_content.texts },
        { QStringLiteral("captions"), m_content.captions },
        { QStringLiteral("scorm"),
            m_content.scorm ? QJsonValue(editionName(*m_content.scorm)) : QJsonValue() },
    };
    // Inside a script element: no "</script>" may appear, so no '<' at all.
    QByteArray json = QJsonDocument(lesson).toJson(QJsonDocument::Compact);
    // In JSON a "<" can occur only inside a string, where this escape means the same character, so
    // the script reads the texts back unchanged.
    json.replace("<", "\\u003c");

    QString html = QString::fromUtf8(lessonPageTemplate);
    // The markup wants a hyphen in language tags: "en_XA" becomes "en-XA".
    html.replace(
        QStringLiteral("@LANG@"), escapedHtml(QString(m_content.language).replace(u'_', u'-')));
    html.replace(QStringLiteral("@TITLE@"), escapedHtml(m_content.title));
    html.replace(QStringLiteral("@NOSCRIPT@"),
        escapedHtml(QCoreApplication::translate("LessonPage",
            "This lesson plays in the browser with JavaScript, which is turned off here. Turn it "
            "on and open the page again.")));
    // Looked up after the other markers are filled in, since their texts shift its position. The
    // JSON is joined in as bytes and never searched, so marker-like text in a caption stays as it
    // is, and the large data is not converted to UTF-16 and back. The 6 is the length of the
    // marker.
    const qsizetype data = html.indexOf(QStringLiteral("@DATA@"));
    return html.left(data).toUtf8() + json + html.mid(data + 6).toUtf8();
}
