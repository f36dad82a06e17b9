#pragma once

#include "Glyphs.h"
#include "TextFit.h"

#include <QImage>
#include <QList>
#include <QMenu>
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
    // the lessons point at has laid itself out elsewhere than `expected`. Every text the slide
    // shows is measured against its place as the slide is painted (texts()).
    QImage picture();

    // The texts that the picture shows, each with the pixels it lacks of its place.
    const QList<ShownText> &texts() const { return m_texts; }
    // One line for each text that does not fit its place, naming the slide, the control and the
    // text, and for each line of text that a window's edge cuts; empty when all fit.
    QStringList textsThatDoNotFit() const;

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
    // lines of what each of `behind` shows there, not through them. A line that an edge cuts is a
    // text that does not fit (textsThatDoNotFit()): a translation's accented capitals reach higher
    // than the English letters.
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
    QList<std::function<QString()>> m_lineFacts;
    QList<ShownText> m_texts;
    QStringList m_cutLines;
};

// A soft shadow below and to the right of `rect`.
void paintShadow(QPainter &painter, const QRect &rect);

// The part of a menu item's place that its menu shows, in the menu's coordinates: a menu given a
// fixed width lays its items out as wide as their texts need and shows them cut at its edge.
QRect menuItemPlace(const QMenu *menu, QAction *item);

// A tab widget whose tabs have fixed sizes, so that the tab row stays where the lessons step along
// it whatever the labels' sizes. A label that leaves less than `labelRoom` pixels between itself
// and its tab's border, on either side, does not fit its tab.
class FixedTabWidget : public QTabWidget
{
public:
    explicit FixedTabWidget(
        const QList<int> &tabWidths, int labelRoom = 0, QWidget *parent = nullptr);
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
