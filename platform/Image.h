#pragma once

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

// Colours as the program writes them: 0x00BBGGRR, red in the low byte.
using TColor = quint32;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
QColor toQColor(TColor color);

class TImage;

// Drawing surface of a picture, with the conventions the program was written for: a figure in
// the box (x1, y1)-(x2, y2) covers columns x1..x2-1 and rows y1..y2-1, lines are 1-pixel and
// not antialiased, text is smoothed in grey levels and placed by the top-left corner of its first
// character cell. A fresh picture comes with its canvas in the default settings again.
class TCanvas
{
public:
    enum class BrushStyle { Solid, Clear };

    TCanvas(QImage &picture, TImage &owner);

    // Back to the default settings, for a new picture.
    void reset();

    void setPenColor(TColor color) { m_settings.penColor = color; }
    void setPenWidth(int width) { m_settings.penWidth = width; }
    void setBrushStyle(BrushStyle style);
    // Shapes are drawn hollow until the brush is next changed.
    void selectNullBrush() { m_settings.nullBrush = true; }
    void setFontName(const QString &name) { m_settings.fontName = name; }
    // In points; at 96 pixels per inch, 16 points are 21 pixels.
    void setFontSize(int points) { m_settings.fontSize = points; }
    void setFontColor(TColor color) { m_settings.fontColor = color; }

    void ellipse(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, const QString &text);
    // Every pixel that textOut(x, y, text) may change in the current font.
    QRect textRect(int x, int y, const QString &text) const;
    // Copies `graphic` onto the picture with its top-left corner at (x, y).
    void draw(int x, int y, const QImage &graphic);

private:
    QPen pen() const;
    QBrush brush() const;
    QFont font() const;

    struct Settings
    {
        TColor penColor = clBlack;
        int penWidth = 1;
        BrushStyle brushStyle = BrushStyle::Solid; // a solid brush is white: nothing recolours it
        bool nullBrush = false;
        QString fontName = QStringLiteral("Tahoma");
        int fontSize = 8;
        TColor fontColor = clBlack;
    };

    QImage &m_picture;
    TImage &m_owner; // shows the change at its next paint
    Settings m_settings;
};

// Image control: shows one picture at its top-left corner, unscaled. With auto-size on it takes
// the size of every picture it is given.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    void setAutoSize(bool on) { m_autoSize = on; }

    const QImage &picture() const { return m_picture; }
    // The file name of the slide shown, e.g. "1.bmp"; empty for a blank or no picture.
    const QString &pictureName() const { return m_pictureName; }
    // Replaces the picture with the bitmap in `path`; throws Exception and keeps the picture
    // when the file cannot be opened or holds no valid bitmap.
    void loadFromFile(const QString &path);
    // The same with the path in the file system's own bytes, which need not be valid text.
    void loadFromFile(const QByteArray &path);
    void clear();
    // The canvas of the picture; without a picture, first makes a white one of the control's size.
    // It lives as long as the control: each new picture (a load or a clear) resets its settings.
    TCanvas &canvas();

    // What assistive technology can ask of the picture beyond looking at it, with the key that
    // does the same: named actions, offered while the list holds them.
    struct Action
    {
        QString name;
        QString description;
        QString keyBinding;
        std::function<void()> trigger;
    };
    void setActions(QList<Action> actions) { m_actions = std::move(actions); }
    const QList<Action> &actions() const { return m_actions; }
    // Tells assistive technology `text` as the picture's new description, even when the
    // description already reads so.
    void announce(const QString &text);

    // Places on the picture that stand for controls of their own: assistive technology finds them
    // as the picture's children, each with its name and role, and can press them (a left click)
    // or open their menu (a right click); the keyboard focuses them one at a time, with a mark
    // around the one focused while the picture has the focus.
    struct Part
    {
        QString name;
        QAccessible::Role role;
        QRect rect; // in the picture's pixels
    };
    void setParts(QList<Part> parts);
    const QList<Part> &parts() const { return m_parts; }
    // Bumped by every setParts: a child that assistive technology holds is good for one list.
    int partsGeneration() const { return m_partsGeneration; }
    // The part focused (an index into parts()), or none (-1).
    void focusPart(int index);
    int focusedPart() const { return m_focusedPart; }
    // A click on a part, as assistive technology or the keyboard asks for it.
    void clickPart(int index, Qt::MouseButton button);

signals:
    // For assistive technology: a new picture, and what the canvas drew on it.
    void pictureChanged();
    void figureDrawn(const QRect &box); // the pixels an outline covers
    void textDrawn(const QString &text);
    void partClicked(int index, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setPicture(QImage picture, const QString &name = QString());

    QImage m_picture;
    QString m_pictureName;
    TCanvas m_canvas { m_picture, *this }; // after m_picture, which it draws on
    bool m_autoSize = false;
    QList<Action> m_actions;
    QList<Part> m_parts;
    int m_partsGeneration = 0;
    int m_focusedPart = -1;
};
