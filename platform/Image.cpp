/*
 * Shows a picture in a widget, lets a canvas paint into it, and presents it to assistive
 * technology as a graphic whose parts are child controls. Loading, clearing and the first use of
 * the canvas on an empty picture all pass through setPicture, which also resets the canvas
 * settings. The canvas paints straight into the widget's image and then schedules a repaint.
 * Replacing the list of parts raises a generation number; accessible children remember the number
 * they were made under, and so turn invalid with the old list. A part's action travels from its
 * accessible interface through clickPart to the partClicked signal.
 */
#include "platform/Image.h"
#include "platform/Application.h"
#include "platform/BitmapFile.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

// A part of the picture that stands for a control, for as long as the picture's list of parts is
// the one it was made for.
class PartInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PartInterface(TImage *image, int index)
        : m_image(image)
        , m_index(index)
        , m_generation(image->partsGeneration())
    { }

    // The null test comes first because the other two read through the pointer. A new list of
    // parts invalidates this interface even when the index would still fit it.
    bool isValid() const override
    {
        return m_image && m_image->partsGeneration() == m_generation
            && m_index < m_image->parts().size();
    }
    // A part has no QObject of its own, so Qt cannot find its interface through an object;
    // ImageInterface::child registers it and keeps its id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_image->window()->windowHandle(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_image);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? part().name : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        // Parts are kept in the image's coordinates. With the image's corner at (100, 50) on the
        // screen, a part at (10, 20) is reported at (110, 70), its size unchanged.
        return QRect(m_image->mapToGlobal(part().rect.topLeft()), part().rect.size());
    }
    QAccessible::Role role() const override { return part().role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // The image remembers its focused part while the keyboard focus is elsewhere, so both
        // conditions are needed.
        state.focused = m_image->hasFocus() && m_image->focusedPart() == m_index;
        state.invisible = !m_image->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action interface lies at another address
        // than this object, and a void pointer would carry the wrong one.
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    QStringList actionNames() const override { return { pressAction(), showMenuAction() }; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            m_image->clickPart(m_index, Qt::LeftButton);
        else if (name == showMenuAction())
            m_image->clickPart(m_index, Qt::RightButton);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return { QStringLiteral("Return") };
        if (name == showMenuAction())
            return { QStringLiteral("Shift+F10") };
        return {};
    }

private:
    // Reads the list unchecked, so it may be used only while isValid() holds.
    const TImage::Part &part() const { return m_image->parts()[m_index]; }

    // Becomes null when the widget is destroyed, which isValid() tests.
    QPointer<TImage> m_image;
    int m_index;
    int m_generation;
};

// Assistive technology is told that the image is a picture, not an empty filler, and is offered
// the picture's own actions after the widget's.
class ImageInterface : public QAccessibleWidget
{
public:
    explicit ImageInterface(TImage *image)
        : QAccessibleWidget(image, QAccessible::Graphic)
    { }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        for (const TImage::Action &action : image()->actions())
            names.append(action.name);
        return names;
    }

    // The picture's own actions are looked up first, so one that shares its name with a widget
    // action takes its place.
    void doAction(const QString &name) override
    {
        // A copy: what the action does may change the list.
        if (const TImage::Action *action = find(name))
            std::function<void()>(action->trigger)();
        else
            QAccessibleWidget::doAction(name);
    }

    QString localizedActionDescription(const QString &name) const override
    {
        const TImage::Action *action = find(name);
        return action ? action->description : QAccessibleWidget::localizedActionDescription(name);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        const TImage::Action *action = find(name);
        return action ? QStringList { action->keyBinding }
                      : QAccessibleWidget::keyBindingsForAction(name);
    }

    // The children are the picture's parts, not the widget's child widgets.
    int childCount() const override { return int(image()->parts().size()); }
    // Makes the children on demand and returns the same interface for the same index until the
    // list of parts is replaced.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The ids belong to a former list. They are deleted and the new generation noted, or the
        // next call would throw away the children just handed out.
        if (m_generation != image()->partsGeneration()) {
            for (const QAccessible::Id id : std::as_const(m_parts))
                QAccessible::deleteAccessibleInterface(id);
            m_parts.clear();
            m_generation = image()->partsGeneration();
        }
        // Fills the gap up to the index, so that a child's position here equals its part's index:
        // a first request for child 2 registers 0, 1 and 2, and a later one for child 1 finds it
        // ready.
        while (m_parts.size() <= index)
            m_parts.append(QAccessible::registerAccessibleInterface(
                new PartInterface(image(), int(m_parts.size()))));
        return QAccessible::accessibleInterface(m_parts[index]);
    }
    // Comparing pointers works because child() hands out the registered interface again instead of
    // making a new one.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        // With no part focused the index is -1, for which child() returns null.
        return image()->hasFocus() ? child(image()->focusedPart()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Takes screen coordinates, as rect() does. Where parts overlap, the one with the lower
        // index wins.
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }

    mutable QList<QAccessible::Id> m_parts; // the children made for the parts' list
    mutable int m_generation = -1;

    // The result points into the image's list of actions and holds only until that list changes.
    const TImage::Action *find(const QString &name) const
    {
        for (const TImage::Action &action : image()->actions()) {
            if (action.name == name)
                return &action;
        }
        return nullptr;
    }
};

// Null for any other class lets Qt go on to its other factories.
QAccessibleInterface *imageInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new ImageInterface(static_cast<TImage *>(object));
    return nullptr;
}

} // namespace

QColor toQColor(TColor color)
{
    // Red is in the lowest byte: 0xC24700 gives red 0x00, green 0x47 and blue 0xC2. Bits above the
    // third byte are ignored.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Keeps references, so a picture that setPicture moves into place is painted on without telling
// the canvas.
TCanvas::TCanvas(QImage &picture, TImage &owner)
    : m_picture(picture)
    , m_owner(owner)
{ }

void TCanvas::reset()
{
    m_settings = Settings();
}

void TCanvas::setBrushStyle(BrushStyle style)
{
    m_settings.brushStyle = style;
    // Choosing a style ends the null brush, which would otherwise override it in brush().
    m_settings.nullBrush = false;
}

QPen TCanvas::pen() const
{
    return QPen(toQColor(m_settings.penColor), m_settings.penWidth);
}

QBrush TCanvas::brush() const
{
    if (m_settings.nullBrush || m_settings.brushStyle == BrushStyle::Clear)
        return Qt::NoBrush;
    return toQColor(clWhite);
}

QFont TCanvas::font() const
{
    QFont font(m_settings.fontName);
    // Points become pixels at a fixed 96 per inch, whatever the screen: 12 points give 16 pixels,
    // 10 points give 13.33, rounded to 13.
    font.setPixelSize(static_cast<int>(std::lround(m_settings.fontSize * 96.0 / 72.0)));
    // Smoothed in grey levels only: a glyph's inner pixels take exactly the font colour and only
    // its edges blend with the picture beneath. Subpixel smoothing would fringe them in colour.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

// Qt's rectangle and ellipse with a width and height one less than the box cover exactly the
// box's columns x1..x2-1 and rows y1..y2-1.
void TCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    QPainter painter(&m_picture);
    painter.setPen(pen());
    painter.setBrush(brush());
    painter.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    m_owner.update();
    // A QRect made from two corners includes both, hence the -1: x1 = 10 and x2 = 20 report
    // columns 10 to 19. The pen's width does not enlarge the reported box.
    emit m_owner.figureDrawn(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    QPainter painter(&m_picture);
    painter.setPen(pen());
    painter.setBrush(brush());
    painter.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    m_owner.update();
    emit m_owner.figureDrawn(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void TCanvas::textOut(int x, int y, const QString &text)
{
    QPainter painter(&m_picture);
    painter.setFont(font());
    // The empty rectangle serves as an anchor; what comes back is the text's extent from (x, y).
    // The font must be set before, as the painter measures with it.
    const QRect cell = painter.boundingRect(QRect(x, y, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    // Looks at the style alone: a null brush leaves figures unfilled but does not take away the
    // white cell behind text.
    if (m_settings.brushStyle == BrushStyle::Solid)
        painter.fillRect(cell, toQColor(clWhite));
    painter.setPen(toQColor(m_settings.fontColor));
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, text);
    m_owner.update();
    emit m_owner.textDrawn(text);
}

// The character cells and the glyphs' ink, which may reach past the cells, with a pixel around
// them for the smoothed edges.
QRect TCanvas::textRect(int x, int y, const QString &text) const
{
    const QFontMetrics metrics(font());
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    // Font metrics measure ink from the baseline, while y is the top of the cell. With an ascent
    // of 12 and y = 30 the baseline is at 42, so ink that starts 9 above it starts at 33.
    const QRect ink = metrics.boundingRect(text).translated(x, y + metrics.ascent());
    return cell.united(ink).adjusted(-1, -1, 1, 1);
}

// Schedules a repaint but, unlike the figures and the text, emits no signal.
void TCanvas::draw(int x, int y, const QImage &graphic)
{
    QPainter painter(&m_picture);
    painter.drawImage(x, y, graphic);
    m_owner.update();
}

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    // A local static is initialised once, so the first image installs the factory for all of them.
    static const bool factoryInstalled = (QAccessible::installFactory(imageInterface), true);
    Q_UNUSED(factoryInstalled);
}

TImage::~TImage() = default;

void TImage::loadFromFile(const QString &path)
{
    loadFromFile(QFile::encodeName(path));
}

void TImage::loadFromFile(const QByteArray &path)
{
    // The picture's name is the file name without its folders.
    setPicture(readBitmap(path), QFileInfo(QFile::decodeName(path)).fileName());
}

void TImage::announce(const QString &text)
{
    // Qt sends no event when the description is set to the text it already has, so a repeated
    // announcement sends its own.
    if (accessibleDescription() == text) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    } else {
        setAccessibleDescription(text); // sends the description-change event
    }
}

// The control keeps its size, since setPicture resizes only to a picture that has one.
void TImage::clear()
{
    setPicture(QImage());
}

// An empty picture is first replaced by a white one of the control's size, which resets the canvas
// settings and emits pictureChanged. Fetch the canvas here again after clear(): a reference kept
// from before would paint on a null image.
TCanvas &TImage::canvas()
{
    if (m_picture.isNull()) {
        QImage blank(size(), QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels.
        blank.fill(Qt::white);
        setPicture(std::move(blank));
    }
    return m_canvas;
}

void TImage::setPicture(QImage picture, const QString &name)
{
    m_picture = std::move(picture);
    m_pictureName = name;
    m_canvas.reset();
    // The resize comes before the opaque attribute is set, because that compares the picture with
    // the control's new size. A 200 by 200 picture in a control 300 wide leaves it not opaque.
    if (m_autoSize && m_picture.width() > 0 && m_picture.height() > 0)
        resize(m_picture.size()); // marks the old and the new bounds for repaint
    // Where the picture covers the control, nothing beneath it needs painting first.
    setAttribute(
        Qt::WA_OpaquePaintEvent, m_picture.width() >= width() && m_picture.height() >= height());
    update();
    // Comes last, so that listeners find the new picture, name and size in place.
    emit pictureChanged();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    // The focus mark: a blue frame two pixels wide, clear of the part by one pixel, inside a
    // white one, so that it shows on any slide.
    if (hasFocus() && m_focusedPart >= 0) {
        // The index fits the list: setParts resets it to -1 and focusPart accepts no index out of
        // range.
        const QRect part = m_parts[m_focusedPart].rect;
        painter.setPen(Qt::NoPen);
        // White goes first and blue over its inner half. For a part that begins at column 10,
        // white covers columns 6 and 7, then blue covers 7 and 8: one white column stays visible,
        // and column 9 is clear.
        for (const auto &[grow, colour] :
            { std::pair { 4, QColor(Qt::white) }, std::pair { 3, QColor(0x00, 0x47, 0xc2) } }) {
            const QRect outer = part.adjusted(-grow, -grow, grow, grow);
            const QRect inner = outer.adjusted(2, 2, -2, -2);
            painter.setBrush(colour);
            painter.drawRect(QRect(outer.topLeft(), QSize(outer.width(), 2)));
            painter.drawRect(
                QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(outer.width(), 2)));
            painter.drawRect(QRect(QPoint(outer.left(), inner.top()), QSize(2, inner.height())));
            painter.drawRect(
                QRect(QPoint(inner.right() + 1, inner.top()), QSize(2, inner.height())));
        }
    }
}

void TImage::setParts(QList<Part> parts)
{
    m_parts = std::move(parts);
    ++m_partsGeneration;
    // The old index would point at an unrelated part of the new list.
    m_focusedPart = -1;
    update();
    // Sent after the list and its generation have changed, so that a client that asks for the
    // children in response gets the new ones.
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void TImage::focusPart(int index)
{
    // An index out of range means that no part is focused.
    m_focusedPart = index >= 0 && index < m_parts.size() ? index : -1;
    update();
    // Without the keyboard focus the choice is only remembered; focusInEvent announces it later.
    if (m_focusedPart < 0 || !hasFocus())
        return;
    if (QAccessibleInterface *part
        = QAccessible::queryAccessibleInterface(this)->child(m_focusedPart)) {
        QAccessibleEvent event(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// Does nothing for an index outside the list; what a click means is left to whoever receives the
// signal.
void TImage::clickPart(int index, Qt::MouseButton button)
{
    if (index >= 0 && index < m_parts.size())
        emit partClicked(index, button);
}

void TImage::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Chooses the remembered part again, which draws its mark and announces it to assistive
    // technology.
    focusPart(m_focusedPart);
}

void TImage::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Takes the focus mark off the screen. The focused part is kept for when the focus returns.
    update();
}
