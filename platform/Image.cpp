#include "platform/Image.h"
#include "platform/Application.h"
#include "platform/BitmapFile.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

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

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }

    const TImage::Action *find(const QString &name) const
    {
        for (const TImage::Action &action : image()->actions()) {
            if (action.name == name)
                return &action;
        }
        return nullptr;
    }
};

QAccessibleInterface *imageInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new ImageInterface(static_cast<TImage *>(object));
    return nullptr;
}

} // namespace

QColor toQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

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
    const QRect cell = painter.boundingRect(QRect(x, y, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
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
    const QRect ink = metrics.boundingRect(text).translated(x, y + metrics.ascent());
    return cell.united(ink).adjusted(-1, -1, 1, 1);
}

void TCanvas::draw(int x, int y, const QImage &graphic)
{
    QPainter painter(&m_picture);
    painter.drawImage(x, y, graphic);
    m_owner.update();
}

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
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
    QByteArray bytes = readBitmapFile(path);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage picture = bitmapRefused(bytes) ? QImage() : reader.read();
    if (picture.isNull())
        throw Exception(QCoreApplication::translate("Application", "Bitmap image is not valid"));
    // Palette bitmaps are widened so that the canvas can draw on them.
    if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
    setPicture(std::move(picture), QFileInfo(QFile::decodeName(path)).fileName());
}

void TImage::announce(const QString &text)
{
    if (accessibleDescription() == text) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    } else {
        setAccessibleDescription(text); // sends the description-change event
    }
}

void TImage::clear()
{
    setPicture(QImage());
}

TCanvas &TImage::canvas()
{
    if (m_picture.isNull()) {
        QImage blank(size(), QImage::Format_RGB32);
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
    if (m_autoSize && m_picture.width() > 0 && m_picture.height() > 0)
        resize(m_picture.size()); // marks the old and the new bounds for repaint
    // Where the picture covers the control, nothing beneath it needs painting first.
    setAttribute(
        Qt::WA_OpaquePaintEvent, m_picture.width() >= width() && m_picture.height() >= height());
    update();
    emit pictureChanged();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
