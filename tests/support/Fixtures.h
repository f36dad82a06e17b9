#pragma once

#include "SlideNames.h"
#include "shell/Unit1.h"
#include "support/RecordingDesktop.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A plain fixture picture for `name`: 668 x 533 in a colour of its own, never pure red, yellow or
// green, so that outlines and texts stand out.
QImage fixtureSlide(const QString &name);
QRgb fixtureColor(const QString &name);
// Slides live beside the running program: the test executable's folder.
QString slidePath(const QString &name);
void writeSlide(const QString &name, const QImage &picture);
void writeFixtureSlides();
void removeSlide(const QString &name);
// `picture` as a run-length encoded bitmap of `bitCount` 8 or 4 (at most 256 or 16 colours): runs
// of one colour, each row closed by an end-of-line mark and the last by the end-of-bitmap mark.
QByteArray compressedBitmap(const QImage &picture, int bitCount);

// Whether the practice target's outline, one pixel outside its control, is drawn on the picture:
// checked at the middle of each of its four sides.
bool outlined(const QImage &picture, const PracticeTargets::Target &target);

// What the screen shows of the window: the window's last flushed content, not a fresh rendering.
QImage onScreen(QWidget *window);

// The message that a failed event handler reports while `action` runs, recorded by the
// application's error sink instead of its error box; nothing when no handler failed.
std::optional<QString> reportedError(const std::function<void()> &action);

// The window on `desktop`, moved to `position` on the screen, shown and exposed, with the record
// of the desktop emptied; null when the window was never exposed.
std::unique_ptr<TForm1> shownWindow(RecordingDesktop &desktop, QPoint position = QPoint(0, 0));

// The base of the tests that drive the tutorial's window: for every test function, the fixture
// slides beside the program and a fresh window on a recording desktop, shown at `position`.
class WindowTest : public QObject
{
    Q_OBJECT
public:
    explicit WindowTest(QPoint position = QPoint(20, 30))
        : m_position(position)
    { }

protected:
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<TForm1> m_form;

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    QPoint m_position;
};

// The lesson button captioned "Folvane <lesson>".
QPushButton *lessonButton(TForm1 &form, const QString &lesson);

// A memory figure of this process from /proc/self/status in KiB, e.g. "VmRSS" or "VmHWM"; Linux
// only (0 elsewhere).
long memoryStatusKiB(const char *field);

// Runs the application's event loop as the program does and returns its exit code, or -1 when
// it has not ended within `limit`.
int runEventLoop(std::chrono::milliseconds limit);

// The window's lesson operations, on the stage its lessons play on, and its frame around them,
// for tests that drive them one by one.
class FormProbe
{
public:
    explicit FormProbe(TForm1 &form)
        : m_form(form)
    { }
    Stage &stage() { return *m_form.m_lessons; }
    void ShowSlide(const QString &name) { stage().ShowSlide(name); }
    void GlideCursor(int x0, int y0, int x1, int y1, int steps)
    {
        stage().GlideCursor(x0, y0, x1, y1, steps);
    }
    void StepCursorRight(int x, int y, int steps) { stage().StepCursorRight(x, y, steps); }
    void StepCursorLeft(int x, int y, int steps) { stage().StepCursorLeft(x, y, steps); }
    void HighlightEllipse(int x1, int y1, int x2, int y2)
    {
        stage().HighlightEllipse(x1, y1, x2, y2);
    }
    void HighlightRectangle(int x1, int y1, int x2, int y2)
    {
        stage().HighlightRectangle(x1, y1, x2, y2);
    }
    void BlinkEllipse(int x1, int y1, int x2, int y2, const QString &slide)
    {
        stage().BlinkHighlight(Stage::Shape::Ellipse, x1, y1, x2, y2, slide);
    }
    void FlashText(const QString &text, int count, int x, int y)
    {
        stage().FlashText(text, count, x, y);
    }
    void Pause(int ms) { stage().Pause(ms); }
    void PumpMessages() { stage().PumpMessages(); }
    void BeginLesson() { stage().BeginLesson(); }
    void EndLesson() { stage().EndLesson(); }
    const LessonPlayer &player() const { return m_form.m_player; }

private:
    TForm1 &m_form;
};
