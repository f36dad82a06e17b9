/*
 * Builds a slide out of real widgets, checks that they ended up where they were expected, and
 * paints them into an image. Windows, shadows and controls are children of the scene, stacked in
 * the order they are placed, while popups and checks are only recorded. picture() then shows the
 * scene unseen, lets it lay itself out, runs the recorded checks and paints, with the popups last.
 * Misplacements throw, but texts that do not fit are collected for textsThatDoNotFit(), which has
 * something to report only after picture().
 */
#include "Chrome.h"

#include "Look.h"
#include "PracticeCheck.h"
#include "slidedata/SlideGeometry.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

#include <algorithm>
#include <stdexcept>

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The gradient runs in the painter's coordinates, so top and bottom must be those of the shape
// being filled.
QLinearGradient vertical(int top, int bottom, const QColor &from, const QColor &to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// The frame and title bar of a window, painted by hand: the title bar is what the desktop draws,
// not a widget.
class WindowFrame : public QWidget
{
public:
    WindowFrame(
        const QString &title, Glyph icon, Scene::Focus focus, Scene::Kind kind, QWidget *parent)
        : QWidget(parent)
        , m_title(title)
        , m_icon(icon)
        , m_active(focus == Scene::Focus::Active)
        , m_kind(kind)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        using namespace SlideGeometry;
        QPainter p(this);
        const QRect all = rect();
        p.fillRect(all, m_active ? Look::frameFill : Look::frameFill.lighter(104));
        p.setPen(m_active ? Look::frameOutline : Look::frameOutline.lighter(160));
        // A one-pixel pen draws one pixel beyond a rectangle's width and height, hence the
        // shrinking by 1.
        p.drawRect(all.adjusted(0, 0, -1, -1));

        const QRect title(frameBorder, frameBorder, width() - 2 * frameBorder, titleBarHeight);
        p.fillRect(title,
            vertical(title.top(), title.bottom(),
                m_active ? Look::activeTitleTop : Look::inactiveTitleTop,
                m_active ? Look::activeTitleBottom : Look::inactiveTitleBottom));
        paintGlyph(p, m_icon, QRectF(title.left() + 5, title.top() + 4, 16, 16));
        p.setFont(Look::titleFont());
        p.setPen(m_active ? QColor(Qt::white) : QColor(0xf4, 0xf6, 0xf9));
        const int buttons = m_kind == Scene::Kind::MainWindow ? 3 : 1;
        // The text starts after the icon, which ends at 5 + 16 = 21, plus a gap of 6. On the right
        // it leaves 24 pixels for each button and 6 more: 78 for a main window, 30 for a dialog.
        const QRect text = title.adjusted(27, 0, -(buttons * 24 + 6), 0);
        drawText(p, text, Qt::AlignVCenter | Qt::AlignLeft, m_title, QStringLiteral("title bar"));

        const int buttonWidth = 22;
        // QRect::right() is the last pixel inside, so the + 1 makes the button end exactly 3
        // pixels before the title's last pixel.
        QRect button(
            title.right() - 3 - buttonWidth + 1, title.top() + 3, buttonWidth, titleBarHeight - 6);
        // The index is cast to CaptionButton, so the enumerators must keep their order from the
        // right edge leftwards. With one button, a dialog gets Close alone.
        for (int i = 0; i < buttons; ++i) {
            paintCaptionButton(p, button, static_cast<CaptionButton>(i));
            button.translate(-(buttonWidth + 2), 0);
        }

        const QRect client = SlideGeometry::clientRect(all);
        // Controls are not children of this frame but later siblings in the scene, so this fill
        // lies beneath them.
        p.fillRect(client, palette().window());
    }

private:
    // From the right edge of the title bar leftwards.
    enum class CaptionButton { Close, Maximize, Minimize };

    // Only the close button of an active window is red. The others are translucent white, so the
    // title bar's gradient shows through them. save() and restore() keep the pen, brush and
    // antialiasing from leaking into the next button.
    void paintCaptionButton(QPainter &p, const QRect &r, CaptionButton which) const
    {
        const bool close = which == CaptionButton::Close;
        QColor top = close && m_active ? QColor(0xd8, 0x6a, 0x5a)
                                       : QColor(255, 255, 255, m_active ? 70 : 90);
        QColor bottom = close && m_active ? QColor(0xb8, 0x3c, 0x2e)
                                          : QColor(255, 255, 255, m_active ? 25 : 40);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.setBrush(vertical(r.top(), r.bottom(), top, bottom));
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, 2));
        // center() rounds down for an even size: across 22 pixels it gives left + 10, and the
        // offset moves that to 11, the true middle.
        const QPoint c = r.center() + QPoint(1, 1);
        if (close) {
            p.setRenderHint(QPainter::Antialiasing);
            p.drawLine(QPointF(c.x() - 4, c.y() - 4), QPointF(c.x() + 3, c.y() + 3));
            p.drawLine(QPointF(c.x() + 3, c.y() - 4), QPointF(c.x() - 4, c.y() + 3));
        } else if (which == CaptionButton::Maximize) {
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(c.x() - 5, c.y() - 4, 9, 7);
            // A second line right under the top edge doubles it, like the title bar of a small
            // window.
            p.drawLine(c.x() - 5, c.y() - 3, c.x() + 4, c.y() - 3);
        } else {
            p.fillRect(c.x() - 5, c.y() + 2, 8, 2, Qt::white);
        }
        p.restore();
    }

    QString m_title;
    Glyph m_icon;
    bool m_active;
    Scene::Kind m_kind;
};

class Shadow : public QWidget
{
public:
    explicit Shadow(QWidget *parent)
        : QWidget(parent)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // addShadow() made this widget 6 pixels larger to the right and below. Taking them off
        // again gives back the rectangle that casts the shadow.
        paintShadow(p, rect().adjusted(0, 0, -6, -6));
    }
};

// Tabs of fixed widths and one height, whatever the label font.
class FixedTabBar : public QTabBar
{
    static constexpr int tabHeight = 24;

public:
    FixedTabBar(const QList<int> &widths, int labelRoom)
        : m_widths(widths)
        , m_labelRoom(labelRoom)
    {
        setFont(Look::tabFont());
        setDrawBase(true);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        // A tab beyond the end of the width list gets 80 pixels.
        return QSize(m_widths.value(index, 80), tabHeight);
    }
    // With the minimum equal to the hint, the layout has no room to squeeze a tab.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    // The style's shape with the label centred over the tab's full width: the style's own label
    // keeps margins that a narrow tab cannot spare. The tab's border takes a pixel on each side.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const auto paintTab = [&](int index) {
            QStyleOptionTab option;
            initStyleOption(&option, index);
            style()->drawControl(QStyle::CE_TabBarTabShape, &option, &p, this);
            const bool selected = option.state & QStyle::State_Selected;
            p.setPen(palette().windowText().color());
            // An unselected label sits one pixel lower than the selected one. The last argument
            // adds the border's pixel to the wanted room: a labelRoom of 4 asks for 5.
            drawText(p, option.rect.translated(0, selected ? 0 : 1), Qt::AlignCenter,
                tabText(index), QStringLiteral("tab"), 1 + m_labelRoom);
        };
        // The current tab is painted last so that its shape lies over its neighbours where they
        // overlap. Without any tab currentIndex() is -1, and nothing is left to paint.
        for (int i = 0; i < count(); ++i) {
            if (i != currentIndex())
                paintTab(i);
        }
        if (currentIndex() >= 0)
            paintTab(currentIndex());
    }

private:
    QList<int> m_widths;
    int m_labelRoom;
};

} // namespace

Scene::Scene(const QString &name)
    : m_name(name)
{
    // picture() has to show the scene to get a real layout; this attribute keeps it from appearing
    // on the screen.
    setAttribute(Qt::WA_DontShowOnScreen);
    resize(SlideGeometry::slideSize);
}

// The shadow is placed before the frame, because children added later are stacked above earlier
// ones. Controls must therefore be placed after their window, and a window in front after the one
// behind it.
QWidget *Scene::addWindow(
    const QRect &frame, const QString &title, Glyph icon, Focus focus, Kind kind)
{
    if (kind == Kind::Dialog)
        addShadow(frame);
    return place(new WindowFrame(title, icon, focus, kind, this), frame);
}

void Scene::addShadow(const QRect &rect)
{
    place(new Shadow(this), rect.adjusted(0, 0, 6, 6));
}

// Only the pointer and the position are kept: the popup gets no parent here and must still exist
// when picture() runs.
void Scene::addPopup(QWidget *popup, const QPoint &topLeft)
{
    m_popups.append({ popup, topLeft });
}

// `local` is not called before picture() has laid the slide out, so the widget and whatever
// `local` captures must live until then.
void Scene::expectAt(
    const QString &what, const QWidget *widget, std::function<QRect()> local, const QRect &expected)
{
    m_expectations.append({ what, widget, std::move(local), expected });
}

void Scene::expectAt(const QString &what, const QWidget *widget, const QRect &expected)
{
    expectAt(
        what, widget, [widget] { return widget->rect(); }, expected);
}

void Scene::expectThat(std::function<QString()> problem)
{
    m_facts.append(std::move(problem));
}

void Scene::expectPlain(const QString &what, QWidget *widget, std::function<QRect()> local)
{
    // Compares the area's pixels with its top left one, on a picture of the widget that includes
    // its children. The area must lie within the widget, and its coordinates serve directly as
    // image pixels, so the device pixel ratio must be 1. An empty area passes.
    expectThat([what, widget, local = std::move(local)]() -> QString {
        const QImage shown = widget->grab().toImage();
        const QRect area = local();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (shown.pixel(x, y) != shown.pixel(area.topLeft()))
                    return QStringLiteral("something is drawn on %1").arg(what);
            }
        }
        return {};
    });
}

// Stores one check per widget, apart from the other facts: a cut line ends up in m_cutLines and
// does not stop the picture. Each widget must be a descendant of this scene, since the check
// climbs its parents until it reaches the scene.
void Scene::expectEdgesBetweenLines(
    const QString &what, const QRect &frame, const QList<QWidget *> &behind)
{
    for (QWidget *widget : behind) {
        m_lineFacts.append([this, what, frame, widget]() -> QString {
            const QImage shown = widget->grab().toImage();
            const QPoint origin = widget->mapTo(this, QPoint(0, 0));
            // The part of the widget that its parents leave in sight, in its own coordinates.
            QRect inSight = widget->rect();
            // Narrows the visible part by each parent's area, moved into the widget's coordinates.
            // A widget at (10, -30) in a parent of 200 x 100 gets the rectangle (-10, 30) 200 x
            // 100, so of its rows only 30 to 129 can be seen.
            for (const QWidget *parent = widget->parentWidget(); parent != this;
                 parent = parent->parentWidget())
                inSight &= QRect(-widget->mapTo(parent, QPoint(0, 0)), parent->size());
            const int left = std::max(frame.left() - origin.x(), inSight.left());
            const int right = std::min(frame.right() - origin.x(), inSight.right());
            for (const int edge : { frame.top(), frame.bottom() }) {
                const int y = edge - origin.y();
                // An edge that misses the visible part of this widget cannot cut anything in it.
                if (y < inSight.top() || y > inSight.bottom())
                    continue;
                // A row in a single colour lies between lines of text. The first pixel that
                // differs from the leftmost one counts as part of a line, so the background must
                // be even along the row.
                for (int x = left + 1; x <= right; ++x) {
                    if (shown.pixel(x, y) != shown.pixel(left, y))
                        return QStringLiteral("the edge of %1 at row %2 crosses a line at (%3, %2)")
                            .arg(what)
                            .arg(edge)
                            .arg(x + origin.x());
                }
            }
            return {};
        });
    }
}

// The order matters: layout first, then the position checks and facts, then the cut lines, and the
// painting last. Problems of the first two kinds are gathered over the whole slide, so a single
// exception lists them all, one to a line.
QImage Scene::picture()
{
    recordListItems(this);
    show();
    for (const Popup &popup : std::as_const(m_popups)) {
        // Showing the scene does not size the popups. The style has to be applied before
        // adjustSize(), because it affects the size a popup asks for.
        popup.widget->ensurePolished();
        popup.widget->adjustSize();
    }
    // Delivers pending layout and resize events, so that the geometry read below is final.
    QApplication::processEvents();

    QStringList misplaced;
    QList<QRect> controls; // where the controls that the lessons point at are laid out
    for (const Expectation &e : std::as_const(m_expectations)) {
        QPoint origin = e.widget->mapTo(this, QPoint(0, 0));
        for (const Popup &popup : std::as_const(m_popups)) {
            // A popup is drawn at its recorded position, wherever its widget may be, so topLeft
            // replaces the mapped origin.
            if (popup.widget == e.widget)
                origin = popup.topLeft;
        }
        const QRect actual = e.local().translated(origin);
        controls.append(actual);
        if (actual != e.expected) {
            misplaced.append(QStringLiteral("%1: %2 is at %3, expected at %4")
                                 .arg(m_name, e.what, describe(actual), describe(e.expected)));
        }
    }
    for (const auto &problem : std::as_const(m_facts)) {
        const QString found = problem();
        if (!found.isEmpty())
            misplaced.append(m_name + QStringLiteral(": ") + found);
    }
    misplaced.append(practiceProblems(m_name, controls));
    for (const Popup &popup : std::as_const(m_popups))
        misplaced.append(
            coveredByPopup(m_name, QRect(popup.topLeft, popup.widget->size()), controls));
    if (!misplaced.isEmpty())
        throw std::runtime_error(misplaced.join(u'\n').toStdString());
    // Both result lists are emptied before they are filled, so a second call does not report the
    // first one's texts again.
    m_cutLines.clear();
    for (const auto &problem : std::as_const(m_lineFacts)) {
        const QString found = problem();
        if (!found.isEmpty())
            m_cutLines.append(m_name + QStringLiteral(": ") + found);
    }

    m_texts.clear();
    QImage image;
    {
        // The block limits the recording to the painting of the scene and its popups. The texts
        // from widgetTexts() are added once it has ended.
        const TextRecording recording(m_texts);
        image = grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        for (const Popup &popup : std::as_const(m_popups)) {
            // The shadow also darkens the area under the popup, so the popup must be painted over
            // it afterwards.
            paintShadow(painter, QRect(popup.topLeft, popup.widget->size()));
            popup.widget->render(&painter, popup.topLeft);
        }
    }
    QList<QWidget *> popups;
    QList<QPoint> popupOrigins;
    for (const Popup &popup : std::as_const(m_popups)) {
        popups.append(popup.widget);
        popupOrigins.append(popup.topLeft);
    }
    m_texts.append(widgetTexts(this, popups, popupOrigins));
    hide();
    return image;
}

QStringList Scene::textsThatDoNotFit() const
{
    QStringList lines;
    for (const ShownText &shown : m_texts) {
        if (shown.excess <= 0)
            continue;
        const QString line = QStringLiteral("%1: %2 \"%3\" does not fit, %4 pixels short")
                                 .arg(m_name, shown.control, shown.text)
                                 .arg(shown.excess);
        // A page painted twice on one slide tells of its texts once.
        if (!lines.contains(line))
            lines.append(line);
    }
    return lines + m_cutLines;
}

void Scene::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Look::desktop);
}

// Stacks five faint rectangles, each one pixel smaller on every side than the last. At the right
// they reach from 6 down to 2 pixels beyond `rect`, so the rim is covered once and the middle five
// times, about a quarter black.
void paintShadow(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i)
        painter.fillRect(
            rect.translated(2, 3).adjusted(-1 + i, -1 + i, 4 - i, 4 - i), QColor(0, 0, 0, 14));
    painter.restore();
}

QRect menuItemPlace(const QMenu *menu, QAction *item)
{
    // The item's row: a click anywhere across the menu there chooses it, however wide its text
    // makes the item's own rectangle.
    const QRect row = menu->actionGeometry(item);
    return QRect(0, row.top(), menu->width(), row.height()) & menu->rect();
}

FixedTabWidget::FixedTabWidget(const QList<int> &tabWidths, int labelRoom, QWidget *parent)
    : QTabWidget(parent)
{
    // Must happen before any tab is added. The tab widget takes ownership of the bar.
    setTabBar(new FixedTabBar(tabWidths, labelRoom));
}

Pane::Pane(QWidget *parent)
    : QWidget(parent)
{ }

void Pane::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), vertical(0, height(), Look::paneFill, Look::paneFill.lighter(103)));
    p.setPen(QColor(0xc3, 0xcc, 0xd8));
    // The last visible column is width() - 1.
    p.drawLine(width() - 1, 0, width() - 1, height());
}

Rule::Rule(const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{ }

void Rule::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_color);
    p.drawLine(0, height() / 2, width(), height() / 2);
}

Fill::Fill(const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{ }

void Fill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
}

GlyphView::GlyphView(Glyph glyph, QWidget *parent)
    : QWidget(parent)
    , m_glyph(glyph)
{ }

void GlyphView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintGlyph(p, m_glyph, QRectF(rect()));
}
