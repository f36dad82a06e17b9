/*
 * Holds the expected course of each lesson, written out independently of the player so that a
 * recorded run can be compared with it. expectedTimeline() picks a lesson function, which drives a
 * Script: steps that show, place or pump append a Moment stamped with the script's running time,
 * and pauses just advance that time. expectedGlide() supplies the pointer positions of a glide.
 * Moments with equal times keep the order in which they were appended.
 */
#include "support/LessonTimeline.h"

QString describe(const Moment &moment)
{
    const QString at = QString::number(moment.at.count()) + QStringLiteral(" ms: ");
    switch (moment.kind) {
    case Moment::Show:
        return at + QStringLiteral("show ") + moment.slide;
    case Moment::Place:
        return at
            + QStringLiteral("pointer at (%1, %2)").arg(moment.point.x()).arg(moment.point.y());
    case Moment::Pump:
        return at + QStringLiteral("pump");
    case Moment::End:
        return at + QStringLiteral("end");
    }
    return at;
}

namespace {

// value x factor / steps, to the nearest integer, halves to the even one; for values >= 0.
int scaled(int value, int factor, int steps)
{
    const int product = value * factor;
    int quotient = product / steps;
    // Comparing twice the remainder with the divisor finds the half in whole numbers. 350 x 1 / 20
    // is 17.5 and goes up to 18, while 350 x 3 / 20 is 52.5 and stays at 52.
    const int twiceRest = 2 * (product % steps);
    if (twiceRest > steps || (twiceRest == steps && quotient % 2 == 1))
        ++quotient;
    return quotient;
}

// The lesson's script, read as what each step makes the viewer see and how long it waits.
class Script
{
public:
    Timeline moments;

    void show(const QString &slide) { moments.append({ Moment::Show, m_now, slide, {} }); }
    // A pause leaves no moment of its own; it shows in the time of whatever comes next.
    void pause(int ms) { m_now += std::chrono::milliseconds(ms); }
    void pump() { moments.append({ Moment::Pump, m_now, {}, {} }); }
    void place(QPoint point) { moments.append({ Moment::Place, m_now, {}, point }); }

    // 50 ms after every position but the target.
    void glide(QPoint start, QPoint target, int steps)
    {
        // Twenty steps make 20 positions but 19 pauses, 950 ms in all, so the step after a glide
        // begins at the very time the target is reached.
        const QList<QPoint> path = expectedGlide(start, target, steps);
        for (qsizetype i = 0; i < path.size(); ++i) {
            place(path[i]);
            if (i + 1 < path.size())
                pause(50);
        }
    }
    // (x + 10, y) ... (x + 10 x steps, y), or to the left, 150 ms after each.
    void stepRight(QPoint base, int steps) { step(base, steps, 10); }
    void stepLeft(QPoint base, int steps) { step(base, steps, -10); }
    // Three times: outline pumped on screen, 500 ms, the slide reloaded, 500 ms.
    void blink(const QString &slide)
    {
        // Takes 3000 ms, with the slide shown again 500, 1500 and 2500 ms after the start.
        for (int cycle = 0; cycle < 3; ++cycle) {
            pump();
            pause(500);
            show(slide);
            pause(500);
        }
    }
    // count + 1 cycles of three colours, each pumped and shown 500 ms.
    void flash(int count)
    {
        for (int colour = 0; colour < (count + 1) * 3; ++colour) {
            pump();
            pause(500);
        }
    }
    Timeline end()
    {
        // Records the closing time, without which a pause after the last visible step would be
        // lost.
        moments.append({ Moment::End, m_now, {}, {} });
        return moments;
    }

private:
    void step(QPoint base, int steps, int dx)
    {
        // Counts from 1, so the base itself is not a position: base 60 with 6 steps gives x from
        // 70 to 120. Unlike a glide, the last position is followed by a pause too.
        for (int k = 1; k <= steps; ++k) {
            place(base + QPoint(dx * k, 0));
            pause(150);
        }
    }

    std::chrono::milliseconds m_now { 0 };
};

// Steps 2 to 4 of every lesson: the printer's icon, pointed at and outlined.
void opening(Script &s)
{
    // The glide ends at 950 ms and the blinking at 3950 ms, which is when the lesson's own part
    // starts.
    s.show("1.bmp");
    s.glide({ 10, 10 }, { 350, 135 }, 20);
    s.blink("1.bmp");
}

Timeline essentials()
{
    Script s;
    opening(s);
    s.show("10.bmp");
    s.glide({ 300, 300 }, { 30, 45 }, 40);
    s.show("11.bmp");
    s.glide({ 30, 42 }, { 100, 260 }, 20);
    s.pause(500);
    s.show("12.bmp"); // step 10
    s.glide({ 100, 160 }, { 370, 195 }, 20);
    s.blink("12.bmp");
    s.glide({ 100, 100 }, { 350, 474 }, 20);
    s.pause(500);
    s.show("A.bmp"); // step 15
    s.stepRight({ 0, 50 }, 6);
    s.show("B.bmp");
    s.stepRight({ 60, 50 }, 6);
    s.show("C.bmp");
    s.stepRight({ 120, 50 }, 6);
    s.show("D.bmp");
    s.stepRight({ 180, 50 }, 4);
    s.show("E.bmp");
    s.stepRight({ 220, 50 }, 4);
    s.show("F.bmp");
    s.stepRight({ 240, 50 }, 6); // 10 px left of where the last run ended
    s.show("G.bmp"); // step 27
    s.glide({ 220, 50 }, { 400, 510 }, 20);
    s.pause(1000);
    s.show("12.bmp");
    s.glide({ 300, 300 }, { 350, 480 }, 20);
    s.pause(1000);
    s.show("14.bmp"); // step 33
    s.stepLeft({ 400, 470 }, 20);
    s.show("15.bmp");
    s.glide({ 10, 10 }, { 290, 400 }, 20);
    s.pause(1000);
    s.show("14.bmp");
    s.glide({ 10, 10 }, { 510, 370 }, 20);
    s.pause(2000);
    s.show("10.bmp"); // step 41
    // Six cycles of three colours: 18 pumps over 9000 ms.
    s.flash(5);
    s.show("16.bmp");
    s.pause(1500);
    // No pause follows, so 17.bmp and 18.bmp carry the same time and their order alone tells them
    // apart.
    s.show("17.bmp");
    s.show("18.bmp");
    return s.end();
}

Timeline printerProperties()
{
    Script s;
    opening(s);
    s.show("3.bmp");
    s.glide({ 10, 10 }, { 500, 410 }, 20);
    s.pause(1000);
    s.show("4.bmp");
    s.stepRight({ 0, 55 }, 10);
    s.pause(500);
    s.show("5.bmp"); // step 11
    s.blink("5.bmp");
    s.glide({ 10, 10 }, { 420, 510 }, 20);
    s.pause(1000);
    for (int round = 0; round < 3; ++round) { // steps 15 to 18
        s.show("1.bmp");
        s.pause(500);
        s.show("0.bmp");
        // The last of these pauses is seen in the End moment alone.
        s.pause(500);
    }
    return s.end();
}

Timeline printingPreferences()
{
    Script s;
    opening(s);
    s.show("2.bmp");
    s.glide({ 100, 160 }, { 450, 205 }, 20);
    s.pause(2000);
    const struct
    {
        const char *slide;
        int base;
        int steps;
    } tabs[] = { { "A.bmp", 0, 6 }, { "B.bmp", 60, 6 }, { "C.bmp", 120, 6 }, { "D.bmp", 180, 4 },
        { "E.bmp", 220, 4 }, { "F.bmp", 240, 6 } };
    for (const auto &tab : tabs) { // steps 8 to 25
        s.show(tab.slide);
        // Unlike in essentials(), each tab stands for 3000 ms before the pointer moves, so a tab
        // of six steps takes 3900 ms and one of four 3600 ms.
        s.pause(3000);
        s.stepRight({ tab.base, 50 }, tab.steps);
    }
    s.show("G.bmp");
    s.pause(3000);
    s.glide({ 220, 50 }, { 400, 510 }, 20);
    s.show("1.bmp");
    return s.end();
}

} // namespace

QList<QPoint> expectedGlide(QPoint start, QPoint target, int steps)
{
    QList<QPoint> path;
    // One coordinate that decreases is enough to choose this way of gliding for both.
    const bool towardTheCorner = start.x() > target.x() || start.y() > target.y();
    for (int k = 1; k < steps; ++k) {
        if (towardTheCorner) {
            // Scales the start down toward (0, 0) and ignores the target until the end. From (300,
            // 300) to (30, 45) in 40 steps, the path begins at (300, 300), shrinks to (15, 15),
            // then jumps to the target.
            const int m = steps - k + 1;
            path.append({ scaled(start.x(), m, steps), scaled(start.y(), m, steps) });
        } else {
            // Scales the target up from (0, 0), so the start plays no part: the glide from (10,
            // 10) to (350, 135) in 20 steps begins at (18, 7).
            path.append({ scaled(target.x(), k, steps), scaled(target.y(), k, steps) });
        }
    }
    // Appended as given, so the path ends exactly on the target, and a single step yields the
    // target alone.
    path.append(target);
    return path;
}

QList<QPoint> placements(const Timeline &timeline)
{
    QList<QPoint> points;
    for (const Moment &moment : timeline) {
        if (moment.kind == Moment::Place)
            points.append(moment.point);
    }
    return points;
}

Timeline expectedTimeline(const QString &lesson)
{
    if (lesson == QStringLiteral("Essentials"))
        return essentials();
    if (lesson == QStringLiteral("Printer Properties"))
        return printerProperties();
    if (lesson == QStringLiteral("Printing Preferences"))
        return printingPreferences();
    // Ends the test program, so no return value is needed for an unknown title.
    qFatal("No lesson is named %s", qPrintable(lesson));
}
