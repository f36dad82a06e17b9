#include "primitives/Narrator.h"
#include "platform/Image.h"
#include "slidedata/SlideWords.h"

#include <QCoreApplication>
#include <QTimer>

Narrator::Narrator(Desktop &desktop)
    : ForwardingDesktop(desktop)
{ }

void Narrator::attach(TImage &image)
{
    m_image = &image;
    image.setAccessibleName(QCoreApplication::translate("Narrator", "Slide"));
    QObject::connect(&image, &TImage::pictureChanged, &image, [this] { pictureChanged(); });
    QObject::connect(&image, &TImage::figureDrawn, &image,
        [this](const QRect &box) { say(SlideWords::outlineWords(m_slide, box)); });
    QObject::connect(
        &image, &TImage::textDrawn, &image, [this](const QString &text) { say(text); });
}

// A reload of the slide on screen (erasing an outline) is no new picture, and going back to the
// slide shown just before (a before-and-after alternation, a dialog opened again) tells nothing
// new either: what lies where the pointer goes is said again all the same.
void Narrator::pictureChanged()
{
    const QString name = m_image->pictureName();
    if (name == m_slide)
        return;
    const bool backAgain = name == m_slideBefore;
    m_slideBefore = m_slide;
    m_slide = name;
    m_saidOnSlide.clear();
    if (!backAgain)
        say(SlideWords::slideText(name));
}

void Narrator::say(const QString &text)
{
    if (text.isEmpty() || m_saidOnSlide.contains(text))
        return;
    m_saidOnSlide.append(text);
    m_pending.append(text);
    // Outside a lesson, the event loop is the next wait.
    if (m_image && !m_publishingQueued) {
        m_publishingQueued = true;
        QTimer::singleShot(0, m_image, [this] { publish(); });
    }
}

void Narrator::restate()
{
    m_pending.clear();
    m_saidOnSlide.clear();
    say(SlideWords::slideText(m_slide));
}

void Narrator::publish()
{
    m_publishingQueued = false;
    if (m_pending.isEmpty() || !m_image)
        return;
    m_image->announce(m_pending.join(u' '));
    m_pending.clear();
}

void Narrator::placePointer(QPoint screenPos)
{
    m_desktop.placePointer(screenPos);
    if (m_image) {
        const QPoint slidePoint = screenPos - m_image->mapToGlobal(QPoint(0, 0));
        say(SlideWords::targetWords(m_slide, slidePoint));
    }
}

void Narrator::sleep(std::chrono::milliseconds duration)
{
    publish();
    m_desktop.sleep(duration);
}

std::chrono::milliseconds Narrator::sleepTakingInput(
    std::chrono::milliseconds duration, const std::function<bool()> &goOn)
{
    publish();
    return m_desktop.sleepTakingInput(duration, goOn);
}

void Narrator::waitForInput(const std::function<bool()> &goOn)
{
    publish();
    m_desktop.waitForInput(goOn);
}

void Narrator::processEvents()
{
    publish();
    m_desktop.processEvents();
}
