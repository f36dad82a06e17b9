/*
 * Plays a lesson's script on a desktop whose waits only add to a clock, then reads the lesson's
 * timing and click positions off what it did. The desktop and the stage append to one shared event
 * list, so slide changes and pointer placements stand in the order the script made them. One pass
 * over that list matches slides to steps, and a second looks for the last placement in each click
 * step. Plans are kept by lesson name, and the check of clicks against targets in a given language
 * works from these kept plans.
 */
#include "lessons/LessonPlan.h"

#include "platform/Image.h"
#include "slidedata/SlideGeometry.h"

#include <QWidget>

#include <map>

using namespace std::chrono_literals;

namespace {

// What the lesson does that its plan needs, in order: a slide brought on screen, or the pointer
// placed at a window point.
struct Event
{
    enum Kind { Show, Place } kind;
    std::chrono::milliseconds at;
    // Filled for Show only, as `point` is for Place only; the other one stays default-constructed.
    QString slide;
    QPoint point;
};

// A desktop whose waits only advance a clock and whose placements are kept.
class MeasuringDesktop : public Desktop
{
public:
    explicit MeasuringDesktop(QList<Event> &events)
        : m_events(events)
    { }

    std::chrono::milliseconds now { 0 };
    QPoint origin; // the screen position of window point (0, 0)

    void placePointer(QPoint screenPos) override
    {
        // Back from screen to window points, so `origin` must be set before the script runs.
        m_events.append({ Event::Place, now, {}, screenPos - origin });
    }
    void startTimeline() override { }
    // Returns at once; an event's time is therefore the sum of the waits before it.
    void sleep(std::chrono::milliseconds duration) override { now += duration; }
    void processEvents() override { }
    void setDefaultPrinter(const QString &) override { }

private:
    QList<Event> &m_events;
};

// The lessons on a window that is never shown, their slides only named: the picture stays a blank
// one, which the outlines and the caption are drawn on.
class MeasuringLessons : public Lessons
{
public:
    MeasuringLessons(
        QWidget &window, TImage &picture, MeasuringDesktop &desktop, QList<Event> &events)
        : Lessons(window, picture, desktop, {})
        , m_desktop(desktop)
        , m_events(events)
    { }

    void ShowSlide(const QString &name) override
    {
        // Showing the slide that is already up records nothing, so a repeat cannot be taken for
        // the opening of a later step.
        if (name != m_onScreen)
            m_events.append({ Event::Show, m_desktop.now, name, {} });
        m_onScreen = name;
    }

private:
    MeasuringDesktop &m_desktop;
    QList<Event> &m_events;
    QString m_onScreen;
};

using LessonSteps::toQString;

LessonPlan measure(const Lesson &lesson)
{
    // Declared before the desktop and the stage, which hold references to it and must not outlive
    // it.
    QList<Event> events;
    QWidget window;
    TImage picture(&window);
    picture.resize(SlideGeometry::slideSize);
    MeasuringDesktop desktop(events);
    desktop.origin = window.mapToGlobal(QPoint(0, 0));
    MeasuringLessons stage(window, picture, desktop, events);
    (stage.*lesson.script)();

    LessonPlan plan;
    plan.length = desktop.now;
    // Where each step's slide comes, as an index into the events.
    QList<qsizetype> openings;
    // The search for each step starts just past the opening of the one before. That is how a slide
    // listed twice gets two places: in Essentials, 12.bmp opens step index 3 and, found again
    // further on, index 11.
    qsizetype from = 0;
    for (const LessonSteps::Step &step : lesson.steps) {
        const auto opening
            = std::find_if(events.cbegin() + from, events.cend(), [&](const Event &e) {
                  return e.kind == Event::Show && e.slide == toQString(step.slide);
              });
        // Without this opening the later steps have no bounds, so the plan ends here with the
        // starts found so far and no click ends.
        if (opening == events.cend()) {
            plan.problems.append(QStringLiteral("%1: no step brings %2 after step %3")
                                     .arg(toQString(lesson.title), toQString(step.slide))
                                     .arg(openings.size()));
            return plan;
        }
        from = opening - events.cbegin();
        openings.append(from);
        plan.stepStarts.append(opening->at);
        ++from;
    }
    for (const PracticeSteps::ClickStep &click : lesson.clicks) {
        const std::size_t step = std::size_t(click.step);
        // A step's events run up to the next step's opening, or to the end of the list for the
        // last step. Slides shown in between that open no step belong to it.
        const qsizetype end
            = step + 1 < lesson.steps.size() ? openings[qsizetype(step) + 1] : events.size();
        // Each later placement replaces the earlier one, which leaves the point where the step's
        // motion stopped.
        std::optional<Event> last;
        for (qsizetype i = openings[qsizetype(step)]; i < end; ++i) {
            if (events[i].kind == Event::Place)
                last = events[i];
        }
        if (!last) {
            plan.problems.append(QStringLiteral("%1, step %2: no motion ends on \"%3\"")
                                     .arg(toQString(lesson.title))
                                     .arg(click.step + 1)
                                     .arg(toQString(click.target->name)));
            last = Event { Event::Place, 0ms, {}, {} };
        }
        // The practice asks for the click at the placement that comes at this moment.
        const auto atThatMoment
            = std::count_if(events.cbegin() + openings[qsizetype(step)], events.cbegin() + end,
                [&](const Event &e) { return e.kind == Event::Place && e.at == last->at; });
        // The count includes the last placement itself, so 1 is the normal result.
        if (atThatMoment > 1)
            plan.problems.append(
                QStringLiteral("%1, step %2: %3 placements end the motion on \"%4\" at once")
                    .arg(toQString(lesson.title))
                    .arg(click.step + 1)
                    .arg(atThatMoment)
                    .arg(toQString(click.target->name)));
        plan.clickEnds.append({ last->point, last->at });
    }
    return plan;
}

} // namespace

std::chrono::milliseconds LessonPlan::stepTime(qsizetype index) const
{
    // With steps starting at 0 and 4000 ms and a length of 9000 ms, step 0 lasts 4000 ms and step
    // 1 lasts 5000 ms. `index` must lie within `stepStarts`.
    const auto end = index + 1 < stepStarts.size() ? stepStarts[index + 1] : length;
    return end - stepStarts[index];
}

const LessonPlan &planOf(const Lesson &lesson)
{
    // A std::map does not move its entries when others are added, so references handed out earlier
    // stay valid. The keys are views of the lessons' names, which must live as long as the map.
    static std::map<std::string_view, LessonPlan> plans;
    auto found = plans.find(lesson.name);
    if (found == plans.end())
        found = plans.emplace(lesson.name, measure(lesson)).first;
    return found->second;
}

const Lesson *lessonByTitle(std::string_view title)
{
    for (const Lesson &lesson : lessons) {
        if (lesson.title == title)
            return &lesson;
    }
    return nullptr;
}

const Lesson *lessonByName(std::string_view name)
{
    for (const Lesson &lesson : lessons) {
        if (lesson.name == name)
            return &lesson;
    }
    return nullptr;
}

// Where the storyboard wants the lessons' targets: 2 pixels inside the control's edges.
QStringList clickProblems(const QString &language)
{
    constexpr int margin = 2;
    QStringList problems;
    for (const Lesson &lesson : lessons) {
        const LessonPlan &plan = planOf(lesson);
        problems += plan.problems;
        for (qsizetype i = 0; i < plan.clickEnds.size(); ++i) {
            const PracticeSteps::ClickStep &click = lesson.clicks[std::size_t(i)];
            // From window points to slide points, in which the targets are compared.
            const QPoint end = plan.clickEnds[i].point - SlideGeometry::slideOrigin;
            // Shrinks the target by the margin on all four sides: one reaching from x = 10 to 50
            // accepts 12 to 48.
            if (PracticeTargets::placeIn(*click.target, language.toStdString())
                    .adjusted(margin, margin, -margin, -margin)
                    .contains(end))
                continue;
            problems.append(
                QStringLiteral("%1: %2, step %3 ends at (%4, %5), not %6 pixels inside \"%7\"")
                    .arg(toQString(click.target->slide), toQString(lesson.title))
                    .arg(click.step + 1)
                    .arg(end.x())
                    .arg(end.y())
                    .arg(margin)
                    .arg(toQString(click.target->name)));
        }
    }
    return problems;
}
