#include "Report.h"

#include "Look.h"
#include "SlideGeometry.h"

#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int textLeft = 48;
constexpr int textWidth = 444;
constexpr int lineHeight = 18;

const QColor ink { 0x1a, 0x1a, 0x1a };
const QColor accent { 0x1f, 0x4f, 0x8f };

void heading(QPainter &p, int top, const QString &text)
{
    p.setFont(Look::serifFont(16, QFont::Bold));
    p.setPen(accent);
    p.drawText(QRect(textLeft, top, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Justified lines of the text's full width, one every lineHeight pixels from `top`.
void paragraph(QPainter &p, int top, const QString &text)
{
    QTextLayout layout(text, Look::serifFont(14));
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int y = 0;; y += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(textWidth);
        line.setPosition(QPointF(0, y));
    }
    layout.endLayout();
    p.setPen(ink);
    layout.draw(&p, QPointF(textLeft, top));
}

void table(QPainter &p, int top)
{
    const QList<QStringList> rows = {
        { "Quarter", "Visits", "Loans", "New members" },
        { "Spring", "8,240", "11,905", "212" },
        { "Summer", "9,615", "13,480", "287" },
        { "Autumn", "8,990", "12,130", "198" },
        { "Winter", "7,405", "10,760", "164" },
    };
    const int columns[] = { 0, 130, 230, 330, textWidth };
    for (int row = 0; row < rows.size(); ++row) {
        const int y = top + row * lineHeight;
        if (row == 0)
            p.fillRect(QRect(textLeft, y, textWidth, lineHeight), QColor(0xe4, 0xec, 0xf6));
        p.setFont(Look::serifFont(13, row == 0 ? QFont::Bold : QFont::Normal));
        p.setPen(ink);
        for (int column = 0; column < 4; ++column) {
            const QRect cell(textLeft + columns[column] + 6, y,
                columns[column + 1] - columns[column] - 12, lineHeight);
            p.drawText(cell, (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                rows[row][column]);
        }
        p.setPen(QColor(0xb8, 0xc4, 0xd2));
        p.drawLine(textLeft, y + lineHeight, textLeft + textWidth, y + lineHeight);
    }
    p.drawLine(textLeft, top, textLeft + textWidth, top);
}

} // namespace

ReportPage::ReportPage(QWidget *parent)
    : QWidget(parent)
{ }

void ReportPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0x6d, 0x74, 0x7d));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    p.setFont(Look::serifFont(24, QFont::Bold));
    p.setPen(accent);
    p.drawText(QRect(textLeft, 20, textWidth, 30), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Riverside Community Library"));
    p.setFont(Look::serifFont(15, QFont::Normal, true));
    p.setPen(QColor(0x55, 0x5b, 0x63));
    p.drawText(QRect(textLeft, 50, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Annual report to the members"));
    p.setPen(QColor(0xb8, 0xc4, 0xd2));
    p.drawLine(textLeft, 78, textLeft + textWidth, 78);

    heading(p, 88, QStringLiteral("The year in brief"));
    paragraph(p, 110,
        QStringLiteral(
            "The library opened on 301 days this year, and the reading room stayed open late on "
            "Thursdays. Volunteers ran a homework club, a weekly story hour and a repair café in "
            "the old hall, and the children's corner moved next to the garden windows, where the "
            "light is best in the afternoon."));
    heading(p, 190, QStringLiteral("Visits and loans"));
    paragraph(p, 212,
        QStringLiteral("Visits and loans rose in every quarter, as the table below shows."));

    // The band between here and the table stays empty but for a quiet note on the table.
    const QRect note
        = SlideGeometry::Page::tableNote.translated(-SlideGeometry::Page::sheet.topLeft());
    p.setFont(Look::serifFont(12, QFont::Normal, true));
    p.setPen(QColor(0x7a, 0x80, 0x88));
    p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Table 1. Visits, loans and new members, by quarter"));
    table(p, 286);
    heading(p, 392, QStringLiteral("Looking ahead"));
    paragraph(p, 414,
        QStringLiteral(
            "Next year the library will lend tools and seeds as well as books, and the members "
            "will choose the new opening hours at the spring meeting."));
}
