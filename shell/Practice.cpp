#include "shell/Unit1.h"

#include "lessons/LessonPlan.h"
#include "shell/Strip.h"

namespace {

// The words as they ask (plain text on the strip), and as they hint (a marker that stands out).
void styleAsHint(QLabel *label, bool hint)
{
    QFont font = label->font();
    font.setBold(hint);
    label->setFont(font);
    label->setAutoFillBackground(hint);
    QPalette palette = label->parentWidget()->palette();
    if (hint) {
        palette.setColor(QPalette::Window, QColor(0xff, 0xf1, 0xc7));
        palette.setColor(QPalette::WindowText, QColor(0x6b, 0x3a, 0x00));
    }
    label->setPalette(palette);
}

} // namespace

void TForm1::createPracticeControls()
{
    m_tryItYourself = createButton(tr("&Try it yourself"), Strip::tryItYourselfPlace.x(),
        Strip::tryItYourselfPlace.y(), Strip::tryItYourselfPlace.width());
    m_tryItYourself->setObjectName(QStringLiteral("TryItYourself"));
    m_tryItYourself->setAccessibleDescription(
        tr("Plays the lesson again for you to make its clicks."));
    m_tryItYourself->hide();

    m_showMe = createButton(
        tr("Show &me"), Strip::showMePlace.x(), Strip::showMePlace.y(), Strip::showMePlace.width());
    m_showMe->setObjectName(QStringLiteral("ShowMe"));
    m_showMe->setAccessibleDescription(
        tr("Shows where the step's click goes; the step is then not yours."));
    m_showMe->hide();

    // The words and the result are plain text beside the buttons; the hint stands out.
    for (QLabel **label : { &m_hint, &m_practiceResult }) {
        *label = new QLabel(this);
        (*label)->setMargin(4);
        (*label)->hide();
    }
    m_hint->setObjectName(QStringLiteral("Hint"));
    m_practiceResult->setObjectName(QStringLiteral("PracticeResult"));

    m_player.onAsk = [this](const LessonPlayer::PracticeClick &click) {
        showAsk(&click, false);
        m_narrator.say(click.words);
    };
    m_player.onHint = [this](const LessonPlayer::PracticeClick *click) {
        showAsk(click, true);
        if (click)
            m_narrator.say(click->words + u' ' + howToBeShown());
    };
    m_player.onOutline = [this](const LessonPlayer::PracticeClick &click, bool drawn) {
        showTargetOutline(click, drawn);
    };
}

// The targets where the slides on show draw them: in the language whose slides they are.
QList<LessonPlayer::PracticeClick> TForm1::practiceClicks(const Lesson &lesson) const
{
    QList<LessonPlayer::PracticeClick> clicks;
    const LessonPlan &plan = planOf(lesson);
    const std::string language = m_lessons->slideLanguage().toStdString();
    for (qsizetype i = 0; i < plan.clickEnds.size(); ++i) {
        const PracticeSteps::ClickStep &step = lesson.clicks[std::size_t(i)];
        clicks.append({ step.step, plan.clickEnds[i], plan.clickTimes[i],
            PracticeTargets::placeIn(*step.target, language).translated(Image1->pos()),
            step.target->click, PracticeTargets::tr(step.target->words) });
    }
    return clicks;
}

void TForm1::TryItYourselfClick()
{
    if (!m_lastLesson)
        return;
    m_narrator.say(tr("%1 practice started. Make the clicks the lesson asks for; H shows "
                      "the way; Space pauses; Escape leaves.")
                       .arg(buttonOf(*m_lastLesson)->text()));
    playLesson(*m_lastLesson, true);
}

// The words stand on the strip from the ask, plain, and as the hint from there on, with a second
// line that says how to be shown the way; the Paused marker takes their place while the lesson is
// held.
void TForm1::showAsk(const LessonPlayer::PracticeClick *click, bool hint)
{
    if (!click) {
        m_hint->clear();
        m_hint->hide();
        return;
    }
    styleAsHint(m_hint, hint);
    m_hint->setMargin(hint ? 1 : 4);
    m_hint->setText(hint ? click->words + u'\n' + howToBeShown() : click->words);
    Strip::placeTo(m_hint, Strip::wordsRight);
    m_hint->setVisible(!m_pausedMarker->isVisible());
}

QString TForm1::howToBeShown()
{
    return tr("H or Show me shows the way.");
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
    if (!m_player.practising())
        return;
    showPracticeResult(m_player.clicksByLearner(), m_player.practiceClicks());
    m_practiceResult->show();
    m_narrator.say(m_practiceResult->text());
}

void TForm1::showPracticeResult(int byLearner, int clicks)
{
    m_practiceResult->setText(tr("You did %1 of %2 steps by yourself.").arg(byLearner).arg(clicks));
    Strip::placeTo(m_practiceResult, Strip::resultRight);
}

void TForm1::hideLessonEnd()
{
    m_tryItYourself->hide();
    m_practiceResult->hide();
}
