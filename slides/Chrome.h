#pragma once

#include "Glyphs.h"

#include <QImage>
#include <QList>
#include <QTabWidget>
#include <QWidget>

#include <functional>

// One slide under construction: a desktop on which windows and their controls are placed at slide
// pixels, from back to front, and popups that are drawn over everything.
class Scene : public QWidget
{
public:
    explicit Scene(const QString &name);

    enum class Focus { Active, Inactive };
    enum class Kind { MainWindow, Dialog };
    // A window's frame, title bar and empty client area; its controls are placed after it.
    QWidget *addWindow(
        const QRect &frame, const QString &title, Glyph icon, Focus focus, Kind kind);

    template <typename Widget> Widget *place(Widget *widget, const QRect &rect)
    {
        widget->setParent(this);
        widget->setGeometry(rect);
        return widget;
    }

    void addPopup(QWidget *popup, const QPoint &topLeft);
    // A soft shadow for a window or list that is placed next at `rect`.
    void addShadow(const QRect &rect);

    // Lays out and paints the slide. Throws std::runtime_error when a widget that holds a place
    // the lessons point at has laid itself out elsewhere than `expected`.
    QImage picture();

    // Checks, once laid out, that the rectangle that `local` gives in `widget`'s coordinates lies
    // at `expected` on the slide.
    void expectAt(const QString &what, const QWidget *widget, std::function<QRect()> local,
        const QRect &expected);
    void expectAt(const QString &what, const QWidget *widget, const QRect &expected);
    // Checks, once laid out, a fact about the slide: `problem` says what is wrong, or returns an
    // empty string when the fact holds.
    void expectThat(std::function<QString()> problem);
    // Checks, once laid out, that the rectangle that `local` gives in `widget`'s coordinates shows
    // one colour only: nothing is drawn there.
    void expectPlain(const QString &what, QWidget *widget, std::function<QRect()> local);
    // Checks, once laid out, that the top and bottom edges of the window `frame` run between the
    // lines of what each of `behind` shows there, not through them.
    void expectEdgesBetweenLines(
        const QString &what, const QRect &frame, const QList<QWidget *> &behind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Popup
    {
        QWidget *widget;
        QPoint topLeft;
    };
    struct Expectation
    {
        QString what;
        const QWidget *widget;
        std::function<QRect()> local;
        QRect expected;
    };

    QString m_name;
    QList<Popup> m_popups;
    QList<Expectation> m_expectations;
    QList<std::function<QString()>> m_facts;
};

// A soft shadow below and to the right of `rect`.
void paintShadow(QPainter &painter, const QRect &rect);

// A tab widget whose tabs have fixed sizes, so that the tab row stays where the lessons step along
// it whatever the labels' sizes.
class FixedTabWidget : public QTabWidget
{
public:
    explicit FixedTabWidget(const QList<int> &tabWidths, QWidget *parent = nullptr);

    // The fewest pixels between a tab's label and the tab's border, on either side, over all tabs.
    int labelRoom() const;
};

// A light panel with a rule along its right edge, as on the left of a folder window.
class Pane : public QWidget
{
public:
    explicit Pane(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A horizontal rule across a widget's full width, drawn in its vertical middle.
class Rule : public QWidget
{
public:
    explicit Rule(const QColor &color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// Plain filled rectangle.
class Fill : public QWidget
{
public:
    explicit Fill(const QColor &color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// A glyph drawn at the widget's full size.
class GlyphView : public QWidget
{
public:
    explicit GlyphView(Glyph glyph, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
};
