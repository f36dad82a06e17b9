#include "shell/Unit1.h"

#include "lessons/LessonPlan.h"
#include "shell/Strip.h"
#include "slidedata/PracticeMenus.h"
#include "slidedata/SlideControls.h"

#include <QFile>

#include <utility>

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

QAccessible::Role accessibleRole(SlideControls::Role role)
{
    switch (role) {
    case SlideControls::Role::Icon:
        return QAccessible::Graphic;
    case SlideControls::Role::ListItem:
        return QAccessible::ListItem;
    case SlideControls::Role::Menu:
    case SlideControls::Role::MenuItem:
        return QAccessible::MenuItem;
    case SlideControls::Role::Tab:
        return QAccessible::PageTab;
    case SlideControls::Role::Button:
        return QAccessible::Button;
    case SlideControls::Role::ComboBox:
        return QAccessible::ComboBox;
    }
    return QAccessible::NoRole;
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

    // In practice the slide's controls are the picture's parts, which the keyboard and assistive
    // technology click as the learner's mouse does.
    connect(Image1, &TImage::pictureChanged, this, [this] {
        takeMenuItems();
        if (m_player.practising() && m_player.playing())
            placeSlideControls();
        highlightMenuItemAt(m_pointerOnPicture);
    });
    connect(Image1, &TImage::partClicked, this, [this](int index, Qt::MouseButton button) {
        if (m_player.practising() && m_player.playing())
            m_player.learnerClicked(Image1->parts()[index].rect.center() + Image1->pos(), button);
    });
}

// The controls of the slide on show, where its language lays them out.
void TForm1::placeSlideControls()
{
    const std::string slide = Image1->pictureName().toStdString();
    const std::string language = m_lessons->slideLanguage().toStdString();
    QList<TImage::Part> parts;
    for (const SlideControls::Control &control : SlideControls::controls) {
        if (SlideControls::shows(control, slide))
            parts.append({ SlideControls::nameOf(control), accessibleRole(control.role),
                SlideGeometry::inLanguage(control.rect, language) });
    }
    Image1->setParts(parts);
}

// Tab and Shift+Tab go from one of the slide's controls to the next, and on past the last to the
// window's buttons; Enter is a left click on the control focused, Shift+F10 or the Menu key a
// right click. False for any other key.
bool TForm1::slideControlKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int focused = Image1->focusedPart();
    const int key = event->key();
    if ((key == Qt::Key_Tab && modifiers == Qt::NoModifier) || key == Qt::Key_Backtab) {
        const int next = focused + (key == Qt::Key_Tab ? 1 : -1);
        const int from = key == Qt::Key_Tab ? 0 : int(Image1->parts().size()) - 1;
        const int to = focused < 0 ? from : next;
        if (to < 0 || to >= Image1->parts().size()) {
            Image1->focusPart(-1);
            return false; // on to the window's buttons
        }
        Image1->focusPart(to);
        return true;
    }
    if (focused < 0)
        return false;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        Image1->clickPart(focused, Qt::LeftButton);
        return true;
    }
    if ((key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)
        || (key == Qt::Key_Menu && modifiers == Qt::NoModifier)) {
        Image1->clickPart(focused, Qt::RightButton);
        return true;
    }
    return false;
}

// The targets where the slides on show draw them: in the language whose slides they are.
QList<LessonPlayer::PracticeClick> TForm1::practiceClicks(const Lesson &lesson) const
{
    QList<LessonPlayer::PracticeClick> clicks;
    const LessonPlan &plan = planOf(lesson);
    const std::string language = m_lessons->slideLanguage().toStdString();
    for (qsizetype i = 0; i < plan.clickEnds.size(); ++i) {
        const PracticeSteps::ClickStep &step = lesson.clicks[std::size_t(i)];
        clicks.append({ step.step, plan.clickEnds[i].point, plan.clickEnds[i].at,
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
        // What lay beneath the outline holds the menu item inside it as it was when the outline
        // was drawn: the items are shown as they are now.
        for (qsizetype i = 0; i < m_menuItems.size(); ++i)
            drawMenuItem(int(i));
    }
    Image1->repaint();
}

// The items of the menu on show in practice, where its language lays them out: their plain pixels
// from the picture, their highlighted ones from the slide that shows them so.
void TForm1::takeMenuItems()
{
    m_menuItems.clear();
    m_highlightedItem = -1;
    if (!m_player.practising())
        return;
    const std::string slide = Image1->pictureName().toStdString();
    const std::string language = m_lessons->slideLanguage().toStdString();
    for (const PracticeMenus::Item &item : PracticeMenus::items) {
        if (item.plain != slide)
            continue;
        const QRect rect = SlideGeometry::inLanguage(item.rect, language);
        const QImage highlighted(QFile::decodeName(
            m_lessons->slideFile(QString::fromStdString(std::string(item.highlightedOn)))));
        if (!highlighted.isNull())
            m_menuItems.append({ rect, Image1->picture().copy(rect), highlighted.copy(rect) });
    }
}

// The item under the pointer at `slidePoint` highlighted, none when the pointer is off the items.
void TForm1::highlightMenuItemAt(std::optional<QPoint> slidePoint)
{
    m_pointerOnPicture = slidePoint;
    int under = -1;
    for (qsizetype i = 0; slidePoint && i < m_menuItems.size(); ++i) {
        if (m_menuItems[i].rect.contains(*slidePoint))
            under = int(i);
    }
    highlightMenuItem(under);
}

// The item focused by the keyboard highlighted, none when the focus is on no item.
void TForm1::highlightFocusedMenuItem()
{
    const int focused = Image1->focusedPart();
    int item = -1;
    for (qsizetype i = 0; focused >= 0 && i < m_menuItems.size(); ++i) {
        if (m_menuItems[i].rect == Image1->parts()[focused].rect)
            item = int(i);
    }
    highlightMenuItem(item);
}

void TForm1::highlightMenuItem(int index)
{
    if (index == m_highlightedItem)
        return;
    const int was = std::exchange(m_highlightedItem, index);
    for (const int item : { was, index }) {
        if (item >= 0)
            drawMenuItem(item);
    }
    Image1->update();
}

void TForm1::drawMenuItem(int index)
{
    const MenuItem &item = m_menuItems[index];
    Image1->canvas().draw(item.rect.left(), item.rect.top(),
        index == m_highlightedItem ? item.highlighted : item.plain);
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
    Strip::placeTo(m_practiceResult, Strip::resultRight);
}

void TForm1::hideLessonEnd()
{
    m_tryItYourself->hide();
    m_practiceResult->hide();
}
