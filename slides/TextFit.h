#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

class QPainter;
class QPoint;
class QRect;
class QWidget;

// A text shown on a slide, what shows it, how many pixels it lacks to fit the place it is shown
// in (0 when it fits), and that place on the slide (empty where the text runs over a page).
struct ShownText
{
    QString control;
    QString text;
    int excess = 0;
    QRect place;
};

// Collects the texts painted while it lives: those that the drawing code paints itself (the
// functions below) and the items of lists. One at a time.
class TextRecording
{
public:
    explicit TextRecording(QList<ShownText> &texts);
    ~TextRecording();
    TextRecording(const TextRecording &) = delete;
    TextRecording &operator=(const TextRecording &) = delete;
};

// Records a painted text with the pixels it lacks and its place on the slide, when a recording is
// on.
void noteText(const QString &control, const QString &text, int excess, const QRect &place = {});

// `rect`, in the coordinates of what `painter` paints, on the slide: where the widget it paints
// lies in its window.
QRect onSlide(const QPainter &painter, const QRect &rect);

// Paints the one line `text` into `rect` as QPainter::drawText does, and records it: it must fit
// the rectangle's width less `margin` pixels on either side.
void drawText(QPainter &painter, const QRect &rect, int flags, const QString &text,
    const QString &control, int margin = 0);
// Paints `text` on the baseline from `origin`, where `room` pixels are free, and records it.
void drawText(
    QPainter &painter, const QPoint &origin, int room, const QString &text, const QString &control);

// The texts that the widgets under `root`, and the menus among `popups`, show: each label, button,
// check box, radio button, field, combo box, group box title, progress bar, menu title and item,
// and tool button label, with what it lacks of its place and that place on the slide, the menus
// standing at `popupOrigins` (one for each of `popups`). A widget that its containers cut lacks
// what they cut. A widget whose dynamic property textFitNoted is true records its text as it paints
// it and is left out here, as are tab bars and lists, which paint theirs.
QList<ShownText> widgetTexts(
    const QWidget *root, const QList<QWidget *> &popups, const QList<QPoint> &popupOrigins);
inline constexpr char textFitNoted[] = "textFitNoted";

// Gives every list under `root` that draws its items the standard way a delegate that draws them
// the same way and records each item's text.
void recordListItems(QWidget *root);

// Draws list items as QStyledItemDelegate does and records their texts against the text's place.
class RecordingItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};
