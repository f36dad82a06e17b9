/*
 * Drives the tutorial's window with synthetic mouse and key events and checks what it shows, which
 * button an input presses and how the program ends. Each test gets a fresh recording desktop and a
 * window built on it; the slides are written once and shared, so a test that removes one must put
 * it back. Tests about ending the program post their input with a zero timer and then run the
 * event loop, because the input has to arrive while the loop is running. Tests of the look read
 * pixels from an image of the window.
 */
#include "platform/Application.h"
#include "support/Fixtures.h"
#include "support/RecordingDesktop.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

// The first screen, the menu with its hover descriptions, Back and Exit.
class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsBorderlessFixedAndTitled();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void firstScreenShowsTheWelcomeLine();
    void startupRunsThePrinterCommandOnceAfterTheFirstPaint();
    void tabOrderStartsAtExit();
    void hoverDescriptions_data();
    void hoverDescriptions();
    void descriptionStaysWhenLeavingForExit();
    void backReturnsToAFreshMenu();
    void backTakesTheFocusAtALessonsEnd();
    void exitAtTheMenuEndsAtOnce();
    void keysPressButtons_data();
    void keysPressButtons();
    void endAskedForDuringALesson_data();
    void endAskedForDuringALesson();
    void handlerThatThrowsIsLeft_data();
    void handlerThatThrowsIsLeft();

private:
    // Finds a control by its object name, which lets the data rows name controls as text; null
    // when no child has that name.
    QWidget *control(const QString &name) const { return m_form->findChild<QWidget *>(name); }
    void moveOver(QWidget *widget, QPoint at = { 5, 5 });

    // Declared before the window that is built on it, so that it is also destroyed after it.
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<TForm1> m_form;
};

void TestShell::initTestCase()
{
    Application::initialize(QStringLiteral("Folvane Tutorial"));
    writeFixtureSlides();
}

void TestShell::init()
{
    m_desktop = std::make_unique<RecordingDesktop>();
    m_form = shownWindow(*m_desktop);
    // When this fails, Qt Test skips the test function, which is why the tests use m_form without
    // checking it.
    QVERIFY(m_form);
}

void TestShell::cleanup()
{
    // The next init() replaces the desktop, so the window that refers to it has to go first.
    m_form.reset();
}

// Sends the widget a move with no button held. The real pointer stays where it is, and the
// handlers have run by the time the call returns.
void TestShell::moveOver(QWidget *widget, QPoint at)
{
    QMouseEvent move(
        QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void TestShell::windowIsBorderlessFixedAndTitled()
{
    // Its frame on a real screen is the end-to-end tests' to see.
    QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_form->size(), QSize(674, 566));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Folvane Tutorial"));
}

void TestShell::controlsStandWhereTheyBelong_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::newRow("image") << "Image1" << QRect(3, 2, 668, 533) << QString() << true;
    QTest::newRow("back, hidden") << "Button1" << QRect(406, 539, 75, 25) << "&Start" << false;
    QTest::newRow("exit") << "Button3" << QRect(582, 539, 75, 25) << "E&xit" << true;
    // From top to bottom the lesson buttons are 4, 6 and 5, set 80 pixels apart (248, 328, 408);
    // the Tab key takes them in the order 4, 5, 6 instead.
    QTest::newRow("essentials, top")
        << "Button4" << QRect(173, 248, 273, 25) << "Folvane Essentials" << true;
    QTest::newRow("printer properties, middle")
        << "Button6" << QRect(173, 328, 273, 25) << "Folvane Printer Properties" << true;
    QTest::newRow("printing preferences, bottom")
        << "Button5" << QRect(173, 408, 273, 25) << "Folvane Printing Preferences" << true;
}

void TestShell::controlsStandWhereTheyBelong()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QWidget *widget = this->control(control);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->isVisible(), visible);
    // The image is no button, so the cast gives null and its row's empty caption is not compared.
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->font().pixelSize(), 11);
    }
}

void TestShell::firstScreenShowsTheWelcomeLine()
{
    const QImage screen = onScreen(m_form.get());
    // The image is white from window point (3, 2) to (670, 534), but where the text lies.
    for (QPoint corner : { QPoint(3, 2), QPoint(670, 2), QPoint(3, 534), QPoint(670, 534) })
        QCOMPARE(QColor(screen.pixel(corner)), QColor(Qt::white));
    // Green text whose cell starts at window point (103, 122), in Arial 21 px.
    QRect green;
    // Collects the bounding box of the pixels in exactly this green. Pixels blended with the white
    // at the letters' edges have other colours and stay out of it, which the tolerance of one
    // pixel below allows for.
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == qRgb(0, 128, 0))
                green |= QRect(x, y, 1, 1);
        }
    }
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(21);
    const QFontMetrics metrics(arial);
    // This rectangle is relative to the text's starting point on the baseline, so its top is
    // negative. Adding the ascent to the cell's top gives the baseline: with an ascent of 19 and
    // an ink top of -15, say, the first green row would be 122 + 19 - 15 = 126.
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("Welcome to Folvane Live Demo"));
    QVERIFY2(
        qAbs(green.left() - (103 + ink.left())) <= 1, qPrintable(QString::number(green.left())));
    QVERIFY2(qAbs(green.top() - (122 + metrics.ascent() + ink.top())) <= 1,
        qPrintable(QString("%1 %2 %3").arg(green.top()).arg(metrics.ascent()).arg(ink.top())));
    QVERIFY(green.width() > 250 && green.width() < 320);
    QVERIFY(green.height() >= 15 && green.height() <= 21);
}

// Right after the window's first paint, at start-up with no input, and only once.
void TestShell::startupRunsThePrinterCommandOnceAfterTheFirstPaint()
{
    RecordingDesktop desktop;
    // The window from init() is on screen already; this test needs one that it can watch from
    // before its first paint.
    TForm1 form(desktop);
    struct PaintWatch : QObject
    {
        std::function<void()> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // A filter sees the event before the window does, so the commands are counted ahead of
            // whatever the paint sets off.
            if (event->type() == QEvent::Paint)
                painted();
            // Passes the event on; returning true would keep the window from painting.
            return false;
        }
    } watch;
    QList<qsizetype> commandsAtPaints;
    // Set before the filter is installed, since calling an empty std::function throws.
    watch.painted = [&] { commandsAtPaints.append(desktop.printers.size()); };
    form.installEventFilter(&watch);
    QVERIFY(desktop.printers.isEmpty());
    form.show();
    QVERIFY(QTest::qWaitFor([&] { return !desktop.printers.isEmpty(); }));
    // The first paint must have found no command run yet. The default of -1 makes the check fail,
    // rather than read past the end, if no paint was seen.
    QCOMPARE(commandsAtPaints.value(0, -1), 0);
    // Paints again and shows the window a second time; a command tied to either would appear twice
    // in the list.
    form.repaint();
    form.hide();
    form.show();
    QApplication::processEvents();
    QCOMPARE(desktop.printers, QStringList { QStringLiteral("Folvane") });
}

void TestShell::tabOrderStartsAtExit()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(QApplication::focusWidget(), m_form->Button3);
    // Starting from Exit, four Tabs go through the three lesson buttons and wrap round to Exit;
    // the hidden Back button is passed over.
    const QList<QWidget *> expected { m_form->Button4, m_form->Button5, m_form->Button6,
        m_form->Button3 };
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestShell::hoverDescriptions_data()
{
    // The lines are compared character by character, so a change to the program's wording has to
    // be made here as well.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("essentials, three lines")
        << "Button4"
        << QStringList { "You will learn how to create PDF files by printing your document from "
                         "Microsoft Word to your",
               "Folvane printer. After taking this lession, you will know how to create PDFs from "
               "virtually all",
               "Microsoft Windows applications." };
    QTest::newRow("printer properties, two lines")
        << "Button6"
        << QStringList { "You will learn all the properties of the Folvane printer. We will show "
                         "you how to share your",
               "Folvane printer for other computers across the network." };
    QTest::newRow("printing preferences, three lines")
        << "Button5"
        << QStringList {
               "Printing Preferences are the configuration windows for Folvane printer driver. You "
               "will see the",
               "Printing Preferences are composed of five tabs, General, Images, Fonts, Color, "
               "Security, Output.",
               "Each tab provides several options for generating the PDF files of your preferences."
           };
}

void TestShell::hoverDescriptions()
{
    QFETCH(QString, button);
    QFETCH(QStringList, lines);
    QWidget *widget = control(button);
    moveOver(widget);
    QApplication::processEvents();
    QCOMPARE(m_form->Label1->text(), lines.join(QStringLiteral("\r\n")));
    QCOMPARE(m_form->Label1->pos(), QPoint(40, 480));
    // One line per CR LF, in 13-pixel Tahoma metrics: the longest line stays well inside the image.
    const QImage screen = onScreen(m_form.get());
    // Far enough above row 480 that the first row with ink counts as the start of a line.
    int lastInk = -10;
    QList<int> lineTops;
    for (int y = 480; y < 535; ++y) {
        bool ink = false;
        // Stops at the first dark pixel, as one is enough to mark the row.
        for (int x = 40; x < 670 && !ink; ++x)
            ink = qGray(screen.pixel(x, y)) < 128;
        if (ink) {
            // Three or more blank rows separate two lines of text. Ink at rows 490 and 493 belongs
            // to one line, the gap being two rows; ink at 490 and 494 belongs to two. Smaller
            // gaps, such as the one under the dot of an i, do not split a line.
            if (y - lastInk > 3)
                lineTops.append(y);
            lastInk = y;
        }
    }
    QCOMPARE(lineTops.size(), lines.size());
    // Every line has letters as tall as "l" and "d": their tops lie the design's 16 rows apart.
    for (qsizetype i = 1; i < lineTops.size(); ++i)
        QCOMPARE(lineTops[i] - lineTops[i - 1], 16);
    QCOMPARE(m_form->Label1->height(), 16 * lines.size());
    QVERIFY(m_form->Label1->width() < 600);

    moveOver(m_form->Image1);
    QCOMPARE(m_form->Label1->text(), QString());
    // Brings the description back, so that the next move has something to clear. The point (1,
    // 550) is bare window, left of the image and below it.
    moveOver(widget);
    moveOver(m_form.get(), { 1, 550 });
    QCOMPARE(m_form->Label1->text(), QString());
}

void TestShell::descriptionStaysWhenLeavingForExit()
{
    moveOver(m_form->Button6);
    const QString description = m_form->Label1->text();
    QVERIFY(!description.isEmpty());
    // Unlike the image and the bare window, Exit leaves the text standing; the next lesson button
    // replaces it.
    moveOver(m_form->Button3);
    QCOMPARE(m_form->Label1->text(), description);
    moveOver(m_form->Button4);
    QVERIFY(m_form->Label1->text().startsWith(QStringLiteral("You will learn how to create PDF")));
}

void TestShell::backReturnsToAFreshMenu()
{
    FormProbe probe(*m_form);
    // Puts up a description, which must be gone once Back has returned to the menu.
    moveOver(m_form->Button4);
    // The probe calls the steps that frame a lesson directly, so a slide is on screen and Back is
    // shown without a lesson being played.
    probe.BeginLesson();
    probe.ShowSlide(QStringLiteral("5.bmp"));
    probe.EndLesson();
    QTest::mouseClick(m_form->Button1, Qt::LeftButton);
    QApplication::processEvents();

    QVERIFY(!m_form->Button1->isVisible());
    QCOMPARE(m_form->Button1->text(), QStringLiteral("&Back")); // not reset to its first caption
    for (QWidget *shown :
        { static_cast<QWidget *>(m_form->Button4), static_cast<QWidget *>(m_form->Button5),
            static_cast<QWidget *>(m_form->Button6), static_cast<QWidget *>(m_form->Label1) })
        QVERIFY(shown->isVisible());
    QCOMPARE(m_form->Label1->text(), QString());
    // White again with a new welcome line; nothing of the slide is left.
    const QImage screen = onScreen(m_form.get());
    QCOMPARE(QColor(screen.pixel(3, 2)), QColor(Qt::white));
    // Inside the image but to the right of the lesson buttons, which end at x = 445, and of the
    // welcome line.
    QCOMPARE(QColor(screen.pixel(600, 300)), QColor(Qt::white));
    int green = 0;
    // Row 137 cuts through the letters of the welcome line, whose cell starts at row 122. Each
    // pixel of the exact green adds one.
    for (int x = 103; x < 403; ++x)
        green += screen.pixel(x, 137) == qRgb(0, 128, 0);
    QVERIFY(green > 10);
}

void TestShell::exitAtTheMenuEndsAtOnce()
{
    // Fires once the loop below is running, so that the click has a loop to end.
    QTimer::singleShot(
        0, m_form->Button3, [this] { QTest::mouseClick(m_form->Button3, Qt::LeftButton); });
    QCOMPARE(runEventLoop(std::chrono::seconds(5)), 0);
    QVERIFY(m_form->isVisible()); // ending the program is what hides the window, not Exit itself
}

void TestShell::keysPressButtons_data()
{
    QTest::addColumn<bool>("afterLesson"); // Back shown, the lesson buttons hidden
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed"); // empty: none

    const auto none = Qt::KeyboardModifiers();
    QTest::newRow("menu, Exit focused: Return")
        << false << "Button3" << int(Qt::Key_Return) << none << "Button3";
    QTest::newRow("menu, Exit focused: keypad Enter")
        << false << "Button3" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << "Button3";
    QTest::newRow("menu, Exit focused: space")
        << false << "Button3" << int(Qt::Key_Space) << none << "Button3";
    // A button's access letter works without Alt, and with Shift or Alt held, but not with Ctrl.
    QTest::newRow("menu, Exit focused: x")
        << false << "Button3" << int(Qt::Key_X) << none << "Button3";
    QTest::newRow("menu, Exit focused: shift X")
        << false << "Button3" << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << "Button3";
    QTest::newRow("menu, Exit focused: Alt+X")
        << false << "Button3" << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::AltModifier)
        << "Button3";
    QTest::newRow("menu, Exit focused: Ctrl+X presses nothing")
        << false << "Button3" << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    QTest::newRow("menu: b, Back hidden, presses nothing")
        << false << "Button3" << int(Qt::Key_B) << none << "";
    QTest::newRow("menu: Alt+B, Back hidden, presses nothing")
        << false << "Button3" << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("menu, Essentials focused: Return starts it")
        << false << "Button4" << int(Qt::Key_Return) << none << "Button4";
    QTest::newRow("menu, Printing Preferences focused: keypad Enter starts it")
        << false << "Button5" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << "Button5";
    // The letter goes to the focused lesson button yet presses Exit: access letters reach across
    // the window, whereas Return, Enter and space press the button that has the focus.
    QTest::newRow("menu, Printer Properties focused: x presses Exit")
        << false << "Button6" << int(Qt::Key_X) << none << "Button3";
    QTest::newRow("after a lesson, Back focused: Return")
        << true << "Button1" << int(Qt::Key_Return) << none << "Button1";
    QTest::newRow("after a lesson, Back focused: keypad Enter")
        << true << "Button1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << "Button1";
    QTest::newRow("after a lesson, Back focused: space")
        << true << "Button1" << int(Qt::Key_Space) << none << "Button1";
    QTest::newRow("after a lesson, Back focused: b")
        << true << "Button1" << int(Qt::Key_B) << none << "Button1";
    QTest::newRow("after a lesson, Back focused: Alt+B")
        << true << "Button1" << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::AltModifier)
        << "Button1";
    QTest::newRow("after a lesson, Back focused: x presses Exit")
        << true << "Button1" << int(Qt::Key_X) << none << "Button3";
    QTest::newRow("after a lesson, Exit focused: b presses Back")
        << true << "Button3" << int(Qt::Key_B) << none << "Button1";
    QTest::newRow("after a lesson, Exit focused: Alt+X")
        << true << "Button3" << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::AltModifier)
        << "Button3";
    // E is the first letter of "E&xit", but the access key is the letter after the ampersand.
    QTest::newRow("after a lesson, Exit focused: a letter of no button")
        << true << "Button3" << int(Qt::Key_E) << none << "";
}

void TestShell::keysPressButtons()
{
    QFETCH(bool, afterLesson);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);
    // Brings up the state after a lesson, with Back shown, without playing one.
    if (afterLesson) {
        FormProbe probe(*m_form);
        probe.BeginLesson();
        probe.EndLesson();
    }
    m_form->activateWindow(); // access keys with Alt belong to the active window
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QWidget *focused = control(focus);
    focused->setFocus();
    QCOMPARE(m_form->focusWidget(), focused);
    // Pressed as the event loop runs: Exit ends it with 0, any other button with 1 once its
    // handler has returned; Alt's access keys click a moment later, as the button shows itself
    // pressed.
    QStringList clicked;
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        connect(button, &QPushButton::clicked, m_form.get(), [&clicked, button, this] {
            clicked.append(button->objectName());
            // Exit is left out so that a result of 0 can come from its own handler and not from
            // this listener.
            if (button != m_form->Button3)
                QTimer::singleShot(0, m_form.get(), [] { QCoreApplication::exit(1); });
        });
    }
    QTimer::singleShot(0, m_form.get(), [&] { QTest::keyClick(focused, Qt::Key(key), modifiers); });
    // Ends the rows in which nothing is pressed. The timer is bound to the window: when a button
    // has ended the loop sooner, cleanup() destroys the window and the pending timer with it, so
    // it cannot end a later test's loop.
    QTimer::singleShot(1000, m_form.get(), [] { QCoreApplication::exit(1); });
    const int code = runEventLoop(std::chrono::seconds(30));
    // Comparing the whole list also catches a button clicked twice, or a second button clicked
    // along with the right one.
    QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList { pressed });
    QCOMPARE(code, pressed == u"Button3" ? 0 : 1);
}

// Exit clicked or keyed, or the window closed, in the first blink of Printer Properties: the lesson
// goes on with the window on screen; when a later slide is missing, its error box still comes,
// and the program ends only once the lesson's handler has returned.
void TestShell::endAskedForDuringALesson_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("slideMissing");
    // Four ways of asking, each with and without the slide, make eight rows.
    for (const char *how : { "Exit clicked", "Enter on Exit", "x", "window closed" }) {
        QTest::addRow("%s, the lesson ends", how) << how << false;
        QTest::addRow("%s, a later slide is missing", how) << how << true;
    }
}

void TestShell::endAskedForDuringALesson()
{
    QFETCH(QString, how);
    QFETCH(bool, slideMissing);
    if (slideMissing)
        removeSlide(QStringLiteral("3.bmp"));
    // Runs however the function is left, including a failed check that returns early, so later
    // tests find the full set of slides.
    const auto restoreSlide = qScopeGuard(writeFixtureSlides);

    bool asked = false;
    bool shownAfterAsking = true;
    // The first call asks for the end; later calls check that the window is still visible. One
    // call that finds it hidden leaves the flag false for good.
    m_desktop->onPump = [&] {
        if (asked) {
            shownAfterAsking &= m_form->isVisible();
            return;
        }
        // Set before the input is sent, so that a call made while the input is being handled
        // counts as a later one and does not ask again.
        asked = true;
        m_form->Button3->setFocus();
        if (how == u"Exit clicked")
            QTest::mouseClick(m_form->Button3, Qt::LeftButton);
        else if (how == u"Enter on Exit")
            QTest::keyClick(m_form->Button3, Qt::Key_Return);
        else if (how == u"x")
            QTest::keyClick(m_form->Button3, Qt::Key_X);
        else
            m_form->close();
    };
    std::optional<QString> error;
    bool lessonReturned = false;
    QTimer::singleShot(0, m_form.get(), [&] {
        // The click returns when the lesson's handler has, so the whole lesson plays inside this
        // timer's call and the flag after it marks the handler's return.
        error = reportedError([&] { QTest::mouseClick(m_form->Button6, Qt::LeftButton); });
        lessonReturned = true;
    });
    QCOMPARE(runEventLoop(std::chrono::seconds(30)), 0);

    QVERIFY(asked);
    QVERIFY(lessonReturned);
    QVERIFY(shownAfterAsking);
    // An error must be reported exactly when the slide is missing.
    QCOMPARE(error.has_value(), slideMissing);
    if (slideMissing)
        QVERIFY2(error->contains(QStringLiteral("3.bmp")), qPrintable(*error));
    else
        QVERIFY(m_form->Button1->isVisible()); // the lesson's last step ran
}

// However a handler fails, it is left: a later Exit still ends the program. A failure of the
// standard library's kind is reported as the program's own are; any other goes on to the caller.
void TestShell::handlerThatThrowsIsLeft_data()
{
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("reported");
    QTest::newRow("the program's error") << "Exception"
                                         << "No such slide";
    // The reported text is what() of std::bad_alloc, as the GNU and LLVM standard libraries word
    // it.
    QTest::newRow("the standard library's") << "std::exception"
                                            << "std::bad_alloc";
    // A null string, not merely an empty one, marks the row whose exception must pass through; the
    // test asks isNull().
    QTest::newRow("anything else") << "int" << QString();
}

void TestShell::handlerThatThrowsIsLeft()
{
    QFETCH(QString, thrown);
    QFETCH(QString, reported);
    const std::optional<QString> error = reportedError([&] {
        try {
            Application::dispatch([&] {
                if (thrown == u"Exception")
                    throw Exception(QStringLiteral("No such slide"));
                if (thrown == u"std::exception")
                    throw std::bad_alloc();
                // Neither the program's own type nor derived from std::exception, so it must come
                // out of dispatch and be caught below.
                throw 42;
            });
        } catch (int) {
            QVERIFY(reported.isNull());
            // Leaves the lambda without an error, so the optional stays empty for this row.
            return;
        }
        // Reached when dispatch has returned normally and thus kept the exception to itself; the
        // row expecting the int to come through fails here.
        QVERIFY(!reported.isNull());
    });
    QCOMPARE(error, reported.isNull() ? std::nullopt : std::optional(reported));

    // An Exit asked for inside a handler waits until that handler has returned. If the one that
    // threw still counted as running, this click would not end the loop.
    QTimer::singleShot(
        0, m_form.get(), [this] { QTest::mouseClick(m_form->Button3, Qt::LeftButton); });
    QCOMPARE(runEventLoop(std::chrono::seconds(10)), 0);
}

// A lesson started with the mouse hides the button that had the focus; at the lesson's end Back
// takes it and shows it, so that Enter returns to the menu, where the lesson's button has it again.
void TestShell::backTakesTheFocusAtALessonsEnd()
{
    m_form->activateWindow(); // only the active window's buttons hold the focus
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // The whole lesson plays within this click, so the focus can be checked straight after it.
    QTest::mouseClick(m_form->Button6, Qt::LeftButton);
    QCOMPARE(m_form->focusWidget(), m_form->Button1);
    // Back is pictured with the focus and then, with Exit focused, without it; identical pictures
    // would mean that the user cannot see where the focus is.
    const QImage focused = m_form->Button1->grab().toImage();
    m_form->Button3->setFocus();
    QVERIFY2(m_form->Button1->grab().toImage() != focused, "the focus does not show");
    // Gives the focus back for the Return key below.
    m_form->Button1->setFocus();

    QTest::keyClick(m_form->Button1, Qt::Key_Return);
    QVERIFY(!m_form->Button1->isVisible());
    QVERIFY(m_form->Button6->isVisible());
    QCOMPARE(m_form->focusWidget(), m_form->Button6);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
