#include "shell/WindowTexts.h"

#include "lessons/Lessons.h"
#include "shell/Strip.h"
#include "shell/Unit1.h"
#include "slidedata/SlideGeometry.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <utility>

namespace {

// The description's lines end where they start from the window's edge, and its last line ends
// above the slide's bottom edge, clear of the strip below.
constexpr int descriptionRightMargin = 40;

QString withoutAccessKey(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// The caption must fit in the button's label area as the style draws it, or it is cut.
QString buttonProblem(const QPushButton *button, const QString &caption)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = caption;
    const QRect label
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int width = button->fontMetrics().horizontalAdvance(withoutAccessKey(caption));
    if (width <= label.width())
        return {};
    return QStringLiteral("%1 px wide in a button's %2 px").arg(width).arg(label.width());
}

// A label on the strip, right-aligned where the window puts it, must start inside the window, and
// right of what stands left of it (`leftOf`).
QString stripProblem(const QLabel *label, const QWidget *leftOf = nullptr)
{
    const QRect place = label->geometry();
    const int pictureBottom
        = SlideGeometry::slideOrigin.y() + SlideGeometry::slideSize.height() - 1;
    if (place.top() <= pictureBottom || place.bottom() >= label->parentWidget()->height())
        return QStringLiteral("rows %1 to %2, beyond the strip between the picture and the "
                              "window's bottom edge")
            .arg(place.top())
            .arg(place.bottom());
    if (leftOf && label->x() <= leftOf->geometry().right())
        return QStringLiteral("starts at x %1, over %2, which ends at x %3")
            .arg(label->x())
            .arg(leftOf->objectName())
            .arg(leftOf->geometry().right());
    if (label->x() >= Strip::left)
        return {};
    return QStringLiteral("starts at x %1, left of the window's edge").arg(label->x());
}

QString pictureProblem(const QRect &drawn, const QRect &picture)
{
    if (picture.contains(drawn))
        return {};
    return QStringLiteral("drawn at (%1, %2)-(%3, %4), beyond the %5 x %6 picture")
        .arg(drawn.left())
        .arg(drawn.top())
        .arg(drawn.right())
        .arg(drawn.bottom())
        .arg(picture.width())
        .arg(picture.height());
}

} // namespace

namespace WindowTexts {

QList<Text> of(TForm1 &form)
{
    QList<Text> texts;
    texts.append({ QStringLiteral("window title"), form.windowTitle(), {} });
    texts.append({ QStringLiteral("window description"), form.accessibleDescription(), {} });
    texts.append({ QStringLiteral("picture's name"), form.Image1->accessibleName(), {} });

    const QList<std::pair<QString, QPushButton *>> buttons { { QStringLiteral("Button1"),
                                                                 form.Button1 },
        { QStringLiteral("Button3"), form.Button3 }, { QStringLiteral("Button4"), form.Button4 },
        { QStringLiteral("Button5"), form.Button5 }, { QStringLiteral("Button6"), form.Button6 },
        { QStringLiteral("TryItYourself"), form.m_tryItYourself } };
    for (const auto &[name, button] : buttons) {
        texts.append({ name, button->text(), buttonProblem(button, button->text()) });
        texts.append(
            { name + QStringLiteral(" description"), button->accessibleDescription(), {} });
    }
    // Button1 reads Back once a lesson has ended.
    const QString back = TForm1::tr("&Back");
    texts.append(
        { QStringLiteral("Button1 after a lesson"), back, buttonProblem(form.Button1, back) });

    // The descriptions, each shown in the label as the pointer shows it: before anything is
    // recorded, in three rows at most, and in one more once every lesson has been watched, and once
    // practised with every click step made by the learner. The label stays below the lesson
    // buttons.
    const QList<std::pair<QString, void (TForm1::*)()>> hovers {
        { QStringLiteral("Label1 over Button4"), &TForm1::Button4MouseMove },
        { QStringLiteral("Label1 over Button5"), &TForm1::Button5MouseMove },
        { QStringLiteral("Label1 over Button6"), &TForm1::Button6MouseMove },
    };
    const int descriptionRight = form.width() - descriptionRightMargin;
    const int descriptionBottom = form.Image1->geometry().bottom();
    const int buttonsBottom = std::max({ form.Button4->geometry().bottom(),
        form.Button5->geometry().bottom(), form.Button6->geometry().bottom() });
    const auto measureDescriptions = [&](const QString &state, qsizetype mostRows) {
        for (const auto &[where, hover] : hovers) {
            (form.*hover)();
            const QRect label = form.Label1->geometry();
            const qsizetype rows = form.Label1->text().count(QStringLiteral("\r\n")) + 1;
            QString problem;
            if (rows > mostRows)
                problem = QStringLiteral("takes %1 rows, %2 at most").arg(rows).arg(mostRows);
            else if (label.right() >= descriptionRight)
                problem = QStringLiteral("ends at x %1, past x %2")
                              .arg(label.right())
                              .arg(descriptionRight - 1);
            else if (label.bottom() > descriptionBottom)
                problem = QStringLiteral("ends at y %1, below the slide's last row %2")
                              .arg(label.bottom())
                              .arg(descriptionBottom);
            else if (label.top() <= buttonsBottom)
                problem = QStringLiteral("starts at y %1, over the lesson buttons ending at y %2")
                              .arg(label.top())
                              .arg(buttonsBottom);
            texts.append({ where + state, form.Label1->text(), problem });
        }
    };
    const LearnerRecord kept = std::exchange(form.m_record, LearnerRecord());
    measureDescriptions(QString(), 3);
    for (const Lesson &lesson : lessons)
        form.m_record.lessonEnded(lesson);
    measureDescriptions(QStringLiteral(", watched"), 4);
    for (const Lesson &lesson : lessons)
        form.m_record.lessonEnded(lesson, int(lesson.clicks.size()));
    measureDescriptions(QStringLiteral(", practised"), 4);
    form.m_record = kept;
    form.FormMouseMove();

    // The texts drawn on the picture: the welcome line, and the lessons' captions where they
    // start them, both in the window's Arial of 16 points.
    const QRect picture = form.Image1->rect();
    TCanvas &canvas = form.Image1->canvas();
    const QString welcome = TForm1::tr("Welcome to Folvane Live Demo");
    texts.append({ QStringLiteral("welcome line"), welcome,
        pictureProblem(canvas.textRect(100, 120, welcome), picture) });
    for (const LessonSteps::Caption &caption : LessonSteps::captions) {
        const QString text = LessonSteps::tr(caption.text);
        texts.append({ QStringLiteral("caption"), text,
            pictureProblem(canvas.textRect(caption.at.x(), caption.at.y(), text), picture) });
    }

    // The strip's markers, each placed as the window places it, right of "Step N of M" with the
    // most steps a lesson has.
    std::size_t mostSteps = 0;
    for (const Lesson &lesson : lessons)
        mostSteps = std::max(mostSteps, lesson.steps.size());
    form.showStep(int(mostSteps) - 1, int(mostSteps));
    texts.append({ QStringLiteral("step"), form.m_stepOf->text(), {} });
    texts.append({ QStringLiteral("Paused marker"), form.m_pausedMarker->text(),
        stripProblem(form.m_pausedMarker, form.m_stepOf) });
    for (const PracticeTargets::Target *target : PracticeTargets::targets) {
        LessonPlayer::PracticeClick click { 0, {}, {}, target->rect, target->click,
            PracticeTargets::tr(target->words) };
        for (const bool hint : { false, true }) {
            form.showAsk(&click, hint);
            texts.append({ hint ? QStringLiteral("hint") : QStringLiteral("ask"),
                form.m_hint->text(), stripProblem(form.m_hint, form.m_stepOf) });
        }
    }
    form.showAsk(nullptr, false);
    form.m_stepOf->hide();

    // What "Try it yourself" does, beside it while the pointer is over it.
    form.TryItYourselfMouseMove();
    const auto *tip = form.findChild<QLabel *>(QStringLiteral("TryItYourselfTip"));
    texts.append({ QStringLiteral("TryItYourself tip"), tip->text(), stripProblem(tip) });
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.m_tryItYourself, &leave);

    // The practice's result, with the most click steps a lesson has.
    int mostClicks = 0;
    for (const Lesson &lesson : lessons)
        mostClicks = std::max(mostClicks, int(lesson.clicks.size()));
    form.showPracticeResult(mostClicks, mostClicks);
    texts.append({ QStringLiteral("practice result"), form.m_practiceResult->text(),
        stripProblem(form.m_practiceResult) });

    for (const TForm1::LessonControl &control : form.m_lessonControls) {
        texts.append({ QStringLiteral("action"), control.action.name, {} });
        texts.append({ QStringLiteral("action description"), control.action.description, {} });
    }
    return texts;
}

} // namespace WindowTexts
