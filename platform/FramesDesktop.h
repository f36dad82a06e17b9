#pragma once

#include "platform/Desktop.h"

#include <QImage>

#include <functional>
#include <optional>

class QWidget;

// The desktop of an exported lesson: waits take no real time but advance a virtual clock, and
// each wait shows the viewer one picture for its duration, so a frame is taken as it begins: the
// window as the screen shows it, with the pointer painted where it was last placed, in the shape
// the window gives it at that moment. The printer command is not run.
// Drawing that waits for an event pump shows in a frame at once, where a real screen would show it
// at the pump; the lessons pump after every drawing that precedes a wait, so the two agree.
class FramesDesktop : public Desktop
{
public:
    // Receives each frame (in device pixels, with the window's device pixel ratio) and the
    // virtual time at which it begins, in milliseconds from the clock's start.
    using FrameSink = std::function<void(const QImage &frame, std::chrono::milliseconds at)>;

    // Without a sink, the clock runs and no frame is taken.
    explicit FramesDesktop(FrameSink sink);
    // The window whose frames are taken; set before the first wait.
    void setWindow(QWidget &window) { m_window = &window; }

    void placePointer(QPoint screenPos) override;
    void startTimeline() override;
    void sleep(std::chrono::milliseconds duration) override;
    void processEvents() override;
    void setDefaultPrinter(const QString &printer) override;

    // Handles what is waiting, as the event loop does once a lesson has returned, and takes the
    // frame that then stays on screen: the last one, at the sum of all waits.
    void finish();

    std::chrono::milliseconds now() const { return m_now; }

    // The window rendered at its device pixel ratio, with the pointer painted at `pointer` (screen
    // pixels, logical) in the window's current pointer shape; no pointer before the first
    // placement.
    static QImage frame(QWidget &window, std::optional<QPoint> pointer);

private:
    void takeFrame();

    QWidget *m_window = nullptr;
    FrameSink m_sink;
    std::chrono::milliseconds m_now { 0 };
    std::optional<QPoint> m_pointer;
};
