/*
 * Measures and paints plain text row by row. The size hint and the painting take their rows from
 * the same split and pitch, so the height asked for is the height painted.
 */
#include "platform/Label.h"

#include <QPainter>
#include <QStyle>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void TLabel::setLinePitch(int rows)
{
    m_linePitch = rows;
    // The pitch changes the height sizeHint gives, so the layout must ask again; a repaint alone
    // would keep the old size.
    updateGeometry();
    update();
}

QStringList TLabel::lines() const
{
    QString lines = text();
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Empty parts are kept: "a\r\n\r\nb" gives three rows, and an empty text gives one.
    return lines.split(u'\n');
}

int TLabel::linePitch() const
{
    return m_linePitch > 0 ? m_linePitch : fontMetrics().lineSpacing();
}

QSize TLabel::sizeHint() const
{
    const QStringList lines = this->lines();
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, fontMetrics().horizontalAdvance(line));
    return { width, int(lines.size()) * linePitch() };
}

// Each line from the top of its own row, as the label's style draws text.
void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QStringList lines = this->lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect row(0, int(i) * linePitch(), width(), linePitch());
        style()->drawItemText(&painter, row, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
            lines[i], foregroundRole());
    }
}
