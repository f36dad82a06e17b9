#pragma once

#include <QLabel>

// Label control: plain text that starts a new line at each CR LF, its lines a fixed number of
// pixels apart, and the control sized to its text. A fixed pitch keeps a layout designed for one
// font when another stands in for it with a tighter line spacing.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);

    // Rows from one line's top to the next's; 0 keeps the font's own line spacing.
    void setLinePitch(int rows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList lines() const;
    int linePitch() const;

    int m_linePitch = 0;
};
