#pragma once

#include "platform/Desktop.h"

#include <QStringList>

class TImage;

// Tells assistive technology (a screen reader) what the tutorial shows as it goes, through the
// image: its accessible name is "Slide" and its description is what was said last, each change
// sent as the image's description-change event. It says what a new slide shows, what lies where
// the pointer ends a glide or a step run, what an outline marks and a text drawn on the picture,
// with the words of slidedata/SlideWords.h, and whatever the window adds (a lesson's start, each
// step's line from lessons/LessonSteps.h, the end). The image tells assistive technology.
//
// It is the desktop the window works through: every call passes on, and what was said
// since the last wait is published when the program next waits, pumps or returns to its event
// loop. A screen reader reads the description when Qt answers its request, which is only then,
// so one change per wait is what it can read.
class Narrator : public ForwardingDesktop
{
public:
    explicit Narrator(Desktop &desktop);

    // Starts narrating what `image` shows.
    void attach(TImage &image);
    // Says `text` at the next publishing, unless it is empty or was said already on this slide.
    void say(const QString &text);
    // Drops what was said and not yet published, and says what the slide on screen shows, as if
    // it had just come.
    void restate();

    void placePointer(QPoint screenPos) override;
    void sleep(std::chrono::milliseconds duration) override;
    std::chrono::milliseconds sleepTakingInput(
        std::chrono::milliseconds duration, const std::function<bool()> &goOn) override;
    void waitForInput(const std::function<bool()> &goOn) override;
    void processEvents() override;

private:
    void pictureChanged();
    void publish();

    TImage *m_image = nullptr;
    QString m_slide; // the slide on screen, empty for the welcome picture
    QString m_slideBefore; // the slide before it
    QStringList m_saidOnSlide;
    QStringList m_pending;
    bool m_publishingQueued = false;
};
