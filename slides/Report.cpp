#include "Report.h"

#include "Look.h"
#include "SlideText.h"
#include "TextFit.h"
#include "slidedata/SlideGeometry.h"

#include <QLocale>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int textLeft = 48;
constexpr int textWidth = 444;
constexpr int lineHeight = 18;

const QColor ink { 0x1a, 0x1a, 0x1a };
const QColor accent { 0x1f, 0x4f, 0x8f };

const QString what = QStringLiteral("report page");

void heading(QPainter &p, int top, const QString &text)
{
    p.setFont(Look::serifFont(16, QFont::Bold));
    p.setPen(accent);
    drawText(p, QRect(textLeft, top, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter, text, what);
}

// Justified lines of the text's full width, one every lineHeight pixels from `top`, at most
// `lines` of them: the sections of the page keep their places.
void paragraph(QPainter &p, int top, int lines, const QString &text)
{
    QTextLayout layout(text, Look::serifFont(14));
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int needed = 0;
    for (int y = 0;; y += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(textWidth);
        line.setPosition(QPointF(0, y));
        ++needed;
    }
    layout.endLayout();
    p.save();
    if (needed > lines)
        p.setClipRect(QRect(0, top, p.device()->width(), lines * lineHeight));
    p.setPen(ink);
    layout.draw(&p, QPointF(textLeft, top));
    p.restore();
    noteText(what, text, (needed - lines) * lineHeight);
}

// A count of four or five digits as the document's language writes it: "8,240", "8.240",
// "8 240" (a no-break space where the language takes the narrow one, which the document's font
// lacks).
QString thousands(int count)
{
    QString separator = QLocale(SlideText::language).groupSeparator();
    if (separator == QChar(0x202f))
        separator = QChar(0xa0);
    return QStringLiteral("%1%2%3")
        .arg(count / 1000)
        .arg(separator)
        .arg(count % 1000, 3, 10, QLatin1Char('0'));
}

void table(QPainter &p, int top)
{
    // The columns have 118, 88, 88 and 102 pixels.
    const QList<QStringList> rows = {
        {
            //: The first column of the sample document's table, 118 pixels.
            SlideText::tr("Quarter"),
            //: A column of the sample document's table, 88 pixels: about 12 characters.
            SlideText::tr("Visits"),
            //: A column of the sample document's table, 88 pixels: about 12 characters.
            SlideText::tr("Loans"),
            //: A column of the sample document's table, 102 pixels: about 14 characters.
            SlideText::tr("New members"),
        },
        { SlideText::tr("Spring"), thousands(8240), thousands(11905), QStringLiteral("212") },
        { SlideText::tr("Summer"), thousands(9615), thousands(13480), QStringLiteral("287") },
        { SlideText::tr("Autumn"), thousands(8990), thousands(12130), QStringLiteral("198") },
        { SlideText::tr("Winter"), thousands(7405), thousands(10760), QStringLiteral("164") },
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
            drawText(p, cell, (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                rows[row][column], what);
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
    //: The sample document's title, one line of 444 pixels in a large font: about 30 characters.
    drawText(p, QRect(textLeft, 20, textWidth, 30), Qt::AlignLeft | Qt::AlignVCenter,
        SlideText::tr("Riverside Community Library"), what);
    p.setFont(Look::serifFont(15, QFont::Normal, true));
    p.setPen(QColor(0x55, 0x5b, 0x63));
    drawText(p, QRect(textLeft, 50, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
        SlideText::tr("Annual report to the members"), what);
    p.setPen(QColor(0xb8, 0xc4, 0xd2));
    p.drawLine(textLeft, 78, textLeft + textWidth, 78);

    heading(p, 88, SlideText::tr("The year in brief"));
    //: A paragraph of the sample document: at most 4 lines of 444 pixels.
    paragraph(p, 110, 4,
        SlideText::tr("The library opened on 301 days this year, and the reading room stayed open "
                      "late on Thursdays. Volunteers ran a homework club, a weekly story hour and "
                      "a repair café in the old hall, and the children's corner moved next to the "
                      "garden windows, where the light is best in the afternoon."));
    heading(p, 190, SlideText::tr("Visits and loans"));
    // One line: below it the page keeps a band clear for the lesson's caption.
    //: One line of the sample document, 444 pixels: about 70 characters.
    paragraph(p, 212, 1,
        SlideText::tr("Visits and loans rose in every quarter, as the table below shows."));

    // The band between here and the table stays empty but for a quiet note on the table.
    const QRect note
        = SlideGeometry::Page::tableNote.translated(-SlideGeometry::Page::sheet.topLeft());
    p.setFont(Look::serifFont(12, QFont::Normal, true));
    p.setPen(QColor(0x7a, 0x80, 0x88));
    //: A note of 300 pixels under the table, in a small italic font: about 55 characters.
    drawText(p, note, Qt::AlignLeft | Qt::AlignVCenter,
        SlideText::tr("Table 1. Visits, loans and new members, by quarter"), what);
    table(p, 286);
    heading(p, 392, SlideText::tr("Looking ahead"));
    //: A paragraph of the sample document: at most 4 lines of 444 pixels.
    paragraph(p, 414, 4,
        SlideText::tr("Next year the library will lend tools and seeds as well as books, and the "
                      "members will choose the new opening hours at the spring meeting."));
}
