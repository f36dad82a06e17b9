#pragma once

#include "platform/Desktop.h"

#include <QString>

#include <functional>

class QWidget;
class TImage;

// What a lesson acts on, and the operations it is written in: the window's picture, the desktop
// that places the pointer and waits, and the frame that the window puts around every lesson (its
// menu hidden as the lesson begins, Back shown as it ends). Pointer operations take window points;
// highlights and texts take slide points.
class Stage
{
public:
    enum class Shape { Ellipse, Rectangle };

    // What the window does as a lesson begins and as it ends.
    struct Frame
    {
        std::function<void()> begin;
        std::function<void()> end;
    };

    Stage(QWidget &window, TImage &picture, Desktop &desktop, Frame frame);
    virtual ~Stage() = default;

    // Tells the language whose slides to show, asked at each slide: their folder beside the
    // program when it has one ("en", or no language told: the slides beside the program).
    void setLanguage(std::function<QString()> language) { m_language = std::move(language); }
    // The language of the slides that ShowSlide reads at this moment: the language set, when its
    // folder is there, and English otherwise.
    QString slideLanguage() const { return slideLanguageFor(language()); }
    // The same choice for the slides of `language`, made by whoever shows them apart from a stage.
    static QString slideLanguageFor(const QString &language);
    // Tells which picture to show where a lesson shows a slide: the name of the picture for the
    // slide's name, asked at each slide (the slide itself when none is told).
    void setPicture(std::function<QString(const QString &)> picture)
    {
        m_pictureFor = std::move(picture);
    }
    // The file of the picture `name` in the language of the slides shown.
    QByteArray slideFile(const QString &name) const { return slideFileFor(language(), name); }
    // The file of the picture `name` among the slides of `language`, as the choice above makes it.
    static QByteArray slideFileFor(const QString &language, const QString &name);

    void BeginLesson();
    void EndLesson();
    virtual void ShowSlide(const QString &name);
    void GlideCursor(int x0, int y0, int x1, int y1, int steps);
    void StepCursorRight(int x, int y, int steps);
    void StepCursorLeft(int x, int y, int steps);
    void HighlightEllipse(int x1, int y1, int x2, int y2);
    void HighlightRectangle(int x1, int y1, int x2, int y2);
    void BlinkHighlight(Shape shape, int x1, int y1, int x2, int y2, const QString &slide);
    void FlashText(const QString &text, int count, int x, int y);
    void Pause(int ms);
    void PumpMessages();

private:
    void stepCursor(int x, int y, int steps, int dx);
    static QByteArray programFolder();
    QString language() const { return m_language ? m_language() : QStringLiteral("en"); }

    QWidget &m_window;
    TImage &m_picture;
    Desktop &m_desktop;
    Frame m_frame;
    std::function<QString()> m_language;
    std::function<QString(const QString &)> m_pictureFor;
};
