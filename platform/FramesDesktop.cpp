#include "platform/FramesDesktop.h"

#include "platform/PointerSprite.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QWidget>

FramesDesktop::FramesDesktop(FrameSink sink)
    : m_sink(std::move(sink))
{ }

// Qt learns the position too, so that what lies under the pointer reacts at the next event pump
// as it does on a real desktop.
void FramesDesktop::placePointer(QPoint screenPos)
{
    m_pointer = screenPos;
    QCursor::setPos(screenPos);
}

void FramesDesktop::startTimeline() { }

void FramesDesktop::sleep(std::chrono::milliseconds duration)
{
    takeFrame();
    m_now += duration;
}

void FramesDesktop::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void FramesDesktop::setDefaultPrinter(const QString &) { }

void FramesDesktop::finish()
{
    processEvents();
    takeFrame();
}

void FramesDesktop::takeFrame()
{
    if (m_sink)
        m_sink(frame(*m_window, m_pointer), m_now);
}

QImage FramesDesktop::frame(QWidget &window, std::optional<QPoint> pointer)
{
    QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (pointer) {
        QPainter painter(&picture);
        paintPointer(painter, pointerShapeOver(window), window.mapFromGlobal(*pointer));
    }
    return picture;
}
