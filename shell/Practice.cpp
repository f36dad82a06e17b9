#include "shell/Unit1.h"

#include "lessons/LessonPlan.h"

// Where the strip's practice controls stand: "Try it yourself" left of Back, whose place stays,
// the practice's result left of it; the hint where the Paused marker shows, left of Exit.
namespace {

constexpr QRect tryItYourselfPlace { 290, 539, 112, 25 };
constexpr int resultRight = 284;
constexpr int markerRight = 574;

// Right-aligned at `right`, centred on the strip's buttons.
void placeOnStrip(QLabel *label, int right)
{
    label->adjustSize();
    label->move(right - label->width(), 539 + (25 - label->height()) / 2);
}

} // namespace

void TForm1::createPracticeControls()
{
    m_tryItYourself = createButton(tr("&Try it yourself"), tryItYourselfPlace.x(),
        tryItYourselfPlace.y(), tryItYourselfPlace.width());
    m_tryItYourself->setObjectName(QStringLiteral("TryItYourself"));
    m_tryItYourself->setAccessibleDescription(
        tr("Plays the lesson again for you to make its clicks."));
    m_tryItYourself->hide();

    // The hint is a marker on the strip; the result is plain text beside the buttons.
    for (QLabel **label : { &m_hint, &m_practiceResult }) {
        *label = new QLabel(this);
        (*label)->setMargin(4);
        (*label)->hide();
    }
    m_hint->setAutoFillBackground(true);
    m_hint->setObjectName(QStringLiteral("Hint"));
    m_practiceResult->setObjectName(QStringLiteral("PracticeResult"));

    m_player.onAsk
        = [this](const LessonPlayer::PracticeClick &click) { m_narrator.say(click.words); };
    m_player.onHint = [this](const LessonPlayer::PracticeClick *click) { showHint(click); };
    m_player.onOutline = [this](const LessonPlayer::PracticeClick &click, bool drawn) {
        showTargetOutline(click, drawn);
    };
}

// The targets where the slides on show draw them: in the language whose slides they are.
QList<LessonPlayer::PracticeClick> TForm1::practiceClicks(const Lesson &lesson) const
{
    QList<LessonPlayer::PracticeClick> clicks;
    const QList<QPoint> &ends = planOf(lesson).clickEnds;
    const std::string language = m_lessons->slideLanguage().toStdString();
    for (qsizetype i = 0; i < ends.size(); ++i) {
        const PracticeSteps::ClickStep &step = lesson.clicks[std::size_t(i)];
        clicks.append({ step.step, ends[i],
            PracticeTargets::placeIn(*step.target, language).translated(Image1->pos()),
            step.target->click, PracticeTargets::tr(step.target->words) });
    }
    return clicks;
}

void TForm1::TryItYourselfClick()
{
    if (!m_lastLesson)
        return;
    m_narrator.say(tr("%1 practice started. Make the clicks the lesson asks for; Enter "
                      "shows the way; Space pauses; Escape leaves.")
                       .arg(buttonOf(*m_lastLesson)->text()));
    playLesson(*m_lastLesson, true);
}

// The hint stands where the Paused marker does, which takes its place while the lesson is held.
void TForm1::showHint(const LessonPlayer::PracticeClick *click)
{
    if (!click) {
        m_hint->clear();
        m_hint->hide();
        return;
    }
    m_hint->setText(click->words);
    placeOnStrip(m_hint, markerRight);
    m_hint->setVisible(!m_pausedMarker->isVisible());
}

// The target's outline, one pixel outside the control, in the lessons' red; the picture beneath
// it is kept and put back. Painted at once: the lesson's next wait must find it on screen.
void TForm1::showTargetOutline(const LessonPlayer::PracticeClick &click, bool drawn)
{
    const QRect box = click.target.translated(-Image1->pos()).adjusted(-1, -1, 1, 1);
    if (drawn) {
        m_beneathOutline = Image1->picture().copy(box);
        m_lessons->HighlightRectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    } else if (!m_beneathOutline.isNull()) {
        Image1->canvas().draw(box.left(), box.top(), m_beneathOutline);
        m_beneathOutline = QImage();
    }
    Image1->repaint();
}

void TForm1::showLessonEnd()
{
    if (!m_lastLesson)
        return;
    m_tryItYourself->show();
    recordLessonEnd();
    if (!m_player.practising())
        return;
    showPracticeResult(m_player.clicksByLearner(), m_player.practiceClicks());
    m_practiceResult->show();
    m_narrator.say(m_practiceResult->text());
}

void TForm1::showPracticeResult(int byLearner, int clicks)
{
    m_practiceResult->setText(tr("You did %1 of %2 steps by yourself.").arg(byLearner).arg(clicks));
    placeOnStrip(m_practiceResult, resultRight);
}

void TForm1::hideLessonEnd()
{
    m_tryItYourself->hide();
    m_practiceResult->hide();
}
