#include "shell/Unit1.h"

#include <QEvent>

#include <algorithm>
#include <optional>

namespace {

constexpr int descriptionBottom = TForm1::descriptionTop + TForm1::descriptionRows * 16;

QString essentialsDescription()
{
    return TForm1::tr(
        "You will learn how to create PDF files by printing your document from Microsoft Word to "
        "your\r\n"
        "Folvane printer. After taking this lession, you will know how to create PDFs from "
        "virtually all\r\n"
        "Microsoft Windows applications.");
}

QString printerPropertiesDescription()
{
    return TForm1::tr(
        "You will learn all the properties of the Folvane printer. We will show you how to share "
        "your\r\n"
        "Folvane printer for other computers across the network.");
}

QString printingPreferencesDescription()
{
    return TForm1::tr(
        "Printing Preferences are the configuration windows for Folvane printer driver. You will "
        "see the\r\n"
        "Printing Preferences are composed of five tabs, General, Images, Fonts, Color, Security, "
        "Output.\r\n"
        "Each tab provides several options for generating the PDF files of your preferences.");
}

// For assistive technology the description is one line: the label's line breaks fall mid-sentence.
QString oneLine(const QString &description)
{
    return QString(description).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

// The label keeps the text as given; it starts a new line at each CR LF and sizes itself to it.
// Its last row comes no lower than the third: a description with a row more grows upwards.
void setDescription(TLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
    label->move(label->x(), std::min(TForm1::descriptionTop, descriptionBottom - label->height()));
}

// What the learner has done in the lesson, which its descriptions end with; nothing before.
QString recordWords(const LearnerRecord &record, const Lesson &lesson)
{
    if (const std::optional<int> best = record.bestPractice(lesson)) {
        return TForm1::tr("Watched. Best practice: %1 of %2 by yourself.")
            .arg(*best)
            .arg(lesson.clicks.size());
    }
    return record.watched(lesson) ? TForm1::tr("Watched.") : QString();
}

// The description and, after `separator`, what the learner has done in the lesson.
QString withRecord(const QString &description, const QString &words, const QString &separator)
{
    return words.isEmpty() ? description : description + separator + words;
}

} // namespace

// While the pointer is over a button, a line beside it on the strip says what the button does,
// over the line that stands there (the practice's result), which comes back when the pointer
// leaves. The line goes with the button.
class StripTip : public QLabel
{
    Q_OBJECT
public:
    StripTip(QPushButton *button, QLabel *covered)
        : QLabel(button->parentWidget())
        , m_button(button)
        , m_covered(covered)
    {
        setMargin(covered->margin());
        hide();
        button->installEventFilter(this);
    }

    // Right-aligned 6 pixels left of the button, where the practice's result stands (Practice.cpp),
    // and centred on the button.
    void showText(const QString &text)
    {
        if (isHidden()) {
            m_coveredShown = m_covered->isVisible();
            m_covered->hide();
        }
        setText(text);
        adjustSize();
        move(m_button->x() - 6 - width(), m_button->y() + (m_button->height() - height()) / 2);
        show();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (isVisible() && (event->type() == QEvent::Leave || event->type() == QEvent::Hide)) {
            hide();
            if (event->type() == QEvent::Leave && m_coveredShown)
                m_covered->show();
        }
        return false;
    }

private:
    QPushButton *m_button;
    QLabel *m_covered;
    bool m_coveredShown = false;
};

// What assistive technology tells of each control beside its name (the window's title, the
// buttons' captions). A click on a lesson button says the lesson's name before the lesson starts.
void TForm1::describeControls()
{
    setAccessibleDescription(tr(
        "Three self-running lessons on making PDF files with the Folvane printer. A lesson shows "
        "pictures, moves the pointer to where a click would go and marks what it shows; the "
        "picture named Slide tells what it shows."));
    describeLessons();
    Button1->setAccessibleDescription(tr("Returns to the lesson menu."));
    Button3->setAccessibleDescription(tr("Ends the tutorial."));
    for (QPushButton *lesson : { Button4, Button5, Button6 }) {
        connect(lesson, &QPushButton::clicked, this, [this, lesson] {
            if (lesson->isHidden()) // pressed by assistive technology during a lesson: ignored
                return;
            m_narrator.say(tr("%1 lesson started. Space pauses and goes on; the right "
                              "and left arrows go to the next and the previous step; "
                              "Escape leaves the lesson.")
                               .arg(lesson->text()));
        });
    }
    auto *tip = new StripTip(m_tryItYourself, m_practiceResult);
    tip->setObjectName(QStringLiteral("TryItYourselfTip"));
}

void TForm1::describeLessons()
{
    const std::pair<QPushButton *, QString> descriptions[] {
        { Button4, essentialsDescription() },
        { Button5, printingPreferencesDescription() },
        { Button6, printerPropertiesDescription() },
    };
    for (const auto &[button, description] : descriptions) {
        const QString described = withRecord(
            oneLine(description), recordWords(m_record, lessonOf(button)), QStringLiteral(" "));
        // Assistive technology hears of every change: only one that says something new.
        if (button->accessibleDescription() != described)
            button->setAccessibleDescription(described);
    }
}

void TForm1::keepRecord(const QString &file)
{
    m_record.open(file);
    describeLessons();
}

void TForm1::recordLessonEnd()
{
    m_record.lessonEnded(*m_lastLesson,
        m_player.practising() ? std::optional(m_player.clicksByLearner()) : std::nullopt);
}

void TForm1::Button4MouseMove()
{
    setDescription(Label1,
        withRecord(essentialsDescription(), recordWords(m_record, lessonOf(Button4)),
            QStringLiteral("\r\n")));
}

void TForm1::Button6MouseMove()
{
    setDescription(Label1,
        withRecord(printerPropertiesDescription(), recordWords(m_record, lessonOf(Button6)),
            QStringLiteral("\r\n")));
}

void TForm1::Button5MouseMove()
{
    setDescription(Label1,
        withRecord(printingPreferencesDescription(), recordWords(m_record, lessonOf(Button5)),
            QStringLiteral("\r\n")));
}

// Over "Try it yourself" at a lesson's end, a line on the strip beside it says what it does.
void TForm1::TryItYourselfMouseMove()
{
    findChild<StripTip *>()->showText(tr("Play it again and make the clicks yourself."));
}

void TForm1::FormMouseMove()
{
    setDescription(Label1, QString());
}

void TForm1::Image1MouseMove()
{
    setDescription(Label1, QString());
}

void TForm1::BeginLesson()
{
    Button1->hide();
    Button4->hide();
    Button5->hide();
    Button6->hide();
    Label1->hide();
    hideLessonEnd();
}

void TForm1::EndLesson()
{
    // The last step first: a lesson played again up to a step it ends in is on screen from here,
    // and what it said on the way is no news; what follows is.
    m_player.announce();
    Button1->setText(tr("&Back"));
    Button1->show();
    Label1->hide();
    showLessonEnd();
    // Enter now returns to the menu: hiding the lesson's button gave the focus to Exit. A click
    // makes Qt hide where the focus is; it is shown again.
    Button1->setFocus();
    setAttribute(Qt::WA_KeyboardFocusChange);
    m_narrator.say(tr("Lesson finished. Back returns to the lesson menu."));
}

void TForm1::Button1Click()
{
    Button1->hide();
    hideLessonEnd();
    // The lessons' buttons tell what was done in them as they come back, not during a lesson,
    // where only the picture speaks.
    describeLessons();
    Button4->show();
    Button5->show();
    Button6->show();
    setDescription(Label1, QString());
    Image1->clear();
    Label1->show();
    ShowWelcome();
    // Hiding Back gave the focus to Exit: Enter starts the lesson played last again instead.
    if (m_lastLesson) {
        buttonOf(*m_lastLesson)->setFocus();
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
}

#include "Menu.moc"
