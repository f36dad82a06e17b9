#include "shell/Unit1.h"

#include "lessons/LessonPlan.h"
#include "platform/Application.h"
#include "shell/Language.h"
#include "shell/Strip.h"
#include "slidedata/PracticeMenus.h"
#include "slidedata/SlideGeometry.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

#include <utility>

TForm1 *Form1 = nullptr;

namespace {

// Assistive technology is told that the window is an application's window (a frame), as a
// screen reader expects of the window it reads, not a filler inside one.
QAccessibleInterface *formInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

TForm1::TForm1(Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_narrator(desktop)
    , m_player(m_narrator, *this)
    , m_desktop(m_player)
{
    Form1 = this;
    static const bool factoryInstalled = (QAccessible::installFactory(formInterface), true);
    Q_UNUSED(factoryInstalled);
    setWindowTitle(tr("Folvane Tutorial"));
    // Sizes are pixels at 96 ppi: fonts are set in pixels so that a desktop's font DPI keeps
    // the layout.
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setFixedSize(674, 566);
    setMouseTracking(true);
    // The button that holds the keyboard focus shows it from the start.
    setAttribute(Qt::WA_KeyboardFocusChange);

    createControls();
    m_narrator.attach(*Image1);
    m_lessons = std::make_unique<Lessons>(*this, *Image1, m_desktop,
        Stage::Frame { [this] { BeginLesson(); }, [this] { EndLesson(); } });
    m_lessons->setLanguage(&Language::current);
    // In practice an open menu is shown with no item highlighted.
    m_lessons->setPicture([this](const QString &slide) {
        if (!m_player.practising())
            return slide;
        const std::string shown(PracticeMenus::inPractice(slide.toStdString()));
        return QString::fromStdString(shown);
    });
    followPlayer();
    createPracticeControls();
    // Before the clicks are routed: a lesson button tells that its lesson starts before it plays.
    describeControls();
    routeInput();
    FormCreate();
}

// The controls where the design has them, with their designer names; created in stacking order:
// the label lies over the image, the buttons over both.
void TForm1::createControls()
{
    Image1 = new TImage(this);
    Image1->setGeometry(QRect(SlideGeometry::slideOrigin, SlideGeometry::slideSize));
    Image1->setAutoSize(true);

    Label1 = new TLabel(this);
    Label1->setGeometry(40, descriptionTop, 4, 16);
    QFont labelFont(QStringLiteral("Tahoma"));
    labelFont.setPixelSize(13);
    Label1->setFont(labelFont);
    // The design's 16 rows per line of 13-pixel text, whatever the substitute font spaces them.
    Label1->setLinePitch(16);

    Button1 = createButton(tr("&Start"), 406, 539, 75);
    Button3 = createButton(tr("E&xit"), 582, 539, 75);
    Button4 = createButton(tr("Folvane Essentials"), 173, 248, 273);
    Button5 = createButton(tr("Folvane Printing Preferences"), 173, 408, 273);
    Button6 = createButton(tr("Folvane Printer Properties"), 173, 328, 273);
    Button1->hide();
    // Beside Exit on the strip below the slide, never over it.
    m_pausedMarker
        = new QLabel(tr("Paused: Space or P goes on, Left and Right step, Esc leaves"), this);
    m_pausedMarker->setObjectName(QStringLiteral("Paused"));
    m_pausedMarker->setAutoFillBackground(true);
    m_pausedMarker->setMargin(4);
    Strip::placeTo(m_pausedMarker, Strip::markerRight);
    m_pausedMarker->hide();
    // Where the learner is, at the strip's left during a lesson.
    m_stepOf = new QLabel(this);
    m_stepOf->setObjectName(QStringLiteral("StepOf"));
    m_stepOf->setMargin(4);
    m_stepOf->hide();

    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5->setObjectName(QStringLiteral("Button5"));
    Button6->setObjectName(QStringLiteral("Button6"));
}

// What the window shows and says as the learner holds a lesson, goes to a step, or a step begins.
void TForm1::followPlayer()
{
    m_player.onPause = [this](bool paused) { showPaused(paused); };
    m_player.onLanded = [this] { m_narrator.restate(); };
    m_player.onStep = [this](int step) {
        if (!m_lastLesson || step < 0 || std::size_t(step) >= m_lastLesson->steps.size())
            return;
        showStep(step, int(m_lastLesson->steps.size()));
        m_narrator.say(m_stepOf->text() + u'.');
        m_narrator.say(LessonSteps::tr(m_lastLesson->steps[std::size_t(step)].line));
    };
}

// The tab order, the keyboard focus, the pointer's moves and the clicks, each to its handler.
void TForm1::routeInput()
{
    setTabOrder(Button1, m_tryItYourself);
    setTabOrder(m_tryItYourself, m_showMe);
    setTabOrder(m_showMe, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button5);
    setTabOrder(Button5, Button6);
    Button3->setFocus();

    // Pointer movement must reach the image and the lesson buttons as well as the window.
    for (QWidget *control : { static_cast<QWidget *>(Image1), static_cast<QWidget *>(Button4),
             static_cast<QWidget *>(Button5), static_cast<QWidget *>(Button6),
             static_cast<QWidget *>(m_tryItYourself) }) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    // A running lesson's keys reach the window before the focused button takes them.
    Button1->installEventFilter(this);
    Button3->installEventFilter(this);

    connectClick(Button1, &TForm1::Button1Click);
    connectClick(Button3, &TForm1::Button3Click);
    connectClick(Button4, &TForm1::Button4Click);
    connectClick(Button5, &TForm1::Button5Click);
    connectClick(Button6, &TForm1::Button6Click);
    connectClick(m_tryItYourself, &TForm1::TryItYourselfClick);
    connect(m_showMe, &QPushButton::clicked, this, [this] { m_player.showTheWay(); });
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

QPushButton *TForm1::createButton(const QString &caption, int x, int y, int width)
{
    auto *button = new QPushButton(caption, this);
    button->setGeometry(x, y, width, 25);
    button->setFocusPolicy(Qt::StrongFocus);
    // Buttons keep the arrow whatever shape the window's pointer takes, and a movement over one
    // of them never reaches the window behind it.
    button->setCursor(Qt::ArrowCursor);
    button->setAttribute(Qt::WA_NoMousePropagation);
    return button;
}

void TForm1::connectClick(QPushButton *button, void (TForm1::*handler)())
{
    connectClick(button, [this, handler] { (this->*handler)(); });
}

void TForm1::connectClick(QPushButton *button, std::function<void()> handler)
{
    // Only a button on show is pressed. Assistive technology can still press the buttons that a
    // running lesson has hidden, and lessons must never nest.
    connect(button, &QPushButton::clicked, this, [button, handler = std::move(handler)] {
        if (!button->isHidden())
            Application::dispatch(handler);
    });
}

// Each lesson button plays the lesson that the table of lessons gives it.
void TForm1::Button4Click()
{
    playLesson(lessonOf(Button4));
}

void TForm1::Button5Click()
{
    playLesson(lessonOf(Button5));
}

void TForm1::Button6Click()
{
    playLesson(lessonOf(Button6));
}

void TForm1::playLesson(const Lesson &lesson, bool practice)
{
    m_lastLesson = &lesson;
    m_player.begin(planOf(lesson).stepStarts,
        practice ? practiceClicks(lesson) : QList<LessonPlayer::PracticeClick>());
    QList<TImage::Action> actions;
    for (const LessonControl &control : m_lessonControls) {
        if (practice || !control.practiceOnly)
            actions.append(control.action);
    }
    Image1->setActions(actions);
    // The lesson has the focus, the picture with its actions: Enter does what it does in practice
    // or nothing, and never presses Exit, which Tab, its access key or the mouse reach.
    Image1->setFocusPolicy(Qt::TabFocus);
    Image1->setFocus();
    m_showMe->setVisible(practice);
    const auto done = qScopeGuard([this] {
        m_stepOf->hide();
        m_showMe->hide();
        Image1->setParts({});
        Image1->setActions({});
        Image1->setFocusPolicy(Qt::NoFocus);
        if (focusWidget() == Image1)
            Button3->setFocus();
        m_player.end();
    });
    for (;;) {
        try {
            (m_lessons.get()->*lesson.script)();
            return;
        } catch (const LessonPlayer::Interrupted &interruption) {
            switch (interruption.reason) {
            case LessonPlayer::Interrupted::Seek:
                m_player.replay();
                break;
            case LessonPlayer::Interrupted::Stop:
                // As Back does once the lesson has ended.
                m_player.end();
                Button1->setText(tr("&Back"));
                Button1Click();
                return;
            case LessonPlayer::Interrupted::Quit:
            case LessonPlayer::Interrupted::Gone:
                return;
            }
        }
    }
}

const Lesson &TForm1::lessonOf(const QPushButton *button)
{
    for (const Lesson &lesson : lessons) {
        if (button->objectName() == LessonSteps::toQString(lesson.button))
            return lesson;
    }
    qFatal("No lesson is started by %s", qPrintable(button->objectName()));
}

QPushButton *TForm1::buttonOf(const Lesson &lesson) const
{
    return findChild<QPushButton *>(LessonSteps::toQString(lesson.button));
}

void TForm1::windowGone()
{
    m_player.stop(LessonPlayer::Interrupted::Gone);
}

void TForm1::showPaused(bool paused)
{
    m_pausedMarker->setVisible(paused);
    m_hint->setVisible(!paused && !m_hint->text().isEmpty());
    m_showMe->setVisible(!paused && m_player.practising() && m_player.playing());
}

void TForm1::showStep(int step, int steps)
{
    m_stepOf->setText(tr("Step %1 of %2").arg(step + 1).arg(steps));
    Strip::placeFrom(m_stepOf, Strip::left);
    m_stepOf->show();
    // On screen with the step's first wait, as the picture is.
    m_stepOf->repaint();
}

// Space or P holds the lesson and goes on; Right goes to the next step, Left to the one before,
// Home to the lesson's start; Escape leaves the lesson. The same are the picture's actions for
// assistive technology while a lesson plays.
QList<TForm1::LessonControl> TForm1::lessonControls()
{
    return {
        { { Qt::Key_Space, Qt::Key_P }, true,
            { tr("Pause or go on"), tr("Holds the lesson, or lets it go on"),
                QStringLiteral("Space"), [this] { m_player.togglePause(); } } },
        { { Qt::Key_Right }, false,
            { tr("Next step"), tr("Goes to the lesson's next step"), QStringLiteral("Right"),
                [this] { m_player.goToStep(m_player.step() + 1); } } },
        { { Qt::Key_Left }, false,
            { tr("Previous step"), tr("Goes back to the step before"), QStringLiteral("Left"),
                [this] { m_player.goToStep(m_player.step() - 1); } } },
        { { Qt::Key_Home }, false,
            { tr("Lesson start"), tr("Plays the lesson from its start"), QStringLiteral("Home"),
                [this] { m_player.goToStep(0); } } },
        { { Qt::Key_Escape }, false,
            { tr("Leave lesson"), tr("Returns to the lesson menu"), QStringLiteral("Escape"),
                [this] { m_player.stop(LessonPlayer::Interrupted::Stop); } } },
        // H ("show me"): the lesson shows the way to the practice step's click.
        { { Qt::Key_H }, false,
            { tr("Show the way"), tr("Shows where the practice step's click goes, and goes on"),
                QStringLiteral("H"), [this] { m_player.showTheWay(); } },
            true },
    };
}

// Bare keys only, and no repeats of a key that would undo itself (Space or P would hold and
// release in turn).
bool TForm1::lessonKey(QKeyEvent *event)
{
    if (!m_player.playing() || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    for (const LessonControl &control : std::as_const(m_lessonControls)) {
        if ((m_player.practising() || !control.practiceOnly)
            && control.keys.contains(Qt::Key(event->key()))) {
            if (!(control.once && event->isAutoRepeat()))
                control.action.trigger();
            return true;
        }
    }
    return false;
}

// The default-printer command starts right after the window's first paint (paintEvent), so that
// its start takes nothing from the first picture.
void TForm1::FormCreate()
{
    ShowWelcome();
}

void TForm1::ShowWelcome()
{
    TCanvas &canvas = Image1->canvas();
    canvas.setBrushStyle(TCanvas::BrushStyle::Clear);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(16);
    canvas.setFontColor(clGreen);
    canvas.textOut(100, 120, tr("Welcome to Folvane Live Demo"));
}

// Ends the program at once from the menu, and only after the running lesson's last step from
// inside one, the window on screen until then; a lesson that the learner holds (paused, or
// practised: the learner makes its steps) is not waited for.
void TForm1::Button3Click()
{
    if (m_player.holding() || m_player.practising())
        m_player.stop(LessonPlayer::Interrupted::Quit);
    Application::terminate();
}

// Closing the window ends the program the way Exit does. Closed from outside (by the desktop),
// it ends a running lesson at once too.
void TForm1::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (event->spontaneous())
        m_player.stop(LessonPlayer::Interrupted::Quit);
    Button3Click();
}

// Keys that the focused control leaves alone. Enter, on the main keyboard or the keypad, presses
// the focused button, as the space bar does (and nothing where the lesson's picture has the
// focus); a bare letter presses the visible button whose access key it is, as Alt with the letter
// does from anywhere.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (lessonKey(event))
        return;
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!focusWidget() || event->isAutoRepeat() || (modifiers & ~Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    QPushButton *pressed = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (modifiers == Qt::NoModifier)
            pressed = focused;
    } else if (!event->text().isEmpty()) {
        const QKeySequence accessKey(Qt::ALT | event->key());
        for (QPushButton *button : findChildren<QPushButton *>()) {
            if (button->isVisible() && button->isEnabled()
                && QKeySequence::mnemonic(button->text()) == accessKey)
                pressed = button;
        }
    }
    if (pressed)
        pressed->click();
    else
        QWidget::keyPressEvent(event);
}

void TForm1::paintEvent(QPaintEvent *)
{
    FormPaint();
    // Queued: it starts once this paint has gone to the screen.
    if (std::exchange(m_printerCommandDue, false)) {
        QMetaObject::invokeMethod(
            this, [this] { m_desktop.setDefaultPrinter(QStringLiteral("Folvane")); },
            Qt::QueuedConnection);
    }
}

void TForm1::mouseMoveEvent(QMouseEvent *)
{
    FormMouseMove();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && lessonKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && watched == Image1 && m_player.practising()
        && m_player.playing()) {
        const int focused = Image1->focusedPart();
        const bool handled = slideControlKey(static_cast<QKeyEvent *>(event));
        if (Image1->focusedPart() != focused)
            highlightFocusedMenuItem();
        if (handled)
            return true;
    }
    // Tab into the picture reaches the slide's first control, Shift+Tab its last.
    if (event->type() == QEvent::FocusIn && watched == Image1 && !Image1->parts().isEmpty()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason)
            Image1->focusPart(0);
        else if (reason == Qt::BacktabFocusReason)
            Image1->focusPart(int(Image1->parts().size()) - 1);
        highlightFocusedMenuItem();
    }
    if (event->type() == QEvent::Leave && watched == Image1)
        highlightMenuItemAt(std::nullopt);
    // In practice a click on the slide is the learner's answer to the step's click; the second
    // press of a double click is none, its first press has answered.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && watched == Image1 && m_player.practising() && m_player.playing()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress)
            m_player.learnerClicked(
                Image1->mapTo(this, mouse->position().toPoint()), mouse->button());
        return true;
    }
    // A click on the slide holds the lesson or lets it go on, as in a video player.
    if (event->type() == QEvent::MouseButtonPress && watched == Image1 && m_player.playing()) {
        m_player.togglePause();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        if (watched == Button4)
            Button4MouseMove();
        else if (watched == Button5)
            Button5MouseMove();
        else if (watched == Button6)
            Button6MouseMove();
        else if (watched == m_tryItYourself)
            TryItYourselfMouseMove();
        else if (watched == Image1) {
            // The image has no use for the move, and would leave it unhandled, so that Qt passed
            // it on to the window and FormMouseMove ran as well: it ends here. The buttons' moves
            // go on to QPushButton, which follows a press dragged off the button with them; their
            // WA_NoMousePropagation (createButton) keeps them from the window.
            Image1MouseMove();
            highlightMenuItemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
