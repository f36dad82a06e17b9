/*
 * Turns a list of cues into caption file text in one pass, both ends of each cue going through the
 * same time formatter.
 */
#include "exporter/WebVtt.h"

QString webVttTime(int ms)
{
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QByteArray webVtt(const QList<Cue> &cues)
{
    QString text = QStringLiteral("WEBVTT\n\n");
    for (const Cue &cue : cues) {
        QString line = cue.text.simplified(); // a blank line would end the cue
        // The ampersand goes first, or the & of a fresh &lt; would be escaped again.
        line.replace(u'&', QStringLiteral("&amp;"))
            .replace(u'<', QStringLiteral("&lt;"))
            .replace(u'>', QStringLiteral("&gt;"));
        // One call fills all three places, so a %1 in the cue's own text stays as it is.
        text += QStringLiteral("%1 --> %2\n%3\n\n")
                    .arg(webVttTime(cue.startMs), webVttTime(cue.endMs), line);
    }
    return text.toUtf8();
}
