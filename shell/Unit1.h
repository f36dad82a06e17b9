#pragma once

#include "lessons/Lessons.h"
#include "platform/Desktop.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "primitives/LessonPlayer.h"
#include "primitives/Narrator.h"
#include "shell/LearnerRecord.h"
#include "shell/WindowTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <optional>

// The tutorial's one window: the slide image, the lesson menu with its hover descriptions, Back
// and Exit, and the frame around the lessons, which play on its picture (lessons/Lessons.h).
// Window points are pixels from the window's top-left corner; slide points are pixels of the
// picture in Image1, whose (0, 0) lies at window (3, 2).
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(Desktop &desktop, QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls, with their designer names.
    TImage *Image1 = nullptr;
    QPushButton *Button1 = nullptr; // Back, hidden until a lesson has ended
    QPushButton *Button3 = nullptr; // Exit
    QPushButton *Button4 = nullptr; // Essentials lesson
    QPushButton *Button5 = nullptr; // Printing Preferences lesson
    QPushButton *Button6 = nullptr; // Printer Properties lesson
    TLabel *Label1 = nullptr; // hover description

    // Where the hover description's first row lies, and how many rows of 16 pixels it may take.
    static constexpr int descriptionTop = 480;
    static constexpr int descriptionRows = 3;

    // The button that starts `lesson`: a lesson is started as a person starts it, by its button.
    QPushButton *buttonOf(const Lesson &lesson) const;

    // The window's system window is gone (destroyed by another program): a running lesson ends at
    // once, without moving the pointer again.
    void windowGone();

    // Keeps what the learner has done in `file`, starting from what it holds; the lessons'
    // descriptions end with it. A window given none keeps it for its own life.
    void keepRecord(const QString &file);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FormProbe; // tests drive the private operations one by one
    friend QList<WindowTexts::Text> WindowTexts::of(TForm1 &form);

    // Event handlers.
    void Button3Click();
    void Button4Click();
    void FormCreate();
    void Button4MouseMove();
    void FormMouseMove();
    void Image1MouseMove();
    void Button6MouseMove();
    void Button5MouseMove();
    void Button1Click();
    void Button6Click();
    void FormPaint();
    void Button5Click();

    // Private operations; the lessons' own are their stage's (primitives/Stage.h).
    void PaintGradient(TForm1 *form, TColor top, TColor bottom);
    void ShowWelcome();
    // The frame around every lesson, which its stage draws on the window.
    void BeginLesson();
    void EndLesson();

    void createControls();
    void followPlayer();
    void routeInput();
    QPushButton *createButton(const QString &caption, int x, int y, int width);
    void connectClick(QPushButton *button, void (TForm1::*handler)());
    void connectClick(QPushButton *button, std::function<void()> handler);
    // Plays `lesson` under the learner's controls: stepping plays it again from its start,
    // leaving returns to the menu.
    void playLesson(const Lesson &lesson, bool practice = false);
    // The lesson a button starts.
    static const Lesson &lessonOf(const QPushButton *button);
    // What the learner can do while a lesson plays: by key, or as the picture's action.
    struct LessonControl
    {
        QList<Qt::Key> keys;
        bool once; // a held key does it once
        TImage::Action action;
        bool practiceOnly = false; // offered in practice mode alone
    };
    QList<LessonControl> lessonControls();
    // The practice mode's controls on the strip: "Try it yourself" beside Back, the hint beside
    // Exit, and the line that ends a practice.
    void createPracticeControls();
    QList<LessonPlayer::PracticeClick> practiceClicks(const Lesson &lesson) const;
    void placeSlideControls();
    bool slideControlKey(QKeyEvent *event);
    void TryItYourselfClick();
    void TryItYourselfMouseMove();
    // The words that ask for `click` on the strip, as the ask or as the hint; none for null.
    void showAsk(const LessonPlayer::PracticeClick *click, bool hint);
    static QString howToBeShown();
    void showTargetOutline(const LessonPlayer::PracticeClick &click, bool drawn);
    // In practice the open menus show no item highlighted until the learner's pointer or the
    // keyboard's focus is on one (slidedata/PracticeMenus.h).
    void takeMenuItems();
    void highlightMenuItemAt(std::optional<QPoint> slidePoint);
    void highlightFocusedMenuItem();
    void highlightMenuItem(int index);
    void drawMenuItem(int index);
    // At a lesson's end: "Try it yourself", and after a practice how it went.
    void showLessonEnd();
    // Places the line that tells how many of the practice's click steps the learner made.
    void showPracticeResult(int byLearner, int clicks);
    void hideLessonEnd();
    // A lesson played to its end goes into the record, which the lessons' descriptions tell from
    // the menu on.
    void recordLessonEnd();
    void describeLessons();
    // The keys of a running lesson; false for any other key, or when no lesson runs.
    bool lessonKey(QKeyEvent *event);
    void showPaused(bool paused);
    // "Step N of M" at the strip's left.
    void showStep(int step, int steps);
    void describeControls();

    LearnerRecord m_record; // what the learner has done, lesson by lesson
    Narrator m_narrator; // tells assistive technology what the lessons show
    LessonPlayer m_player; // the learner's pause, steps and leaving, over the narrator
    Desktop &m_desktop; // the desktop given, through the player and the narrator
    std::unique_ptr<Lessons> m_lessons; // on the picture, through the player
    const QList<LessonControl> m_lessonControls = lessonControls();
    QLabel *m_pausedMarker = nullptr; // on the strip beside Back and Exit while a lesson is held
    QLabel *m_stepOf = nullptr; // on the strip's left during a lesson: "Step N of M"
    QPushButton *m_tryItYourself = nullptr; // beside Back: the lesson played last, in practice
    QLabel *m_hint = nullptr; // on the strip beside "Show me": what the practice step asks for
    QPushButton *m_showMe = nullptr; // beside Exit during a practice: shows the way
    QLabel *m_practiceResult = nullptr; // on the strip at a practice's end
    QImage m_beneathOutline; // the picture where the practice target's outline is drawn
    // The items of the menu on show in practice: their places and pixels, plain and highlighted.
    struct MenuItem
    {
        QRect rect;
        QImage plain;
        QImage highlighted;
    };
    QList<MenuItem> m_menuItems;
    int m_highlightedItem = -1; // in m_menuItems, or none
    std::optional<QPoint> m_pointerOnPicture; // the learner's, in slide points, while over it
    const Lesson *m_lastLesson = nullptr; // the lesson played last
    bool m_printerCommandDue = true; // until the window's first paint
};

// The one window of the program; set as soon as its construction begins.
extern TForm1 *Form1;
